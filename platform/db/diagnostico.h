#pragma once
// What state a database file is in before anything writes into it: the
// start-up looks at every file of the data folder this way, so that a
// damaged, locked or read-only file is told to the user instead of being
// written into (or waited for) statement by statement.

#include <QString>
#include <functional>

namespace db {

enum class EstadoFichero {
    Sana,
    NoExiste,
    Vacia,        // zero bytes: no database at all, though SQLite would take it
    NoEsBase,     // not an SQLite file (another program's, random bytes)
    Danada,       // cut short, or its pages do not pass the check
    Bloqueada,    // another connection kept it locked past the wait
    SoloLectura,  // it opens, but cannot be written here
    Ilegible,     // it cannot be opened or read (permissions, disk)
};

struct Diagnostico {
    EstadoFichero estado = EstadoFichero::NoExiste;
    QString detalle;  // the reason, in Spanish ("" when sound)
    int codigo = 0;   // SQLite's result code where it gave one
    int version = -1; // the schema version it records (PRAGMA user_version), when sound
    bool paginas = false;  // every page was looked at
    bool sana() const { return estado == EstadoFichero::Sana; }
    // A file whose content is unusable (empty, not a database, damaged).
    bool danada() const {
        return estado == EstadoFichero::Vacia || estado == EstadoFichero::NoEsBase || estado == EstadoFichero::Danada;
    }
};

// Whether the file begins as an SQLite database does. It reads the file
// through a descriptor of its own: not for a file this process may hold
// locked (closing it would drop those locks).
bool esFicheroSqlite(const QString& ruta);

// Looks at the file `ruta` under a shared lock, waited for once (the
// default wait of a connection): its header and size always, and with
// `completo` every page as well (PRAGMA quick_check, which reads the whole
// file). Nothing is written, except that SQLite rolls back a transaction
// that a crashed connection left in a hot journal, as any reader would.
// `alBloquear` is called once the shared lock is held (or, when it never
// is, as the look ends), on the thread that looks.
Diagnostico diagnostica(const QString& ruta, bool completo, const std::function<void()>& alBloquear = {});

}  // namespace db
