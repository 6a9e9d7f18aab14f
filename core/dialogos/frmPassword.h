#pragma once
// The set-password window "Password" of the program password lock, and the
// lock itself (password_programa.h keeps the files).
//
// Permite asks for the program password of rest.int when one is set and
// says whether the program may go on. Establece_Password lets the user set,
// change or remove the password of a file: the two boxes must agree; a
// filled box is confirmed with "¿Está seguro de establecer como válida la
// nueva clave?", empty boxes with "¿Está seguro de no establecer ninguna
// clave?". A stored password cannot be shown (it is kept as a hash): when
// one is set the boxes start with a placeholder, and accepting them
// unchanged keeps it. Nothing in the program calls these operations.

#include "platform/ui/teclas.h"

#include <QDialog>
#include <QVariant>

class QLineEdit;
class QPushButton;

// What outlives the window: the password being set (emptied once stored),
// whether the user confirmed it, and whether the stored one is kept.
struct frmPasswordEstado {
    QString Password;
    bool boValido = false;
    bool boConserva = false;
};

class frmPassword : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmPassword(QWidget* padre = nullptr);

    static bool Permite();
    static void Establece_Password(const QString& Fichero);

    static frmPasswordEstado& estado();

    // What the boxes start with when a password is set.
    static QString marcaSinCambio();

    void prepara(bool hayPassword);
    void Aceptar();
    QVariant respuesta() const { return estado().boValido; }

    QLineEdit* Text1() const { return m_text1; }
    QLineEdit* Text2() const { return m_text2; }
    QPushButton* Command1() const { return m_command1; }
    QPushButton* Command2() const { return m_command2; }

    void teclaAceptar() override { Aceptar(); }
    bool enterPasaDeCampo(QWidget*) const override { return false; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QLineEdit* m_text1 = nullptr;
    QLineEdit* m_text2 = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command2 = nullptr;
    bool m_hayPassword = false;
};
