#include "platform/printer/dispositivo_qt.h"

#include "platform/printer/pintor_qt.h"
#include "platform/ui/dialogos.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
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

DispositivoQt::MostrarVistaPrevia& mostrarVistaPrevia() {
    static DispositivoQt::MostrarVistaPrevia mostrar;
    return mostrar;
}

void muestraPorDialogos(QPrintPreviewDialog& dialogo) {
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
    static const bool hecho = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        return true;
    }();
    (void)hecho;
#endif
}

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

DispositivoQt::MostrarVistaPrevia DispositivoQt::fijaMostrarVistaPrevia(MostrarVistaPrevia mostrar) {
    MostrarVistaPrevia viejo = std::move(mostrarVistaPrevia());
    mostrarVistaPrevia() = std::move(mostrar);
    return viejo;
}

DispositivoQt::DispositivoQt(std::optional<QStringList> impresoras)
    : m_familias(QFontDatabase::families()), m_fijas(std::move(impresoras)) {}

DispositivoQt::~DispositivoQt() = default;

QStringList DispositivoQt::impresoras() const {
    return m_fijas ? *m_fijas : QPrinterInfo::availablePrinterNames();
}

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
            if (i > 0)
                std::swap(m_medidas[0], m_medidas[i]);
            return *m_medidas[0];
        }
    }
    constexpr size_t kFuentes = 16;
    if (m_medidas.size() >= kFuentes)
        m_medidas.pop_back();
    m_medidas.insert(m_medidas.begin(), std::make_unique<Medida>(Medida{fuente, QFontMetricsF(fuenteQt(fuente)), {}}));
    return *m_medidas[0];
}

double DispositivoQt::anchoTexto(const Fuente& fuente, const QString& linea) const {
    Medida& m = medida(fuente);
    if (const auto it = m.anchos.constFind(linea); it != m.anchos.constEnd())
        return *it;
    constexpr qsizetype kAnchos = 4096;
    if (m.anchos.size() >= kAnchos)
        m.anchos.clear();
    const double ancho = m.metricas.horizontalAdvance(linea);
    m.anchos.insert(linea, ancho);
    return ancho;
}

double DispositivoQt::altoLinea(const Fuente& fuente) const { return medida(fuente).metricas.height(); }

QMarginsF DispositivoQt::margenes(Destino destino, const QString& impresora, Papel papel,
                                  Orientacion orientacion) const {
    const QMarginsF fijo(kMargenFijo, kMargenFijo, kMargenFijo, kMargenFijo);
    if (destino != Destino::Impresora || impresora.isEmpty())
        return fijo;
    const QString clave = impresora + QLatin1Char('|') + QString::number(int(papel)) + QLatin1Char('|') +
                          QString::number(int(orientacion));
    const auto it = m_margenes.constFind(clave);
    if (it != m_margenes.constEnd())
        return *it;
    QMarginsF m = fijo;
    const QPrinterInfo info = cola(impresora);
    if (!info.isNull()) {
        QPrinter pr(info, QPrinter::HighResolution);
        Pagina pagina;
        pagina.papel = papel;
        pagina.orientacion = orientacion;
        preparaPagina(pr, pagina);
        const QPageLayout layout = pr.pageLayout();
        m = layout.minimumMargins() * twipsPorUnidad(layout.units());
    }
    m_margenes.insert(clave, m);
    return m;
}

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
    while (ultima > 0 && documento.paginas[size_t(ultima)].operaciones.empty())
        --ultima;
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
        painter.save();
        painter.resetTransform();
        painter.scale(impresora.logicalDpiX() / kTwipsPorPulgada, impresora.logicalDpiY() / kTwipsPorPulgada);
        pintor.pinta(pagina);
        painter.restore();
    }
    return painter.end();
}

bool DispositivoQt::aPapel(const Documento& documento) {
    if (documento.impresora.isEmpty()) {
        m_motivo = QStringLiteral("no hay ninguna impresora instalada");
        return false;
    }
    const QPrinterInfo info = cola(documento.impresora);
    if (info.isNull()) {
        m_motivo = QStringLiteral("la impresora %1 no está instalada").arg(documento.impresora);
        return false;
    }
    m_impresora = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    m_impresora->setDocName(kNombreDocumento);
    m_impresora->setCopyCount(documento.copias);
    const bool ok = pinta(*m_impresora, documento);
    m_impresora.reset();
    if (!ok)
        m_motivo = QStringLiteral("la impresora %1 no admitió el trabajo").arg(documento.impresora);
    return ok;
}

bool DispositivoQt::aPdf(const Documento& documento) {
    m_ultimoPdf.clear();
    QString ruta = documento.rutaPdf;
    if (ruta.isEmpty())
        ruta = ui::dialogos().ficheroGuardar(QStringLiteral("Generar fichero PDF"), QStringLiteral("Documento.pdf"),
                                             QStringLiteral("Ficheros PDF (*.pdf)"));
    if (ruta.isEmpty())
        return false;  // called off: m_motivo stays empty
    if (!ruta.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        ruta += QLatin1String(".pdf");
    // Only a plain file is written: a FIFO or a device would take the
    // pages nowhere, or hold the program until someone reads them.
    const QFileInfo destino(ruta);
    if (!destino.absoluteDir().exists()) {
        m_motivo = QStringLiteral("no existe la carpeta %1").arg(QDir::toNativeSeparators(destino.absolutePath()));
        return false;
    }
    if (destino.exists() && !destino.isFile()) {
        m_motivo = QStringLiteral("%1 no es un fichero").arg(QDir::toNativeSeparators(ruta));
        return false;
    }
    m_impresora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_impresora->setOutputFormat(QPrinter::PdfFormat);
    m_impresora->setOutputFileName(ruta);
    m_impresora->setDocName(kNombreDocumento);
    m_impresora->setCreator(kNombreDocumento);
    const bool ok = pinta(*m_impresora, documento) && QFileInfo::exists(ruta);
    m_impresora.reset();
    if (ok)
        m_ultimoPdf = ruta;
    else
        m_motivo = QStringLiteral("no se puede escribir el fichero %1").arg(QDir::toNativeSeparators(ruta));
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
        QPrintPreviewDialog dialogo(m_impresora.get(), QApplication::activeWindow());
        dialogo.setWindowTitle(QStringLiteral("Vista Previa"));
        dialogo.resize(900, 1000);
        QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo,
                         [this, &documento](QPrinter* p) { pinta(*p, documento); });
        if (mostrarVistaPrevia())
            mostrarVistaPrevia()(dialogo);
        else
            muestraPorDialogos(dialogo);
    }
    m_impresora.reset();
    return true;
}

bool DispositivoQt::entrega(const Documento& documento) {
    m_motivo.clear();
    switch (documento.destino) {
    case Destino::Impresora: return aPapel(documento);
    case Destino::FicheroPdf: return aPdf(documento);
    case Destino::VistaPrevia: return aVistaPrevia(documento);
    }
    m_motivo = QStringLiteral("el destino de la impresión no es válido");
    return false;
}

}  // namespace impresion
