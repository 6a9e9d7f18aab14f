#pragma once
// What the statistics windows share, free of widgets: the walk over the year
// files a period touches, the one rule deciding whether a sale counts by its
// link, the reading of numbers stored as text, and the per-article and
// per-labour accumulation with its four orders (document and article-sales
// statistics).

#include "core/basico/periodo.h"
#include "core/basico/estado.h"
#include "platform/db/base.h"
#include "platform/db/resultado.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace estadisticas {

// The period as the windows take it, both days included.
using Periodo = Basico::Periodo;

// "g.Fecha >= ? AND g.Fecha < ?" on a header date column (stored as
// "yyyy-MM-dd hh:mm:ss" text, indexed byte for byte) and its two values.
QString sqlPeriodo(const QString& columna);
db::Parametros valoresPeriodo(const Periodo& p);

// Each year from the period's first to its last whose file exists, ascending:
// its file opened and handed to `trabajo`. A year without a file is passed
// over; one that exists but does not open, or whose `trabajo` answers false,
// stops the walk with a message naming the file. Years outside the period
// are never opened.
db::Resultado recorreAnos(const Periodo& p, const std::function<bool(db::Base& base, int ano)>& trabajo);

// The same with Ventas.mdb attached to each year's connection as
// kVentas, so that a query joins its lines to the few articles or clients
// they name instead of the computation reading a whole master file. A
// Ventas.mdb that cannot be attached stops the walk, naming it.
inline const QString kVentas = QStringLiteral("v");
db::Resultado recorreAnosConVentas(const Periodo& p, const std::function<bool(db::Base& base, int ano)>& trabajo);

// The rows of a master file of Ventas.mdb (attached as kVentas) whose key
// the period's documents name: "WITH c(clave) AS MATERIALIZED (<citadas>)
// SELECT <columnas> FROM v.<tabla> WHERE +<clave>_clave IN c [OR ...]
// ORDER BY rowid", where `citadas` selects the folded texts (es_clave()) that
// the documents hold; one column per key, before `columnas`, says whether
// the documents name the row by that key. The unary "+" keeps the key
// index out: SQLite reads
// the master once in its file's order and hands over only the rows named,
// where a lookup per line would cost a random read of the file per line.
QString sqlCitados(const QString& citadas, const QString& tabla, const QString& columnas, const QStringList& claves);

// Whether a sale counts once: the document is pending (Envio Null, empty or
// "0"), or it was passed into a receipt (an invoice collected by a receipt
// is still the sale). A document passed into another document is counted
// as that one.
bool cuentaVenta(const QVariant& envio);
// The same test as SQL on a column ("g.Envio"), for sums made by the query.
QString sqlCuentaVenta(const QString& columna);

// Document statistics' filter on the link: with "F" a document counts unless
// its Envio begins with "F" (either case), that is unless it was invoiced;
// with "" every document counts.
bool cuentaTipoEnvio(const QVariant& envio, const QString& tipoEnvio);

// A number of a line's text column (units, line totals): the number at its
// start, blanks ignored, with "." or "," as the decimal point; 0 when none.
double numeroLinea(const QString& texto);
double numeroLinea(QByteArrayView utf8);  // the same text's UTF-8 bytes

// A name's UTF-8 bytes folded as db::pliega folds its text, into `destino`
// (the fold's UTF-8): a name of Latin-1 letters folded byte by byte, any
// other through pliega. Names compare by it without a text made for each.
void pliegaUtf8(QByteArrayView utf8, QByteArray* destino);

// An article code as lookups compare it (case aside), for the maps of Arts
// the computations read once: the UTF-8 of its text case-folded. A code of
// ASCII bytes folds byte by byte, into no copy; any other goes through its
// text into `copia`.
QByteArrayView claveCodigo(QByteArrayView utf8, QByteArray* copia);

// One entry of the article list.
struct Articulo {
    QString codigo;
    QString concepto;
    QString marca;
    QString familia;
    QString proveedor;
    double unidades = 0;
    double importe1 = 0;
    double importe2 = 0;
    double importe(const QString& moneda) const { return Basico::esMoneda1(moneda) ? importe1 : importe2; }
};

// One entry of the labour list.
struct ManoObra {
    QString nombre;
    double horas = 0;
    double importe = 0;
};

// What identifies an article entry: its code (document statistics) or its
// code and concept (article sales), compared exactly.
enum class Clave { Codigo, CodigoConcepto };

// A document line's cells as the database hands them over, in UTF-8 (valid
// while the row is read).
struct LineaUtf8 {
    QByteArrayView codigo, unidades, concepto, total1, total2;
};

// Positions by a key of bytes, for keys met a hundred thousand times: the
// keys lie in one block and the table holds positions only, so that a key
// costs no allocation of its own and a look-up reads no scattered node.
class IndiceBytes {
public:
    // The position of `clave`, or -1.
    int busca(QByteArrayView clave) const;
    // Adds `clave` (not yet there) at `posicion`.
    void anade(QByteArrayView clave, int posicion);

private:
    struct Entrada {
        size_t hash;
        qsizetype inicio, largo;
        int posicion;
    };
    static size_t hashDe(QByteArrayView clave);
    qsizetype hueco(QByteArrayView clave, size_t hash) const;
    void crece();

    QByteArray m_bytes;           // every key, one after another
    QList<Entrada> m_claves;      // in the order added
    QList<int> m_tabla;           // index into m_claves, -1 empty; a power of two long
};

// The lists in the order their keys were first met. A line whose key has no
// entry yet and whose quantity is 0 adds nothing (neither its amounts); once
// the entry exists, such lines add their amounts.
class Acumulados {
public:
    explicit Acumulados(Clave clave = Clave::Codigo) : m_clave(clave) {}

    // The entry made, or nullptr when the line made none (found or dropped).
    // A till ticket's line (`deTicket`) holds its amounts with the first
    // tax: they are added as its base (Basico::baseTicket), as every other
    // kind's lines hold them. Lines are keyed on their bytes, compared as
    // the texts they decode to; the entry's texts are made only when it is
    // made (a year's statistics read a hundred thousand lines for a few
    // thousand entries).
    Articulo* anadeArticulo(const LineaUtf8& linea, bool deTicket = false);
    Articulo* anadeArticulo(const QString& codigo, const QString& unidades, const QString& concepto,
                            const QString& total1, const QString& total2, bool deTicket = false);
    void anadeManoObra(double horas, const QString& nombre, double importe);

    const QList<Articulo>& articulos() const { return m_articulos; }
    const QList<ManoObra>& manoObra() const { return m_obra; }

private:
    Clave m_clave;
    QList<Articulo> m_articulos;
    IndiceBytes m_indice;             // by the key's UTF-8 bytes
    QByteArray m_claveLinea;          // room where a line's key is put together
    QList<ManoObra> m_obra;
    QHash<QString, int> m_indiceObra;
};

enum class Orden { Cantidad, Concepto };

// The display orders: positions into the lists, by quantity descending or
// by concept (name) ascending in character codes; among equal keys the
// entry met later comes first.
QList<int> ordenArticulos(const QList<Articulo>& lista, Orden orden);
QList<int> ordenManoObra(const QList<ManoObra>& lista, Orden orden);

// The five totals labels of both windows.
struct Totales {
    double unidades = 0;  // U
    double articulos = 0; // A, in the working currency
    double horas = 0;     // H
    double obra = 0;      // L
    QString textoUnidades() const;  // U, general format with "."
    QString textoTotal() const;     // A + L, final format
    QString textoArticulos() const; // A when U is not 0, else ""
    QString textoHoras() const;     // H when H is not 0, else ""
    QString textoObra() const;      // L when H is not 0, else ""
};
Totales totales(const Acumulados& a, const QString& moneda);

}  // namespace estadisticas

// A year's list grows by moving its memory, not entry by entry.
Q_DECLARE_TYPEINFO(estadisticas::Articulo, Q_RELOCATABLE_TYPE);
