#include "platform/db/funciones_sqlite.h"

#include "platform/db/patron_like.h"
#include "platform/db/texto_es.h"

#include <sqlite3.h>

namespace db {

namespace {

QString textoDe(sqlite3_value* v) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QString::fromUtf8(p, sqlite3_value_bytes(v));
}

void resultadoTexto(sqlite3_context* ctx, const QString& texto) {
    const QByteArray utf8 = texto.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

int comparaColacion(void*, int n1, const void* p1, int n2, const void* p2) {
    const auto* a = static_cast<const unsigned char*>(p1);
    const auto* b = static_cast<const unsigned char*>(p2);
    // Fast path for plain ASCII on both sides, folded to lower case exactly
    // as SQLite's own NOCASE does.
    const int n = n1 < n2 ? n1 : n2;
    bool ascii = true;
    for (int i = 0; i < n1 && ascii; ++i)
        ascii = a[i] < 0x80;
    for (int i = 0; i < n2 && ascii; ++i)
        ascii = b[i] < 0x80;
    if (ascii) {
        for (int i = 0; i < n; ++i) {
            const int ca = (a[i] >= 'A' && a[i] <= 'Z') ? a[i] + 32 : a[i];
            const int cb = (b[i] >= 'A' && b[i] <= 'Z') ? b[i] + 32 : b[i];
            if (ca != cb)
                return ca < cb ? -1 : 1;
        }
        return n1 == n2 ? 0 : (n1 < n2 ? -1 : 1);
    }
    return comparaTexto(QString::fromUtf8(reinterpret_cast<const char*>(a), n1),
                        QString::fromUtf8(reinterpret_cast<const char*>(b), n2));
}

void borraPatron(void* p) {
    delete static_cast<PatronLike*>(p);
}

// like(pattern, text [, escape]): "text LIKE pattern [ESCAPE e]".
void funcionLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return;  // Null
    const QString patron = textoDe(argv[0]);
    const int limite = sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1);
    if (sqlite3_value_bytes(argv[0]) > limite) {
        sqlite3_result_error(ctx, "LIKE or GLOB pattern too complex", -1);
        return;
    }
    QChar escape;
    if (argc == 3) {
        if (sqlite3_value_type(argv[2]) == SQLITE_NULL)
            return;
        const QString e = textoDe(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e.at(0);
    }
    auto* compilado = static_cast<PatronLike*>(sqlite3_get_auxdata(ctx, 0));
    if (!compilado || !compilado->esDe(patron, escape)) {
        compilado = new PatronLike(patron, escape);
        sqlite3_set_auxdata(ctx, 0, compilado, borraPatron);
        // SQLite may drop it at once (pattern not constant); fetch it back.
        compilado = static_cast<PatronLike*>(sqlite3_get_auxdata(ctx, 0));
        if (!compilado) {
            sqlite3_result_int(ctx, PatronLike(patron, escape).coincide(textoDe(argv[1])) ? 1 : 0);
            return;
        }
    }
    sqlite3_result_int(ctx, compilado->coincide(textoDe(argv[1])) ? 1 : 0);
}

void funcionLower(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    resultadoTexto(ctx, textoDe(argv[0]).toLower());
}

void funcionUpper(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    resultadoTexto(ctx, textoDe(argv[0]).toUpper());
}

// es_clave(x): the fold our NOCASE compares by, so an index on it orders
// rows exactly as our "=" matches them.
void funcionClave(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    resultadoTexto(ctx, pliega(textoDe(argv[0])));
}

}  // namespace

int registraFuncionesEspanol(sqlite3* db) {
    const int marcas = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    int rc = sqlite3_create_collation(db, "NOCASE", SQLITE_UTF8, nullptr, comparaColacion);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "like", 2, marcas, nullptr, funcionLike, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "like", 3, marcas, nullptr, funcionLike, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "lower", 1, marcas, nullptr, funcionLower, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "upper", 1, marcas, nullptr, funcionUpper, nullptr, nullptr);
    // Innocuous: an index or a view of the file may call it, and it reads
    // nothing but its argument.
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "es_clave", 1, marcas | SQLITE_INNOCUOUS, nullptr, funcionClave, nullptr,
                                     nullptr);
    return rc;
}

QString expresionClave(const QString& columna) {
    return QStringLiteral("es_clave(") + comillas(columna) + QLatin1Char(')');
}

RangoPrefijo rangoPrefijo(const QString& columna, const QString& prefijo) {
    const QString expresion = expresionClave(columna);
    const QString desde = pliega(prefijo);
    // U+10FFFF is the last code point: every text that starts with the
    // folded prefix sorts below the prefix followed by it.
    return {expresion + QStringLiteral(" >= ? AND ") + expresion + QStringLiteral(" < ?"),
            {desde, desde + QString::fromUcs4(U"\U0010FFFF")}};
}

}  // namespace db
