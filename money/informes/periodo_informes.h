#pragma once
// What the profits, taxes and third parties reports share, free of widgets:
// the period with its range as bound SQL on a header's Fecha (ISO text,
// indexed), the stored date as the grids show it, an amount read back from
// its shown text, and the grids' rows as plain text.

#include "core/basico/periodo.h"
#include "platform/db/base.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace informes {

// Both days included.
using Periodo = Basico::Periodo;

// "Fecha >= ? AND Fecha < ?" and its two values (the first day and the day
// after the last): a row without a date never falls inside.
QString sqlPeriodo();
db::Parametros valoresPeriodo(const Periodo& p);

// A stored date as "dd/mm/yyyy" (its time of day after it when it has one);
// "" for Null.
QString textoFecha(const QVariant& valor);
// The same for a column of a row, read from the bytes the database hands
// over: no text value is made for a stored day at midnight.
QString textoFecha(const db::Cursor& c, int columna);

// A column of a row as the grid shows it, as the database writes it as
// text: "" for Null.
QString textoDe(const db::Cursor& c, int columna);

// An amount of the working currency as shown (its decimals of totals, "."
// as the point); `mostrado` gets the number the text shows.
QString importe(double valor, double* mostrado = nullptr);
// The decimals importe() writes, read once for the rows of a report, and
// importe() with them.
int decimalesImporte();
QString importe(double valor, int decimales, double* mostrado = nullptr);

// textoFecha of one column row after row: a stored day the row before held
// too gives the text made for it then (rows in date order share most).
class FechasDeColumna {
public:
    explicit FechasDeColumna(int columna) : m_columna(columna) {}
    QString texto(const db::Cursor& c);

private:
    int m_columna;
    bool m_hay = false;
    QByteArray m_guardada;
    QString m_texto;
};

// One grid row from column 1 on (column 0 stays empty).
using Fila = QStringList;

}  // namespace informes
