#pragma once
// The desktop's spreadsheet program: whether one is there ("Excel is
// present" of the old exports) and opening a written workbook with it.
// A spreadsheet program is present when the desktop has a program registered
// for .xlsx files. Both the question and the opening can be replaced, so that
// tests neither depend on this machine nor start anything.

#include <QString>
#include <functional>

namespace hoja {

inline const QString kTipoXlsx = QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");

// Answers the desktop file id of the program registered for .xlsx, or "".
using Sonda = std::function<QString()>;
// Opens a workbook file; false, with the reason, when it could not.
using Abridor = std::function<bool(const QString& ruta, QString* error)>;

// The registered program ("" when none).
QString programaHojas();
bool hayProgramaHojas();
// Opens the workbook at `ruta` with it, without waiting for it.
bool abreLibro(const QString& ruta, QString* error = nullptr);

// Install replacements (an empty function puts the real one back); each
// returns the one that was in force.
Sonda instalaSonda(Sonda nueva);
Abridor instalaAbridor(Abridor nuevo);

// The real ones: `xdg-mime query default` for .xlsx, and the desktop's
// opening of a file (the program that question answers).
QString sondaXdgMime();
bool abreConEscritorio(const QString& ruta, QString* error);

}  // namespace hoja
