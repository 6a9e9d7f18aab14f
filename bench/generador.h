#pragma once
// Generated data for the benchmarks: a data folder made by the program's own
// first start, then filled with a shop's worth of plausible Spanish rows.
// Every value is a function of a fixed seed and the row's index, so two runs
// make the same files and a benchmark can name a row it knows is there
// (articulo(500).codigo) without reading the database.

#include "documents/documento/documento.h"
#include "platform/db/base.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace generador {

// What "datos" makes by default: a shop at full size.
struct Tamano {
    int anos = 10;  // this year and the ones before it
    int articulos = 100000;
    int clientes = 20000;
    int facturas = 100000;  // in all, spread over the years
    int proveedores = 200;
    int compras = 10000;  // purchase invoices, in all, spread over the years
    int facturasB = 5000;  // invoices of the second series, "B", spread over the years
};

// The second series of the generated shop, beside the blank one.
inline const QString kSerieB = QStringLiteral("B");
// The technicians named on repair orders and labour lines. They are not
// users (Vendedores): a folder with users asks for a login at every start.
inline constexpr int kTecnicos = 8;
QString tecnico(int i);  // from 0

// The whole generated shop, as `ostrevane-bench datos` makes it, in the
// current folder (usaCarpeta): the folder of the program's first start
// (preparaCarpeta), articles, clients, suppliers, the names, banks and
// payment methods; in each year's file its invoices of both series,
// purchases, cash data, stock documents and repair orders with labour; and
// last the counters at the highest numbers this year's file uses. A table
// already filled is left as it is. `paso` hears each step's name and time.
bool llenaCarpeta(const Tamano& t, const std::function<void(const QString&, double)>& paso, QString* error);

struct Articulo {
    int cint = 0;
    QString codigo;  // Referencia: family prefix and number, "TOR-00042"
    QString barras;  // CBarras: an EAN-13 with a Spanish prefix
    QString concepto;
    QString marca;
    QString familia;
    QString proveedor;
    double precio = 0;  // sale price without tax, euros
    double coste = 0;
    double iva = 21;
    double existencias = 0;
    double minimas = 0;
};

struct Cliente {
    QString codigo;  // "C00042"
    QString nombre;
    QString dni;
    QString calle;
    QString cpostal;
    QString poblacion;
    QString provincia;
    QString telefono;
    QString movil;
    QString email;
    double dto = 0;
};

struct Proveedor {
    QString codigo;  // "P0042"
    QString nombre;  // the first ones are the names the articles give
    QString cif;
    QString contacto;
    QString calle;
    QString cpostal;
    QString poblacion;
    QString provincia;
    QString telefono;
    QString movil;
    QString email;
};

// Row `i` (from 1) of each kind.
Articulo articulo(int i);
Cliente cliente(int i);
Proveedor proveedor(int i);

// Points the run at `carpeta` as its program and data folder.
void usaCarpeta(const QString& carpeta);

// Makes the current data folder a data folder as the program's first start
// leaves it (shipped files, Ventas.mdb, the login upgrade, the start-up
// check with the current year's file, the first-run set-up accepted as it
// stands: the tax settings orvi.ini with IVA at 21 %, and the first-run
// marker), plus the year files of the `anos` - 1 years before. A folder that already holds
// Ventas.mdb keeps it; missing year files are made either way. Whether it
// holds them all afterwards; `error` says why not.
bool preparaCarpeta(int anos, QString* error);

// An invoice of today, blank series, number 1, for generated client
// `cliente`: `lineas` lines over the generated articles 1..`articulos`,
// starting after article `desde`, with 1 to 3 units each, its stock
// tracked or not, and its totals.
documentos::Documento factura(int cliente, int desde, int lineas, int articulos, bool conAlmacen);

// Points the run at `carpeta`, makes it a data folder when it holds none
// and, in one transaction, fills n articles when it has none and the brand
// and family name tables when they are empty (the article benchmarks).
bool carpetaConArticulos(const QString& carpeta, int n, QString* error);

// Fill one table each, in the caller's transaction: rows 1 to n. The
// articles get the till prices (PVPTickets) the article card gives them
// from the taxes in force.
bool llenaArticulos(db::Base& ventas, int n, QString* error);
bool llenaClientes(db::Base& ventas, int n, QString* error);
bool llenaProveedores(db::Base& ventas, int n, QString* error);
// The names of the brands and families the articles use (40 and 25), and
// the name tables Marca and Familia filled with them when they are empty.
QStringList marcas();
QStringList familias();
bool llenaNombres(db::Base& ventas, QString* error);
// Sale invoice `numero` (from 1) of `n` in year `ano`, blank series: its
// date in the year up to `hasta` (numbers follow the dates), one of clients
// 1..`clientes`, 2 to 4 lines over articles 1..`articulos` at their sale
// price, and the totals the document window works out at 21 %. Paid in
// cash ("1Efectivo") or pending by card ("0Tarjeta"); every 25th invoice's
// first line carries a serial number (numeroSerie).
QString numeroSerie(int ano, int numero, int linea);
// The equivalence surcharge of the invoices and purchase invoices of a
// year: every tenth number (10, 20, ...) at kRecargo %, the others none.
inline constexpr double kRecargo = 5.2;
double recargo(int numero);
documentos::Documento facturaDelAno(int ano, int numero, int n, const QDate& hasta, int clientes, int articulos);
// The same for series "B" (its own numbers, other clients and lines).
documentos::Documento facturaBDelAno(int ano, int numero, int n, const QDate& hasta, int clientes, int articulos);
// Repair order `numero`: the invoice of that number as an order, with an
// appliance, a technician and one or two labour lines of that technician.
documentos::Documento reparacionDelAno(int ano, int numero, int n, const QDate& hasta, int clientes, int articulos);
// Purchase invoice `numero` of `n` in year `ano`: from one of suppliers
// 1..`proveedores`, with that supplier's own invoice code, 3 to 12 lines at
// the articles' cost.
documentos::Documento compraDelAno(int ano, int numero, int n, const QDate& hasta, int proveedores, int articulos);

// Documents numbered 1 to n of one kind into one year's file, each made by
// `documento(numero)` and written by the document storage's own row writer
// (almacen::escribeFilas), in the caller's transaction: the headers hold
// what the program's save puts there (the rate in Iva, the base in Importe,
// the total in TotalMon1) and no stock moves.
bool llenaDocumentos(db::Base& ano, int n, const std::function<documentos::Documento(int)>& documento,
                     QString* error);

}  // namespace generador
