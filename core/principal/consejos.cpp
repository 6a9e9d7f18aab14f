/*
 * Keeps the tip-of-the-day state and looks up tip texts, with both files described as settings
 * declarations that the shared settings reader works from. Lee_Estado can hand back the read
 * behind its values, and Graba_Estado takes that read so that a failed one stops the write.
 * Lee_Consejo fetches the tip for a number and siguiente works out the number after it; storing
 * that number is left to the caller.
 */
#include "core/principal/consejos.h"

#include "core/datos/rutas.h"
#include "platform/files/declaracion_ajustes.h"

#include <algorithm>

namespace consejos {

namespace {

// Brings a number into the 0 to 255 that the declaration accepts: 300 is written as 255 and -1 as
// 0.
int comoByte(int valor) {
    return std::clamp(valor, 0, 255);
}

const QString kCampoMostrarConsejo = QStringLiteral("Mostrar al iniciar");
const QString kCampoNumeroConsejo = QStringLiteral("Consejo siguiente");
const QString kCampoCuentaConsejos = QStringLiteral("Número de consejos");

// Three items: the flag ("1" shows the tip; any other whole number does
// not), then the tip number and the count, bytes, as the print statement
// writes them.
const ficheros::DeclaracionAjustes& declaracionEstado() {
    using ficheros::TipoAjuste;
    static const ficheros::DeclaracionAjustes d = [] {
        ficheros::DeclaracionAjustes r{kFicheroEstado,
                                       {{kCampoMostrarConsejo, TipoAjuste::Entero, 0, -32768, 32767},
                                        {kCampoNumeroConsejo, TipoAjuste::Entero, 0, 0, 255, false, true},
                                        {kCampoCuentaConsejos, TipoAjuste::Entero, 0, 0, 255, false, true}}};
        r.porElementos = true;
        return r;
    }();
    return d;
}

const QString kCampoTituloConsejo = QStringLiteral("Título");
const QString kCampoTextoConsejo = QStringLiteral("Texto");

// A title and a text a tip, item by item, to the end of the file. No
// defaults: a text the end cuts off keeps the one read before it.
const ficheros::DeclaracionAjustes& declaracionConsejos() {
    static const ficheros::DeclaracionAjustes d = [] {
        // The fixed list stays empty because the file has no header items; the title and text in
        // `registro` repeat for each tip.
        ficheros::DeclaracionAjustes r{kFicheroConsejos, {}};
        r.registro = {{kCampoTituloConsejo, ficheros::TipoAjuste::Texto, QVariant()},
                      {kCampoTextoConsejo, ficheros::TipoAjuste::Texto, QVariant()}};
        r.porElementos = true;
        r.registroCortoCuenta = true;
        return r;
    }();
    return d;
}

}  // namespace

Estado Lee_Estado(ficheros::LecturaAjustes* leida) {
    ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracionEstado(), Basico::rutaExistente(kFicheroEstado));
    Estado e;
    e.mostrar = r.valores.entero(kCampoMostrarConsejo) == 1;
    e.numero = r.valores.entero(kCampoNumeroConsejo);
    e.cuenta = r.valores.entero(kCampoCuentaConsejos);
    // Moved out last, since the three values above are read from `r`.
    if (leida)
        *leida = std::move(r);
    return e;
}

bool Graba_Estado(const Estado& estado, const ficheros::LecturaAjustes* leida, QString* error) {
    ficheros::ValoresAjustes v;
    v.fija(kCampoMostrarConsejo, estado.mostrar ? 1 : 0);
    v.fija(kCampoNumeroConsejo, comoByte(estado.numero));
    v.fija(kCampoCuentaConsejos, comoByte(estado.cuenta));
    const auto no =
        ficheros::grabaAjustes(declaracionEstado(), v, Basico::rutaExistente(kFicheroEstado), leida);
    if (no && error)
        *error = *no;
    return !no;
}

// Walks from the first tip up to `numero`, overwriting only what each tip has. With three tips, 5
// gives the third and 0 gives empty texts; if the second has a title but no text, 2 gives its
// title with the first one's text.
Consejo Lee_Consejo(int numero, QString* aviso) {
    const ficheros::LecturaAjustes r =
        ficheros::leeAjustes(declaracionConsejos(), Basico::rutaExistente(kFicheroConsejos));
    if (aviso)
        *aviso = r.aviso();
    Consejo c;
    const auto& tips = r.valores.registros;
    for (size_t i = 0; i < tips.size() && int(i) < numero; ++i) {
        if (tips[i].tiene(kCampoTituloConsejo))
            c.titulo = tips[i].texto(kCampoTituloConsejo);
        if (tips[i].tiene(kCampoTextoConsejo))
            c.texto = tips[i].texto(kCampoTextoConsejo);
    }
    return c;
}

// With five tips, 4 gives 5, and 5 gives 6, which is past the count and becomes 1. A count of 0
// gives 1 for a stored number of 0.
int siguiente(int numero, int cuenta) {
    const int n = numero + 1;
    return n > cuenta ? 1 : n;
}

}  // namespace consejos
