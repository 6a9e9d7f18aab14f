#pragma once
// The ribbon's one dispatcher: every action code of a button or of a pop-up
// entry runs the command key the classic menus run (menu_tabla.h), shows a
// pop-up of further codes, or does one of the few things no menu entry does.
// It opens no window by itself, so the ribbon adds no second way to open
// one, and it checks the rights of every code it is given: a code takes the
// permissions of the button that offers it (a pop-up entry those of the
// button that opened the pop-up), whoever calls it.

#include <QString>
#include <vector>

namespace mdDiseno {

// What a code does that no menu entry does.
enum class Propia {
    Ninguna,
    ControlOnline,      // 72
    TiendaOnline,       // 1013
    Manual,             // 84: the user manual of the installation folder
    EjecucionAlInicio,  // 3204: "Ejecución al inicio"
};

struct Opcion_Submenu {
    QString Texto;
    int Codigo = -1;
};

struct Accion {
    int codigo = 0;
    const char* clave = nullptr;       // the command key it runs
    const char* encabezado = nullptr;  // a pop-up's heading
    std::vector<Opcion_Submenu> entradas;
    Propia propia = Propia::Ninguna;
    // Run before the command key, when the ribbon asks something first.
    void (*antes)() = nullptr;
};

inline const QString kControlOnline = QStringLiteral("El control on-line no forma parte de este programa.");
inline const QString kTiendaOnline =
    QStringLiteral("La sincronización con la tienda on-line no forma parte de este programa.");
inline const QString kSinManual = QStringLiteral("No se encuentra el manual Manual.pdf en la carpeta del programa.");
inline const QString kSinVisorPdf = QStringLiteral("Es preciso instalar un visor de PDF para poder consultar el manual");

// Every code that does something, buttons' and entries'.
const std::vector<Accion>& acciones();
const Accion* busca(int codigo);

// The permissions a code needs (those of the button that offers it); a code
// no button reaches gives {-1}: never granted.
std::vector<int> permisos(int codigo);
// Whether the user has every permission of the code.
bool permitido(int codigo);
// Whether running the code now would do something: permitted, and its key
// registered (a pop-up: one of its entries available).
bool disponible(int codigo);

// Runs the code; a code without a branch, denied or unavailable does
// nothing. A pop-up's chosen entry runs after the pop-up has closed.
void Ejecuta_Accion(int codigo);

// The pop-up's list: emptied, filled, shown (frmSubM.h).
void Inicia_Submenu();
void Anade_Opcion(const QString& texto, int codigo);
const std::vector<Opcion_Submenu>& Opciones_Submenu();
// Shows the pop-up modally; the chosen code, -1 when none.
int Muestra_Submenu();

}  // namespace mdDiseno
