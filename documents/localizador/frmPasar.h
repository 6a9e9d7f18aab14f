#pragma once
// "Pasar a": the small modal box of the document window's Command2. Its
// editable list offers the targets of the shown document's kind; accepting
// (cmdOk, Enter, F6) checks the text and passes the document
// (pasar_documento.h); Esc and Command7 close it without a pass.
//
// The box goes through the dialog service as one modal step answering the
// accepted text (an invalid value when closed), so tests script it; the
// checks and the pass run after it, and a refused text opens the box again
// with that text.

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;

class frmPasar : public QDialog {
    Q_OBJECT
public:
    frmPasar(const QStringList& destinos, const QString& texto, QWidget* padre = nullptr);
    QString texto() const;

    // Command2 of the document window: the box over the document shown.
    static void Entrar();
    // The checks of the accepted text; whether the pass ran.
    static bool Confirma_Paso(const QString& texto);

private:
    QComboBox* m_cmbPasar = nullptr;
};
