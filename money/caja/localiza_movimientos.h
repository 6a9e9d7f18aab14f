#pragma once
// The movement search: the movements of a date range over the year files,
// by bank, a piece of the concept and direction, with signed amounts and
// their total. It runs on the record locator's search of the year files
// (core/dialogos/localizador.h): the bank is compared case aside, the
// concept is looked for literally ("*", "?", "#", "[", "%" and "_" count as
// themselves), every value bound.

#include "core/dialogos/localizador.h"

#include <QDate>
#include <QList>
#include <QString>

namespace localizaMovimientos {

enum class Sentido { Todos, Entradas, Salidas };

struct Filtro {
    QDate desde, hasta;
    QString banco;     // "" every bank
    QString concepto;  // "" any
    Sentido sentido = Sentido::Todos;
};

struct Fila {
    QString numero, fecha, banco, concepto, importe;  // as shown; importe signed
    bool salida = false;
    qint64 ID = 0;
    int ano = 0;  // the year file it was read from
};

struct Resultado {
    db::Resultado resultado;
    QList<Fila> filas;
    QString total;  // "0.00" when none
};

const localizador::Descripcion& descripcion();
Resultado busca(const Filtro& f);

}  // namespace localizaMovimientos
