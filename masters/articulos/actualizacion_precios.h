#pragma once
// The mass price update: which articles (all, or those of a brand, family
// and/or supplier, optionally only those whose two sale prices are 0), one
// rule (raise the sale price, the purchase price, both, or set the sale
// price from the purchase price with a margin) and a percentage. Plain
// logic; frmPrecios collects the choices and shows the outcome.
//
// The percentage is read as a typed number: "10,5" and "10.5" are both
// 10.5 (vb::ValTecleado, the one reading of typed amounts). The factor
// 1 + p/100 is bound as a value; brand, family and supplier too. The
// zero-price condition counts only under the margin rule, the one rule
// that offers it. The statement and the re-rounding of every stored price
// (revision_precios.h) are one unit of work on Ventas.mdb with NivelesP.mdb
// attached: all or nothing.

#include "platform/db/resultado.h"
#include "platform/db/valores.h"

#include <QString>
#include <optional>

namespace db {
class Base;
}

namespace precios {

struct DecimalesPrecios;

enum class Regla { PVP, Compra, PVPCompra, Margen };

struct Actualizacion {
    bool todos = true;
    bool porMarca = false;
    QString marca;
    bool porFamilia = false;
    QString familia;
    bool porProveedor = false;
    QString proveedor;
    bool soloSinPrecio = false;  // the zero-price box, ticked
    Regla regla = Regla::PVP;
    QString porcentaje;  // the chosen rule's box, as typed
};

inline const QString kSinCondicion = QStringLiteral("Ha de seleccionar alguna condición de actualización");
inline const QString kSinMarca = QStringLiteral("Ha de elegir una marca.");
inline const QString kSinFamilia = QStringLiteral("Ha de elegir una familia.");
inline const QString kSinProveedor = QStringLiteral("Ha de elegir un proveedor.");
inline const QString kPorcentajeIncorrecto = QStringLiteral("No es correcto el precio a actualizar.");
inline const QString kActualizados = QStringLiteral("Los precios fueron actualizados con éxito.");
inline const QString kNingunCambio = QStringLiteral("No se ha modificado ningún precio con las condiciones elegidas.");
inline const QString kFactorExcesivo = QStringLiteral("Desbordamiento: el porcentaje es demasiado grande.");

// The first fault of the choices, or nothing.
enum class Campo { Ninguno, Marca, Familia, Proveedor, Porcentaje };
struct Fallo {
    QString texto;
    Campo foco = Campo::Ninguno;
};
std::optional<Fallo> valida(const Actualizacion& a);

// The percentage as typed; nothing when it is not a number.
std::optional<double> porcentaje(const QString& texto);
// 1 + p / 100 as the 32-bit number it always was (10 gives 1.1, 12.5
// gives 1.125, -10 gives 0.9); nothing when it does not fit one.
std::optional<double> factor(double porcentaje);

struct Sentencia {
    QString sql;
    db::Parametros valores;
};
// The update statement of valid choices. It changes only the rows whose
// price really changes, so the count of changed rows tells whether any did.
Sentencia componeSQL(const Actualizacion& a, double factor);

struct Resultado {
    db::Resultado resultado;
    int cambiados = 0;  // articles whose prices the statement changed
};
// Validated choices: the statement, then the re-rounding, in one unit on
// `base` (Ventas.mdb with NivelesP attached), committed at the end.
Resultado aplica(db::Base& base, const Actualizacion& a, const DecimalesPrecios& decimales);
// The same in its own unit of work on the data folder.
Resultado aplica(const Actualizacion& a, const DecimalesPrecios& decimales);

}  // namespace precios
