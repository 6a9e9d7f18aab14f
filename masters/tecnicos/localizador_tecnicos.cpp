/*
 * Describes the technicians' table to the generic locator: what to show, how to filter it, and
 * what to run when a row is opened or deleted. Both actions receive the row's code and go through
 * frmTecnicos and tecnicos::elimina, so the checks made there also apply from the locator.
 */
#include "masters/tecnicos/localizador_tecnicos.h"

#include "masters/comun/filtros_personas.h"
#include "masters/tecnicos/frmTecnicos.h"
#include "masters/tecnicos/tecnicos.h"

namespace tecnicosLocalizador {

using localizador::Modo;

localizador::Descripcion descripcion() {
    localizador::Descripcion d;
    d.tabla = tecnicos::kTabla;
    d.clave = QStringLiteral("Codigo");
    d.columnaNombre = QStringLiteral("Nombre");
    d.ordenes = {kOrdenNombre};
    // The code has no heading and width 0: it is read as the key of each row without taking up
    // room.
    d.columnas = {
        {QStringLiteral("Codigo"), QString(), 0},
        {QStringLiteral("Nombre"), QStringLiteral("Nombre"), 3000},
        {QStringLiteral("Calle"), QStringLiteral("Dirección"), 2900},
        {QStringLiteral("Población"), QStringLiteral("Población"), 1500},
        {QStringLiteral("Tfno1"), QStringLiteral("Teléfono"), 1500},
    };
    d.filtros = {
        {QStringLiteral("cmbNombre"), QStringLiteral("&Nombre:"), QStringLiteral("Nombre: "),
         {{QStringLiteral("Nombre"), Modo::Contiene}}, QStringLiteral("SELECT Nombre FROM Vendedores ORDER BY Nombre")},
        {QStringLiteral("txtCalle"), QStringLiteral("&Dirección:"), QString(), {{QStringLiteral("Calle"), Modo::Contiene}}},
        filtrosPersonas::poblacion(d.tabla),
        filtrosPersonas::provincia(d.tabla),
        filtrosPersonas::telefono(),
        filtrosPersonas::nif(QStringLiteral("Dni")),
    };
    // Choosing without a row does nothing, with no message.
    d.ocultaSinMostrar = true;
    d.sinBorrado = QStringLiteral("Ha de seleccionar el Técnico a eliminar.");
    d.preguntaBorrado = QStringLiteral("¿ Está seguro de eliminar el Técnico %1 ?");
    // The locator expects a single db::Resultado, so a refusal by rule is turned into a failure
    // carrying the warning's text; otherwise the database result is returned.
    d.elimina = [](const QVariant& codigo) {
        const tecnicos::Borrado b = tecnicos::elimina(codigo.toString());
        if (b.aviso != tecnicos::Aviso::Ninguno)
            return db::Resultado::fallo(tecnicos::textoAviso(b.aviso));
        return b.resultado;
    };
    // The returned card is not needed: Abre shows its own messages and questions.
    d.abreFicha = [](const QVariant& codigo, localizador::Via) { (void)frmTecnicos::Abre(codigo.toString()); };
    return d;
}

}  // namespace tecnicosLocalizador
