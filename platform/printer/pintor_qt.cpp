#include "platform/printer/pintor_qt.h"

#include "platform/printer/colores.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <numbers>

namespace impresion {

namespace {

QPen pluma(const Operacion& op) {
    if (op.estilo == EstiloTrazo::Invisible)
        return QPen(Qt::NoPen);
    QPen p(aQColor(op.color));
    p.setWidthF(op.grosor * kTwipsPorPuntoTrazo);
    p.setJoinStyle(Qt::MiterJoin);
    p.setCapStyle(Qt::SquareCap);
    switch (op.estilo) {
    case EstiloTrazo::Guiones: p.setStyle(Qt::DashLine); p.setCapStyle(Qt::FlatCap); break;
    case EstiloTrazo::Puntos: p.setStyle(Qt::DotLine); p.setCapStyle(Qt::FlatCap); break;
    case EstiloTrazo::GuionPunto: p.setStyle(Qt::DashDotLine); p.setCapStyle(Qt::FlatCap); break;
    case EstiloTrazo::GuionPuntoPunto: p.setStyle(Qt::DashDotDotLine); p.setCapStyle(Qt::FlatCap); break;
    default: break;
    }
    return p;
}

QBrush brocha(Relleno relleno, Color color) {
    Qt::BrushStyle estilo = Qt::NoBrush;
    switch (relleno) {
    case Relleno::Solido: estilo = Qt::SolidPattern; break;
    case Relleno::Transparente: estilo = Qt::NoBrush; break;
    case Relleno::Horizontal: estilo = Qt::HorPattern; break;
    case Relleno::Vertical: estilo = Qt::VerPattern; break;
    case Relleno::DiagonalAscendente: estilo = Qt::BDiagPattern; break;
    case Relleno::DiagonalDescendente: estilo = Qt::FDiagPattern; break;
    case Relleno::Cruz: estilo = Qt::CrossPattern; break;
    case Relleno::CruzDiagonal: estilo = Qt::DiagCrossPattern; break;
    }
    // Hatches come out in Qt's 8 x 8 device-dot patterns, fine on a
    // high-resolution page; the printouts use solid and transparent fills.
    return QBrush(aQColor(color), estilo);
}

QRectF rectangulo(const Operacion& op) { return QRectF(QPointF(op.x, op.y), QPointF(op.x2, op.y2)).normalized(); }

QPointF puntoElipse(const Operacion& op, double angulo) {
    return QPointF(op.x + op.radioX * std::cos(angulo), op.y - op.radioY * std::sin(angulo));
}

void pintaCirculo(QPainter& p, const Operacion& op) {
    const QRectF r(op.x - op.radioX, op.y - op.radioY, 2 * op.radioX, 2 * op.radioY);
    p.setPen(pluma(op));
    if (!op.inicio && !op.fin) {
        p.setBrush(brocha(op.relleno, op.colorRelleno));
        p.drawEllipse(r);
        return;
    }
    const double a = op.inicio.value_or(0.0);
    const double b = op.fin.value_or(2 * std::numbers::pi);
    const double desde = std::fabs(a);
    double span = std::fabs(b) - desde;
    if (span <= 0)
        span += 2 * std::numbers::pi;
    const int a16 = qRound(desde * 180.0 / std::numbers::pi * 16.0);
    const int s16 = qRound(span * 180.0 / std::numbers::pi * 16.0);
    if (a < 0 && b < 0) {
        p.setBrush(brocha(op.relleno, op.colorRelleno));
        p.drawPie(r, a16, s16);
        return;
    }
    p.setBrush(Qt::NoBrush);
    p.drawArc(r, a16, s16);
    const QPointF centro(op.x, op.y);
    if (a < 0)
        p.drawLine(centro, puntoElipse(op, desde));
    if (b < 0)
        p.drawLine(centro, puntoElipse(op, std::fabs(b)));
}

void pintaTexto(QPainter& p, const Operacion& op) {
    const QFont f = fuenteQt(op.fuente);
    if (!op.transparente)
        p.fillRect(QRectF(op.x, op.y, op.ancho, op.alto), Qt::white);
    p.setFont(f);
    p.setPen(aQColor(op.color));
    p.drawText(QPointF(op.x, op.y + QFontMetricsF(f).ascent()), op.texto);
}

}  // namespace

QString sustitutoFuente(const QString& familia) {
    static const QList<QPair<QString, QString>> tabla = {
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("Courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Times"), QStringLiteral("Liberation Serif")},
    };
    for (const auto& [windows, libre] : tabla)
        if (familia.compare(windows, Qt::CaseInsensitive) == 0)
            return libre;
    return QString();
}

QFont fuenteQt(const Fuente& fuente) {
    QFont f;
    QStringList familias{fuente.nombre};
    const QString sustituto = sustitutoFuente(fuente.nombre);
    if (!sustituto.isEmpty())
        familias << sustituto;
    f.setFamilies(familias);
    f.setPixelSize(std::max(1, qRound(fuente.tamano * kTwipsPorPunto)));
    f.setBold(fuente.negrita);
    f.setItalic(fuente.cursiva);
    f.setUnderline(fuente.subrayado);
    f.setStrikeOut(fuente.tachado);
    // The old printer measured and drew without kerning or hinting; widths
    // must scale with the size alone.
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void pintaPagina(QPainter& p, const Pagina& pagina) {
    const QMarginsF& m = pagina.margenes;
    p.save();
    p.translate(m.left(), m.top());
    p.setClipRect(QRectF(0, 0, pagina.tamano.width() - m.left() - m.right(),
                         pagina.tamano.height() - m.top() - m.bottom()));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Operacion& op : pagina.operaciones) {
        switch (op.tipo) {
        case TipoOperacion::Texto: pintaTexto(p, op); break;
        case TipoOperacion::Linea:
            p.setPen(pluma(op));
            p.drawLine(QPointF(op.x, op.y), QPointF(op.x2, op.y2));
            break;
        case TipoOperacion::Caja:
        case TipoOperacion::CajaLlena:
            p.setPen(pluma(op));
            p.setBrush(brocha(op.relleno, op.colorRelleno));
            p.drawRect(rectangulo(op));
            break;
        case TipoOperacion::Circulo: pintaCirculo(p, op); break;
        case TipoOperacion::Imagen:
            p.drawImage(QRectF(op.x, op.y, op.ancho, op.alto).normalized(), op.imagen);
            break;
        }
    }
    p.restore();
}

}  // namespace impresion
