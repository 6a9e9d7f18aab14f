#pragma once
// The window "Niveles de precios": how many price levels the shop uses.

#include "platform/files/declaracion_ajustes.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class QComboBox;

class frmNivelPrec : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmNivelPrec(QWidget* padre = nullptr);

    // "&Niveles de precios" of the menu: the window with the current number.
    static void Entrar();
    static int Devuelve_Nivel_Precios();

    // Writes the number typed or chosen and closes.
    void Graba_Nivel_Precios();
    void teclaAceptar() override { Graba_Nivel_Precios(); }
    // Enter does nothing here.
    bool enterPasaDeCampo(QWidget*) const override { return false; }

private:
    QComboBox* m_nivel = nullptr;
    // How NPrecios.ini was read: one that could not be is never replaced.
    ficheros::LecturaAjustes m_lectura;
};
