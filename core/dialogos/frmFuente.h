#pragma once
// The font chooser: a family of the installed ones (sorted), a size, bold,
// italic and underline, and a sample line. Aceptar, F6 or Enter accept;
// Salir or Esc leave.
//
// Shown through ui::dialogos().modal("frmFuente", ...): a test answers a
// Basico::Tipo_Letra (QVariant::fromValue) for an accept and nothing for a
// leave, or acts on the prepared window and answers its respuesta().

#include "core/dialogos/dialogo_enter.h"
#include "core/basico/estado.h"

#include <QVariant>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmFuente : public DialogoEnter {
    Q_OBJECT
public:
    explicit frmFuente(QWidget* padre = nullptr);

    // The chooser behind Basico::Elige_Fuente (registered at start-up).
    static Basico::Tipo_Letra Elige(const Basico::Tipo_Letra& Fuente);

    // False when the window loads, true once the user accepts.
    bool boAceptado = false;

    // Shows Basico::Fuente_Elegida on the controls (their handlers run).
    void prepara();
    // The sample takes Fuente_Elegida.
    void Refresca_Fuente();
    void Acepta();
    QVariant respuesta() const;

    QComboBox* cmbTipo() const { return m_tipo; }
    QLineEdit* txtTamano() const { return m_tamano; }
    QCheckBox* chNegrita() const { return m_negrita; }
    QCheckBox* chCursiva() const { return m_cursiva; }
    QCheckBox* chSubrayada() const { return m_subrayada; }
    QLabel* lblMuestra() const { return m_muestra; }
    QPushButton* cmdAceptar() const { return m_aceptar; }
    QPushButton* cmdCancelar() const { return m_cancelar; }

    void teclaAceptar() override { Acepta(); }

private:
    QComboBox* m_tipo = nullptr;
    QLineEdit* m_tamano = nullptr;
    QCheckBox* m_negrita = nullptr;
    QCheckBox* m_cursiva = nullptr;
    QCheckBox* m_subrayada = nullptr;
    QLabel* m_muestra = nullptr;
    QPushButton* m_aceptar = nullptr;
    QPushButton* m_cancelar = nullptr;
};
