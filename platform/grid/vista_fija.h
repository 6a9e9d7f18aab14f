#pragma once
// VistaFija keeps a grid's fixed cells in place while the rest scrolls, as the
// old control drew them. A Rejilla hides its fixed rows and columns in its
// scrolling view (VistaRejilla), reserves room for them where Qt would draw its headers (the header
// views are only spacers there, never read or written), and lays three of
// these views over that room: the fixed rows above the scrolling columns, the
// fixed columns beside the scrolling rows, and the corner where both meet.
// They show the grid's own cells through its model, follow its scrolling, and
// pass mouse presses and the wheel back to it.

#include "platform/grid/vista_tabla.h"

class Rejilla;
class VistaRejilla;

class VistaFija : public VistaTabla {
    Q_OBJECT

public:
    enum class Zona { Filas, Columnas, Esquina };

    VistaFija(Rejilla* rejilla, Zona zona);

    Zona zona() const { return m_zona; }
    // Whether the grid's row or column appears in this view.
    bool muestraFila(int fila) const;
    bool muestraColumna(int columna) const;
    // Copies visibility and sizes of every row and column from the grid.
    void aplicaTodo();
    void aplicaFila(int fila);
    void aplicaColumna(int columna);
    // Follows the grid's scroll position on the axis this view shares with it.
    void sigueDesplazamiento();

protected:
    bool viewportEvent(QEvent* evento) override;
    void updateGeometries() override;

private:
    Rejilla* m_rejilla;
    VistaRejilla* m_vista;
    Zona m_zona;
};
