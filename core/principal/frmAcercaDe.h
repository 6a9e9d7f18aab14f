#pragma once
// The about box "Bienvenida": the product and its version, the maker's logo
// and contact lines, and its offer to adapt the program. Modal, borderless
// and white; "Aceptar", Enter, Esc or F6 closes it. The web address opens
// in the desktop's browser.

#include "platform/ui/teclas.h"

#include <QDialog>
#include <QVariant>

class QLabel;
class QPushButton;

class frmAcercaDe : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    inline static const QString kProducto = QStringLiteral("Ostrevane 0.1");

    explicit frmAcercaDe(QWidget* padre = nullptr);

    // "A&cerca De".
    static void Muestra();

    QVariant respuesta() const { return {}; }
    QLabel* lblWeb() const { return m_web; }
    QPushButton* cmdAceptar() const { return m_aceptar; }

    void teclaAceptar() override { accept(); }
    void teclaCerrar() override { accept(); }
    bool enterPasaDeCampo(QWidget*) const override { return false; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    QLabel* m_web = nullptr;
    QPushButton* m_aceptar = nullptr;
};
