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

// The client labels' preview: the longer side of the label fills its side
// of the 3735 × 3015 box and each axis scales on its own (3735 / m twips a
// millimetre across, 3015 / m down, m the longer side), so a square label
// fills the whole box: 100 × 50 mm is 3735 × 1507.5 twips.
struct EscalaCaja {
    double porMmX = 0, porMmY = 0;
    QSizeF tamano;
    QPointF situa(double h, double v) const { return {h * porMmX, v * porMmY}; }
};
// Nothing when both sizes read 0 or either is negative (the preview keeps
// its last form).
std::optional<EscalaCaja> escalaCaja(double anchoMm, double altoMm);

}  // namespace vistaEtiqueta
