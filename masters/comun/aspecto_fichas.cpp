/*
 * Builds the shared pieces of the cards: text boxes, combos, labels, picture buttons, and a scroll
 * area that holds a card's boxes. The simple makers create and name a control, and the styled ones
 * call them and then letraCaja() for letter and colour. The scroll area bounds its size hint by
 * the room in the MDI area and follows the focus, so the box in use stays in view. presenta()
 * comes last, once the window has its contents.
 */
#include "masters/comun/aspecto_fichas.h"

#include "core/basico/filas.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace aspectoFichas {

namespace {

constexpr int kLado = 24;

// What the frame of a child window and a row of picture buttons take
// around the scrolled boxes.
constexpr int kHolguraAncho = 24;
constexpr int kHolguraAlto = 110;

// As large as its boxes ask, but no larger than the MDI area leaves.
class Zona : public QScrollArea {
public:
    explicit Zona(QWidget* padre) : QScrollArea(padre) {
        // Whatever brings a box the focus (Tab, Enter, a lookup) shows it.
        m_foco = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) {
            // The signal comes for the whole application, so a focus that is lost, or that lands
            // outside these boxes, is ignored.
            if (!ahora || !widget() || !widget()->isAncestorOf(ahora))
                return;
            // The whole box, not only its cursor (ensureWidgetVisible's aim).
            const QRect r(ahora->mapTo(widget(), QPoint(0, 0)), ahora->size());
            // Aims at the centre with half the size as margin, plus four pixels: a box of 100 by
            // 20 asks for 54 and 14 around its middle.
            ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 4, r.height() / 2 + 4);
        });
    }
    // The boxes, deleted after this body, give up the focus as they go: the
    // application would still tell an area that is no longer one.
    ~Zona() override { disconnect(m_foco); }
    QSize sizeHint() const override {
        QSize s = widget() ? widget()->sizeHint() : QSize();
        s += QSize(2 * frameWidth(), 2 * frameWidth());
        QMdiArea* area = ui::areaMdi();
        if (!area)
            return s;
        // A viewport of 800 by 500 leaves 776 by 390. Boxes asking 700 by 600 are then cut to 390
        // high and widened by the vertical bar, up to 776.
        const QSize libre = area->viewport()->size() - QSize(kHolguraAncho, kHolguraAlto);
        // Width goes first because cutting it brings a horizontal bar, whose height must be
        // counted before the height is compared. The floors of 100 and 60 match minimumSizeHint()
        // and keep a tiny MDI area from giving a useless or negative size.
        if (s.width() > libre.width()) {
            s.setWidth(qMax(100, libre.width()));
            s.rheight() += horizontalScrollBar()->sizeHint().height();
        }
        if (s.height() > libre.height()) {
            s.setHeight(qMax(60, libre.height()));
            s.rwidth() = qMin(s.width() + verticalScrollBar()->sizeHint().width(), qMax(100, libre.width()));
        }
        return s;
    }
    // A small minimum lets the window's layout shrink the area and scroll, where the boxes' own
    // minimum would push the window beyond the screen.
    QSize minimumSizeHint() const override { return {100, 60}; }

private:
    QMetaObject::Connection m_foco;
};

}  // namespace

QIcon icono(Boton clase) {
    QPixmap p(kLado, kLado);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    switch (clase) {
    case Boton::Restaurar:
        // A sheet with a curved arrow: start again.
        g.setPen(QPen(QColor(0, 0, 128), 1.5));
        g.setBrush(Qt::white);
        g.drawRect(4, 3, 14, 18);
        g.setPen(QPen(QColor(0, 140, 0), 3, Qt::SolidLine, Qt::RoundCap));
        g.setBrush(Qt::NoBrush);
        // Qt counts angles in sixteenths of a degree, counterclockwise from the right. The arc
        // starts at the top, at (14, 8), and runs 270 degrees, leaving the upper right quarter
        // open; the next line adds a stroke from that same starting point.
        g.drawArc(8, 8, 12, 12, 90 * 16, 270 * 16);
        g.drawLine(14, 8, 18, 5);
        break;
    case Boton::Borrar:
        // A waste bin.
        g.setPen(QPen(QColor(90, 90, 90), 1.5));
        g.setBrush(QColor(220, 220, 220));
        g.drawRect(6, 7, 12, 14);
        g.drawLine(4, 6, 20, 6);
        g.drawLine(10, 3, 14, 3);
        g.setPen(QPen(QColor(200, 0, 0), 1.5));
        for (int x : {9, 12, 15})
            g.drawLine(x, 10, x, 18);
        break;
    case Boton::Localizar:
        // A magnifying glass.
        g.setPen(QPen(QColor(0, 0, 128), 3, Qt::SolidLine, Qt::RoundCap));
        g.setBrush(QColor(200, 230, 255));
        g.drawEllipse(3, 3, 12, 12);
        g.drawLine(14, 14, 21, 21);
        break;
    // The remaining classes get a fully transparent picture; boton() takes their faces from
    // aspectoDialogo and does not ask for one here.
    default:
        break;
    }
    return QIcon(p);
}

QLineEdit* cajaSimple(QWidget* padre, const char* nombre, int largo) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    // With 0 Qt's own default limit stays; passing 0 to setMaxLength() would let nothing be typed.
    if (largo > 0)
        c->setMaxLength(largo);
    return c;
}

QLineEdit* caja(QWidget* padre, const char* nombre, int largo, QRgb color) {
    QLineEdit* c = cajaSimple(padre, nombre, largo);
    letraCaja(c, color);
    return c;
}

// Aceptar, Salir and Imprimir return ready-made from aspectoDialogo. The other three go on below,
// where a new class would also end up, with the word "Localizar", unless it is given its own case.
QPushButton* boton(QWidget* padre, Boton clase, const QString& nombre) {
    using aspectoDialogo::Dibujo;
    switch (clase) {
    case Boton::Aceptar:
        return aspectoDialogo::aceptar(padre, nombre);
    case Boton::Salir:
        return aspectoDialogo::salir(padre, nombre);
    case Boton::Imprimir:
        return aspectoDialogo::boton(padre, Dibujo::Imprimir, QStringLiteral("Imprimir"), nombre);
    default:
        break;
    }
    const QString texto = clase == Boton::Restaurar ? QStringLiteral("Restaurar")
                          : clase == Boton::Borrar  ? QStringLiteral("Borrar")
                                                    : QStringLiteral("Localizar");
    // The Aceptar face gives the size; the picture is drawn here.
    QPushButton* b = aspectoDialogo::boton(padre, Dibujo::Aceptar, texto, nombre);
    // Replaces the Aceptar picture the button was made with, so it must come after its creation.
    b->setIcon(icono(clase));
    return b;
}

QLabel* etiqueta(QWidget* padre, const QString& texto, QWidget* caja) {
    auto* l = new QLabel(texto, padre);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(9);
    f.setBold(true);
    l->setFont(f);
    if (caja)
        l->setBuddy(caja);
    return l;
}

// The colour is set after letraAzul(), so the requested one stands whatever text colour that call
// leaves. The palette is copied, changed and set back, which keeps its other colours.
void letraCaja(QWidget* caja, QRgb color) {
    aspectoDialogo::letraAzul(caja, aspectoDialogo::verdana());
    QPalette p = caja->palette();
    p.setColor(QPalette::Text, QColor(color));
    caja->setPalette(p);
}

QLineEdit* cajaImporte(QWidget* padre, const char* nombre, int largo) {
    QLineEdit* c = caja(padre, nombre, largo);
    c->setAlignment(Qt::AlignRight);
    return c;
}

QComboBox* comboSimple(QWidget* padre, const char* nombre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QComboBox* comboEditable(QWidget* padre, const char* nombre, QRgb color) {
    QComboBox* c = comboSimple(padre, nombre);
    letraCaja(c, color);
    return c;
}

QHBoxLayout* filaDerecha(QWidget* w) {
    return aspectoDialogo::filaBotones({w});
}

// Ownership passes down: the inner widget takes contenido, the area takes that widget, and ventana
// owns the area. So contenido must not already be the layout of another widget.
QScrollArea* zonaDesplazable(QWidget* ventana, QLayout* contenido) {
    auto* zona = new Zona(ventana);
    zona->setObjectName(QStringLiteral("zonaCajas"));
    zona->setFrameShape(QFrame::NoFrame);
    // Lets the boxes stretch to fill the area when it is larger than they ask.
    zona->setWidgetResizable(true);
    auto* cajas = new QWidget(zona);
    cajas->setLayout(contenido);
    contenido->setContentsMargins(0, 0, 0, 0);
    zona->setWidget(cajas);
    // The window's ground shows through.
    zona->viewport()->setAutoFillBackground(false);
    // Must come after setWidget(), which turns this filling on for the widget it receives.
    cajas->setAutoFillBackground(false);
    return zona;
}

// The frame is fixed before the window appears, and centring waits until show() has given the
// window its size.
void presenta(QWidget* ventana) {
    ui::marcoFijo(ventana, true);
    ventana->show();
    Basico::Centra_Formulario(ventana);
    ventana->activateWindow();
}

void fondo(QWidget* ventana) {
    aspectoDialogo::fondoAzulVioleta(ventana);
}

}  // namespace aspectoFichas
