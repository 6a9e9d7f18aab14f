#pragma once
// "Datos Avería": the extended fault data of a repair order (appliance,
// four fault codes, fault and repair texts, accessories, technician and
// three dates) in one modal dialog over a copy of the document's values.
// Nothing in the program opens it yet.

#include "platform/ui/teclas.h"
#include "workshop/reparaciones/datos_averia.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

class frmNAveria : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmNAveria(QWidget* padre = nullptr);

    // The dialog on these values; the values as accepted, or nothing when
    // it was closed without accepting.
    static std::optional<datosAveria::Valores> Entrar(const datosAveria::Valores& valores);

    // The boxes preset from the values, the lists filled, the lookup's
    // client forgotten.
    void prepara(const datosAveria::Valores& valores);
    void Actualiza_Marcas();
    void Actualiza_Familias();
    // Leaving the serial box.
    void Busca_Aparato();
    void Aceptar();
    // The clear button.
    void Limpia();

    QString Cliente_Prov() const { return m_estado.Cliente_Prov; }
    const std::optional<datosAveria::Valores>& aceptados() const { return m_aceptados; }

    void teclaAceptar() override { Aceptar(); }
    void teclaCerrar() override { reject(); }
    bool enterPasaDeCampo(QWidget* campo) const override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void leeCajas();
    void fijaCajas();

    datosAveria::Valores m_valores;
    datosAveria::Estado m_estado;
    std::optional<datosAveria::Valores> m_aceptados;

    QLineEdit* m_txtNSerie = nullptr;
    QComboBox* m_txtTipo = nullptr;
    QComboBox* m_txtMarca = nullptr;
    QLineEdit* m_txtModelo = nullptr;
    QLineEdit* m_txtCodSintoma = nullptr;
    QLineEdit* m_txtCondicion = nullptr;
    QLineEdit* m_txtDescripcion = nullptr;
    QLineEdit* m_txtReparacion = nullptr;
    QLineEdit* m_txtSeccion = nullptr;
    QLineEdit* m_txtDefecto = nullptr;
    QLineEdit* m_txtAccesorios = nullptr;
    QComboBox* m_cmbTecnico = nullptr;
    QLineEdit* m_txtFAprox = nullptr;
    QLineEdit* m_txtFReparacion = nullptr;
    QLineEdit* m_txtFEntrega = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_command7 = nullptr;
    QPushButton* m_command6 = nullptr;
};
