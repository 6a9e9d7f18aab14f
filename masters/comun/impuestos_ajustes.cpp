#include "masters/comun/impuestos_ajustes.h"

#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "core/datos/rutas.h"
#include "platform/files/escritor_ajustes.h"
#include "platform/vb/numeros.h"

namespace impuestos {

AjustesImpuestos AjustesImpuestos::carga() {
    const bool hayFichero = Basico::Lee_Impuestos_Fichero(true);
    // Taxes of the default series' row (Impuestos) count as taxes in force.
    const bool sinImpuestos = Basico::Nombres_Impuestos[1].isEmpty() && Basico::Tipos_Impuestos[1] == 0;
    if (!hayFichero && sinImpuestos)
        return propuesta();
    AjustesImpuestos a;
    a.nombre1 = Basico::Nombres_Impuestos[1];
    a.tasa1 = muestraTasa(Basico::Tipos_Impuestos[1]);
    a.nombre2 = Basico::Nombres_Impuestos[2];
    a.tasa2 = muestraTasa(Basico::Tipos_Impuestos[2]);
    a.retencion = muestraTasa(Basico::Retencion_IRPF);
    return a;
}

AjustesImpuestos AjustesImpuestos::propuesta() {
    return {Basico::kImpuestoPropuesto, muestraTasa(Basico::kTipoPropuesto), QString(), muestraTasa(0.0),
            muestraTasa(0.0)};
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
