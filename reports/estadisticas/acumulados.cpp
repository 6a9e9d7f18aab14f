/*
 * Gathers the sales of a period into article and labour lists and prepares their totals. The walks
 * open each year's file, optionally with the sales master attached, and hand it to the caller's
 * work, which can use the SQL pieces and link tests here to choose the documents. Lines then go
 * into Acumulados, which finds an existing entry through a hash index on key bytes or appends a
 * new one. Since entries are only appended, the positions held by the indexes stay right; the
 * display orders are separate lists of positions and leave the entries where they are.
 */
#include "reports/estadisticas/acumulados.h"

#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "documents/almacen/enlaces_documento.h"
#include "masters/comun/monedas.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/db/valores.h"
#include "platform/vb/numeros.h"

#include <algorithm>
#include <optional>
#include <numeric>

namespace estadisticas {

QString sqlPeriodo(const QString& columna) {
    return columna + QStringLiteral(" >= ? AND ") + columna + QStringLiteral(" < ?");
}

db::Parametros valoresPeriodo(const Periodo& p) {
    // The values follow the order of the two marks in sqlPeriodo. The upper bound is the day after
    // the last one, compared with "<": a period ending on 31 March is bound by 1 April, so a
    // document of 31 March at 18:00 is still in.
    return {db::textoFecha(p.desde), db::textoFecha(p.hasta.addDays(1))};
}

db::Resultado recorreAnos(const Periodo& p, const std::function<bool(db::Base& base, int ano)>& trabajo) {
    // An invalid date at either end is an empty period, not an error: no file is opened.
    if (!p.desde.isValid() || !p.hasta.isValid())
        return db::Resultado::bien();
    return Basico::leeAnos(p.desde.year(), p.hasta.year(), trabajo);
}

db::Resultado recorreAnosConVentas(const Periodo& p, const std::function<bool(db::Base& base, int ano)>& trabajo) {
    const QString ventas = QStringLiteral("Ventas.mdb");
    // Returning false only tells the walk to stop, and its own result would not say that the sales
    // file was at fault. The message is therefore kept here, taken from the connection while it is
    // still open, and replaces the walk's result at the end.
    std::optional<db::Resultado> sinVentas;
    const db::Resultado r = recorreAnos(p, [&](db::Base& base, int ano) {
        if (!base.adjunta(Basico::rutaExistente(ventas), kVentas)) {
            sinVentas = db::Resultado::de(base, QStringLiteral("No se pudo leer la base de datos %1").arg(ventas));
            return false;
        }
        return trabajo(base, ano);
    });
    return sinVentas ? *sinVentas : r;
}

QString sqlCitados(const QString& citadas, const QString& tabla, const QString& columnas, const QStringList& claves) {
    // The same tests serve twice: as leading columns that tell by which key a row was named, and
    // joined with OR as the filter. Readers of the result must therefore skip one column per key
    // before `columnas`, and `claves` needs at least one entry for the statement to be valid.
    QStringList en;
    for (const QString& c : claves)
        en << u'+' + db::expresionClave(c) + QStringLiteral(" IN c");
    return QStringLiteral("WITH c(clave) AS MATERIALIZED (") + citadas + QStringLiteral(") SELECT ") +
           en.join(QStringLiteral(", ")) + QStringLiteral(", ") + columnas +
           QStringLiteral(" FROM ") + kVentas + u'.' + tabla + QStringLiteral(" WHERE ") + en.join(QStringLiteral(" OR ")) +
           QStringLiteral(" ORDER BY rowid");
}

bool cuentaVenta(const QVariant& envio) {
    if (!enlaces::pasado(envio))
        return true;
    const std::optional<enlaces::Enlace> e = enlaces::leeEnvio(envio);
    // A link that is set but cannot be read does not count as a sale. sqlCuentaVenta has to change
    // together with this test, or sums made by the query will differ from those made row by row.
    return e && e->recibo;
}

QString sqlCuentaVenta(const QString& c) {
    // As enlaces::pasado and leeEnvio read it: trimmed, "" or "0" pending;
    // else the letters before the trailing digits, trimmed, name a receipt.
    return QStringLiteral("(%1 IS NULL OR trim(%1) IN ('', '0') OR "
                          "upper(trim(rtrim(trim(%1), '0123456789'))) = 'REC')")
        .arg(c);
}

bool cuentaTipoEnvio(const QVariant& envio, const QString& tipoEnvio) {
    if (tipoEnvio.isEmpty() || !envio.isValid() || envio.isNull())
        return true;
    const QString t = envio.toString();
    // Only the link's first letter is put in upper case, so `tipoEnvio` must be a single capital:
    // with "F", "f12" gives "F" and the document is left out.
    return t.isEmpty() || t.left(1).toUpper() != tipoEnvio;
}

namespace {

// The bytes that key a text as the text it decodes to: UTF-8 that decodes
// back to itself is its own key; malformed bytes, and a leading byte-order
// mark, which the decoding drops, are keyed by the decoded text's bytes
// (into `copia`).
QByteArrayView claveUtf8(QByteArrayView b, QByteArray* copia) {
    if (b.isValidUtf8() && !b.startsWith("\xEF\xBB\xBF"))
        return b;
    *copia = QString::fromUtf8(b).toUtf8();
    return *copia;
}

}  // namespace

double numeroLinea(const QString& texto) {
    // Every line of a year's statistics reads three of them.
    if (const std::optional<double> v = vb::decimalSencillo(texto, true))
        return *v;
    // Texts the quick reading declines, such as "1 234,5", come here: the comma becomes a point
    // and Val skips the blank, giving 1234.5. Every comma turns into a point, so none is taken as
    // a thousands separator.
    QString t = texto;
    t.replace(u',', u'.');
    return vb::Val(t);
}

double numeroLinea(QByteArrayView utf8) {
    if (const std::optional<double> v = vb::decimalSencillo(utf8, true))
        return *v;
    return numeroLinea(QString::fromUtf8(utf8));
}

size_t IndiceBytes::hashDe(QByteArrayView clave) {
    return qHashBits(clave.data(), size_t(clave.size()));
}

qsizetype IndiceBytes::hueco(QByteArrayView clave, size_t hash) const {
    // Open addressing, probing the next slot: the table is kept at most
    // half full.
    const qsizetype mascara = m_tabla.size() - 1;
    // The table's length is a power of two, so the mask keeps the index inside it and wraps the
    // probe round to 0. The loop ends only at the key or at an empty slot: the table must not be
    // empty or full, which busca and anade see to before calling.
    for (qsizetype i = qsizetype(hash) & mascara;; i = (i + 1) & mascara) {
        const int n = m_tabla.at(i);
        if (n < 0)
            return i;
        const Entrada& c = m_claves.at(n);
        // The bytes are compared only when the full hashes agree. Keys are held as offsets, not
        // pointers, because m_bytes moves as it grows.
        if (c.hash == hash && QByteArrayView(m_bytes.constData() + c.inicio, c.largo) == clave)
            return i;
    }
}

int IndiceBytes::busca(QByteArrayView clave) const {
    if (m_tabla.isEmpty())
        return -1;
    const int n = m_tabla.at(hueco(clave, hashDe(clave)));
    return n < 0 ? -1 : m_claves.at(n).posicion;
}

void IndiceBytes::anade(QByteArrayView clave, int posicion) {
    // Growing comes before the search for a slot, since it moves the slots. With 64 slots, 32 keys
    // fit; the 33rd gives 66 > 64 and doubles the table. The first key finds a table of length 0
    // and creates it.
    if (2 * (m_claves.size() + 1) > m_tabla.size())
        crece();
    const size_t hash = hashDe(clave);
    // The sizes of m_claves and m_bytes are read before either is appended to, as they are the
    // index and offset the new key is about to take.
    m_tabla[hueco(clave, hash)] = int(m_claves.size());
    m_claves.append({hash, m_bytes.size(), clave.size(), posicion});
    m_bytes.append(clave);
}

void IndiceBytes::crece() {
    m_tabla = QList<int>(std::max<qsizetype>(64, 2 * m_tabla.size()), -1);
    const qsizetype mascara = m_tabla.size() - 1;
    // The stored hashes are enough to place the entries again: the keys are known to differ, so
    // the first empty slot will do and no bytes are compared.
    for (qsizetype n = 0; n < m_claves.size(); ++n) {
        qsizetype i = qsizetype(m_claves.at(n).hash) & mascara;
        while (m_tabla.at(i) >= 0)
            i = (i + 1) & mascara;
        m_tabla[i] = int(n);
    }
}

// The result is a view of either `t` or `copia`, so both must outlive it and stay unchanged while
// it is used.
QByteArrayView claveCodigo(QByteArrayView t, QByteArray* copia) {
    // Full case folding leaves ASCII but its capitals as it is.
    bool mayuscula = false;
    for (const char b : t) {
        const auto c = static_cast<unsigned char>(b);
        if (c >= 0x80) {
            *copia = QString::fromUtf8(t).toCaseFolded().toUtf8();
            return *copia;
        }
        mayuscula = mayuscula || (c >= 'A' && c <= 'Z');
    }
    if (!mayuscula)
        return t;
    copia->resize(t.size());
    char* d = copia->data();
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char c = t[i];
        d[i] = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
    return *copia;
}

void pliegaUtf8(QByteArrayView t, QByteArray* destino) {
    // Latin-1's capitals (but the sign of multiplication) fold to the
    // letter 32 further and nothing else in it changes, but the micro sign,
    // which folds to the Greek mu: that sign, anything beyond Latin-1 and
    // bytes that are no such letters go the whole way.
    destino->resize(t.size());
    char* d = destino->data();
    qsizetype j = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c < 0x80) {
            d[j++] = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
            continue;
        }
        const auto s = i + 1 < t.size() ? static_cast<unsigned char>(t[i + 1]) : 0;
        // A two-byte letter cut off at the end of the text has s = 0 and goes this way too. What
        // was already written to `destino` is replaced as a whole.
        if ((c != 0xC2 && c != 0xC3) || s < 0x80 || s > 0xBF || (c == 0xC2 && s == 0xB5)) {
            *destino = db::pliega(QString::fromUtf8(t)).toUtf8();
            return;
        }
        d[j++] = char(c);
        // "Ñ" is C3 91 and becomes C3 B1, "ñ". 0x97 is the multiplication sign, and from 0x9F on
        // the letters are already small. The length never changes on this path, so the room made
        // at the start is enough.
        d[j++] = char(c == 0xC3 && s <= 0x9E && s != 0x97 ? s + 32 : s);
        ++i;
    }
    destino->resize(j);
}

Articulo* Acumulados::anadeArticulo(const LineaUtf8& l, bool deTicket) {
    const double u = numeroLinea(l.unidades);
    const double importe1 = deTicket ? Basico::baseTicket(numeroLinea(l.total1)) : numeroLinea(l.total1);
    const double importe2 = deTicket ? Basico::baseTicket(numeroLinea(l.total2)) : numeroLinea(l.total2);
    QByteArray copiaCodigo, copiaConcepto;
    const QByteArrayView codigo = claveUtf8(l.codigo, &copiaCodigo);
    QByteArrayView clave = codigo;
    if (m_clave == Clave::CodigoConcepto) {
        const QByteArrayView concepto = claveUtf8(l.concepto, &copiaConcepto);
        // The zero byte keeps code "A" with concept "BC" apart from "AB" with "C". resize(0) keeps
        // the memory for the next line.
        m_claveLinea.resize(0);
        m_claveLinea.append(codigo).append('\0').append(concepto);
        clave = m_claveLinea;
    }
    // The search comes before the test for 0 units, because an existing entry takes the amounts of
    // such a line. The entry keeps the texts of its first line, so under Clave::Codigo a later,
    // different concept is not shown.
    if (const int n = m_indice.busca(clave); n >= 0) {
        Articulo& a = m_articulos[n];
        a.unidades += u;
        a.importe1 += importe1;
        a.importe2 += importe2;
        return nullptr;
    }
    if (u == 0)
        return nullptr;
    Articulo a;
    a.codigo = QString::fromUtf8(l.codigo);
    a.concepto = QString::fromUtf8(l.concepto);
    a.unidades = u;
    a.importe1 = importe1;
    a.importe2 = importe2;
    m_indice.anade(clave, int(m_articulos.size()));
    m_articulos.append(std::move(a));
    // marca, familia and proveedor are still empty in the entry returned. The pointer holds only
    // until the next entry is added, which may move the list.
    return &m_articulos.last();
}

Articulo* Acumulados::anadeArticulo(const QString& codigo, const QString& unidades, const QString& concepto,
                                    const QString& total1, const QString& total2, bool deTicket) {
    // These arrays own the bytes that LineaUtf8 merely points at, so they must live until the call
    // returns.
    const QByteArray c = codigo.toUtf8(), u = unidades.toUtf8(), n = concepto.toUtf8(), t1 = total1.toUtf8(),
                     t2 = total2.toUtf8();
    return anadeArticulo(LineaUtf8{c, u, n, t1, t2}, deTicket);
}

void Acumulados::anadeManoObra(double horas, const QString& nombre, double importe) {
    const auto it = m_indiceObra.constFind(nombre);
    if (it != m_indiceObra.constEnd()) {
        ManoObra& m = m_obra[*it];
        m.horas += horas;
        m.importe += importe;
        return;
    }
    // As with articles, 0 hours open no entry, though they add their amount to one that exists.
    if (horas == 0)
        return;
    m_indiceObra.insert(nombre, int(m_obra.size()));
    m_obra.append({nombre, horas, importe});
}

namespace {

// Insertion before the first placed entry whose key does not come strictly
// before: a stable sort of the entries taken from the last met to the first.
template <class T, class Antes>
QList<int> ordena(const QList<T>& lista, Antes antes) {
    QList<int> orden(lista.size());
    // Filling from the back starts three entries as 2, 1, 0, and the stable sort keeps that order
    // among equals: quantities 5, 8, 5 come out as 1, 2, 0.
    std::iota(orden.rbegin(), orden.rend(), 0);
    std::stable_sort(orden.begin(), orden.end(),
                     [&](int a, int b) { return antes(lista.at(a), lista.at(b)); });
    return orden;
}

}  // namespace

QList<int> ordenArticulos(const QList<Articulo>& lista, Orden orden) {
    if (orden == Orden::Cantidad)
        return ordena(lista, [](const Articulo& a, const Articulo& b) { return a.unidades > b.unidades; });
    // Comparing character codes puts "Z" before "a", and accented letters after both.
    return ordena(lista, [](const Articulo& a, const Articulo& b) { return a.concepto < b.concepto; });
}

QList<int> ordenManoObra(const QList<ManoObra>& lista, Orden orden) {
    if (orden == Orden::Cantidad)
        return ordena(lista, [](const ManoObra& a, const ManoObra& b) { return a.horas > b.horas; });
    return ordena(lista, [](const ManoObra& a, const ManoObra& b) { return a.nombre < b.nombre; });
}

QString Totales::textoUnidades() const { return vb::CStrPunto(unidades); }
QString Totales::textoTotal() const {
    return monedas::Formato_Moneda_Final(Basico::Moneda_Trabajo, articulos + obra);
}
QString Totales::textoArticulos() const {
    // The quantity decides, not the amount: 2 units sold and 2 returned leave this label empty,
    // while textoTotal still includes whatever amount remains.
    return unidades != 0 ? monedas::Formato_Moneda_Final(Basico::Moneda_Trabajo, articulos) : QString();
}
QString Totales::textoHoras() const { return horas != 0 ? vb::CStrPunto(horas) : QString(); }
QString Totales::textoObra() const {
    return horas != 0 ? monedas::Formato_Moneda_Final(Basico::Moneda_Trabajo, obra) : QString();
}

// `moneda` chooses between an article's two amounts; labour has a single one, added as it is. The
// texts are formatted in Basico::Moneda_Trabajo, so the sums suit them only when made in that
// currency.
Totales totales(const Acumulados& a, const QString& moneda) {
    Totales t;
    for (const Articulo& x : a.articulos()) {
        t.unidades += x.unidades;
        t.articulos += x.importe(moneda);
    }
    for (const ManoObra& m : a.manoObra()) {
        t.horas += m.horas;
        t.obra += m.importe;
    }
    return t;
}

}  // namespace estadisticas
