/*
 * Draws recorded printer operations through a QPainter, one unit being one twip. For each page it
 * sets origin, clipping and render hints, then draws the operations in recorded order, so later
 * ones cover earlier ones. Fonts, pens and brushes are built from the recorded values and kept
 * from page to page in the painting object. Which font is on the painter is tracked apart from
 * that cache, because it holds only within one page.
 */
#include "platform/printer/pintor_qt.h"

#include "platform/printer/colores.h"
#include "platform/ui/caras.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <numbers>

namespace impresion {

namespace {

// The thickness counts dots of 1/300 inch, so 3 gives 3 * 4.8 = 14.4 twips. Styles without a case
// in the switch, Interior among them, stay solid with square caps, which reach half the thickness
// past each end.
QPen plumaQt(const Operacion& op) {
    if (op.estilo == EstiloTrazo::Invisible)
        return QPen(Qt::NoPen);
    QPen p(aQColor(op.color));
    p.setWidthF(op.grosor * kTwipsPorPuntoTrazo);
    p.setJoinStyle(Qt::MiterJoin);
    p.setCapStyle(Qt::SquareCap);
    switch (op.estilo) {
    // Flat caps keep each dash at its own length; square ones would lengthen it at both ends and
    // eat into the gaps.
    case EstiloTrazo::Guiones: p.setStyle(Qt::DashLine); p.setCapStyle(Qt::FlatCap); break;
    case EstiloTrazo::Puntos: p.setStyle(Qt::DotLine); p.setCapStyle(Qt::FlatCap); break;
    case EstiloTrazo::GuionPunto: p.setStyle(Qt::DashDotLine); p.setCapStyle(Qt::FlatCap); break;
    case EstiloTrazo::GuionPuntoPunto: p.setStyle(Qt::DashDotDotLine); p.setCapStyle(Qt::FlatCap); break;
    default: break;
    }
    return p;
}

QBrush brochaQt(Relleno relleno, Color color) {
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

// The two corners may come in any order; normalising keeps width and height from being negative.
QRectF rectangulo(const Operacion& op) { return QRectF(QPointF(op.x, op.y), QPointF(op.x2, op.y2)).normalized(); }

// Page y grows downwards while angles turn anticlockwise, hence the minus: pi/2 gives the topmost
// point.
QPointF puntoElipse(const Operacion& op, double angulo) {
    return QPointF(op.x + op.radioX * std::cos(angulo), op.y - op.radioY * std::sin(angulo));
}

}  // namespace

QString sustitutoFuente(const QString& familia) {
    const ui::Cara* c = ui::caraDe(familia);
    // A face whose Debian name differs from the requested one only in case counts as no
    // substitute.
    return c && c->debian.compare(familia, Qt::CaseInsensitive) != 0 ? c->debian : QString();
}

QFont fuenteQt(const Fuente& fuente) {
    QFont f;
    f.setFamilies(ui::familiasDe(fuente.nombre));
    // A size of 10 points becomes 200 pixels. Qt rejects pixel sizes of zero or less, so tiny
    // fonts are raised to 1.
    f.setPixelSize(std::max(1, qRound(fuente.tamano * kTwipsPorPunto)));
    const ui::Cara* cara = ui::caraDe(fuente.nombre);
    // The face found for the name can itself call for bold, even when the printer font does not.
    f.setBold(fuente.negrita || (cara && cara->negrita));
    f.setItalic(fuente.cursiva);
    f.setUnderline(fuente.subrayado);
    f.setStrikeOut(fuente.tachado);
    // The old printer measured and drew without kerning or hinting; widths
    // must scale with the size alone.
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void pintaPagina(QPainter& painter, const Pagina& pagina) { PintorQt(painter).pinta(pagina); }

int PintorQt::fuente(const Fuente& f) {
    for (size_t i = 0; i < m_fuentes.size(); ++i)
        if (m_fuentes[i].fuente == f)
            return int(i);
    constexpr size_t kFuentes = 32;
    // A 33rd distinct font empties the whole cache. The indexes die with it, so the record of the
    // font on the painter is reset too; otherwise a new font landing on the old index would pass
    // for already set and the text would come out in the wrong one.
    if (m_fuentes.size() >= kFuentes) {
        m_fuentes.clear();
        m_fuentePuesta = -1;
    }
    QFont qt = fuenteQt(f);
    const double ascenso = QFontMetricsF(qt).ascent();
    m_fuentes.push_back(FuenteQt{f, std::move(qt), ascenso});
    return int(m_fuentes.size()) - 1;
}

const QPen& PintorQt::pluma(const Operacion& op) {
    // The initial colour of -1 matches no packed RGB value, so the first operation builds its pen.
    if (op.color != m_colorPluma || op.grosor != m_grosorPluma || op.estilo != m_estiloPluma) {
        m_pluma = plumaQt(op);
        m_colorPluma = op.color;
        m_grosorPluma = op.grosor;
        m_estiloPluma = op.estilo;
    }
    return m_pluma;
}

// The same QBrush object while the fill stays: QPainter tells brushes
// apart by their shared data alone.
const QBrush& PintorQt::brocha(Relleno relleno, Color color) {
    if (!m_hayBrocha || relleno != m_relleno || color != m_colorBrocha) {
        m_brocha = brochaQt(relleno, color);
        m_relleno = relleno;
        m_colorBrocha = color;
        m_hayBrocha = true;
    }
    return m_brocha;
}

void PintorQt::texto(const Operacion& op) {
    const int k = fuente(op.fuente);
    // Opaque text first whitens its recorded cell, covering whatever was drawn there before.
    if (!op.transparente)
        m_p.fillRect(QRectF(op.x, op.y, op.ancho, op.alto), Qt::white);
    if (k != m_fuentePuesta) {
        m_p.setFont(m_fuentes[size_t(k)].qt);
        m_fuentePuesta = k;
    }
    // Text takes only the pen's colour (its decorations are drawn solid, at
    // the font's own thickness), so a visible pen of that colour stays.
    const QColor color = aQColor(op.color);
    const QPen& puesta = m_p.pen();
    if (puesta.style() == Qt::NoPen || puesta.brush().style() != Qt::SolidPattern || puesta.color() != color)
        m_p.setPen(color);
    // drawText wants the baseline while the operation holds the top of the text, so the font's
    // ascent is added.
    m_p.drawText(QPointF(op.x, op.y + m_fuentes[size_t(k)].ascenso), op.texto);
}

// Angles are radians, anticlockwise from three o'clock. A minus sign is a flag: that end is joined
// to the centre, and the absolute value is the real angle. Two negative angles give a filled pie,
// one gives an arc with a single radius, none a bare arc. With no angles at all the whole ellipse
// is drawn and filled.
void PintorQt::circulo(const Operacion& op) {
    const QRectF r(op.x - op.radioX, op.y - op.radioY, 2 * op.radioX, 2 * op.radioY);
    m_p.setPen(pluma(op));
    if (!op.inicio && !op.fin) {
        m_p.setBrush(brocha(op.relleno, op.colorRelleno));
        m_p.drawEllipse(r);
        return;
    }
    const double a = op.inicio.value_or(0.0);
    const double b = op.fin.value_or(2 * std::numbers::pi);
    const double desde = std::fabs(a);
    double span = std::fabs(b) - desde;
    // From 3*pi/2 to pi/2 the difference is -pi; adding a turn gives pi, an arc that passes
    // through zero. Equal angles come out as a full turn.
    if (span <= 0)
        span += 2 * std::numbers::pi;
    // Qt counts angles in sixteenths of a degree: pi/2 becomes 90 * 16 = 1440.
    const int a16 = qRound(desde * 180.0 / std::numbers::pi * 16.0);
    const int s16 = qRound(span * 180.0 / std::numbers::pi * 16.0);
    if (a < 0 && b < 0) {
        m_p.setBrush(brocha(op.relleno, op.colorRelleno));
        m_p.drawPie(r, a16, s16);
        return;
    }
    m_p.setBrush(Qt::NoBrush);
    m_p.drawArc(r, a16, s16);
    const QPointF centro(op.x, op.y);
    if (a < 0)
        m_p.drawLine(centro, puntoElipse(op, desde));
    if (b < 0)
        m_p.drawLine(centro, puntoElipse(op, std::fabs(b)));
}

void PintorQt::pinta(const Pagina& pagina) {
    const QMarginsF& m = pagina.margenes;
    m_p.save();
    // The page's restore puts back the font of before.
    m_fuentePuesta = -1;
    // Operations are measured from the corner of the printable area. The origin must move there
    // first, because the clip rectangle below starts at 0,0 in the moved coordinates.
    m_p.translate(m.left(), m.top());
    m_p.setClipRect(QRectF(0, 0, pagina.tamano.width() - m.left() - m.right(),
                           pagina.tamano.height() - m.top() - m.bottom()));
    m_p.setRenderHint(QPainter::Antialiasing);
    m_p.setRenderHint(QPainter::TextAntialiasing);
    m_p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Operacion& op : pagina.operaciones) {
        switch (op.tipo) {
        case TipoOperacion::Texto: texto(op); break;
        case TipoOperacion::Linea:
            m_p.setPen(pluma(op));
            m_p.drawLine(QPointF(op.x, op.y), QPointF(op.x2, op.y2));
            break;
        case TipoOperacion::Caja:
        case TipoOperacion::CajaLlena:
            // Both kinds of box share this path, since the operation already carries its own fill
            // style and fill colour.
            m_p.setPen(pluma(op));
            m_p.setBrush(brocha(op.relleno, op.colorRelleno));
            m_p.drawRect(rectangulo(op));
            break;
        case TipoOperacion::Circulo: circulo(op); break;
        case TipoOperacion::Imagen:
            m_p.drawImage(QRectF(op.x, op.y, op.ancho, op.alto).normalized(), op.imagen);
            break;
        }
    }
    m_p.restore();
}

}  // namespace impresion
