#pragma once
// "Configuración de etiquetas de clientes 1" (or 2): the settings of one
// client label type, opened modally from the client label window. It edits
// a copy of the type's settings (ajustes_etiquetas_clientes.h): labels down
// and across, the sheet's top and side margins, the label's width and
// height, with a preview scaled into a 3735 × 3015 twips box; the other
// values of the file are kept as they are read. F6 or the accept button
// checks the six boxes (a box that is no number: its message and nothing
// written), writes the file (when it cannot be written: the reason, and the
// window stays open) and closes; Esc or the close button leaves without
// writing.

#include "platform/ui/teclas.h"
#include "reports/etiquetas/ajustes_etiquetas_clientes.h"

#include <QDialog>
#include <QVariant>

class QLabel;
class QLineEdit;

class frmConfEtsClientes : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmConfEtsClientes(QWidget* padre = nullptr);

    // Write the window's values to ConfEtClis1.dll / ConfEtClis2.dll; false
    // (the window open, the message shown) when they could not be.
    bool GrabaEtiqueta1();
    bool GrabaEtiqueta2();
    // Open the window modally on type 1 or 2; they return when it closes.
    static void LeeEtiqueta1();
    static void LeeEtiqueta2();
    void Redibuja_Etiqueta();

    // Loads the settings of a type into the boxes (the opening's steps 1 to 4).
    void carga(int tipo);
    int Tipo_Etiqueta() const { return m_tipo; }
    // The boxes and the kept values, as they would be written; nothing
    // (with the box and its message) when a box holds no number.
    std::optional<etiquetasClientes::Ajustes> valores(QLineEdit** caja = nullptr, QString* aviso = nullptr) const;
    QVariant respuesta() const { return m_guardado; }

    void teclaAceptar() override { Aceptar(); }
    bool enterPasaDeCampo(QWidget*) const override { return true; }

private:
    static void abre(int tipo);
    bool graba(int tipo);
    void Aceptar();

    int m_tipo = 1;
    etiquetasClientes::Ajustes m_ajustes;  // the copy the window edits
    QLineEdit* m_cajas[6] = {};            // lines Filas ... Alto
    QWidget* m_vista = nullptr;
    QLabel* m_concepto = nullptr;
    QLabel* m_pvp = nullptr;
    QLabel* m_cbarras = nullptr;
    bool m_guardado = false;
};
