#pragma once
// The lists the document window fills when it loads: the names of its
// client box (clients, or suppliers on the purchase side), the payment
// methods of its kind, and the technicians the repair and labour dialogs
// offer. Each reads Ventas.mdb when asked; an unreadable file gives an
// empty list.

#include "documents/documento/documento.h"

#include <QString>
#include <QStringList>

namespace documentos {

// Every non-Null name once, in name order: suppliers for a purchase kind
// code, clients otherwise.
QStringList nombresTerceros(const QString& Nombre_Form);

// The payment list of a kind and the text its box takes: the FPago names in
// table order; a ticket adds "Vale" and "Mixta" and starts on "Efectivo".
struct FormasPago {
    QStringList lista;
    QString texto;
};
FormasPago formasPago(Tipo tipo);

// Basico::Nombres_Tecnicos (element 0 empty) and Num_Tecnicos from the
// technicians in name order; a Null name is counted and left empty.
void Rellena_Tecnicos();

}  // namespace documentos
