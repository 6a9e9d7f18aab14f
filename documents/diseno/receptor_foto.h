#pragma once
// What a window that asks the picture chooser for a logo implements: the
// chooser hands the chosen path (or its removal) to the window that opened
// it, and to no other.

#include <QString>

class ReceptorFoto {
public:
    virtual ~ReceptorFoto() = default;
    // Aceptar: the path chosen (not checked to exist).
    virtual void fijaRutaLogo(const QString& ruta) = 0;
    // Borrar: no logo.
    virtual void quitaRutaLogo() = 0;
    // The chooser closed, whatever closed it.
    virtual void fotoCerrada() {}
};
