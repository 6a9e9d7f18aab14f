#pragma once
// The prompt "Password" of the program password lock: one masked box.
// Accept (button, Enter or F6) hands the typed text back; cancel (button or
// Esc) hands back the empty text. Modal.

#include "platform/ui/teclas.h"

#include <QDialog>
#include <QVariant>

class QLineEdit;
class QPushButton;

// What outlives the window: the text of the last prompt; emptied before
// each one and after it has been read, so the typed password does not
// linger.
struct frmPidePasswordEstado {
    QString Password;
};

class frmPidePassword : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmPidePassword(QWidget* padre = nullptr);

    // What was typed; "" when cancelled.
    static QString PidePassword();
    static frmPidePasswordEstado& estado();

    void Aceptar();
    QVariant respuesta() const { return m_aceptado ? QVariant(estado().Password) : QVariant(); }

    QLineEdit* Text1() const { return m_texto; }
    QPushButton* Command1() const { return m_command1; }
    QPushButton* Command2() const { return m_command2; }

    void teclaAceptar() override { Aceptar(); }
    bool enterPasaDeCampo(QWidget*) const override { return false; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QLineEdit* m_texto = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command2 = nullptr;
    bool m_aceptado = false;
};
