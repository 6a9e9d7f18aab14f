#pragma once
// The one-column name tables of Ventas.mdb: brands, families, locations,
// banks, repair states, whole-document discount kinds, and the supplier
// names as the article card adds them. The table is one of a fixed list,
// never a text from outside, so its name is a constant of ours in the SQL.

#include "platform/db/base.h"
#include "platform/db/resultado.h"

#include <optional>

#include <QString>
#include <QStringList>

namespace nombres {

enum class Tabla { Bancos, Estado, Familia, Marca, Ubicacion, TDescAbs, Proveedores };

QString nombreTabla(Tabla t);  // "Marca", "Proveedores"...
QString columna(Tabla t);      // "Nombre", or "Proveedor" for suppliers
// What the user calls the list: "bancos", "tipos de descuentos totales"...
QString descripcion(Tabla t);

struct Lista {
    // A failure names the list and why it could not be read ("No se pudo
    // leer la lista de bancos: La base de datos está ocupada..."); the names
    // are then empty.
    db::Resultado resultado;
    QStringList nombres;
};
// The names in the database's order of names, Null ones left out; with
// `sinVacios` empty ones too.
Lista lista(db::Base& ventas, Tabla t, bool sinVacios);
// The same on Ventas.mdb of the data folder, opened for this read.
Lista lista(Tabla t, bool sinVacios);
// The failure of a read of the table on `ventas`, as lista() words it.
db::Resultado noLeida(const db::Base& ventas, Tabla t);

// Whether a row holds the name (letter case aside, as the database compares).
// Empty on a failure.
std::optional<bool> existe(db::Base& ventas, Tabla t, const QString& nombre);
// Adds a row holding only the name, exactly as given, when no row has it
// (case aside); `anadido` tells which. The change hook is told the new key.
db::Resultado introduce(db::Base& ventas, Tabla t, const QString& nombre, bool* anadido = nullptr);
// Deletes the first row holding the name, and only that one; `borrado`
// tells whether there was one.
db::Resultado borra(db::Base& ventas, Tabla t, const QString& nombre, bool* borrado = nullptr);

}  // namespace nombres
