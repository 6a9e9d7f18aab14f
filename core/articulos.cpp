#include "core/articulos.h"

#include "core/bases.h"
#include "core/estado.h"
#include "platform/db/base.h"
#include "platform/vb/textos.h"

namespace Basico {

bool Carga_Articulos() {
    db::Base ventas = abreBase(QStringLiteral("Ventas.mdb"));
    if (!ventas.estaAbierta())
        return false;
    const db::Filas conceptos =
        ventas.consulta(QStringLiteral("SELECT Concepto FROM Arts ORDER BY Concepto, rowid"));
    if (!conceptos.ok)
        return false;
    const db::Filas codigos = ventas.consulta(QStringLiteral("SELECT CBarras FROM Arts ORDER BY CBarras, rowid"));
    if (!codigos.ok)
        return false;

    // Both lists are read before either replaces the cache, so a failure
    // never leaves a count that one of them does not hold.
    QList<QString> nuevosConceptos{QString()};
    for (const db::Fila& f : conceptos)
        nuevosConceptos << f.texto(QStringLiteral("Concepto"));
    QList<QString> nuevosCodigos{QString()};
    for (const db::Fila& f : codigos)
        nuevosCodigos << vb::fijo(f.texto(QStringLiteral("CBarras")), kLargoCodigoCache);

    Conceptos_Articulos = nuevosConceptos;
    Codigos_Articulos = nuevosCodigos;
    Num_Articulos = int(nuevosCodigos.size()) - 1;
    return true;
}

}  // namespace Basico
