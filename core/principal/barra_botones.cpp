/*
 * Builds the main window's button bar, paints its icons and arranges its panels in rows. Two
 * tables drive it: construye walks kPaneles to make the panels and captions, then kBotones to put
 * each button into the panel it names, with an icon painted by dibujaFigura. The finished panels
 * go to Barra, which watches them being shown and hidden and, once it has been resized, asks
 * coloca where they stand. Panels are matched by index between kPaneles, the widgets Barra holds
 * and the rectangles coloca returns, so all three must keep the same order.
 */
#include "core/principal/barra_botones.h"

#include "core/principal/menu_tabla.h"
#include "platform/grid/colores_vb.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>
#include <cmath>

namespace barraBotones {

namespace {

using menuPrincipal::L;
using D = Dibujo;

// Kept from left to right, because coloca measures each panel from the first one of its row.
// Neighbours may share a pixel column: pctVentas covers 241 pixels from 0, and pctCompras starts
// at 240. Colours carry blue in the high byte, so 0xFFC0C0 is a pale blue (red 192, green 192,
// blue 255). construye relies on the "Picture1" row and its caption being present.
const std::vector<Panel> kPaneles = {
    {"pctVentas", 0, 3615, 615, 0xFFC0C0, "Label5", "---------- Ventas y Reparaciones ----------", 1, 0},
    {"pctCompras", 3600, 2175, 615, 0xC0C0FF, "Label2", "-------- Compras -----------------", 2, L(5)},
    {"pctBancos", 5760, 1445, 615, 0xC0FFC0, "Label4", "- Caja y Bancos-", 4, 0},
    {"pctFGen", 7200, 1760, 615, 0xC0FFFF, "Label3", "---- F. Generales -----------------", 0, 0},
    {"pctOtros", 8940, 440, 615, 0xE0E0E0, "", "", 0, 0},
    {"pctUtils", 9360, 1400, 615, 0xFFFFFF, "", "", 0, 0},
    {"Picture1", 10720, 3900, 580, 0xFF8080, "Label1", "Imprimir por:", 0, 0},
};

// Ink colours (red + 256 green + 65536 blue).
constexpr unsigned kRojo = 0x0000C0, kAzul = 0xC00000, kVerde = 0x008000, kNaranja = 0x0080FF,
                   kMorado = 0x800080, kGranate = 0x000080, kMarron = 0x004080, kGris = 0x606060;

// The utility buttons run commands of "&Utilidades": they go with its
// permission, like the menu (9).
const std::vector<Boton> kBotones = {
    {"Command2", "pctVentas", 80, 300, "Órdenes de reparación", "mnuReps", 0, L(1), D::Documento, kNaranja, 'R'},
    {"Command1", "pctVentas", 380, 300, "Localización de Órdenes de Reparación", "mnuLocReps", 0, L(1), D::LocalizaDocumento, kNaranja, 'R'},
    {"butFact", "pctVentas", 765, 300, "Facturas", "mnufac", 0, L(4), D::Documento, kAzul, 'F'},
    {"butLocFact", "pctVentas", 1065, 300, "Localización de Facturas", "mnuLocFact", 0, L(4), D::LocalizaDocumento, kAzul, 'F'},
    {"butAlb", "pctVentas", 1480, 300, "Albaranes", "mnuAlbs", 0, L(3), D::Documento, kVerde, 'A'},
    {"butLocAlb", "pctVentas", 1780, 300, "Localización de Albaranes", "mnuLocAlbs", 0, L(3), D::LocalizaDocumento, kVerde, 'A'},
    {"butPres", "pctVentas", 2205, 300, "Presupuestos", "mnuPresups", 0, L(2), D::Documento, kMorado, 'P'},
    {"butLocPres", "pctVentas", 2505, 300, "Localización de Presupuestos", "mnuLocPres", 0, L(2), D::LocalizaDocumento, kMorado, 'P'},
    {"butTicket", "pctVentas", 2940, 300, "Tickets", "mnuTickets", 0, L(6), D::Documento, kGris, 'T'},
    {"butLocTicket", "pctVentas", 3240, 300, "Localización de Tickets", "mnuLocTickets", 0, L(6), D::LocalizaDocumento, kGris, 'T'},
    {"butFactC", "pctCompras", 40, 300, "Facturas de Compra", "mnuControlAbars", 0, 0, D::Documento, kRojo, 'F'},
    {"butLocFactC", "pctCompras", 340, 300, "Localización de Facturas de Compra", "mnuLocCompras", 0, 0, D::LocalizaDocumento, kRojo, 'F'},
    {"butAlbC", "pctCompras", 760, 300, "Albaranes de Compra", "mnualb", 0, 0, D::Documento, kGranate, 'A'},
    {"butLocAlbC", "pctCompras", 1060, 300, "Localización de Albaranes de Compra", "mnulocal", 0, 0, D::LocalizaDocumento, kGranate, 'A'},
    {"butPeds", "pctCompras", 1480, 300, "Pedidos", "mnuPedjjj", 0, 0, D::Documento, kMarron, 'P'},
    {"butLocPeds", "pctCompras", 1780, 300, "Localizar de Pedidos", "mnuloped", 0, 0, D::LocalizaDocumento, kMarron, 'P'},
    {"butMovs", "pctBancos", 40, 300, "Movimientos", "mnuMovs", 0, 0, D::Dinero, kVerde, 0},
    {"butLocMovs", "pctBancos", 340, 300, "Localización de Movimientos", "mnuLocMovs", 0, 0, D::LocalizaDinero, kVerde, 0},
    {"butCierre", "pctBancos", 720, 300, "Cierre de caja. Arqueos", "mnuCierreCaja", 0, 0, D::Cierre, kGris, 0},
    {"butCajon", "pctBancos", 1020, 300, "Abrir Cajón", "mnuAbreCajon", 3, 0, D::Cajon, kMarron, 0},
    {"butArticulos", "pctFGen", 40, 300, "Alta de Artículos", "mnuAltaArts", 5, 0, D::Articulo, kMarron, 0},
    {"butLocArts", "pctFGen", 340, 300, "Localización de Artículos", "mnuLocArts", 5, 0, D::LocalizaArticulo, kMarron, 0},
    {"butMinimos", "pctFGen", 640, 300, "Artículos bajo mínimos", "butMinimos", 5, 0, D::BajoMinimos, kMarron, 0},
    {"butClientes", "pctFGen", 1060, 300, "Alta de Clientes", "mnuAltCli", 6, 0, D::Cliente, kAzul, 0},
    {"butLocClientes", "pctFGen", 1360, 300, "Localización de Clientes", "mnuLocCli", 6, 0, D::LocalizaCliente, kAzul, 0},
    {"butTeclado", "pctOtros", 40, 340, "Gestión de aparatos", "mnuGestAp", 6, 0, D::Aparato, kGris, 0},
    {"Command3", "pctUtils", 40, 340, "Bloc de notas", "mnuBloc", 9, 0, D::Bloc, kAzul, 0},
    {"Command4", "pctUtils", 440, 340, "Calculadora", "mnuCalc", 9, 0, D::Calculadora, kGris, 0},
    {"Command7", "pctUtils", 960, 340, "Asistente de Ostrevane", "mnuExport", 9, 0, D::Asistente, kMorado, 0},
};

// --- Pictures: 16 x 16, drawn with a few strokes --------------------------

void pagina(QPainter& p, const QColor& tinta, char letra) {
    // The page's top right corner is cut off from (10, 1) to (13, 4); the polyline below adds the
    // two inner edges that make it look folded.
    QPolygon hoja({{2, 1}, {10, 1}, {13, 4}, {13, 14}, {2, 14}});
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(hoja);
    p.drawPolyline(QPolygon({{10, 1}, {10, 4}, {13, 4}}));
    p.fillRect(QRect(3, 2, 7, 2), tinta);
    // A letter of 0 leaves the page blank under its coloured band. The font size is in pixels, so
    // the letter fits the 16 x 16 grid whatever the screen's resolution.
    if (letra) {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(9);
        f.setBold(true);
        p.setFont(f);
        p.setPen(tinta);
        p.drawText(QRect(3, 4, 10, 10), Qt::AlignCenter, QString(QChar(letra)));
    }
}

}  // namespace

// Painted after the figure it marks, since it covers what lies beneath; the lens is slightly
// transparent, so some of the figure shows through. It sets its own pen and brush and leaves them
// changed, with antialiasing off again for the straight-edged shapes. It stands outside the
// unnamed namespaces because the header offers it to other code.
void dibujaLupa(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(200, 230, 255, 220));
    p.drawEllipse(QRectF(7.5, 7.5, 5.5, 5.5));
    p.setPen(QPen(QColor(90, 60, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12.5, 12.5), QPointF(15, 15));
    p.setRenderHint(QPainter::Antialiasing, false);
}

namespace {

void billete(QPainter& p, const QColor& tinta) {
    p.setPen(Qt::black);
    p.setBrush(QColor(200, 240, 200));
    p.drawRect(1, 3, 13, 8);
    p.setPen(tinta);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(8);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(1, 3, 13, 9), Qt::AlignCenter, QStringLiteral("€"));
    // Only the coin is smoothed; the note's straight edges stay sharp without antialiasing. The
    // coin comes last so that it overlaps the note's lower left corner.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QColor(120, 90, 0));
    p.setBrush(QColor(240, 200, 40));
    p.drawEllipse(QRectF(1, 10, 5, 5));
    p.setRenderHint(QPainter::Antialiasing, false);
}

// Three polygons sharing their edges make a box seen at an angle: the front, the darker right side
// and the lighter top. The ink colour appears only as a short stripe on the front.
void caja(QPainter& p, const QColor& tinta) {
    p.setPen(Qt::black);
    p.setBrush(QColor(215, 170, 110));
    p.drawPolygon(QPolygon({{1, 5}, {8, 5}, {8, 14}, {1, 14}}));
    p.setBrush(QColor(190, 140, 80));
    p.drawPolygon(QPolygon({{8, 5}, {13, 2}, {13, 11}, {8, 14}}));
    p.setBrush(QColor(235, 200, 150));
    p.drawPolygon(QPolygon({{1, 5}, {6, 2}, {13, 2}, {8, 5}}));
    p.setPen(tinta);
    p.drawLine(4, 7, 4, 12);
}

void persona(QPainter& p, const QColor& tinta) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::black);
    p.setBrush(QColor(250, 210, 170));
    p.drawEllipse(QRectF(4, 1, 6, 6));
    p.setBrush(tinta);
    QPainterPath cuerpo;
    cuerpo.moveTo(1.5, 14.5);
    // The control points at y = 8 pull the curve up only to y = 9.625, its middle being (14.5 +
    // 3·8 + 3·8 + 14.5) / 8, so the shoulders stay clear of the head, which ends at y = 7.
    cuerpo.cubicTo(1.5, 8, 12.5, 8, 12.5, 14.5);
    cuerpo.closeSubpath();
    p.drawPath(cuerpo);
    p.setRenderHint(QPainter::Antialiasing, false);
}

// Two bars crossing in the bottom right corner, the place the magnifier takes in the "find"
// pictures; a figure gets one or the other. fillRect ignores the current pen and brush, so it can
// follow any figure.
void mas(QPainter& p) {
    p.fillRect(QRect(10, 11, 6, 2), QColor(0, 150, 0));
    p.fillRect(QRect(12, 9, 2, 6), QColor(0, 150, 0));
}

}  // namespace

// Each case paints its base figure first and any mark over it afterwards. The pen and brush are
// left as the last stroke set them, so a caller that goes on painting must set its own. There is
// no default: a Dibujo added without a case here would give an empty icon.
void dibujaFigura(QPainter& p, Dibujo dibujo, unsigned color, char letra) {
    const QColor tinta = grid::colorQt(color);
    switch (dibujo) {
    case D::Documento:
        pagina(p, tinta, letra);
        break;
    case D::LocalizaDocumento:
        pagina(p, tinta, letra);
        dibujaLupa(p);
        break;
    case D::Dinero:
        billete(p, tinta);
        break;
    case D::LocalizaDinero:
        billete(p, tinta);
        dibujaLupa(p);
        break;
    case D::Cierre:  // a till: screen, keys and drawer
        p.setPen(Qt::black);
        p.setBrush(QColor(210, 210, 210));
        p.drawRect(2, 6, 11, 5);
        p.setBrush(QColor(120, 200, 120));
        p.drawRect(8, 2, 5, 3);
        // x takes 3, 5 and 7, which with the row below makes six one-pixel keys.
        for (int x = 3; x <= 7; x += 2) p.fillRect(QRect(x, 7, 1, 1), Qt::black);
        for (int x = 3; x <= 7; x += 2) p.fillRect(QRect(x, 9, 1, 1), Qt::black);
        p.setBrush(tinta);
        p.drawRect(1, 11, 13, 3);
        break;
    case D::Cajon:
        p.setPen(Qt::black);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(1, 3, 13, 5);
        p.setBrush(tinta);
        p.drawRect(1, 8, 13, 6);
        p.fillRect(QRect(5, 10, 5, 2), Qt::black);
        break;
    case D::Articulo:
        caja(p, tinta);
        mas(p);
        break;
    case D::LocalizaArticulo:
        caja(p, tinta);
        dibujaLupa(p);
        break;
    case D::BajoMinimos:
        caja(p, tinta);
        // Without a pen the warning triangle, pointing down, has no black outline and stays plain
        // red.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 0, 0));
        p.drawPolygon(QPolygon({{9, 9}, {16, 9}, {12, 15}}));
        break;
    case D::Cliente:
        persona(p, tinta);
        mas(p);
        break;
    case D::LocalizaCliente:
        persona(p, tinta);
        dibujaLupa(p);
        break;
    case D::Aparato:  // a television set
        p.setPen(Qt::black);
        p.setBrush(QColor(90, 90, 90));
        p.drawRect(1, 3, 14, 10);
        p.setBrush(QColor(150, 200, 240));
        p.drawRect(3, 5, 8, 6);
        p.fillRect(QRect(12, 5, 2, 2), QColor(220, 0, 0));
        p.drawLine(5, 3, 3, 0);
        p.drawLine(9, 3, 11, 0);
        p.drawLine(4, 13, 3, 15);
        p.drawLine(12, 13, 13, 15);
        break;
    case D::Bloc:
        p.setPen(Qt::black);
        p.setBrush(QColor(255, 255, 200));
        p.drawRect(2, 2, 11, 12);
        p.setPen(tinta);
        // Ruled lines at y = 5, 7, 9 and 11; the loop further down puts the binding at x = 3, 6, 9
        // and 12 across the top edge.
        for (int y = 5; y <= 12; y += 2) p.drawLine(4, y, 11, y);
        p.setPen(Qt::black);
        for (int x = 3; x <= 12; x += 3) p.drawLine(x, 1, x, 3);
        break;
    case D::Calculadora:
        p.setPen(Qt::black);
        p.setBrush(QColor(180, 180, 180));
        p.drawRect(2, 0, 11, 15);
        p.setBrush(QColor(190, 230, 190));
        p.drawRect(4, 2, 7, 3);
        // y stops at 10, since 13 is past the limit, so there are two rows of three keys.
        for (int y = 7; y <= 12; y += 3)
            for (int x = 4; x <= 10; x += 3) p.fillRect(QRect(x, y, 2, 2), tinta);
        break;
    case D::Asistente: {  // a wand with a star
        p.setPen(QPen(QColor(60, 40, 20), 2));
        p.drawLine(2, 14, 9, 7);
        p.setRenderHint(QPainter::Antialiasing, true);
        QPolygonF estrella;
        // Ten points 36 degrees apart alternate between radius 5.2 (the tips) and 2.2 (the
        // notches), which gives five tips. The angle starts at -90 degrees, and as y grows
        // downwards that is the top: the first point is (10.5, 0.3).
        for (int i = 0; i < 10; ++i) {
            double r = (i % 2) ? 2.2 : 5.2;
            double a = -M_PI / 2 + i * M_PI / 5;
            estrella << QPointF(10.5 + r * std::cos(a), 5.5 + r * std::sin(a));
        }
        p.setPen(QPen(tinta, 0.8));
        p.setBrush(QColor(255, 220, 0));
        p.drawPolygon(estrella);
        p.setRenderHint(QPainter::Antialiasing, false);
        break;
    }
    }
}

const std::vector<Panel>& paneles() { return kPaneles; }
const std::vector<Boton>& botones() { return kBotones; }

// Exact, case-sensitive search; null when no button has that name. The pointer leads into the
// constant table, so the caller must not free it.
const Boton* buscaBoton(const QString& control) {
    for (const Boton& b : kBotones)
        if (control == QLatin1String(b.control)) return &b;
    return nullptr;
}

const Panel* buscaPanel(const QString& control) {
    for (const Panel& p : kPaneles)
        if (control == QLatin1String(p.control)) return &p;
    return nullptr;
}

// One pass from left to right. With 800 pixels and everything visible, pctUtils ends at 624 + 93 =
// 717 and stays; Picture1 would end at 715 + 260 = 975, so it moves to x = 0, y = 41 and filas
// becomes 2.
Colocacion coloca(int ancho, const std::vector<bool>& visibles) {
    Colocacion c;
    int inicioFila = 0;  // twips: left edge of the first panel of the row
    int fila = 0;
    bool filaOcupada = false;
    for (size_t i = 0; i < kPaneles.size(); ++i) {
        const Panel& p = kPaneles[i];
        // Panels beyond the end of visibles count as visible, so an empty vector means that all
        // are shown.
        const bool visible = i >= visibles.size() || visibles[i];
        // Both positions are rounded to pixels before subtracting, so panels in a later row keep
        // the same pixel distances as in a single row.
        int x = px(p.izquierda) - px(inicioFila);
        if (visible && filaOcupada && x + px(p.ancho) > ancho) {
            ++fila;
            // From here on offsets are measured from this panel, which brings the ones after it to
            // the left as well.
            inicioFila = p.izquierda;
            x = 0;
        }
        // Never needs resetting on a new row: the panel that starts one is visible and so already
        // occupies it.
        filaOcupada = filaOcupada || visible;
        // Hidden panels get a rectangle too, which keeps the result in step with kPaneles by
        // index.
        c.paneles.emplace_back(x, fila * px(kAltoBarra), px(p.ancho), px(p.alto));
    }
    c.filas = fila + 1;
    return c;
}

Barra::Barra(QWidget* padre) : QWidget(padre) {}

// The filter is what tells the bar that a panel was shown or hidden, as those events go to the
// panel and not to its parent.
void Barra::fijaPaneles(std::vector<QWidget*> paneles) {
    m_paneles = std::move(paneles);
    for (QWidget* p : m_paneles) p->installEventFilter(this);
}

void Barra::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    // Must come before recoloca, which does nothing while the flag is false.
    m_medida = true;
    recoloca();
}

bool Barra::eventFilter(QObject* objeto, QEvent* evento) {
    // The ToParent events also arrive while the window itself is not on screen, so permissions
    // applied before it opens are noticed. The event is then passed on and not consumed.
    if (evento->type() == QEvent::ShowToParent || evento->type() == QEvent::HideToParent) recoloca();
    return QWidget::eventFilter(objeto, evento);
}

void Barra::recoloca() {
    // Until its window lays it out the bar has no real width: the panels
    // stay where they were drawn.
    if (!m_medida) return;
    std::vector<bool> visibles;
    // isHidden and not isVisible: before the window is shown no panel is visible, yet only those
    // hidden on purpose should be left out.
    for (QWidget* p : m_paneles) visibles.push_back(!p->isHidden());
    const Colocacion c = coloca(width(), visibles);
    for (size_t i = 0; i < m_paneles.size() && i < c.paneles.size(); ++i) m_paneles[i]->setGeometry(c.paneles[i]);
    m_filas = c.filas;
    const int alto = m_filas * px(kAltoBarra);
    // setFixedHeight can cause another resizeEvent and so a nested call; that one finds the height
    // already right and stops here. The signal goes out only on a real change, for instance from
    // 41 to 82 pixels when a second row appears.
    if (alto != height()) {
        setFixedHeight(alto);
        emit altoCambiado(alto);
    }
}

QIcon icono(const Boton& boton) {
    QPixmap lienzo(16, 16);
    lienzo.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the icon; a pixmap
        // should not be copied while it is being painted on.
        QPainter p(&lienzo);
        dibujaFigura(p, boton.dibujo, boton.tinta, boton.letra);
    }
    return QIcon(lienzo);
}

// The order matters: panels and captions first, because the output choice is placed from label1
// and the buttons look up their panel by name. Each widget is created with a parent, so Qt deletes
// them with the bar, and the pointers in Widgets are valid only that long. No clicks are connected
// here.
Widgets construye(QWidget* padre) {
    Widgets w;
    w.picture2 = new Barra(padre);
    w.picture2->setObjectName(QStringLiteral("Picture2"));
    // A child widget does not paint its own background by default; without this the palette colour
    // set below would not show. The panels need the same.
    w.picture2->setAutoFillBackground(true);
    QPalette fondo = w.picture2->palette();
    fondo.setColor(QPalette::Window, grid::colorQt(kColorBarra));
    w.picture2->setPalette(fondo);
    w.picture2->setFixedHeight(px(kAltoBarra));

    QFont letraPie = w.picture2->font();
    letraPie.setPointSizeF(7);

    std::vector<QWidget*> paneles;
    for (const Panel& p : kPaneles) {
        auto* panel = new QWidget(w.picture2);
        paneles.push_back(panel);
        panel->setObjectName(QString::fromUtf8(p.control));
        panel->setAutoFillBackground(true);
        QPalette pal = panel->palette();
        pal.setColor(QPalette::Window, grid::colorQt(p.color));
        panel->setPalette(pal);
        // The single-row position, which holds until the bar's first resize lets recoloca take
        // over.
        panel->setGeometry(px(p.izquierda), 0, px(p.ancho), px(p.alto));
        w.controles.insert(panel->objectName(), panel);
        // Tests the first character: an empty name, as in pctOtros and pctUtils, means no caption.
        if (*p.etiqueta) {
            auto* etiqueta = new QLabel(QString::fromUtf8(p.texto), panel);
            etiqueta->setObjectName(QString::fromUtf8(p.etiqueta));
            if (panel->objectName() == QLatin1String("Picture1")) {
                w.picture1 = panel;
                w.label1 = etiqueta;
                // As wide as the text needs plus 2 pixels, because the output choice starts where
                // this label ends.
                const int ancho = QFontMetrics(etiqueta->font()).horizontalAdvance(etiqueta->text()) + 2;
                etiqueta->setGeometry(px(80), 0, ancho, px(p.alto));
                etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            } else {
                etiqueta->setFont(letraPie);
                // Centred under the buttons; a caption wider than its panel
                // is cut on the right, not on both sides.
                const bool cabe = QFontMetrics(letraPie).horizontalAdvance(etiqueta->text()) <= px(p.ancho);
                etiqueta->setAlignment((cabe ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignBottom);
                // px(350) is 23, so the caption gets the lower 18 of a 615-twip panel's 41 pixels.
                const int arriba = px(kArribaBoton + kAltoBoton);
                etiqueta->setGeometry(0, arriba, px(p.ancho), px(p.alto) - arriba);
            }
        }
    }

    // Moved only after the loop, as the local vector must not be used afterwards.
    w.picture2->fijaPaneles(std::move(paneles));

    QWidget* salida = w.controles.value(QStringLiteral("Picture1"));
    w.cmbImpresora = new QComboBox(salida);
    w.cmbImpresora->setObjectName(QStringLiteral("cmbImpresora"));
    // The choice fills the panel to the right of its caption.
    const int izquierda = w.label1->geometry().right() + 5;
    // The width is what remains after the caption, less px(80) = 5 pixels, so the box ends that
    // far from the panel's right edge.
    w.cmbImpresora->setGeometry(izquierda, px(100), salida->width() - izquierda - px(80), px(380));

    for (const Boton& b : kBotones) {
        // Found by name, so every panel name in kBotones must also be in kPaneles; an unknown one
        // would give null and a button without a parent.
        QWidget* panel = w.controles.value(QString::fromUtf8(b.panel));
        auto* boton = new QToolButton(panel);
        boton->setObjectName(QString::fromUtf8(b.control));
        boton->setToolTip(QString::fromUtf8(b.tooltip));
        boton->setIcon(icono(b));
        boton->setIconSize(QSize(16, 16));
        // Clicking a button leaves the keyboard focus where it was.
        boton->setFocusPolicy(Qt::NoFocus);
        boton->setGeometry(px(b.izquierda), px(kArribaBoton), px(b.ancho), px(kAltoBoton));
        // Keyed by control name, so names must be unique: a second button of the same name would
        // replace the first in the hash.
        w.botones.insert(boton->objectName(), boton);
    }
    return w;
}

}  // namespace barraBotones
