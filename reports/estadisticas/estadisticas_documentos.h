#pragma once
// The document statistics (one kind: its articles and labour per period) and
// the article sales statistics (tickets, delivery notes, invoices and repair
// orders, with client, seller and article filters). Plain computation over
// the year files the period touches: per year and kind one query joining
// headers with their lines (and one with their labour) by number and series,
// the period and every typed value bound.

#include "reports/estadisticas/acumulados.h"

#include <QStringList>

namespace estadisticas {

struct Documentos {
    db::Resultado resultado;
    Acumulados acumulados;
};

// What the document statistics read: the kind ("Fact", "Ticket", "Alb",
// "Reps", "Compras"), "F" to leave out what was invoiced (else ""), one
// client's (or supplier's) name or "" for all.
struct PeticionDocumentos {
    QString tipo;
    QString tipoEnvio;
    QString nombre;
    Periodo periodo;
};
Documentos documentos(const PeticionDocumentos& p);

// The article sales filters; an empty text does not filter. The seller is
// the document's technician (the user who made it).
struct FiltrosVentas {
    QString cliente;
    QString dependiente;
    QString concepto;
    QString marca;
    QString familia;
    QString proveedor;
    Periodo periodo;
    bool filtraArticulos() const;
};
Documentos articulosVendidos(const FiltrosVentas& f);

// The kinds the article sales read, in their order.
const QStringList& tiposVentas();

// The statements of one year and kind (the benchmark prints them): the
// lines and the labour of the headers of the period, optionally of one
// client (`cliente`) and one technician (`tecnico`); `soloVentas` keeps the
// sales that count once (cuentaVenta); `codigos` selects the lines' folded
// codes.
struct Sentencias {
    QString lineas;
    QString obra;
    QString codigos;
    db::Parametros valores;
};
Sentencias sentencias(const QString& tipo, const Periodo& p, const QString& cliente, const QString& tecnico,
                      bool soloVentas);

// What the article sales read of Arts in each year of the period, before
// the lines (the benchmark prints it): the articles whose code or
// supplier's reference the year's counted lines of every kind name
// (sqlCitados), with Ventas.mdb attached as kVentas.
struct Citados {
    QString sql;
    db::Parametros valores;
};
Citados articulosCitados(const FiltrosVentas& f);

}  // namespace estadisticas
