/*
 * Describes the client table to the generic locator, which takes its columns, filters and texts
 * from the data built here and calls back through the two lambdas to delete a client or open its
 * card. Adaptador covers the other use, where a chosen code is turned into a whole client record
 * for another window.
 */
#include "masters/clientes/localizador_clientes.h"

#include "masters/clientes/clientes.h"
#include "masters/clientes/frmClientes.h"
#include "masters/comun/filtros_personas.h"
#include "platform/grid/rejilla.h"

namespace clientesLocalizador {

using localizador::Modo;

// The widths add up to the same with codes or without: 1000 + 3100 + 3000 and 0 + 3600 + 3500 both
// give 7100. The code column stays in the list at width 0, so the column positions do not move.
localizador::Descripcion descripcion(bool conCodigos) {
    localizador::Descripcion d;
    d.tabla = clientes::kTabla;
    d.claves = {QStringLiteral("Dni")};
    d.clave = QStringLiteral("Codigo");
    d.columnaNombre = QStringLiteral("Nombre");
    d.ordenes = {kOrdenNombre, kOrdenPoblacion, kOrdenProvincia};
    d.columnas = {
        {QStringLiteral("Codigo"), QStringLiteral("Código"), conCodigos ? 1000 : 0, Rejilla::IzquierdaCentro, nullptr, true},
        {QStringLiteral("Nombre"), QStringLiteral("Nombre"), conCodigos ? 3100 : 3600},
        {QStringLiteral("Calle"), QStringLiteral("Dirección"), conCodigos ? 3000 : 3500},
        {QStringLiteral("Población"), QStringLiteral("Población"), 1500},
        {QStringLiteral("Tfno1"), QStringLiteral("Teléfono"), 1300, Rejilla::IzquierdaCentro},
        // Kept for the hand-back and the listing, not shown.
        {QStringLiteral("Tfno2"), QString(), 0},
        {QStringLiteral("Movil"), QString(), 0},
        {QStringLiteral("DNI"), QString(), 0},
        {QStringLiteral("Provincia"), QString(), 0},
        {QStringLiteral("CPostal"), QString(), 0},
        {QStringLiteral("NivelPrec"), QString(), 0},
    };
    d.filtros = {
        {QStringLiteral("cmbNombre"), QStringLiteral("&Nombre:"), QStringLiteral("Nombre: "),
         {{QStringLiteral("Nombre"), Modo::Contiene}}},
        {QStringLiteral("txtCalle"), QStringLiteral("&Dirección:"), QString(), {{QStringLiteral("Calle"), Modo::Contiene}}},
        filtrosPersonas::poblacion(d.tabla),
        filtrosPersonas::provincia(d.tabla),
        filtrosPersonas::telefono(),
        filtrosPersonas::nif(QStringLiteral("Dni")),
    };
    // Choosing without a row does nothing, with no message.
    d.sinBorrado = QStringLiteral("Ha de seleccionar el cliente a eliminar.");
    d.preguntaBorrado = QStringLiteral("¿ Está seguro de eliminar el cliente %1 ?");
    // The value received is that of d.clave, the code, not the name.
    d.elimina = [](const QVariant& codigo) { return clientes::elimina(codigo.toString()); };
    d.abreFicha = [](const QVariant& codigo, localizador::Via) { (void)frmClientes::Abre(codigo.toString()); };
    return d;
}

// Takes only the key from the choice and reads the record afresh; the mission and the way of
// choosing are dropped. m_destino is not owned and must still exist when a choice arrives.
void Adaptador::recibe(int, localizador::Via, const localizador::Eleccion& eleccion) {
    const clientes::Lectura l = clientes::carga(eleccion.clave.toString());
    if (l.cliente)
        m_destino->recibeCliente(*l.cliente);
}

}  // namespace clientesLocalizador
