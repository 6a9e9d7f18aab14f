/*
 * Fills the pop-up window with the entries that mdDiseno has collected and leaves the chosen code
 * in a static state, which the caller resets beforehand because a close without a choice writes
 * nothing.
 */
#include "ribbon/frmSubM.h"

#include "core/dialogos/modal_unico.h"
#include "ribbon/mdDiseno.h"

frmSubM::frmSubM(QWidget* padre) : filas::VentanaFilas(QStringLiteral("frmSubM"), forma(), padre) {}

frmSubMEstado& frmSubM::estado() {
    static frmSubMEstado e;
    return e;
}

const filas::Forma& frmSubM::forma() {
    static const filas::Forma f{7095, 120, 6855, 975, 60, 960, 240, 5895, 375, 240, 120, 585, 735, false};
    return f;
}

void frmSubM::prepara() {
    std::vector<filas::Fila> l;
    int i = 0;
    for (const mdDiseno::Opcion_Submenu& o : mdDiseno::Opciones_Submenu()) {
        ++i;
        // The counter is already 1 on the first row, so odd rows are lilac and even ones grey.
        const QColor fondo = i % 2 ? QColor(192, 192, 255) : QColor(224, 224, 224);
        l.push_back({o.Texto, o.Codigo, fondo, QColor(0, 0, 255), mdDiseno::disponible(o.Codigo)});
    }
    ponFilas(estado().Encabezado, l);
}

void frmSubM::Muestra() {
    const QVariant r = modalUnico::muestra<frmSubM>(QStringLiteral("frmSubM"), [](frmSubM& w) { w.prepara(); });
    if (r.isValid())
        estado().iSeleccion = r.toInt();
}
