#pragma once
// Small helpers shared by the database layer tests.

#include "platform/db/base.h"
#include "tests/common/entorno_prueba.h"

#include <QString>
#include <QStringList>
#include <ostream>

// Readable QString values in gtest failure messages.
inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}

namespace prueba_db {

// A new, empty database in the test's folder.
inline db::Base nueva(const QString& nombre = QStringLiteral("Prueba.mdb")) {
    return db::Base::crea(entorno::ruta(nombre));
}

// One column of every row, as text ("<null>" for Null).
inline QStringList columna(db::Base& base, const QString& sql, const db::Parametros& params = {}) {
    QStringList valores;
    for (const db::Fila& f : base.consulta(sql, params))
        valores.append(f.esNulo(0) ? QStringLiteral("<null>") : f.valor(0).toString());
    return valores;
}

}  // namespace prueba_db
