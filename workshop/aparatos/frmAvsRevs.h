#pragma once
// The window "Configuración avisos de revisiones": how many days ahead a
// revision counts as due and whether the revision list opens at start-up.

#include "platform/ui/teclas.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;

class frmAvsRevs : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmAvsRevs(QWidget* padre = nullptr);

    // The window filled from Avs_Revs.ini (or "30" and ticked), not modal.
    static void Entrar();

    // Writes both settings and closes.
    void Graba_Avisos();
    void teclaAceptar() override { Graba_Avisos(); }
    bool enterPasaDeCampo(QWidget*) const override { return false; }

private:
    QLineEdit* m_dias = nullptr;
    QCheckBox* m_avisar = nullptr;
};
