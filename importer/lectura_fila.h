#pragma once
// One row of the sheet as the import run writes it: each field's value for
// its column, or the reason the row is passed over, and the lookup by the
// key fields that hold a value. Reads the sheet only.

#include "platform/db/valores.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace vertula {

class Hoja_Origen;
class Plan_Importacion;

struct Fila_Leida {
    QList<QVariant> valores;  // per field of the plan (a counter's stays empty)
    QList<bool> conValor;     // the field's cell holds something
    QString rechazo;          // why the row is passed over; empty when it is not
    quint64 mascara = 0;      // the key fields holding a value (a bit per position in claves())
    db::Parametros claves;    // their values as the lookup binds them
    QString tupla;            // and as it compares them: a text folded

    bool rechazada() const { return !rechazo.isEmpty(); }
};

// Row `n` (from 1) of the sheet.
Fila_Leida leeFila(const Hoja_Origen& hoja, int n, const Plan_Importacion& plan);

}  // namespace vertula
