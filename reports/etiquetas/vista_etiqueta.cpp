#include "reports/etiquetas/vista_etiqueta.h"

#include <algorithm>
#include <cmath>

namespace vistaEtiqueta {

std::optional<Escala> escala(double anchoMm, double altoMm) {
    const double w = std::max(0.0, anchoMm) * kTwipsPorMm;
    const double h = std::max(0.0, altoMm) * kTwipsPorMm;
    const double s = std::max(w / kAnchoMaximo, h / kAltoMaximo);
    if (!(s > 0) || !std::isfinite(s))
        return std::nullopt;
    return Escala{s, QSizeF(w / s, h / s)};
}

}  // namespace vistaEtiqueta
