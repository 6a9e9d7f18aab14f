#pragma once
// Names of the document tables on a unit's connection: each year database
// is attached as "a<yyyy>" (Basico::UnidadTrabajo::ano), so a save that
// moves a document between two years names every table with its file.

#include "documents/documento/documento.h"

#include <QString>

namespace db {
class Base;
}

namespace tablas {

// "Gral" + "Fact" and the like.
QString nombre(const QString& raiz, documentos::Tipo tipo);
// The alias a unit gives the year's file.
QString alias(int ano);
// `tabla` quoted, qualified by `esquema` unless that is "".
QString en(const QString& esquema, const QString& tabla);
// Whether `esquema` is a file of the connection ("" is the main one).
bool adjuntada(db::Base& base, const QString& esquema);
// Whether that file holds a table of that name (case aside).
bool existe(db::Base& base, const QString& esquema, const QString& tabla);

}  // namespace tablas
