/*
 * A combo box of drives that reports only the user's own choices, because activated is not emitted
 * for changes made by code.
 */
#include "core/lista_unidades.h"

#include "core/unidades.h"

#include <QSignalBlocker>

ListaUnidades::ListaUnidades(QWidget* padre) : QComboBox(padre) {
    addItems(unidades::lista());
    connect(this, &QComboBox::activated, this, [this](int) { emit elegida(currentText()); });
}

void ListaUnidades::muestraUnidadDe(const QString& carpeta) {
    const QString u = unidades::de(carpeta);
    int i = findText(u);
    // A drive not yet listed is appended, so there is an index to select.
    if (i < 0) {
        addItem(u);
        i = count() - 1;
    }
    const QSignalBlocker bloqueo(this);
    setCurrentIndex(i);
}
