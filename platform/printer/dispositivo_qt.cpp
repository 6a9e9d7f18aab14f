/*
 * Prints documents, writes them as PDF files or shows them in a preview, using Qt's print classes.
 * A printer or PDF job runs through empiezaEntrega, entregaPagina and terminaEntrega, with its
 * state held in m_enCurso between calls; abandonaEntrega cleans up after a failure, and entrega
 * drives the same sequence for a whole document. A preview instead needs the whole document at
 * hand, because pinta repaints it on request. m_motivo carries the reason of a failure from the
 * step that met it to the caller. Font and margin answers come from caches, which the const
 * methods fill as they go.
 */
#include "platform/printer/dispositivo_qt.h"

#include "platform/files/ficheros.h"
#include "platform/printer/pintor_qt.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace impresion {

namespace {

const QString kNombreDocumento = QStringLiteral("Ostrevane");

// One hook shared by all instances, built on first use. While it is empty, aVistaPrevia falls back
// to muestraPorDialogos.
DispositivoQt::MostrarVistaPrevia& mostrarVistaPrevia() {
    static DispositivoQt::MostrarVistaPrevia mostrar;
    return mostrar;
}

void muestraPorDialogos(QPrintPreviewDialog& dialogo) {
    // The callback holds the dialog by reference, so it has to run before aVistaPrevia leaves the
    // block that owns the dialog.
    ui::dialogos().modal(QStringLiteral("Vista Previa"), [&dialogo] { return QVariant(dialogo.exec()); });
}

QPageSize::PageSizeId idPapel(Papel papel) {
    switch (papel) {
    case Papel::Carta: return QPageSize::Letter;
    case Papel::Legal: return QPageSize::Legal;
    case Papel::A3: return QPageSize::A3;
    case Papel::A4: return QPageSize::A4;
    case Papel::A5: return QPageSize::A5;
    }
    return QPageSize::A4;
}

// Must run before the painter begins or newPage is called, because Qt applies size and orientation
// to the page opened next. Full page puts the origin at the corner of the paper instead of the
// printable area.
void preparaPagina(QPrinter& impresora, const Pagina& pagina) {
    impresora.setFullPage(true);
    impresora.setPageSize(QPageSize(idPapel(pagina.papel)));
    impresora.setPageOrientation(pagina.orientacion == Orientacion::Horizontal ? QPageLayout::Landscape
                                                                               : QPageLayout::Portrait);
}

// Qt's PDF engine compresses every finished page through two buffers of
// about 10 MB that it frees again. With glibc's own thresholds (the trim
// threshold twice the largest block freed) those two free blocks at the top
// of the heap are handed back to the system after every page and faulted in
// anew for the next one: most of the time a long PDF took. Large blocks stay
// in the heap up to 32 MB (glibc's own ceiling for them) and the heap keeps
// up to 64 MB free before it shrinks.
void conservaMemoriaDePaginas() {
#if defined(__GLIBC__)
    // The static makes this run once, however many jobs are printed; mallopt acts on the whole
    // process. Setting either threshold turns off glibc's own adjustment of them, so both are
    // given.
    static const bool hecho = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        return true;
    }();
    (void)hecho;
#endif
}

// A page painted in twips onto the printer's page in hand.
void pintaEnTwips(QPainter& painter, PintorQt& pintor, const QPrinter& impresora, const Pagina& pagina) {
    painter.save();
    // Starts from a clean transform so that scales do not build up from page to page. At 600 dpi
    // the factor is 600 / 1440, so 1440 twips become 600 device units, one inch.
    painter.resetTransform();
    painter.scale(impresora.logicalDpiX() / kTwipsPorPulgada, impresora.logicalDpiY() / kTwipsPorPulgada);
    pintor.pinta(pagina);
    painter.restore();
}

// The name a PDF is written under: the one chosen, with ".pdf" added when
// it lacks it.
QString conExtensionPdf(QString ruta) {
    // An empty name stays empty: empiezaEntrega reads it as a name still to be asked for, and
    // terminaEntrega as a cancelled choice. "informe" becomes "informe.pdf", while "informe.PDF"
    // is kept.
    if (!ruta.isEmpty() && !ruta.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        ruta += QLatin1String(".pdf");
    return ruta;
}

QString pidePdf() {
    return conExtensionPdf(ui::dialogos().ficheroGuardar(
        QStringLiteral("Generar fichero PDF"), QStringLiteral("Documento.pdf"), QStringLiteral("Ficheros PDF (*.pdf)")));
}

// A finished scratch file put in the place of `destino`, with the mode a
// new file (or the old one) has: renamed over it in its folder, or copied
// when it lies on another file system.
bool colocaPdf(const QString& borrador, const QString& destino) {
    (void)ficheros::modoPara(borrador, destino);  // a private scratch mode only narrows who reads it
    if (std::rename(QFile::encodeName(borrador).constData(), QFile::encodeName(destino).constData()) == 0)
        return true;
    // QFile::copy refuses to overwrite, so an existing file has to go before the copy.
    QFile::remove(destino);
    const bool ok = QFile::copy(borrador, destino);
    QFile::remove(borrador);
    return ok;
}

// Twips in one unit of a page layout, for turning printer margins into twips. A pica is 12 points,
// so 240 twips; a margin of 5 mm is about 283.
double twipsPorUnidad(QPageLayout::Unit unidad) {
    switch (unidad) {
    case QPageLayout::Millimeter: return kTwipsPorMm;
    case QPageLayout::Point: return kTwipsPorPunto;
    case QPageLayout::Inch: return kTwipsPorPulgada;
    case QPageLayout::Pica: return 12 * kTwipsPorPunto;
    case QPageLayout::Didot: return 0.375 * kTwipsPorMm;
    case QPageLayout::Cicero: return 12 * 0.375 * kTwipsPorMm;
    }
    return kTwipsPorPunto;
}

}  // namespace

// Installs a new preview hook and hands back the previous one, so that a caller can put it back
// afterwards.
DispositivoQt::MostrarVistaPrevia DispositivoQt::fijaMostrarVistaPrevia(MostrarVistaPrevia mostrar) {
    MostrarVistaPrevia viejo = std::move(mostrarVistaPrevia());
    mostrarVistaPrevia() = std::move(mostrar);
    return viejo;
}

// A list given here, even an empty one, replaces the system's printers. The font families are read
// once, so conoceFuente does not notice fonts installed later.
DispositivoQt::DispositivoQt(std::optional<QStringList> impresoras)
    : m_familias(QFontDatabase::families()), m_fijas(std::move(impresoras)) {}

QStringList DispositivoQt::impresoras() const {
    return m_fijas ? *m_fijas : QPrinterInfo::availablePrinterNames();
}

// With a fixed list the answer is a null queue for every name. Such printers therefore get the
// fixed margins and 300 dpi, and a job sent to one fails as not installed.
QPrinterInfo DispositivoQt::cola(const QString& impresora) const {
    return m_fijas ? QPrinterInfo() : QPrinterInfo::printerInfo(impresora);
}

QString DispositivoQt::descripcion(const QString& impresora) const { return cola(impresora).description(); }

QString DispositivoQt::impresoraPredeterminada() const {
    return m_fijas ? m_fijas->value(0) : QPrinterInfo::defaultPrinterName();
}

bool DispositivoQt::conoceFuente(const QString& familia) const {
    if (const auto it = m_conocidas.constFind(familia); it != m_conocidas.constEnd())
        return *it;
    bool conocida = m_familias.contains(familia, Qt::CaseInsensitive);
    if (!conocida) {
        // A family that is missing still counts as known when its substitute is installed. The
        // answer is remembered under the exact spelling asked for, although the comparison ignores
        // case.
        const QString sustituto = sustitutoFuente(familia);
        conocida = !sustituto.isEmpty() && m_familias.contains(sustituto, Qt::CaseInsensitive);
    }
    m_conocidas.insert(familia, conocida);
    return conocida;
}

DispositivoQt::Medida& DispositivoQt::medida(const Fuente& fuente) const {
    // The font of the last measure first: texts come in runs of one font.
    for (size_t i = 0; i < m_medidas.size(); ++i) {
        if (m_medidas[i]->fuente == fuente) {
            // The font found changes places with the first one, without shifting the rest: asking
            // for C in A, B, C leaves C, B, A. The entries are held by pointer, so the swap does
            // not move the Medida itself.
            if (i > 0)
                std::swap(m_medidas[0], m_medidas[i]);
            return *m_medidas[0];
        }
    }
    constexpr size_t kFuentes = 16;
    // At 16 fonts the last entry is dropped, together with its stored widths, to make room at the
    // front.
    if (m_medidas.size() >= kFuentes)
        m_medidas.pop_back();
    m_medidas.insert(m_medidas.begin(), std::make_unique<Medida>(Medida{fuente, QFontMetricsF(fuenteQt(fuente)), {}}));
    return *m_medidas[0];
}

// Widths are cached in two generations for each font. A full anchos becomes anteriores and the
// older generation is discarded, so a font keeps at most 16384 widths. A line found in anteriores
// is copied into anchos, which lets lines in regular use survive the change.
double DispositivoQt::anchoTexto(const Fuente& fuente, const QString& linea) const {
    Medida& m = medida(fuente);
    if (const auto it = m.anchos.constFind(linea); it != m.anchos.constEnd())
        return *it;
    const auto antes = m.anteriores.constFind(linea);
    // The width is copied out before the swap below, since swapping and clearing destroys the
    // entry that antes points to.
    const double ancho = antes != m.anteriores.constEnd() ? *antes : m.metricas.horizontalAdvance(linea);
    constexpr qsizetype kAnchos = 8192;
    if (m.anchos.size() >= kAnchos) {
        m.anteriores.swap(m.anchos);
        m.anchos.clear();
    }
    m.anchos.insert(linea, ancho);
    return ancho;
}

double DispositivoQt::altoLinea(const Fuente& fuente) const { return medida(fuente).metricas.height(); }

QMarginsF DispositivoQt::margenes(Destino destino, const QString& impresora, Papel papel,
                                  Orientacion orientacion) const {
    const QMarginsF fijo(kMargenFijo, kMargenFijo, kMargenFijo, kMargenFijo);
    if (destino != Destino::Impresora || impresora.isEmpty())
        return fijo;
    // The two numbers come last, so a bar inside a printer's name cannot make two different keys
    // equal.
    const QString clave = impresora + QLatin1Char('|') + QString::number(int(papel)) + QLatin1Char('|') +
                          QString::number(int(orientacion));
    const auto it = m_margenes.constFind(clave);
    if (it != m_margenes.constEnd())
        return *it;
    // The fixed border is also the answer for a printer that is not found, and it is cached like a
    // real one.
    QMarginsF m = fijo;
    const QPrinterInfo info = cola(impresora);
    if (!info.isNull()) {
        QPrinter pr(info, QPrinter::HighResolution);
        Pagina pagina;
        pagina.papel = papel;
        pagina.orientacion = orientacion;
        preparaPagina(pr, pagina);
        const QPageLayout layout = pr.pageLayout();
        // The minimum margins come in the layout's own unit, which depends on the page size and is
        // not always the same, hence the conversion.
        m = layout.minimumMargins() * twipsPorUnidad(layout.units());
    }
    m_margenes.insert(clave, m);
    return m;
}

// Asks the queue for its resolution in high resolution mode, the mode impresoraPara prints in, so
// that bars are snapped to the dots really used. Nothing is cached: a call for an installed
// printer builds a QPrinter.
double DispositivoQt::puntosPorPulgada(Destino destino, const QString& impresora) const {
    if (destino != Destino::Impresora || impresora.isEmpty())
        return 300.0;
    const QPrinterInfo info = cola(impresora);
    if (info.isNull())
        return 300.0;
    QPrinter pr(info, QPrinter::HighResolution);
    return pr.resolution() > 0 ? double(pr.resolution()) : 300.0;
}

bool DispositivoQt::pinta(QPrinter& impresora, const Documento& documento) {
    if (documento.paginas.empty())
        return true;
    // Trailing pages with nothing on them (a NewPage just before EndDoc)
    // would come out as blank sheets.
    int ultima = int(documento.paginas.size()) - 1;
    // The first page is kept even when it is empty, and blank pages between others stay. Pages of
    // text, blank, text, blank give ultima = 2, so three are painted.
    while (ultima > 0 && documento.paginas[size_t(ultima)].operaciones.empty())
        --ultima;
    // begin opens the first page by itself, so that page is set up beforehand and newPage is
    // called from the second one on.
    preparaPagina(impresora, documento.paginas.front());
    conservaMemoriaDePaginas();
    QPainter painter;
    if (!painter.begin(&impresora))
        return false;
    PintorQt pintor(painter);
    for (int i = 0; i <= ultima; ++i) {
        const Pagina& pagina = documento.paginas[size_t(i)];
        if (i > 0) {
            preparaPagina(impresora, pagina);
            if (!impresora.newPage()) {
                painter.end();
                return false;
            }
        }
        pintaEnTwips(painter, pintor, impresora, pagina);
    }
    return painter.end();
}

// Builds the printer for a job, or returns null with m_motivo already set. For a PDF, rutaPdf is
// the scratch file and not the final name; the copy count is applied to real printers alone.
std::unique_ptr<QPrinter> DispositivoQt::impresoraPara(const Documento& documento, const QString& rutaPdf) {
    std::unique_ptr<QPrinter> p;
    if (documento.destino == Destino::FicheroPdf) {
        p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(rutaPdf);
        p->setCreator(kNombreDocumento);
    } else {
        if (documento.impresora.isEmpty()) {
            m_motivo = QStringLiteral("no hay ninguna impresora instalada");
            return nullptr;
        }
        const QPrinterInfo info = cola(documento.impresora);
        if (info.isNull()) {
            m_motivo = QStringLiteral("la impresora %1 no está instalada").arg(documento.impresora);
            return nullptr;
        }
        p = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        p->setCopyCount(documento.copias);
    }
    p->setDocName(kNombreDocumento);
    return p;
}

// Only a plain file is written: a FIFO or a device would take the pages
// nowhere, or hold the program until someone reads them.
bool DispositivoQt::admitePdf(const QString& ruta) {
    const QFileInfo destino(ruta);
    if (!destino.absoluteDir().exists()) {
        m_motivo = QStringLiteral("no existe la carpeta %1").arg(QDir::toNativeSeparators(destino.absolutePath()));
        return false;
    }
    // A name that does not exist yet passes, because the job will create the file.
    if (destino.exists() && !destino.isFile()) {
        m_motivo = QStringLiteral("%1 no es un fichero").arg(QDir::toNativeSeparators(ruta));
        return false;
    }
    return true;
}

void DispositivoQt::noAdmitido(const Documento& documento, const QString& rutaPdf) {
    // Keeps a more precise reason set earlier, for example by impresoraPara. This relies on
    // m_motivo being cleared when a job starts.
    if (!m_motivo.isEmpty())
        return;
    m_motivo = documento.destino == Destino::FicheroPdf
                   ? QStringLiteral("no se puede escribir el fichero %1").arg(QDir::toNativeSeparators(rutaPdf))
                   : QStringLiteral("la impresora %1 no admitió el trabajo").arg(documento.impresora);
}

// ---- Page by page ------------------------------------------------------------

struct DispositivoQt::EnCurso {
    Documento cabecera;
    // Members are destroyed in reverse order, so the printer stands before the painter that draws
    // on it, and the painter before the pintor built from it. Changing the order would leave a
    // painter active on a destroyed device.
    std::unique_ptr<QPrinter> impresora;
    QPainter painter;
    std::optional<PintorQt> pintor;
    QString borrador;  // PDF: the scratch file being written
    QString destino;   // PDF: the file it becomes ("" asked at the end)
};

bool DispositivoQt::entregaPorPaginas(const Documento& cabecera) const {
    // The preview is left out because its pages can be requested again at any moment, which needs
    // the whole document.
    return cabecera.destino == Destino::Impresora || cabecera.destino == Destino::FicheroPdf;
}

bool DispositivoQt::empiezaEntrega(const Documento& cabecera) {
    // Drops a job left unfinished, with its scratch file, before m_enCurso is taken over by the
    // new one.
    abandonaEntrega();
    m_motivo.clear();
    auto e = std::make_unique<EnCurso>();
    e->cabecera = cabecera;
    if (cabecera.destino == Destino::FicheroPdf) {
        m_ultimoPdf.clear();
        // Beside the file it becomes, so that it takes its place in one
        // rename; in the temporary folder while the name is still to ask.
        e->destino = conExtensionPdf(cabecera.rutaPdf);
        if (!e->destino.isEmpty() && !admitePdf(e->destino))
            return false;
        const QString carpeta =
            e->destino.isEmpty() ? QDir::tempPath() : QFileInfo(e->destino).absolutePath();
        QTemporaryFile borrador(QDir(carpeta).filePath(QStringLiteral(".ostrevane-XXXXXX.pdf")));
        // This object just creates a uniquely named file for QPrinter to write. With automatic
        // removal on, it would delete that file on leaving this block; from here on, colocaPdf or
        // abandonaEntrega disposes of it.
        borrador.setAutoRemove(false);
        if (!borrador.open()) {
            noAdmitido(cabecera, e->destino.isEmpty() ? carpeta : e->destino);
            return false;
        }
        e->borrador = borrador.fileName();
    }
    e->impresora = impresoraPara(cabecera, e->borrador);
    if (!e->impresora) {
        // The job is stored even without a printer, so that abandonaEntrega can find and remove
        // the scratch file. entregaPagina checks for the missing printer.
        m_enCurso = std::move(e);
        return false;
    }
    m_enCurso = std::move(e);
    return true;
}

bool DispositivoQt::entregaPagina(const Pagina& pagina) {
    if (!m_enCurso || !m_enCurso->impresora)
        return false;
    EnCurso& e = *m_enCurso;
    preparaPagina(*e.impresora, pagina);
    // Painting starts with the first page and not in empiezaEntrega, because begin needs that
    // page's size and orientation. Three pages thus make one begin and two newPage calls.
    if (!e.painter.isActive()) {
        conservaMemoriaDePaginas();
        if (!e.painter.begin(e.impresora.get())) {
            noAdmitido(e.cabecera, e.destino);
            return false;
        }
        e.pintor.emplace(e.painter);
    } else if (!e.impresora->newPage()) {
        noAdmitido(e.cabecera, e.destino);
        return false;
    }
    pintaEnTwips(e.painter, *e.pintor, *e.impresora, pagina);
    return true;
}

// Closes the job and, for a PDF, moves the scratch file to its final name. m_enCurso is released
// on success; after a false answer it stays, and abandonaEntrega has to be called to clean up.
bool DispositivoQt::terminaEntrega() {
    // An inactive painter means that no page was started. A reason left by an earlier failure is
    // kept.
    if (!m_enCurso || !m_enCurso->painter.isActive()) {
        if (m_motivo.isEmpty())
            m_motivo = QStringLiteral("no se envió ninguna página");
        return false;
    }
    EnCurso& e = *m_enCurso;
    // The pintor goes before the painter it works on is ended. Ending the painter is what
    // completes the PDF or hands the job over, so its result decides the delivery.
    e.pintor.reset();
    if (!e.painter.end()) {
        noAdmitido(e.cabecera, e.destino);
        return false;
    }
    if (e.cabecera.destino != Destino::FicheroPdf) {
        m_enCurso.reset();
        return true;
    }
    if (!QFileInfo::exists(e.borrador)) {
        noAdmitido(e.cabecera, e.destino);
        return false;
    }
    // A missing name is asked for here, once the PDF is complete, so cancelling costs no more than
    // the scratch file.
    const QString ruta = e.destino.isEmpty() ? pidePdf() : e.destino;
    if (ruta.isEmpty())
        return false;  // called off: m_motivo stays empty
    // A name just chosen has not been checked yet, and the folder of one given at the start may
    // have changed while the pages were written.
    if (!admitePdf(ruta))
        return false;
    if (!colocaPdf(e.borrador, ruta)) {
        noAdmitido(e.cabecera, ruta);
        return false;
    }
    m_ultimoPdf = ruta;
    m_enCurso.reset();
    return true;
}

// Does nothing without a job, so it can be called repeatedly and from the destructor.
void DispositivoQt::abandonaEntrega() {
    if (!m_enCurso)
        return;
    EnCurso& e = *m_enCurso;
    e.pintor.reset();
    if (e.painter.isActive()) {
        // Aborting has to come before end, which would otherwise finish the job and let it print.
        // A PDF needs no abort: end closes the scratch file, which is then deleted.
        if (e.cabecera.destino == Destino::Impresora)
            e.impresora->abort();
        e.painter.end();
    }
    if (!e.borrador.isEmpty())
        QFile::remove(e.borrador);
    m_enCurso.reset();
}

DispositivoQt::~DispositivoQt() { abandonaEntrega(); }

bool DispositivoQt::enteroPorPaginas(const Documento& documento) {
    Documento cabecera = documento;
    cabecera.paginas.clear();
    // Stops at the first step that fails. A cancelled file name also ends here as false, with
    // m_motivo empty, and the scratch file is removed.
    bool ok = empiezaEntrega(cabecera);
    for (auto p = documento.paginas.begin(); ok && p != documento.paginas.end(); ++p)
        ok = entregaPagina(*p);
    ok = ok && terminaEntrega();
    if (!ok)
        abandonaEntrega();
    return ok;
}

bool DispositivoQt::aVistaPrevia(const Documento& documento) {
    // The preview's own print button goes to the chosen printer when there
    // is one.
    const QPrinterInfo info = cola(documento.impresora);
    m_impresora = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                                : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    m_impresora->setDocName(kNombreDocumento);
    if (!documento.paginas.empty())
        preparaPagina(*m_impresora, documento.paginas.front());
    {
        // The inner block destroys the dialog before m_impresora is released below, because the
        // dialog keeps a plain pointer to that printer.
        QPrintPreviewDialog dialogo(m_impresora.get(), QApplication::activeWindow());
        dialogo.setWindowTitle(QStringLiteral("Vista Previa"));
        // 900x1000 where the screen holds it; the pages scroll inside it.
        ui::tamanoEnPantalla(&dialogo, QSize(900, 1000));
        // Qt emits this whenever the preview has to be drawn, and again to print from it. The
        // document is held by reference, so it must outlive the dialog.
        QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo,
                         [this, &documento](QPrinter* p) { pinta(*p, documento); });
        if (mostrarVistaPrevia())
            mostrarVistaPrevia()(dialogo);
        else
            muestraPorDialogos(dialogo);
    }
    m_impresora.reset();
    // Reports that the preview was shown, whether or not the user printed from it.
    return true;
}

bool DispositivoQt::entrega(const Documento& documento) {
    m_motivo.clear();
    switch (documento.destino) {
    case Destino::Impresora:
    case Destino::FicheroPdf: return enteroPorPaginas(documento);
    case Destino::VistaPrevia: return aVistaPrevia(documento);
    }
    // Reached when destino holds a value outside the enumeration's listed cases.
    m_motivo = QStringLiteral("el destino de la impresión no es válido");
    return false;
}

}  // namespace impresion
