/*
 * Moves the texts of a grid one row up or down to delete or insert a row, numbers its first
 * column, and passes window centring and text box highlighting on to the ui routines.
 */
#include "core/basico/filas.h"

#include "platform/grid/rejilla.h"
#include "platform/ui/teclas.h"
#include "platform/ui/ventanas.h"


namespace Basico {

void Borra_Fila(Rejilla& rejilla, int fila) {
    if (fila < 0)
        return;
    for (int r = fila; r <= rejilla.Rows() - 2; ++r)
        for (int c = 0; c < rejilla.Cols(); ++c)
            rejilla.setTextMatrix(r, c, rejilla.TextMatrix(r + 1, c));
    rejilla.setRows(rejilla.Rows() - 1);
}

void Inserta_Fila(Rejilla& rejilla, int fila) {
    // When the grid refuses the extra row, nothing is moved.
    if (!rejilla.setRows(rejilla.Rows() + 1))
        return;
    // Goes from the bottom up so that each row is copied before it is overwritten; from the top,
    // the text of row `fila` would spread to the rows below.
    for (int r = rejilla.Rows() - 1; r >= fila + 1; --r)
        for (int c = 0; c < rejilla.Cols(); ++c)
            rejilla.setTextMatrix(r, c, rejilla.TextMatrix(r - 1, c));
    for (int c = 0; c < rejilla.Cols(); ++c)
        rejilla.setTextMatrix(fila, c, QString());
    rejilla.setRow(fila);
}

void Numera_Filas(Rejilla& rejilla, int desde) {
    for (int r = qMax(desde, 0); r < rejilla.Rows(); ++r)
        rejilla.setTextMatrix(r, 0, QString::number(desde == 0 ? r + 1 : r));
}

void Centra_Formulario(QWidget* ventana) {
    if (ventana)
        ui::centra(ventana);
}

// The shared key filter highlights focused boxes with the same routine.
void Resalta_Campo(QWidget* control) { ui::resalta(control); }

void Quita_Resalte(QWidget* control) { ui::quitaResalte(control); }

}  // namespace Basico
