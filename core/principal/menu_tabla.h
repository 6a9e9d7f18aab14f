#pragma once
// The menu bar of the main window as one table: every menu, submenu,
// command entry and separator in the order the bar shows them, with what
// hides each one (a permission number, lines of ConfDocs.ini) and the key of
// its command in the opener registry (aperturas.h).
//
// Command keys: the control name of the entry, except three entries of
// "&Ficheros Generales" that run the same command as their namesakes under
// "&Listados y Estadísticas" and share their key:
//   mnuEstadApa -> mnuEstAp, mnuTecEsthr -> mnuEstHorMObra,
//   mnuListReps -> mnuEstRepsEf.
// Entries with no command yet are shown greyed until a later folder
// registers their key. "mnuconsen" has no settings window in this system:
// it stays greyed.

#include <QString>
#include <vector>

namespace menuPrincipal {

enum class TipoEntrada {
    Menu,       // a menu of the bar or a submenu: runs nothing
    Orden,      // runs its command
    Separador,  // a dividing line, named so the kinds in use can hide it
};

// Bit of a line (1 to 6) of ConfDocs.ini.
constexpr unsigned L(int linea) { return 1u << linea; }

struct EntradaMenu {
    const char* control;     // control name
    const char* padre;       // control name of its menu; "" on the bar itself
    TipoEntrada tipo;
    const char* texto;       // caption with its "&" access key (UTF-8)
    int tecla;               // Qt::Key of its shortcut, 0 when none
    int permiso;             // permission whose denial hides it, 0 when none
    unsigned lineasDocs;     // L(n) for each line of ConfDocs.ini that shows or hides it
    bool nuncaDisponible;    // in the tree but never available
    const char* clave;       // command key when it differs from the control name

    QString nombre() const { return QString::fromUtf8(control); }
    QString caption() const { return QString::fromUtf8(texto); }
    QString nombrePadre() const { return QString::fromUtf8(padre); }
    QString claveOrden() const { return QString::fromUtf8(clave ? clave : control); }
};

// The whole bar, top to bottom and left to right.
const std::vector<EntradaMenu>& tabla();
// The entry of a control name; nullptr when there is none.
const EntradaMenu* busca(const QString& control);

}  // namespace menuPrincipal
