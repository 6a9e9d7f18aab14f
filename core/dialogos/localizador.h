#pragma once
// The record locators (articles, clients, suppliers, technicians,
// appliances, labour types, documents) share one shape: filter boxes, one
// bound query, a grid of the result sorted by the opener's order, open the
// record's card, delete it through the table's own storage, export, print,
// and hand the chosen row back to the window that asked. This file holds the
// plain part: what describes one table's locator and the search itself,
// usable without widgets (the window, the tests and ostrevane-bench call
// the same busca()). The window is localizador_ventana.h; the hand-back
// receiver is localizador_receptor.h.
//
// HOW A TABLE DESCRIPTION IS WRITTEN (the article locator's, abridged):
//
//     localizador::Descripcion d;
//     d.tabla = "Arts";
//     d.clave = "CInt";                       // handed back, deleted by
//     d.ordenes = {"Concepto", "CBarras"};    // the sorts openers may ask
//     d.columnas = {                          // grid columns from 1 on
//         {"CInt", "", 0},                    // hidden (width 0)
//         {"CBarras", "Código", 1500},
//         {"Concepto", "Concepto", kAnchoResto},   // takes what is left
//         {"Existencias", "Existencias", 1075, Rejilla::DerechaCentro},
//     };
//     d.filtros = {
//         {"cmbConcepto", "Co&ncepto:", "Concepto: ", {{"Concepto", Modo::Contiene}}},
//         // two alternatives of one box are joined by OR:
//         {"cmbCodigo", "&Cód./Ref.:", "Código: ",
//          {{"CBarras", Modo::Igual}, {"Referencia", Modo::Contiene}}},
//         {"cmbMarca", "&Marca:", "Marca: ", {{"Marca", Modo::Contiene}},
//          "SELECT nombre FROM Marca ORDER BY nombre"},   // the box's list
//     };
//     d.elimina = [](const QVariant& cint) { return articulos::elimina(cint.toLongLong()); };
//     d.abreFicha = [](const QVariant& cint, Via) { frmArts::Abre(cint.toLongLong()); };
//     d.otrasColumnas = {"Referencia"};       // an option of the window may show it
//
// Every name in a description is a constant of our code: table, columns
// and orders become SQL text (quoted), and busca() refuses an order the
// description does not list. What the user types is only ever bound:
//   Contiene  "Col LIKE ? ESCAPE '\'" with "%" + db::literalLike(text) + "%"
//             (the typed "%", "_", "\" and Jet's "*", "?", "#", "[" are
//             literal); scans, as LIKE does here, unless the description
//             names a trigram index of the column (`textos`).
//   Empieza   db::rangoPrefijo(Col, text) on a column of `claves`, served by
//             its key column's index; "Col LIKE ?" with the text and "%"
//             on any other (a scan).
//   Patron    "Col LIKE ? ESCAPE '\'" with the text as a pattern of Jet's
//             "*" alone (any run of characters; every other character,
//             "?" and "%" too, literal): "Ana*" finds every name starting
//             "Ana", a plain name only that whole name. Scans.
//   Igual     "Col_clave = ?" with db::pliega(text) on a column of `claves`,
//             served by the same index; "Col = ?" (the column's collation,
//             matching exactly alike) on any other, and beside a Contiene of
//             the same box, which scans anyway.
// All ignore case for every Spanish letter. List in `claves` only columns
// the schema catalogue indexes as text keys (core/datos/esquema_catalogo.h,
// conIndices), as only those have a key column.
//
// A box is used when its text is not empty; a text of blanks is a text and
// is looked for as typed. The boxes' conditions are joined by AND; with none
// the query takes every row. The rows come in the order's column's own
// order (ORDER BY under its collation: for text, the connections' NOCASE,
// db::comparaTexto), equal values in the table's order (by rowid).

#include "platform/db/resultado.h"
#include "platform/db/valores.h"

#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <string>
#include <vector>

namespace db {
class Base;
class Cursor;
struct IndiceTexto;
}

namespace localizador {

struct Busqueda;
struct Tabla;

// How the user chose a row: the choose button (F6, or a double click where
// the open-card button is hidden), or the open-card button. Some callers
// (the card, a document's entry row) act differently on each.
enum class Via { Selecciona, AbreFicha };

// How a box's text is matched against one column. Numero: the text read as
// a whole number, "Col = ?" (an option's code, such as a direction).
enum class Modo { Contiene, Empieza, Igual, Numero, Patron };

struct Condicion {
    QString columna;
    Modo modo = Modo::Contiene;
};

// One filter box of the window.
struct Filtro {
    QString nombre;        // the box's control name ("cmbConcepto")
    QString etiqueta;      // its label, with its access key ("Co&ncepto:")
    QString textoListado;  // its line in a listing's header ("Concepto: ")
    QList<Condicion> alternativas;  // any of them matches (OR)
    // The box's list: a constant query whose first column gives the entries,
    // read at every load; empty for none. Empty texts are left out unless
    // `listaConVacios`.
    QString sqlLista = {};
    bool listaConVacios = false;
};

// Width that takes the grid's width less every other column.
inline constexpr int kAnchoResto = -1;

// One grid column from column 1 on (column 0 is the narrow fixed one).
struct Columna {
    QString campo;   // column of the table
    QString titulo;  // header text; empty: the column's name
    int ancho = 1500;  // twips; 0 hides it; kAnchoResto
    int alineacion = 9;  // Rejilla::Alineacion, General by default
    // How the window shows a stored text (a "yyyymmdd" date as
    // "dd/mm/yyyy"); null shows it as read. busca() leaves texts as stored.
    QString (*formato)(const QString& guardado) = nullptr;
    // A code: widened to its widest text, as a formatted or right-aligned
    // column is, so that no code shows cut.
    bool entera = false;
};

struct Descripcion {
    QString fichero = QStringLiteral("Ventas.mdb");  // the database of the data folder
    QString tabla;
    QString clave;            // the column that identifies a row (hand-back, delete)
    QStringList ordenes;      // the orders an opener may ask for
    QList<Columna> columnas;  // the grid's columns in the usual options
    QStringList otrasColumnas;  // columns the window's options may show instead
    QList<Filtro> filtros;
    // Text columns with a key column (claves.h), for Empieza and Igual.
    QStringList claves = {};
    // A trigram index of some columns (indice_texto.h), for Contiene.
    const db::IndiceTexto* textos = nullptr;
    // The table's own search, where it has one (the article locator's),
    // finding the rows busca() finds in the same order; null for busca's.
    db::Resultado (*buscaPropia)(db::Base& base, const Descripcion& d, const Busqueda& b, Tabla* tabla) = nullptr;
    // The column that names a row in the delete question ("%1"); empty when
    // the question names none and any row with a key may be deleted.
    QString columnaNombre;
    // Texts of the window (each shown with the title "Atención").
    QString sinEleccion;   // choose or open a card without a row (empty: no message)
    QString sinBorrado;    // delete without a row
    QString preguntaBorrado;  // "%1", where it stands, is the row's name
    // The table's own storage and card; a locator without one hides the
    // button. Both take the row's key.
    std::function<db::Resultado(const QVariant& clave)> elimina;
    std::function<void(const QVariant& clave, Via via)> abreFicha;

    // A table kept in every year file (movements, document headers,
    // receipts): `columnaFecha` names its date column, and a search runs
    // over the year files of its date range (buscaEnAnos). Empty for a
    // table of one file.
    QString columnaFecha;
    enum class FormaFecha { Dia, Fecha };  // "yyyymmdd" text, or a stored date
    FormaFecha formaFecha = FormaFecha::Dia;
    // An opening hides the card or choose button that does not fit its
    // purpose and leaves hidden the one hidden before, instead of showing
    // the buttons of its purpose (the technician locator's way).
    bool ocultaSinMostrar = false;
};

// What one search asks: the grid columns (usually the description's, as
// the window's options change them), one text per filter box in the
// description's order (an empty or missing text: no condition), the order.
struct Busqueda {
    QList<Columna> columnas;
    QStringList textos;
    QString orden;
    // A table of the year files: both ends included.
    QDate desde;
    QDate hasta;
    bool descendente = false;  // ORDER BY ... DESC
    // The date range takes in the whole of the file read (a year file
    // between both ends): neither its date terms nor the order pick an
    // index, so the table is read in its own order and sorted, instead of
    // one seek into it for every index entry.
    bool recorreTabla = false;
    // Further conditions of the caller's own code: constant SQL text with
    // "?" for values, which travel bound in `valores`, joined by AND after
    // the boxes' conditions.
    struct Otra {
        QString sql;
        db::Parametros valores;
    };
    QList<Otra> otras = {};
    // A table of the year files: when set, a year file that cannot be
    // opened or read is passed over and its year added here, instead of
    // stopping the search.
    QList<int>* anosOmitidos = nullptr;
    // The caller sorts each year's rows itself (OrdenValor): the statement
    // that reads them has no ORDER BY.
    bool ordenDelLlamante = false;
};

// The statement of a search with its bound values.
struct Sentencia {
    QString sql;
    db::Parametros valores;
    qsizetype finColumnas = 0;  // where its list of columns ends
    qsizetype finSinOrden = 0;  // where its ORDER BY starts
    bool desdeIndiceTexto = false;  // its rows come from the trigram index
    // The same statement with each value written in as an SQL literal, to
    // run in the sqlite3 shell (the benchmark prints it).
    QString conLiterales() const;
};

// The statement, or a failure when the order or a column is not the
// description's (an order not yet set included).
db::Resultado componeSentencia(const Descripcion& d, const Busqueda& b, Sentencia* sentencia);

// The rows found: `columnas` texts each, row after row, as the database
// holds them (numbers unformatted, Null as ""). The texts are kept as the
// database gave them, UTF-8 in one buffer: a search of thousands of rows
// makes no text object per cell, and the next one frees no more than two
// blocks.
struct Tabla {
    QStringList nombres;  // the selected columns
    int columnas = 0;
    std::vector<int> anos;  // a search of the year files: the year file of each row
    int filas() const { return columnas > 0 ? int(fines.size() / size_t(columnas)) : 0; }
    QString celda(int fila, int columna) const { return QString::fromUtf8(utf8(fila, columna)); }
    QByteArrayView utf8(int fila, int columna) const;
    // The same texts in the same places.
    bool mismasCeldas(const Tabla& otra) const { return fines == otra.fines && datos == otra.datos; }
    // The first `columnas` values of the row, as anadeCelda writes them.
    void anadeFila(const db::Cursor& c);
    // Rows [desde, hasta) taken out.
    void quitaFilas(int desde, int hasta);

    std::string datos;
    std::vector<size_t> fines;  // where each cell's text ends in `datos`
};

// One value of a column as the database orders it: NULL, then numbers by
// value, then texts (by the column's collation), then blobs. A text or a
// blob's bytes are the caller's, beside it.
struct OrdenValor {
    int clase = 0;
    long double numero = 0;
    // Read before anything reads the value as text: that may change the
    // kind the database reports.
    static OrdenValor de(const db::Cursor& c, int i);
};
// -1, 0 or 1 as ORDER BY puts a before b; `nocase`: texts under NOCASE,
// else byte by byte (BINARY).
int comparaOrden(const OrdenValor& a, QByteArrayView textoA, const OrdenValor& b, QByteArrayView textoB, bool nocase);

// A cell as the grid shows it: a number's digits, a text as it is, ""
// for Null. anadeCelda appends the same text in UTF-8.
QString textoCelda(const db::Cursor& c, int i);
void anadeCelda(std::string& destino, const db::Cursor& c, int i);

// The search of the window: the description's own where it has one, else
// the statement with its order. On a failure `tabla` is left empty.
db::Resultado busca(db::Base& base, const Descripcion& d, const Busqueda& b, Tabla* tabla);
// Runs `s` into `tabla`, of the search's columns, handing each row first
// to `antes` when set. On a failure `tabla` is left empty.
db::Resultado lee(db::Base& base, const Sentencia& s, const Busqueda& b, Tabla* tabla,
                  const std::function<void(const db::Cursor& fila)>& antes = {});

// The search of a table kept in every year file: from the year of `desde`
// to that of `hasta`, ascending, each year file that exists is opened and
// the one statement (with the whole date range) runs in it; the rows come
// year after year. A missing year is passed over; one whose file does not
// open or read stops the search with a message naming the file, and
// `tabla` is left empty, unless the search asks for such years to be
// passed over too (Busqueda::anosOmitidos): then none of their rows stand.
db::Resultado buscaEnAnos(const Descripcion& d, const Busqueda& b, Tabla* tabla);
// The statement that search runs in the file of `ano`.
db::Resultado sentenciaDelAno(const Descripcion& d, const Busqueda& b, int ano, Sentencia* s);
// The same handing each row to `fila` as the database holds it, with its
// year (a long search that reads numbers as numbers, without texts made
// for them). After a failure the rows already handed over stand; the
// caller drops them.
db::Resultado buscaEnAnos(const Descripcion& d, const Busqueda& b,
                          const std::function<void(const db::Cursor& fila, int ano)>& fila);

// The listing hand-over: the caption and value of every filled box that has
// a listing caption, in the description's order (at most five, as a
// listing's header holds).
struct LineaFiltro {
    QString etiqueta;
    QString valor;
};
QList<LineaFiltro> lineasFiltro(const Descripcion& d, const QStringList& textos);

}  // namespace localizador
