#pragma once
// The appliance card "Aparatos": adds one appliance to the register or
// edits one, named by its row id (masters/aparatos/aparatos.h keeps the record and
// its checks). A modal dialog of its own, opened by the appliance locator.
//
// Enter in any box saves, once per key stroke; in the client, serial,
// family and brand boxes a refused save then moves on to the next box, so
// the boxes can still be walked with Enter. F6 saves, Esc closes without
// saving. A refusal or a failed write is told and the card stays open with
// what was typed; a save that passes closes it.

#include "masters/aparatos/aparatos.h"
#include "platform/ui/teclas.h"

#include <QDialog>
#include <QVariant>

class QComboBox;
class QLineEdit;
class QPushButton;

class frmAparato : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmAparato(QWidget* padre = nullptr);

    // A new appliance, the client box preset (the locator's client filter).
    // True when an appliance was saved.
    static bool Nuevo(const QString& cliente);
    // The appliance of that row id. A row that cannot be read or no longer
    // exists is told and the card is not opened (false). True when saved.
    static bool Modifica(qlonglong id);

    // Empties the client, serial, brand, model and family boxes; the two
    // date boxes stay as they are.
    void Restaura();
    // The check and the save; true when saved (the card then closes).
    bool Guarda_Aparato();

    qlonglong id() const { return m_id; }
    aparatos::Ficha ficha() const;
    void fijaFicha(const aparatos::Ficha& f);
    // What the modal display answers: whether an appliance was saved.
    QVariant respuesta() const { return m_guardado; }

    QComboBox* cmbClientes() const { return m_cmbClientes; }
    QLineEdit* txtNSerie() const { return m_txtNSerie; }
    QComboBox* txtTipo() const { return m_txtTipo; }
    QComboBox* txtMarca() const { return m_txtMarca; }
    QLineEdit* txtModelo() const { return m_txtModelo; }
    QLineEdit* txtFGarantia() const { return m_txtFGarantia; }
    QLineEdit* txtFecha() const { return m_txtFecha; }
    QPushButton* cmdOk() const { return m_cmdOk; }
    QPushButton* Command7() const { return m_command7; }

    void teclaAceptar() override { (void)Guarda_Aparato(); }
    void teclaCerrar() override { reject(); }
    bool enterPasaDeCampo(QWidget*) const override { return false; }

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construye();
    void rellenaListas();
    // Enter in that box: the save, then the next box when it was refused.
    void enter(QWidget* campo);

    qlonglong m_id = 0;  // the row edited; 0 for a new appliance
    bool m_guardado = false;
    aparatos::Aviso m_aviso = aparatos::Aviso::Ninguno;  // of the last save
    QComboBox* m_cmbClientes = nullptr;
    QLineEdit* m_txtNSerie = nullptr;
    QComboBox* m_txtTipo = nullptr;
    QComboBox* m_txtMarca = nullptr;
    QLineEdit* m_txtModelo = nullptr;
    QLineEdit* m_txtFGarantia = nullptr;
    QLineEdit* m_txtFecha = nullptr;
    QPushButton* m_picture1 = nullptr;  // calendar of the warranty date
    QPushButton* m_picture6 = nullptr;  // calendar of the revision date
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_command7 = nullptr;
};
