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

struct Lista {
    bool ok = false;  // false: the table could not be read (list empty)
    QStringList nombres;
};
// The names in the database's order of names, Null ones left out; with
// `sinVacios` empty ones too.
Lista lista(db::Base& ventas, Tabla t, bool sinVacios);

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
