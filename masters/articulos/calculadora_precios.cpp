#include "masters/articulos/calculadora_precios.h"

#include "core/basico/impuestos.h"
#include "core/datos/rutas.h"
#include "platform/files/escritor_ajustes.h"
#include "platform/files/lector_ajustes.h"
#include "platform/vb/numeros.h"

namespace calculadora {

int Regla::corrector() const {
    switch (numero) {
    case 1: return 1;
    case 2: return -1;
    case 3: return 0;
    default: return 1;
    }
}

int Regla::opcion() const {
    return numero == 4 ? 0 : 1;
}

std::optional<Regla> carga() {
    ficheros::LectorAjustes f(Basico::Ruta_Fichero(kFichero));
    if (!f.abierto())
        return std::nullopt;
    Regla r;
    r.numero = int(vb::Val(f.leeLinea().trimmed()));
    if (r.numero >= 1 && r.numero <= 4)
        r.porcentaje = float(vb::Val(f.leeLinea().trimmed()));
    return r;
}

bool guarda(const Regla& r) {
    ficheros::EscritorAjustes f(Basico::Ruta_Fichero(kFichero));
    f.imprime(QString::number(r.numero));
    f.imprime(Basico::Formato_Importe(float(r.porcentaje)));
    return f.cierra();
}

}  // namespace calculadora
