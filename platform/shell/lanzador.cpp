/*
 * Keeps the one launcher of the process in a function-local static, which lanzador() lends by
 * reference and instalaLanzador() swaps by moving ownership, and carries out the real launches
 * through Qt.
 */
#include "platform/shell/lanzador.h"

#include <QDesktopServices>
#include <QProcess>

namespace shell {

bool LanzadorSistema::arranca(const Orden& orden, QString* error) {
    QProcess proceso;
    proceso.setProgram(orden.programa);
    proceso.setArguments(orden.argumentos);
    if (!orden.carpetaTrabajo.isEmpty())
        proceso.setWorkingDirectory(orden.carpetaTrabajo);
    // The detached child goes on running after this local QProcess is destroyed; a failed start
    // leaves its reason in errorString().
    if (proceso.startDetached())
        return true;
    if (error)
        *error = QStringLiteral("No se pudo arrancar %1: %2").arg(orden.programa, proceso.errorString());
    return false;
}

bool LanzadorSistema::abre(const QUrl& direccion, QString* error) {
    if (QDesktopServices::openUrl(direccion))
        return true;
    if (error)
        *error = QStringLiteral("No se pudo abrir %1.").arg(direccion.toDisplayString());
    return false;
}

namespace {
std::unique_ptr<Lanzador>& actual() {
    static std::unique_ptr<Lanzador> l = std::make_unique<LanzadorSistema>();
    return l;
}
}  // namespace

Lanzador& lanzador() { return *actual(); }

std::unique_ptr<Lanzador> instalaLanzador(std::unique_ptr<Lanzador> nuevo) {
    std::unique_ptr<Lanzador> viejo = std::move(actual());
    // Null becomes a fresh LanzadorSistema, so lanzador() can dereference the slot without a
    // check.
    actual() = nuevo ? std::move(nuevo) : std::make_unique<LanzadorSistema>();
    return viejo;
}

}  // namespace shell
