#include "masters/articulos/niveles.h"

#include "core/datos/rutas.h"
#include "platform/vb/numeros.h"

#include <cmath>

namespace niveles {

namespace {

const QString kNivelesPrecio = QStringLiteral("Niveles");

// One number as the print statement writes it, its whole part the count:
// 0 is what a text that is no number writes, read back as 1.
const ficheros::DeclaracionAjustes& declaracionNiveles() {
    using ficheros::TipoAjuste;
    static const ficheros::DeclaracionAjustes d{
        kFichero,
        {{kNivelesPrecio, TipoAjuste::Numero, 1.0, 0, 32767, false, true}},
    };
    return d;
}

}  // namespace

int Devuelve_Nivel_Precios(ficheros::LecturaAjustes* leida) {
    // Found whatever the case of its name, as a folder copied from Windows has it.
    ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracionNiveles(), Basico::rutaExistente(kFichero));
    const int n = int(std::floor(r.valores.numero(kNivelesPrecio, 1)));
    if (leida)
        *leida = std::move(r);
    return n >= 1 ? n : 1;
}

bool Graba_Nivel_Precios(const QString& texto, const ficheros::LecturaAjustes* leida) {
    ficheros::ValoresAjustes v;
    v.fija(kNivelesPrecio, vb::Int(vb::Val(texto)));
    return !ficheros::grabaAjustes(declaracionNiveles(), v, Basico::rutaExistente(kFichero), leida);
}

}  // namespace niveles
