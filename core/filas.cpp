/*
 * Moves, adds and numbers rows of a grid, centres windows and marks the field being edited with a
 * background colour. The row functions shift cell text only, one cell at a time, so other cell
 * properties stay where they are.
 */
#include "core/filas.h"

#include "platform/grid/rejilla.h"
#include "platform/ui/ventanas.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace Basico {

void Borra_Fila(Rejilla& rejilla, int fila) {
    if (fila < 0)
        return;
    // Goes downwards so that each row is read before it is overwritten: deleting row 1 of four
    // copies row 2 into 1 and 3 into 2, then the last row is dropped.
    for (int r = fila; r <= rejilla.Rows() - 2; ++r)
        for (int c = 0; c < rejilla.Cols(); ++c)
            rejilla.setTextMatrix(r, c, rejilla.TextMatrix(r + 1, c));
    rejilla.setRows(rejilla.Rows() - 1);
}

void Inserta_Fila(Rejilla& rejilla, int fila) {
    if (!rejilla.setRows(rejilla.Rows() + 1))
        return;
    // Goes upwards from the new last row; the other direction would copy the text of row fila into
    // all the rows below.
    for (int r = rejilla.Rows() - 1; r >= fila + 1; --r)
        for (int c = 0; c < rejilla.Cols(); ++c)
            rejilla.setTextMatrix(r, c, rejilla.TextMatrix(r - 1, c));
    for (int c = 0; c < rejilla.Cols(); ++c)
        rejilla.setTextMatrix(fila, c, QString());
    rejilla.setRow(fila);
}

void Numera_Filas(Rejilla& rejilla, int desde) {
    // Starting at 0, row 0 gets "1"; starting at 1, row 1 gets "1" and row 0 is left alone.
    for (int r = qMax(desde, 0); r < rejilla.Rows(); ++r)
        rejilla.setTextMatrix(r, 0, QString::number(desde == 0 ? r + 1 : r));
}

void Centra_Formulario(QWidget* ventana) {
    if (ventana)
        ui::centra(ventana);
}

namespace {

QColor colorDe(unsigned vb) {
    // Red is the low byte: 0x0000FF gives (255, 0, 0).
    return QColor(int(vb & 0xFF), int((vb >> 8) & 0xFF), int((vb >> 16) & 0xFF));
}

void fondo(QWidget* control, unsigned color) {
    QPalette p = control->palette();
    p.setColor(QPalette::Base, colorDe(color));
    control->setPalette(p);
}

}  // namespace

void Resalta_Campo(QWidget* control) {
    if (!control)
        return;
    fondo(control, kColorResalte);
    // A combo box that is not editable has no line edit, so it only gets the colour.
    if (auto* l = qobject_cast<QLineEdit*>(control))
        l->selectAll();
    else if (auto* c = qobject_cast<QComboBox*>(control); c && c->lineEdit())
        c->lineEdit()->selectAll();
    else if (auto* t = qobject_cast<QTextEdit*>(control))
        t->selectAll();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(control))
        p->selectAll();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(control))
        s->selectAll();
}

void Quita_Resalte(QWidget* control) {
    if (control)
        fondo(control, kColorNormal);
}

}  // namespace Basico
