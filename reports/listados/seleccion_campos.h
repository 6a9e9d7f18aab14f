#pragma once
// The fields a column listing prints: the eleven boxes of its window, kept
// in the kind's settings file (SelImpArts.Ini, SelImpClis.Ini,
// SelImpProvs.Ini) as eleven lines " 1 " or " 0 " in box order. The window
// edits a copy and saves it when the listing prints.
//
// A box holds 0 (unticked), 1 (ticked) or 2 (greyed); only 1 selects its
// field. Reading: a missing file is made first with eleven 1s; a file that
// cannot be read leaves every box unticked, a short one the boxes past its
// end, and a value no box takes (not 0, 1 or 2) its box, named with its
// line. The clients' (and technicians') hidden e-mail box is unticked at
// every load.

#include "platform/files/declaracion_ajustes.h"
#include "reports/listados/clases_listado.h"

#include <array>

namespace listados {

struct SeleccionCampos {
    std::array<int, kCampos> valores{};

    bool marcado(int campo) const { return valores[size_t(campo)] == 1; }

    // `leida` gets how the file was read (its messages).
    static SeleccionCampos lee(Clase clase, ficheros::LecturaAjustes* leida = nullptr);
    // The tick file of the kind in the data folder.
    static QString ruta(Clase clase);
    // The file replaced whole; false (the old file untouched) when it could
    // not be written, or when `leida`, the read the boxes came from, failed.
    bool graba(Clase clase, const ficheros::LecturaAjustes* leida = nullptr) const;
};

}  // namespace listados
