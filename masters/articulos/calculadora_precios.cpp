/*
 * Reads and writes the calculator's rule and percentage, and turns the rule number into the two
 * arguments that the card's price update takes. One shared declaration gives the keys and their
 * limits to both carga and guarda, so reading and writing follow the same format. The card gets a
 * Regla from its calculator window and passes on corrector and opcion together.
 */
#include "masters/articulos/calculadora_precios.h"

#include "core/datos/rutas.h"

#include <limits>

namespace calculadora {

namespace {

const QString kReglaCalculadora = QStringLiteral("Regla");
const QString kPorcentajeCalculadora = QStringLiteral("Porcentaje");

// The rule 1 to 4 and the percentage, a single-precision number written
// with two decimals. Neither has a default: a bad rule selects nothing.
const ficheros::DeclaracionAjustes& declaracionCalculadora() {
    using ficheros::TipoAjuste;
    constexpr double kSencillo = std::numeric_limits<float>::max();
    static const ficheros::DeclaracionAjustes d{
        kFichero,
        {
            {kReglaCalculadora, TipoAjuste::Numero, QVariant(), 1, 4},
            {kPorcentajeCalculadora, TipoAjuste::Numero, 0.0, -kSencillo, kSencillo, false, false,
             QStringLiteral("0.00")},
        },
    };
    return d;
}

}  // namespace

// Rule 4 shares the 1 of rule 1 and is told apart by opcion, so the pair must travel together: 4
// gives (1, 0), 1 gives (1, 1).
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

std::optional<Regla> carga(ficheros::LecturaAjustes* leida) {
    ficheros::LecturaAjustes l = ficheros::leeAjustes(declaracionCalculadora(), Basico::Ruta_Fichero(kFichero));
    std::optional<Regla> r;
    if (l.existe) {
        r = Regla{0, 0};
        if (l.valores.tiene(kReglaCalculadora)) {
            r->numero = int(l.valores.numero(kReglaCalculadora));
            r->porcentaje = float(l.valores.numero(kPorcentajeCalculadora));
        }
    }
    // The read is moved out last; l must not be used below this.
    if (leida)
        *leida = std::move(l);
    return r;
}

bool guarda(const Regla& r, const ficheros::LecturaAjustes* leida) {
    ficheros::ValoresAjustes v;
    v.fija(kReglaCalculadora, r.numero);
    v.fija(kPorcentajeCalculadora, float(r.porcentaje));
    // What grabaAjustes returns counts as true on failure, hence the negation.
    return !ficheros::grabaAjustes(declaracionCalculadora(), v, Basico::Ruta_Fichero(kFichero), leida);
}

}  // namespace calculadora
