#pragma once
// The small calendar button beside a date box (repair dialogs, movements,
// the document locator): the calendar opens on the box's date and writes
// the chosen one back ("dd/mm/yyyy").

#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

namespace tallerUi {

QPushButton* botonFecha(QWidget* padre, const QString& nombre, QLineEdit* caja);

}  // namespace tallerUi
