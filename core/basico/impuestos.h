#pragma once
// The taxes in force (Nombres_Impuestos, Tipos_Impuestos, Retencion_IRPF of
// estado.h), loaded from the tax settings file orvi.ini of the data folder
// or from the default series' row of Impuestos in Ventas.mdb, and the
// formatter of amounts written as text.
//
// orvi.ini holds one item per line: first tax name, its rate, second tax
// name, its rate, withholding rate. A rate line may use the decimal comma
// ("21,5" is 21.5); every rate is 0 to 100. A missing file changes nothing;
// a missing line, or a rate line that is not a number or is out of range,
// leaves that value as it was.

#include "platform/db/tasas_impuestos.h"
#include "platform/vb/numeros.h"

#include <QString>
#include <array>

namespace db {
class Base;
}

namespace Basico {

inline const QString kFicheroImpuestos = tasas::kFicheroImpuestos;
// What the tax settings offer a shop that has no taxes yet: the general
// Spanish VAT, no second tax, no withholding.
inline const QString kImpuestoPropuesto = QStringLiteral("IVA");
inline constexpr double kTipoPropuesto = 21;

// All five values from orvi.ini. The series and kind of the caller do not
// take part: the file alone is read.
void Lee_Impuestos(const QString& serie = QString(), int tipo = 0);
// The same, and whether the file was there; without `conRetencion` only the
// names and rates are read (the main window's reload after the series row).
// `aviso` gets what the file held that was not taken, line by line, or why
// it could not be read; "" when all was well.
bool Lee_Impuestos_Fichero(bool conRetencion = true, QString* aviso = nullptr);
// The two tax names of orvi.ini (elements 1 and 2) for a title, the names in
// force where the file lacks them; nothing of the program's taxes changes.
std::array<QString, 3> Nombres_Impuestos_Fichero();

// Whether the data folder holds no taxes at all: no orvi.ini and no row in
// Impuestos of Ventas.mdb (a folder copied or restored without its
// settings). Such a folder would sell at 0 %: the start asks for the basic
// settings as the first start does. False when Ventas.mdb cannot be read.
bool faltanImpuestos();

// The series of the first row of Series whose Defecto is 1; "" when there is
// none, its Serie is Null or the table cannot be read.
QString Serie_Defecto();
QString Serie_Defecto(db::Base& ventas);
// The taxes of the default series' row of Impuestos (Null name 1 is "IVA",
// Null rate 1 is 16, Null name 2 is "", Null rate 2 and withholding keep the
// value in memory); orvi.ini when the series has no row; nothing when
// Impuestos cannot be read.
void Lee_Impuestos_Serie();
void Lee_Impuestos_Serie(db::Base& ventas);

// A till ticket's amount without its tax. A ticket's lines and total
// include the first tax in force (Tipos_Impuestos[1]); the ticket keeps no
// rate of its own (its window hides the rate box, so its header stores 0),
// so its printed breakdown and every sum of its lines as a base net them
// by that rate.
double baseTicket(double importe);

// Two decimals, rounded, "." as decimal point, no thousands separator:
// "1234.50", "0.00", "-7.25". Never depends on the working currency.
// `mostrado` gets the number the text reads back as.
QString Formato_Importe(double importe, double* mostrado = nullptr);
// A float is rounded on its own 7 significant digits (2.675f gives "2.68").
QString Formato_Importe(float importe);
template <vb::Entero T> QString Formato_Importe(T importe) { return Formato_Importe(double(importe)); }
// The amount as Formato_Importe writes it, as a number (what is stored).
double Redondea_Importe(double importe);

// Fills the login upgrade's place for the tax reload (the upgrade reads
// orvi.ini once, with an empty series and kind 0).
void registraPasoImpuestos();

}  // namespace Basico
