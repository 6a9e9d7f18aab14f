#pragma once
// What the tax settings window edits: the five lines of orvi.ini (first tax
// name and rate, second tax name and rate, withholding rate), kept as the
// texts of its boxes. Reading and the taxes in force belong to core
// (Basico::Lee_Impuestos); this side shows them and writes the file.

#include <QString>
#include <optional>

namespace impuestos {

struct AjustesImpuestos {
    QString nombre1;
    QString tasa1;
    QString nombre2;
    QString tasa2;
    QString retencion;
    // What the load found wrong in orvi.ini (a rate out of 0-100, a file
    // that cannot be read), one line each; "" when all was well.
    QString aviso = {};

    // The window's load: orvi.ini read into the taxes in force (a missing
    // file or line keeps what is in force), and those shown, rates with "."
    // on any locale ("21", "5.2"). Opening the window thus makes the file's
    // values the ones in force, whether it is then saved or not. With no
    // file and no taxes in force (a first run) it offers propuesta(), so
    // that accepting as it stands never stores a shop without VAT.
    static AjustesImpuestos carga();
    // "IVA" at 21 %, the second tax empty at 0, withholding 0.
    static AjustesImpuestos propuesta();
    // The first rate box whose text the reader would not take (not a
    // number, or out of 0-100), 1 the first tax's, 2 the second's, 3 the
    // withholding, with the message naming it; none when all would be.
    struct TasaNoValida {
        int caja;
        QString mensaje;
    };
    std::optional<TasaNoValida> tasaNoValida() const;
    // The save: the five texts written as typed, one per line, replacing
    // orvi.ini whole; then the taxes in force read again from the file (as
    // for the default series). False when the file could not be written: the
    // old file stays and the re-read takes its values.
    bool guarda() const;
};

// A rate as the window shows it.
QString muestraTasa(double tasa);

}  // namespace impuestos
