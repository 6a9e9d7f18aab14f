#include "documents/cierre.h"

#include <QMdiSubWindow>

namespace documentos {

void cierraVentana(QWidget* ventana) {
    if (!ventana)
        return;
    // The frame's close closes the window inside it first.
    if (auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget()))
        marco->close();
    else
        ventana->close();
}

}  // namespace documentos
