#pragma once
// The series of documents: table Series of Ventas.mdb (Serie, Defecto,
// Imprimir), which always holds at least the blank series "". The default
// series is the row whose Defecto is 1; a series prints after the document
// number when its Imprimir is 1. The readers take the caller's connection
// (a save's unit of work) or open Ventas.mdb for that one call; nothing is
// held between calls.
//
// The Part names callers use are frmSeries::Serie_Defecto,
// frmSeries::Imprime_Serie (frmSeries.h) and frmFijaSerie::Devuelve_Serie
// (frmFijaSerie.h); these are their bodies, free of any widget.

#include "platform/db/resultado.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Base;
}

namespace series {

// One row of Series as the dialog holds it (Null flags read as 0).
struct Entrada {
    QString serie;
    int defecto = 0;
    int imprimir = 0;

    bool operator==(const Entrada&) const = default;
};

// The longest series the table keeps.
inline constexpr int kLargoMaximo = 30;

// The default series: the first row marked Defecto = 1; "" when no row is
// marked, its Serie is Null, or the table cannot be read.
QString serieDefecto(db::Base& ventas);
QString serieDefecto();

// Whether documents of `serie` print it after their number: the first row
// of that series (compared as the database compares text) has Imprimir 1.
// False for a missing series or an unreadable table.
bool imprimeSerie(db::Base& ventas, const QString& serie);
bool imprimeSerie(const QString& serie);

// Every row in "ORDER BY Serie" order; empty (and *ok false) when the table
// cannot be read.
QList<Entrada> leeSeries(bool* ok = nullptr);

// Replaces the whole table by `lista`, in its order; an empty list stores
// the blank series as default and printed. One transaction: on any failure
// nothing changes and the old list stays (the reason in the result).
db::Resultado grabaSeries(const QList<Entrada>& lista);

// A series becomes part of settings-file names (layouts, fonts, tickets):
// it may be the blank series, or a text with no "/" or "\", no "..", no
// character a file name cannot hold (< > : " | ? * and control
// characters), and not "." alone.
bool nombreSeguro(const QString& serie);
// The message the dialog shows for a series that is not.
QString avisoNombreNoSeguro();

// What the series chooser offers: the series in "ORDER BY Serie" order and
// the one preselected (the last marked row), -1 when none is marked.
struct Eleccion {
    QStringList lista;
    int seleccion = -1;
};
Eleccion paraElegir();

}  // namespace series
