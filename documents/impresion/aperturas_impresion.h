#pragma once
// What the main window's menu (and the ribbon) opens of the print layouts:
// the seven layout commands of "Configurar Impresiones de Venta" and
// "Configurar Impresiones &Compras", and the repair receipt layout.

#include <QString>

namespace documentos {

struct OrdenDiseno {
    const char* clave;   // the menu entry
    const char* base;    // the kind's base layout file
    const char* titulo;  // the designer's caption
};
// The seven layout commands, in menu order.
const OrdenDiseno* ordenesDiseno(int* cuantas);

inline const QString kMenuResguardo = QStringLiteral("mnuconfimpres");

// A layout command: asks the series (when there are several), makes the
// series' layout file from the base file when missing, and opens the
// designer on it. A stored series that cannot be part of a file name is
// refused with a message.
void abreDiseno(const QString& base, const QString& titulo);

// Registers the eight openers under their menu keys; called once at start-up.
void registraAperturasDisenos();

}  // namespace documentos
