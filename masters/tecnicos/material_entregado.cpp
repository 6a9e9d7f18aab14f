/*
 * Adds up the units that technicians hold of one article and words the line shown for them. The
 * shorter overload opens Ventas.mdb and hands it to the one that runs the query.
 */
#include "masters/tecnicos/material_entregado.h"

#include "core/datos/bases.h"
#include "platform/db/base.h"
#include "platform/db/texto_es.h"
#include "platform/vb/numeros.h"

namespace frmMatTecn {

float Devuelve_Existencias_Entregadas_Tecnicos_Articulo(db::Base& ventas, const QString& codigo) {
    // The code compared as the article file compares its codes: case aside.
    const QVariant suma = ventas.consultaValor(QStringLiteral("SELECT sum(Uds) AS Suma FROM Mat_Tecn WHERE ") +
                                                   QStringLiteral("CBarras = ?"),  // unindexed: the column's collation
                                               {db::pliega(codigo)});
    // sum() over no rows yields Null, not 0, so an article nobody holds comes back invalid and is
    // turned into 0 here.
    return suma.isValid() ? suma.toFloat() : 0.0f;
}

float Devuelve_Existencias_Entregadas_Tecnicos_Articulo(const QString& codigo) {
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    return ventas.estaAbierta() ? Devuelve_Existencias_Entregadas_Tecnicos_Articulo(ventas, codigo) : 0.0f;
}

QString textoEntregadas(float unidades) {
    return vb::CStr(unidades) + QStringLiteral(" unidades entregadas a los técnicos. Pulse aquí para ver los detalles.");
}

}  // namespace frmMatTecn
