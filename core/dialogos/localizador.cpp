#include "core/dialogos/localizador.h"

#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "platform/db/base.h"
#include "platform/db/cursor.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/indice_texto.h"
#include "platform/db/texto_es.h"
#include "platform/vb/numeros.h"

#include <algorithm>
#include <charconv>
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

db::Resultado componeSentencia(const Descripcion& d, const Busqueda& b, Sentencia* s) {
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
    for (int i = 0; i < d.filtros.size(); ++i) {
        const QString texto = b.textos.value(i);
        if (texto.isEmpty())
            continue;
        const QList<Condicion>& lista = d.filtros.at(i).alternativas;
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
    // The index's rows, joined to the table, are what the search reads.
    QString desde = db::comillas(d.tabla);
    if (!enIndice.isEmpty()) {
        const db::FiltroTexto f = db::desdeTexto(*d.textos, enIndice);
        desde = f.sql;
        s->valores.append(f.consulta);
        s->desdeIndiceTexto = true;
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
    if (d.buscaPropia)
        return d.buscaPropia(base, d, b, tabla);
    Sentencia s;
    if (db::Resultado r = componeSentencia(d, b, &s); !r) {
        *tabla = {};
        return r;
    }
    // Equal values in the table's order, whichever index gives the rows.
    s.sql += QStringLiteral(", ") + db::comillas(d.tabla) + QStringLiteral(".rowid");
    return lee(base, s, b, tabla);
}

db::Resultado lee(db::Base& base, const Sentencia& s, const Busqueda& b, Tabla* tabla,
                  const std::function<void(const db::Cursor& fila)>& antes) {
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
        if (antes)
            antes(c);
        t.anadeFila(c);
    });
    if (!ok) {
        *tabla = {};
        return db::Resultado::de(base, QStringLiteral("No se pudo realizar la búsqueda"));
    }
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
