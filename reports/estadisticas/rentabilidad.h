#pragma once
// The sales volume per client and the profitability per client, supplier
// or seller. Plain computation over the year files the period touches; no
// file is copied and no table is made: the sums come from one grouped query
// per year and kind, the rankings are rows in memory.

#include "reports/estadisticas/acumulados.h"

#include <QStringList>

namespace estadisticas {

// ---- Sales volume per client ----

enum class OrdenClientes { Nombre, Codigo };

struct FiltrosVolumen {
    QString pago;        // a payment method's name, "" for any
    OrdenClientes orden = OrdenClientes::Nombre;
    bool base = false;   // taxable bases instead of the totals
    Periodo periodo;
};

struct FilaVolumen {
    QString codigo;
    QString nombre;
    double importe = 0;
    QString texto;  // the final format of the working currency
};
struct Volumen {
    db::Resultado resultado;
    QList<FilaVolumen> filas;  // the client file's order, volumes other than 0
    double total = 0;          // every counted document once
    QString textoTotal() const;
};
Volumen volumen(const FiltrosVolumen& f);

// The grouped sum of one year and kind, and the walk of the client file
// in Ventas.mdb that lists them (the benchmark prints both).
QString sqlVolumen(const QString& tipo, bool base, bool pago);
QString sqlClientesVolumen(OrdenClientes orden);

// ---- Profitability ----

enum class Parte { Clientes, Proveedores, Dependientes };
enum class Agrupa { SinAgrupar, Poblacion, Provincia };
enum class OrdenRenta { Nombre, Ventas, Compras, Beneficios };

struct FiltrosRenta {
    Parte parte = Parte::Clientes;
    Agrupa agrupa = Agrupa::SinAgrupar;
    OrdenRenta orden = OrdenRenta::Beneficios;
    bool base = false;      // amounts on the taxable base
    QString umbral;         // "Totalizar en VARIOS ... inferiores a:" as typed
    Periodo periodo;
};

struct FilaRenta {
    QString nombre, cif, poblacion, provincia;
    double importe = 0;
    double coste = 0;
    double beneficio = 0;
    double porc = 0;
};
struct Rentabilidad {
    db::Resultado resultado;
    QList<FilaRenta> filas;  // "Varios" among them, in the chosen order
};
Rentabilidad rentabilidad(const FiltrosRenta& f);

// A number as the grid shows it (general format with ".").
QString textoRenta(double valor);

// The statements of one year, in the order the ranking runs them (the
// benchmark prints them), with Ventas.mdb attached as kVentas: the
// articles the year's counted lines name (sqlCitados), for clients the
// clients its counted headers name, for suppliers the supplier file; then
// the counted lines of each kind (Ticket, Fact, Alb, Reps).
struct SentenciasRenta {
    QString articulos;
    QString clientes;     // "" but for clients
    QString proveedores;  // "" but for suppliers
    db::Parametros valoresCitados;
    QStringList lineas;
    db::Parametros valores;
};
SentenciasRenta sentenciasRenta(Parte parte, const Periodo& p);

inline const QString kVarios = QStringLiteral("Varios");

}  // namespace estadisticas
