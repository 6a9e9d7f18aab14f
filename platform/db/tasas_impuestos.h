#pragma once
// The taxes of a data folder as both programs read them: the tax settings
// file orvi.ini (one item per line: first tax name, its rate, second tax
// name, its rate, withholding rate) and the default series' row of
// Impuestos in Ventas.mdb. The main program loads them into its run state;
// Vertula gives a new article the first rate, as the article card does.

#include <QString>
#include <array>
#include <optional>

namespace db {
class Base;
}

namespace tasas {

inline const QString kFicheroImpuestos = QStringLiteral("orvi.ini");

// Every rate, the withholding too, is a percentage from 0 to 100.
inline constexpr double kTasaMinima = 0;
inline constexpr double kTasaMaxima = 100;

// orvi.ini's items. A line the file lacks, or a rate line that is not a
// number or is out of 0-100, is empty: the value in force stays. A rate may
// use the decimal comma ("21,5" is 21.5).
struct ImpuestosFichero {
    std::optional<QString> nombre1, nombre2;
    std::optional<double> tipo1, tipo2, retencion;
    // One line per rate line that was not taken, naming the file and the
    // line and saying that the rate in force stays, or why the file could
    // not be read (then every item is empty); "" when all was well.
    QString aviso;
};
// Nothing when the file is missing.
std::optional<ImpuestosFichero> leeFichero(const QString& ruta);

// The rate lines of orvi.ini: 2 and 4 the two taxes, 5 the withholding.
enum class LineaTasa { Tipo1 = 2, Tipo2 = 4, Retencion = 5 };
// A rate's text (a line, or a box to be saved as one) read as the file's
// reader reads that line: nothing when it is not a number or is out of 0-100.
std::optional<double> leeTasa(LineaTasa linea, const QString& texto);
// Writes orvi.ini whole, the five texts as they are, one a line (names 1
// and 2 and rates as typed). The message when it was not written (the old
// file then stays as it was).
std::optional<QString> grabaFichero(const QString& ruta, const std::array<QString, 5>& lineas);

// The series of the first row of Series whose Defecto is 1; "" when there is
// none, its Serie is Null or the table cannot be read.
QString serieDefecto(db::Base& ventas);

// The default series' row of Impuestos: a Null name 1 is "IVA", a Null rate
// 1 is 16; the second rate and the withholding are empty when Null.
struct ImpuestosSerie {
    QString nombre1, nombre2;
    double tipo1 = 0;
    std::optional<double> tipo2, retencion;
};
struct LecturaSerie {
    bool ok = false;                      // Impuestos could be read
    std::optional<ImpuestosSerie> fila;   // nothing when the series has none
};
LecturaSerie impuestosSerie(db::Base& ventas);

// The first tax rate the main program holds once started on the folder of
// `ventas`: orvi.ini's when its line is a number, else the default series'
// row, else 0.
double tipoGeneral(db::Base& ventas, const QString& rutaFichero);

}  // namespace tasas
