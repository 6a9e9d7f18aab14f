#pragma once
// "Ejecución al inicio": the command line of a program to run when the
// program starts, kept in Ejecuta.ini (ejecuta_inicio.h). A child window of
// the main window, not modal. "Aceptar", F6 or Enter writes the line and
// closes; "Salir" or Esc closes without writing.

#include "platform/ui/teclas.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

class frmEjecuta : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmEjecuta(QWidget* padre = nullptr);

    // The window with the stored line, centred and focused.
    static void Entrar();
    // Runs the stored line's program under the rules of ejecuta_inicio.h.
    static bool Ejecuta();

    void Aceptar();

    QLineEdit* Text1() const { return m_texto; }
    QPushButton* Command1() const { return m_command1; }
    QPushButton* Command2() const { return m_command2; }

    void teclaAceptar() override { Aceptar(); }
    bool enterPasaDeCampo(QWidget*) const override { return false; }

private:
    QLineEdit* m_texto = nullptr;
    QString m_aviso;  // what the read of Ejecuta.ini said, shown once
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command2 = nullptr;
};
