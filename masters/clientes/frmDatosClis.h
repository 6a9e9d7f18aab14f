#pragma once
// The quick client box "Datos del Cliente": the document window's way to
// type or pick its client by name with the tax id, the address and three
// telephones. On acceptance a name no client has (clientes::esNombreNuevo)
// is added, after a question when asked for; then the texts go to
// the receiver that opened the box, whatever was decided. Closing without
// accepting hands nothing back.

#include "masters/clientes/receptor_cliente.h"
#include "platform/ui/teclas.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class frmDatosClis : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmDatosClis(QWidget* padre = nullptr);

    // Opens the box modally with the document's texts. `confirmar`: ask
    // before adding a new client (boConfirmar). `nombreDocumento`: the
    // client name the document holds now; leaving the name box with that
    // very text looks nothing up.
    static void Entrar(ReceptorDatosCliente& receptor, bool confirmar, const DatosClienteDocumento& inicial,
                       const QString& nombreDocumento);

    // What Entrar sets before showing the box.
    void prepara(ReceptorDatosCliente& receptor, bool confirmar, const DatosClienteDocumento& inicial,
                 const QString& nombreDocumento);
    // The name list: every non-Null name of Clientes, ordered by name.
    void Carga_Clientes();
    // Leaving the name box: the boxes from the client of that name, or
    // emptied for a name the file lacks.
    void buscaNombre();
    // Acceptance: the client added when new (and agreed to), the texts
    // handed back, the box closed.
    void Acepta();
    // "Restaurar": the name, tax id and address emptied; the telephones stay.
    void Restaurar();

    DatosClienteDocumento datos() const;
    void fijaDatos(const DatosClienteDocumento& d);

    void teclaAceptar() override { Acepta(); }
    void teclaCerrar() override { reject(); }
    bool enterPasaDeCampo(QWidget* campo) const override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    ReceptorDatosCliente* m_receptor = nullptr;
    bool m_confirmar = true;
    QString m_nombreDocumento;

    QComboBox* m_cmbClientes = nullptr;
    QLineEdit* m_txtNif = nullptr;
    QLineEdit* m_txtCalle = nullptr;
    QLineEdit* m_txtPoblacion = nullptr;
    QLineEdit* m_txtProvincia = nullptr;
    QLineEdit* m_txtPostal = nullptr;
    QLineEdit* m_txtTfno = nullptr;
    QLineEdit* m_txtTfno2 = nullptr;
    QLineEdit* m_txtMovil = nullptr;
    QPushButton* m_command6 = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_command7 = nullptr;
};
