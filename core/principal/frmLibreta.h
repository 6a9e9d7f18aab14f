#pragma once
// "Anotaciones": the free notes everyone who uses the data folder shares
// (libreta.h). A child window of the main window, not modal. The save
// button or F6 writes the notes and closes; the close button or Esc closes
// without writing. Enter types a new line.

#include "platform/ui/teclas.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class frmLibreta : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmLibreta(QWidget* padre = nullptr);

    // "&Anotaciones": the window, loaded from libreta.txt, centred.
    static void Muestra();

    // Save and close; a failed write still closes and leaves the file.
    void Graba();

    QPlainTextEdit* Text1() const { return m_texto; }
    QPushButton* Command1() const { return m_command1; }
    QPushButton* Command7() const { return m_command7; }

    void teclaAceptar() override { Graba(); }

private:
    QPlainTextEdit* m_texto = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command7 = nullptr;
    QString m_errorLectura;  // why libreta.txt was not read; "" when it was
};
