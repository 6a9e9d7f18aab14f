#pragma once
// "Generación automática de pedidos": the list of pedidos::lista for a
// supplier and list kind, its lines edited or deleted in frmEditPed, its
// print, and the order made from it (pedidos::genera), which the document
// window then shows. The list kind is kept in Tipo_Peds.ini at closing.

#include "platform/grid/cabecera_rejilla.h"
#include "platform/ui/teclas.h"
#include "reports/existencias/pedidos.h"

#include <QDialog>
#include <QVariant>
#include <QWidget>

class QComboBox;
class QLineEdit;
class Rejilla;

class frmPeds : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmPeds(QWidget* padre = nullptr);
    ~frmPeds() override;

    static void Entrar();

    void Lista_Articulos();
    void Genera_Pedido();
    void Imprime_Lista();
    // The editor on data row `fila` (from 1).
    void Edita_Linea(int fila);

    // The editor's answers: the quantity of line `fila`, or its deletion.
    void Fija_Cantidad(int fila, const QString& cantidad);
    void Borra_Linea(int fila);

    const pedidos::Lista& lista() const { return m_lista; }
    const Rejilla& rejilla() const { return *m_grid; }
    QComboBox* cmbProv() const { return m_cmbProv; }
    QComboBox* cmbTipo() const { return m_cmbTipo; }

private:
    void Prepara_Rejilla();
    void Muestra_Lista();

    // The list's columns and its rows, shown and printed.
    static QList<grid::Columna> columnas();
    QList<QStringList> filas() const;
    pedidos::Lista m_lista;
    QComboBox* m_cmbProv = nullptr;
    QComboBox* m_cmbTipo = nullptr;
    Rejilla* m_grid = nullptr;
};

// "Edición de pedido": the quantity of one line, or its deletion.
// Its answer (through the dialog service): {"uds": the typed text} on
// accept, {"borrar": true} after the deletion question, nothing on Esc.
class frmEditPed : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    frmEditPed(frmPeds& pedidos, int fila);
    // Opens modally on line `fila` of the order list and applies the answer.
    static void Entrar(frmPeds& pedidos, int fila);

    void Acepta_Cantidad();
    void Borra_Linea();
    void teclaAceptar() override { Acepta_Cantidad(); }
    // Enter in the quantity box accepts it rather than moving on.
    bool enterPasaDeCampo(QWidget* campo) const override;

private:
    QLineEdit* m_txtUds = nullptr;
    QVariant m_respuesta;
};
