#pragma once
// The year files reached from one connection, a unit of work's: each year's
// tables through the alias its file is attached under, attaching the file
// when it is not yet. SQLite attaches at most ten files to a connection;
// past that, a year is read and written through a connection of its own on
// its file (still inside the caller's lock on Ventas.mdb, which every unit
// that writes takes first).
//
// The folder is listed once, when the object is made.

#include "platform/db/base.h"

#include <QHash>
#include <QList>
#include <QString>
#include <map>
#include <memory>
#include <optional>

namespace Basico {

class AnosConexion {
public:
    explicit AnosConexion(db::Base& base);

    struct Sitio {
        db::Base* base = nullptr;
        QString esquema;  // "a2026" (attached) or "main" (a connection of its own)
        // "a2026.Saldo": a table of the year, qualified for SQL text.
        QString tabla(const QString& nombre) const { return esquema + u'.' + nombre; }
    };

    // The years whose file exists, ascending.
    const QList<int>& anos() const { return m_anos; }
    bool existe(int ano) const { return m_anos.contains(ano); }
    // Where the year's tables are; none when its file is missing or cannot
    // be opened.
    std::optional<Sitio> ano(int ano);

private:
    db::Base& m_base;
    QList<int> m_anos;
    QHash<int, QString> m_alias;
    std::map<int, std::unique_ptr<db::Base>> m_propias;
};

}  // namespace Basico
