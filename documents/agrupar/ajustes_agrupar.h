#pragma once
// The grouping window's display settings, frmFactSer.ini in the data
// folder: seven lines, the option ("&Desglosar según documento de
// procedencia" 1, "&Agrupar conceptos" 0) and the six "Mostrar" boxes
// (número, fecha, nº serie, marca, modelo, tipo), each the box's value.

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

// Missing file: the defaults above. A line whose number is no whole number
// leaves its box as it was; a short file gives the remaining boxes the
// last value read.
AjustesAgrupar leeAjustes();
// The file written whole; false when it could not be written.
bool grabaAjustes(const AjustesAgrupar& a);

}  // namespace agrupar
