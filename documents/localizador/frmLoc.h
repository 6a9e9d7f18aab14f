#pragma once
// "Localización de ...": the document locator, one window for the eight
// kinds. Its boxes narrow the search of localiza_documentos.h; the grid
// lists what it found with the three sums under it; Command2 (or a double
// click) opens the chosen document in the document window, Command6
// exports the grid, command26 prints the list (lista_documentos.h).
//
// Opening (the eight menu commands, the button bar, the assistant, the
// agenda): Entrar closes an open locator and opens a new one for the kind,
// which searches at once with the default dates (first of the month to
// today). The client and supplier locators, opened by Command4 with this
// window as their receiver (mode 2), hand the chosen name back here and
// the search runs again.

#include "core/dialogos/localizador_receptor.h"
#include "documents/localizador/localiza_documentos.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Rejilla;

class frmLoc : public QWidget, public ui::ConTeclas, public localizador::Receptor {
    Q_OBJECT
public:
    // The mission the client and supplier locators are opened with.
    static constexpr int kMisionCliente = 2;

    explicit frmLoc(QWidget* padre = nullptr);
    ~frmLoc() override;

    // The locator of the kind with the opener's values; with a client, it
    // goes into the client box before the first search.
    static frmLoc& Entrar(documentos::Tipo tipo, int Corrector, const QString& Futuro_Caption,
                          const QString& caption, const QString& cliente = QString());
    // One of the eight menu commands.
    static frmLoc& Entrar(const localizaDocumentos::Apertura& a);
    static frmLoc* abierto();

    // The search with the boxes as they stand (the Enter key, the callers).
    void Localizar();
    // The search button: the dates and the number checked first.
    void Busca();
    void Muestra_Documento();
    void Imprime_Lista();
    void Exporta();
    // The found documents into a grid laid out as the window's (the window
    // and the benchmark fill it so).
    static void Llena_Rejilla(Rejilla& g, const localizaDocumentos::Resultado& r);

    // What the tests and callers read.
    Rejilla& grid() const { return *m_grid; }
    QLineEdit* txtFechaIni = nullptr;
    QLineEdit* txtFechaFin = nullptr;
    QLineEdit* txtNumero = nullptr;
    QComboBox* cmbClientes = nullptr;
    QComboBox* cmbTecnico = nullptr;
    QComboBox* cmbEstado = nullptr;
    QComboBox* cmbSerie = nullptr;
    QLineEdit* txtNSerie = nullptr;
    QCheckBox* chCobro = nullptr;
    QCheckBox* chLocaliza = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblTotBase = nullptr;
    QLabel* lblTotImp = nullptr;
    const localizaDocumentos::Resultado& resultado() const { return m_resultado; }

    void teclaAceptar() override {}
    bool enterPasaDeCampo(QWidget* campo) const override;
    void recibe(int mision, localizador::Via via, const localizador::Eleccion& eleccion) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void carga();
    void Prepara_Rejilla();
    void ajustaCliente();
    void Rellena_Listas();
    void Lee_Opcion_Desglose();
    void Guarda_Opcion_Desglose();
    void muestraTotales(const localizaDocumentos::Resultado& r);
    void seleccionaPrimera();
    void localizaTerceros();
    bool esCompra() const;

    documentos::Tipo m_tipo = documentos::Tipo::Fact;
    int m_Corrector = 1;
    QString m_Futuro_Caption;
    localizaDocumentos::Resultado m_resultado;
    ficheros::LecturaAjustes m_lecturaDesglose;  // what the ticket box's save may replace
    Rejilla* m_grid = nullptr;
    QLabel* m_Label5 = nullptr;
    QLabel* m_lblTecnico = nullptr;
    QLabel* m_etiquetasTotales[2] = {};
};
