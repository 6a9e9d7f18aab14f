#pragma once
// The address and phones that the client, supplier and technician records
// share: nine texts, each stored in a column of its own name (the postal
// code in "CPostal", which Proveedores spells "Cpostal"; column names
// compare without regard to case). A record derives from it, so its
// fields read as the record's own.

#include "platform/db/valores.h"

#include <QString>

namespace db {
class Fila;
}

namespace domicilio {

struct Datos {
    QString Calle;
    QString CPostal;
    QString Poblacion;  // Población
    QString Provincia;
    QString Tfno1;
    QString Tfno2;
    QString Movil;
    QString Fax;
    QString EMail;

    bool operator==(const Datos&) const = default;
};

// The columns in the order valores() binds them.
inline const QString kColumnas =
    QStringLiteral("Calle, CPostal, Población, Provincia, Tfno1, Tfno2, Movil, Fax, EMail");
const QStringList& columnas();

// The nine texts of a row (Null reads as "").
Datos deFila(const db::Fila& fila);
// The nine values to bind, in the order of kColumnas: Null for an empty text.
db::Parametros valores(const Datos& d);

}  // namespace domicilio
