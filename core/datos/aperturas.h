#pragma once
// The openers of windows that live in later folders. A menu command of the
// main window (or a button, or the ribbon) names its window by a key; the
// folder that owns the window registers the opener at start-up, so no
// folder calls into one built after it.
//
// The key of a main-window command is the control name of its menu entry
// ("mnuConfGral", "mnuIvas", "mnuEuro", "mnuReps", ...); menu_tabla.h lists
// them, with the few exceptions (twin entries that share one key, the
// button with a command of its own).

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace aperturas {

// Registers (or replaces) the opener of a key.
void registra(const QString& clave, std::function<void()> abrir);
bool existe(const QString& clave);
// Every registered key, sorted (the wiring test).
QStringList claves();
// Runs the opener; false when nothing is registered for the key.
bool abre(const QString& clave);
// Forgets every opener (tests).
void borraTodo();

// Tells whoever shows commands that the set of keys changed, so that an
// entry registered after the main window was built becomes available.
class Avisos : public QObject {
    Q_OBJECT
signals:
    void cambiado();
};
Avisos& avisos();

}  // namespace aperturas
