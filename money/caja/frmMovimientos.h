#pragma once
// The window "Movimientos extraordinarios": one manual entry into or exit
// from the till or a bank. New movements take the next number of the "Movs"
// counter; a stored one opens from the movement search. Opened from the
// till closing (Entrar_Al_Cierre) it proposes the exit of the till at the
// close of that day and, once saved, rebuilds the closing and closes.

#include "platform/ui/teclas.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class frmMovimientos : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmMovimientos(QWidget* padre = nullptr);

    // The movement `ID_Entrada` of the year file of `Ano_Entrada`; -1 a new one.
    static void Entrar(qint64 ID_Entrada, int Ano_Entrada);
    // The exit of the till at the close of `Fecha` ("dd/mm/yyyy").
    static void Entrar_Al_Cierre(qint64 ID_Entrada, const QString& Fecha);

    void Acepta_Movimiento();
    void Elimina_Movimiento();
    void teclaAceptar() override { Acepta_Movimiento(); }

    bool alCierre() const { return m_boAl_Cierre; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abre(qint64 id, int ano, bool alCierre);
    void Carga_Bancos();
    void Muestra_Movimiento();
    void Nuevo_Movimiento();
    void Busca_Por_Numero();
    int Devuelve_Siguiente_Numero();

    qint64 m_ID_Actual = -1;
    int m_Ano_Actual = 0;
    int m_Num_Siguiente = -1;
    bool m_boAl_Cierre = false;

    QLineEdit* m_txtNumero = nullptr;
    QLineEdit* m_txtFecha = nullptr;
    QComboBox* m_cmbBanco = nullptr;
    QPlainTextEdit* m_txtConcepto = nullptr;
    QLineEdit* m_txtImporte = nullptr;
    QRadioButton* m_entrada = nullptr;
    QRadioButton* m_salida = nullptr;
    QPushButton* m_borrar = nullptr;
};
