#pragma once
// The technician card "Técnicos": creates, edits and deletes one technician
// of Vendedores (tecnicos.h keeps the record and its rules), with the
// permission profile and the password the technician logs in with. A child
// window of the main window, single instance; once any technician exists
// only a user with the "Administrar" right opens it.
//
// The password boxes only ever set a new password: a stored one is never
// shown back, and empty boxes on an edit keep it. A new card starts with
// empty password boxes and no permission ticked.

#include "masters/tecnicos/tecnicos.h"
#include "platform/ui/teclas.h"

#include <QPointer>
#include <QWidget>
#include <array>

namespace domicilio {
class Panel;
}

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmTecnicos : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmTecnicos(QWidget* padre = nullptr);
    ~frmTecnicos() override;

    // "&Alta de Técnicos": an empty card with the next code. Refused, with a
    // message, without the "Administrar" right; nullptr then.
    static frmTecnicos* Nuevo();
    // The locator: the card on the technician of that code.
    static frmTecnicos* Abre(const QString& codigo);
    static frmTecnicos* abierta();

    // Loads the technician of codigo(), or a new one with the next code.
    void Muestra();
    // Check and save; messages for what was refused or failed.
    void Aceptar();
    // "Restaurar": the boxes emptied; the code, the rights and the passwords kept.
    void Restaurar();
    // "Borrar": asks, then deletes the technician the card was opened on.
    void Borrar();
    void Localiza_Codigo();

    const QString& codigo() const { return m_codigo; }
    tecnicos::Tecnico ficha() const;

    void teclaAceptar() override { Aceptar(); }
    bool enterPasaDeCampo(QWidget* campo) const override;

private:
    void construye();
    void muestraTecnico(const tecnicos::Tecnico& t);
    void estadoNuevo(bool nuevo);

    QString m_codigo;                 // the code the card was opened on; "" for a new one
    tecnicos::Tecnico m_mostrado;     // keeps the hidden columns as loaded
    QLineEdit* m_txtCodigo = nullptr;  // hidden: proposed, never typed
    QLineEdit* m_txtNombre = nullptr;
    QLineEdit* m_txtDni = nullptr;
    domicilio::Panel* m_domicilio = nullptr;  // street to e-mail
    QPlainTextEdit* m_txtObservaciones = nullptr;
    std::array<QCheckBox*, frmVendedores::kNumPermisos> m_chPermisos{};
    QLineEdit* m_txtPassword = nullptr;
    QLineEdit* m_txtRePassword = nullptr;
    QPushButton* m_command6 = nullptr;  // Restaurar
    QPushButton* m_command3 = nullptr;  // Borrar
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_command7 = nullptr;  // Salir

    static QPointer<frmTecnicos> s_abierta;
};
