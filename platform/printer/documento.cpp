/*
 * Turns a recorded document into lines of text: one for the job, one for each page with its paper
 * and margins, and under it an indented line for each operation. The document form of vuelca calls
 * the operation form for each drawing, and both put their lines together from small helpers that
 * each write one piece. Nothing is kept between calls, so the same document gives the same text.
 * The words, their order and the spaces are the format golden files compare, so a change to a
 * literal here alters the stored text that contains it.
 */
#include "platform/printer/documento.h"

#include "platform/printer/colores.h"

#include <cmath>
#include <numbers>

namespace impresion {

namespace {

// Rounds to whole twips, so 359.6 and 360.3 both give 360 and tiny differences in measuring do not
// show.
QString n(double v) { return QString::number(qRound64(v)); }
QString par(double a, double b) { return n(a) + QLatin1Char(',') + n(b); }

QString citado(const QString& s) {
    // Backslashes are doubled before quotes are escaped; in the other order the backslash put
    // before a quote would be doubled too. The text a"b comes out as "a\"b".
    QString r = s;
    r.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + r + QLatin1Char('"');
}

QString nombreRelleno(Relleno r) {
    // There is no default case, so a compiler that checks switches over enums can point out a
    // value added later. The return after it serves only a value outside the enum.
    switch (r) {
    case Relleno::Solido: return QStringLiteral("solido");
    case Relleno::Transparente: return QStringLiteral("transparente");
    case Relleno::Horizontal: return QStringLiteral("horizontal");
    case Relleno::Vertical: return QStringLiteral("vertical");
    case Relleno::DiagonalAscendente: return QStringLiteral("diagonal-ascendente");
    case Relleno::DiagonalDescendente: return QStringLiteral("diagonal-descendente");
    case Relleno::Cruz: return QStringLiteral("cruz");
    case Relleno::CruzDiagonal: return QStringLiteral("cruz-diagonal");
    }
    return QString();
}

QString nombreEstilo(EstiloTrazo e) {
    switch (e) {
    case EstiloTrazo::Continuo: return QStringLiteral("continuo");
    case EstiloTrazo::Guiones: return QStringLiteral("guiones");
    case EstiloTrazo::Puntos: return QStringLiteral("puntos");
    case EstiloTrazo::GuionPunto: return QStringLiteral("guion-punto");
    case EstiloTrazo::GuionPuntoPunto: return QStringLiteral("guion-punto-punto");
    case EstiloTrazo::Invisible: return QStringLiteral("invisible");
    case EstiloTrazo::Interior: return QStringLiteral("interior");
    }
    return QString();
}

QString nombreDestino(Destino d) {
    switch (d) {
    case Destino::Impresora: return QStringLiteral("impresora");
    case Destino::FicheroPdf: return QStringLiteral("pdf");
    case Destino::VistaPrevia: return QStringLiteral("vista-previa");
    }
    return QString();
}

// Width and style are written only when they differ from a plain line, so
// the common case stays short.
QString trazo(const Operacion& o) {
    QString s = QStringLiteral(" color=") + textoColor(o.color);
    if (o.grosor != 1)
        s += QStringLiteral(" grosor=") + QString::number(o.grosor);
    if (o.estilo != EstiloTrazo::Continuo)
        s += QStringLiteral(" estilo=") + nombreEstilo(o.estilo);
    return s;
}

QString relleno(const Operacion& o) {
    // A transparent interior writes nothing, even when a fill colour was recorded with it.
    if (o.relleno == Relleno::Transparente)
        return QString();
    return QStringLiteral(" relleno=") + nombreRelleno(o.relleno) + QLatin1Char(' ') + textoColor(o.colorRelleno);
}

QString fuente(const Fuente& f) {
    QString s = QStringLiteral("fuente=") + citado(f.nombre) + QLatin1Char(' ') + QString::number(f.tamano);
    // The marks come in a fixed order and only when set, so a plain font ends at its size.
    if (f.negrita) s += QStringLiteral(" negrita");
    if (f.cursiva) s += QStringLiteral(" cursiva");
    if (f.subrayado) s += QStringLiteral(" subrayado");
    if (f.tachado) s += QStringLiteral(" tachado");
    return s;
}

QString radio(const Operacion& o) {
    // Radii are compared as they will be written: 100.2 and 99.8 give radio=100, while 100 and 50
    // give radio=100x50.
    if (qRound64(o.radioX) == qRound64(o.radioY))
        return QStringLiteral(" radio=") + n(o.radioX);
    return QStringLiteral(" radio=") + n(o.radioX) + QLatin1Char('x') + n(o.radioY);
}

}  // namespace

QString vuelca(const Operacion& o) {
    switch (o.tipo) {
    case TipoOperacion::Texto:
        // The measured width and height are not written; font metrics show only through the
        // positions they lead to.
        return QStringLiteral("texto ") + par(o.x, o.y) + QLatin1Char(' ') + citado(o.texto) + QLatin1Char(' ') +
               fuente(o.fuente) + QStringLiteral(" color=") + textoColor(o.color) +
               (o.transparente ? QString() : QStringLiteral(" opaco"));
    case TipoOperacion::Linea:
        return QStringLiteral("linea ") + par(o.x, o.y) + QLatin1Char(' ') + par(o.x2, o.y2) + trazo(o);
    case TipoOperacion::Caja:
        return QStringLiteral("caja ") + par(o.x, o.y) + QLatin1Char(' ') + par(o.x2, o.y2) + trazo(o) + relleno(o);
    case TipoOperacion::CajaLlena:
        // No fill is written: Impresora::linea fills this box solid in its line colour, which is
        // already on the line.
        return QStringLiteral("cajallena ") + par(o.x, o.y) + QLatin1Char(' ') + par(o.x2, o.y2) + trazo(o);
    case TipoOperacion::Circulo:
        // One angle is enough to make an arc. A missing start is written as 0.0000 and a missing
        // end as 6.2832, and signs are kept because a negative angle also draws a radius.
        if (o.inicio || o.fin) {
            // The fill appears only when both angles are negative, the closed sector. A missing
            // angle counts as 0 in that test, so an arc with a single angle shows no fill.
            return QStringLiteral("arco ") + par(o.x, o.y) + radio(o) + QStringLiteral(" desde=") +
                   QString::number(o.inicio.value_or(0.0), 'f', 4) + QStringLiteral(" hasta=") +
                   QString::number(o.fin.value_or(2 * std::numbers::pi), 'f', 4) + trazo(o) +
                   (o.inicio.value_or(0) < 0 && o.fin.value_or(0) < 0 ? relleno(o) : QString());
        }
        return QStringLiteral("circulo ") + par(o.x, o.y) + radio(o) + trazo(o) + relleno(o);
    case TipoOperacion::Imagen:
        // Only the drawn size and the pixel size are written, so two different pictures of equal
        // size give the same line.
        return QStringLiteral("imagen ") + par(o.x, o.y) + QLatin1Char(' ') + n(o.ancho) + QLatin1Char('x') +
               n(o.alto) + QStringLiteral(" origen=") + QString::number(o.imagen.width()) + QLatin1Char('x') +
               QString::number(o.imagen.height()) + QStringLiteral("px");
    }
    return QString();
}

QStringList vuelca(const Documento& d) {
    QStringList r;
    QString cab = QStringLiteral("documento destino=") + nombreDestino(d.destino) + QStringLiteral(" impresora=") +
                  citado(d.impresora) + QStringLiteral(" copias=") + QString::number(d.copias);
    if (!d.rutaPdf.isEmpty())
        cab += QStringLiteral(" pdf=") + citado(d.rutaPdf);
    r << cab;
    // Pages are numbered from 1 by their place in this document.
    int num = 0;
    for (const Pagina& p : d.paginas) {
        const QMarginsF& m = p.margenes;
        r << QStringLiteral("pagina ") + QString::number(++num) + QLatin1Char(' ') + nombrePapel(p.papel) +
                 (p.orientacion == Orientacion::Vertical ? QStringLiteral(" vertical") : QStringLiteral(" horizontal")) +
                 QStringLiteral(" papel=") + n(p.tamano.width()) + QLatin1Char('x') + n(p.tamano.height()) +
                 QStringLiteral(" margenes=") + n(m.left()) + QLatin1Char(',') + n(m.top()) + QLatin1Char(',') +
                 n(m.right()) + QLatin1Char(',') + n(m.bottom());
        for (const Operacion& o : p.operaciones)
            r << QStringLiteral("  ") + vuelca(o);
    }
    return r;
}

}  // namespace impresion
