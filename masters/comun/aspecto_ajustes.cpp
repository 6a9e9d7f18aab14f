/*
 * Gives small dialogs a fixed frame and builds their row of accept and close buttons.
 */
#include "masters/comun/aspecto_ajustes.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>

namespace aspecto {

void tamanoFijo(QDialog* ventana) {
    ventana->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Only a layout already set can hold the size, so call this after building the window's
    // contents.
    if (QLayout* l = ventana->layout())
        l->setSizeConstraint(QLayout::SetFixedSize);
}

namespace {

QPushButton* boton(QWidget* padre, const QString& texto, const char* nombre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    // Keeps Enter in a dialog from pressing the button.
    b->setAutoDefault(false);
    b->setMinimumSize(96, 44);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    return b;
}

}  // namespace

Botones botonesAceptarCerrar(QWidget* padre) {
    Botones b;
    b.aceptar = boton(padre, QStringLiteral("Aceptar\nF6"), "cmdAceptar");
    b.cerrar = boton(padre, QStringLiteral("Cerrar\nEsc"), "cmdCerrar");
    // Created without a parent: the caller must place the row in a layout, which then owns it.
    b.fila = new QHBoxLayout;
    b.fila->addStretch(1);
    b.fila->addWidget(b.aceptar);
    b.fila->addWidget(b.cerrar);
    return b;
}

}  // namespace aspecto
