#pragma once
// "Error": a long text in a scrollable box, with a close button and a print
// button that prints the whole text as one print job, as often as pressed.
//
// Shown through ui::dialogos().modal("frmMensaje", ...).

#include <QDialog>
#include <QVariant>

class QPlainTextEdit;
class QPushButton;

class frmMensaje : public QDialog {
    Q_OBJECT
public:
    explicit frmMensaje(QWidget* padre = nullptr);

    // Shows the text (lines separated by line breaks) modally.
    static void Muestra(const QString& texto);

    // The print button: the main window's output choice, then the whole
    // text from the top of a new page, and the end of the job.
    void Imprime();

    QVariant respuesta() const { return {}; }
    QPlainTextEdit* txtMensaje() const { return m_texto; }
    QPushButton* Command26() const { return m_imprimir; }
    QPushButton* cmdOk() const { return m_ok; }

private:
    QPlainTextEdit* m_texto = nullptr;
    QPushButton* m_imprimir = nullptr;
    QPushButton* m_ok = nullptr;
};
