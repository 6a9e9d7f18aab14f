/*
 * Ties each menu key to an opener that shows the document window for its kind, so that callers
 * need only the key. One table feeds both the registration and the list handed out, so a new row
 * reaches both. The end-of-sale key instead acts on the window already open, and does nothing
 * without one.
 */
#include "documents/ventana/aperturas_documentos.h"

#include "core/datos/aperturas.h"
#include "documents/ventana/frmUniversal.h"

#include <iterator>

namespace documentos {

namespace {

const OrdenDocumento kOrdenesApertura[] = {
    {"mnuReps", Tipo::Reps},           {"mnuPresups", Tipo::Pres},     {"mnuAlbs", Tipo::Alb},
    {"mnuTickets", Tipo::Ticket},      {"mnufac", Tipo::Fact},         {"mnuControlAbars", Tipo::Compras},
    {"mnualb", Tipo::ACompra},         {"mnuPedjjj", Tipo::Ped},
};

}  // namespace

const OrdenDocumento* ordenesDocumento(int* cuantas) {
    if (cuantas)
        *cuantas = int(std::size(kOrdenesApertura));
    return kOrdenesApertura;
}

void registraAperturasDocumentos() {
    for (const OrdenDocumento& o : kOrdenesApertura) {
        const Tipo tipo = o.tipo;
        aperturas::registra(QLatin1String(o.clave), [tipo] { (void)frmUniversal::Abre(tipo); });
    }
    // The accept of a ticket: the end-of-sale dialog over the open window.
    aperturas::registra(frmUniversal::kAbreTicket, [] {
        if (frmUniversal* w = frmUniversal::abierta())
            w->Fin_Venta();
    });
}

}  // namespace documentos
