#pragma once
// The tax settings window "Impuestos": the names and rates of the two taxes
// and the withholding rate of orvi.ini (impuestos_ajustes.h does the work).

#include "masters/comun/impuestos_ajustes.h"
#include "platform/ui/teclas.h"

#include <QDialog>

class QLineEdit;

class frmImpu : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmImpu(QWidget* padre = nullptr);

    // Opens the window modally ("&Configurar Impuestos" of the menu, the
    // first-run set-up); true when it was saved. Through the dialog
    // service, under the name "Impuestos".
    static bool Entrar();

    // The boxes from orvi.ini, which also become the taxes in force.
    void carga();
    impuestos::AjustesImpuestos ajustes() const;
    // Writes orvi.ini as typed, reloads the taxes and closes; a rate box the
    // file's reader would not take is said and focused instead.
    void Graba();

    void teclaAceptar() override { Graba(); }

private:
    QLineEdit* m_nombre1 = nullptr;
    QLineEdit* m_tasa1 = nullptr;
    QLineEdit* m_nombre2 = nullptr;
    QLineEdit* m_tasa2 = nullptr;
    QLineEdit* m_retencion = nullptr;
};
