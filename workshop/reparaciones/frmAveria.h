#pragma once
// "Datos Avería": the modal dialog of the repair data of a document (client
// block, appliance, fault, repair, accessories, delivery date, state,
// technician, warranty tick and RMA number), with the warranty data behind
// its "Garantía" button. It edits a copy (datos_averia.h keeps the logic)
// and hands it back only when accepted, the warranty data edited meanwhile
// with it; leaving drops both. Adding a new client on acceptance is all it
// writes.
//
// Entry point for the document window's repair-data button and for
// "Aparato nuevo" of the appliance chooser:
//     datosAveria::Averia a = datosAveria::deDocumento(doc);
//     a.tercero = datosAveria::bloqueInicial(<the client box's text>, doc.tercero, doc.clienteAplicado);
//     if (auto r = frmAveria::Entrar(a, doc.clienteAplicado)) {
//         datosAveria::aDocumento(r->datos, doc);
//         if (!r->Cliente_Prov.isEmpty()) ... the client box takes it
//     }

#include "platform/ui/teclas.h"
#include "workshop/reparaciones/datos_averia.h"

#include <QDialog>
#include <QMetaType>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmAveria : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmAveria(QWidget* padre = nullptr);

    struct Resultado {
        datosAveria::Averia datos;
        QString Cliente_Prov;  // the appliance's client, "" for none
    };
    // `nombreDocumento`: the client name the document holds, whose details
    // the client box keeps while it shows that name.
    static std::optional<Resultado> Entrar(const datosAveria::Averia& datos, const QString& nombreDocumento);

    void muestra(const datosAveria::Averia& datos, const QString& nombreDocumento);
    datosAveria::Averia datos() const;
    QVariant respuesta() const;

    void Busca_Cliente();
    void Busca_Aparato();
    void Comprueba_Garantia();
    void Genera_RMA();
    void Restaurar();
    void Garantia();
    void Aceptar();

    void teclaAceptar() override { Aceptar(); }
    bool enterPasaDeCampo(QWidget* campo) const override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construye();
    void rellenaListas();
    void muestraTercero(const documentos::Tercero& t);

    QComboBox* m_cmbClientes = nullptr;
    QLineEdit* m_txtNif = nullptr;
    QLineEdit* m_txtCalle = nullptr;
    QLineEdit* m_txtPoblacion = nullptr;
    QLineEdit* m_txtProvincia = nullptr;
    QLineEdit* m_txtPostal = nullptr;
    QLineEdit* m_txtTfno = nullptr;
    QLineEdit* m_txtTfno2 = nullptr;
    QLineEdit* m_txtMovil = nullptr;
    QLineEdit* m_txtNSerie = nullptr;
    QComboBox* m_txtTipo = nullptr;
    QComboBox* m_txtMarca = nullptr;
    QLineEdit* m_txtModelo = nullptr;
    QLineEdit* m_txtFGarantia = nullptr;
    QPlainTextEdit* m_txtDescripcion = nullptr;
    QPlainTextEdit* m_txtReparacion = nullptr;
    QPlainTextEdit* m_txtAccesorios = nullptr;
    QCheckBox* m_chGarantia = nullptr;
    QLineEdit* m_txtFecha = nullptr;
    QComboBox* m_cmbTecnico = nullptr;
    QComboBox* m_cmbEstado = nullptr;
    QLineEdit* m_txtRMA = nullptr;

    datosAveria::Averia m_original;  // keeps what the boxes do not show
    QString m_nombreDocumento;
    QString m_clienteProv;
    std::optional<Resultado> m_aceptado;
};

Q_DECLARE_METATYPE(frmAveria::Resultado)
