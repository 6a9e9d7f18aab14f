#pragma once
// ConfConta.ini in the data folder: the accounting export's codes and path,
// six lines in this order: purchases, VAT borne, sales, VAT charged, cash,
// the path of the file to create. Each value is one whole line, written as
// it is and read back unchanged, so a comma in a path ("C:\a,b.mdb") or
// blanks in a code survive. The file is always written whole; a line the
// file lacks (a shorter file edited by hand) takes its default.

#include "money/informes/asientos.h"
#include "platform/files/declaracion_ajustes.h"

#include <QString>

namespace asientos {

inline const QString kFicheroAjustes = QStringLiteral("ConfConta.ini");

struct AjustesConta {
    Cuentas cuentas;
    QString ruta;

    // What the file holds; the defaults ("600", "472", "700", "477", "570"
    // and an empty path) where it holds nothing. `leida` gets how the file
    // was read (a file that is not a plain file is said there).
    static AjustesConta carga(ficheros::LecturaAjustes* leida = nullptr);
    // Opening the window: a missing file is first written with the defaults.
    // False when it could not be (the defaults are still used).
    static bool creaSiFalta();
    // Writes the whole file; false when it could not be written, or when
    // `leida`, the read these values came from, failed (the file then
    // stays as it was).
    bool guarda(const ficheros::LecturaAjustes* leida = nullptr) const;

    bool operator==(const AjustesConta&) const = default;
};

}  // namespace asientos
