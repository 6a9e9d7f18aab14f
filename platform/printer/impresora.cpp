/*
 * Records drawing calls as operations in twips and hands the resulting pages to a Dispositivo.
 * Text, lines, circles and pictures all end in anade, which opens a document through abre when
 * none is open; EndDoc delivers it and finishes through KillDoc, which clears the job. Delivery
 * takes one of two paths, fixed when the document opens: whole through entrega, or page by page
 * through empiezaEntrega, entregaPagina and terminaEntrega, with abandonaEntrega for a run that
 * stops short. Font, colours, scale, paper and destination outlive a document, while the position,
 * the page number and the recorded pages do not.
 */
#include "platform/printer/impresora.h"

#include "platform/printer/colores.h"
#include "platform/printer/dispositivo_grabacion.h"
#include "platform/printer/dispositivo_qt.h"

#include <cmath>
#include <numbers>

namespace impresion {

namespace {

bool unaLinea(const QString& texto) {
    return !texto.contains(QLatin1Char('\n')) && !texto.contains(QLatin1Char('\r'));
}

QStringList lineasDe(const QString& texto) {
    // The list has at least one line: an empty text gives one empty line, and "a\n" gives "a" and
    // an empty line.
    if (unaLinea(texto))
        return {texto};
    QString t = texto;
    // CR LF is folded first; replacing lone CRs before it would turn each pair into two breaks and
    // add an empty line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

constexpr double kDosPi = 2 * std::numbers::pi;
// Angles arrive rounded (1.5708, 4.7124, 6.2832); allow for it at the ends.
constexpr double kHolguraAngulo = 1e-3;

}  // namespace

Impresora::Impresora(std::unique_ptr<Dispositivo> dispositivo) : m_dispositivo(std::move(dispositivo)) {
    // Asks through the member because the parameter has been moved from by now. The device must
    // not be null.
    m_nombre = m_dispositivo->impresoraPredeterminada();
}

Impresora::~Impresora() = default;

std::unique_ptr<Impresora> Impresora::deQt() { return std::make_unique<Impresora>(std::make_unique<DispositivoQt>()); }

std::unique_ptr<Impresora> Impresora::deGrabacion() {
    return std::make_unique<Impresora>(std::make_unique<DispositivoGrabacion>());
}

DispositivoGrabacion* Impresora::grabacion() { return dynamic_cast<DispositivoGrabacion*>(m_dispositivo.get()); }

// --- Scale and page ---------------------------------------------------------

QSizeF Impresora::papelTwips() const { return tamanoPapel(m_papel, m_orientacion); }

double Impresora::origenX() const { return deTwips(margenesTwips().left()); }

double Impresora::origenY() const { return deTwips(margenesTwips().top()); }

double Impresora::puntosPorPulgada() const { return m_dispositivo->puntosPorPulgada(m_destino, m_nombre); }

// Asked of the device each time with the current destination, printer, paper and orientation, so a
// change to one of them shows at once in ScaleWidth, ScaleHeight and the origin. A recorded page
// keeps the margins paginaNueva copied into it.
QMarginsF Impresora::margenesTwips() const {
    return m_dispositivo->margenes(m_destino, m_nombre, m_papel, m_orientacion);
}

double Impresora::ScaleWidth() const {
    const QMarginsF m = margenesTwips();
    // Subtracts in twips and converts once: a paper 11900 wide with borders of 360 leaves 11180
    // twips, whatever the scale.
    return deTwips(papelTwips().width() - m.left() - m.right());
}

double Impresora::ScaleHeight() const {
    const QMarginsF m = margenesTwips();
    return deTwips(papelTwips().height() - m.top() - m.bottom());
}

double Impresora::Width() const { return papelTwips().width(); }
double Impresora::Height() const { return papelTwips().height(); }

void Impresora::setOrientation(Orientacion orientacion) {
    m_orientacion = orientacion;
    // A page that holds nothing yet takes the change; otherwise it applies
    // from the next page on.
    if (m_abierto && m_documento.paginas.back().operaciones.empty())
        m_documento.paginas.back() = paginaNueva();
}

void Impresora::setPaperSize(Papel papel) {
    // Set before paginaNueva, which reads it. As with the orientation, a page that already has
    // drawings keeps its paper.
    m_papel = papel;
    if (m_abierto && m_documento.paginas.back().operaciones.empty())
        m_documento.paginas.back() = paginaNueva();
}

// Also updates the open document, whereas a printer, destination or PDF path chosen meanwhile is
// copied into a document only when abre starts the next one.
bool Impresora::setCopies(int copias) {
    if (copias < 1)
        return false;
    m_copias = copias;
    if (m_abierto)
        m_documento.copias = copias;
    return true;
}

// --- Font and colours -------------------------------------------------------

bool Impresora::setFontName(const QString& nombre) {
    if (nombre.trimmed().isEmpty() || !m_dispositivo->conoceFuente(nombre))
        return false;
    m_fuente.nombre = nombre;
    return true;
}

bool Impresora::setFontSize(double puntos) {
    // Written as a negated comparison so that NaN is refused too; puntos <= 0.0 would let it
    // through.
    if (!(puntos > 0.0) || puntos > 2160.0)
        return false;
    m_fuente.tamano = puntos;
    return true;
}

bool Impresora::setForeColor(Color color) {
    // The member holds the resolved colour, so linea and Circle can use it as their default
    // without resolving it again.
    const std::optional<Color> c = resuelveColor(color);
    if (!c)
        return false;
    m_colorTexto = *c;
    return true;
}

bool Impresora::setFillColor(Color color) {
    const std::optional<Color> c = resuelveColor(color);
    if (!c)
        return false;
    m_colorRelleno = *c;
    return true;
}

bool Impresora::setDrawWidth(int grosor) {
    if (grosor < 1)
        return false;
    m_grosor = grosor;
    return true;
}

// --- Text -------------------------------------------------------------------

double Impresora::anchoTwips(const QString& linea) const { return m_dispositivo->anchoTexto(m_fuente, linea); }
double Impresora::altoTwips() const { return m_dispositivo->altoLinea(m_fuente); }

double Impresora::TextWidth(const QString& texto) const {
    // Most texts are one line: measured as they are, without splitting.
    if (unaLinea(texto))
        return deTwips(anchoTwips(texto));
    double ancho = 0;
    for (const QString& l : lineasDe(texto))
        ancho = std::max(ancho, anchoTwips(l));
    return deTwips(ancho);
}

double Impresora::TextHeight(const QString& texto) const {
    // Counts lines as imprime does, so the result is how far Print lowers the position when no
    // page break comes between: two lines of 240 twips give 480.
    return deTwips(double(unaLinea(texto) ? 1 : lineasDe(texto).size()) * altoTwips());
}

void Impresora::Print(const QString& texto) { imprime(texto, false); }
void Impresora::PrintSeguido(const QString& texto) { imprime(texto, true); }

void Impresora::imprime(const QString& texto, bool seguido) {
    // Even an empty text opens the document, though it records no operation and only moves the
    // position.
    abre();
    // Most texts are one line: printed as they are, without splitting.
    const bool una = unaLinea(texto);
    const QStringList lineas = una ? QStringList() : lineasDe(texto);
    const qsizetype n = una ? 1 : lineas.size();
    const double alto = altoTwips();
    for (qsizetype i = 0; i < n; ++i) {
        const QString& l = una ? texto : lineas[i];
        // The small allowance absorbs the rounding of turning the height into the current scale
        // and back. In an area 16000 high, a line of 240 still fits at 15760 and breaks at 15761.
        // The test for a position above 0 keeps a line taller than the area from leaving an empty
        // page before it.
        if (m_saltoAutomatico && m_y > 0 && m_y + alto > aTwips(ScaleHeight()) + 1e-6) {
            // NewPage sets the position to (0, 0); the saved X keeps the line in its column.
            const double x = m_x;
            NewPage();
            m_x = x;
        }
        const double ancho = l.isEmpty() ? 0.0 : anchoTwips(l);
        // A line left out still moves the position below, so the texts after it land where they
        // would have been. KillDoc does not reset the count, which runs on from one document to
        // the next.
        const bool cortada = !m_saltoAutomatico && m_cortaAlPie && !l.isEmpty() &&
                             m_y + alto > aTwips(ScaleHeight()) + 1e-6;
        if (cortada)
            ++m_lineasCortadas;
        // Empty lines record nothing, so a page that got only line breaks still counts as empty
        // for setOrientation, setPaperSize and EndDoc.
        if (!l.isEmpty() && !cortada) {
            Operacion op;
            op.tipo = TipoOperacion::Texto;
            op.x = m_x;
            op.y = m_y;
            op.ancho = ancho;
            op.alto = alto;
            op.texto = l;
            op.fuente = m_fuente;
            op.transparente = m_transparente;
            op.color = m_colorTexto;
            anade(std::move(op));
        }
        // Only the last line of a PrintSeguido keeps the position on its line. "a\nb" from X 500
        // draws a at 500 and b at 0 one line lower, and leaves X at the width of b.
        if (seguido && i == n - 1) {
            m_x += ancho;
        } else {
            m_x = 0;
            m_y += alto;
        }
    }
}

// --- Drawing ----------------------------------------------------------------

Operacion Impresora::trazoBase(TipoOperacion tipo, Color color) const {
    // Width and style are copied as they are now, so later changes do not touch drawings already
    // recorded. The colour must come already resolved.
    Operacion op;
    op.tipo = tipo;
    op.color = color;
    op.grosor = m_grosor;
    op.estilo = m_estilo;
    return op;
}

bool Impresora::Line(double x1, double y1, double x2, double y2, std::optional<Color> color, Trazo trazo) {
    return linea(aTwips(x1), aTwips(y1), aTwips(x2), aTwips(y2), color, trazo);
}

bool Impresora::LineTo(double x2, double y2, std::optional<Color> color, Trazo trazo) {
    // The current position is already in twips; passing it through aTwips would scale it a second
    // time.
    return linea(m_x, m_y, aTwips(x2), aTwips(y2), color, trazo);
}

bool Impresora::linea(double x1, double y1, double x2, double y2, std::optional<Color> color, Trazo trazo) {
    // The colour is checked before anything is recorded or opened, so a refused call leaves the
    // document and the position as they were.
    const std::optional<Color> c = color ? resuelveColor(*color) : std::optional<Color>(m_colorTexto);
    if (!c)
        return false;
    TipoOperacion tipo = TipoOperacion::Linea;
    if (trazo == Trazo::Caja)
        tipo = TipoOperacion::Caja;
    else if (trazo == Trazo::CajaLlena)
        tipo = TipoOperacion::CajaLlena;
    Operacion op = trazoBase(tipo, *c);
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    // An outlined box takes the current fill, a filled one ignores FillStyle and is solid in its
    // line colour, and a plain line keeps the transparent default.
    if (trazo == Trazo::Caja) {
        op.relleno = m_relleno;
        op.colorRelleno = m_colorRelleno;
    } else if (trazo == Trazo::CajaLlena) {
        op.relleno = Relleno::Solido;
        op.colorRelleno = *c;
    }
    anade(std::move(op));
    m_x = x2;
    m_y = y2;
    return true;
}

bool Impresora::Circle(double x, double y, double radio, std::optional<Color> color, std::optional<double> inicio,
                       std::optional<double> fin, double aspecto) {
    const std::optional<Color> c = color ? resuelveColor(*color) : std::optional<Color>(m_colorTexto);
    // A radius of 0 is accepted. The negated test refuses an aspect of zero, a negative one and
    // NaN.
    if (!c || radio < 0 || !(aspecto > 0))
        return false;
    // The rounded 6.2832 lies just above 2 pi and passes thanks to the allowance. Angles are
    // recorded as given, neither clamped nor stripped of their sign.
    for (const std::optional<double>& a : {inicio, fin})
        if (a && std::fabs(*a) > kDosPi + kHolguraAngulo)
            return false;
    const double r = aTwips(radio);
    Operacion op = trazoBase(TipoOperacion::Circulo, *c);
    op.x = aTwips(x);
    op.y = aTwips(y);
    // The given radius becomes the larger of the two: radius 100 gives 100 by 50 with aspect 0.5,
    // and 50 by 100 with aspect 2.
    op.radioX = aspecto <= 1.0 ? r : r / aspecto;
    op.radioY = aspecto <= 1.0 ? r * aspecto : r;
    op.inicio = inicio;
    op.fin = fin;
    op.relleno = m_relleno;
    op.colorRelleno = m_colorRelleno;
    anade(std::move(op));
    m_x = aTwips(x);
    m_y = aTwips(y);
    return true;
}

bool Impresora::PaintPicture(const QImage& imagen, double x, double y, std::optional<double> ancho,
                             std::optional<double> alto) {
    if (imagen.isNull())
        return false;
    // Converts dots per metre to dots per inch for each axis on its own: 11811 gives about 300, so
    // 600 pixels come out two inches wide.
    const double dpiX = imagen.dotsPerMeterX() > 0 ? imagen.dotsPerMeterX() * 0.0254 : 96.0;
    const double dpiY = imagen.dotsPerMeterY() > 0 ? imagen.dotsPerMeterY() * 0.0254 : 96.0;
    Operacion op;
    op.tipo = TipoOperacion::Imagen;
    op.x = aTwips(x);
    op.y = aTwips(y);
    // Each side falls back to the picture's own size separately; giving only one does not scale
    // the other to keep the proportions.
    op.ancho = ancho ? aTwips(*ancho) : imagen.width() / dpiX * kTwipsPorPulgada;
    op.alto = alto ? aTwips(*alto) : imagen.height() / dpiY * kTwipsPorPulgada;
    op.imagen = imagen;
    anade(std::move(op));
    return true;
}

// --- Pages and job ----------------------------------------------------------

Pagina Impresora::paginaNueva() const {
    Pagina p;
    p.papel = m_papel;
    p.orientacion = m_orientacion;
    p.tamano = papelTwips();
    p.margenes = margenesTwips();
    return p;
}

void Impresora::abre() {
    if (m_abierto)
        return;
    // From here until KillDoc the document has at least one page, which the calls to
    // paginas.back() rely on.
    m_abierto = true;
    m_documento = Documento();
    m_documento.destino = m_destino;
    m_documento.impresora = m_nombre;
    // A path left from an earlier PDF stays out of documents that go elsewhere.
    m_documento.rutaPdf = m_destino == Destino::FicheroPdf ? m_rutaPdf : QString();
    m_documento.copias = m_copias;
    // The device is asked while the document still has no pages, so it decides on the job's data
    // alone.
    m_porPaginas = m_dispositivo->entregaPorPaginas(m_documento);
    m_entregaEmpezada = m_entregaFallida = false;
    m_paginasEnviadas = m_hojasEnviadas = 0;
    m_documento.paginas.push_back(paginaNueva());
}

void Impresora::anade(Operacion op) {
    abre();
    // A page drawn on after empty ones: those are no trailing blank sheets,
    // and every page before this one is finished.
    if (m_porPaginas && m_documento.paginas.size() > 1 && m_documento.paginas.back().operaciones.empty())
        enviaTerminadas();
    m_documento.paginas.back().operaciones.push_back(std::move(op));
}

void Impresora::enviaPagina(const Pagina& pagina) {
    if (!m_entregaFallida && !m_entregaEmpezada) {
        // Set before the outcome is known, so KillDoc calls abandonaEntrega even when the start
        // itself fails.
        m_entregaEmpezada = true;
        // The pages are cleared in a copy: the argument refers to a page inside m_documento, which
        // must stay alive until it is handed over.
        Documento cabecera = m_documento;
        cabecera.paginas.clear();
        m_entregaFallida = !m_dispositivo->empiezaEntrega(cabecera);
    }
    // After a failure the rest is laid out and dropped: EndDoc reports it.
    if (!m_entregaFallida && !m_dispositivo->entregaPagina(pagina))
        m_entregaFallida = true;
    // Counted after a failure as well, so paginasEnCurso and hojasEnCurso stay right for the
    // caller.
    ++m_paginasEnviadas;
    m_hojasEnviadas += !pagina.operaciones.empty();
}

void Impresora::enviaTerminadas() {
    std::vector<Pagina>& paginas = m_documento.paginas;
    // Needs at least one page. The pages are erased only after the loop, since enviaPagina works
    // on references to them.
    for (size_t i = 0; i + 1 < paginas.size(); ++i)
        enviaPagina(paginas[i]);
    paginas.erase(paginas.begin(), paginas.end() - 1);
}

int Impresora::hojasEnCurso() const {
    int n = m_hojasEnviadas;
    for (const Pagina& p : m_documento.paginas)
        n += !p.operaciones.empty();
    return n;
}

void Impresora::NewPage() {
    abre();
    // Room for as many drawings as the page before: pages of a long print
    // are alike, and growing each one anew moved every drawing several times.
    const size_t antes = m_documento.paginas.back().operaciones.size();
    m_documento.paginas.push_back(paginaNueva());
    m_documento.paginas.back().operaciones.reserve(antes);
    // Kept apart from the size of the page list, which shrinks as pages are sent.
    ++m_pagina;
    m_x = 0;
    m_y = 0;
}

FinImpresion Impresora::EndDoc() {
    bool ok = true;
    if (m_abierto && m_porPaginas) {
        // Trailing pages with nothing on them would come out as blank
        // sheets; a document that is all blank still gives its first page.
        std::vector<Pagina>& paginas = m_documento.paginas;
        // With nothing sent yet the loop stops at one page, so at least one page reaches the
        // device before terminaEntrega.
        while (!paginas.empty() && paginas.back().operaciones.empty() &&
               (paginas.size() > 1 || m_paginasEnviadas > 0))
            paginas.pop_back();
        for (const Pagina& p : paginas)
            enviaPagina(p);
        paginas.clear();
        // A failed run skips terminaEntrega and leaves m_entregaEmpezada set, which makes KillDoc
        // abandon the delivery.
        ok = !m_entregaFallida && m_dispositivo->terminaEntrega();
        if (ok)
            m_entregaEmpezada = false;  // delivered: nothing to abandon
    } else if (m_abierto) {
        // On this path the document goes as recorded, trailing empty pages included.
        ok = m_dispositivo->entrega(m_documento);
    }
    FinImpresion fin;
    if (!ok) {
        fin.ok = false;
        // The reason is read before KillDoc, which may call abandonaEntrega on the device. An
        // empty reason means the user called the run off.
        fin.motivo = m_dispositivo->motivoFallo();
        fin.cancelado = fin.motivo.isEmpty();
    }
    // Runs after a failure too: the document is not kept for another try, and the next drawing
    // opens a new one.
    KillDoc();
    return fin;
}

void Impresora::KillDoc() {
    // True only for a delivery that began and did not finish, since EndDoc clears it on success.
    if (m_entregaEmpezada)
        m_dispositivo->abandonaEntrega();
    m_entregaEmpezada = m_entregaFallida = m_porPaginas = false;
    m_paginasEnviadas = m_hojasEnviadas = 0;
    m_abierto = false;
    m_documento = Documento();
    m_pagina = 1;
    m_x = 0;
    m_y = 0;
}

// --- Printers and destination -----------------------------------------------

bool Impresora::eligeImpresora(const QString& nombre) {
    // The name must match exactly, case included. A match also brings the destination back to
    // paper after a preview or a PDF.
    if (!m_dispositivo->impresoras().contains(nombre, Qt::CaseSensitive))
        return false;
    m_nombre = nombre;
    m_destino = Destino::Impresora;
    return true;
}

void Impresora::usaFicheroPdf(const QString& ruta) {
    m_destino = Destino::FicheroPdf;
    // Replaces an earlier path even when called without one, so the file of a previous PDF is not
    // used again by accident.
    m_rutaPdf = ruta;
}

}  // namespace impresion
