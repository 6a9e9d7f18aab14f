#pragma once
// The small modal window where the user ticks the fields of a column
// listing and prints it: a prompt, eleven boxes ch(0) to ch(10) (the kind's
// captions, clases_listado.h; a hidden box keeps its value), the print
// button Command6 and the close button Command5. Loading reads the kind's
// settings file (seleccion_campos.h). Printing saves the ticks, prints
// the listing (listado.h) and closes; with no field ticked it says so and
// stays open. Closing, by its button or Esc, keeps nothing of the ticks.
// F6 prints as the button does.
//
// frmSelImpArts, frmSelImpClis and frmSelImpProvs are this window for one
// kind each; the openers (aperturas_listados.h) give it the locator's
// hand-over.

#include "platform/ui/teclas.h"
#include "reports/listados/clases_listado.h"
#include "reports/listados/listado.h"
#include "reports/listados/seleccion_campos.h"

#include <QDialog>
#include <QVariant>

#include <array>

class QCheckBox;
class QPushButton;
class Rejilla;

namespace listados {

class VentanaSeleccion : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    VentanaSeleccion(Clase clase, QWidget* padre);

    // The listing hand-over: the locator's grid (row 0 titles, column 1 the
    // keys), its caption and the number of filter lines it left in
    // Basico::Etiquetas_Filtro / Valores_Filtro.
    void fijaTraspaso(const Rejilla* oGrid, const QString& Cabecera, int Num_Parametros);
    // The kind the window lists (the client window lists technicians for
    // the technician locator); the boxes are read again from its file.
    void fijaClase(Clase clase);
    Clase clase() const { return m_clase; }

    QCheckBox* ch(int k) const { return m_ch[size_t(k)]; }
    QPushButton* botonImprimir() const { return m_imprimir; }
    QPushButton* botonCerrar() const { return m_cerrar; }
    // The boxes as they stand.
    SeleccionCampos seleccion() const;
    // What the last print answered.
    const Resultado& resultado() const { return m_resultado; }

    // The print button.
    void Imprime_Listado();

    QVariant respuesta() const { return m_resultado.impreso; }
    void teclaAceptar() override { Imprime_Listado(); }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void muestraSeleccion(const SeleccionCampos& s);
    // Reads the kind's ticks into the boxes and says what was wrong in them.
    void cargaSeleccion(Clase clase);

    Clase m_clase;
    const Rejilla* m_oGrid = nullptr;
    QString m_cabecera;
    int m_numParametros = 0;
    std::array<QCheckBox*, kCampos> m_ch{};
    QPushButton* m_imprimir = nullptr;
    QPushButton* m_cerrar = nullptr;
    Resultado m_resultado;
    // How the tick file was read: one that could not be is never replaced.
    ficheros::LecturaAjustes m_lectura;
};

}  // namespace listados
