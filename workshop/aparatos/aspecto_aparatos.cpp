/*
 * Builds the small buttons and the client box shared by the appliance windows, and fills that box
 * with names. Each control is a child of the widget passed in, which therefore owns and deletes
 * it.
 */
#include "workshop/aparatos/aspecto_aparatos.h"

#include "core/dialogos/frmCalendar.h"
#include "core/principal/asistente.h"
#include "masters/comun/aspecto_fichas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace aspectoAparatos {

namespace {

QPushButton* botonPequeno(QWidget* padre, const QString& nombre, const QString& consejo, const QIcon& icono) {
    auto* b = new QPushButton(padre);
    b->setObjectName(nombre);
    b->setToolTip(consejo);
    b->setIcon(icono);
    // In a dialog, a push button is otherwise auto-default and could be pressed by Enter typed in
    // a box.
    b->setAutoDefault(false);
    b->setFixedSize(28, 24);
    return b;
}

}  // namespace

QPushButton* botonFecha(QWidget* padre, const QString& nombre, QLineEdit* caja) {
    QPushButton* b = botonPequeno(padre, nombre, QStringLiteral("Insertar Fecha"),
                                  padre->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    // With the box as context the connection ends when the box is destroyed, so the lambda cannot
    // run on a dead pointer.
    QObject::connect(b, &QPushButton::clicked, caja, [caja] { frmCalendar::Fija_Fecha(caja); });
    return b;
}

QPushButton* botonLupa(QWidget* padre, const QString& nombre, const QString& consejo) {
    return botonPequeno(padre, nombre, consejo, aspectoFichas::icono(aspectoFichas::Boton::Localizar));
}

QComboBox* cajaClientes(QWidget* padre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QStringLiteral("cmbClientes"));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumWidth(300);
    aspectoFichas::letraCaja(c);
    return c;
}

void rellenaClientes(QComboBox* caja, bool unaVez) {
    QStringList nombres = asistente::nombres(false);
    if (unaVez) {
        // In name order the names that differ only in case stand together.
        QStringList r;
        // Comparing with the last name kept is enough only because of the order: "Ana", "ANA",
        // "Luis" gives "Ana", "Luis", the first spelling staying.
        for (const QString& n : nombres)
            if (r.isEmpty() || r.last().compare(n, Qt::CaseInsensitive) != 0)
                r << n;
        nombres = r;
    }
    // Clearing the list also empties the edit line, so the text is taken first and put back even
    // if it matches no name.
    const QString texto = caja->currentText();
    caja->clear();
    caja->addItems(nombres);
    caja->setCurrentText(texto);
}

}  // namespace aspectoAparatos
