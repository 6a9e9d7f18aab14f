#include "documents/impresion/finales_impresion.h"

#include "documents/impresion/cierre_impresion.h"
#include "documents/impresion/trabajo_impresion.h"

namespace impresionDocumento {

void Imprime_Finales(Trabajo& t) {
    // The totals end at the table's own right edge: its left edge plus its
    // width, never what an earlier print left behind.
    const cierreImpresion::Salida s =
        cierreImpresion::Imprime_Finales({t.doc, t.v, t.n("txtLinIniX"), t.n("txtLinAncho"), &t.fuentes});
    if (!s.aviso.isEmpty() && !t.avisos.contains(s.aviso))
        t.avisos.append(s.aviso);
}

}  // namespace impresionDocumento
