/*
 * Puts a start and an end date box on one grid row, each with its label and a calendar button, and
 * returns both boxes.
 */
#include "reports/existencias/cajas_fechas.h"

#include "core/dialogos/frmCalendar.h"
#include "masters/comun/aspecto_fichas.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace existencias {

CajasFechas cajasFechas(QWidget* ventana, QGridLayout* rejilla, int fila) {
    CajasFechas c;
    c.inicial = aspectoFichas::caja(ventana, "txtFechaIni", 10);
    c.final_ = aspectoFichas::caja(ventana, "txtFechaFin", 10);
    const struct {
        QLineEdit* caja;
        const char* etiqueta;
        const char* boton;
    } cajas[] = {{c.inicial, "Fecha Inicial:", "Picture6"}, {c.final_, "Fecha Final:", "Picture1"}};
    // Runs on across both boxes, so the row takes columns 0 to 5: label, box and button, twice.
    int columna = 0;
    for (const auto& k : cajas) {
        auto* calendario = new QPushButton(QStringLiteral("..."), ventana);
        calendario->setObjectName(QString::fromLatin1(k.boton));
        calendario->setToolTip(QStringLiteral("Insertar Fecha"));
        // Tab skips the button and goes on between the boxes.
        calendario->setFocusPolicy(Qt::NoFocus);
        // The lambda needs its own copy of the pointer, as k refers to a local array that is gone
        // when the button is clicked.
        QLineEdit* caja = k.caja;
        QObject::connect(calendario, &QPushButton::clicked, caja,
                         [caja] { caja->setText(frmCalendar::Devuelve_Fecha(caja->text())); });
        rejilla->addWidget(aspectoFichas::etiqueta(ventana, QString::fromUtf8(k.etiqueta), caja), fila, columna++);
        rejilla->addWidget(caja, fila, columna++);
        rejilla->addWidget(calendario, fila, columna++);
    }
    return c;
}

}  // namespace existencias
