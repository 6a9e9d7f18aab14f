/*
 * Checks one declared line after the read and only appends a message; the number in `leida` stays
 * as it was read.
 */
#include "core/basico/casillas_ajustes.h"

namespace casillasAjustes {

void avisaSiNoEsCasilla(const ficheros::DeclaracionAjustes& d, int i, ficheros::LecturaAjustes& leida) {
    const ficheros::LineaDeclarada& l = d.lineas.at(i);
    if (i >= leida.lineasLeidas || !leida.valores.tiene(l.campo))
        return;
    const double v = leida.valores.numero(l.campo);
    if (v != 0 && v != 1)
        leida.avisos.append(ficheros::avisoLinea(
            d.fichero, i + 1, l.campo,
            QStringLiteral("«%1» ha de ser 0 o 1").arg(ficheros::formaEscrita(l, v).trimmed())));
}

}  // namespace casillasAjustes
