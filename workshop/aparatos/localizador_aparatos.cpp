/*
 * Describes the appliance register to the generic locator as data: file, table, key, grid columns,
 * filter boxes, texts and the delete action. It also keeps the one serial number that is passed to
 * the repair history window. That value is shared by the whole program, so fijaSerieHistorial has
 * to run before the opener that reads serieHistorial.
 */
#include "workshop/aparatos/localizador_aparatos.h"

#include "masters/aparatos/aparatos.h"
#include "platform/grid/rejilla.h"

namespace aparatosLocalizador {

using localizador::Modo;

localizador::Descripcion descripcion() {
    localizador::Descripcion d;
    d.fichero = aparatos::kFichero;
    d.tabla = aparatos::kTabla;
    d.claves = {QStringLiteral("NSerie")};
    d.clave = QStringLiteral("rowid");
    // The serial may be empty: the question names no appliance.
    d.columnaNombre = QString();
    d.ordenes = {kOrdenCliente};
    // The order matters: the grid puts its fixed column before these, so rowid is column 1,
    // Cliente 2 and NSerie 3, the value of kColumnaSerie. A column inserted before NSerie means
    // changing that constant too. The rowid has width 0 and no heading, being there only as the
    // key.
    d.columnas = {
        {QStringLiteral("rowid"), QString(), 0},
        {QStringLiteral("Cliente"), QStringLiteral("Cliente"), 3000},
        {QStringLiteral("NSerie"), QStringLiteral("N. Serie"), 1450, Rejilla::IzquierdaCentro},
        {QStringLiteral("Tipo"), QStringLiteral("Familia"), 1450},
        {QStringLiteral("Marca"), QStringLiteral("Marca"), 1450},
        {QStringLiteral("Modelo"), QStringLiteral("Modelo"), 1450},
        {QStringLiteral("FGarantia"), QStringLiteral("F.Garantía"), 1300, Rejilla::General, &aparatos::fechaFicha},
        {QStringLiteral("Revision"), QStringLiteral("Revisión"), 1300, Rejilla::General, &aparatos::fechaFicha},
    };
    d.filtros = {
        {QStringLiteral("cmbClientes"), QStringLiteral("&Cliente:"), QStringLiteral("Cliente: "),
         {{QStringLiteral("Cliente"), Modo::Empieza}}},
        {QStringLiteral("txtSerie"), QStringLiteral("&N. Serie"), QStringLiteral("N. Serie: "),
         {{QStringLiteral("NSerie"), Modo::Igual}}},
        {QStringLiteral("txtMarca"), QStringLiteral("&Marca:"), QStringLiteral("Marca: "),
         {{QStringLiteral("Marca"), Modo::Empieza}}},
        {QStringLiteral("txtModelo"), QStringLiteral("M&odelo:"), QStringLiteral("Modelo: "),
         {{QStringLiteral("Modelo"), Modo::Empieza}}},
    };
    d.sinEleccion = QStringLiteral("Ha de seleccionarse el aparato a modificar.");
    d.sinBorrado = QStringLiteral("Ha de seleccionarse el aparato a eliminar.");
    d.preguntaBorrado = QStringLiteral("¿ Está seguro de eliminar el aparato seleccionado?");
    // The id is the rowid of the chosen row, so it is converted to 64 bits, the width of an SQLite
    // rowid.
    d.elimina = [](const QVariant& id) { return aparatos::elimina(id.toLongLong()); };
    return d;
}

namespace {

QString& serie() {
    // A local static is built on first use, so it does not depend on the initialization order of
    // other files.
    static QString s;
    return s;
}

}  // namespace

const QString& serieHistorial() {
    return serie();
}

void fijaSerieHistorial(const QString& s) {
    serie() = s;
}

}  // namespace aparatosLocalizador
