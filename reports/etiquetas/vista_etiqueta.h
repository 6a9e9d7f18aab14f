#pragma once
// The designer's preview of a label: the label's outline fitted into
// 3735 × 3015 twips with its proportions, and each item placed at its
// position with the same scale on both axes (a 100 × 50 mm label is
// 3735 × 1867.5 twips; an item 10 mm down lies 373.5 twips below the top).

#include <QPointF>
#include <QSizeF>
#include <optional>

namespace vistaEtiqueta {

inline constexpr double kAnchoMaximo = 3735;  // twips
inline constexpr double kAltoMaximo = 3015;
inline constexpr double kTwipsPorMm = 65.8;

struct Escala {
    double s = 0;     // twips of the label per twip of the preview
    QSizeF tamano;    // the preview, twips
    // A position or size in mm, in twips of the preview.
    double aVista(double mm) const { return mm * kTwipsPorMm / s; }
    QPointF situa(double h, double v) const { return {aVista(h), aVista(v)}; }
};

// Nothing when both sizes read 0 (the preview keeps its last form).
std::optional<Escala> escala(double anchoMm, double altoMm);

}  // namespace vistaEtiqueta
