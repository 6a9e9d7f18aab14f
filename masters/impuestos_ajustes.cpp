#include "masters/impuestos_ajustes.h"

#include "core/estado.h"
#include "core/impuestos.h"
#include "core/rutas.h"
#include "platform/files/escritor_ajustes.h"
#include "platform/vb/numeros.h"

namespace impuestos {

AjustesImpuestos AjustesImpuestos::carga() {
    Basico::Lee_Impuestos_Fichero(true);
    AjustesImpuestos a;
    a.nombre1 = Basico::Nombres_Impuestos[1];
    a.tasa1 = muestraTasa(Basico::Tipos_Impuestos[1]);
    a.nombre2 = Basico::Nombres_Impuestos[2];
    a.tasa2 = muestraTasa(Basico::Tipos_Impuestos[2]);
    a.retencion = muestraTasa(Basico::Retencion_IRPF);
    return a;
}

bool AjustesImpuestos::guarda() const {
    ficheros::EscritorAjustes e(Basico::Ruta_Fichero(Basico::kFicheroImpuestos));
    for (const QString* texto : {&nombre1, &tasa1, &nombre2, &tasa2, &retencion})
        e.imprime(*texto);
    const bool ok = e.cierra();
    Basico::Lee_Impuestos(Basico::Serie_Defecto(), 1);
    return ok;
}

QString muestraTasa(double tasa) {
    // The rates are Singles on disk and in the old dialog: 5.2 shows as 5.2,
    // not as the fifteen digits of its double.
    return vb::CStrPunto(float(tasa));
}

}  // namespace impuestos
