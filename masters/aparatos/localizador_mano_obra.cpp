/*
 * Builds what the generic locator needs to list labour types: table, key, columns, order, filter,
 * messages and two actions. Both actions receive the row's ID as a QVariant and pass it on as a
 * 64-bit number, to manoObra::elimina or frmObra::Abre.
 */
#include "masters/aparatos/localizador_mano_obra.h"

#include "core/basico/estado.h"
#include "masters/aparatos/frmObra.h"
#include "masters/aparatos/mano_obra.h"

namespace manoObraLocalizador {

using localizador::Modo;

localizador::Descripcion descripcion() {
    // Read once per call, so the two price columns cannot show different currencies.
    const bool moneda1 = Basico::trabajaEnMoneda1();
    localizador::Descripcion d;
    d.tabla = manoObra::kTabla;
    d.clave = QStringLiteral("ID");
    d.columnaNombre = QStringLiteral("Nombre");
    d.ordenes = {kOrdenNombre};
    // ID must stay in the list although it has no title and width 0: it is the key declared above.
    d.columnas = {
        {QStringLiteral("Nombre"), QStringLiteral("Nombre"), localizador::kAnchoResto},
        {moneda1 ? QStringLiteral("PVP1Hora") : QStringLiteral("PVP2Hora"), QStringLiteral("PVP"), 1500},
        {moneda1 ? QStringLiteral("PVP1HoraIva") : QStringLiteral("PVP2HoraIva"), QStringLiteral("PVP + Imp."), 1500},
        {QStringLiteral("ID"), QString(), 0},
    };
    d.filtros = {
        {QStringLiteral("cmbNombre"), QStringLiteral("&Nombre:"), QStringLiteral("Nombre: "),
         {{QStringLiteral("Nombre"), Modo::Contiene}}, QStringLiteral("SELECT Nombre FROM MObra ORDER BY Nombre")},
    };
    d.sinEleccion = QStringLiteral("Ha de Seleccionar la Mano de Obra a Consultar.");
    d.sinBorrado = d.sinEleccion;
    d.preguntaBorrado = QStringLiteral("¿ Está seguro de eliminar el registro seleccionado ?");
    d.elimina = [](const QVariant& id) { return manoObra::elimina(id.toLongLong()); };
    d.abreFicha = [](const QVariant& id, localizador::Via) { (void)frmObra::Abre(id.toLongLong()); };
    return d;
}

}  // namespace manoObraLocalizador
