#pragma once
// Small routines windows share: moving grid rows when one is deleted or
// inserted, numbering the first column, centring a child window below the
// button bar, and marking the focused text box.

class QWidget;
class Rejilla;

namespace Basico {

// Removes the row: every later row moves up one, column 0 included, and the
// grid loses its last row (refused, changing only texts, when that would go
// below its fixed rows).
void Borra_Fila(Rejilla& rejilla, int fila);
// Adds a row at the end, moves the rows from `fila` down one and leaves row
// `fila` empty and current.
void Inserta_Fila(Rejilla& rejilla, int fila);
// Row numbers into column 0 from row `desde` to the last: r + 1 when
// `desde` is 0 (row 0 is data), r otherwise (row 0 holds the titles).
void Numera_Filas(Rejilla& rejilla, int desde);

// Places a child window in the middle of the main window's client area,
// below the button bar (never above or left of it).
void Centra_Formulario(QWidget* ventana);

// The focused box: highlighted background, its whole text selected.
void Resalta_Campo(QWidget* control);
// Back to the normal background.
void Quita_Resalte(QWidget* control);

}  // namespace Basico
