#pragma once
// One open database file: our stand-in for a Jet database opened through
// DAO, over SQLite.
//
// Error convention: nothing here throws. Every operation that can fail
// answers false (or an empty / not-ok result) and leaves a Spanish text in
// ultimoError() ("La base de datos está ocupada por otro puesto (database is
// locked)"); callers that follow the old "ignore and go on" rule simply
// ignore the answer. Each failed statement also bumps contadorFallos(), which
// is how a Transaccion knows that something inside it failed.
//
// Files: abre() opens an EXISTING file only and never creates one; crea()
// makes a new file exclusively (fails if the name exists, so two stations
// cannot both create it). Every connection gets a 5 s busy timeout, the
// rollback journal (journal_mode=DELETE, never WAL: the data folder may be a
// network share) and our Spanish text rules (texto_es.h): the NOCASE
// collation and like() are replaced by versions that ignore case for every
// Spanish letter, lower() and upper() by ones that know them. Text columns made by the schema
// catalogue (esquema.h) are declared COLLATE NOCASE, so "=" and ORDER BY on
// them ignore case; other SQLite tools still read the file, with SQLite's
// ASCII-only NOCASE. Therefore a text column is never indexed directly: a
// text key is indexed as es_clave(column), our function giving the fold our
// NOCASE compares by, which another tool lacks, so it can read the file but
// never write a row into such an index out of order (esquema.h).
//
// SQL text holds only constant pieces of our code (or names checked with
// nombreTabla()/nombreColumna() and quoted with comillas()); every value
// travels as a bound "?" parameter.
//
// Move-only. A Transaccion or Recordset keeps a pointer to its Base: the Base
// must outlive them and not be moved while they exist.

#include "platform/db/fila.h"
#include "platform/db/valores.h"

#include <QList>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace db {

// A column as the file declares it (PRAGMA table_info).
struct InfoColumna {
    QString nombre;
    QString tipo;      // declared type, e.g. "VARCHAR(50)"
    QString colacion;  // "NOCASE" for our text columns, "BINARY" by default
    bool noNulo = false;
    QVariant defecto;  // default expression text, Null when none
    int clave = 0;     // position in the primary key, 0 when not in it
};

class Base {
public:
    static constexpr int kEsperaMs = 5000;

    Base() = default;
    // Opens an existing file; check estaAbierta() / ultimoError().
    explicit Base(const QString& ruta);
    ~Base();

    Base(const Base&) = delete;
    Base& operator=(const Base&) = delete;
    Base(Base&& otra) noexcept;
    Base& operator=(Base&& otra) noexcept;

    // Makes a new, empty database file and opens it. Fails (closed Base with
    // ultimoError()) when the name exists already; an existing file is never
    // touched.
    static Base crea(const QString& ruta);

    bool abre(const QString& ruta);
    void cierra();
    bool estaAbierta() const { return m_db != nullptr; }
    const QString& ruta() const { return m_ruta; }

    const QString& ultimoError() const { return m_error; }
    int ultimoCodigo() const { return m_codigo; }  // SQLite result code, 0 when none
    quint64 contadorFallos() const { return m_fallos; }
    // Text of the most recent failure, kept through later successes.
    const QString& ultimoFallo() const { return m_ultimoFallo; }

    // One statement with "?" parameters (their number must match).
    bool ejecuta(const QString& sql, const Parametros& params = {});
    // Several statements without parameters, in order, stopping at the first
    // that fails (the SQL console runs what the user typed).
    bool ejecutaGuion(const QString& sql);
    // One query; rows with their column names.
    Filas consulta(const QString& sql, const Parametros& params = {});
    // First column of the first row; Null when there is no row or it failed.
    QVariant consultaValor(const QString& sql, const Parametros& params = {});

    int cambios() const;        // rows changed by the last statement
    qint64 ultimoId() const;    // rowid of the last INSERT
    bool enTransaccion() const;

    // Records a failure found by a layer above (a recordset, the catalogue)
    // as if a statement had failed: it shows in ultimoError() and stops the
    // commit() of a Transaccion. Always false.
    bool anotaFallo(const QString& texto);

    // Schema.
    QStringList tablas();                               // user tables, by name
    QList<InfoColumna> columnas(const QString& tabla);  // empty when no such table
    // The name as the schema spells it, found without regard to case (and
    // accepting "[Name]"); empty when there is none.
    QString nombreTabla(const QString& tabla);
    QString nombreColumna(const QString& tabla, const QString& columna);
    bool existeTabla(const QString& tabla) { return !nombreTabla(tabla).isEmpty(); }

    // Writes a compacted copy of this database to `destino`, which must not
    // exist (VACUUM INTO). Not inside a transaction.
    bool compactaA(const QString& destino);

    // Makes another existing file reachable as alias.table (a query over
    // several year databases). The file must exist; it is never created.
    bool adjunta(const QString& ruta, const QString& alias);
    bool separa(const QString& alias);

private:
    friend class Transaccion;

    // Record a failure: the Spanish phrase of an SQLite code with its detail
    // and statement, or a text of our own.
    bool falla(int codigo, const QString& detalle, const QString& sql = QString());
    bool fallaCon(int codigo, const QString& texto);
    void limpiaError();

    sqlite3* m_db = nullptr;
    QString m_ruta;
    QString m_error;
    QString m_ultimoFallo;
    int m_codigo = 0;
    quint64 m_fallos = 0;
};

}  // namespace db
