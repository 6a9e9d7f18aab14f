#pragma once
// "Configuración de colores y tipos de letra": the fonts and colours of the
// printed elements of one document kind and series (fuentes_impresion.h).
// The list on the left holds the entries of the file (or the built-in ones);
// choosing an element shows its family, size, styles and colour, choosing a
// section marker hides them. Aceptar or F6 saves the whole list and closes;
// Salir or Esc closes without saving.
//
// The printing never shows it: it calls the two static print operations,
// which read the file afresh each time.
//
// Shown through ui::dialogos().modal("frmFuentes", ...).

#include "core/basico/fuentes_impresion.h"
#include "platform/ui/teclas.h"

#include <QDialog>
#include <QVariant>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmFuentes : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmFuentes(QWidget* padre = nullptr);

    // --- Printing ----------------------------------------------------------
    static void Fija_Letra_Impresion(const QString& Seccion, const QString& Elemento, const QString& Formulario,
                                     const QString& Serie);
    static void Devuelve_Letra_Impresion(QString& Color, const QString& Seccion, const QString& Elemento,
                                         const QString& Formulario, const QString& Serie);

    // --- The window ----------------------------------------------------------
    // Opens on the fonts file of the layout file named (a bare name such as
    // ConfImpFactA.ini); a name that is no plain file name opens nothing.
    static void Entrar(const QString& Fichero_Entrada);

    // The opening steps on a fonts file (bare name, current folder).
    void carga(const QString& fichero);
    // Fills the list from the entries and shows the first one.
    void Muestra_Fuentes();
    // Shows entry n (1-based) on the controls.
    void Muestra_Elemento(int n);
    void Graba_Fuentes();
    // The "Color" button.
    void Elige_Color();

    QVariant respuesta() const { return m_grabada; }
    const QString& Fichero_Fuentes() const { return m_fichero; }
    const QList<fuentesImpresion::Entrada>& entradas() const { return m_entradas; }
    int Num_Elementos() const { return int(m_entradas.size()); }
    int Elemento_Actual() const { return m_actual; }

    QListWidget* lstElementos() const { return m_lista; }
    QFrame* Frame1() const { return m_marco; }
    QComboBox* cmbTipo() const { return m_tipo; }
    QLineEdit* txtTamano() const { return m_tamano; }
    QPushButton* cmdColor() const { return m_color; }
    QLabel* lblColor() const { return m_muestraColor; }
    QCheckBox* chNegrita() const { return m_negrita; }
    QCheckBox* chCursiva() const { return m_cursiva; }
    QCheckBox* chSubrayada() const { return m_subrayada; }
    QLabel* lblMuestra() const { return m_muestra; }
    QPushButton* cmdAceptar() const { return m_aceptar; }
    QPushButton* cmdSalir() const { return m_salir; }

    void teclaAceptar() override { Graba_Fuentes(); }
    // Enter has no effect of its own here.
    bool enterPasaDeCampo(QWidget*) const override { return false; }

private:
    fuentesImpresion::Letra_Elemento* actual();
    void fijaColorMuestra(const QColor& c);
    void refrescaMuestra();

    QString m_fichero;
    QList<fuentesImpresion::Entrada> m_entradas;
    int m_actual = 0;
    bool m_grabada = false;
    // How the file was read: one that could not be is never replaced.
    ficheros::LecturaAjustes m_lectura;
    bool m_mostrando = false;

    QListWidget* m_lista = nullptr;
    QFrame* m_marco = nullptr;
    QComboBox* m_tipo = nullptr;
    QLineEdit* m_tamano = nullptr;
    QPushButton* m_color = nullptr;
    QLabel* m_muestraColor = nullptr;
    QCheckBox* m_negrita = nullptr;
    QCheckBox* m_cursiva = nullptr;
    QCheckBox* m_subrayada = nullptr;
    QLabel* m_muestra = nullptr;
    QPushButton* m_aceptar = nullptr;
    QPushButton* m_salir = nullptr;
};
