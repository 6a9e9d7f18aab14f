#pragma once
// The ribbon's pop-up submenu: one large row per entry of the dispatcher's
// list (mdDiseno::Opciones_Submenu), rows alternating in colour; a row
// clicked (or chosen by Enter) sets iSeleccion to its code and closes the
// window; the close box or Esc leave iSeleccion as it was.
//
// Shown through ui::dialogos().modal("frmSubM", ...): a test answers the
// code chosen (nothing for a close), or acts on the window.

#include "ribbon/ventana_filas.h"

// What outlives the window.
struct frmSubMEstado {
    QString Encabezado;
    int iSeleccion = -1;
};

class frmSubM : public filas::VentanaFilas {
    Q_OBJECT
public:
    explicit frmSubM(QWidget* padre = nullptr);

    static frmSubMEstado& estado();
    static const filas::Forma& forma();
    // Shows the list modally; the choice lands in estado().iSeleccion.
    static void Muestra();

    // Rows of the current list; an entry whose command cannot run now is
    // greyed.
    void prepara();
};
