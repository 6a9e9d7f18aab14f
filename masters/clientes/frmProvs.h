#pragma once
// The supplier card "Proveedores": creates a supplier, shows and changes an
// existing one, and deletes it (proveedores.h keeps the record). A child
// window of the main window, single instance, in one of two modes:
//   new:  every box enabled and empty; the accept button reads "&Aceptar"
//         and the clear button "&Restaurar" (it empties the boxes);
//   edit: the boxes of the supplier the locator chose, the name locked;
//         "&Modificar" and "&Borrar" (it deletes the supplier).
// A save or a delete leaves the card in new mode; a failed save keeps what
// was typed. The last four boxes (the last purchase) are not shown but are
// loaded and saved like the others.

#include "masters/clientes/proveedores.h"
#include "platform/ui/teclas.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QPushButton;

class frmProvs : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    static constexpr int kCajas = 18;

    explicit frmProvs(QWidget* padre = nullptr);

    // "&Alta de proveedores", the assistant: the card in new mode (an open
    // card too: what it held is dropped, as that command always did).
    static void Nuevo();
    // The locator: the card in edit mode on the first supplier of that
    // name. An open card with changes not saved asks first; false when the
    // user keeps them.
    static bool Abre(const QString& nombre);
    static frmProvs* abierta();

    // Loads the supplier named in LitCod into the boxes.
    void Muestra();
    void Graba();
    // The clear-or-delete command of either mode.
    void Restaurar_O_Borrar();
    void Borrar();
    void modoNuevo();

    bool enEdicion() const { return m_fila >= 0; }
    const QString& LitCod() const { return m_litCod; }
    QString texto(int caja) const;
    void fijaTexto(int caja, const QString& texto);
    proveedores::Proveedor ficha() const;
    bool hayCambios() const;

    // The static lookups of other windows (proveedores.h).
    static QString Devuelve_Cif(const QString& nombre) { return proveedores::Devuelve_Cif(nombre); }
    static QString Devuelve_Poblacion(const QString& nombre) { return proveedores::Devuelve_Poblacion(nombre); }
    static QString Devuelve_Provincia(const QString& nombre) { return proveedores::Devuelve_Provincia(nombre); }
    static QString Devuelve_Codigo(const QString& nombre) { return proveedores::Devuelve_Codigo(nombre); }

    void teclaAceptar() override { Graba(); }
    bool enterPasaDeCampo(QWidget* campo) const override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construye();
    void ponFicha(const proveedores::Proveedor& p);
    void vacia();
    void modoEdicion();

    QString m_litCod;
    qlonglong m_fila = -1;  // the row shown in edit mode
    proveedores::Proveedor m_mostrado;
    std::array<QWidget*, kCajas> m_txtFields{};
    QPushButton* m_command6 = nullptr;  // Restaurar / Borrar
    QPushButton* m_command4 = nullptr;  // Localizar
    QPushButton* m_cmdOk = nullptr;     // Aceptar / Modificar
    QPushButton* m_command7 = nullptr;  // Salir

    static QPointer<frmProvs> s_abierta;
};
