#pragma once
// "Atención" with up to three buttons of the caller's captions: answers 1
// for the button of Opcion1 (on the right), 2 for Opcion2 (middle), 3 for
// Opcion3 (left). An empty caption hides its button and the others keep
// their places. No close box and no keys of its own: a button closes it.
//
// Shown through ui::dialogos().modal("frmOpciones", ...): a test answers
// the number, or clicks on the prepared window and answers its respuesta().

#include <QDialog>
#include <QVariant>
#include <array>

class QLabel;
class QPushButton;

// What outlives the window: the number of the button last pressed, kept
// from one opening to the next.
struct frmOpcionesEstado {
    int iOpcion = 0;
};

class frmOpciones : public QDialog {
    Q_OBJECT
public:
    explicit frmOpciones(QWidget* padre = nullptr);

    static int Entrar(const QString& Pregunta, const QString& Opcion1, const QString& Opcion2,
                      const QString& Opcion3);

    static frmOpcionesEstado& estado();

    void prepara(const QString& pregunta, const QString& o1, const QString& o2, const QString& o3);
    QVariant respuesta() const { return m_pulsada ? QVariant(estado().iOpcion) : QVariant(); }
    void Pulsa(int numero);

    QLabel* Label1() const { return m_pregunta; }
    // Command1 to Command3.
    QPushButton* Command(int numero) const { return m_botones.at(numero); }

    void reject() override {}

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    QLabel* m_pregunta = nullptr;
    std::array<QPushButton*, 4> m_botones{};
    bool m_pulsada = false;
};
