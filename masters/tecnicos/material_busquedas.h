#pragma once
// The two searches over the technicians' material and their printout: what
// technicians hold now (Mat_Tecn of Ventas.mdb) and what they reported as
// used (Mat_Usado of every year database of a date range). Both filter by
// part of the concept and by the whole technician name; neither writes.
// No widgets: the windows (frmDetExTecn, frmMatUsado) show the rows.

#include "platform/db/resultado.h"

#include <QDate>
#include <QList>
#include <QString>

class Rejilla;

namespace db {
class Base;
}

namespace materialBusquedas {

// The filters as typed: an empty text sets no condition. The concept is
// looked for anywhere in Concepto; the technician must equal Vendedor
// (case aside, as every text comparison here).
struct Filtros {
    QString concepto;
    QString tecnico;
};

// One row as the grid shows it: the date "dd/mm/yyyy" and the units in
// general format with "." (both empty when Null).
struct Fila {
    QString fecha;
    QString concepto;
    QString tecnico;
    QString uds;
    bool operator==(const Fila&) const = default;
};

// Held material, oldest hand-over first.
db::Resultado buscaEntregado(db::Base& ventas, const Filtros& f, QList<Fila>* filas);
db::Resultado buscaEntregado(const Filtros& f, QList<Fila>* filas);

// Material used between the two dates (both included, by the day the use
// was recorded): each year of the range in turn, a year without a database
// passed over, newest first within each year. A year whose file exists but
// cannot be read gives a failure naming it, and the rows of the other
// years are still in `filas`.
db::Resultado buscaUsado(const Filtros& f, const QDate& desde, const QDate& hasta, QList<Fila>* filas);

inline const QString kFechaInicialNoValida = QStringLiteral("La fecha inicial introducida no es válida");
inline const QString kFechaFinalNoValida = QStringLiteral("La fecha final introducida no es válida");

// The date boxes' check: "" when both hold a date; else the message, and
// `caja` says which box failed (0 start, 1 end). The dates are not compared.
QString validaFechas(const QString& inicial, const QString& final, int* caja = nullptr);

// The grid the two windows share: title row, six columns (row number,
// a hidden one, "Fecha", "Artículo", "Técnico", "Uds"), then the rows
// numbered from 1. Columns 3 and 4 share the width left by the others.
void preparaRejilla(Rejilla& rejilla, int anchoTwips);
void llenaRejilla(Rejilla& rejilla, const QList<Fila>& filas);

// The list on the printer in force: the page header with the caption,
// the concept and technician lines of the filled filters (caption in
// bold, text in regular weight), then the grid. Ends the document.
void imprime(const QString& caption, const Filtros& f, const Rejilla& rejilla, const QDate& hoy);

}  // namespace materialBusquedas
