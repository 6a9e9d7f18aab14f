#include "platform/db/funciones_sqlite.h"

#include "platform/db/claves.h"
#include "platform/db/patron_like.h"
#include "platform/db/texto_es.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

namespace db {

int comparaNocase(const char* p1, int n1, const char* p2, int n2) {
    const auto* a = reinterpret_cast<const unsigned char*>(p1);
    const auto* b = reinterpret_cast<const unsigned char*>(p2);
    // The common start is passed over without decoding: equal bytes are
    // equal letters, and ASCII letters are folded to lower case exactly as
    // SQLite's own NOCASE does. Every letter weighs on its own in
    // comparaTexto, so an ASCII difference there decides, and an equal start
    // leaves the rest to decide: only from the first letter that differs and
    // is not ASCII on does the text need the slow comparison.
    const int n = n1 < n2 ? n1 : n2;
    int i = 0;
    // Eight equal bytes at a time first: rows sorted by name share long
    // starts, and many names are the same.
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y) {
            // Straight to the first byte that differs.
            if constexpr (std::endian::native == std::endian::little)
                i += std::countr_zero(x ^ y) / 8;
            break;
        }
    }
    for (; i < n; ++i) {
        if (a[i] == b[i])
            continue;
        if (a[i] >= 0x80 || b[i] >= 0x80)
            break;
        const int ca = (a[i] >= 'A' && a[i] <= 'Z') ? a[i] + 32 : a[i];
        const int cb = (b[i] >= 'A' && b[i] <= 'Z') ? b[i] + 32 : b[i];
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // Only right after an ASCII byte does a letter surely begin in both
    // texts: a non-ASCII byte there may be part of a letter, or of a broken
    // sequence whose reading depends on the bytes after it ("\xC3" alone
    // and "\xC3\xA1" are two different letters). The start before it reads
    // alike in both, so the rest decides.
    if (i == n && (n == 0 || a[n - 1] < 0x80 || n1 == n2)) {
        // One is the start of the other (as letters: the bytes are equal or
        // ASCII letters alike but for case), or both are the same letters.
        return n1 == n2 ? 0 : (n1 < n2 ? -1 : 1);
    }
    while (i > 0 && a[i - 1] >= 0x80)
        --i;
    return comparaTextoUtf8(reinterpret_cast<const char*>(a + i), n1 - i, reinterpret_cast<const char*>(b + i), n2 - i);
}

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
    return comparaNocase(static_cast<const char*>(p1), n1, static_cast<const char*>(p2), n2);
}

void borraPatron(void* p) {
    delete static_cast<PatronLike*>(p);
}

// like(pattern, text [, escape]): "text LIKE pattern [ESCAPE e]". Called
// once per row of a search: the pattern is compiled once per statement and
// the row's text is matched on its UTF-8 bytes.
void funcionLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // SQLite keeps a compiled pattern only while its argument holds the
    // same value (a literal or a bound parameter of one run), as its own
    // regexp() relies on; the escape's slot holds the same pattern then.
    // The next rows of the search need not read and check them again.
    if (const auto* hecho = static_cast<const PatronLike*>(sqlite3_get_auxdata(ctx, 0));
        hecho && (argc == 2 || sqlite3_get_auxdata(ctx, 2) == hecho)) {
        if (sqlite3_value_type(argv[1]) == SQLITE_NULL)
            return;  // Null
        const auto* texto = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
        sqlite3_result_int(ctx, hecho->coincideUtf8(texto, sqlite3_value_bytes(argv[1])) ? 1 : 0);
        return;
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return;  // Null
    const auto* patron = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int bytesPatron = sqlite3_value_bytes(argv[0]);
    const int limite = sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1);
    if (bytesPatron > limite) {
        sqlite3_result_error(ctx, "LIKE or GLOB pattern too complex", -1);
        return;
    }
    QChar escape;
    if (argc == 3) {
        if (sqlite3_value_type(argv[2]) == SQLITE_NULL)
            return;
        const auto* e = reinterpret_cast<const char*>(sqlite3_value_text(argv[2]));
        const int bytes = sqlite3_value_bytes(argv[2]);
        const QString texto = bytes == 1 ? QString() : QString::fromUtf8(e, bytes);
        if (bytes != 1 && texto.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = bytes == 1 ? QChar(QLatin1Char(e[0])) : texto.at(0);
    }
    const auto* texto = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    const int bytesTexto = sqlite3_value_bytes(argv[1]);
    auto* compilado = static_cast<PatronLike*>(sqlite3_get_auxdata(ctx, 0));
    if (!compilado || !compilado->esDeUtf8(patron, bytesPatron, escape)) {
        compilado = new PatronLike(QString::fromUtf8(patron, bytesPatron), escape);
        sqlite3_set_auxdata(ctx, 0, compilado, borraPatron);
        // SQLite may drop it at once (pattern not constant); fetch it back.
        compilado = static_cast<PatronLike*>(sqlite3_get_auxdata(ctx, 0));
        if (compilado && argc == 3)
            sqlite3_set_auxdata(ctx, 2, compilado, nullptr);  // owned by the pattern's slot
        if (!compilado) {
            const PatronLike unaVez(QString::fromUtf8(patron, bytesPatron), escape);
            sqlite3_result_int(ctx, unaVez.coincideUtf8(texto, bytesTexto) ? 1 : 0);
            return;
        }
    }
    sqlite3_result_int(ctx, compilado->coincideUtf8(texto, bytesTexto) ? 1 : 0);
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

// es_clave(x): the fold our NOCASE compares by, the value of a key column
// (claves.h), so its index orders rows exactly as our "=" matches them.
void funcionClave(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    // Plain ASCII folds to lower case byte by byte (what pliega() gives it),
    // without a QString: the key of every row when an index is built.
    const auto* p = sqlite3_value_text(argv[0]);
    const int n = sqlite3_value_bytes(argv[0]);
    thread_local std::string plegado;
    plegado.assign(reinterpret_cast<const char*>(p), size_t(n));
    for (char& c : plegado) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            resultadoTexto(ctx, pliega(textoDe(argv[0])));
            return;
        }
        if (c >= 'A' && c <= 'Z')
            c = char(c + 32);
    }
    sqlite3_result_text(ctx, plegado.data(), n, SQLITE_TRANSIENT);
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
    // Innocuous: it reads nothing but its argument (our TEMP triggers call it).
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "es_clave", 1, marcas | SQLITE_INNOCUOUS, nullptr, funcionClave, nullptr,
                                     nullptr);
    return rc;
}

QString expresionClave(const QString& columna) {
    return comillas(columnaClave(columna));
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
