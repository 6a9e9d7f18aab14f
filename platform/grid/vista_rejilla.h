#pragma once
// VistaRejilla: the view a Rejilla draws its scrolling cells with. It leaves
// the room of the fixed rows and columns to the fixed views (see VistaFija)
// and tells the grid of mouse presses before it moves the selection, as the
// old control's mouse-down came first.

#include "platform/grid/vista_tabla.h"

class Rejilla;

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

protected:
    void updateGeometries() override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    Rejilla* m_rejilla;
};
