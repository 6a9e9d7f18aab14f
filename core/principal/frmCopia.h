#pragma once
// The year prompt "Copia Seguridad": which year database to copy out. Its
// accept leaves the year in frmDir's variables (copia_bases.h), hides the
// prompt and shows the folder window, then closes. frmRestaura is the same
// prompt for the way back. Nothing in the program opens either.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmCopia : public QDialog {
    Q_OBJECT
public:
    explicit frmCopia(QWidget* padre = nullptr);

    // Shows the prompt modally.
    static void Entrar();

    void Aceptar();
    void Cancelar();

    QLineEdit* Text2() const { return m_text2; }
    QPushButton* Command1() const { return m_command1; }
    QPushButton* Command2() const { return m_command2; }

protected:
    // 1 copies out, 2 restores.
    frmCopia(int modo, const QString& titulo, QWidget* padre);
    void showEvent(QShowEvent* evento) override;

private:
    int m_modo;
    QLineEdit* m_text2 = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command2 = nullptr;
};
