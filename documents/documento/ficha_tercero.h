#pragma once
// The client's or supplier's record by name, as the documents copy it into
// their address block: the save when the client box names a new party, and
// the printing, which refreshes its own copy the same way.

#include "documents/documento/documento.h"
#include "platform/db/resultado.h"

#include <optional>

namespace db {
class Base;
}

namespace fichaTercero {

struct Lectura {
    db::Resultado resultado;             // the read itself
    std::optional<documentos::Tercero> ficha;  // none: no record of that name
};

// The first record of Proveedores (`proveedor`) or Clientes whose name is
// `nombre`: its address, tax id and telephones over `base` (a column that
// is Null keeps the value `base` gives it). The name is `nombre`.
Lectura lee(db::Base& ventas, const QString& nombre, bool proveedor, const documentos::Tercero& base = {});

}  // namespace fichaTercero
