#pragma once
// Replays recorded pages onto a QPainter. The Qt backend uses it for paper,
// PDF and preview alike, so the three always show the same thing.

#include "platform/printer/documento.h"

#include <QBrush>
#include <QFont>
#include <QPen>
#include <vector>

class QPainter;

namespace impresion {

// The Qt font for a printer font, sized in twips (pixel size 20 per point)
// so that one unit of the painter below is one twip. A Windows family that
// is not installed is drawn with its Debian face (platform/ui/caras.h).
QFont fuenteQt(const Fuente& fuente);
// "Arial" -> "Liberation Sans" and the like; empty when the name is drawn as itself.
QString sustitutoFuente(const QString& familia);

// Paints one page. The painter must be in twips with its origin at the
// paper's top-left corner; drawing is cut off at the printable area.
void pintaPagina(QPainter& painter, const Pagina& pagina);

// The same for the pages of a whole document on one painter. It keeps the
// Qt fonts, pens and brushes it built and sets on the painter only what
// changes from one operation to the next: a listing draws millions of cells
// in a handful of fonts and one pen, and every font set anew makes Qt look
// its font engine up again for the next text.
class PintorQt {
public:
    explicit PintorQt(QPainter& painter) : m_p(painter) {}
    void pinta(const Pagina& pagina);

private:
    struct FuenteQt {
        Fuente fuente;
        QFont qt;
        double ascenso = 0;
    };
    int fuente(const Fuente& f);  // index in m_fuentes
    const QPen& pluma(const Operacion& op);
    const QBrush& brocha(Relleno relleno, Color color);
    void texto(const Operacion& op);
    void circulo(const Operacion& op);

    QPainter& m_p;
    std::vector<FuenteQt> m_fuentes;  // in the order first met, a few
    int m_fuentePuesta = -1;          // index of the font on the painter, this page; -1 none
    // The last pen and brush built, with what they were built from.
    QPen m_pluma;
    Color m_colorPluma = -1;
    int m_grosorPluma = 0;
    EstiloTrazo m_estiloPluma = EstiloTrazo::Continuo;
    QBrush m_brocha;
    Relleno m_relleno = Relleno::Transparente;
    Color m_colorBrocha = -1;
    bool m_hayBrocha = false;
};

}  // namespace impresion
