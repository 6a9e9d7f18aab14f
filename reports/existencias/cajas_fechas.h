#pragma once
// The two date boxes of a query window with their calendar buttons
// ("Insertar Fecha"): txtFechaIni with Picture6 and txtFechaFin with
// Picture1, laid out in one row under "Fecha Inicial:" and "Fecha Final:".

#include <QString>

class QGridLayout;
class QLineEdit;
class QWidget;

namespace existencias {

struct CajasFechas {
    QLineEdit* inicial = nullptr;
    QLineEdit* final_ = nullptr;
};
CajasFechas cajasFechas(QWidget* ventana, QGridLayout* rejilla, int fila);

}  // namespace existencias
