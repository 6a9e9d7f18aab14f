#pragma once
// Replays recorded pages onto a QPainter. The Qt backend uses it for paper,
// PDF and preview alike, so the three always show the same thing.

#include "platform/printer/documento.h"

#include <QFont>

class QPainter;

namespace impresion {

// The Qt font for a printer font, sized in twips (pixel size 20 per point)
// so that one unit of the painter below is one twip. A Windows family that
// is not installed falls back to its metric-compatible Liberation family.
QFont fuenteQt(const Fuente& fuente);
// "Arial" -> "Liberation Sans" and the like; empty when there is none.
QString sustitutoFuente(const QString& familia);

// Paints one page. The painter must be in twips with its origin at the
// paper's top-left corner; drawing is cut off at the printable area.
void pintaPagina(QPainter& painter, const Pagina& pagina);

}  // namespace impresion
