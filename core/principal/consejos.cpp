#include "core/principal/consejos.h"

#include "core/datos/rutas.h"
#include "platform/files/escritor_ajustes.h"
#include "platform/files/lector_ajustes.h"

#include <algorithm>

namespace consejos {

namespace {

int comoByte(int valor) {
    return std::clamp(valor, 0, 255);
}

}  // namespace

Estado Lee_Estado() {
    ficheros::LectorAjustes lector(Basico::rutaExistente(kFicheroEstado));
    Estado e;
    if (!lector.abierto())
        return e;
    bool esNumero = false;
    e.mostrar = lector.leeEntero(&esNumero) == 1 && esNumero;
    e.numero = comoByte(lector.leeEntero());
    e.cuenta = comoByte(lector.leeEntero());
    return e;
}

bool Graba_Estado(const Estado& estado) {
    ficheros::EscritorAjustes escritor(Basico::rutaExistente(kFicheroEstado));
    escritor.imprime(estado.mostrar ? QStringLiteral("1") : QStringLiteral("0"));
    escritor.imprime(comoByte(estado.numero));
    escritor.imprime(comoByte(estado.cuenta));
    return escritor.cierra();
}

Consejo Lee_Consejo(int numero) {
    ficheros::LectorAjustes lector(Basico::rutaExistente(kFicheroConsejos));
    Consejo c;
    // Past the end a field keeps what was read before it.
    for (int i = 1; i <= numero; ++i) {
        if (lector.fin())
            break;
        c.titulo = lector.leeTexto();
        if (lector.fin())
            break;
        c.texto = lector.leeTexto();
    }
    return c;
}

int siguiente(int numero, int cuenta) {
    const int n = numero + 1;
    return n > cuenta ? 1 : n;
}

}  // namespace consejos
