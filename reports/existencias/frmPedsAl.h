#pragma once
// "Artículos bajo mínimos": the list of minimos::lista, the box that keeps
// the start-up offer in Minimos.ini (stored only by "Aceptar"), and its
// print. Opened at start-up (Entrar(false): only when offered and not
// empty), from the menu (Entrar(true): always) and by the button bar
// (Boton: with the flag of the last Entrar).

#include "platform/ui/teclas.h"

#include <QWidget>

class QCheckBox;
class Rejilla;

class frmPedsAl : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmPedsAl(QWidget* padre = nullptr);

    static void Entrar(bool boFuerzaEntrada);
    static void Boton();

    void Graba_Minimos();
    void Imprime_Lista();

    QCheckBox* Check1() const { return m_check1; }
    const Rejilla& rejilla() const { return *m_grid; }

private:
    // Builds the list and shows the window, the box as `marcada`; false
    // (nothing shown) when `cierraSiVacia` and the list is empty or could
    // not be read.
    static bool Abre(bool marcada, bool cierraSiVacia);
    // The grid's columns and headings, and room for `filas` rows under
    // them; its drawing held until they are filled.
    void preparaRejilla(int filas);

    QCheckBox* m_check1 = nullptr;
    Rejilla* m_grid = nullptr;
};
