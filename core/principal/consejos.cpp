#include "core/principal/consejos.h"

#include "core/datos/rutas.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/files/lector_ajustes.h"

#include <algorithm>

namespace consejos {

namespace {

int comoByte(int valor) {
    return std::clamp(valor, 0, 255);
}

const QString kMostrar = QStringLiteral("Mostrar al iniciar");
const QString kNumero = QStringLiteral("Consejo siguiente");
const QString kCuenta = QStringLiteral("Número de consejos");

// Three items: the flag ("1" shows the tip; any other whole number does
// not), then the tip number and the count, bytes, as the print statement
// writes them.
const ficheros::DeclaracionAjustes& declaracionEstado() {
    using ficheros::TipoAjuste;
    static const ficheros::DeclaracionAjustes d = [] {
        ficheros::DeclaracionAjustes r{kFicheroEstado,
                                       {{kMostrar, TipoAjuste::Entero, 0, -32768, 32767},
                                        {kNumero, TipoAjuste::Entero, 0, 0, 255, false, true},
                                        {kCuenta, TipoAjuste::Entero, 0, 0, 255, false, true}}};
        r.porElementos = true;
        return r;
    }();
    return d;
}

}  // namespace

Estado Lee_Estado(ficheros::LecturaAjustes* leida) {
    ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracionEstado(), Basico::rutaExistente(kFicheroEstado));
    Estado e;
    e.mostrar = r.valores.entero(kMostrar) == 1;
    e.numero = r.valores.entero(kNumero);
    e.cuenta = r.valores.entero(kCuenta);
    if (leida)
        *leida = std::move(r);
    return e;
}

bool Graba_Estado(const Estado& estado, const ficheros::LecturaAjustes* leida, QString* error) {
    ficheros::ValoresAjustes v;
    v.fija(kMostrar, estado.mostrar ? 1 : 0);
    v.fija(kNumero, comoByte(estado.numero));
    v.fija(kCuenta, comoByte(estado.cuenta));
    const auto no =
        ficheros::grabaAjustes(declaracionEstado(), v, Basico::rutaExistente(kFicheroEstado), leida);
    if (no && error)
        *error = *no;
    return !no;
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
