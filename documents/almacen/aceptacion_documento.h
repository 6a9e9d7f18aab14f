#pragma once
// The checks of acceptance, in their order: something typed, a date, a
// valid date, and permission 10 for a stored document. The window shows the
// message and puts the focus where it says; nothing is saved.

#include "documents/documento/documento.h"

#include <QString>

namespace aceptacion {

enum class Rechazo { Ninguno, SinDatos, SinFecha, FechaNoValida, SinPermiso };
enum class Foco { Ninguno, Cliente, Fecha };

struct Comprobacion {
    Rechazo rechazo = Rechazo::Ninguno;
    QString texto;     // "" when accepted
    bool aviso = true; // warning icon; false: information
    Foco foco = Foco::Ninguno;
    bool operator==(const Comprobacion&) const = default;
};

// `ID_Actual` -1 (or -2) for a new document; `permiso10` whether the user
// holds permission 10.
Comprobacion comprueba(const documentos::Documento& doc, qint64 ID_Actual, bool permiso10);

}  // namespace aceptacion
