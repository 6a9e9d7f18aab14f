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
// shared key filter gives it to the window. The window shows what storage
// (almacen_documento.h) loads and hands it what the user typed; commands
// whose windows come later go through the opener registry and stay
// disabled until their window registers.

#include "documents/ventana/estado_universal.h"
#include "documents/diseno/fichero_diseno.h"
#include "core/dialogos/localizador_receptor.h"
#include "documents/almacen/enlaces_documento.h"
#include "masters/aparatos/receptor_aparato.h"
#include "masters/clientes/receptor_cliente.h"
#include "platform/ui/teclas.h"

#include <QWidget>
#include <memory>
#include <optional>

namespace almacen {
struct Carga;
}
namespace clientesLocalizador {
class Adaptador;
}
class CabeceraUniversal;
class FinalesUniversal;
class LineasUniversal;

class frmUniversal : public QWidget,
                     public ui::ConTeclas,
                     public ReceptorDatosCliente,
                     public ReceptorCliente,
                     public ReceptorAparato,
                     public localizador::Receptor {
    Q_OBJECT
public:
    // What outlives the window: the hand-over values and the document.
    static documentos::EstadoUniversal& estado();
    // The menus' opening of a new document of the kind; none when the open
    // window holds typed data and the user keeps it (see dejaSitio).
    static frmUniversal* Abre(documentos::Tipo tipo, bool preguntar = true);
    // Every opener that replaces the open document window asks here first:
    // a window holding what the user typed and did not save asks
    // kPreguntaSalir (No by default) unless `preguntar` is false (the
    // caller asked already). True when there is no window or it was closed
    // and destroyed; false when the user kept it, untouched.
    static bool dejaSitio(bool preguntar = true);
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
    // The acceptance: the checks in their order, the entry row, the save;
    // then a new document with the next number. A failed save shows its
    // reason and leaves the window as it was.
    void Finalizar();
    // Shows the stored document that ID_Actual names (in the window's year
    // and series), or a new empty one keeping the number box.
    void Muestra();
    // The document of that number of the window's kind, year and series;
    // a new one carrying the number when there is none.
    void Muestra_Por_Numero(qint64 numero);
    // The print command: the number refreshed, the save a new document is
    // offered, the print; the document counts as printed only when it was.
    void Imprimir();
    // The end of a ticket's sale: the dialog over the document shown.
    void Fin_Venta();
    // "Resguardo" (repair orders): the waiver question and the receipt.
    void Imprime_Resguardo();
    // The labour lines of the document shown again, with the totals.
    void Muestra_Mano_Obra();
    // The repair data written into the document by another window: the
    // client box shows its client (or the appliance's client, when the
    // register gave one), which is not applied again.
    void Muestra_Datos_Averia(const QString& Cliente_Prov);
    // The delete command, question, deletion, a new document
    // keeping the number.
    void Elimina_Documento();
    // The name in the client box applied to the document.
    void Fija_Datos_Cliente();
    void Muestra_Datos_Cliente(bool confirmar);
    // Opener keys of the commands whose windows come later.
    static const QString kAbreImprimir;
    static const QString kAbreDatosReparacion;
    static const QString kAbrePasar;
    static const QString kAbreEtiquetas;
    static const QString kAbrePagos;
    static const QString kAbreTicket;
    static const QString kAbreManoObra;  // "Mano Obra" and a click on its total

    CabeceraUniversal& cabecera() const { return *m_cabecera; }
    LineasUniversal& lineas() const { return *m_lineas; }
    FinalesUniversal& finales() const { return *m_finales; }
    const diseno::LineasDiseno& diseno() const { return m_diseno; }
    bool activado() const { return m_boActivado; }

    void teclaAceptar() override { Finalizar(); }
    // Esc and "Salir": a window holding what the user typed and did not
    // save asks before it closes (No by default); one with nothing typed
    // closes at once.
    void teclaCerrar() override { Salir(); }
    void Salir();
    bool hayTecleado() const;
    // Nothing typed, or the user answered Yes to leaving it unsaved.
    bool puedeCerrar() const;
    // The number box refused when it holds no document number (1 ... the
    // largest Long): the message shown, the focus back in the box.
    bool compruebaNumero();
    inline static const QString kNumeroNoValido =
        QStringLiteral("El número de documento ha de ser un número entero entre 1 y 2147483647.");
    bool enterPasaDeCampo(QWidget* campo) const override;
    void recibeDatosCliente(const DatosClienteDocumento& datos) override;
    void recibeCliente(const clientes::Cliente& cliente) override;
    void recibeAparato(const AparatoDocumento& aparato) override;
    // "Aparato nuevo": the repair data dialog on the document as it stands.
    void aparatoNuevo() override;
    bool aceptaAparatoNuevo() const override;
    // The supplier locator's choice: its name into the box.
    void recibe(int mision, localizador::Via via, const localizador::Eleccion& eleccion) override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void conecta();
    void primeraActivacion();
    void cambioSerie();
    void conectaOrdenes();
    // The save; where it stored the document, when it did.
    bool guarda(qint64* numero = nullptr, int* ano = nullptr);
    void muestraAlmacenado(const almacen::Carga& c);
    void muestraNuevo();
    void dejaNumero();
    // Previous (-1) or next (+1) of the number in the box.
    void vecino(int paso);
    void dejaNumeroTexto();
    void sigueEnlace(const std::optional<enlaces::Enlace>& enlace);
    void abreLocalizadorTerceros();
    void entraCliente();
    void saleCliente();
    documentos::Tipo tipo() const { return estado().documento.tipo; }

    CabeceraUniversal* m_cabecera = nullptr;
    LineasUniversal* m_lineas = nullptr;
    FinalesUniversal* m_finales = nullptr;
    diseno::LineasDiseno m_diseno;
    bool m_boActivado = false;
    bool m_boEnMuestra = true;
    bool m_cierreDecidido = false;  // the question, if any, was answered
    std::optional<enlaces::Enlace> m_origen;
    std::optional<enlaces::Enlace> m_destino;
    std::unique_ptr<clientesLocalizador::Adaptador> m_adaptador;
};
