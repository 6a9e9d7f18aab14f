#include "core/dialogos/localizador.h"

#include "core/datos/bases.h"
#include "core/datos/esquema_catalogo.h"
#include "core/datos/reloj.h"
#include "platform/db/base.h"
#include "platform/db/cursor.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/indice_texto.h"
#include "platform/db/texto_es.h"
#include "platform/vb/numeros.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace localizador {

namespace {

// The most that working buffers kept from one search to the next may hold.
constexpr size_t kScratchMaximo = size_t(8) << 20;

bool esDe(const Descripcion& d, const QString& columna) {
    for (const Columna& c : d.columnas)
        if (c.campo.compare(columna, Qt::CaseInsensitive) == 0)
            return true;
    for (const Filtro& f : d.filtros)
        for (const Condicion& a : f.alternativas)
            if (a.columna.compare(columna, Qt::CaseInsensitive) == 0)
                return true;
    return d.otrasColumnas.contains(columna, Qt::CaseInsensitive) || columna.compare(d.clave, Qt::CaseInsensitive) == 0;
}

// One condition of the statement with the values it binds.
struct Parte {
    QString sql;
    db::Parametros valores;
};

// Whether an index serves an alternative for this text: the key column of
// a text key, the trigram index for a text of three characters or more.
bool indexada(const Descripcion& d, const Condicion& c, const QString& texto) {
    if (c.modo == Modo::Numero)
        return true;  // compared as it stands, with or without an index
    if (c.modo == Modo::Patron)
        return false;  // LIKE scans
    if (c.modo == Modo::Contiene)
        return d.textos && d.textos->columnas.contains(c.columna, Qt::CaseInsensitive) && db::sirveIndiceTexto(texto);
    return d.claves.contains(c.columna, Qt::CaseInsensitive);
}

// Jet's "*" as "%", every other character taken literally.
QString patronAsterisco(const QString& texto) {
    const QStringList trozos = texto.split(QLatin1Char('*'));
    QStringList r;
    r.reserve(trozos.size());
    for (const QString& t : trozos)
        r.append(db::literalLike(t));
    return r.join(QLatin1Char('%'));
}

Parte contiene(const Condicion& c, const QString& texto) {
    return {db::comillas(c.columna) + QStringLiteral(" LIKE ?") + db::kEscapeLike,
            {QLatin1Char('%') + db::literalLike(texto) + QLatin1Char('%')}};
}

// One alternative of a box. `indices`: every alternative of the box has an
// index, so the indexed forms are written (the database joins them);
// otherwise the box scans anyway and each is compared as it stands: an
// equal key through the column's own collation, which matches exactly as
// the key does and costs no call of ours on every row.
Parte condicion(const Descripcion& d, const Condicion& c, const QString& texto, bool indices) {
    switch (c.modo) {
    case Modo::Contiene: {
        Parte p = contiene(c, texto);
        if (!indices)
            return p;
        const db::FiltroTexto f = db::filtroTexto(*d.textos, {{c.columna, texto}});
        return {u'(' + f.sql + QStringLiteral(" AND ") + p.sql + u')', db::Parametros{f.consulta} + p.valores};
    }
    case Modo::Empieza:
        if (indices) {
            const db::RangoPrefijo r = db::rangoPrefijo(c.columna, texto);
            return {r.sql, r.valores};
        }
        return {db::comillas(c.columna) + QStringLiteral(" LIKE ?") + db::kEscapeLike, {db::literalLike(texto) + u'%'}};
    case Modo::Igual:
        if (indices)
            return {db::expresionClave(c.columna) + QStringLiteral(" = ?"), {db::pliega(texto)}};
        return {db::comillas(c.columna) + QStringLiteral(" = ?"), {texto}};
    case Modo::Numero:
        return {db::comillas(c.columna) + QStringLiteral(" = ?"), {qlonglong(vb::Val(texto))}};
    case Modo::Patron:
        return {db::comillas(c.columna) + QStringLiteral(" LIKE ?") + db::kEscapeLike, {patronAsterisco(texto)}};
    }
    return {};
}

// The one box of a column of few values (Descripcion::pocosValores) that
// holds a contains search of that column alone; null for any other box.
const Condicion* dePocosValores(const Descripcion& d, const Filtro& f) {
    if (f.alternativas.size() != 1)
        return nullptr;
    const Condicion& c = f.alternativas.first();
    return c.modo == Modo::Contiene && d.pocosValores.contains(c.columna, Qt::CaseInsensitive) ? &c : nullptr;
}

QString exacta(const QString& columna) {
    return db::comillas(columna) + QStringLiteral(" COLLATE BINARY");
}

// The rows of the values found, in the table's order (the rowid's) as every
// other form reads them: one value through its index entries, which stand
// in that order; several through the set of their rowids. `comparada`: the
// trigram index finds the rows already, and the values are only compared
// (the unary plus keeps the database from walking both indexes at once).
Parte deValores(const Descripcion& d, const Condicion& c, const db::Parametros& valores, bool comparada) {
    if (valores.isEmpty())
        return {QStringLiteral("0"), {}};
    const QStringList marcas(valores.size(), QStringLiteral("?"));
    const QString lista = QStringLiteral(" IN (") + marcas.join(QStringLiteral(", ")) + u')';
    if (comparada)
        return {u'+' + exacta(c.columna) + lista, valores};
    if (valores.size() == 1)
        return {exacta(c.columna) + QStringLiteral(" = ?"), valores};
    return {db::comillas(d.tabla) + QStringLiteral(".rowid IN (SELECT rowid FROM ") + db::comillas(d.tabla) +
                QStringLiteral(" WHERE ") + exacta(c.columna) + lista + u')',
            valores};
}

QString literal(const QVariant& v) {
    if (!v.isValid())
        return QStringLiteral("NULL");
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(v.toDouble(), 'g', 17);
    default: {
        QString t = v.toString();
        t.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + t + QLatin1Char('\'');
    }
    }
}

}  // namespace

// Read straight from the row, without a QVariant or a QString between: a
// whole number's digits without SQLite's text copy, a real as the runtime
// writes it.
void anadeCelda(std::string& destino, const db::Cursor& c, int i) {
    const db::Cursor::Crudo v = c.crudo(i);
    switch (v.tipo) {
    case db::Cursor::Tipo::Nulo:
        break;
    case db::Cursor::Tipo::Real: {
        const db::TextoCorto t = vb::CStrCorto(v.real);
        destino.append(t.letras, size_t(t.largo));
        break;
    }
    case db::Cursor::Tipo::Entero: {
        char buf[24];
        destino.append(buf, size_t(std::to_chars(buf, buf + sizeof buf, v.entero).ptr - buf));
        break;
    }
    default:
        destino.append(v.utf8.data(), size_t(v.utf8.size()));
    }
}

QString textoCelda(const db::Cursor& c, int i) {
    std::string t;
    anadeCelda(t, c, i);
    return QString::fromUtf8(t.data(), qsizetype(t.size()));
}

QByteArrayView Tabla::utf8(int fila, int columna) const {
    const size_t i = size_t(fila) * size_t(columnas) + size_t(columna);
    const size_t inicio = i > 0 ? fines[i - 1] : 0;
    return QByteArrayView(datos.data() + inicio, qsizetype(fines[i] - inicio));
}

void Tabla::anadeFila(const db::Cursor& c) {
    for (int i = 0; i < columnas; ++i) {
        anadeCelda(datos, c, i);
        fines.push_back(datos.size());
    }
}

void Tabla::quitaFilas(int desde, int hasta) {
    const size_t c0 = size_t(desde) * size_t(columnas);
    const size_t c1 = size_t(hasta) * size_t(columnas);
    if (c0 >= c1)
        return;
    const size_t b0 = c0 > 0 ? fines[c0 - 1] : 0;
    const size_t b1 = fines[c1 - 1];
    datos.erase(b0, b1 - b0);
    fines.erase(fines.begin() + qsizetype(c0), fines.begin() + qsizetype(c1));
    for (size_t i = c0; i < fines.size(); ++i)
        fines[i] -= b1 - b0;
}

void Tabla::reordena(const std::vector<int>& origen) {
    // The new rows are written into the buffers of the last reorder, which
    // then keep the old ones: no block asked of the system at every search.
    thread_local std::string nuevos;
    thread_local std::vector<size_t> nuevosFines;
    nuevos.clear();
    nuevos.reserve(datos.size());
    nuevosFines.clear();
    nuevosFines.reserve(fines.size());
    for (const int f : origen) {
        const size_t primera = size_t(f) * size_t(columnas);
        const size_t inicio = primera > 0 ? fines[primera - 1] : 0;
        const size_t base = nuevos.size();
        // A row's cells stand together: one copy, its ends moved.
        nuevos.append(datos, inicio, fines[primera + size_t(columnas) - 1] - inicio);
        for (int c = 0; c < columnas; ++c)
            nuevosFines.push_back(fines[primera + size_t(c)] - inicio + base);
    }
    datos.swap(nuevos);
    fines.swap(nuevosFines);
    if (nuevos.capacity() > kScratchMaximo) {
        std::string().swap(nuevos);
        std::vector<size_t>().swap(nuevosFines);
    }
}

QString Sentencia::conLiterales() const {
    QString r;
    r.reserve(sql.size() + 64);
    int n = 0;
    bool enTexto = false;
    for (QChar c : sql) {
        if (c == QLatin1Char('\''))
            enTexto = !enTexto;
        if (c == QLatin1Char('?') && !enTexto) {
            r += literal(valores.value(n++));
            continue;
        }
        r += c;
    }
    return r;
}

void valoresDeCajas(db::Base& base, const Descripcion& d, const Busqueda& b, ValoresDeCajas* valores) {
    valores->clear();
    for (int i = 0; i < d.filtros.size(); ++i) {
        const QString texto = b.textos.value(i);
        const Condicion* c = dePocosValores(d, d.filtros.at(i));
        if (texto.isEmpty() || !c)
            continue;
        // Each distinct value is the least one above the last: a seek into
        // the index. INDEXED BY fails the statement in a file without the
        // index, which then searches as without it, instead of reading the
        // whole table at each step.
        const QString columna = exacta(c->columna);
        const QString desde = db::comillas(d.tabla) + QStringLiteral(" INDEXED BY ") +
                              db::comillas(esquema::nombreIndice(d.tabla, c->columna));
        const QString sql = QStringLiteral("WITH RECURSIVE v(x) AS (SELECT (SELECT MIN(") + columna + QStringLiteral(") FROM ") +
                            desde + QStringLiteral(") UNION ALL SELECT (SELECT MIN(") + columna + QStringLiteral(") FROM ") +
                            desde + QStringLiteral(" WHERE ") + columna +
                            QStringLiteral(" > x) FROM v WHERE x IS NOT NULL) SELECT x, x LIKE ?") + db::kEscapeLike +
                            QStringLiteral(" FROM v WHERE x IS NOT NULL LIMIT ?");
        db::Parametros hallados;
        int leidos = 0;
        bool exactos = true;  // each value bound back as the very bytes stored
        const bool ok = base.paraCada(sql, {contiene(*c, texto).valores.first(), kMaximoValores + 1},
                                      [&](const db::Cursor& fila) {
                                          ++leidos;
                                          if (fila.entero(1) == 0)
                                              return;
                                          const QVariant v = fila.valor(0);
                                          // A text that is not UTF-8 would come back changed.
                                          exactos = exactos && (v.typeId() != QMetaType::QString ||
                                                                v.toString().toUtf8() == fila.utf8(0));
                                          hallados.append(v);
                                      });
        if (ok && exactos && leidos <= kMaximoValores)
            valores->insert(i, hallados);
    }
}

db::Resultado sentenciaDeBusqueda(db::Base& base, const Descripcion& d, const Busqueda& b, Sentencia* s) {
    ValoresDeCajas valores;
    valoresDeCajas(base, d, b, &valores);
    return componeSentencia(d, b, s, valores);
}

db::Resultado componeSentencia(const Descripcion& d, const Busqueda& b, Sentencia* s, const ValoresDeCajas& valores) {
    *s = {};
    // Only names the description lists become SQL text.
    if (!d.ordenes.contains(b.orden, Qt::CaseInsensitive))
        return db::Resultado::fallo(QStringLiteral("No se ha indicado el orden de la búsqueda."), b.orden);
    QStringList seleccion;
    for (const Columna& c : b.columnas) {
        if (!esDe(d, c.campo))
            return db::Resultado::fallo(QStringLiteral("La búsqueda pide una columna desconocida."), c.campo);
        seleccion.append(db::comillas(c.campo));
    }
    if (seleccion.isEmpty())
        return db::Resultado::fallo(QStringLiteral("La búsqueda no tiene columnas."));
    QList<Parte> condiciones;
    // The contains searches of one-column boxes that the trigram index
    // serves, asked of it at once (each keeps its exact LIKE).
    QList<std::pair<QString, QString>> enIndice;
    QList<int> porValores;  // the boxes of a column of few values
    for (int i = 0; i < d.filtros.size(); ++i) {
        const QString texto = b.textos.value(i);
        if (texto.isEmpty())
            continue;
        const QList<Condicion>& lista = d.filtros.at(i).alternativas;
        if (valores.contains(i) && dePocosValores(d, d.filtros.at(i))) {
            porValores.append(i);
            continue;
        }
        const bool indices = std::all_of(lista.cbegin(), lista.cend(), [&](const Condicion& c) {
            return indexada(d, c, texto);
        });
        if (lista.size() == 1 && lista.first().modo == Modo::Contiene && indices) {
            enIndice.append({lista.first().columna, texto});
            condiciones.append(contiene(lista.first(), texto));
            continue;
        }
        QList<Parte> alternativas;
        for (const Condicion& c : lista)
            alternativas.append(condicion(d, c, texto, indices));
        if (alternativas.size() == 1) {
            condiciones.append(alternativas.first());
        } else if (!alternativas.isEmpty()) {
            Parte o;
            for (const Parte& p : alternativas) {
                o.sql += (o.sql.isEmpty() ? QString() : QStringLiteral(" OR ")) + p.sql;
                o.valores += p.valores;
            }
            o.sql = u'(' + o.sql + u')';
            condiciones.append(o);
        }
    }
    for (const int i : porValores)
        condiciones.append(deValores(d, d.filtros.at(i).alternativas.first(), valores.value(i), !enIndice.isEmpty()));
    // The index's rows, joined to the table, are what the search reads.
    QString desde = db::comillas(d.tabla);
    if (!enIndice.isEmpty()) {
        const db::FiltroTexto f = db::desdeTexto(*d.textos, enIndice);
        desde = f.sql;
        s->valores.append(f.consulta);
    }
    for (const Busqueda::Otra& o : b.otras)
        condiciones.append({o.sql, o.valores});
    QStringList donde;
    for (const Parte& p : condiciones) {
        donde.append(p.sql);
        s->valores += p.valores;
    }
    if (!d.columnaFecha.isEmpty() && b.desde.isValid() && b.hasta.isValid()) {
        const bool dia = d.formaFecha == Descripcion::FormaFecha::Dia;
        // A unary plus keeps the value and leaves the index alone.
        const QString fecha = (b.recorreTabla ? QStringLiteral("+") : QString()) + db::comillas(d.columnaFecha);
        donde.append(fecha + QStringLiteral(" >= ? AND ") + fecha + (dia ? QStringLiteral(" <= ?") : QStringLiteral(" < ?")));
        s->valores.append(b.desde.toString(dia ? QStringLiteral("yyyyMMdd") : QStringLiteral("yyyy-MM-dd")));
        s->valores.append(dia ? b.hasta.toString(QStringLiteral("yyyyMMdd"))
                              : b.hasta.addDays(1).toString(QStringLiteral("yyyy-MM-dd")));
    }
    s->sql = QStringLiteral("SELECT ") + seleccion.join(QStringLiteral(", "));
    s->finColumnas = s->sql.size();
    s->sql += QStringLiteral(" FROM ") + desde;
    if (!donde.isEmpty())
        s->sql += QStringLiteral(" WHERE ") + donde.join(QStringLiteral(" AND "));
    // Read whole, the table is sorted as it is read rather than walked
    // through the order's index (the plus keeps the column's collation).
    s->finSinOrden = s->sql.size();
    s->sql += QStringLiteral(" ORDER BY ") + (b.recorreTabla ? QStringLiteral("+") : QString()) + db::comillas(b.orden);
    if (b.descendente)
        s->sql += QStringLiteral(" DESC");
    return db::Resultado::bien();
}

namespace {

int comparaBytes(QByteArrayView a, QByteArrayView b) {
    const int r = std::memcmp(a.data(), b.data(), size_t(std::min(a.size(), b.size())));
    return r != 0 ? (r < 0 ? -1 : 1) : (a.size() < b.size() ? -1 : (b.size() < a.size() ? 1 : 0));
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
    std::vector<OrdenValor> valores;  // the order's value of each row
    std::vector<qint64> rowids;

    void anota(const db::Cursor& c) {
        valores.push_back(OrdenValor::de(c, columna));
        rowids.push_back(c.entero(columnaRowid));
    }

    void ordena(Tabla* t) const {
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
                return comparaBytes(QByteArrayView(bytes.data() + a.desde, qsizetype(a.largo)),
                                    QByteArrayView(bytes.data() + b.desde, qsizetype(b.largo)));
            }
            return comparaOrden(valores[size_t(a.fila)], t->utf8(a.fila, columna), valores[size_t(b.fila)],
                                t->utf8(b.fila, columna), true);
        };
        std::sort(claves.begin(), claves.end(), [&](const Clave& a, const Clave& b) {
            const int r = compara(a, b);
            return r != 0 ? (descendente ? r > 0 : r < 0) : rowids[size_t(a.fila)] < rowids[size_t(b.fila)];
        });
        origen.resize(static_cast<size_t>(filas));
        for (size_t i = 0; i < origen.size(); ++i)
            origen[i] = claves[i].fila;
        t->reordena(origen);
        if (bytes.capacity() > kScratchMaximo) {
            std::string().swap(bytes);
            std::vector<Clave>().swap(claves);
            std::vector<int>().swap(origen);
        }
    }
};

OrdenPropio ordenPropio(db::Base& base, const Descripcion& d, const Busqueda& b) {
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

OrdenValor OrdenValor::de(const db::Cursor& c, int i) {
    using T = db::Cursor::Tipo;
    switch (c.tipo(i)) {
    case T::Nulo:
        return {0, 0};
    case T::Entero:
        return {1, static_cast<long double>(c.entero(i))};
    case T::Real:
        return {1, static_cast<long double>(c.real(i))};
    case T::Texto:
        return {2, 0};
    case T::Binario:
        break;
    }
    return {3, 0};
}

int comparaOrden(const OrdenValor& a, QByteArrayView textoA, const OrdenValor& b, QByteArrayView textoB, bool nocase) {
    if (a.clase != b.clase)
        return a.clase < b.clase ? -1 : 1;
    if (a.clase == 1)
        return a.numero < b.numero ? -1 : (b.numero < a.numero ? 1 : 0);
    if (a.clase == 2 && nocase)
        return db::comparaNocase(textoA.data(), int(textoA.size()), textoB.data(), int(textoB.size()));
    return a.clase == 0 ? 0 : comparaBytes(textoA, textoB);
}

db::Resultado busca(db::Base& base, const Descripcion& d, const Busqueda& b, Tabla* tabla) {
    Sentencia s;
    if (db::Resultado r = sentenciaDeBusqueda(base, d, b, &s); !r) {
        *tabla = {};
        return r;
    }
    OrdenPropio orden = ordenPropio(base, d, b);
    if (orden.columna >= 0) {
        s.sql.truncate(s.finSinOrden);
        s.sql.insert(s.finColumnas, QStringLiteral(", ") + db::comillas(d.tabla) + QStringLiteral(".rowid"));
        orden.columnaRowid = int(b.columnas.size());
    }
    // The earlier table's buffers hold the new one (it is left empty on a
    // failure anyway): freed, their memory would go back to the system and
    // every search of thousands of rows would fault it in again.
    Tabla t;
    if (tabla->datos.capacity() <= kScratchMaximo) {
        t.datos.swap(tabla->datos);
        t.fines.swap(tabla->fines);
        t.datos.clear();
        t.fines.clear();
    }
    t.columnas = int(b.columnas.size());
    for (const Columna& c : b.columnas)
        t.nombres.append(c.campo);
    const bool ok = base.paraCada(s.sql, s.valores, [&](const db::Cursor& c) {
        // Its kind before its text: reading a value as text may change the
        // kind the database reports.
        if (orden.columna >= 0)
            orden.anota(c);
        t.anadeFila(c);
    });
    if (!ok) {
        *tabla = {};
        return db::Resultado::de(base, QStringLiteral("No se pudo realizar la búsqueda"));
    }
    if (orden.columna >= 0)
        orden.ordena(&t);
    *tabla = std::move(t);
    return db::Resultado::bien();
}

db::Resultado sentenciaDelAno(const Descripcion& d, const Busqueda& b, int ano, Sentencia* s) {
    // A year the range covers whole is read through its table, the first
    // and last years through the date index. This year's file holds nothing
    // after today but post-dated rows: a range up to today takes it whole.
    Busqueda esta = b;
    const QDate fin = std::min(QDate(ano, 12, 31), std::max(Basico::hoy(), QDate(ano, 1, 1)));
    esta.recorreTabla = b.desde.isValid() && b.hasta.isValid() && b.desde <= QDate(ano, 1, 1) && b.hasta >= fin;
    const db::Resultado r = componeSentencia(d, esta, s);
    if (r && b.ordenDelLlamante)
        s->sql.truncate(s->finSinOrden);
    return r;
}

db::Resultado buscaEnAnos(const Descripcion& d, const Busqueda& b,
                          const std::function<void(const db::Cursor& fila, int ano)>& fila) {
    if (!b.desde.isValid() || !b.hasta.isValid())
        return db::Resultado::fallo(QStringLiteral("La búsqueda no tiene fechas."));
    for (int ano : Basico::anosConBase(b.desde.year(), b.hasta.year())) {
        Sentencia s;
        if (db::Resultado r = sentenciaDelAno(d, b, ano, &s); !r)
            return r;
        const QString fichero = Basico::nombreBaseAno(ano);
        const std::shared_ptr<db::Base> abierta = Basico::baseDeBusqueda(fichero);
        db::Base& base = *abierta;
        const bool ok = base.estaAbierta() &&
                        base.paraCada(s.sql, s.valores, [&fila, ano](const db::Cursor& c) { fila(c, ano); });
        if (!ok && b.anosOmitidos) {
            b.anosOmitidos->append(ano);
            continue;
        }
        if (!ok)
            return db::Resultado::de(base, QStringLiteral("No se pudo leer la base de datos %1").arg(fichero));
    }
    return db::Resultado::bien();
}

namespace {

// Takes out the rows of one year (they stand together: years come in turn).
void quitaAno(Tabla* t, int ano) {
    const auto primero = std::find(t->anos.begin(), t->anos.end(), ano);
    const auto fin = std::find_if(primero, t->anos.end(), [ano](int a) { return a != ano; });
    t->quitaFilas(int(primero - t->anos.begin()), int(fin - t->anos.begin()));
    t->anos.erase(primero, fin);
}

}  // namespace

db::Resultado buscaEnAnos(const Descripcion& d, const Busqueda& b, Tabla* tabla) {
    *tabla = {};
    Tabla t;
    t.columnas = int(b.columnas.size());
    for (const Columna& c : b.columnas)
        t.nombres.append(c.campo);
    const db::Resultado r = buscaEnAnos(d, b, [&t](const db::Cursor& c, int ano) {
        t.anadeFila(c);
        t.anos.push_back(ano);
    });
    // A year read in part and then passed over leaves none of its rows.
    if (r && b.anosOmitidos)
        for (const int ano : std::as_const(*b.anosOmitidos))
            quitaAno(&t, ano);
    if (r)
        *tabla = std::move(t);
    return r;
}

QList<LineaFiltro> lineasFiltro(const Descripcion& d, const QStringList& textos) {
    QList<LineaFiltro> r;
    // A box without a listing caption (the client locator's address) gives no line.
    for (int i = 0; i < d.filtros.size() && r.size() < 5; ++i)
        if (!textos.value(i).isEmpty() && !d.filtros.at(i).textoListado.isEmpty())
            r.append({d.filtros.at(i).textoListado, textos.value(i)});
    return r;
}

}  // namespace localizador
