#pragma once
// The grouping window's lists as plain data: the pending delivery notes
// and repair orders of a year (purchase delivery notes in purchase mode),
// filtered by client and series, and the moves between the pending and
// the chosen list. Each row keeps its own series, so that a client's
// delivery notes of several series are each found where they are.

#include "documents/documento/documento.h"
#include "platform/db/resultado.h"

#include <QList>
#include <QString>
#include <optional>

namespace agrupar {

// One listed document: the grid's five cells and the series it lives in.
struct Pendiente {
    qint64 numero = 0;
    QString letra;    // "A" delivery note (purchase delivery note), "R" repair order
    QString fecha;    // "dd/mm/yyyy"
    QString cliente;  // as stored in the document
    QString total;    // two decimals, "."
    QString serie;
    bool operator==(const Pendiente&) const = default;
};

// The kind a row stands for: "A" exactly is a delivery note (purchase
// delivery note when `compra`), anything else a repair order.
documentos::Tipo tipoDe(const Pendiente& p, bool compra);

inline const QString kAnoNoValido =
    QStringLiteral("El año ha de tener cuatro cifras y su base de datos ha de estar en la carpeta de datos.");
// The year box: exactly four digits, blanks aside, whose year database is in
// the data folder. Nothing otherwise (no other text ever becomes a path).
std::optional<int> anoDeCaja(const QString& texto);

struct Filtro {
    bool compra = false;
    int ano = 0;
    QString cliente;  // "" every client
    QString serie;    // the series box ("" the blank series)
};
struct Lista {
    db::Resultado resultado;
    QList<Pendiente> filas;
};
// Documents whose link (Envio) says they were never passed on: the first
// source (delivery notes, or purchase delivery notes), then in sales mode
// the repair orders. Without a client, the rows of the series (purchases
// with the blank series: every row); with one, that client's delivery notes
// of every series and repair orders of the series. Table order.
Lista cargaPendientes(const Filtro& f);

// Moves row `fila` (from 0) of `desde` to the end of `hacia`; false when
// there is no such row.
bool mueve(QList<Pendiente>& desde, QList<Pendiente>& hacia, int fila);

// The position (from 0) of a client name among those already invoiced,
// compared exactly (case and blanks count); -1 when absent.
int Indice_Cliente(const QStringList& clientes, const QString& nombre);

}  // namespace agrupar
