#pragma once
// The search of the phone directory over clients and suppliers at once: by
// a part of the name (case aside), by a whole number (any of the two
// telephones, the mobile or the fax), or both. One row per number found;
// every client row comes before every supplier row.

#include <QList>
#include <QString>

namespace db {
class Base;
}

namespace telefonos {

struct Fila {
    QString nombre;
    QString numero;
    QString columna;  // "Tfno1", "Tfno2", "Móvil" or "Fax"
    bool operator==(const Fila&) const = default;
};

struct Resultado {
    bool ok = true;  // false when a table could not be read (rows found before stay)
    QList<Fila> filas;
};

// Both texts empty find nothing (the window asks for one first). A client's
// number that is Null or only blanks gives no row; a supplier's gives none
// only when it is Null.
Resultado busca(db::Base& ventas, const QString& nombre, const QString& numero);
Resultado busca(const QString& nombre, const QString& numero);

}  // namespace telefonos
