#pragma once
// The controls the revision list and the repair history share: the small
// calendar and magnifier buttons beside their boxes, and the client box
// filled with the names of Clientes.

#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace aspectoAparatos {

// "Insertar Fecha": the calendar on the box's date writes the date chosen.
QPushButton* botonFecha(QWidget* padre, const QString& nombre, QLineEdit* caja);
// A small button with the magnifier and that tooltip.
QPushButton* botonLupa(QWidget* padre, const QString& nombre, const QString& consejo);
// An editable client box in the cards' letter.
QComboBox* cajaClientes(QWidget* padre);
// The non-Null names of Clientes in name order (each once when `unaVez`,
// letter case aside); the typed text stays. An unreadable file: no names.
void rellenaClientes(QComboBox* caja, bool unaVez);

}  // namespace aspectoAparatos
