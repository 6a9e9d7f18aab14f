/*
 * Turns a click on a row, a typed quantity or a default quantity into changes of the row list and
 * the grid. Edicion holds references, so a const Edicion& still writes the window's own rows and
 * selection. pulsa sets the selection that aplica needs and then ends.
 */
#include "reports/etiquetas/edicion_filas.h"

#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"

#include <QLineEdit>

namespace edicionFilas {

Pulsacion pulsa(const Edicion& e, int fila) {
    if (e.filas.isEmpty() || fila < 0 || fila >= e.filas.size())
        return Pulsacion::Nada;
    e.seleccionada = fila;
    if (ui::dialogos().pregunta(QStringLiteral("¿Desea no imprimir la etiqueta seleccionada?"))) {
        filasEtiquetas::quitaFila(e.filas, fila);
        // The rows below have moved up by one, so the old index would now point at another row.
        e.seleccionada = -1;
        return Pulsacion::Quitada;
    }
    e.cantidad.setText(e.filas.at(fila).cantidad);
    e.cantidad.setFocus();
    return Pulsacion::Elegida;
}

bool aplica(const Edicion& e) {
    if (e.seleccionada < 0)
        return false;
    // On a refusal the selection stays, so the user can correct the text and apply it again.
    if (!filasEtiquetas::asignaCantidad(e.filas, e.seleccionada, e.cantidad.text())) {
        ui::dialogos().mensaje(filasEtiquetas::kCantidadNoValida);
        e.cantidad.setFocus();
        return false;
    }
    e.rejilla.setTextMatrix(e.seleccionada, e.columnaCantidad, e.filas.at(e.seleccionada).cantidad);
    e.cantidad.clear();
    e.seleccionada = -1;
    e.rejilla.setCol(e.rejilla.Cols() - 1);
    e.rejilla.setFocus();
    return true;
}

bool aplicaTodas(const Edicion& e, QLineEdit& defecto) {
    if (!filasEtiquetas::asignaCantidadTodas(e.filas, defecto.text())) {
        ui::dialogos().mensaje(filasEtiquetas::kCantidadNoValida);
        defecto.setFocus();
        return false;
    }
    for (int f = 0; f < e.filas.size(); ++f)
        e.rejilla.setTextMatrix(f, e.columnaCantidad, e.filas.at(f).cantidad);
    e.rejilla.setCol(e.rejilla.Cols() - 1);
    return true;
}

}  // namespace edicionFilas
