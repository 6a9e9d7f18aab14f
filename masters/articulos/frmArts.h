#pragma once
// The article card "Artículos": create an article, change or delete one,
// set its purchase and sale prices (one sale pair per price level). The
// card edits a copy of the record (articulo.h) and hands it to storage.
//
// Openers:
//   frmArts::Entrar()                    a new card (menu, F5, button bar)
//   frmArts::Abre(cint)                  the card loaded afresh on an article
//   frmArts::AbreParaLinea(receptor,..)  a new card for a document line: its
//                                        save hands the article back to it

#include "masters/articulos/articulo.h"
#include "masters/articulos/formulario_articulo.h"
#include "masters/articulos/precios_articulo.h"
#include "masters/comun/tablas_nombres.h"
#include "platform/ui/teclas.h"

#include <QStringList>
#include <QWidget>

class ReceptorArticulo;

class frmArts : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmArts(QWidget* padre = nullptr);
    ~frmArts() override;

    // A new card (iMision 1).
    static frmArts& Entrar();
    // The card, loaded afresh, showing the article of internal number cint
    // in edit mode ("&Modificar"/"&Borrar"); a number no row has leaves a
    // new-looking card whose save is refused.
    static frmArts& Abre(qint64 cint);
    // The same on the card as it is open (the locator's selection), cleared
    // first so that nothing of the previous article stays; loaded when closed.
    static frmArts& MuestraEnTarjeta(qint64 cint);
    // A new card for line `fila` of the document that asks (iMision 2): the
    // line's code and concept, and its price into the sale price when the
    // document's stock sign is 1 (a ticket's without its taxes), otherwise
    // into the purchase price. An article being edited is left first.
    static frmArts& AbreParaLinea(ReceptorArticulo& receptor, int fila, const QString& codigo,
                                  const QString& concepto, const QString& precio, int signoStock);
    // The document window, on a purchase price that differs from the
    // article's: the new price into the card (edit mode), converted.
    void fijaPrecioCompra(double precio);
    // A document window that closes tells the card, which then writes into
    // no window.
    static void olvidaReceptor(const ReceptorArticulo* receptor);

    // The card's operations.
    void Muestra(qint64 codigoPrivado);
    void Restaura();
    void AsignaCodigo();
    void AsignaCodInt();
    QString Valida();
    // Saves the card; false (the message shown) when storage refused.
    bool alta();
    void Borrar(qint64 cint);
    // cmdOk and F6: check, save, and the next new card.
    void Aceptar();
    // The price calculator's rule on the four price boxes of the level shown.
    void ActualizaPrecios(int Corrector, int Opcion, double Porcentaje);
    void RellenaUbicaciones();
    void ActualizaMarcas();
    void ActualizaFamilias();
    void ActualizaProveedores();

    quint8 iMision = 1;
    int iPos = 0;
    qint64 CInt_Actual() const { return m_cintActual; }
    qint64 Siguiente_Codigo() const { return m_siguienteCodigo; }
    const QString& Formato_Codigo() const { return m_formatoCodigo; }
    int Num_Niveles() const { return m_numNiveles; }
    bool enEdicion() const;
    // Whether the boxes differ from the article as last shown (loaded or
    // cleared): what a locator replacing the card asks about first.
    bool hayCambios() const;
    // The tax rate of the conversions (percent).
    double tasa() const { return m_tasa; }
    // The prices of each level as the card holds them (1 to N).
    const QStringList& PBase_Niveles() const { return m_pBase; }
    const QStringList& PBaseImp_Niveles() const { return m_pBaseImp; }
    const FormularioArticulo& formulario() const { return m_f; }

    void teclaAceptar() override { Aceptar(); }
    bool enterPasaDeCampo(QWidget* campo) const override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void conecta();
    void ordenDeFoco();
    // A price box left: its partner rewritten, sale prices kept in the level.
    void salePrecio(QWidget* caja);
    // What a save reads first: the pending price converted, the price and
    // stock boxes checked (the message shown and the focus on the box at
    // fault when one is refused).
    bool recogeCajas();
    void Muestra_Nivel();
    void Guarda_Nivel();
    // The line of the units technicians hold, shown when there are any.
    void Muestra_Existencias_Tecnicos();
    void vaciaNiveles();
    int nivelMostrado() const;
    void modoNuevo();
    void modoEdicion();
    // The new card after a save or delete: the code proposed again (unless
    // the previous proposal plus one stands), the number, the lists.
    void trasGuardarOBorrar(bool proponeCodigo = true);
    void borraConPregunta(bool volverSiempre);
    void calculadora();
    void ponTexto(QComboBox* caja, const QString& texto);
    // A name list filled again, keeping the text typed in its box.
    void llenaLista(QComboBox* caja, nombres::Tabla tabla, bool sinVacios);
    articulos::Articulo articuloDeCajas() const;
    precios::Cajas cajasPrecio() const;

    FormularioArticulo m_f;
    qint64 m_cintActual = -1;
    qint64 m_siguienteCodigo = 0;
    QString m_formatoCodigo;
    int m_numNiveles = 1;
    double m_tasa = 0;
    // The price box typed into since its partner was last worked out: a
    // save converts it first, whether or not the box was left.
    QWidget* m_precioPendiente = nullptr;
    // Every box's text (and the level prices) as last shown.
    QStringList textosCajas() const;
    QStringList m_mostrado;
    QStringList m_pBase;     // index 0 unused
    QStringList m_pBaseImp;  // index 0 unused
    // The article shown, as loaded, and the stock box as it showed it.
    articulos::Articulo m_original;
    QString m_existenciasMostradas;
    ReceptorArticulo* m_receptor = nullptr;
};
