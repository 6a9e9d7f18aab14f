/*
 * Describes the supplier table to the generic locator: its columns, filters, orders and the
 * actions to delete a supplier or open its card. Rows are identified by name rather than by a
 * code, so both actions receive the name.
 */
#include "masters/clientes/localizador_proveedores.h"

#include "masters/clientes/frmProvs.h"
#include "masters/clientes/proveedores.h"
#include "masters/comun/filtros_personas.h"
#include "platform/grid/rejilla.h"

namespace proveedoresLocalizador {

using localizador::Modo;

localizador::Descripcion descripcion() {
    localizador::Descripcion d;
    d.tabla = proveedores::kTabla;
    d.claves = {QStringLiteral("Cif")};
    d.clave = QStringLiteral("Proveedor");
    d.columnaNombre = QStringLiteral("Proveedor");
    d.ordenes = {kOrdenNombre, kOrdenPoblacion, kOrdenProvincia};
    d.columnas = {
        // The name takes the room the grid has beyond the other columns.
        {QStringLiteral("Proveedor"), QStringLiteral("Nombre"), localizador::kAnchoResto},
        {QStringLiteral("Calle"), QStringLiteral("Dirección"), 2900},
        {QStringLiteral("Población"), QStringLiteral("Población"), 1500},
        {QStringLiteral("Tfno1"), QStringLiteral("Teléfono"), 1500, Rejilla::IzquierdaCentro},
    };
    // The name box brings its own query: sorted, without null names, and returning a repeated name
    // once per supplier, since there is no DISTINCT.
    d.filtros = {
        {QStringLiteral("cmbNombre"), QStringLiteral("&Nombre:"), QStringLiteral("Nombre: "),
         {{QStringLiteral("Proveedor"), Modo::Contiene}},
         QStringLiteral("SELECT Proveedor FROM Proveedores WHERE Proveedor IS NOT NULL ORDER BY Proveedor")},
        filtrosPersonas::poblacion(d.tabla),
        filtrosPersonas::provincia(d.tabla),
        filtrosPersonas::telefono(),
        filtrosPersonas::nif(QStringLiteral("Cif")),
    };
    // Choosing without a row does nothing, with no message.
    d.sinBorrado = QStringLiteral("Ha de seleccionar el Proveedor a eliminar.");
    d.preguntaBorrado = QStringLiteral("¿ Está seguro de eliminar el Proveedor %1 ?");
    d.elimina = [](const QVariant& nombre) { return proveedores::eliminaPorNombre(nombre.toString()); };
    // Abre returns false when the user keeps unsaved changes in an open card; that answer is
    // dropped here, so the choice then leaves the card as it was.
    d.abreFicha = [](const QVariant& nombre, localizador::Via) { (void)frmProvs::Abre(nombre.toString()); };
    return d;
}

}  // namespace proveedoresLocalizador
