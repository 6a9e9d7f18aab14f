#pragma once
// One open database file: our stand-in for a Jet database opened through
// DAO, over SQLite.
//
// Error convention: nothing here throws. Every operation that can fail
// answers false (or an empty / not-ok result) and leaves its reason behind:
// ultimoTexto() is the Spanish text for the user, with no SQL in it ("La base
// de datos está ocupada por otro puesto; inténtelo de nuevo"); ultimoError()
// adds SQLite's detail and the statement, for a log or a "Detalles" box;
// db::Resultado::de(base) carries both. Each failed statement also bumps
// contadorFallos(), which is how a Transaccion knows that something inside
// it failed; a caller that drops a failure says why in a comment.
//
// Fail closed: while a Transaccion whose BEGIN failed is alive, every
// statement on the Base fails at once with that BEGIN's reason, so nothing of
// the unit runs in autocommit behind the user's back.
//
// Files: abre() opens an EXISTING file only and never creates one; crea()
// makes a new file exclusively (fails if the name exists, so two stations
// cannot both create it). Every connection gets a 5 s busy timeout, the
// rollback journal (journal_mode=DELETE, never WAL: the data folder may be a
// network share). The busy timeout is waited once per statement: a unit of
// work pays it at its BEGIN IMMEDIATE and then holds the write lock and our Spanish text rules (texto_es.h): the NOCASE
// collation and like() are replaced by versions that ignore case for every
// Spanish letter, lower() and upper() by ones that know them. Text columns made by the schema
// catalogue (esquema.h) are declared COLLATE NOCASE, so "=" and ORDER BY on
// them ignore case; other SQLite tools still read the file, with SQLite's
// ASCII-only NOCASE. Therefore a text column is never indexed directly: a
// text key is indexed through a key column holding the fold our NOCASE
// compares by, in SQLite's own BINARY order, which every tool keeps alike
// (esquema.h, claves.h). The TEMP triggers that keep those keys for this
// connection's writes are made for a table before the first statement that
// writes it is prepared (claves.h: vigilaTabla).
//
// SQL text holds only constant pieces of our code (or names checked with
// nombreTabla()/nombreColumna() and quoted with comillas()); every value
// travels as a bound "?" parameter.
//
// Costs that do not grow with use: each connection keeps the statements it
// prepared (a small cache by SQL text, reset and rebound on reuse) and the
// schema facts it read (table names, columns), read again only after a
// statement of its own that can change them (CREATE, DROP, ALTER, ATTACH,
// DETACH, ROLLBACK, a script) or a failure. A schema change made by another
// connection is seen by the next connection; one kept from one unit of
// work to the next (Basico::UnidadTrabajo) is let go when a file's schema
// cookie or user_version changed.
//
// Move-only. A Transaccion keeps a pointer to its Base: the Base
// must outlive them and not be moved while they exist.

#include "platform/db/cursor.h"
#include "platform/db/fila.h"
#include "platform/db/resultado.h"
#include "platform/db/valores.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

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
    // The wait new connections get (kEsperaMs; tests shorten it).
    static int esperaPorDefecto();
    static void fijaEsperaPorDefecto(int ms);

    Base();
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

    [[nodiscard]] bool abre(const QString& ruta);
    void cierra();
    bool estaAbierta() const { return m_db != nullptr; }
    const QString& ruta() const { return m_ruta; }

    // The user's text of the last failure (no SQL), and the full one.
    const QString& ultimoTexto() const { return m_texto; }
    const QString& ultimoError() const { return m_error; }
    int ultimoCodigo() const { return m_codigo; }  // SQLite result code, 0 when none
    quint64 contadorFallos() const { return m_fallos; }
    // Failures that no guard has tolerated (Transaccion::toleraFallos).
    quint64 fallosSinTolerar() const { return m_fallos - m_tolerados; }
    // A unit of work on this connection failed to begin and is still open:
    // statements fail at once (see the header comment).
    bool cerradaPorUnidad() const { return m_cerrada; }

    // The busy timeout of this connection, kEsperaMs unless changed.
    void fijaEspera(int ms);
    // Text of the most recent failure, kept through later successes.
    const QString& ultimoFallo() const { return m_ultimoFallo; }

    // One statement with "?" parameters (their number must match).
    [[nodiscard]] bool ejecuta(const QString& sql, const Parametros& params = {});
    // Several statements without parameters, in order, stopping at the first
    // that fails (the SQL console runs what the user typed).
    [[nodiscard]] bool ejecutaGuion(const QString& sql);
    // Whether one statement would return rows (it has result columns),
    // found by preparing it without running it: nothing changes. Empty when
    // it does not prepare (the failure recorded as for ejecuta).
    std::optional<bool> devuelveFilas(const QString& sql);
    // One query; rows with their column names.
    Filas consulta(const QString& sql, const Parametros& params = {});
    // First column of the first row; Null when there is no row or it failed.
    QVariant consultaValor(const QString& sql, const Parametros& params = {});

    // Row by row, for long reads (reports, exports): `fn` sees each row
    // through a Cursor valid only during the call; it may return false to
    // stop. Nothing is kept. False (with the error) when the query failed.
    template <typename F>
    [[nodiscard]] bool paraCada(const QString& sql, const Parametros& params, F&& fn) {
        return recorre(sql, params, [&fn](const Cursor& c) -> bool {
            if constexpr (std::is_same_v<std::invoke_result_t<F&, const Cursor&>, bool>)
                return fn(c);
            else {
                fn(c);
                return true;
            }
        });
    }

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

    // Whether a file of this connection (the main one or an attached one)
    // is no longer the file under its name: another connection renamed a
    // new file over it or deleted it. Such a file takes no writes.
    bool sustituida();

    // Writes a compacted copy of this database to `destino`, which must not
    // exist (VACUUM INTO). Not inside a transaction.
    [[nodiscard]] bool compactaA(const QString& destino);

    // Makes another existing file reachable as alias.table (a query over
    // several year databases). The file must exist; it is never created.
    [[nodiscard]] bool adjunta(const QString& ruta, const QString& alias);
    [[nodiscard]] bool separa(const QString& alias);

    // The key triggers of `esquema` (claves.h) are made again before the
    // next write of each of its tables: its keys changed.
    void vigilaDeNuevo(const QString& esquema);

private:
    friend class Transaccion;

    // Record a failure: the Spanish phrase of an SQLite code with its detail
    // and statement, or a text of our own.
    bool falla(int codigo, const QString& detalle, const QString& sql = QString());
    bool fallaCon(int codigo, const QString& texto);
    // A statement refused because the unit of work failed to begin.
    bool fallaCerrada();
    void limpiaError();
    bool recorre(const QString& sql, const Parametros& params, const std::function<bool(const Cursor&)>& fn);
    // A prepared statement lent from the cache (or made for this use
    // only); it goes back reset when the handle ends.
    struct Guardadas;
    struct Devuelve {
        Guardadas* cache = nullptr;
        void operator()(struct sqlite3_stmt* s) const;
    };
    using Prestada = std::unique_ptr<struct sqlite3_stmt, Devuelve>;
    // Prepares one statement with its parameters bound; null (and the
    // failure recorded) when it cannot.
    Prestada prepara(const QString& sql, const Parametros& params);
    // The user tables of every file of the connection, main first and then
    // the attached ones in the order SQLite resolves unqualified names.
    const QStringList& tablasResueltas();
    void olvidaEsquema();
    // The tables the statement just prepared writes get their key triggers;
    // whether any were made (the statement is prepared again to run them).
    bool vigilaPendientes();
    // After a rollback, or a statement that may have undone the temp
    // schema, the triggers made since the transaction began count as gone.
    void revisaVigiladas();

    sqlite3* m_db = nullptr;
    QString m_ruta;
    QString m_error;
    QString m_texto;
    QString m_ultimoFallo;
    int m_codigo = 0;
    quint64 m_fallos = 0;
    quint64 m_tolerados = 0;
    int m_esperaMs = esperaPorDefecto();
    // Set by the guard whose BEGIN failed, cleared when it ends.
    bool m_cerrada = false;
    int m_codigoCierre = 0;
    QString m_errorCierre;
    QString m_textoCierre;
    std::unique_ptr<Guardadas> m_cache;
    // What the authorizer of the connection collects; on the heap so the
    // connection keeps its pointer through a move.
    struct Vigilancia;
    std::unique_ptr<Vigilancia> m_vigilancia;
};

}  // namespace db
