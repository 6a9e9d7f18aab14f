#pragma once
// The login window "Acceso": the users of Vendedores and a password box.
// Not modal; it stands alone while the main window, already loaded, stays
// hidden behind it. A right password shows the main window and applies the
// user's profile; cancelling (button, Esc or the closing box) ends the
// program without the shutdown copy.

#include "platform/ui/teclas.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

class frmAcceso : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmAcceso(QWidget* padre = nullptr);

    // The login: the data folder is tested and made current, its files are
    // looked at (arranque::Comprueba_Datos: the start may end there), the
    // schema is upgraded, then Carga_Usuarios.
    void Entrar();
    // Fills the list from Vendedores. No users (and the table was read):
    // the main window is shown at once with an empty user and this window
    // never appears. Otherwise the main window is loaded hidden and this
    // window is shown over it.
    void Carga_Usuarios();
    // Checks the chosen user's password; accepted, the main window is shown
    // with the profile applied and this window closes; refused, the message
    // and the focus back in the password box.
    void Valida_Acceso();
    // Cancel: closes this window and ends the program.
    void Cancela();

    QListWidget* List1() const { return m_lista; }
    QLineEdit* txtPassword() const { return m_password; }
    QPushButton* cmdOk() const { return m_aceptar; }
    QPushButton* Command7() const { return m_cancelar; }

    void teclaAceptar() override { Valida_Acceso(); }
    void teclaCerrar() override { Cancela(); }
    // Enter validates, wherever it is pressed.
    bool enterPasaDeCampo(QWidget*) const override { return false; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

private:
    QListWidget* m_lista = nullptr;
    QLineEdit* m_password = nullptr;
    QPushButton* m_aceptar = nullptr;
    QPushButton* m_cancelar = nullptr;
    bool m_terminado = false;  // accepted or cancelled: closing ends nothing more
};
