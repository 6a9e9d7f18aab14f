#pragma once
// The window "Formas de pago": the list of payment methods with their bank
// and commission, edited in memory and written whole on accept (F6); Esc
// drops every change. The lookups of the same names serve the money
// computations without the window (formas_pago.h).

#include "money/caja/formas_pago.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class Rejilla;

class frmFPago : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmFPago(QWidget* padre = nullptr);

    static QString Devuelve_FPago(const QString& Banco) { return formasPago::Devuelve_FPago(Banco); }
    static QString Devuelve_Banco(const QString& FPago) { return formasPago::Devuelve_Banco(FPago); }

    // Loads the list and the banks and shows the window (again: reloads);
    // when the list cannot be read, says so and closes.
    static void Entrar();

    // The entry line into the list (Enter in the commission box).
    void Introduce_Linea();
    // A click on a row of the list.
    void Pulsa_Fila(int fila);
    // Writes the list; closes only when it was written.
    void Guarda_Formas_Pago();

    void teclaAceptar() override { Guarda_Formas_Pago(); }
    bool enterPasaDeCampo(QWidget* campo) const override;

private:
    void Prepara_Rejilla();
    void Muestra_Lista();
    void Limpia_Linea();

    formasPago::Lista m_lista;
    QLineEdit* m_txtNombre = nullptr;
    QComboBox* m_cmbBanco = nullptr;
    QLineEdit* m_txtComision = nullptr;
    Rejilla* m_grid = nullptr;
};
