/*
 * Builds the list of print destinations and applies the chosen one; positions 0 and 1 in aplica
 * rely on lista adding the preview and the PDF entry first, in that order.
 */
#include "core/basico/salida_impresora.h"

#include "platform/printer/impresora.h"

namespace salidaImpresora {

Lista lista(const QStringList& impresoras, const QString& actual) {
    Lista l;
    l.entradas << kVistaPrevia << kFicheroPdf;
    for (const QString& nombre : impresoras) {
        // Read before the append, the size is the position this name will get: 2 for the first
        // printer.
        if (!actual.isEmpty() && nombre == actual) l.seleccion = int(l.entradas.size());
        l.entradas << nombre;
    }
    return l;
}

void aplica(impresion::Impresora& impresora, int posicion, const QString& texto) {
    switch (posicion) {
    case 0:
        impresora.usaVistaPrevia();
        break;
    case 1:
        impresora.usaFicheroPdf();
        break;
    default:
        if (posicion > 1) impresora.eligeImpresora(texto);
        break;
    }
}

}  // namespace salidaImpresora
