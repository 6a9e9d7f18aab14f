/*
 * Works out how large a label's preview is: escala uses one factor for both axes, escalaCaja one
 * for each.
 */
#include "reports/etiquetas/vista_etiqueta.h"

#include <algorithm>
#include <cmath>

namespace vistaEtiqueta {

std::optional<Escala> escala(double anchoMm, double altoMm) {
    const double w = std::max(0.0, anchoMm) * kTwipsPorMm;
    const double h = std::max(0.0, altoMm) * kTwipsPorMm;
    // The larger ratio wins so that both sides fit: 100 × 50 mm gives 6580 / 3735 = 1.76 and 3290
    // / 3015 = 1.09, so 1.76.
    const double s = std::max(w / kAnchoMaximo, h / kAltoMaximo);
    if (!(s > 0) || !std::isfinite(s))
        return std::nullopt;
    return Escala{s, QSizeF(w / s, h / s)};
}

std::optional<EscalaCaja> escalaCaja(double anchoMm, double altoMm) {
    const double m = std::max(anchoMm, altoMm);
    if (!(m > 0) || !std::isfinite(m) || anchoMm < 0 || altoMm < 0)
        return std::nullopt;
    const EscalaCaja e{kAnchoMaximo / m, kAltoMaximo / m, {}};
    return EscalaCaja{e.porMmX, e.porMmY, QSizeF(anchoMm * e.porMmX, altoMm * e.porMmY)};
}

}  // namespace vistaEtiqueta
