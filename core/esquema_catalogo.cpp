#include "core/esquema_catalogo.h"

#include <QtGlobal>

namespace esquema {

// A description that yields no columns is logged, not refused: the caller still receives the named
// table, with an empty column list.
db::Tabla tabla(const QString& nombre, const QString& columnasJet) {
    QString error;
    db::Tabla t{nombre, db::columnasJet(columnasJet, &error)};
    if (t.columnas.isEmpty())
        qWarning("Catalogue table %s: %s", qPrintable(nombre), qPrintable(error));
    return t;
}

namespace {

// Keeps just the table of each change, in order and without merging repeats; whatever else a
// change carries is dropped.
QList<db::Tabla> tablasDe(const Cambios& cambios) {
    QList<db::Tabla> t;
    for (const Cambio& c : cambios)
        t.append(c.tabla);
    return t;
}

}  // namespace

// Built afresh on each call. Lists of changes pass through tablasDe(), lists of tables go in
// directly, and single tables such as aparatos() are wrapped as a list of one. A new list has to
// be added here by hand to be included.
QList<ListaCatalogo> todoElCatalogo() {
    return {
        {QStringLiteral("ventasBase"), ventasBase()},
        {QStringLiteral("ventasSeries"), tablasDe(ventasSeries())},
        {QStringLiteral("ventasActualiza"), tablasDe(ventasActualiza())},
        {QStringLiteral("ventasCuentaBancaria"), tablasDe(ventasCuentaBancaria())},
        {QStringLiteral("ventasCodigoProveedor"), tablasDe(ventasCodigoProveedor())},
        {QStringLiteral("ventasMaterial"), tablasDe(ventasMaterial())},
        {QStringLiteral("ventasNivelPrecios"), tablasDe(ventasNivelPrecios())},
        {QStringLiteral("ventasPreciosTicket"), tablasDe(ventasPreciosTicket())},
        {QStringLiteral("anoAntiguo"), anoAntiguo()},
        {QStringLiteral("anoActual"), anoActual()},
        {QStringLiteral("anoSeries"), tablasDe(anoSeries())},
        {QStringLiteral("anoActualiza"), tablasDe(anoActualiza())},
        {QStringLiteral("anoCuentaBancaria"), tablasDe(anoCuentaBancaria())},
        {QStringLiteral("anoMaterial"), tablasDe(anoMaterial())},
        {QStringLiteral("anoNivelPrecios"), tablasDe(anoNivelPrecios())},
        {QStringLiteral("anoGarantia"), tablasDe(anoGarantia())},
        {QStringLiteral("anoAgenda"), tablasDe(anoAgenda())},
        {QStringLiteral("anoColumnasActuales"), tablasDe(anoColumnasActuales())},
        {QStringLiteral("aparatos"), {aparatos()}},
        {QStringLiteral("aparatosActualiza"), tablasDe(aparatosActualiza())},
        {QStringLiteral("aparatosGarantia"), tablasDe(aparatosGarantia())},
        {QStringLiteral("cpostal"), {cpostal()}},
        {QStringLiteral("nivelesP"), {nivelesP()}},
    };
}

}  // namespace esquema
