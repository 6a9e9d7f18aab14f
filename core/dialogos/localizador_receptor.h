#pragma once
// The window that opens a locator to have a row chosen for it implements a
// Receptor and passes itself with that opening (Localizador::Entrar): the
// choice goes to that receiver only, never to another window that happens
// to be open. A receiver that is destroyed while the locator is open is
// forgotten at once, and the choice then goes nowhere.

#include "core/dialogos/localizador.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace localizador {

// The chosen row: its key and every column the grid holds, by name.
struct Eleccion {
    QVariant clave;
    QStringList nombres;
    QStringList textos;
    QString texto(const QString& columna) const {
        const int i = int(nombres.indexOf(columna));
        return i >= 0 ? textos.value(i) : QString();
    }
};

class Receptor {
public:
    Receptor();
    virtual ~Receptor();
    Receptor(const Receptor&) = delete;
    Receptor& operator=(const Receptor&) = delete;

    // `mision` is the purpose the opener gave (its own code; never 0).
    virtual void recibe(int mision, Via via, const Eleccion& eleccion) = 0;

    // Whether the receiver still exists.
    static bool vive(const Receptor* receptor);
};

}  // namespace localizador
