#pragma once
// The inventory: the articles of Arts with their stock, cost and the value of
// that stock at cost, filtered and in one of the five orders of the
// "&Inventario" menu. Plain computation; the window (frmInv) only shows it.

#include "platform/db/base.h"
#include "platform/db/resultado.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace inventario {

// The orders of the menu entries. A fixed list: the ORDER BY text is ours,
// never a caller's.
enum class Orden { Codigos, Conceptos, Existencias, Precio, ValorTotal };

// "CBarras", "Concepto", "Existencias Desc", "PVPMon1 Desc" (PVPMon2 when the
// working currency is not "1"), "PVPMon1*Existencias Desc". The price and
// value orders sort by the sale price, which the list does not show.
QString textoOrden(Orden orden, const QString& monedaTrabajo);

// The typed filters; an empty one does not filter. The code matches whole;
// the others match any part of the text, taken literally ("50%" finds only
// "50%").
struct Filtros {
    QString concepto = {};
    QString codigo = {};
    QString marca = {};
    QString familia = {};
    QString proveedor = {};
};

// A listed article as numbers; the texts are made where the grid is
// filled, by Resultado.
struct Fila {
    QByteArray codigo;                   // CBarras as stored (UTF-8), empty when Null
    QByteArray concepto;                 // Concepto as stored (UTF-8), empty when Null
    std::optional<double> existencias;   // Existencias, none when Null
    std::optional<double> coste;         // PUCMon1 or PUCMon2, none when Null
    double valor = 0;  // the stock listed (0 at zero or below) times the cost as shown
};

struct Resultado {
    db::Resultado resultado;
    QList<Fila> filas;
    double unidades = 0;  // the stock listed, added up
    double total = 0;     // the values, added up
    int decimales = 0;    // the article decimals of the working currency the values were rounded to

    // The cells of a row: the stock "0" at zero or below, "2.5" with a
    // point, empty when Null; the cost and the value in the article format
    // of the working currency, the cost empty when Null.
    static QString textoExistencias(const Fila& f);
    QString textoCoste(const Fila& f) const;
    QString textoValor(const Fila& f) const;
    // The row as the grid and the print show it: code, concept, stock,
    // cost, value; the code and concept as stored.
    struct Celdas {
        QByteArrayView codigo, concepto;  // the row's own bytes
        QString existencias, coste, valor;
        std::array<QAnyStringView, 5> vistas() const {
            return {QUtf8StringView(codigo), QUtf8StringView(concepto), existencias, coste, valor};
        }
        QStringList textos() const;
    };
    Celdas celdas(const Fila& f) const;
    QString textoUnidades() const;  // general format with a point ("0" when none)
    QString textoTotal() const;     // the final format of the working currency
};

// The statement and its bound values (for the benchmark and the tests).
struct Consulta {
    QString sql;
    db::Parametros valores;
};
Consulta consulta(const Filtros& filtros, Orden orden, const QString& monedaTrabajo);

// With `todos` every article that passes the filters, otherwise only those
// with stock above 0. One query over Arts, one pass over its rows; no text
// is formatted.
Resultado calcula(db::Base& ventas, const Filtros& filtros, Orden orden, bool todos);
// The same on Ventas.mdb of the data folder.
Resultado calcula(const Filtros& filtros, Orden orden, bool todos);

}  // namespace inventario

// A full list is 100,000 rows: growing it moves them as bytes.
Q_DECLARE_TYPEINFO(inventario::Fila, Q_RELOCATABLE_TYPE);
