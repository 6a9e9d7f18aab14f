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

// Whether the user typed anything into the document since the window showed
// it as `mostrado`: its party, lines, labour, repair data, remarks, payment
// or dates differ. Closing such a window asks kPreguntaSalir first (No by
// default).
bool hayTecleado(const documentos::Documento& mostrado, const documentos::Documento& actual);
inline const QString kPreguntaSalir =
    QStringLiteral("Se perderán los datos introducidos. ¿Desea salir sin grabar?");

}  // namespace aceptacion
