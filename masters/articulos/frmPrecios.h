#pragma once
// "Actualización masiva de precios": which articles and which rule, then
// one update of their prices and the re-rounding of every stored price, as
// one unit of work (actualizacion_precios.h does the work). A child window
// of the main window; Enter anywhere or F6 runs the update, Esc closes.

#include "masters/articulos/actualizacion_precios.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmPrecios : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmPrecios(QWidget* padre = nullptr);

    // Opens the window with its lists read again and the controls as at
    // every opening.
    static void Entrar();

    // The choices as the controls hold them.
    precios::Actualizacion eleccion() const;
    // Validates, updates, reports and closes; after a failure it stays open.
    void Acepta();

    void teclaAceptar() override { Acepta(); }
    bool enterPasaDeCampo(QWidget*) const override { return false; }

    QCheckBox* chMarca() const { return m_chMarca; }
    QCheckBox* chFamilia() const { return m_chFamilia; }
    QCheckBox* chProveedor() const { return m_chProveedor; }
    QCheckBox* chTodos() const { return m_chTodos; }
    QCheckBox* chNo() const { return m_chNo; }
    QComboBox* cmbMarca() const { return m_cmbMarca; }
    QComboBox* cmbFamilia() const { return m_cmbFamilia; }
    QComboBox* cmbProveedor() const { return m_cmbProveedor; }
    QRadioButton* opcion(precios::Regla regla) const;
    QLineEdit* porcentaje(precios::Regla regla) const;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construye();
    void carga();
    void Carga_Marcas();
    void Carga_Familias();
    void Carga_Proveedores();
    precios::Regla regla() const;

    QCheckBox* m_chMarca = nullptr;
    QCheckBox* m_chFamilia = nullptr;
    QCheckBox* m_chProveedor = nullptr;
    QCheckBox* m_chTodos = nullptr;
    QCheckBox* m_chNo = nullptr;
    QComboBox* m_cmbMarca = nullptr;
    QComboBox* m_cmbFamilia = nullptr;
    QComboBox* m_cmbProveedor = nullptr;
    QRadioButton* m_opciones[4] = {};
    QLineEdit* m_porcentajes[4] = {};
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_command7 = nullptr;
};
