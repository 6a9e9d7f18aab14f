#include "platform/db/base.h"

#include "platform/db/claves.h"
#include "platform/db/escrituras_propias.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>
#include <memory>
#include <sqlite3.h>

namespace db {

namespace {

const QString kNoAbierta = QStringLiteral("La base de datos no está abierta");

struct FinalizaSentencia {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Sentencia = std::unique_ptr<sqlite3_stmt, FinalizaSentencia>;

QString fraseDeCodigo(int codigo) {
    switch (codigo & 0xFF) {
    case SQLITE_CANTOPEN:
        return QStringLiteral("No se puede abrir el fichero de la base de datos");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("La base de datos está ocupada por otro puesto; inténtelo de nuevo");
    case SQLITE_READONLY:
        return QStringLiteral("La base de datos es de sólo lectura");
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return QStringLiteral("El fichero no es una base de datos válida o está dañado");
    case SQLITE_FULL:
        return QStringLiteral("No queda espacio en el disco");
    case SQLITE_IOERR:
        return QStringLiteral("Error de lectura o escritura en el disco");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("Permiso denegado");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("Los datos no cumplen una restricción de la tabla");
    case SQLITE_MISUSE:
    case SQLITE_RANGE:
        return QStringLiteral("Uso incorrecto de la base de datos");
    default:
        return QStringLiteral("Error en la instrucción SQL");
    }
}

// Text of up to this many UTF-16 units that is all ASCII is bound from a
// narrow copy on the stack: the usual code, name or price text of a bulk
// write needs no encoding of its own nor a heap copy before SQLite's.
constexpr qsizetype kTextoCorto = 256;

bool enlazaAsciiCorto(sqlite3_stmt* s, int i, const QString& t, bool* enlazado) {
    const qsizetype n = t.size();
    if (n > kTextoCorto)
        return false;
    char corto[kTextoCorto];
    const QChar* u = t.constData();
    char16_t todos = 0;
    for (qsizetype k = 0; k < n; ++k) {
        todos |= u[k].unicode();
        corto[k] = char(u[k].unicode());
    }
    if (todos >= 0x80)
        return false;
    // Empty text stays text: a null pointer would bind Null.
    *enlazado = sqlite3_bind_text64(s, i, n ? corto : "", sqlite3_uint64(n), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
    return true;
}

bool enlaza(sqlite3_stmt* s, int i, const QVariant& original) {
    // The kinds a bulk write binds most, straight from the value.
    switch (original.typeId()) {
    case QMetaType::LongLong:
        return sqlite3_bind_int64(s, i, *static_cast<const qlonglong*>(original.constData())) == SQLITE_OK;
    case QMetaType::Double:
        return sqlite3_bind_double(s, i, *static_cast<const double*>(original.constData())) == SQLITE_OK;
    case QMetaType::QString:
        if (bool enlazado = false; enlazaAsciiCorto(s, i, *static_cast<const QString*>(original.constData()), &enlazado))
            return enlazado;
        break;
    default:
        break;
    }
    const QVariant v = valorParaBase(original);
    int rc = SQLITE_OK;
    if (!v.isValid()) {
        rc = sqlite3_bind_null(s, i);
    } else {
        switch (v.typeId()) {
        case QMetaType::LongLong:
            rc = sqlite3_bind_int64(s, i, v.toLongLong());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(s, i, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            rc = b.isEmpty() ? sqlite3_bind_zeroblob(s, i, 0)
                             : sqlite3_bind_blob64(s, i, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            // A null pointer would bind Null: empty text must stay text.
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text64(s, i, t.isNull() ? "" : t.constData(), sqlite3_uint64(t.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        }
    }
    return rc == SQLITE_OK;
}

QVariant leeColumna(sqlite3_stmt* s, int i) {
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(s, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(s, i));
    case SQLITE_TEXT: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        QString t = QString::fromUtf8(p, sqlite3_column_bytes(s, i));
        if (t.isNull())
            t = QLatin1String("");
        return QVariant(t);
    }
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(s, i));
        return QVariant(QByteArray(p ? p : "", sqlite3_column_bytes(s, i)));
    }
    default:
        return QVariant();
    }
}

bool soloEspacios(const char* p) {
    return p == nullptr || QString::fromUtf8(p).trimmed().isEmpty();
}

// Whether running the statement may change what the connection's schema
// facts say: DDL (and anything else that writes outside the tables' rows),
// a file attached or detached, a rollback that may undo DDL.
bool tocaEsquema(const QString& sql, sqlite3_stmt* s) {
    qsizetype i = 0;
    while (i < sql.size() && sql.at(i).isSpace())
        ++i;
    const QStringView resto = QStringView(sql).mid(i);
    auto empieza = [&resto](const char* palabra) { return resto.startsWith(QLatin1String(palabra), Qt::CaseInsensitive); };
    if (empieza("ATTACH") || empieza("DETACH") || empieza("ROLLBACK"))
        return true;
    if (sqlite3_stmt_readonly(s))
        return false;
    for (const char* datos : {"INSERT", "UPDATE", "DELETE", "REPLACE", "PRAGMA", "WITH"})
        if (empieza(datos))
            return false;
    return true;
}

// "ROLLBACK", "ROLLBACK TO ...": the statement may undo the temp schema.
bool esDeshacer(const QString& sql) {
    qsizetype i = 0;
    while (i < sql.size() && sql.at(i).isSpace())
        ++i;
    return QStringView(sql).mid(i).startsWith(QLatin1String("ROLLBACK"), Qt::CaseInsensitive);
}

bool aliasValido(const QString& alias) {
    if (alias.isEmpty() || alias.front().isDigit())
        return false;
    for (QChar c : alias)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')))
            return false;
    return true;
}

}  // namespace

// The connection's prepared statements by SQL text and its schema facts.
struct Base::Guardadas {
    static constexpr int kMaximo = 64;
    struct Entrada {
        sqlite3_stmt* s = nullptr;
        quint64 uso = 0;
        bool prestada = false;
        bool esquema = false;  // running it forgets the schema facts
    };
    QHash<QString, Entrada> porTexto;
    QHash<sqlite3_stmt*, QString> texto;
    quint64 reloj = 0;
    // Lent out when the connection closed: finalised when given back.
    QSet<sqlite3_stmt*> huerfanas;

    std::optional<QHash<QString, QString>> tablas;  // folded name -> name
    QHash<QString, QList<InfoColumna>> columnas;     // by the table's name

    bool devuelve(sqlite3_stmt* s) {
        if (huerfanas.remove(s)) {
            sqlite3_finalize(s);
            return true;
        }
        const auto t = texto.constFind(s);
        if (t == texto.constEnd())
            return false;
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        porTexto[*t].prestada = false;
        return true;
    }

    void guarda(const QString& sql, sqlite3_stmt* s, bool esquema) {
        if (porTexto.size() >= kMaximo) {
            auto viejo = porTexto.end();
            for (auto it = porTexto.begin(); it != porTexto.end(); ++it)
                if (!it->prestada && (viejo == porTexto.end() || it->uso < viejo->uso))
                    viejo = it;
            if (viejo == porTexto.end())
                return;  // every one lent out: this one is not kept
            texto.remove(viejo->s);
            sqlite3_finalize(viejo->s);
            porTexto.erase(viejo);
        }
        porTexto.insert(sql, Entrada{s, ++reloj, true, esquema});
        texto.insert(s, sql);
    }

    void vacia() {
        for (const Entrada& e : std::as_const(porTexto)) {
            if (e.prestada)
                huerfanas.insert(e.s);
            else
                sqlite3_finalize(e.s);
        }
        porTexto.clear();
        texto.clear();
        tablas.reset();
        columnas.clear();
    }
};

// The tables whose key triggers (claves.h) this connection has made, and
// those a statement being prepared writes without them, as the authorizer
// reports every INSERT and UPDATE that prepare compiles (its triggers'
// included).
struct Base::Vigilancia {
    struct Tabla {
        QByteArray clave;  // "esquema\ntabla", folded
        QString esquema;
        QString tabla;
    };
    QSet<QByteArray> hechas;
    QList<Tabla> pendientes;
    QList<QByteArray> enTransaccion;  // made since the transaction began
    bool instalando = false;  // the triggers' own statements are not followed
    bool revisar = false;     // a rollback may have undone some
    QByteArray ultimoEsquema, ultimaTabla;  // an UPDATE reports each column

    void olvidaUltima() {
        ultimoEsquema.clear();
        ultimaTabla.clear();
    }

    static int autoriza(void* p, int accion, const char* tabla, const char*, const char* esquema, const char*) {
        if ((accion != SQLITE_INSERT && accion != SQLITE_UPDATE) || !tabla || !esquema)
            return SQLITE_OK;
        auto* v = static_cast<Vigilancia*>(p);
        if (v->instalando || std::strcmp(esquema, "temp") == 0 || std::strncmp(tabla, "sqlite_", 7) == 0 ||
            (v->ultimaTabla == tabla && v->ultimoEsquema == esquema))
            return SQLITE_OK;
        v->ultimoEsquema = esquema;
        v->ultimaTabla = tabla;
        const QByteArray clave = (v->ultimoEsquema + '\n' + v->ultimaTabla).toLower();
        if (!v->hechas.contains(clave) &&
            std::none_of(v->pendientes.cbegin(), v->pendientes.cend(), [&](const Tabla& t) { return t.clave == clave; }))
            v->pendientes.append({clave, QString::fromUtf8(esquema), QString::fromUtf8(tabla)});
        return SQLITE_OK;
    }

    static void deshecha(void* p) { static_cast<Vigilancia*>(p)->revisar = true; }
};

void Base::Devuelve::operator()(sqlite3_stmt* s) const {
    if (s && !(cache && cache->devuelve(s)))
        sqlite3_finalize(s);
}

void Base::olvidaEsquema() {
    if (m_cache) {
        m_cache->tablas.reset();
        m_cache->columnas.clear();
    }
}

bool Base::vigilaPendientes() {
    Vigilancia& v = *m_vigilancia;
    if (v.pendientes.isEmpty() || v.instalando)
        return false;
    const QList<Vigilancia::Tabla> lista = std::exchange(v.pendientes, {});
    v.instalando = true;
    bool alguno = false;
    for (const Vigilancia::Tabla& t : lista) {
        v.hechas.insert(t.clave);
        if (!sqlite3_get_autocommit(m_db))
            v.enTransaccion.append(t.clave);
        bool hechos = false;
        // A trigger that could not be made is a failed statement of the
        // connection: the unit that writes the table does not commit.
        (void)vigilaTabla(*this, t.esquema, t.tabla, &hechos);
        alguno = alguno || hechos;
    }
    v.instalando = false;
    return alguno;
}

void Base::revisaVigiladas() {
    Vigilancia& v = *m_vigilancia;
    if (v.instalando)
        return;
    if (v.revisar) {
        v.revisar = false;
        if (!v.enTransaccion.isEmpty()) {
            // Made again before the next write; the statements compiled
            // with them are prepared anew, through the authorizer.
            for (const QByteArray& clave : std::as_const(v.enTransaccion))
                v.hechas.remove(clave);
            v.enTransaccion.clear();
            v.olvidaUltima();
            if (m_cache)
                m_cache->vacia();
        }
    }
    if (!v.enTransaccion.isEmpty() && sqlite3_get_autocommit(m_db))
        v.enTransaccion.clear();  // committed
}

void Base::vigilaDeNuevo(const QString& esquema) {
    if (!m_vigilancia)
        return;
    Vigilancia& v = *m_vigilancia;
    const QByteArray prefijo = esquema.toUtf8().toLower() + '\n';
    v.hechas.removeIf([&](const QByteArray& clave) { return clave.startsWith(prefijo); });
    v.enTransaccion.removeIf([&](const QByteArray& clave) { return clave.startsWith(prefijo); });
    v.olvidaUltima();
    if (m_cache)
        m_cache->vacia();
}

Base::Base() = default;

Base::Base(const QString& ruta) {
    // The caller checks estaAbierta() and ultimoError().
    (void)abre(ruta);
}

Base::~Base() {
    cierra();
}

Base::Base(Base&& otra) noexcept {
    *this = std::move(otra);
}

Base& Base::operator=(Base&& otra) noexcept {
    if (this != &otra) {
        cierra();
        m_db = std::exchange(otra.m_db, nullptr);
        m_ruta = std::move(otra.m_ruta);
        m_error = std::move(otra.m_error);
        m_texto = std::move(otra.m_texto);
        m_ultimoFallo = std::move(otra.m_ultimoFallo);
        m_codigo = otra.m_codigo;
        m_fallos = otra.m_fallos;
        m_tolerados = otra.m_tolerados;
        m_esperaMs = otra.m_esperaMs;
        m_cerrada = std::exchange(otra.m_cerrada, false);
        m_codigoCierre = otra.m_codigoCierre;
        m_errorCierre = std::move(otra.m_errorCierre);
        m_textoCierre = std::move(otra.m_textoCierre);
        m_cache = std::move(otra.m_cache);
        m_vigilancia = std::move(otra.m_vigilancia);
    }
    return *this;
}

void Base::limpiaError() {
    m_error.clear();
    m_texto.clear();
    m_codigo = 0;
}

namespace {
std::atomic<int> g_esperaPorDefecto{Base::kEsperaMs};
}

int Base::esperaPorDefecto() {
    return g_esperaPorDefecto.load();
}

void Base::fijaEsperaPorDefecto(int ms) {
    g_esperaPorDefecto.store(ms);
}

void Base::fijaEspera(int ms) {
    m_esperaMs = ms;
    if (m_db)
        sqlite3_busy_timeout(m_db, ms);
}

bool Base::fallaCerrada() {
    m_codigo = m_codigoCierre;
    m_error = m_errorCierre;
    m_texto = m_textoCierre;
    m_ultimoFallo = m_error;
    ++m_fallos;
    return false;
}

bool Base::falla(int codigo, const QString& detalle, const QString& sql) {
    m_codigo = codigo == 0 ? SQLITE_ERROR : codigo;
    m_error = fraseDeCodigo(m_codigo);
    // Not read-only at all: another station put a new file in its place.
    if ((m_codigo & 0xFF) == SQLITE_READONLY && m_db && sqlite3_extended_errcode(m_db) == SQLITE_READONLY_DBMOVED)
        m_error = QStringLiteral("Otro puesto ha sustituido la base de datos (compactándola o restaurando una copia); "
                                 "inténtelo de nuevo");
    // The commit hook refuses a write into a file whose check found it damaged.
    else if ((m_codigo & 0xFF) == SQLITE_CONSTRAINT && m_db &&
             sqlite3_extended_errcode(m_db) == SQLITE_CONSTRAINT_COMMITHOOK)
        m_error = QStringLiteral("La base de datos está dañada; no se ha grabado nada en ella");
    else if ((m_codigo & 0xFF) == SQLITE_READONLY && m_db)
        // A unit of work spans several files: say which one refused.
        for (int i = 0; const char* nombre = sqlite3_db_name(m_db, i); ++i)
            if (sqlite3_db_readonly(m_db, nombre) == 1) {
                const char* fichero = sqlite3_db_filename(m_db, nombre);
                if (fichero && *fichero) {
                    m_error = QStringLiteral("La base de datos %1 es de sólo lectura").arg(QString::fromUtf8(fichero));
                    break;
                }
            }
    m_texto = m_error;
    if (!detalle.isEmpty())
        m_error += QStringLiteral(" (") + detalle + QLatin1Char(')');
    if (!sql.isEmpty())
        m_error += QStringLiteral(". Instrucción: ") + sql.simplified();
    m_ultimoFallo = m_error;
    ++m_fallos;
    // A failed statement may have ended the transaction, and with it DDL.
    olvidaEsquema();
    return false;
}

bool Base::fallaCon(int codigo, const QString& texto) {
    m_codigo = codigo;
    m_error = texto;
    m_texto = texto;
    m_ultimoFallo = texto;
    ++m_fallos;
    return false;
}

bool Base::sustituida() {
    if (!m_db)
        return false;
    for (int i = 0; const char* nombre = sqlite3_db_name(m_db, i); ++i) {
        int movida = 0;
        if (sqlite3_file_control(m_db, nombre, SQLITE_FCNTL_HAS_MOVED, &movida) == SQLITE_OK && movida)
            return true;
    }
    return false;
}

bool Base::anotaFallo(const QString& texto) {
    return fallaCon(SQLITE_MISUSE, texto);
}

Base Base::crea(const QString& ruta) {
    Base base;
    QFile fichero(ruta);
    // NewOnly is O_CREAT|O_EXCL: of two stations creating the same name in a
    // shared folder, exactly one succeeds.
    if (!fichero.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (QFileInfo::exists(ruta))
            base.fallaCon(SQLITE_CANTOPEN, QStringLiteral("Ya existe el fichero %1").arg(ruta));
        else
            base.fallaCon(SQLITE_CANTOPEN,
                          QStringLiteral("No se pudo crear el fichero %1 (%2)").arg(ruta, fichero.errorString()));
        base.m_ruta = ruta;
        return base;
    }
    fichero.close();
    if (!base.abre(ruta)) {
        const QString error = base.m_error;
        const QString texto = base.m_texto;
        const int codigo = base.m_codigo;
        QFile::remove(ruta);  // the empty file we just made, and nothing else
        base.m_error = error;
        base.m_texto = texto;
        base.m_codigo = codigo;
        return base;
    }
    // Give the file its SQLite header at once, so it is never a bare empty
    // file; a file that cannot take it is no database of ours.
    if (!base.ejecuta(QStringLiteral("PRAGMA user_version = 0"))) {
        Base fallida;
        fallida.m_error = base.m_error;
        fallida.m_texto = base.m_texto;
        fallida.m_codigo = base.m_codigo;
        fallida.m_ruta = ruta;
        base.cierra();
        QFile::remove(ruta);
        return fallida;
    }
    base.limpiaError();
    return base;
}

bool Base::abre(const QString& ruta) {
    cierra();
    limpiaError();
    m_ruta = ruta;
    const QFileInfo info(ruta);
    if (ruta.isEmpty() || !info.exists())
        return fallaCon(SQLITE_CANTOPEN, QStringLiteral("No existe la base de datos %1").arg(ruta));
    if (!info.isFile())
        return fallaCon(SQLITE_CANTOPEN, QStringLiteral("%1 no es un fichero de base de datos").arg(ruta));

    sqlite3* db = nullptr;
    // No SQLITE_OPEN_CREATE: a file that vanished meanwhile is not made anew.
    // A connection is used by one thread at a time (each station's thread
    // opens its own): no mutex taken at every column read of every row.
    const int rc = sqlite3_open_v2(QFile::encodeName(ruta).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
        const QString detalle = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        sqlite3_close_v2(db);
        return falla(rc, detalle + QStringLiteral(": ") + ruta);
    }
    m_db = db;
    // Whether our commits into a followed file are all its writes.
    vigilaEscrituras(m_db);
    // A double-quoted name that is no column must be an error, never a string
    // literal: our SQL quotes identifiers with "..." (comillas()).
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_busy_timeout(m_db, m_esperaMs);
    // Room for the pages a search of a shop's whole article table touches
    // (SQLite's 2 MB default is a tenth of it); taken only as pages are read.
    sqlite3_exec(m_db, "PRAGMA cache_size = -32768", nullptr, nullptr, nullptr);
    const int rcFunciones = registraFuncionesEspanol(m_db);
    if (rcFunciones != SQLITE_OK) {
        const QString detalle = QString::fromUtf8(sqlite3_errmsg(m_db));
        cierra();
        return falla(rcFunciones, detalle);
    }
    // Also proves the file is an SQLite database (a Jet file fails here).
    const QVariant modo = consultaValor(QStringLiteral("PRAGMA journal_mode = DELETE"));
    if (!m_error.isEmpty() || modo.toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0) {
        const QString error = m_error.isEmpty()
                                  ? QStringLiteral("No se pudo fijar el diario de la base de datos: ") + modo.toString()
                                  : m_error;
        const int codigo = m_codigo == 0 ? SQLITE_ERROR : m_codigo;
        // The user's text stays free of the statement.
        const QString texto = m_texto.isEmpty() ? error : m_texto;
        cierra();
        m_error = error + QStringLiteral(": ") + ruta;
        m_texto = texto;
        m_codigo = codigo;
        return false;
    }
    // Our writes keep the text keys (claves.h): each table written gets its
    // triggers as its first writing statement is prepared.
    m_vigilancia = std::make_unique<Vigilancia>();
    sqlite3_set_authorizer(m_db, &Vigilancia::autoriza, m_vigilancia.get());
    sqlite3_rollback_hook(m_db, &Vigilancia::deshecha, m_vigilancia.get());
    return true;
}

void Base::cierra() {
    if (m_cache)
        m_cache->vacia();
    if (m_db) {
        terminaEscrituras(m_db);
        // A statement still lent keeps the connection alive past this
        // object: nothing may call back into it.
        sqlite3_set_authorizer(m_db, nullptr, nullptr);
        sqlite3_rollback_hook(m_db, nullptr, nullptr);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

bool Base::ejecuta(const QString& sql, const Parametros& params) {
    Filas filas = consulta(sql, params);
    return filas.ok;
}

bool Base::ejecutaGuion(const QString& sql) {
    limpiaError();
    if (!m_db)
        return fallaCon(SQLITE_MISUSE, kNoAbierta);
    if (m_cerrada)
        return fallaCerrada();
    olvidaEsquema();
    // What the script runs may roll back (to a savepoint too): the
    // triggers made meanwhile are checked before the next statement, and
    // after a failure before the next use of the connection.
    struct Revisa {
        Vigilancia* v;
        ~Revisa() {
            if (v && !v->enTransaccion.isEmpty())
                v->revisar = true;
        }
    } revisa{m_vigilancia.get()};
    const QByteArray utf8 = sql.toUtf8();
    const char* resto = utf8.constData();
    while (resto && *resto) {
        if (m_vigilancia)
            revisaVigiladas();
        sqlite3_stmt* crudo = nullptr;
        const char* siguiente = nullptr;
        int rc = sqlite3_prepare_v2(m_db, resto, -1, &crudo, &siguiente);
        Sentencia s(crudo);
        const QString texto = QString::fromUtf8(resto, siguiente ? int(siguiente - resto) : -1);
        if (rc != SQLITE_OK)
            return falla(rc, QString::fromUtf8(sqlite3_errmsg(m_db)), texto);
        if (s && m_vigilancia && !m_vigilancia->pendientes.isEmpty()) {
            s.reset();
            vigilaPendientes();
            continue;  // the same statement, prepared with its triggers
        }
        resto = siguiente;
        if (!s)
            continue;  // only blanks or a comment
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE)
            return falla(rc, QString::fromUtf8(sqlite3_errmsg(m_db)), texto);
        if (m_vigilancia && !m_vigilancia->enTransaccion.isEmpty() && esDeshacer(texto))
            m_vigilancia->revisar = true;
    }
    return true;
}

Base::Prestada Base::prepara(const QString& sql, const Parametros& params) {
    limpiaError();
    if (!m_db) {
        falla(SQLITE_MISUSE, QStringLiteral("la base de datos no está abierta"), sql);
        return {};
    }
    if (m_cerrada) {
        fallaCerrada();
        return {};
    }
    if (m_vigilancia)
        revisaVigiladas();
    if (!m_cache)
        m_cache = std::make_unique<Guardadas>();
    Guardadas& cache = *m_cache;
    if (m_vigilancia && !m_vigilancia->enTransaccion.isEmpty() && esDeshacer(sql))
        m_vigilancia->revisar = true;  // a savepoint's rollback calls no hook
    Prestada s;
    const auto guardada = cache.porTexto.find(sql);
    if (guardada != cache.porTexto.end() && !guardada->prestada) {
        guardada->prestada = true;
        guardada->uso = ++cache.reloj;
        if (guardada->esquema)
            olvidaEsquema();
        s = Prestada(guardada->s, Devuelve{&cache});
    } else {
        const QByteArray utf8 = sql.toUtf8();
        sqlite3_stmt* crudo = nullptr;
        const char* resto = nullptr;
        int rc = sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &crudo, &resto);
        Sentencia nueva(crudo);
        if (rc != SQLITE_OK) {
            falla(rc, QString::fromUtf8(sqlite3_errmsg(m_db)), sql);
            return {};
        }
        if (!nueva) {
            falla(SQLITE_MISUSE, QStringLiteral("instrucción vacía"), sql);
            return {};
        }
        if (!soloEspacios(resto)) {
            sqlite3_stmt* otro = nullptr;
            sqlite3_prepare_v2(m_db, resto, -1, &otro, nullptr);
            Sentencia segunda(otro);
            if (segunda) {
                falla(SQLITE_MISUSE, QStringLiteral("se esperaba una sola instrucción"), sql);
                return {};
            }
        }
        if (m_vigilancia && !m_vigilancia->pendientes.isEmpty() && !m_vigilancia->instalando) {
            // Prepared again once the tables it writes have their triggers,
            // so that it runs them.
            nueva.reset();
            vigilaPendientes();
            return prepara(sql, params);
        }
        const bool esquema = tocaEsquema(sql, nueva.get());
        if (esquema)
            olvidaEsquema();
        // The same text lent out already (a query inside a walk over its
        // own rows) gets a statement of its own, finalised after this use.
        const bool guardar = guardada == cache.porTexto.end();
        sqlite3_stmt* hecha = nueva.release();
        if (guardar)
            cache.guarda(sql, hecha, esquema);
        s = Prestada(hecha, Devuelve{guardar && cache.texto.contains(hecha) ? &cache : nullptr});
    }
    const int esperados = sqlite3_bind_parameter_count(s.get());
    if (esperados != params.size()) {
        falla(SQLITE_RANGE,
              QStringLiteral("la instrucción lleva %1 parámetros y se dieron %2").arg(esperados).arg(params.size()),
              sql);
        return {};
    }
    for (int i = 0; i < esperados; ++i)
        if (!enlaza(s.get(), i + 1, params.at(i))) {
            falla(sqlite3_errcode(m_db), QString::fromUtf8(sqlite3_errmsg(m_db)), sql);
            return {};
        }
    return s;
}

std::optional<bool> Base::devuelveFilas(const QString& sql) {
    const Prestada s = prepara(sql, {});
    if (!s)
        return std::nullopt;
    return sqlite3_column_count(s.get()) > 0;
}

Filas Base::consulta(const QString& sql, const Parametros& params) {
    Filas resultado;
    auto fracaso = [&]() {
        resultado.ok = false;
        resultado.error = m_error;
        resultado.filas.clear();
        return resultado;
    };
    const Prestada s = prepara(sql, params);
    if (!s)
        return fracaso();
    const int n = sqlite3_column_count(s.get());
    for (int i = 0; i < n; ++i)
        resultado.columnas.append(QString::fromUtf8(sqlite3_column_name(s.get(), i)));
    const auto cabecera = QSharedPointer<const Cabecera>::create(resultado.columnas);
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        QList<QVariant> valores;
        valores.reserve(n);
        for (int i = 0; i < n; ++i)
            valores.append(leeColumna(s.get(), i));
        resultado.filas.append(Fila(cabecera, std::move(valores)));
    }
    if (rc != SQLITE_DONE) {
        falla(rc, QString::fromUtf8(sqlite3_errmsg(m_db)), sql);
        return fracaso();
    }
    resultado.ok = true;
    return resultado;
}

bool Base::recorre(const QString& sql, const Parametros& params, const std::function<bool(const Cursor&)>& fn) {
    const Prestada s = prepara(sql, params);
    if (!s)
        return false;
    QStringList nombres;
    const int n = sqlite3_column_count(s.get());
    for (int i = 0; i < n; ++i)
        nombres.append(QString::fromUtf8(sqlite3_column_name(s.get(), i)));
    const Cursor cursor(s.get(), nombres);
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW)
        if (!fn(cursor))
            return true;
    if (rc != SQLITE_DONE)
        return falla(rc, QString::fromUtf8(sqlite3_errmsg(m_db)), sql);
    return true;
}

int Cursor::indice(const QString& nombre) const {
    for (int i = 0; i < m_nombres.size(); ++i)
        if (m_nombres.at(i).compare(nombre, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Cursor::Tipo Cursor::tipo(int i) const {
    if (!dentro(i))
        return Tipo::Nulo;
    switch (sqlite3_column_type(m_s, i)) {
    case SQLITE_INTEGER:
        return Tipo::Entero;
    case SQLITE_FLOAT:
        return Tipo::Real;
    case SQLITE_TEXT:
        return Tipo::Texto;
    case SQLITE_BLOB:
        return Tipo::Binario;
    default:
        return Tipo::Nulo;
    }
}

bool Cursor::esNulo(int i) const {
    return !dentro(i) || sqlite3_column_type(m_s, i) == SQLITE_NULL;
}

bool Cursor::esReal(int i) const {
    return dentro(i) && sqlite3_column_type(m_s, i) == SQLITE_FLOAT;
}

bool Cursor::esEntero(int i) const {
    return dentro(i) && sqlite3_column_type(m_s, i) == SQLITE_INTEGER;
}

QVariant Cursor::valor(int i) const {
    return dentro(i) ? leeColumna(m_s, i) : QVariant();
}

QByteArrayView Cursor::utf8(int i) const {
    if (!dentro(i))
        return {};
    // The cell looked up once, as crudo() reads it: sqlite3_column_text and
    // _bytes would each look it up again, and a long read takes several
    // cells of every row.
    sqlite3_value* x = sqlite3_column_value(m_s, i);
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(x));
    return p ? QByteArrayView(p, sqlite3_value_bytes(x)) : QByteArrayView();
}

QString Cursor::texto(int i) const {
    const QByteArrayView t = utf8(i);
    return t.data() ? QString::fromUtf8(t) : QString();
}

Cursor::Crudo Cursor::crudo(int i) const {
    Crudo v;
    if (!dentro(i))
        return v;
    // The cell's own value, read at once on the thread that steps the
    // statement (a connection is one thread's): sqlite3_column_type, _text
    // and _bytes would each look the cell up again.
    sqlite3_value* x = sqlite3_column_value(m_s, i);
    const int tipo = sqlite3_value_type(x);
    switch (tipo) {
    case SQLITE_INTEGER:
        v.tipo = Tipo::Entero;
        v.entero = sqlite3_value_int64(x);
        break;
    case SQLITE_FLOAT:
        v.tipo = Tipo::Real;
        v.real = sqlite3_value_double(x);
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        v.tipo = tipo == SQLITE_TEXT ? Tipo::Texto : Tipo::Binario;
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(x));
        if (p)
            v.utf8 = QByteArrayView(p, sqlite3_value_bytes(x));
        break;
    }
    default:
        break;
    }
    return v;
}

qlonglong Cursor::entero(int i) const {
    return dentro(i) ? qlonglong(sqlite3_column_int64(m_s, i)) : 0;
}

double Cursor::real(int i) const {
    return dentro(i) ? sqlite3_column_double(m_s, i) : 0.0;
}

Resultado Resultado::de(const Base& base) {
    const QString texto = base.ultimoTexto().isEmpty() ? QStringLiteral("Error en la base de datos") : base.ultimoTexto();
    Resultado r = fallo(texto, base.ultimoError());
    // A detail that only repeats the sentence with SQLite's own words for the
    // code (and the statement) tells the user nothing: it goes to the log. One
    // that says more (a trigger's reason) stays in the message.
    const QString generico = base.ultimoTexto() + QStringLiteral(" (") +
                             QString::fromUtf8(sqlite3_errstr(base.ultimoCodigo())) + QLatin1Char(')');
    r.detalleTecnico = r.detalle == generico || r.detalle.startsWith(generico + QStringLiteral(". Instrucción: "));
    return r;
}

QString Resultado::completo() const {
    if (detalle.isEmpty() || detalle == texto)
        return texto;
    if (detalleTecnico) {
        qWarning().noquote() << texto << "--" << detalle;
        return texto;
    }
    return texto + QStringLiteral("\n\n") + detalle;
}

Resultado Resultado::de(const Base& base, const QString& queSeHacia) {
    Resultado r = de(base);
    r.texto = queSeHacia + QStringLiteral(": ") + r.texto;
    return r;
}

QVariant Base::consultaValor(const QString& sql, const Parametros& params) {
    const Filas filas = consulta(sql, params);
    if (!filas.ok || filas.isEmpty())
        return QVariant();
    return filas.first().valor(0);
}

int Base::cambios() const {
    return m_db ? sqlite3_changes(m_db) : 0;
}

qint64 Base::ultimoId() const {
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

bool Base::enTransaccion() const {
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

QStringList Base::tablas() {
    QStringList nombres;
    const Filas filas = consulta(QStringLiteral(
        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
    for (const Fila& f : filas)
        nombres.append(f.texto(QStringLiteral("name")));
    std::sort(nombres.begin(), nombres.end(),
              [](const QString& a, const QString& b) { return comparaTexto(a, b) < 0; });
    return nombres;
}

QString Base::nombreTabla(const QString& tabla) {
    if (!m_cache)
        m_cache = std::make_unique<Guardadas>();
    if (!m_cache->tablas) {
        // Main first, then the attached files in the order SQLite resolves
        // an unqualified name: a unit of work reaches its year database's
        // tables by their own names. The first of a name wins.
        const Filas filas = consulta(QStringLiteral(
            "SELECT l.name FROM pragma_database_list AS d JOIN pragma_table_list AS l ON l.schema = d.name "
            "WHERE l.type = 'table' AND l.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY d.seq"));
        if (!filas.ok)
            return QString();
        QHash<QString, QString> porNombre;
        for (const Fila& f : filas) {
            const QString nombre = f.valor(0).toString();
            const QString clave = pliega(nombre);
            if (!porNombre.contains(clave))
                porNombre.insert(clave, nombre);
        }
        m_cache->tablas = std::move(porNombre);
    }
    return m_cache->tablas->value(pliega(nombreSinComillas(tabla)));
}

QList<InfoColumna> Base::columnas(const QString& tabla) {
    QList<InfoColumna> lista;
    const QString real = nombreTabla(tabla);
    if (real.isEmpty())
        return lista;
    if (const auto guardada = m_cache->columnas.constFind(real); guardada != m_cache->columnas.constEnd())
        return *guardada;
    const Filas filas = consulta(
        QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?) ORDER BY cid"), {real});
    if (!filas.ok)
        return lista;
    const QByteArray tablaUtf8 = real.toUtf8();
    for (const Fila& f : filas) {
        InfoColumna c{f.texto(QStringLiteral("name")), f.texto(QStringLiteral("type")), QStringLiteral("BINARY"),
                      f.sino(QStringLiteral("notnull")), f.valor(QStringLiteral("dflt_value")),
                      int(f.entero(QStringLiteral("pk")))};
        const char* colacion = nullptr;
        if (sqlite3_table_column_metadata(m_db, nullptr, tablaUtf8.constData(), c.nombre.toUtf8().constData(), nullptr,
                                          &colacion, nullptr, nullptr, nullptr) == SQLITE_OK &&
            colacion)
            c.colacion = QString::fromUtf8(colacion);
        lista.append(c);
    }
    m_cache->columnas.insert(real, lista);
    return lista;
}

QString Base::nombreColumna(const QString& tabla, const QString& columna) {
    const QString buscado = pliega(nombreSinComillas(columna));
    for (const InfoColumna& c : columnas(tabla))
        if (pliega(c.nombre) == buscado)
            return c.nombre;
    return QString();
}

bool Base::compactaA(const QString& destino) {
    limpiaError();
    if (!m_db)
        return fallaCon(SQLITE_MISUSE, kNoAbierta);
    if (QFileInfo::exists(destino))
        return fallaCon(SQLITE_CANTOPEN, QStringLiteral("Ya existe el fichero %1").arg(destino));
    if (enTransaccion())
        return fallaCon(SQLITE_MISUSE, QStringLiteral("No se puede compactar dentro de una transacción"));
    return ejecuta(QStringLiteral("VACUUM INTO ?"), {destino});
}

bool Base::adjunta(const QString& ruta, const QString& alias) {
    limpiaError();
    if (!aliasValido(alias))
        return fallaCon(SQLITE_MISUSE, QStringLiteral("Alias de base de datos no válido: %1").arg(alias));
    if (!QFileInfo(ruta).isFile())
        return fallaCon(SQLITE_CANTOPEN, QStringLiteral("No existe la base de datos %1").arg(ruta));
    if (!ejecuta(QStringLiteral("ATTACH DATABASE ? AS ") + comillas(alias), {ruta}) ||
        !ejecuta(QStringLiteral("PRAGMA ") + comillas(alias) + QStringLiteral(".journal_mode = DELETE")))
        return false;
    vigilaDeNuevo(alias);  // another file may have had the alias before
    return true;
}

bool Base::separa(const QString& alias) {
    limpiaError();
    if (!aliasValido(alias))
        return fallaCon(SQLITE_MISUSE, QStringLiteral("Alias de base de datos no válido: %1").arg(alias));
    olvidaClaves(*this, alias);
    vigilaDeNuevo(alias);
    return ejecuta(QStringLiteral("DETACH DATABASE ") + comillas(alias));
}

}  // namespace db
