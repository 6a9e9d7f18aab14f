#pragma once
// "Garantía": the modal dialog of the warranty data of a repair (reference,
// code, purchase date and invoice, estimate and its date, distributor). It
// edits a copy and hands it back when accepted; every value is free text.
// The repair-data dialog opens it from its "Garantía" button.

#include "documents/documento/documento.h"
#include "platform/ui/teclas.h"

#include <QDialog>
#include <QMetaType>
#include <optional>

class QLineEdit;

class frmGarantia : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmGarantia(QWidget* padre = nullptr);

    // The values as accepted, or nothing when the user left.
    static std::optional<documentos::DatosGarantia> Entrar(const documentos::DatosGarantia& g);

    void muestra(const documentos::DatosGarantia& g);
    documentos::DatosGarantia datos() const;
    void Aceptar();
    QVariant respuesta() const;

    void teclaAceptar() override { Aceptar(); }
    bool enterPasaDeCampo(QWidget* campo) const override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLineEdit* m_txtGarantia = nullptr;
    QLineEdit* m_txtCodGarantia = nullptr;
    QLineEdit* m_txtFCompra = nullptr;
    QLineEdit* m_txtNFactura = nullptr;
    QLineEdit* m_txtPresupuesto = nullptr;
    QLineEdit* m_txtFPresupuesto = nullptr;
    QLineEdit* m_txtDistribuidor = nullptr;
    std::optional<documentos::DatosGarantia> m_aceptada;
};

Q_DECLARE_METATYPE(documentos::DatosGarantia)
