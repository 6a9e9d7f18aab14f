#pragma once
// The window "Localización de Recibos": the receipts of an issue period,
// of every payer or of one, over the year files; opens the chosen one in
// the receipt window, deletes it, prints the list as a listing.

#include "money/recibos/localiza_recibos.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class Rejilla;

class frmLocRecs : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmLocRecs(QWidget* padre = nullptr);

    static void Entrar();
    // The date check, then the search.
    void Busca();
    void Localizar();
    void Muestra_Recibo();
    void Elimina_Recibo();
    void Imprime_Listado();

    Rejilla& rejilla() const { return *m_grid; }
    const QList<localizaRecibos::Fila>& filas() const { return m_filas; }

    void teclaAceptar() override { Muestra_Recibo(); }
    bool enterPasaDeCampo(QWidget* campo) const override;

protected:

private:
    void Prepara_Rejilla();
    void Rellena_Clientes();
    int filaActual() const;

    QList<localizaRecibos::Fila> m_filas;
    bool m_blanca = true;  // the colour of the next row; carried from one search to the next
    QComboBox* m_cmbClientes = nullptr;
    QLineEdit* m_txtFecha_Inicio = nullptr;
    QLineEdit* m_txtFecha_Fin = nullptr;
    Rejilla* m_grid = nullptr;
};
