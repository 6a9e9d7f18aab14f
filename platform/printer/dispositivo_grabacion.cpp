/*
 * Takes documents into memory in place of a printer and answers measurement questions by plain
 * arithmetic. It leaves the page-by-page calls of the base class alone, so entregaPorPaginas stays
 * false and a document arrives whole at entrega, which stores a copy. volcado then turns the
 * stored copies into text for comparison.
 */
#include "platform/printer/dispositivo_grabacion.h"

namespace impresion {

namespace {

const QStringList& monoespaciadas() {
    static const QStringList l = {
        QStringLiteral("Courier New"),      QStringLiteral("Courier"),  QStringLiteral("Liberation Mono"),
        QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Lucida Console"), QStringLiteral("Consolas"),
    };
    return l;
}

}  // namespace

DispositivoGrabacion::DispositivoGrabacion() {
    // The monospaced families are appended from the list that esMonoespaciada reads, so a name
    // added there becomes known and gets the wider measure together.
    m_fuentes = QStringList{
        QStringLiteral("Arial"),           QStringLiteral("Times New Roman"), QStringLiteral("Tahoma"),
        QStringLiteral("Verdana"),         QStringLiteral("MS Sans Serif"),   QStringLiteral("Helvetica"),
        QStringLiteral("Times"),           QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif"),
        QStringLiteral("DejaVu Sans"),     QStringLiteral("DejaVu Serif"),
    } + monoespaciadas();
}

void DispositivoGrabacion::fijaImpresoras(const QStringList& nombres, const QString& predeterminada) {
    m_impresoras = nombres;
    // value(0) gives an empty name for an empty list, which the interface reads as no default
    // printer.
    m_predeterminada = predeterminada.isEmpty() ? nombres.value(0) : predeterminada;
}

void DispositivoGrabacion::anadeFuente(const QString& familia) {
    if (!conoceFuente(familia))
        m_fuentes << familia;
}

QStringList DispositivoGrabacion::volcado() const {
    QStringList r;
    for (const Documento& d : m_documentos)
        r << vuelca(d);
    return r;
}

bool DispositivoGrabacion::esMonoespaciada(const QString& familia) {
    return monoespaciadas().contains(familia, Qt::CaseInsensitive);
}

bool DispositivoGrabacion::conoceFuente(const QString& familia) const {
    return m_fuentes.contains(familia, Qt::CaseInsensitive);
}

double DispositivoGrabacion::anchoTexto(const Fuente& fuente, const QString& linea) const {
    ++m_medidas;
    const double factor = esMonoespaciada(fuente.nombre) ? kAnchoMonoespaciada : kAnchoProporcional;
    // Counting UCS-4 units makes a character stored as a surrogate pair count once. Three
    // characters in Arial 10 give 3 * 0.5 * 10 * 20 = 300 twips.
    return double(linea.toUcs4().size()) * factor * fuente.tamano * kTwipsPorPunto;
}

double DispositivoGrabacion::altoLinea(const Fuente& fuente) const {
    return kAltoLinea * fuente.tamano * kTwipsPorPunto;
}

QMarginsF DispositivoGrabacion::margenes(Destino, const QString&, Papel, Orientacion) const {
    return QMarginsF(kMargen, kMargen, kMargen, kMargen);
}

bool DispositivoGrabacion::entrega(const Documento& documento) {
    // A refused document is not stored, so volcado shows successful deliveries alone.
    if (m_fallar)
        return false;
    m_documentos.push_back(documento);
    return true;
}

}  // namespace impresion
