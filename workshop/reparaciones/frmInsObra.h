#pragma once
// "Insertar Mano de Obra": the modal dialog in which the user lists the
// labour of a document, one line per piece of work (labour type,
// technician, hours, price per hour, discount, total). It edits a copy of
// the document's lines and hands them back only when accepted; "Salir",
// Esc or the close box leave the document's lines as they were. The
// arithmetic and the rows are lineas_obra.h; the labour types' names and
// prices come from mano_obra.h.
//
// Entry point for the document window's labour button and labour total:
//     if (auto l = frmInsObra::Entrar(doc.manoObra)) { doc.manoObra = *l; ... recompute the totals }

#include "core/basico/estado.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/ui/teclas.h"
#include "workshop/reparaciones/lineas_obra.h"

#include <QDialog>
#include <QMetaType>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class Rejilla;

class frmInsObra : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmInsObra(QWidget* padre = nullptr);

    // Shows the dialog on a copy of `lineas`; the lines as accepted, or
    // nothing when the user left without accepting.
    static std::optional<QList<Basico::Linea_Obra>> Entrar(const QList<Basico::Linea_Obra>& lineas);

    // What the modal call answers: the accepted lines, or an invalid value.
    QVariant respuesta() const;

    void Carga_Lineas(const QList<Basico::Linea_Obra>& lineas);
    void Introduce_Linea_Obra();
    // Leaving the name box: a labour type's price per hour, then the total.
    void eligeTipo();
    void Calcula_Total_Linea();
    void Calcula_Precio();
    // A click on a line: asks whether to delete it; No picks it for editing.
    void pulsaFila(int fila);
    void Aceptar();

    const QList<lineasObra::FilaObra>& filas() const { return m_filas; }
    int Fila_Modificar() const { return m_filaModificar; }
    Rejilla& rejilla() const { return *m_grid; }

    void teclaAceptar() override { Aceptar(); }
    bool enterPasaDeCampo(QWidget*) const override { return false; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void done(int r) override;
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void construye();
    void muestraFilas();
    void Limpia_Entrada();
    void Calcula_Total();
    lineasObra::FilaObra entrada() const;
    void fijaEntrada(const lineasObra::FilaObra& f);
    void Ajusta_Columnas();
    void Lee_Dimensiones();
    void Graba_Dimensiones() const;

    QComboBox* m_cmbNombre = nullptr;
    QComboBox* m_cmbTecnico = nullptr;
    QLineEdit* m_txtUds = nullptr;
    QLineEdit* m_txtPrecio = nullptr;
    QLineEdit* m_txtDto = nullptr;
    QLineEdit* m_txtTotal_Linea = nullptr;
    QLineEdit* m_txtTotal = nullptr;
    QPushButton* m_picture3 = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_command7 = nullptr;
    Rejilla* m_grid = nullptr;

    QList<lineasObra::FilaObra> m_filas;  // the lines; the grid shows one empty row after them
    int m_filaModificar = -1;             // the line being replaced, -1 to append
    std::optional<QList<Basico::Linea_Obra>> m_aceptadas;
    ficheros::LecturaAjustes m_lecturaDimensiones;  // what the size's save may replace
};

Q_DECLARE_METATYPE(QList<Basico::Linea_Obra>)
