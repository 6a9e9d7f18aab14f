#pragma once
// The dialog "Configuración de Recibos.": the issuer's name and address and
// the place of issue, kept in ConfImpRec.ini (ajustes_recibos.h). It reads
// the file at every opening and writes it only on accept.

#include "platform/files/declaracion_ajustes.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

class frmConfRec : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmConfRec(QWidget* padre = nullptr);

    static void Entrar();
    void Lee_Configuracion();
    // Checks the place, writes the file and closes; false when it stays open.
    bool Aceptar();

    void teclaAceptar() override { Aceptar(); }
    bool enterPasaDeCampo(QWidget* campo) const override;

private:
    QPlainTextEdit* m_Text1 = nullptr;  // issuer
    QLineEdit* m_Text2 = nullptr;       // place of issue
    // How the file was read: one that could not be is never replaced.
    ficheros::LecturaAjustes m_lectura;
};
