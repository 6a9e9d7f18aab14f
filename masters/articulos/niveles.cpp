#include "masters/articulos/niveles.h"

#include "core/datos/rutas.h"
#include "platform/files/escritor_ajustes.h"
#include "platform/files/lector_ajustes.h"
#include "platform/vb/numeros.h"

namespace niveles {

int Devuelve_Nivel_Precios() {
    // Found whatever the case of its name, as a folder copied from Windows has it.
    ficheros::LectorAjustes f(Basico::rutaExistente(kFichero));
    if (!f.abierto())
        return 1;
    bool ok = false;
    const int n = vb::CInt(vb::Int(vb::Val(f.leeLinea().trimmed())), &ok);
    return ok && n >= 1 ? n : 1;
}

bool Graba_Nivel_Precios(const QString& texto) {
    ficheros::EscritorAjustes f(Basico::rutaExistente(kFichero));
    f.imprime(vb::Int(vb::Val(texto)));
    return f.cierra();
}

}  // namespace niveles
