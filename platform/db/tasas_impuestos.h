#pragma once
// The taxes of a data folder as both programs read them: the tax settings
// file orvi.ini (one item per line: first tax name, its rate, second tax
// name, its rate, withholding rate) and the default series' row of
// Impuestos in Ventas.mdb. The main program loads them into its run state;
// Vertula gives a new article the first rate, as the article card does.

#include <QString>
#include <optional>

namespace db {
class Base;
}

namespace tasas {

inline const QString kFicheroImpuestos = QStringLiteral("orvi.ini");

// orvi.ini's items. A line the file lacks, or a rate line that is not a
// number, is empty. A rate may use the decimal comma ("21,5" is 21.5).
struct ImpuestosFichero {
    std::optional<QString> nombre1, nombre2;
    std::optional<double> tipo1, tipo2, retencion;
};
// Nothing when the file is missing.
std::optional<ImpuestosFichero> leeFichero(const QString& ruta);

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
