#pragma once
// The layout windows keep their boxes by name; these show a value in a box
// and follow every change of the boxes, whatever kind of box it is (line,
// multi-line with CR LF between its lines, check box with "0" or "1").

#include <QHash>
#include <QString>
#include <functional>

class QObject;
class QWidget;

namespace cajasVentana {

// Shows the value without raising the box's change.
void muestra(QWidget* caja, const QString& valor);
// Calls `cambio(name, value)` on every change of a line, text or check box.
void conecta(QObject* contexto, const QHash<QString, QWidget*>& cajas,
             const std::function<void(const QString&, const QString&)>& cambio);

}  // namespace cajasVentana
