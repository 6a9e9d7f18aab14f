/*
 * Gives the dialogs a common look: icon buttons, a background colour and a parent window. The
 * icons are painted in code on a small transparent pixmap, so no image files are needed. aceptar
 * and salir are boton with a fixed drawing and caption; the caller supplies the parent and object
 * name.
 */
#include "core/aspecto_dialogo.h"

#include "platform/ui/ventanas.h"

#include <QIcon>
#include <QMdiArea>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

namespace aspectoDialogo {

namespace {

constexpr int kLado = 24;

QIcon dibuja(Dibujo dibujo) {
    QPixmap p(kLado, kLado);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Later strokes cover earlier ones, so the order within a case matters. In Imprimir the lower
    // sheet starts at y 15, over a body that reaches down to 18, and must be drawn after it.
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
        // The red band goes over the white sheet, and the two rings come last so that they stay
        // visible on it.
        g.fillRect(3, 5, 18, 5, QColor(200, 0, 0));
        g.drawLine(8, 2, 8, 7);
        g.drawLine(16, 2, 16, 7);
        break;
    case Dibujo::Imprimir:
        g.setPen(QPen(Qt::black, 1.5));
        g.setBrush(QColor(200, 200, 200));
        g.drawRect(3, 9, 18, 9);
        g.setBrush(Qt::white);
        g.drawRect(7, 3, 10, 6);
        g.drawRect(7, 15, 10, 6);
        break;
    }
    return QIcon(p);
}

}  // namespace

void fondoAzulVioleta(QWidget* ventana) {
    QPalette p = ventana->palette();
    p.setColor(QPalette::Window, QColor(kAzulVioleta));
    ventana->setPalette(p);
    // A child widget does not paint its own palette background unless this is set.
    ventana->setAutoFillBackground(true);
}

QPushButton* boton(QWidget* padre, Dibujo dibujo, const QString& texto, const QString& nombre) {
    auto* b = new QPushButton(dibuja(dibujo), texto, padre);
    b->setObjectName(nombre);
    b->setIconSize(QSize(kLado, kLado));
    b->setMinimumSize(110, 40);
    // Inside a QDialog a push button is auto-default, so Enter could press it; both settings
    // prevent that.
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

// The top-level window holding the MDI area, or null when there is no area; dialogs built then
// have no parent.
QWidget* ventanaPrincipal() {
    QMdiArea* area = ui::areaMdi();
    return area ? area->window() : nullptr;
}

}  // namespace aspectoDialogo
