#pragma once
// The grouping window's display settings, frmFactSer.ini in the data
// folder: seven lines, the option ("&Desglosar según documento de
// procedencia" 1, "&Agrupar conceptos" 0) and the six "Mostrar" boxes
// (número, fecha, nº serie, marca, modelo, tipo), each the box's value.

#include "platform/files/declaracion_ajustes.h"

#include <QString>
#include <array>

namespace agrupar {

inline const QString kFicheroAjustes = QStringLiteral("frmFactSer.ini");

enum Mostrar { MostrarNumero, MostrarFecha, MostrarNSerie, MostrarMarca, MostrarModelo, MostrarTipo };

struct AjustesAgrupar {
    bool desglose = true;
    // 0 unticked, 1 ticked (2, a greyed box, is kept as read).
    std::array<int, 6> mostrar = {1, 1, 1, 1, 1, 1};

    // A box counts only when ticked.
    bool muestra(Mostrar m) const { return mostrar[size_t(m)] == 1; }
    bool operator==(const AjustesAgrupar&) const = default;
};

// Missing or empty file: the defaults above. A line whose number is not a
// number, or a box beyond 0 to 2, leaves its box as it was, and `leida`
// names the line; a short file gives the remaining boxes the last value
// read. A file that is not a plain file reads as the defaults and is said
// in `leida`.
AjustesAgrupar leeAjustes(ficheros::LecturaAjustes* leida = nullptr);
// The file written whole; false when it could not be written, or when
// `leida`, the read these values came from, failed (the file then stays as
// it was).
bool grabaAjustes(const AjustesAgrupar& a, const ficheros::LecturaAjustes* leida = nullptr);

}  // namespace agrupar
