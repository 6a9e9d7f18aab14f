#pragma once
// The repair history of an appliance: the repair orders (GralReps) of a
// serial number, of a client or of both, over every year database there
// is, newest year first. A missing year is passed over, not the end.

#include "platform/db/resultado.h"

#include <QList>
#include <QString>

namespace historial {

// "Ha de introducir algún cliente o algún número de serie."
QString textoSinDatos();

struct Fila {
    int ano = 0;
    QString Fecha;  // "dd/mm/yyyy"; "" when Null
    QString Averia;
    QString Reparacion;
    QString Numero;  // digits; "" when Null
};

struct Lista {
    db::Resultado resultado;  // the first year that could not be read
    QList<Fila> filas;        // what every other year holds
};
// The orders that carry a serial number and, where given, that client and
// that serial number (case aside); both empty lists every order with one.
Lista busca(const QString& cliente, const QString& serie);

}  // namespace historial
