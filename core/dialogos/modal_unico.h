#pragma once
// How the common dialogs are shown: the one instance of the window is made,
// prepared and shown modally through ui::dialogos().modal(nombre, ...), so
// a test answers in its place (or acts on the prepared window and answers
// its respuesta()); the window is unloaded afterwards, so the next opening
// starts afresh. T is a QDialog with `QVariant respuesta() const`.

#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QPointer>
#include <QVariant>

namespace modalUnico {

template <class T, class Preparar>
QVariant muestra(const QString& nombre, Preparar&& preparar) {
    T& w = ui::ventana<T>();
    preparar(w);
    QPointer<T> p(&w);
    const QVariant r = ui::dialogos().modal(nombre, [p] {
        if (!p)
            return QVariant();
        // Laid out now, so that one wider or taller than the screen scrolls
        // inside a frame the screen holds.
        if (p->layout())
            p->layout()->activate();
        (void)ui::cabeEnPantalla(p);
        p->exec();
        return p ? p->respuesta() : QVariant();
    });
    delete p.data();
    return r;
}

}  // namespace modalUnico
