#pragma once
// Closing a child window closes its frame in the MDI area too; closing only
// the inner widget would leave an empty frame behind.

class QWidget;

namespace documentos {

void cierraVentana(QWidget* ventana);

}  // namespace documentos
