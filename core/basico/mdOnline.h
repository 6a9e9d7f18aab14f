#pragma once
// Where the writers of other folders announce the rows they have just
// deleted, added or changed, and the stock variations of articles. Nothing
// listens in this system: each hook returns at once, touches no file or
// database and never fails, so a caller's next step never depends on it.
//
// Arguments: the database file name as the caller uses it ("Ventas.mdb",
// "2026.mdb"), the table, the WHERE condition without the word WHERE (empty
// for a whole table); Registra_Cambio's marker is "" for one row and "+" for
// the article lines of a document; Registra_Variacion's field is
// "Existencias" and the variation the quantity added, "." as decimal point.

#include <QList>
#include <QString>
#include <QVariant>

namespace mdOnline {

// A row named by its key values, never by a condition text built from them.
struct Clave {
    QString columna;
    QVariant valor;
};
using Claves = QList<Clave>;

void Registra_Borrado(const QString& base, const QString& tabla, const Claves& claves);
void Registra_Cambio(const QString& base, const QString& tabla, const Claves& claves,
                     const QString& marca = QString());

void Registra_Borrado(const QString& base, const QString& tabla, const QString& condicion);
void Registra_Cambio(const QString& base, const QString& tabla, const QString& condicion,
                     const QString& marca = QString());
void Registra_Variacion(const QString& base, const QString& tabla, const QString& condicion,
                        const QString& campo, const QString& variacion);

}  // namespace mdOnline
