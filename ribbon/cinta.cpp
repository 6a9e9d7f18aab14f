/*
 * Turns the tables and computed positions of cinta_tabla into the widgets of the main window's
 * bar, and keeps them in step with the chosen tab, the window's width and the actions available.
 * The Cinta constructor computes the positions, makes the widgets in table order, moves the groups
 * into a scrolling strip if they overflow, adds the printer labels and exit picture, and then
 * starts watching the bar. Table order is the shared key: widget vectors, positions in m_c and
 * tables use the same index, and the numbers passed around are that index plus one.
 * Crea_Menu_Moderno must run before the other free functions have a ribbon to act on.
 */
#include "ribbon/cinta.h"

#include "core/basico/salida_impresora.h"
#include "core/datos/aperturas.h"
#include "core/principal/MDIPrinc.h"
#include "ribbon/dibujos_cinta.h"
#include "ribbon/frmSelImpresora.h"
#include "ribbon/mdDiseno.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace cinta {

namespace {

// Clears itself when the main window, the ribbon's parent, destroys the ribbon; actual() then
// gives nullptr and Crea_Menu_Moderno can build again.
QPointer<Cinta> g_cinta;

int px(int twips) { return aPixeles(twips); }

QFont letra(const char* familia, double puntos, bool negrita) {
    QFont f(QString::fromUtf8(familia));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

// A child widget paints its Window colour only with autoFillBackground on. The palette is copied
// first, so the roles not set here keep their colours.
void colores(QWidget* w, const QColor& fondo, const QColor& tinta) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fondo);
    p.setColor(QPalette::WindowText, tinta);
    w->setPalette(p);
}

// The arrows pass the focus along the ribbon's labels and buttons.
bool flechas(QWidget* w, QKeyEvent* e) {
    bool adelante = true;
    if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Up)
        adelante = false;
    else if (e->key() != Qt::Key_Right && e->key() != Qt::Key_Down)
        return false;
    // The focus chain is a ring through the whole window, so the arrows can also leave the ribbon.
    // Widgets that are hidden, disabled or without Tab focus are stepped over; when there is no
    // other candidate the walk ends back on w, which keeps the focus.
    QWidget* x = w;
    do
        x = adelante ? x->nextInFocusChain() : x->previousInFocusChain();
    while (x != w && !(x->isVisible() && x->isEnabled() && (x->focusPolicy() & Qt::TabFocus)));
    x->setFocus(adelante ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// A label that acts on a click (release over it) and on Enter or Space,
// and passes the focus on with the arrows.
class Etiqueta : public QLabel {
public:
    // accion may be empty, as for the printer label, which acts through alPulsar; both are tested
    // before they are called, since calling an empty std::function throws.
    Etiqueta(QWidget* padre, std::function<void()> accion) : QLabel(padre), m_accion(std::move(accion)) {
        setFocusPolicy(Qt::StrongFocus);
    }
    std::function<void()> alPulsar;  // on the press itself (the printer label)

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (alPulsar)
            alPulsar();
        QLabel::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // A release outside the label cancels the click.
        if (m_accion && rect().contains(e->position().toPoint()))
            m_accion();
    }
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // A key has no separate press and release here: one key press runs both actions, in
            // the order a mouse click would.
            if (alPulsar)
                alPulsar();
            if (m_accion)
                m_accion();
            return;
        default:
            if (!flechas(this, e))
                QLabel::keyPressEvent(e);
        }
    }
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        if (hasFocus()) {
            QPainter p(this);
            p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
            p.drawRect(rect().adjusted(2, 2, -3, -3));
        }
    }
    void focusInEvent(QFocusEvent* e) override {
        QLabel::focusInEvent(e);
        // The dotted frame is drawn in paintEvent according to the focus, so a focus change needs
        // a repaint.
        update();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QLabel::focusOutEvent(e);
        update();
    }

private:
    std::function<void()> m_accion;
};

// A picture button: its normal picture, the pressed one while held.
class BotonDibujo : public QAbstractButton {
public:
    BotonDibujo(QWidget* padre, QPixmap normal, QPixmap pulsado)
        : QAbstractButton(padre), m_normal(std::move(normal)), m_pulsado(std::move(pulsado)) {
        setFocusPolicy(Qt::StrongFocus);
        // The normal picture gives the size; the pressed one is drawn from the same corner, so
        // anything it had beyond that size would be cut.
        setFixedSize(m_normal.size());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, isDown() ? m_pulsado : m_normal);
        // Half-transparent white (150 of 255) over the picture greys it without a third picture.
        if (!isEnabled())
            p.fillRect(rect(), QColor(255, 255, 255, 150));
        if (hasFocus()) {
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawRect(rect().adjusted(1, 1, -2, -2));
        }
    }
    void focusInEvent(QFocusEvent* e) override {
        QAbstractButton::focusInEvent(e);
        // A button scrolled out of the band is brought into view, also when
        // the arrows pass the focus to it.
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* zona = qobject_cast<QScrollArea*>(w)) {
                zona->ensureWidgetVisible(this, 20, 0);
                break;
            }
    }
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Goes the same way as the mouse, through the clicked signal; click() does nothing on
            // a disabled button.
            click();
            return;
        default:
            if (!flechas(this, e))
                QAbstractButton::keyPressEvent(e);
        }
    }

private:
    QPixmap m_normal, m_pulsado;
};

constexpr double kLetraMinima = 6;  // points: the smallest a shrunk caption gets

// A caption wider than its strip (the letter the system has in place of
// Calibri may be wider) takes a smaller letter rather than being cut.
void ajustaLetra(QLabel* l) {
    QFont f = l->font();
    // Goes down half a point at a time (9.75, 9.25, 8.75...) until the text leaves 4 pixels of the
    // label free or the limit stops it. The label must already have its text and final width.
    while (f.pointSizeF() > kLetraMinima && QFontMetrics(f).horizontalAdvance(l->text()) > l->width() - 4)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    l->setFont(f);
}

void aspectoPestana(QLabel* l, bool elegida) {
    colores(l, elegida ? QColor(128, 128, 255) : QColor(255, 255, 255),
            elegida ? QColor(255, 255, 255) : QColor(0, 0, 255));
    // Starts from the label's own font, so the size the constructor settled on for the tabs
    // survives and only the weight changes.
    QFont f = l->font();
    f.setBold(elegida);
    l->setFont(f);
    l->setFrameShape(elegida ? QFrame::Box : QFrame::NoFrame);
}

int anchoPantallaTwips() {
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no screen, 1024 pixels are assumed: 1024 * 15 = 15360 twips.
    return (s ? s->geometry().width() : 1024) * kTwipsPorPixel;
}

}  // namespace

// Being a child of the main window, the ribbon is destroyed with it. The widgets go into
// contMenus, not into this object, which keeps plain pointers to them.
Cinta::Cinta(MDIPrinc& principal) : QObject(&principal) {
    QWidget* barra = principal.contMenus();
    m_barra = barra;
    barra->setFixedHeight(px(kAltoBarra));
    colores(barra, Qt::white, Qt::black);

    // The tab captions' widths decide where the tabs stand, each sized as
    // the template (regular letter) sizes itself to its caption. When the
    // nine do not fit left of the exit picture (a screen 1024 px wide), their
    // letter shrinks, as the group strips' does, so that every tab and the
    // exit picture stay on the bar.
    QFont fuentePestana = letra("Calibri", 12, false);
    // Each round computes the whole layout again, because a smaller letter narrows the tabs and so
    // decides whether the exit picture fits. From 12 points down to 6 by halves that is at most 13
    // rounds; at 6 the layout is taken as it is, with the exit picture hidden if it still does not
    // fit.
    for (;;) {
        const QFontMetrics medida(fuentePestana);
        const auto anchoCaption = [&](int k) {
            // Measures the padded caption up to its carriage return, adds 4 pixels and converts to
            // twips: a text of 80 pixels gives 84 * 15 = 1260. k is the tab's number, from 1.
            return (medida.horizontalAdvance(captionPestana(pestanas()[size_t(k) - 1].texto).section(u'\r', 0, 0)) +
                    4) *
                   kTwipsPorPixel;
        };
        // The printer labels and the band are placed by the screen's width, the exit picture by
        // the window's.
        m_c = construye(&MDIPrinc::tienePermiso, anchoCaption, anchoPantallaTwips(),
                        principal.width() * kTwipsPorPixel);
        if (m_c.salirVisible || fuentePestana.pointSizeF() <= kLetraMinima)
            break;
        fuentePestana.setPointSizeF(fuentePestana.pointSizeF() - 0.5);
    }

    for (size_t k = 0; k < pestanas().size(); ++k) {
        const int n = int(k) + 1;
        auto* l = new Etiqueta(barra, [this, n] { Selecciona_Pestana(n); });
        l->setObjectName(QStringLiteral("lblMenu%1").arg(n));
        l->setFont(fuentePestana);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        const Construccion::Pieza& p = m_c.pestanas[k];
        l->setText(p.visible ? QString::fromUtf8(pestanas()[k].texto) : QString());
        l->setAccessibleName(l->text().trimmed());
        l->setGeometry(px(p.izquierda), 0, px(p.ancho), px(kAltoBarra));
        aspectoPestana(l, false);
        l->setVisible(p.visible);
        // A denied tab has no text, width or focus, but its label is still made, so that index k
        // in m_pestanas stays tab k + 1.
        if (!p.visible)
            l->setFocusPolicy(Qt::NoFocus);
        m_pestanas.push_back(l);
        auto* banda = new QLabel(barra);
        banda->setObjectName(QStringLiteral("pctMenu%1").arg(n));
        colores(banda, QColor(128, 128, 255), Qt::black);
        banda->setGeometry(0, px(kArribaBanda), px(m_c.anchoBanda), px(kAltoBanda));
        banda->hide();
        m_bandas.push_back(banda);
    }
    for (size_t g = 0; g < grupos().size(); ++g) {
        const Construccion::Pieza& p = m_c.grupos[g];
        auto* tira = new QLabel(QString::fromUtf8(grupos()[g].texto), barra);
        tira->setObjectName(QStringLiteral("lblFrame%1").arg(g + 1));
        tira->setFont(letra("Calibri", 9.75, true));
        tira->setAlignment(Qt::AlignCenter);
        tira->setFrameShape(QFrame::Box);
        colores(tira, QColor(192, 192, 255), Qt::white);
        tira->setGeometry(px(p.izquierda), px(kArribaTira), px(p.ancho), px(kAltoTira));
        // Comes after setGeometry, because the letter is fitted to the strip's width.
        ajustaLetra(tira);
        tira->hide();
        m_tiras.push_back(tira);
        auto* fondo = new QLabel(barra);
        fondo->setObjectName(QStringLiteral("lblFondo%1").arg(g + 1));
        colores(fondo, QColor(192, 192, 255), Qt::black);
        fondo->setGeometry(px(p.izquierda), px(kArribaFondo), px(p.ancho), px(kAltoFondo));
        fondo->hide();
        m_fondos.push_back(fondo);
    }
    for (size_t b = 0; b < botones().size(); ++b) {
        const Boton& bt = botones()[b];
        auto* w = new BotonDibujo(barra, dibujosCinta::imagen(bt.imagen, false), dibujosCinta::imagen(bt.imagen, true));
        w->setObjectName(QStringLiteral("pctBoton%1").arg(b + 1));
        // The identifier joins group, picture and code, such as "20-26-1020"; the action is read
        // back from its third part, here 1020, and captured by value for the click.
        w->setProperty("Identificador_Boton", Identificador_Boton(bt.grupo, bt.imagen, bt.codigo));
        w->setAccessibleName(dibujosCinta::caption(bt.imagen));
        w->move(px(m_c.botones[b].izquierda), px(kArribaBoton));
        w->hide();
        const int codigo = Parte_Identificador(w->property("Identificador_Boton").toString(), 3).toInt();
        connect(w, &QAbstractButton::clicked, this, [codigo] { mdDiseno::Ejecuta_Accion(codigo); });
        m_botones.push_back(w);
    }

    // Needs the strips, backgrounds and buttons already made, and must come before
    // colocaImpresora, which narrows the scrolling strip to end beside the printer labels.
    colocaGruposEnZona();

    auto* imprimirPor = new Etiqueta(barra, nullptr);
    imprimirPor->setObjectName(QStringLiteral("lblImprimirPor"));
    imprimirPor->setText(QStringLiteral("Pulse para cambiar de impresora:"));
    imprimirPor->setWordWrap(true);
    imprimirPor->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    imprimirPor->setFont(letra("Tahoma", 12, false));
    imprimirPor->setFrameShape(QFrame::Box);
    colores(imprimirPor, QColor(0, 0, 64), QColor(192, 192, 255));
    // m_impresora is created further down; the lambda reads it only on a press, and so hands over
    // the name shown at that moment.
    imprimirPor->alPulsar = [this] { frmSelImpresora::Selecciona_Impresora(m_impresora->text()); };
    m_imprimirPor = imprimirPor;
    // The output in effect: the current printer, or the preview and PDF
    // route when the output choice stands on it (no printer installed).
    const QComboBox* salida = principal.cmbImpresora();
    // A missing combo counts as an empty choice. Empty, preview and PDF file all show the one text
    // kVistaPreviaPdf; anything else is shown as the printer's name.
    const QString actual = salida ? salida->currentText() : QString();
    const bool rutaPdf =
        actual.isEmpty() || actual == salidaImpresora::kVistaPrevia || actual == salidaImpresora::kFicheroPdf;
    m_impresora = new QLabel(rutaPdf ? kVistaPreviaPdf : actual, barra);
    m_impresora->setObjectName(QStringLiteral("lblImpresora"));
    m_impresora->setWordWrap(true);
    m_impresora->setAlignment(Qt::AlignCenter);
    m_impresora->setFont(letra("Verdana", 9.75, true));
    m_impresora->setFrameShape(QFrame::Box);
    colores(m_impresora, barra->palette().color(QPalette::Base), QColor(255, 0, 0));
    colocaImpresora();
    m_imprimirPor->show();
    m_impresora->show();

    auto* salir = new BotonDibujo(barra, dibujosCinta::salir(false), dibujosCinta::salir(true));
    salir->setObjectName(QStringLiteral("pctSalir"));
    salir->setAccessibleName(QStringLiteral("Salir"));
    salir->move(px(m_c.izquierdaSalir), 0);
    salir->setVisible(m_c.salirVisible);
    // close() sends the main window its close event first, so the window can still refuse to
    // close.
    connect(salir, &QAbstractButton::clicked, &principal, &QWidget::close);
    m_salir = salir;

    // Installed once both printer labels exist, because a resize of the bar runs colocaImpresora,
    // which uses them.
    barra->installEventFilter(this);
    connect(&aperturas::avisos(), &aperturas::Avisos::cambiado, this, &Cinta::actualiza);
    // Openers registered before the connection sent no signal here, so the buttons' first state is
    // set by hand.
    actualiza();
}

namespace {
constexpr int kAnchoFlecha = 16;  // pixels: the arrows that scroll the groups
constexpr int kPasoFlecha = 60;   // pixels a click on an arrow scrolls
}  // namespace

void Cinta::colocaGruposEnZona() {
    // Where a tab's groups reach past the page band (a screen 1024 px wide
    // shows "Ficheros" under the printer labels), every group stands where
    // it is built, in a strip that scrolls across the band by two arrows at
    // its right end (the bar keeps its height, so the windows below keep
    // their room) and by the focus.
    int derecha = 0;
    // Looks at the visible groups of all tabs: one tab that overflows is enough to move every
    // group into the strip. When none does, m_zona stays null, and the other methods test it
    // before using the strip or its arrows.
    for (const Construccion::Pieza& g : m_c.grupos)
        if (g.visible)
            derecha = std::max(derecha, g.izquierda + g.ancho);
    if (derecha <= m_c.anchoBanda)
        return;
    QWidget* barra = m_barra;
    auto* zona = new QScrollArea(barra);
    zona->setObjectName(QStringLiteral("zonaGrupos"));
    zona->setFrameShape(QFrame::NoFrame);
    zona->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zona->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* contenido = new QWidget;
    contenido->setObjectName(QStringLiteral("contenidoGrupos"));
    const int arriba = px(kArribaBanda);
    contenido->resize(px(m_c.anchoBanda), px(kAltoBarra) - arriba);
    // The content's origin is the band's top, so y loses arriba while x stays. The hide() after
    // setParent keeps the widgets hidden when the strip itself is shown; Selecciona_Pestana shows
    // the right ones later.
    for (const auto& lista : {std::cref(m_tiras), std::cref(m_fondos)})
        for (QLabel* l : lista.get()) {
            l->setParent(contenido);
            l->move(l->x(), l->y() - arriba);
            l->hide();
        }
    for (QAbstractButton* b : m_botones) {
        b->setParent(contenido);
        b->move(b->x(), b->y() - arriba);
        b->hide();
    }
    // setWidget makes the strip the owner of contenido and turns its background fill on, so the
    // fill has to be turned off after this call, not before.
    zona->setWidget(contenido);
    // The band's colour shows through.
    zona->viewport()->setAutoFillBackground(false);
    contenido->setAutoFillBackground(false);
    zona->setGeometry(0, arriba, px(m_c.anchoBanda) - kAnchoFlecha, px(kAltoBarra) - arriba);
    zona->show();
    m_zona = zona;

    // The scroll bar is never shown but still holds position and range. setValue stays within the
    // range, so a click near an end scrolls less than kPasoFlecha.
    QScrollBar* desplaza = zona->horizontalScrollBar();
    for (const bool adelante : {false, true}) {
        auto* f = new QToolButton(barra);
        f->setObjectName(adelante ? QStringLiteral("flechaGruposDerecha") : QStringLiteral("flechaGruposIzquierda"));
        f->setArrowType(adelante ? Qt::RightArrow : Qt::LeftArrow);
        f->setAccessibleName(adelante ? QStringLiteral("Más grupos a la derecha") : QStringLiteral("Más grupos a la izquierda"));
        f->setAutoRepeat(true);
        f->setFocusPolicy(Qt::NoFocus);  // the buttons themselves take the focus
        connect(f, &QToolButton::clicked, this, [desplaza, adelante] {
            desplaza->setValue(desplaza->value() + (adelante ? kPasoFlecha : -kPasoFlecha));
        });
        (adelante ? m_flechaDerecha : m_flechaIzquierda) = f;
    }
    // Hides both arrows when there is nothing to scroll and disables the one whose end is reached.
    // It uses both arrows, so it is defined and connected after the loop has made them;
    // rangeChanged covers a new tab or a new window width.
    const auto estado = [this, desplaza] {
        const bool hace = desplaza->maximum() > 0;
        m_flechaIzquierda->setVisible(hace);
        m_flechaDerecha->setVisible(hace);
        m_flechaIzquierda->setEnabled(desplaza->value() > desplaza->minimum());
        m_flechaDerecha->setEnabled(desplaza->value() < desplaza->maximum());
    };
    connect(desplaza, &QScrollBar::valueChanged, this, estado);
    connect(desplaza, &QScrollBar::rangeChanged, this, estado);
    // No signal has arrived yet, so the arrows' first state is set by hand.
    estado();
    colocaFlechas();
}

void Cinta::colocaFlechas() {
    if (!m_zona)
        return;
    // At the strip's right end, one above the other, the height of the band.
    const int x = m_zona->geometry().right() + 1;
    // The lower arrow takes what the halving leaves over: a band of 75 pixels gives 37 and 38.
    const int alto = px(kAltoBanda) / 2;
    m_flechaIzquierda->setGeometry(x, px(kArribaBanda), kAnchoFlecha, alto);
    m_flechaDerecha->setGeometry(x, px(kArribaBanda) + alto, kAnchoFlecha, px(kAltoBanda) - alto);
    m_flechaIzquierda->raise();
    m_flechaDerecha->raise();
}

void Cinta::colocaImpresora() {
    // The printer labels keep to the bar's right end, also in a window
    // narrower than the screen.
    const int izquierda = std::min(px(m_c.izquierdaImpresora), m_barra->width() - px(kAnchoImpresora));
    m_imprimirPor->setGeometry(std::max(0, izquierda), px(kArribaImprimirPor), px(kAnchoImpresora),
                               px(kAltoImprimirPor));
    m_impresora->setGeometry(std::max(0, izquierda), px(kArribaImpresora), px(kAnchoImpresora), px(kAltoImpresora));
    if (m_zona) {
        m_zona->resize(std::max(0, izquierda - kAnchoFlecha), m_zona->height());
        colocaFlechas();
    }
    m_imprimirPor->raise();
    m_impresora->raise();
}

bool Cinta::eventFilter(QObject* objeto, QEvent* evento) {
    // The event is only watched: the base class returns false, so the bar still handles its own
    // resize.
    if (objeto == m_barra && evento->type() == QEvent::Resize && m_c.izquierdaImpresora > 0)
        colocaImpresora();
    return QObject::eventFilter(objeto, evento);
}

void Cinta::actualiza() {
    // Index b is the same button in m_botones and in the table. Only the enabled state changes
    // here; showing and hiding belong to Selecciona_Pestana.
    for (size_t b = 0; b < m_botones.size(); ++b)
        m_botones[b]->setEnabled(mdDiseno::disponible(botones()[b].codigo));
}

// n counts from 1. Widgets are raised from the bottom layer up: band, scrolling strip, caption
// strip, background, buttons, and last the printer labels and exit picture. A widget raised too
// early would be covered by the next layer.
void Cinta::Selecciona_Pestana(int n) {
    for (size_t k = 0; k < m_pestanas.size(); ++k) {
        const bool elegida = int(k) + 1 == n;
        aspectoPestana(m_pestanas[k], elegida);
        // Any selection gives the last tab the template's height.
        if (k + 1 == m_pestanas.size())
            m_pestanas[k]->resize(m_pestanas[k]->width(), px(kAltoPestanaPlantilla));
        if (elegida) {
            m_bandas[k]->raise();
            m_bandas[k]->show();
        } else {
            m_bandas[k]->hide();
        }
    }
    const Seleccion s = selecciona(m_c, n);
    if (m_zona) {
        // As wide as this tab's groups, from its first one.
        int derecha = 0;
        for (const int g : s.grupos)
            derecha = std::max(derecha, px(m_c.grupos[size_t(g) - 1].izquierda + m_c.grupos[size_t(g) - 1].ancho) + 1);
        m_zona->widget()->resize(derecha, m_zona->widget()->height());
        // Without this the new tab would open scrolled to where the last one was left.
        m_zona->horizontalScrollBar()->setValue(0);
        m_zona->raise();
        colocaFlechas();
    }
    // Goes through all groups, not just the chosen tab's, because those of the tab left behind
    // must be hidden, buttons included.
    for (size_t g = 0; g < m_tiras.size(); ++g) {
        const bool muestra = std::find(s.grupos.begin(), s.grupos.end(), int(g) + 1) != s.grupos.end();
        m_tiras[g]->setVisible(muestra);
        m_fondos[g]->setVisible(muestra);
        if (muestra) {
            m_tiras[g]->raise();
            m_fondos[g]->raise();
        }
        for (size_t b = 0; b < m_botones.size(); ++b) {
            if (botones()[b].grupo != int(g) + 1)
                continue;
            // In a group that is shown, a button denied by its own permission still stays hidden.
            const bool boton = muestra && m_c.botones[b].visible;
            m_botones[b]->setVisible(boton);
            if (boton)
                m_botones[b]->raise();
        }
    }
    m_imprimirPor->raise();
    m_impresora->raise();
    m_salir->raise();
}

// While a ribbon exists, another call changes nothing, not even the selected tab.
void Crea_Menu_Moderno(MDIPrinc& principal) {
    if (g_cinta)
        return;
    g_cinta = new Cinta(principal);
    g_cinta->Selecciona_Pestana(1);
}

Cinta* actual() { return g_cinta.data(); }

// Before the ribbon exists the name is dropped; the constructor reads the output in effect from
// the main window's combo.
void fijaImpresora(const QString& nombre) {
    if (g_cinta)
        g_cinta->lblImpresora()->setText(nombre);
}

}  // namespace cinta
