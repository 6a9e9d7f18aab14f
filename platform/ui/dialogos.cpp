/*
 * Holds the one dialog service in force and decides at each access whether callers reach it or a
 * silent one. The service and the optional function asked beforehand are function-local statics,
 * built on first use. dialogos() asks that function; servicioInstalado() skips it.
 */
#include "platform/ui/dialogos.h"

#include "platform/ui/dialogos_qt.h"

namespace ui {

namespace {
std::unique_ptr<Dialogos>& actual() {
    static std::unique_ptr<Dialogos> servicio = std::make_unique<DialogosQt>();
    return servicio;
}

std::function<bool()>& antes() {
    static std::function<bool()> f;
    return f;
}

}  // namespace

void DialogosCallados::mensaje(const QString&, Icono, const QString&) {}
bool DialogosCallados::pregunta(const QString&, const QString&, Icono, PorDefecto) { return false; }
bool DialogosCallados::aceptaCancela(const QString&, const QString&, Icono) { return false; }
int DialogosCallados::tresOpciones(const QString&, const QString&, const QStringList&) { return 0; }
QString DialogosCallados::entrada(const QString&, const QString&, const QString&) { return {}; }
QString DialogosCallados::ficheroAbrir(const QString&, const QString&, const QString&) { return {}; }
QString DialogosCallados::ficheroGuardar(const QString&, const QString&, const QString&) { return {}; }
QString DialogosCallados::carpeta(const QString&, const QString&) { return {}; }
void DialogosCallados::pitido() {}
QVariant DialogosCallados::modal(const QString&, const std::function<QVariant()>&) { return {}; }

Dialogos& dialogos() {
    static DialogosCallados callados;
    // With no function set the installed service is returned. It is asked again at every call, so
    // its answer may change between two boxes.
    if (antes() && !antes()())
        return callados;
    return *actual();
}

Dialogos& servicioInstalado() { return *actual(); }

void fijaAntesDeDialogos(std::function<bool()> f) {
    antes() = std::move(f);
}

std::unique_ptr<Dialogos> instalaDialogos(std::unique_ptr<Dialogos> nuevo) {
    std::unique_ptr<Dialogos> viejo = std::move(actual());
    // A null argument puts the Qt service back, so actual() still holds an object to dereference.
    actual() = nuevo ? std::move(nuevo) : std::make_unique<DialogosQt>();
    return viejo;
}

}  // namespace ui
