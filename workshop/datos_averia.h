#pragma once
// What the "Datos Avería" dialog does besides showing its boxes: the lists
// of its three combo boxes, the lookup of the appliance by its serial
// number, the clear button and the acceptance. The dialog edits a copy of a
// document's repair fields and its client name and hands them back; it
// writes no table.

#include "documents/documento.h"
#include "platform/db/resultado.h"

#include <QString>
#include <QStringList>

namespace datosAveria {

// What the dialog edits: the repair fields and the document's client name.
struct Valores {
    documentos::DatosReparacion reparacion;
    QString cliente;
    bool operator==(const Valores&) const = default;
};

// The dialog's state: the boxes (the fields of DatosReparacion that it
// shows) and the client of the last lookup that found exactly one
// appliance (Cliente_Prov; "" when there is none or it has no client).
struct Estado {
    documentos::DatosReparacion cajas;
    QString Cliente_Prov;
};

// The state a new opening starts with: the boxes preset from the values,
// and no client carried over from an earlier opening.
Estado abre(const Valores& valores);

// The names of Familia and Marca (Ventas.mdb) in name order, Null and
// empty ones left out; a table that cannot be read gives an empty list.
struct Listas {
    QStringList familias;
    QStringList marcas;
};
Listas listas();
// The technicians the document window loaded (Basico::Nombres_Tecnicos).
QStringList tecnicos();

// The lookup when the serial box is left. An empty serial looks nothing
// up. Exactly one appliance of that serial fills family, brand and model
// (those the register holds) and takes its client into Cliente_Prov; none,
// several or an unreadable register fill nothing and clear Cliente_Prov,
// so no client of an earlier lookup reaches the document. The result is
// not ok when the register could not be read.
db::Resultado buscaAparato(Estado& estado);

// The clear button: every box but the technician emptied; Cliente_Prov kept.
void limpia(Estado& estado);

// The acceptance: the values with the dialog's boxes written over their
// repair fields, unchecked, and the client of the lookup, when there is one,
// as the document's client name.
Valores acepta(const Estado& estado, const Valores& valores);

}  // namespace datosAveria
