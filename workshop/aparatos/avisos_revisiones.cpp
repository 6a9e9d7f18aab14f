#include "workshop/aparatos/avisos_revisiones.h"

#include "core/datos/rutas.h"
#include "platform/files/escritor_ajustes.h"
#include "platform/files/lector_ajustes.h"
#include "platform/vb/numeros.h"

namespace avisosRevisiones {

int Dias_Avisos() {
    ficheros::LectorAjustes f(Basico::Ruta_Fichero(kFichero));
    if (!f.abierto())
        return 30;
    bool ok = false;
    const int n = vb::CInt(vb::Val(f.leeLinea().trimmed()), &ok);
    return ok ? n : 0;
}

bool Avisar_Al_Inicio() {
    ficheros::LectorAjustes f(Basico::Ruta_Fichero(kFichero));
    if (!f.abierto())
        return true;
    (void)f.leeLinea();  // the days
    return vb::Val(f.leeLinea().trimmed()) == 1;
}

Ajustes lee() {
    Ajustes a;
    ficheros::LectorAjustes f(Basico::Ruta_Fichero(kFichero));
    if (!f.abierto())
        return a;
    a.dias = f.leeLinea();
    bool ok = false;
    const int v = vb::CInt(vb::Val(f.leeLinea().trimmed()), &ok);
    if (ok && (v == 0 || v == 1))
        a.avisar = v == 1;
    return a;
}

bool graba(const Ajustes& a) {
    ficheros::EscritorAjustes f(Basico::Ruta_Fichero(kFichero));
    f.imprime(a.dias);
    f.imprime(a.avisar ? 1 : 0);
    return f.cierra();
}

}  // namespace avisosRevisiones
