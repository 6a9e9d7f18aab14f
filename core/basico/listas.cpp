/*
 * Edits combo boxes, list widgets and text grids in place. The list routines take a plain QWidget
 * and find out by qobject_cast which of the two kinds it is; a widget of neither kind, or a null
 * one, is left untouched.
 */
#include "core/basico/listas.h"

#include "platform/db/base.h"
#include "platform/grid/rejilla.h"

#include <QComboBox>
#include <QListWidget>
#include <QStringList>

namespace Basico {

void Selecciona_En_Lista(QWidget* lista, const QString& texto) {
    if (auto* c = qobject_cast<QComboBox*>(lista)) {
        for (int i = 0; i < c->count(); ++i) {
            if (c->itemText(i) == texto) {
                c->setCurrentIndex(i);
                return;
            }
        }
    } else if (auto* l = qobject_cast<QListWidget*>(lista)) {
        for (int i = 0; i < l->count(); ++i) {
            if (l->item(i)->text() == texto) {
                l->setCurrentRow(i);
                return;
            }
        }
    }
}

void Copia_Lista(QWidget* lista, int indice) {
    if (auto* c = qobject_cast<QComboBox*>(lista)) {
        if (indice < 0 || indice >= c->count())
            return;
        // The texts to keep are gathered before clear(), which destroys the entries they are read
        // from. Only texts are carried over: icons and item data of the remaining entries are lost
        // in the rebuild.
        QStringList resto;
        for (int i = 0; i < c->count(); ++i)
            if (i != indice)
                resto << c->itemText(i);
        c->clear();
        c->addItems(resto);
    } else if (auto* l = qobject_cast<QListWidget*>(lista)) {
        if (indice < 0 || indice >= l->count())
            return;
        QStringList resto;
        for (int i = 0; i < l->count(); ++i)
            if (i != indice)
                resto << l->item(i)->text();
        l->clear();
        l->addItems(resto);
    }
}

void Borra_Fila_Rejilla(Rejilla& rejilla, int fila) {
    if (fila < 0)
        return;
    // Going upwards, each row is read before it is overwritten: deleting row 2 of a grid with rows
    // 0 to 4 copies 3 onto 2 and 4 onto 3, and the count then drops to 4.
    for (int r = fila + 1; r < rejilla.Rows(); ++r)
        for (int c = 1; c < rejilla.Cols(); ++c)
            rejilla.setTextMatrix(r - 1, c, rejilla.TextMatrix(r, c));
    rejilla.setRows(rejilla.Rows() - 1);
}

bool Rellena_Lista(QComboBox* caja, db::Base& base, const QString& sql, bool conVacios) {
    // Taken before clear(), which wipes the edit line as well, and put back after the fill because
    // adding the first entry can change it too.
    const QString texto = caja->currentText();
    caja->clear();
    const bool ok = base.paraCada(sql, {}, [&](const db::Cursor& fila) {
        if (fila.esNulo(0))
            return;
        const QString nombre = fila.texto(0);
        if (!nombre.isEmpty() || conVacios)
            caja->addItem(nombre);
    });
    if (caja->isEditable())
        caja->setEditText(texto);
    return ok;
}

}  // namespace Basico
