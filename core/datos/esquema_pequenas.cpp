// The small databases: Aparatos.mdb, CPostal.mdb and NivelesP.mdb.

#include "core/datos/esquema_catalogo.h"

namespace esquema {

// None of the usual key columns is in this table, so NSerie, named explicitly, gives its only
// index.
const db::Tabla& aparatos() {
    // An appliance is found by its serial number.
    static const db::Tabla t = conIndices(tabla(QStringLiteral("Aparatos"),
                                                QStringLiteral("NSerie VarChar(50), Marca VarChar(50), Modelo VarChar(50), "
                                                               "Tipo VarChar(50), Cliente VarChar(150)")),
                                          {QStringLiteral("NSerie")});
    return t;
}

// The table here declares just the column to add, not the whole of Aparatos.
const Cambios& aparatosActualiza() {
    static const Cambios c = {
        {Cambio::Clase::AnadirColumnas, tabla(QStringLiteral("Aparatos"), QStringLiteral("Revision VARCHAR(8)")), {}, true}};
    return c;
}

const Cambios& aparatosGarantia() {
    static const Cambios c = {
        {Cambio::Clase::AnadirColumnas, tabla(QStringLiteral("Aparatos"), QStringLiteral("FGarantia VARCHAR(8)")), {}, true}};
    return c;
}

// Codigo is one of the keys conIndices() looks for by itself, so no text is listed and the index
// is ix_CPostal_Codigo.
const db::Tabla& cpostal() {
    static const db::Tabla t = conIndices(
        tabla(QStringLiteral("CPostal"), QStringLiteral("Codigo Char(15), Población VarChar(50), Provincia VarChar(50)")));
    return t;
}

// Indexed through CInt, again found by conIndices() without being listed.
const db::Tabla& nivelesP() {
    static const db::Tabla t =
        conIndices(tabla(QStringLiteral("NivelesP"), QStringLiteral("CInt LONG, Nivel INT, PBase SINGLE, PBaseImp SINGLE")));
    return t;
}

}  // namespace esquema
