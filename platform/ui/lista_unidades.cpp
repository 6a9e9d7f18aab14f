/*
 * Lists the drives in a combo box; a user's choice emits elegida, which moves a linked folder list
 * to that drive.
 */
#include "platform/ui/lista_unidades.h"

#include "platform/ui/lista_carpetas.h"
#include "platform/files/unidades.h"

#include <QSignalBlocker>

ListaUnidades::ListaUnidades(QWidget* padre) : QComboBox(padre) {
    addItems(unidades::lista());
    connect(this, &QComboBox::activated, this, [this](int) { emit elegida(currentText()); });
}

void ListaUnidades::muestraUnidadDe(const QString& carpeta) {
    const QString u = unidades::de(carpeta);
    int i = findText(u);
    // The drives are read only at construction; a missing one is appended, at index 3 after three
    // entries.
    if (i < 0) {
        addItem(u);
        i = count() - 1;
    }
    // Keeps currentIndexChanged quiet; activated comes only from the user.
    const QSignalBlocker bloqueo(this);
    setCurrentIndex(i);
}

void ListaUnidades::muestraActual(ListaCarpetas* carpetas) {
    const QString u = unidades::actual();
    muestraUnidadDe(u);
    carpetas->fijaRuta(unidades::carpetaActual(u));
}

void ListaUnidades::enlaza(ListaCarpetas* carpetas) {
    connect(this, &ListaUnidades::elegida, carpetas,
            [carpetas](const QString& u) { carpetas->fijaRuta(unidades::carpetaActual(u)); });
}
