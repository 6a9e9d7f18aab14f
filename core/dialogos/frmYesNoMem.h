#pragma once
// A Yes/No question with the box "No volver a preguntar": a ticked box
// remembers the answer in pregs.ini (preguntas_recordadas.h), and from then
// on Pregunta answers at once without showing anything. No close box: the
// user answers Sí or No. The arrow keys move between the two buttons; Enter,
// the space bar or F6 answer the one that has the focus; Esc answers No and
// remembers nothing, whatever the box says.
//
// Shown through ui::dialogos().modal("frmYesNoMem", ...): a test answers
// 1 or 2 (nothing is remembered then), or ticks the box and clicks on the
// prepared window and answers its respuesta().

#include "platform/ui/teclas.h"

#include <QDialog>
#include <QVariant>

class QCheckBox;
class QLabel;
class QPushButton;

// What outlives the window: the answer Pregunta returns, preset before the
// window shows.
struct frmYesNoMemEstado {
    int iRetorno = 0;
};

class frmYesNoMem : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmYesNoMem(QWidget* padre = nullptr);

    // 1 (Sí) or 2 (No): the remembered answer, else the user's. Defecto 2
    // puts the focus on No, anything else on Sí.
    static int Pregunta(const QString& Mensaje, const QString& Encabezado, int Defecto);
    static int Preguntado(const QString& Mensaje, const QString& Encabezado);
    static void Graba_Respuesta(const QString& Mensaje, const QString& Encabezado, int Valor);
    static void Elimina_Grabacion_Respuesta(const QString& Mensaje, const QString& Encabezado);

    static frmYesNoMemEstado& estado();
    // The button that has the focus (1 Sí, 2 No).
    static int iEnfoque;

    void prepara(const QString& mensaje, const QString& encabezado);
    // The answer once a button was pressed, else nothing.
    QVariant respuesta() const;
    // The buttons' handlers.
    void Responde(int valor);
    // Esc: No, not remembered.
    void Rehusa();

    QLabel* Label1() const { return m_mensaje; }
    QCheckBox* chkNoPreguntar() const { return m_noPreguntar; }
    QPushButton* cmdSi() const { return m_si; }
    QPushButton* cmdNo() const { return m_no; }

    void teclaAceptar() override { Responde(botonEnfocado()); }
    void teclaCerrar() override { Rehusa(); }
    void reject() override { Rehusa(); }
    bool enterPasaDeCampo(QWidget*) const override { return false; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void enfoca(int boton);
    int botonEnfocado() const;
    static bool esFlecha(int tecla);

    QLabel* m_mensaje = nullptr;
    QCheckBox* m_noPreguntar = nullptr;
    QPushButton* m_si = nullptr;
    QPushButton* m_no = nullptr;
    bool m_respondida = false;
};
