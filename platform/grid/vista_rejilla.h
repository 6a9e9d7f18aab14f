#pragma once
// VistaRejilla: the view a Rejilla draws its scrolling cells with. It leaves
// the room of the fixed rows and columns to the fixed views (see VistaFija)
// and tells the grid of mouse presses before it moves the selection, as the
// old control's mouse-down came first.

#include "platform/grid/vista_tabla.h"

#include <QStyleOptionViewItem>
#include <optional>

class Rejilla;
class DelegadoRejilla;

class VistaRejilla : public VistaTabla {
    Q_OBJECT

public:
    explicit VistaRejilla(Rejilla* rejilla);

    // Runs the layout Qt would run later, so that sizes and scroll ranges
    // follow the rows and columns changed just now.
    void ajusta();
    // The width a cell's text takes drawn by this view (its delegate's
    // measure: the text in its font and the style's margins).
    int anchoTexto(const QModelIndex& indice) const;
    // The same for the cell `indice` showing `texto`, one drawn alike but
    // for its text (without a look of its own): the option the delegate
    // prepares for the first such cell is made once in `opcion` (empty the
    // first time) and serves the others, as a column's widths measure many.
    int anchoTextoComo(const QModelIndex& indice, const QString& texto,
                       std::optional<QStyleOptionViewItem>& opcion) const;

protected:
    void updateGeometries() override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    Rejilla* m_rejilla;
    DelegadoRejilla* m_delegado;
};
