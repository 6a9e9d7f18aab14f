#include "masters/articulos/localizador_articulos.h"

#include "core/datos/esquema_catalogo.h"
#include "platform/db/base.h"
#include "platform/db/cursor.h"
#include "platform/db/texto_es.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The article locator's tuned search: the brand box read through the
// brands' own index, and the rows sorted here rather than by the
// database's sorter. Its benchmark (ostrevane-bench localizador) checks it
// against the generic search over the whole table.

namespace articulosLocalizador {

namespace {

// The most that working buffers kept from one search to the next may hold.
constexpr size_t kMaximoGuardado = size_t(8) << 20;

const QString kColumnaMarca = QStringLiteral("Marca");

// The brand box: the one box that looks for a text in the brand alone; -1
// when the description has none.
int cajaMarca(const localizador::Descripcion& d) {
    for (int i = 0; i < d.filtros.size(); ++i) {
        const QList<localizador::Condicion>& a = d.filtros.at(i).alternativas;
        if (a.size() == 1 && a.first().modo == localizador::Modo::Contiene &&
            a.first().columna.compare(kColumnaMarca, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString exacta(const QString& columna) {
    return db::comillas(columna) + QStringLiteral(" COLLATE BINARY");
}

// The brands that hold `texto` (the box's own LIKE), read through the
// brands' index: each distinct brand is the least one above the last, a
// seek. None when there are more than kMaximoMarcas brands, when a
// matching one's bytes are not UTF-8 (it would be bound back changed), or
// when the file lacks the index or fails to read it: the search then reads
// as without them (and a file that cannot be read fails there).
std::optional<db::Parametros> marcasConTexto(db::Base& base, const localizador::Descripcion& d, const QString& texto) {
    // INDEXED BY fails the statement in a file without the index instead of
    // reading the whole table at each step.
    const QString columna = exacta(kColumnaMarca);
    const QString desde = db::comillas(d.tabla) + QStringLiteral(" INDEXED BY ") +
                          db::comillas(esquema::nombreIndice(d.tabla, kColumnaMarca));
    const QString sql = QStringLiteral("WITH RECURSIVE v(x) AS (SELECT (SELECT MIN(") + columna + QStringLiteral(") FROM ") +
                        desde + QStringLiteral(") UNION ALL SELECT (SELECT MIN(") + columna + QStringLiteral(") FROM ") +
                        desde + QStringLiteral(" WHERE ") + columna +
                        QStringLiteral(" > x) FROM v WHERE x IS NOT NULL) SELECT x, x LIKE ?") + db::kEscapeLike +
                        QStringLiteral(" FROM v WHERE x IS NOT NULL LIMIT ?");
    const QString patron = QLatin1Char('%') + db::literalLike(texto) + QLatin1Char('%');
    db::Parametros halladas;
    int leidas = 0;
    bool exactas = true;
    const bool ok = base.paraCada(sql, {patron, kMaximoMarcas + 1}, [&](const db::Cursor& fila) {
        ++leidas;
        if (fila.entero(1) == 0)
            return;
        const QVariant v = fila.valor(0);
        exactas = exactas && (v.typeId() != QMetaType::QString || v.toString().toUtf8() == fila.utf8(0));
        halladas.append(v);
    });
    if (!ok || !exactas || leidas > kMaximoMarcas)
        return std::nullopt;
    return halladas;
}

// The rows of the brands found, in the table's order (the rowid's) as every
// other form reads them: one brand through its index entries, which stand
// in that order; several through the set of their rowids. `comparada`: the
// trigram index finds the rows already, and the brands are only compared
// (the unary plus keeps the database from walking both indexes at once).
localizador::Busqueda::Otra deMarcas(const localizador::Descripcion& d, const db::Parametros& marcas, bool comparada) {
    if (marcas.isEmpty())
        return {QStringLiteral("0"), {}};
    const QStringList huecos(marcas.size(), QStringLiteral("?"));
    const QString lista = QStringLiteral(" IN (") + huecos.join(QStringLiteral(", ")) + u')';
    if (comparada)
        return {u'+' + exacta(kColumnaMarca) + lista, marcas};
    if (marcas.size() == 1)
        return {exacta(kColumnaMarca) + QStringLiteral(" = ?"), marcas};
    return {db::comillas(d.tabla) + QStringLiteral(".rowid IN (SELECT rowid FROM ") + db::comillas(d.tabla) +
                QStringLiteral(" WHERE ") + exacta(kColumnaMarca) + lista + u')',
            marcas};
}

// New row i of `t` is what row origen[i] held.
void reordena(localizador::Tabla* t, const std::vector<int>& origen) {
    // The new rows are written into the buffers of the last reorder, which
    // then keep the old ones: no block asked of the system at every search.
    thread_local std::string nuevos;
    thread_local std::vector<size_t> nuevosFines;
    nuevos.clear();
    nuevos.reserve(t->datos.size());
    nuevosFines.clear();
    nuevosFines.reserve(t->fines.size());
    const size_t columnas = size_t(t->columnas);
    for (const int f : origen) {
        const size_t primera = size_t(f) * columnas;
        const size_t inicio = primera > 0 ? t->fines[primera - 1] : 0;
        const size_t base = nuevos.size();
        // A row's cells stand together: one copy, its ends moved.
        nuevos.append(t->datos, inicio, t->fines[primera + columnas - 1] - inicio);
        for (size_t c = 0; c < columnas; ++c)
            nuevosFines.push_back(t->fines[primera + c] - inicio + base);
    }
    t->datos.swap(nuevos);
    t->fines.swap(nuevosFines);
    if (nuevos.capacity() > kMaximoGuardado) {
        std::string().swap(nuevos);
        std::vector<size_t>().swap(nuevosFines);
    }
}

// Sorting the rows in our code, where the order's column is one of those
// read and compares under our NOCASE collation: the sorter of the database
// would copy every row read into records of its own to compare them by the
// same function. Equal rows keep the table's order, as the database's sort
// of the rows read from the table does: their rowids, read after the
// columns shown, since an index may give them in its own order.
struct OrdenPropio {
    int columna = -1;  // among those read; -1: the statement sorts
    int columnaRowid = -1;
    bool descendente = false;
    std::vector<localizador::OrdenValor> valores;  // the order's value of each row
    std::vector<qint64> rowids;

    void anota(const db::Cursor& c) {
        valores.push_back(localizador::OrdenValor::de(c, columna));
        rowids.push_back(c.entero(columnaRowid));
    }

    void ordena(localizador::Tabla* t) const {
        // One sort key a text (db::claveUtf8), compared byte by byte, its
        // first eight bytes held as a number beside the row, which settles
        // most comparisons without reading the keys; a text the key cannot
        // stand for is compared by the collation itself.
        struct Clave {
            std::uint64_t prefijo;  // high byte first, zeros past the key's end
            size_t desde;
            std::uint32_t largo;
            int fila;
            bool conClave;
        };
        const int filas = t->filas();
        // Kept from search to search (as long as they stay small): a new
        // block of this size every search is one the system hands over
        // page by page again.
        thread_local std::vector<Clave> claves;
        thread_local std::string bytes;
        thread_local std::vector<int> origen;
        claves.resize(static_cast<size_t>(filas));
        bytes.clear();
        for (int f = 0; f < filas; ++f) {
            const QByteArrayView v = t->utf8(f, columna);
            Clave& k = claves[size_t(f)];
            k = {0, bytes.size(), 0, f, false};
            k.conClave = valores[size_t(f)].clase == 2 && db::claveUtf8(v.data(), int(v.size()), bytes);
            k.largo = std::uint32_t(bytes.size() - k.desde);
            for (size_t i = 0; i < std::min<size_t>(8, k.largo); ++i)
                k.prefijo |= std::uint64_t(static_cast<unsigned char>(bytes[k.desde + i])) << (56 - 8 * i);
        }
        const auto compara = [&](const Clave& a, const Clave& b) {
            if (a.conClave && b.conClave) {
                if (a.prefijo != b.prefijo)
                    return a.prefijo < b.prefijo ? -1 : 1;
                // As memcmp: the bytes compared unsigned.
                const int r = std::string_view(bytes.data() + a.desde, a.largo)
                                  .compare(std::string_view(bytes.data() + b.desde, b.largo));
                return r < 0 ? -1 : (r > 0 ? 1 : 0);
            }
            return localizador::comparaOrden(valores[size_t(a.fila)], t->utf8(a.fila, columna),
                                             valores[size_t(b.fila)], t->utf8(b.fila, columna), true);
        };
        std::sort(claves.begin(), claves.end(), [&](const Clave& a, const Clave& b) {
            const int r = compara(a, b);
            return r != 0 ? (descendente ? r > 0 : r < 0) : rowids[size_t(a.fila)] < rowids[size_t(b.fila)];
        });
        origen.resize(static_cast<size_t>(filas));
        for (size_t i = 0; i < origen.size(); ++i)
            origen[i] = claves[i].fila;
        reordena(t, origen);
        if (bytes.capacity() > kMaximoGuardado) {
            std::string().swap(bytes);
            std::vector<Clave>().swap(claves);
            std::vector<int>().swap(origen);
        }
    }
};

OrdenPropio ordenPropio(db::Base& base, const localizador::Descripcion& d, const localizador::Busqueda& b) {
    OrdenPropio o;
    for (int i = 0; i < b.columnas.size(); ++i)
        if (b.columnas.at(i).campo.compare(b.orden, Qt::CaseInsensitive) == 0) {
            o.columna = i;
            break;
        }
    if (o.columna < 0)
        return o;
    for (const db::InfoColumna& c : base.columnas(d.tabla))
        if (c.nombre.compare(b.orden, Qt::CaseInsensitive) == 0 && c.colacion.compare(QLatin1String("NOCASE"), Qt::CaseInsensitive) == 0) {
            o.descendente = b.descendente;
            return o;
        }
    o.columna = -1;
    return o;
}

}  // namespace

db::Resultado sentencia(db::Base& base, const localizador::Descripcion& d, const localizador::Busqueda& b,
                        localizador::Sentencia* s) {
    const int caja = cajaMarca(d);
    const QString texto = caja >= 0 ? b.textos.value(caja) : QString();
    const std::optional<db::Parametros> marcas =
        texto.isEmpty() ? std::nullopt : marcasConTexto(base, d, texto);
    if (!marcas)
        return localizador::componeSentencia(d, b, s);
    // The other boxes as the generic search asks them, the brands found
    // first among the further conditions.
    localizador::Busqueda resto = b;
    resto.textos[caja] = QString();
    if (db::Resultado r = localizador::componeSentencia(d, resto, s); !r)
        return r;
    resto.otras.prepend(deMarcas(d, *marcas, s->desdeIndiceTexto));
    return localizador::componeSentencia(d, resto, s);
}

db::Resultado busca(db::Base& base, const localizador::Descripcion& d, const localizador::Busqueda& b,
                    localizador::Tabla* tabla) {
    localizador::Sentencia s;
    if (db::Resultado r = sentencia(base, d, b, &s); !r) {
        *tabla = {};
        return r;
    }
    const QString rowid = db::comillas(d.tabla) + QStringLiteral(".rowid");
    OrdenPropio orden = ordenPropio(base, d, b);
    if (orden.columna < 0) {
        s.sql += QStringLiteral(", ") + rowid;
        return localizador::lee(base, s, b, tabla);
    }
    s.sql.truncate(s.finSinOrden);
    s.sql.insert(s.finColumnas, QStringLiteral(", ") + rowid);
    orden.columnaRowid = int(b.columnas.size());
    // Its kind before its text: reading a value as text may change the kind
    // the database reports.
    const db::Resultado r = localizador::lee(base, s, b, tabla, [&orden](const db::Cursor& c) { orden.anota(c); });
    if (r)
        orden.ordena(tabla);
    return r;
}

}  // namespace articulosLocalizador
