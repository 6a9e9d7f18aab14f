#pragma once
// What windows and routines below the main window ask of it, without
// including it: they emit, and the main window listens while it exists
// (with no main window nothing happens). Each signal runs at once, before
// emit returns.

#include <QObject>
#include <QString>

namespace avisosPrincipal {

class Avisos : public QObject {
    Q_OBJECT
signals:
    // Shows or hides a command (menu entry, separator or bar control) by
    // its control name.
    void fijaEntradaVisible(const QString& control, bool visible);
    // The user's profile applied again to every command.
    void muestraOpciones();
    // The output device chosen in the main window put on the printer.
    void fijaImpresora();
};

Avisos& avisos();

}  // namespace avisosPrincipal
