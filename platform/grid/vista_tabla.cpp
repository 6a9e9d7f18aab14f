/*
 * Passes header resizes on to the table view only while it is visible. Before that they just raise
 * a flag, and showEvent turns however many there were into one updateGeometries call.
 */
#include "platform/grid/vista_tabla.h"

#include <QHeaderView>

VistaTabla::VistaTabla(QWidget* padre) : QTableView(padre) { sigueCabeceras(); }

void VistaTabla::sigueCabeceras() {
    // QTableView joins its headers by name; the resizes come here instead.
    const auto sigue = [this](QHeaderView* cabecera, const char* ranura, void (VistaTabla::*alCambiar)(int, int, int)) {
        // Both forms of connection are dropped, by name and by pointer, since the base handler
        // must not also run directly.
        disconnect(cabecera, SIGNAL(sectionResized(int, int, int)), this, ranura);
        disconnect(cabecera, &QHeaderView::sectionResized, this, alCambiar);
        connect(cabecera, &QHeaderView::sectionResized, this, [this, alCambiar](int seccion, int antes, int ahora) {
            if (isVisible())
                (this->*alCambiar)(seccion, antes, ahora);
            else
                m_geometriasPendientes = true;
        });
    };
    sigue(horizontalHeader(), SLOT(columnResized(int, int, int)), &VistaTabla::columnResized);
    sigue(verticalHeader(), SLOT(rowResized(int, int, int)), &VistaTabla::rowResized);
}

void VistaTabla::showEvent(QShowEvent* evento) {
    if (m_geometriasPendientes) {
        m_geometriasPendientes = false;
        updateGeometries();
    }
    QTableView::showEvent(evento);
}
