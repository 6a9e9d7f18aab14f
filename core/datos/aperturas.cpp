#include "core/datos/aperturas.h"

#include <QHash>

namespace aperturas {

namespace {
QHash<QString, std::function<void()>>& registro() {
    static QHash<QString, std::function<void()>> r;
    return r;
}
}  // namespace

Avisos& avisos() {
    static Avisos* a = new Avisos;  // lives for the run; never destroyed after QApplication
    return *a;
}

void registra(const QString& clave, std::function<void()> abrir) {
    if (!abrir) {
        registro().remove(clave);
    } else {
        registro().insert(clave, std::move(abrir));
    }
    emit avisos().cambiado();
}

bool existe(const QString& clave) { return registro().contains(clave); }

QStringList claves() {
    QStringList r = registro().keys();
    r.sort();
    return r;
}

bool abre(const QString& clave) {
    auto it = registro().constFind(clave);
    if (it == registro().constEnd()) return false;
    // A copy: the opener may register or replace openers while it runs.
    std::function<void()> abrir = it.value();
    abrir();
    return true;
}

void borraTodo() {
    registro().clear();
    emit avisos().cambiado();
}

}  // namespace aperturas
