#pragma once
// The labour type card "Mano de Obra": creates and changes one labour type
// of MObra (mano_obra.h keeps the table, precios_mano_obra.h the prices).
// A child window of the main window, single instance. It shows the
// working currency's row of prices; the other currency's row follows
// through the exchange rate out of sight and is saved with it.
//
// Keys: Enter in the name box goes to the working currency's price; Enter
// in a price box, F6 or "Aceptar (F6)" saves, once; after a save the card
// is new and blank. Esc closes without saving.

#include "masters/aparatos/precios_mano_obra.h"
#include "platform/ui/teclas.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class frmObra : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmObra(QWidget* padre = nullptr);

    // The menu: the card brought to the front as it stands, now a new card
    // (a save goes by name); made empty when it was not open.
    static frmObra& Nuevo();
    // The locator: the card made anew on the labour type of that ID.
    static frmObra& Abre(qint64 id);
    static frmObra* abierta();

    qint64 ID_Actual = -1;

    // Shows the labour type ID_Actual, or an empty card.
    void Muestra();
    void Graba();
    void Limpia();

    manoObra::Cajas cajas() const;

    void teclaAceptar() override { Graba(); }
    bool enterPasaDeCampo(QWidget*) const override { return false; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construye();
    void recalcula(QLineEdit* dejada);
    void fijaCajas(const manoObra::Cajas& c);
    QLineEdit* precioTrabajo() const;

    QLineEdit* m_txtNombre = nullptr;
    QLineEdit* m_txtPVPMon1 = nullptr;
    QLineEdit* m_txtPVPMon1Iva = nullptr;
    QLineEdit* m_txtPVPMon2 = nullptr;
    QLineEdit* m_txtPVPMon2Iva = nullptr;
    // The price box typed into since its partners were last worked out.
    QLineEdit* m_pendiente = nullptr;
    QLabel* m_label4 = nullptr;
    QLabel* m_label5 = nullptr;
    QPushButton* m_command6 = nullptr;  // Restaurar
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_command7 = nullptr;  // Salir

    static QPointer<frmObra> s_abierta;
};
