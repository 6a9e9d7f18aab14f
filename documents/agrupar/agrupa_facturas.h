#pragma once
// The grouping run: the chosen documents, in list order, become one
// invoice per client (exact name, case counting; clients in order of first
// appearance). Each invoice is one unit of work with all its sources: the
// sources read, the invoice saved with its number, every source's link set
// to that number, committed together. One save per invoice, not one per
// source: a source is never marked for an invoice that was not stored. The
// first failure stops the run; the invoices already made stay, the rest of
// the documents stay pending.

#include "documents/agrupar/ajustes_agrupar.h"
#include "documents/agrupar/pendientes_agrupar.h"
#include "platform/db/resultado.h"

#include <QList>
#include <QString>

namespace agrupar {

struct Peticion {
    bool compra = false;
    int ano = 0;            // the year database of the sources
    QString serieFactura;   // the invoices' series
    AjustesAgrupar ajustes;
};

struct Agrupacion {
    bool ok = false;
    QList<qint64> facturas;  // numbers made, in order
    int ano = 0;             // their year
    QString mensaje;         // for the user
};

inline const QString kNadaQueFacturar = QStringLiteral("No hay documentos a facturar en la lista de abajo.");

Agrupacion agrupa(const QList<Pendiente>& elegidos, const Peticion& p);

// "Los datos ya han sido pasados. Se generaron las facturas: 5 a 7".
QString mensajeHechas(const QList<qint64>& facturas);

}  // namespace agrupar
