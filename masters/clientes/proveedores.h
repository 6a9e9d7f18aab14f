#pragma once
// The supplier file, table Proveedores of Ventas.mdb, read and written here
// only. A supplier is known by its name (Proveedor): documents, articles and
// reports name it, and no code is given when one is created. The card edits
// a copy of the record as the eighteen texts it shows; this converts the two
// purchase amounts and the purchase date.
//
// Names compare without regard to case. Where two suppliers share a name
// the lookups take the first row; the card remembers which row it loaded,
// so it changes and deletes that one.

#include "masters/comun/domicilio.h"
#include "platform/db/resultado.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace db {
class Base;
class Fila;
}

namespace proveedores {

inline const QString kTabla = QStringLiteral("Proveedores");

// With the street, postal code, town, province, phones and e-mail.
struct Proveedor : domicilio::Datos {
    QString Nombre;  // Proveedor
    QString Cif;
    QString PContacto;
    QString DatosBancarios;  // [Datos Bancarios]
    QString Observaciones;
    QString UCPtas;   // a number as the regional settings write it
    QString UCEuros;  // the same
    QString UCFecha;  // "dd/mm/yyyy"
    QString Albaran;

    bool operator==(const Proveedor&) const = default;
};

// The record of a row (numbers and date as the card shows them).
Proveedor deFila(const db::Fila& fila);

struct Lectura {
    db::Resultado resultado;
    std::optional<Proveedor> proveedor;
    qlonglong fila = -1;  // its rowid, to change or delete that very row
};
// The first supplier of that name.
Lectura carga(const QString& nombre);
Lectura carga(db::Base& ventas, const QString& nombre);

enum class Aviso {
    Ninguno,
    CifRepetido,     // "Ya existe un proveedor con dicho Cif."
    NombreRepetido,  // "Ya existe un proveedor con dicho nombre."
    NombreVacio,     // "Debe escribir algún nombre."
    CompraNoValida,  // "Alguna compra no es válida."
    FechaNoValida,   // "Alguna fecha no es válida."
    YaNoExiste,      // the supplier being edited was deleted meanwhile
};
QString textoAviso(Aviso aviso);

// The empty purchase amounts become "0", as the card shows them after a
// check.
void completaCompras(Proveedor& p);
// The card's check, in the order of its messages. A new supplier (fila < 0)
// is refused with the tax id of another, and with another's name when the
// general configuration forbids repeated names (names compared without
// regard to case and surrounding blanks). An edit is never checked for
// repetition.
Aviso comprueba(db::Base& ventas, const Proveedor& p, qlonglong fila, bool& leido);

struct Guardado {
    Aviso aviso = Aviso::Ninguno;
    db::Resultado resultado;
    bool ok() const { return aviso == Aviso::Ninguno && resultado.ok; }
};
// Check and write in one unit of work: a new row when `fila` < 0 (columns of
// empty texts left unset), else that row, every column written (an empty
// text clears it). The amounts must already be completed.
Guardado guarda(const Proveedor& p, qlonglong fila);

// Deletes that one row in one unit of work; ok also when it was gone.
db::Resultado elimina(qlonglong fila, const QString& nombre);
// The first row of that name (the locator's delete).
db::Resultado eliminaPorNombre(const QString& nombre);

// The lookups of other windows: the column of the first supplier of that
// name; "" when there is none, the column is empty, or a step fails.
QString Devuelve_Cif(const QString& nombre);
QString Devuelve_Poblacion(const QString& nombre);
QString Devuelve_Provincia(const QString& nombre);
QString Devuelve_Codigo(const QString& nombre);

}  // namespace proveedores
