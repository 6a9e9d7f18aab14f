/*
 * Makes a button that passes a box's text through the calendar and writes the answer back.
 */
#include "core/dialogos/boton_fecha.h"

#include "core/dialogos/frmCalendar.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace tallerUi {

QPushButton* botonFecha(QWidget* padre, const QString& nombre, QLineEdit* caja) {
    auto* b = new QPushButton(padre);
    b->setObjectName(nombre);
    b->setIcon(padre->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    b->setToolTip(QStringLiteral("Insertar Fecha"));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedWidth(28);
    // The box is the connection's context, so the slot dies with it. A cancelled calendar returns
    // the same text.
    QObject::connect(b, &QPushButton::clicked, caja, [caja] { caja->setText(frmCalendar::Devuelve_Fecha(caja->text())); });
    return b;
}

}  // namespace tallerUi
