#pragma once
// The six tab pages of the layout designer, with every box, check box and
// option named after its layout value (txtLinIniX, chNombre,
// optMostrarMObra(0)...), so the window can fill and follow them by name.

#include <QHash>
#include <QString>

class QTabWidget;
class QWidget;

namespace paginasConfImp {

// The tabs, in their order; `cajas` receives every named control. The
// logo button is "Command1" and the path label "lblRuta".
QTabWidget* construye(QWidget* padre, QHash<QString, QWidget*>& cajas);

}  // namespace paginasConfImp
