#pragma once
// One commercial document as plain data: the document window shows and
// edits one, storage saves and loads it, and printing, tickets, passing,
// receipts and statistics read it. Nothing later reads the window's boxes.
//
// Amounts are double. Texts that the window shows as typed (units, prices,
// the totals as formatted) are kept as texts beside the numbers where a
// reader needs exactly what the screen shows.

#include "core/basico/estado.h"

#include <QList>
#include <QString>
#include <optional>

namespace documentos {

// The eight kinds. The code is also the suffix of the kind's tables (Gral,
// Det and Obra followed by it).
enum class Tipo { Pres, Reps, Alb, Ticket, Fact, Ped, ACompra, Compras };

inline constexpr Tipo kTipos[] = {Tipo::Pres,   Tipo::Reps, Tipo::Alb,     Tipo::Ticket,
                                  Tipo::Fact,   Tipo::Ped,  Tipo::ACompra, Tipo::Compras};

enum class Lado { Venta, Compra };

// "Pres", "Reps", ... as stored and as the tables' suffix.
QString codigo(Tipo tipo);
// The kind of a code (exact, case included); none for any other text.
std::optional<Tipo> tipoDeCodigo(const QString& codigo);
// "Presupuestos" ... "Facturas de Compra"; "" for a code of no kind.
QString Devuelve_Titulo_Documento(const QString& codigo);
QString titulo(Tipo tipo);
// Sale for exactly "Alb", "Pres", "Reps", "Fact" and "Ticket"; any other
// text, the empty one included, is the purchase side.
bool EsCompra(const QString& codigo);
Lado lado(Tipo tipo);
// The stock sign the menus open a kind with: 1 takes goods out, -1 brings
// them in, 0 none. Other openers choose their own (an invoice made from
// delivery notes is opened with 0).
int signoMenus(Tipo tipo);
// The layout file the window reads at load: "ConfImp" & code & ".ini".
QString ficheroDiseno(Tipo tipo);

// One article line of the grid, as the grid holds it: the typed texts and
// the formatted price and total.
struct LineaArticulo {
    QString codigo;    // CBarras; "" for a free line
    QString concepto;
    QString unidades;  // as typed; "" for a text line
    QString precio;    // formatted; "" when the units are empty
    QString descuento; // percent, as typed
    QString total;     // formatted line total
    QString serie;     // serial number of the appliance sold
    bool controlStock = false;  // the article's stock is tracked

    double unidadesValor() const;
    double precioValor() const;
    double descuentoValor() const;
    double totalValor() const;

    bool operator==(const LineaArticulo&) const = default;
};

// The figures of the bottom panel as the window shows them: the numbers
// worked out and their texts as formatted.
struct Totales {
    double unidades = 0;
    double base = 0;
    double importeIva = 0;
    double importeRecargo = 0;
    double importeRetencion = 0;
    double total = 0;
    double manoObra = 0;

    QString textoUnidades;
    QString textoBase;
    QString textoIva;
    QString textoRecargo;
    QString textoRetencion;
    QString textoTotal;
    QString textoManoObra;

    bool operator==(const Totales&) const = default;
};

// The payment schedule: maturities and collections (payments on the
// purchase side), each numbered from 0 here.
struct Vencimiento {
    QString fecha;  // "dd/mm/yyyy"
    double importe = 0;
    bool operator==(const Vencimiento&) const = default;
};
struct Cobro {
    QString fecha;  // "dd/mm/yyyy"
    QString banco;  // a bank of Bancos, or "Caja"
    double importe = 0;
    bool operator==(const Cobro&) const = default;
};
struct Calendario {
    QList<Vencimiento> vencimientos;
    QList<Cobro> cobros;
    bool operator==(const Calendario&) const = default;
};

// The client or supplier as the document keeps it.
struct Tercero {
    QString Nombre;
    QString DNI;
    QString Calle;
    QString Tfno;
    QString Tfno2;
    QString Movil;
    QString Poblacion;
    QString Provincia;
    QString CPostal;
    bool operator==(const Tercero&) const = default;
};

// The appliance and its repair.
struct DatosReparacion {
    QString NSerie;
    QString Tipo;
    QString marca;
    QString Modelo;
    QString Tecnico;
    QString Reparacion;
    QString Descripcion;  // the fault, stored as Averia
    QString CodSintoma;
    QString Condicion;
    QString Seccion;
    QString Accesorios;
    QString Defecto;
    QString FAprox;
    QString FReparacion;
    QString FEntrega;
    QString Estado;
    QString FGarantia;
    int EsGarantia = 0;
    QString RMA;
    bool operator==(const DatosReparacion&) const = default;
};

// The manufacturer's warranty of the appliance.
struct DatosGarantia {
    QString Garantia;
    QString CodGarantia;
    QString FCompra;
    QString NFactura;
    QString Presupuesto;
    QString FPresupuesto;
    QString Distribuidor;
    bool operator==(const DatosGarantia&) const = default;
};

struct Documento {
    Tipo tipo = Tipo::Fact;
    int Corrector = 1;  // stock sign, the opener's choice (not the kind's)

    QString serie;
    qint64 numero = 0;   // 0 while none is given
    QString numeroTexto; // NumeroT, in text numbering
    int ano = 0;         // the year database that holds it
    QString fecha;       // "dd/mm/yyyy"
    QString codigoProveedor;  // the supplier's own document code (Compras)

    Tercero tercero;  // tercero.Nombre is the client box's text
    // The party whose record last filled the address block (a pick, the
    // client dialogs, a load): the save looks the party up by name only
    // when the client box says another name.
    QString clienteAplicado;
    QString formaPago;
    QString cuenta;  // CCC
    QString observaciones;
    bool cobrado = false;

    DatosReparacion reparacion;
    DatosGarantia garantia;

    // Rates as the panel's boxes hold them (percent).
    double porcIva = 0;
    double porcRecargo = 0;
    double porcRetencion = 0;

    QList<LineaArticulo> lineas;
    QList<Basico::Linea_Obra> manoObra;
    Calendario calendario;

    int NivelPrec = 1;       // 1: the articles' own prices
    int Desglose = 0;        // ticket prints the tax breakdown
    bool boImpreso = false;  // printed, or loaded from storage

    QString Envio;   // the document it was passed into ("" none)
    QString origen;  // the document it was made from ("" none)

    Totales totales;

    Lado ladoDocumento() const { return lado(tipo); }
    QString codigoTipo() const { return codigo(tipo); }

    // Basico's labour lines and payment schedule from this document, and
    // back: the dialogs of those arrays work on the globals.
    void publicaEnBasico() const;
    void recogeDeBasico();
};

}  // namespace documentos
