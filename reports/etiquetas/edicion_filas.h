#pragma once
// The editing of a label window's rows, shared by the article and the
// client label windows: a row clicked asks whether to drop it, otherwise
// its quantity goes to the edit box; Enter (or the apply button) writes a
// typed quantity into the row and its cell; "&Asignar" gives every row the
// default quantity. A quantity that is not a whole number of labels from 0
// to 32767 gets "La cantidad introducida no es válida." and changes
// nothing. The rules themselves are filasEtiquetas'.

#include "reports/etiquetas/filas_etiquetas.h"

class QLineEdit;
class Rejilla;

namespace edicionFilas {

// What the editing works on: the window's rows, its selected row (-1 for
// none), its grid with the quantity in `columnaCantidad`, and its edit box.
struct Edicion {
    QList<filasEtiquetas::Fila>& filas;
    int& seleccionada;
    Rejilla& rejilla;
    QLineEdit& cantidad;
    int columnaCantidad;
};

enum class Pulsacion {
    Nada,     // no row there
    Quitada,  // the row was dropped: the caller repaints the grid
    Elegida,  // the row is selected, its quantity in the edit box, which has the focus
};
Pulsacion pulsa(const Edicion& e, int fila);

// The typed quantity into the selected row and its cell; the selection
// ends and the box empties. False (message shown, focus back in the box)
// for a quantity refused; nothing happens without a selected row.
bool aplica(const Edicion& e);

// The quantity of `defecto` into every row and its cell; false (message
// shown, focus in `defecto`) for a quantity refused.
bool aplicaTodas(const Edicion& e, QLineEdit& defecto);

}  // namespace edicionFilas
