/*
 * Builds the pieces the dialogs have in common: palettes, window frames, letters, picture buttons
 * and the controls of the font windows. The button makers go through boton(), which takes its
 * picture from dibuja(), painted anew at each call. The functions keep no state between calls.
 * Widgets made here belong to the parent passed in, while the rows come back as layouts without a
 * parent, so the caller has to install them in a window or another layout.
 */
#include "core/dialogos/aspecto_dialogo.h"

#include "core/datos/rutas.h"
#include "platform/ui/ventanas.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

namespace aspectoDialogo {

namespace {

// Side in pixels of the pixmap and of the button's icon size, so the picture is asked for at the
// size it was painted. The coordinates in dibuja() are absolute within these 24 pixels: a new
// value here does not scale the drawings.
constexpr int kLado = 24;

QIcon dibuja(Dibujo dibujo) {
    QPixmap p(kLado, kLado);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    switch (dibujo) {
    case Dibujo::Aceptar: {
        g.setPen(QPen(QColor(0, 150, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath trazo;
        trazo.moveTo(4, 13);
        trazo.lineTo(10, 19);
        trazo.lineTo(20, 5);
        g.drawPath(trazo);
        break;
    }
    case Dibujo::Salir:
        g.setPen(QPen(QColor(200, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(5, 5, 19, 19);
        g.drawLine(19, 5, 5, 19);
        break;
    case Dibujo::Hoy:
        g.setPen(QPen(QColor(0, 0, 128), 2));
        g.setBrush(Qt::white);
        g.drawRect(3, 5, 18, 16);
        // Painted after the frame, so the band lies over the top of the sheet. The two rings
        // follow, since they start above it at y 2 and end inside it at y 7.
        g.fillRect(3, 5, 18, 5, QColor(200, 0, 0));
        g.drawLine(8, 2, 8, 7);
        g.drawLine(16, 2, 16, 7);
        break;
    case Dibujo::Imprimir:
        g.setPen(QPen(Qt::black, 1.5));
        g.setBrush(QColor(200, 200, 200));
        g.drawRect(3, 9, 18, 9);
        g.setBrush(Qt::white);
        // The white sheets come after the grey body, so the lower one (y 15 to 21) covers the part
        // of the body it overlaps (y 9 to 18).
        g.drawRect(7, 3, 10, 6);
        g.drawRect(7, 15, 10, 6);
        break;
    case Dibujo::Calcular:
        // A pocket calculator: its display and keys.
        g.setPen(QPen(QColor(60, 60, 60), 1.5));
        g.setBrush(QColor(200, 200, 200));
        g.drawRoundedRect(5, 2, 14, 20, 2, 2);
        g.setBrush(QColor(190, 230, 190));
        g.drawRect(7, 4, 10, 5);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0, 0, 128));
        // Nine keys at a step of 4 pixels: columns at x 7, 11 and 15, rows at y 11, 15 and 19. The
        // last column ends at 17, in line with the display's right edge.
        for (int fila = 0; fila < 3; ++fila)
            for (int col = 0; col < 3; ++col)
                g.drawRect(7 + 4 * col, 11 + 4 * fila, 2, 2);
        break;
    case Dibujo::Exportar:
        // A sheet of cells with an arrow leaving it.
        g.setPen(QPen(QColor(0, 110, 0), 1.2));
        g.setBrush(Qt::white);
        g.drawRect(2, 3, 14, 18);
        for (int y : {8, 13, 18})
            g.drawLine(2, y, 16, y);
        g.drawLine(8, 3, 8, 21);
        // The arrow is drawn last because its shaft starts inside the sheet (x 12) and leaves it
        // past the right edge at x 16.
        g.setPen(QPen(QColor(0, 0, 160), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.drawLine(12, 12, 21, 12);
        g.drawLine(17, 8, 21, 12);
        g.drawLine(17, 16, 21, 12);
        break;
    }
    return QIcon(p);
}

}  // namespace

void fondoAzulVioleta(QWidget* ventana) {
    QPalette p = ventana->palette();
    p.setColor(QPalette::Window, QColor(kAzulVioleta));
    ventana->setPalette(p);
    // A child widget does not paint its Window colour by itself; without this the ground would
    // show on top-level windows but not on a panel such as the calendar's.
    ventana->setAutoFillBackground(true);
}

// CustomizeWindowHint drops the default title bar buttons, so just the hints listed here apply.
// Call it before the window is shown: changing the flags of a visible window hides it.
void marcoFijo(QWidget* ventana, Qt::WindowType tipo) {
    ventana->setWindowFlags(tipo | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint);
    fondoAzulVioleta(ventana);
}

QFont verdana() {
    QFont f(QStringLiteral("Verdana"));
    // The fractional size needs setPointSizeF; setPointSize takes whole points.
    f.setPointSizeF(9.75);
    return f;
}

QFont tahomaNegrita() {
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

// Colours the Text role, which edit boxes and lists use for their contents. A plain label draws
// with WindowText and would keep its colour.
void letraAzul(QWidget* control, const QFont& letra) {
    control->setFont(letra);
    QPalette p = control->palette();
    p.setColor(QPalette::Text, QColor(0, 0, 255));
    control->setPalette(p);
}

QPushButton* boton(QWidget* padre, Dibujo dibujo, const QString& texto, const QString& nombre) {
    auto* b = new QPushButton(dibuja(dibujo), texto, padre);
    b->setObjectName(nombre);
    b->setIconSize(QSize(kLado, kLado));
    // frmCalendar reads this minimum back to size and place its Ok and Cancelar buttons.
    b->setMinimumSize(110, 40);
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter would then
    // press one of them instead of reaching the window's own key handling.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QPushButton* aceptar(QWidget* padre, const QString& nombre) {
    return boton(padre, Dibujo::Aceptar, QStringLiteral("Aceptar (F6)"), nombre);
}

QPushButton* salir(QWidget* padre, const QString& nombre) {
    return boton(padre, Dibujo::Salir, QStringLiteral("Salir (Esc)"), nombre);
}

QPushButton* cancelar(QWidget* padre, const QString& nombre) {
    return boton(padre, Dibujo::Salir, QStringLiteral("Cancelar (Esc)"), nombre);
}

QHBoxLayout* filaBotones(std::initializer_list<QWidget*> botones) {
    auto* fila = new QHBoxLayout;
    fila->addStretch(1);
    for (QWidget* b : botones)
        fila->addWidget(b);
    return fila;
}

// Falls back to the system's pointing hand both when the file is absent and when it exists but
// cannot be read as an image. The hot spot is the picture's top left corner.
QCursor cursorMano() {
    const QString ruta = Basico::rutaExistente(QStringLiteral("Mano.ico"));
    if (QFileInfo(ruta).isFile()) {
        const QPixmap mano(ruta);
        if (!mano.isNull())
            return QCursor(mano, 0, 0);
    }
    return QCursor(Qt::PointingHandCursor);
}

QLineEdit* cajaTamano(QWidget* padre) {
    auto* c = new QLineEdit(QStringLiteral("10"), padre);
    c->setObjectName(QStringLiteral("txtTamano"));
    c->setMaximumWidth(80);
    return c;
}

// The check boxes belong to `padre`, but the row has no parent yet: the caller adds `fila` to its
// own layout.
Estilos estilos(QWidget* padre) {
    Estilos e;
    e.negrita = new QCheckBox(QStringLiteral("&Negrita"), padre);
    e.negrita->setObjectName(QStringLiteral("chNegrita"));
    e.cursiva = new QCheckBox(QStringLiteral("&Cursiva"), padre);
    e.cursiva->setObjectName(QStringLiteral("chCursiva"));
    e.subrayada = new QCheckBox(QStringLiteral("&Subrayada"), padre);
    e.subrayada->setObjectName(QStringLiteral("chSubrayada"));
    e.fila = new QHBoxLayout;
    e.fila->addWidget(e.negrita);
    e.fila->addWidget(e.cursiva);
    e.fila->addWidget(e.subrayada);
    e.fila->addStretch(1);
    return e;
}

QLabel* muestra(QWidget* padre, const QString& texto) {
    auto* m = new QLabel(texto, padre);
    m->setObjectName(QStringLiteral("lblMuestra"));
    m->setFrameShape(QFrame::Panel);
    m->setFrameShadow(QFrame::Sunken);
    m->setAutoFillBackground(true);
    QPalette blanco = m->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    m->setPalette(blanco);
    return m;
}

// Works on its own copy of `letra`, so the caller's font stays as it was. A size of 0 or 3000 is
// ignored and the size already in `letra` remains, while the three styles are set every time, also
// to false.
QFont letraMuestra(QFont letra, const QString& familia, double tamano, bool negrita, bool cursiva, bool subrayada) {
    if (!familia.isEmpty())
        letra.setFamily(familia);
    if (tamano > 0 && tamano <= 2160)
        letra.setPointSizeF(tamano);
    letra.setBold(negrita);
    letra.setItalic(cursiva);
    letra.setUnderline(subrayada);
    return letra;
}

// window() climbs from the MDI area to the top-level window holding it. Without an area the answer
// is null and the dialog has no parent.
QWidget* ventanaPrincipal() {
    QMdiArea* area = ui::areaMdi();
    return area ? area->window() : nullptr;
}

}  // namespace aspectoDialogo
