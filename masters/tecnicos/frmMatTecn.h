#pragma once
// "Material entregado a técnicos": the list of material one technician
// holds, over the plain list of material_tecnico.h. The entry row above the
// grid hands a batch over (or corrects the row chosen for it); a click on a
// row asks whether to correct it, record units used or units returned; F6
// or the accept button saves the whole list with the uses and closes, Esc
// or the close button drops what was done. The technician's name is the
// window's key and is not shown. Opened through the chooser (frmSelTecn).

#include "core/dialogos/localizador_receptor.h"
#include "masters/tecnicos/material_tecnico.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class Rejilla;

namespace frmMatTecn {

class Ventana : public QWidget, public ui::ConTeclas, public localizador::Receptor {
    Q_OBJECT
public:
    // The mission it gives the article locator.
    static constexpr int kMisionArticulo = 2;

    explicit Ventana(QWidget* padre = nullptr);
    ~Ventana() override;

    // Loads the technician's list into the window (an open one included,
    // its noted uses dropped) and shows it; a list that cannot be read is
    // told and the window stays empty.
    void carga(const QString& tecnico);

    // The window's commands, also for tests.
    void Limpia_Entrada();
    // The add button and Enter in the units box.
    void Inserta_Linea();
    // A click on grid row `fila`.
    void pulsaFila(int fila);
    // F6 and the accept button: a failed save is told and nothing closes.
    void Guarda_Material();
    void localizaArticulo();

    const QString& Tecnico() const { return m_material.tecnico(); }
    int Fila_Modificada() const { return m_filaModificada; }
    const MaterialTecnico& material() const { return m_material; }
    QLineEdit* txtFecha() const { return m_fecha; }
    QComboBox* cmbCodigo() const { return m_codigo; }
    QComboBox* cmbConcepto() const { return m_concepto; }
    QLineEdit* txtUds() const { return m_uds; }
    Rejilla& rejilla() const { return *m_grid; }
    QPushButton* boton(const QString& nombre) const;

    void recibe(int mision, localizador::Via via, const localizador::Eleccion& eleccion) override;
    void teclaAceptar() override { Guarda_Material(); }
    bool enterPasaDeCampo(QWidget* campo) const override;

private:
    void focoCambiado(QWidget* antes, QWidget* ahora);
    void Prepara_Rejilla();
    void muestraLineas();
    void ajustaAltura();
    // The entry row over the grid's columns 2 to 5 as they are wide now,
    // each box (with its button) standing over its column.
    void colocaEntrada();

    MaterialTecnico m_material;
    int m_filaModificada = -1;
    QLineEdit* m_fecha = nullptr;
    QComboBox* m_codigo = nullptr;
    QComboBox* m_concepto = nullptr;
    QLineEdit* m_uds = nullptr;
    Rejilla* m_grid = nullptr;
    QWidget* m_rotulos[4] = {};  // the captions over date, code, concept, units
    QMetaObject::Connection m_foco;  // the application's focus changes
};

// The one window, open on that technician's list.
Ventana& Entrar(const QString& Tecnico);

inline const QString kPregunta = QStringLiteral("Con el material seleccionado, ¿qué desea hacer?");

}  // namespace frmMatTecn
