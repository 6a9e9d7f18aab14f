#pragma once
// Routines on list and combo boxes and grids that the font
// windows, the label window, the material windows and the repair receipt
// settings share.

#include <QString>

class QComboBox;
class QWidget;
class Rejilla;

namespace db {
class Base;
}

namespace Basico {

// Selects the first entry of a list or combo box equal to the text (case
// and accents count), which runs its selection handlers as a click would;
// with no equal entry the selection stays as it was.
void Selecciona_En_Lista(QWidget* lista, const QString& texto);
// Removes the entry at that index; an index outside the list changes nothing.
void Copia_Lista(QWidget* lista, int indice);
// Removes a grid row, moving the texts of the later rows up in columns 1 to
// the last; column 0 (row numbers) stays in place and the grid loses its
// last row.
void Borra_Fila_Rejilla(Rejilla& rejilla, int fila);

// Empties the combo box's list and fills it with the first column of a
// constant query, in its order, leaving out Null and (unless `conVacios`)
// empty texts; the box's edit text stays. A table that cannot be read
// leaves the list empty (false).
bool Rellena_Lista(QComboBox* caja, db::Base& base, const QString& sql, bool conVacios = false);

}  // namespace Basico
