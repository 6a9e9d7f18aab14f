#pragma once
// The document window: every quote, repair order, delivery note, ticket,
// invoice, purchase order, purchase delivery note and purchase invoice is
// typed and shown here. It is thin: its state object (estado()) holds the
// hand-over values and the open document; the header, the lines and the
// bottom panel are classes of their own; what it computes comes from the
// document's pure functions (calculos_documento.h, disposicion_documento.h).
//
// Opening (the menus, the button bar): Abre(kind) closes the open window,
// sets the hand-over values (-1, the current year, the kind's stock sign,
// the kind) and shows a new one; its load fills the lists, reads the
// kind's print layout and lays the window out; the first activation
// places the bottom panel and shows an empty document.
//
// F6 is the window's accept, never the main menu's "&Reparaciones": the
// shared key filter gives it to the window. Accepting (saving) a document
// is not available yet: the accept button is disabled and F6 does nothing.

#include "documents/estado_universal.h"
#include "documents/fichero_diseno.h"
#include "masters/receptor_cliente.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class CabeceraUniversal;
class FinalesUniversal;
class LineasUniversal;

class frmUniversal : public QWidget, public ui::ConTeclas, public ReceptorDatosCliente {
    Q_OBJECT
public:
    // What outlives the window: the hand-over values and the document.
    static documentos::EstadoUniversal& estado();
    // The menus' opening of a new document of the kind.
    static frmUniversal& Abre(documentos::Tipo tipo);
    // The open window, if any.
    static frmUniversal* abierta();

    // The load.
    explicit frmUniversal(QWidget* padre = nullptr);
    ~frmUniversal() override;

    void Rellena_Clientes();
    void Rellena_Series();
    void Dimensiona_Rejilla();
    void Visualiza_Finales();
    // The totals of the bottom panel from the document.
    void Actualiza_Final();
    // Selects the series of that exact text, when listed.
    void Impon_Serie(const QString& serie);
    // The supplier layout, which the openers of a purchase order give it.
    void disenoProveedor();
    // The acceptance; not available yet (its button stays disabled).
    void Finalizar();
    // Shows the document that ID_Actual names; a new empty one for now.
    void Muestra();

    CabeceraUniversal& cabecera() const { return *m_cabecera; }
    LineasUniversal& lineas() const { return *m_lineas; }
    FinalesUniversal& finales() const { return *m_finales; }
    const diseno::LineasDiseno& diseno() const { return m_diseno; }
    bool activado() const { return m_boActivado; }

    void teclaAceptar() override { Finalizar(); }
    bool enterPasaDeCampo(QWidget* campo) const override;
    void recibeDatosCliente(const DatosClienteDocumento& datos) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void conecta();
    void primeraActivacion();
    void cambioSerie();
    documentos::Tipo tipo() const { return estado().documento.tipo; }

    CabeceraUniversal* m_cabecera = nullptr;
    LineasUniversal* m_lineas = nullptr;
    FinalesUniversal* m_finales = nullptr;
    diseno::LineasDiseno m_diseno;
    bool m_boActivado = false;
    bool m_boEnMuestra = true;
};
