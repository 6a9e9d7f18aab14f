/*
 * Keeps a list widget in step with a folder and a pattern: setting either one reads the folder
 * again and drops the selection, so a caller must set both before it calls elige.
 */
#include "platform/ui/lista_ficheros.h"

#include "platform/files/unidades.h"

ListaFicheros::ListaFicheros(QWidget* padre) : QListWidget(padre) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListaFicheros::fijaRuta(const QString& carpeta) {
    m_ruta = carpeta;
    rellena();
}

void ListaFicheros::fijaPatron(const QString& patron) {
    m_patron = patron;
    rellena();
}

QString ListaFicheros::nombreElegido() const {
    const QList<QListWidgetItem*> elegidos = selectedItems();
    return elegidos.isEmpty() ? QString() : elegidos.first()->text();
}

bool ListaFicheros::elige(const QString& nombre) {
    const QList<QListWidgetItem*> iguales = findItems(nombre, Qt::MatchExactly);
    if (iguales.isEmpty())
        return false;
    setCurrentItem(iguales.first());
    iguales.first()->setSelected(true);
    return true;
}

void ListaFicheros::rellena() {
    clear();
    // With no folder set the list stays empty, so the pattern may be set before the folder.
    if (!m_ruta.isEmpty())
        addItems(unidades::ficherosDe(m_ruta, m_patron));
    // Right after a move nothing is selected.
    setCurrentRow(-1);
    clearSelection();
}
