#pragma once
// The general configuration window "Configruaciones Generales": code
// formats and duplicate checks of articles, clients and suppliers
// (Conf_Gral.ini, conf_gral.h), the server folder that serves as data folder
// for the rest of the run (tab "&Red") and the document kinds in use with
// their numbering (tab "&Documentos", documentos_en_uso.h). A child window
// of the main window, not modal.
//
// The getters are static: every window asks them whether or not this one
// is open, and each reads its file afresh.

#include "core/ajustes/conf_gral.h"
#include "platform/ui/teclas.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

class frmConfGral : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmConfGral(QWidget* padre = nullptr);

    // The one window, shown and centred ("Configuraciones &Generales").
    static void Abre();

    // --- Getters --------------------------------------------------------------
    static int Devuelve_Inicio_Numeracion();
    static void Inicializa_Acceso_A_Documentos();
    static bool Acceso_A_Documento(const QString& tipo);
    static QString Tipo_Codigo_Cliente();
    static bool Usa_Codigo_Cliente();
    // The data folder (ConfGralEstado); RutaDef lives there too.
    static QString Ruta_Servidor();
    static int Devuelve_N_Caja();
    static bool boRepite_Proveedores();
    static bool boRepite_Clientes();
    static bool boRepite_Conceptos_Articulos();
    static QString Formato_Codigo_Articulos();

    // --- The window ------------------------------------------------------------
    // Accept: the boxes into the records, then Acepta_Conf_Gral (conf_gral.h);
    // the window closes, or shows why a file could not be saved and stays.
    void Aceptar();
    // Closes without writing anything.
    void Cancelar();
    // "Ruta Servidor": the folder chooser. A cancel changes nothing; a folder
    // without Ventas.mdb is refused with a message.
    void Elige_Ruta_Servidor();
    // Tab 1 to 5.
    void Selecciona_Pestana(int pestana);
    int Pestana_Actual() const { return m_pestana; }

    void teclaAceptar() override { Aceptar(); }
    void teclaCerrar() override { Cancelar(); }
    // Enter accepts, wherever it is pressed.
    bool enterPasaDeCampo(QWidget*) const override { return false; }

    // Controls, by the names the settings use.
    QComboBox* Combo1() const { return m_combo1; }
    QLineEdit* Text1() const { return m_text1; }
    QCheckBox* Check1() const { return m_check1; }
    QCheckBox* Check2() const { return m_check2; }
    QCheckBox* Check4() const { return m_check4; }
    QComboBox* Combo2() const { return m_combo2; }
    QLineEdit* Text2() const { return m_text2; }
    QCheckBox* Check3() const { return m_check3; }
    QPushButton* Command3() const { return m_command3; }
    QLabel* Label2() const { return m_label2; }
    QPushButton* Pestana(int i) const { return m_pestanas.at(i - 1); }
    QWidget* Panel(int i) const { return m_paneles.at(i - 1); }
    QCheckBox* chDoc(int i) const { return m_chDoc.at(i); }
    QComboBox* cmbInicio() const { return m_cmbInicio; }
    QPushButton* Command1() const { return m_command1; }
    QPushButton* Command2() const { return m_command2; }
    // The client-code controls of page 2 that Check4 enables.
    bool codigosClienteHabilitados() const;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QWidget* creaPaginaArticulos();
    QWidget* creaPaginaClientes();
    QWidget* creaPaginaProveedores();
    QWidget* creaPaginaRed();
    QWidget* creaPaginaDocumentos();

    void Muestra_Valores();
    void Recoge_Valores();
    void Pinta_Pestanas();
    void Carga_Documentos();
    // The page "&Documentos" as the controls show it.
    documentosEnUso::Pagina Pagina_Documentos() const;
    void habilitaCodigosCliente(bool si);
    void actualizaRed();

    ConfGral m_conf;
    // How ConfDocs.ini was read: one that could not be is never replaced.
    ficheros::LecturaAjustes m_lecturaDocumentos;
    int m_pestana = 1;

    QComboBox* m_combo1 = nullptr;
    QLineEdit* m_text1 = nullptr;
    QLabel* m_con1 = nullptr;
    QLabel* m_digitos1 = nullptr;
    QCheckBox* m_check1 = nullptr;
    QCheckBox* m_check2 = nullptr;
    QCheckBox* m_check4 = nullptr;
    QLabel* m_formato2 = nullptr;
    QLabel* m_con2 = nullptr;
    QLabel* m_digitos2 = nullptr;
    QComboBox* m_combo2 = nullptr;
    QLineEdit* m_text2 = nullptr;
    QCheckBox* m_check3 = nullptr;
    QPushButton* m_command3 = nullptr;
    QLabel* m_label2 = nullptr;
    std::array<QCheckBox*, 6> m_chDoc{};
    QComboBox* m_cmbInicio = nullptr;
    std::array<QPushButton*, 5> m_pestanas{};
    std::array<QWidget*, 5> m_paneles{};
    QStackedWidget* m_pila = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command2 = nullptr;
};
