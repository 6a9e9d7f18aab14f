#pragma once
// The settings of the two client label types: ConfEtClis1.dll and
// ConfEtClis2.dll in the data folder, plain text of 17 lines (CR LF) with
// the layout of the first 17 lines of an article label's sheet file:
// labels down and across, top and side margin, label width and height (mm),
// then the barcode, price and concept items, which client labels keep but
// never print. A missing settings file is made from its model (ConfEt1.dll,
// the article labels' confet1.dll, or ConfEt2.dll), never overwritten.
//
// The struct keeps each line as the file holds it, so the six boxes of the
// settings window are written as typed ("62.50" stays so). Every reader
// takes a line's number as etiquetas::numeroLinea does ("62,5" is 62.5).

#include "reports/etiquetas/hoja_etiquetas.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace etiquetasClientes {

inline constexpr int kLineas = 17;

// The lines, in file order.
enum Linea {
    Filas,
    Columnas,
    MargenSuperior,
    MargenLateral,
    Ancho,
    Alto,
    Check1,  // print the barcode
    HBarras,
    VBarras,
    AnchoBarras,
    AltoBarras,
    Check2,  // print the price
    HPvp,
    VPvp,
    Check3,  // print the concept
    HConcepto,
    VConcepto,
};

// Whether line k is a tick (" 0 " or " 1 ") rather than a length or count.
bool esMarca(int k);

// "ConfEtClis1.dll" for type 1, "ConfEtClis2.dll" for any other; the
// models "ConfEt1.dll" and "ConfEt2.dll".
QString fichero(int tipo);
QString modelo(int tipo);

struct Ajustes {
    std::array<QString, kLineas> lineas;

    double numero(Linea k) const;
    // A count: the number rounded half to even; 0 outside 16 bits.
    int entero(Linea k) const;
    // A tick's state: 0 clear, 1 ticked, 2 greyed; any other number leaves
    // the tick as the window loads it, ticked.
    int marca(Linea k) const;
    // The sheet in exact millimetres.
    hojaEtiquetas::Hoja hoja() const;
    // As the settings window shows and writes it back: each length or count
    // in the general form with "." (single precision, "007" is "7",
    // "62.50" is "62.5"), each tick " n ".
    Ajustes normalizados() const;
};

struct Lectura {
    Ajustes ajustes;
    bool existe = false;  // the file was there and could be read
    int lineas = 0;       // lines it held, up to 17
    // Why the file could not be read (not a plain file, unreadable).
    std::optional<QString> error;
    // One per line that is no number or beyond its box's range (a tick
    // beyond 0 to 2), naming the file and the line; the line is kept as
    // it stands.
    QStringList avisos;
    bool completa() const { return existe && lineas >= kLineas; }
};
// Reads the settings of a type, the file once. A line past the end of a
// short file reads as the last line that was read; lines after the 17th
// are not read.
Lectura carga(int tipo);

// Writes the 17 lines whole (a failed write leaves the old file as it
// was), never over something that is not a plain file. Nothing, or the
// reason it could not be written.
std::optional<QString> guarda(int tipo, const Ajustes& ajustes);
// The message for that failure, naming the file.
QString avisoEscritura(int tipo, const QString& motivo);

// Makes the settings file of a type from its model when it is missing.
// False when it is still missing (no model, or the copy failed).
bool creaSiFalta(int tipo);

}  // namespace etiquetasClientes
