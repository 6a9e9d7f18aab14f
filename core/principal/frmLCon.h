#pragma once
// "Concepto Largo": a larger box for a one-line text box of another window
// (a document's concept, a labour name) once its text outgrows it. Entrar
// opens it modally on the control's text; accept (the button, or Enter,
// which never breaks the line) writes the whole text back while the editor
// is still open, so the caller's change handling, which calls Entrar again,
// does nothing; then the control turns white with the caret at its end. The
// close box drops the edit. Esc does nothing.
//
// The control may be a QLineEdit, an editable QComboBox, or a plain or rich
// text box.

#include <QDialog>
#include <QPointer>
#include <QVariant>

class QPlainTextEdit;
class QPushButton;

class frmLCon : public QDialog {
    Q_OBJECT
public:
    explicit frmLCon(QWidget* padre = nullptr);

    // Edits the text of `Objeto_Entrada` for the window `FEntrada`; returns
    // when the editor has closed. While it is open, only the two
    // references are replaced.
    static void Entrar(QWidget* Objeto_Entrada, QWidget* FEntrada);
    // The editor is open (from Entrar until it has closed).
    static bool abierto();
    static QWidget* control();
    static QWidget* ventanaEntrada();

    // Accept: the text back into the control, the editor closes.
    void Aceptar();
    // The accepted text, else nothing (the close box).
    QVariant respuesta() const;

    QPlainTextEdit* Text1() const { return m_texto; }
    QPushButton* cmdOk() const { return m_ok; }

    // The text of a control Entrar accepts, and back.
    static QString textoDe(const QWidget* control);
    static void fijaTexto(QWidget* control, const QString& texto);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void prepara(const QString& texto);

    QPlainTextEdit* m_texto = nullptr;
    QPushButton* m_ok = nullptr;
    bool m_aceptado = false;
};
