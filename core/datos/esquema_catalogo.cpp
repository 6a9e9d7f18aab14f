#include "core/datos/esquema_catalogo.h"

#include <QtGlobal>

namespace esquema {

db::Tabla tabla(const QString& nombre, const QString& columnasJet) {
    QString error;
    db::Tabla t{nombre, db::columnasJet(columnasJet, &error)};
    // A text that does not parse only leaves a warning: the caller still gets a table, with no
    // columns, and that emptiness is the sign to check for.
    if (t.columnas.isEmpty())
        qWarning("Catalogue table %s: %s", qPrintable(nombre), qPrintable(error));
    return t;
}

db::Tabla conIndices(db::Tabla t, const QStringList& textos, const QStringList& exactos) {
    auto tiene = [&t](const QString& nombre) {
        for (const db::Columna& c : t.columnas)
            if (c.nombre.compare(nombre, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    auto pon = [&t](const QString& nombre, const QStringList& columnas, bool exacto = false) {
        t.indices.append({nombreIndice(t.nombre, nombre), columnas, false, exacto});
    };
    // A number has few series: the number alone finds a document, and the
    // year files need no key columns.
    const QString numero = QStringLiteral("Numero");
    if (tiene(numero))
        pon(numero, {numero});
    // A date kept as text ("yyyyMMdd", written by us) is indexed byte for byte.
    for (const char* clave : {"ID", "CInt", "Fecha", "Codigo"})
        if (tiene(QString::fromLatin1(clave)))
            pon(QString::fromLatin1(clave), {QString::fromLatin1(clave)}, qstrcmp(clave, "Fecha") == 0);
    // Unlike the keys above, these names are not checked against the table's columns. Naming a key
    // such as Codigo here would append a second index with the same name. Clientes, with Nombre
    // and Dni listed, ends up with ix_Clientes_Codigo, ix_Clientes_Nombre and ix_Clientes_Dni.
    for (const QString& texto : textos)
        pon(texto, {texto});
    for (const QString& texto : exactos)
        pon(texto, {texto}, true);
    return t;
}

// The name carries neither the comparison nor a condition, so a second index led by the same
// column, such as a partial one, needs a name of its own.
QString nombreIndice(const QString& tabla, const QString& columna) {
    return QStringLiteral("ix_") + tabla + u'_' + columna;
}

namespace {

// Seeds and the kind of change are dropped, and a table named by two changes appears twice, as
// FPago does.
QList<db::Tabla> tablasDeCambios(const Cambios& cambios) {
    QList<db::Tabla> t;
    for (const Cambio& c : cambios)
        t.append(c.tabla);
    return t;
}

}  // namespace

// Kept by hand: a new list is only checked once it is added here. Single tables are wrapped as
// lists of one.
QList<ListaCatalogo> todoElCatalogo() {
    return {
        {QStringLiteral("ventasBase"), ventasBase()},
        {QStringLiteral("ventasSeries"), tablasDeCambios(ventasSeries())},
        {QStringLiteral("ventasActualiza"), tablasDeCambios(ventasActualiza())},
        {QStringLiteral("ventasCuentaBancaria"), tablasDeCambios(ventasCuentaBancaria())},
        {QStringLiteral("ventasCodigoProveedor"), tablasDeCambios(ventasCodigoProveedor())},
        {QStringLiteral("ventasMaterial"), tablasDeCambios(ventasMaterial())},
        {QStringLiteral("ventasNivelPrecios"), tablasDeCambios(ventasNivelPrecios())},
        {QStringLiteral("ventasPreciosTicket"), tablasDeCambios(ventasPreciosTicket())},
        {QStringLiteral("ventasIndicesActualiza"), ventasIndicesActualiza()},
        {QStringLiteral("anoAntiguo"), anoAntiguo()},
        {QStringLiteral("anoActual"), anoActual()},
        {QStringLiteral("anoSeries"), tablasDeCambios(anoSeries())},
        {QStringLiteral("anoActualiza"), tablasDeCambios(anoActualiza())},
        {QStringLiteral("anoCuentaBancaria"), tablasDeCambios(anoCuentaBancaria())},
        {QStringLiteral("anoMaterial"), tablasDeCambios(anoMaterial())},
        {QStringLiteral("anoNivelPrecios"), tablasDeCambios(anoNivelPrecios())},
        {QStringLiteral("anoGarantia"), tablasDeCambios(anoGarantia())},
        {QStringLiteral("anoAgenda"), tablasDeCambios(anoAgenda())},
        {QStringLiteral("anoColumnasActuales"), tablasDeCambios(anoColumnasActuales())},
        {QStringLiteral("aparatos"), {aparatos()}},
        {QStringLiteral("aparatosActualiza"), tablasDeCambios(aparatosActualiza())},
        {QStringLiteral("aparatosGarantia"), tablasDeCambios(aparatosGarantia())},
        {QStringLiteral("cpostal"), {cpostal()}},
        {QStringLiteral("nivelesP"), {nivelesP()}},
    };
}

}  // namespace esquema
