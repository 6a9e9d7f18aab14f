#pragma once
// The program's own icon: the picture shipped beside it (iconos/<name>.png
// in the program folder), set once for the application, so every window and
// sub-window shows it; the desktop entries name the same picture.

#include <QString>

namespace ui {

// The shipped picture of program `nombre` ("ostrevane", "vertula") in
// folder `carpeta`.
QString rutaIcono(const QString& carpeta, const QString& nombre);

// Sets it for the application; false (Qt's own icon stays) when it is
// missing or unreadable.
bool fijaIconoPrograma(const QString& carpeta, const QString& nombre);

}  // namespace ui
