#pragma once
// The window "Recibos": creates, shows, changes, prints and deletes one
// receipt at a time. A new receipt proposes the counter's next number, the
// place of issue of ConfImpRec.ini and today's date; a stored one is shown
// by its year file and number. The window edits a copy: storage is
// money/recibos/recibos.h, the drawing impresion_recibo.h.
//
// Openers: Entrar (the menu, a new receipt; an open window is only brought
// forward), Entrar_Con_Cliente (the start-up assistant), Muestra_Recibo
// (the locator), frmRecSer::Pasa_A_Recibo (grouping invoices) and
// Nuevo_Desde_Documento (passing a document into a receipt). Each of them
// that replaces what the window shows asks first when it holds unsaved
// typing.

#include "money/recibos/agrupa_recibos.h"
#include "money/recibos/recibos.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

class frmRec : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmRec(QWidget* padre = nullptr);

    // The menu's "&Recibos": a new receipt; a window already open is brought
    // to the front as it is.
    static frmRec& Entrar();
    // A new receipt with the client's name in the payer box.
    static void Entrar_Con_Cliente(const QString& cliente);
    // Receipt `numero` of the year file of `ano`; false when the user kept
    // the unsaved receipt on screen.
    static bool Muestra_Recibo(qint64 numero, int ano);
    // A new receipt prefilled from a source document as its window shows
    // it: its total as shown, today, the concept naming it (delivery notes,
    // invoices and repair orders), the client as payer with the client's
    // account, the place of issue. Saving writes "Rec" and the number
    // stored into the link of the document stored as `guardado` in the
    // year file of `ano`, in the same unit of work; -1 (never saved) links
    // nothing. False when the user kept the unsaved receipt on screen.
    static bool Nuevo_Desde_Documento(const documentos::Documento& origen, qint64 guardado, int ano);

    // Whether what the open window shows may be replaced by another
    // receipt: nothing typed, or the user agrees to lose it.
    static bool Puede_Sustituir();

    // The window's public variables.
    qint64 ID_Actual = -1;
    int Ano_Actual = 0;
    bool Actualiza = true;

    void Muestra();
    // Draws the boxes' receipt with its top at `Posicion`; the print button
    // marks it printed once its job has been delivered.
    void Imprimir(double& Posicion);
    void Aceptar();
    void Eliminar();
    void Nuevo();
    void Imprime_Boton();

    // The new receipt of a prefill: shown, then filled (see frmRecSer).
    void rellena(const recibos::Prefijado& datos, const QList<recibos::Origen>& origenes);
    // Whether the boxes differ from what was last shown.
    bool hayTecleado() const;
    // What the boxes hold.
    recibos::Tecleado tecleado() const;
    bool impreso() const { return m_boImpreso; }
    const QList<recibos::Origen>& origenes() const { return m_origenes; }

    void teclaAceptar() override { Aceptar(); }
    bool enterPasaDeCampo(QWidget* campo) const override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void pon(const recibos::Tecleado& t);
    void Busca_Numero();
    void Rellena_Cuenta();
    void Rellena_Clientes();
    void pasoNumero(int valor);
    void foco(recibos::Campo campo);

    bool m_boImpreso = false;
    bool m_guarda = false;  // the spinner acts once the window is loaded
    recibos::Tecleado m_mostrado;
    QString m_pagadorCuenta;  // the payer whose account the box holds
    QList<recibos::Origen> m_origenes;

    QLineEdit* m_txtNumero = nullptr;
    QScrollBar* m_VScroll1 = nullptr;
    QLineEdit* m_txtLocalidad = nullptr;
    QLineEdit* m_txtImporte = nullptr;
    QLineEdit* m_txtExpedicion = nullptr;
    QLineEdit* m_txtVencimiento = nullptr;
    QPlainTextEdit* m_txtConcepto = nullptr;
    QComboBox* m_cmbNombre = nullptr;
    QLineEdit* m_txtCuenta = nullptr;
    QPushButton* m_butEliminar = nullptr;
    QPushButton* m_butRestaurar = nullptr;
};
