/*
 * Splits a stored account into its parts for editing and joins them again for saving or printing.
 * separa cuts by fixed positions, and compone pads each part so that those positions hold again.
 */
#include "masters/clientes/cuenta_bancaria.h"

#include "core/basico/conversiones.h"

namespace cuentaBancaria {

bool Partes::vacia() const {
    return entidad.isEmpty() && oficina.isEmpty() && dc.isEmpty() && cuenta.isEmpty();
}

Partes separa(const QString& guardada) {
    Partes p;
    if (guardada.size() >= kLargo) {
        p.entidad = guardada.mid(0, 4);
        p.oficina = guardada.mid(4, 4);
        p.dc = guardada.mid(8, 2);
        p.cuenta = guardada.mid(10, 10);
        p.iban = guardada.mid(20, 4);
    } else if (guardada.size() == kLargoAntiguo) {
        p.entidad = guardada.mid(0, 4);
        p.oficina = guardada.mid(4, 4);
        p.dc = guardada.mid(8, 2);
        p.cuenta = guardada.mid(10, 10);
    }
    return p;
}

QString compone(Partes& p) {
    if (p.vacia())
        return QString();
    const QString cero = QStringLiteral("0");
    // A branch typed as "49" becomes "0049". The caller's parts are changed too.
    Basico::Rellena_Texto(p.entidad, cero, 4, true);
    Basico::Rellena_Texto(p.oficina, cero, 4, true);
    Basico::Rellena_Texto(p.dc, cero, 2, true);
    Basico::Rellena_Texto(p.cuenta, cero, 10, true);
    Basico::Rellena_Texto(p.iban, QStringLiteral(" "), 4, true);
    return p.entidad + p.oficina + p.dc + p.cuenta + p.iban;
}

// `actuales` is a copy, so the padding stays here. An untouched 20-character account goes back
// with its 20 characters, not widened to 24 with a blank prefix.
QVariant aGuardar(const QVariant& guardada, const Partes& mostradas, Partes actuales) {
    if (actuales == mostradas && guardada.isValid() && !guardada.toString().isEmpty())
        return guardada;
    const QString compuesta = compone(actuales);
    return compuesta.isEmpty() ? QVariant() : QVariant(compuesta);
}

QString textoBarras(const Partes& p) {
    // An account with every part empty gives "////", the text fichaCliente::lineas recognises as
    // no account.
    const QChar barra = u'/';
    return p.iban + barra + p.entidad + barra + p.oficina + barra + p.dc + barra + p.cuenta;
}

}  // namespace cuentaBancaria
