#pragma once
// One answer about one article, by its code (or concept, or supplier's
// reference), for the document window, printing, the technicians'
// material and the statistics. Each reads Arts of Ventas.mdb at the moment
// of the call; a missing article, an empty column and a failed read each
// give the answer stated beside the function. Where several articles share
// the key, any one of them answers.

#include "platform/db/base.h"

#include <QString>
#include <optional>

namespace articulos {

// Concept of a code: "" when none, empty or failed.
QString Devuelve_Concepto(const QString& codigo);
// Code of a concept: "" when none, empty or failed.
QString Devuelve_Codigo(const QString& concepto);
// Supplier's reference of a code: "" when none, empty or failed.
QString Devuelve_Referencia(const QString& codigo);
// Code of a supplier's reference, any reference (an empty one finds an
// article whose reference is empty): "" when none, empty or failed.
QString Devuelve_Codigo_Segun_Referencia(const QString& referencia);
// The same, but a reference that is blank once trimmed answers "" at once
// (the query itself uses the reference as given).
QString Devuelve_Segun_Referencia(const QString& referencia);
// Internal number of a code: -1 when no article has it, 0 when its number
// is empty or the read failed.
qint64 Devuelve_Codigo_Interno(const QString& codigo);
// Purchase price without tax in the working currency: 0 when none, empty
// or failed.
double Devuelve_Precio_Compra(const QString& codigo);
// Purchase price without tax in currency 2: 0 when none, empty or failed.
double Devuelve_Coste(const QString& codigo);
// Supplier's name as stored ("" stays ""): "Varios" when none, Null or failed.
QString Devuelve_Proveedor(const QString& codigo);
// Whether an article has that concept; empty when the read failed.
std::optional<bool> Existe_Concepto(const QString& concepto);
// Whether a serial number must be typed for the code (Especifica = 1);
// false when none or empty; empty when the read failed (the caller decides).
std::optional<bool> NecesitaEspecificar(const QString& codigo);

// The same on an open connection to Ventas.mdb (a caller with many lines).
QString Devuelve_Concepto(db::Base& ventas, const QString& codigo);
qint64 Devuelve_Codigo_Interno(db::Base& ventas, const QString& codigo);
QString Devuelve_Referencia(db::Base& ventas, const QString& codigo);
QString Devuelve_Codigo_Segun_Referencia(db::Base& ventas, const QString& referencia);
std::optional<bool> NecesitaEspecificar(db::Base& ventas, const QString& codigo);

}  // namespace articulos
