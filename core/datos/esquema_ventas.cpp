// The master database Ventas.mdb.

#include "core/datos/esquema_catalogo.h"

namespace esquema {

namespace {

// Goes through tabla() alone, so a table made by a change gets no indexes from here. With the
// default seParan, the first seed that fails keeps the later ones from being tried.
Cambio creaTabla(const QString& nombre, const QString& columnas, QList<Semilla> semillas = {}, bool seParan = true) {
    return {Cambio::Clase::CrearTabla, tabla(nombre, columnas), std::move(semillas), seParan};
}

// List only the columns to add; pendientes() looks for each of them by name and reports those the
// table lacks.
Cambio anadeColumnas(const QString& nombre, const QString& columnas) {
    return {Cambio::Clase::AnadirColumnas, tabla(nombre, columnas), {}, true};
}

// A seed of one value. The column is a parameter because Estado spells its column "nombre" where
// Bancos has "Nombre".
Semilla nombre(const QString& valor, const QString& columna = QStringLiteral("Nombre")) {
    return {{columna}, {valor}};
}

}  // namespace

// The base tables carry no types in the old statements; these hold what the
// windows store: codes and names as text (codes keep their leading zeros),
// amounts and quantities as Double, dates as Date, flags as YesNo.
const QList<db::Tabla>& ventasBase() {
    // Built at the first call and shared by reference afterwards. Vendedores and MObra pass no
    // texts to conIndices() because their keys, Codigo and ID, are found by name; UCFecha gets no
    // index, since whole names are compared and it is not "Fecha". The tables left outside
    // conIndices() have none of those key columns. Names with a space, such as [Datos Bancarios],
    // need their brackets in the Jet text.
    static const QList<db::Tabla> tablas = {
        conIndices(tabla(QStringLiteral("Arts"),
              QStringLiteral("CInt Long, CBarras VarChar(50), Concepto VarChar(255), Marca VarChar(50), "
                             "Familia VarChar(50), Proveedor VarChar(100), Observaciones Memo, Existencias Double, "
                             "e_minimas Double, PVPMon1 Double, PVPMon2 Double, PUCMon1 Double, PUCMon2 Double, "
                             "PUCMon1Iva Double, PUCMon2Iva Double, iva Double, calmacen YesNo")),
                   {QStringLiteral("CBarras"), QStringLiteral("Concepto")}),
        conIndices(tabla(QStringLiteral("Clientes"),
              QStringLiteral("Codigo VarChar(50), Nombre VarChar(150), Dni VarChar(50), Calle VarChar(150), "
                             "CPostal VarChar(50), Población VarChar(50), Provincia VarChar(50), Tfno1 VarChar(30), "
                             "Tfno2 VarChar(30), Movil VarChar(30), Fax VarChar(30), EMail VarChar(100), "
                             "[Datos Bancarios] VarChar(255), Observaciones Memo, Dto Double")),
                   {QStringLiteral("Nombre"), QStringLiteral("Dni")}),
        conIndices(tabla(QStringLiteral("Proveedores"),
              QStringLiteral("Proveedor VarChar(100), Codigo VarChar(50), Cif VarChar(50), PContacto VarChar(100), "
                             "Calle VarChar(150), Cpostal VarChar(50), Población VarChar(50), Provincia VarChar(50), "
                             "Tfno1 VarChar(30), Tfno2 VarChar(30), Movil VarChar(30), Fax VarChar(30), "
                             "EMail VarChar(100), [Datos Bancarios] VarChar(255), Observaciones Memo, "
                             "UCPtas Double, UCEuros Double, UCFecha Date, Albaran VarChar(50)")),
                   {QStringLiteral("Proveedor"), QStringLiteral("Cif")}),
        conIndices(tabla(QStringLiteral("Vendedores"),
              QStringLiteral("Codigo VarChar(50), Dni VarChar(50), Nombre VarChar(100), Calle VarChar(150), "
                             "CPostal VarChar(50), Población VarChar(50), Provincia VarChar(50), Tfno1 VarChar(30), "
                             "Tfno2 VarChar(30), Movil VarChar(30), Fax VarChar(30), EMail VarChar(100), "
                             "[Datos Bancarios] VarChar(255), Observaciones Memo, Dto Double, UCPtas Double, "
                             "UCEuros Double, UCFecha Date, DeudaPtas Double, DeudaEuros Double, DeudaFecha Date"))),
        tabla(QStringLiteral("Contadores"), QStringLiteral("Nombre_Form VarChar(50), Contador Long")),
        tabla(QStringLiteral("Impuestos"),
              QStringLiteral("Serie VarChar(30), NomImp1 VarChar(50), Tipo1 Double, NomImp2 VarChar(50), "
                             "Tipo2 Double, Retencion Double")),
        tabla(QStringLiteral("Marca"), QStringLiteral("nombre VarChar(50)")),
        tabla(QStringLiteral("Familia"), QStringLiteral("nombre VarChar(50)")),
        conIndices(tabla(QStringLiteral("MObra"),
                         QStringLiteral("ID Long, Nombre VarChar(100), PVP1Hora Double, PVP2Hora Double, "
                                        "PVP1HoraIva Double, PVP2HoraIva Double"))),
        tabla(QStringLiteral("TDescAbs"), QStringLiteral("Nombre VarChar(50)")),
    };
    return tablas;
}

// Contadores is extended, not made, so ventasBase() has to be in the file first. The seed's three
// values follow the order of its three columns.
const Cambios& ventasSeries() {
    static const Cambios cambios = {
        anadeColumnas(QStringLiteral("Contadores"), QStringLiteral("Serie VARCHAR(30)")),
        creaTabla(QStringLiteral("Series"), QStringLiteral("Serie VARCHAR(30), Defecto INT, Imprimir INT"),
              {{{QStringLiteral("Serie"), QStringLiteral("Defecto"), QStringLiteral("Imprimir")},
                {QString(""), 1, 1}}}),
    };
    return cambios;
}

// Order counts within the list: FPago is made with Nombre alone and the next entry adds Banco and
// Comision, so a file with the short table and a file with none end up alike. FPago has no seeds;
// its rows come from ventasFilasFijas(), which writes those two added columns and therefore runs
// after this step. For Bancos a failed "Caja" stops "Tarjeta", while the four states of Estado are
// each tried, because of the final false.
const Cambios& ventasActualiza() {
    static const Cambios cambios = {
        creaTabla(QStringLiteral("Ubicacion"), QStringLiteral("Nombre VARCHAR(50)")),
        anadeColumnas(QStringLiteral("Arts"), QStringLiteral("e_maximas SINGLE, Especifica INT, Referencia VARCHAR(30), "
                                                      "Ubicacion VARCHAR(50)")),
        anadeColumnas(QStringLiteral("Contadores"), QStringLiteral("Especial VARCHAR(20)")),
        anadeColumnas(QStringLiteral("Vendedores"), QStringLiteral("Perfil VARCHAR(30), Password VARCHAR(30)")),
        creaTabla(QStringLiteral("Bancos"), QStringLiteral("Nombre VARCHAR(50)"),
              {nombre(QStringLiteral("Caja")), nombre(QStringLiteral("Tarjeta"))}),
        creaTabla(QStringLiteral("FPago"), QStringLiteral("Nombre VARCHAR(50)")),
        anadeColumnas(QStringLiteral("FPago"), QStringLiteral("Banco VARCHAR(50), Comision SINGLE")),
        creaTabla(QStringLiteral("Estado"), QStringLiteral("nombre VARCHAR(50)"),
              {nombre(QStringLiteral("Pendiente"), QStringLiteral("nombre")),
               nombre(QStringLiteral("En curso"), QStringLiteral("nombre")),
               nombre(QStringLiteral("Finalizado"), QStringLiteral("nombre")),
               nombre(QStringLiteral("Entregado"), QStringLiteral("nombre"))},
              false),
    };
    return cambios;
}

// The last number of each row is how many leading columns identify it. The payment methods use 2,
// Nombre and Banco: changing the Comision of "Efectivo" adds nothing, but moving it to another
// bank brings the "Efectivo" and "Caja" row back at the next run. "Movs" uses 1, so a counter that
// has reached 57 is found by its name and left at 57.
const QList<FilaFija>& ventasFilasFijas() {
    static const QList<FilaFija> filas = {
        {QStringLiteral("FPago"), {QStringLiteral("Nombre"), QStringLiteral("Banco"), QStringLiteral("Comision")},
         {QStringLiteral("Efectivo"), QStringLiteral("Caja"), 0.0}, 2},
        {QStringLiteral("FPago"), {QStringLiteral("Nombre"), QStringLiteral("Banco"), QStringLiteral("Comision")},
         {QStringLiteral("Tarjeta"), QStringLiteral("Tarjeta"), 0.0}, 2},
        {QStringLiteral("Contadores"), {QStringLiteral("Nombre_Form"), QStringLiteral("Contador")},
         {QStringLiteral("Movs"), 0}, 1},
    };
    return filas;
}

// CCC is added here with 20 characters, and cuentaAncha() describes the wider one. The check in
// pendientes() goes by name and not by width, so a file whose CCC already has 40 is not reported
// as lacking it.
const Cambios& ventasCuentaBancaria() {
    static const Cambios cambios = {
        anadeColumnas(QStringLiteral("Clientes"), QStringLiteral("CCC VARCHAR(20), Banco VARCHAR(50)")),
    };
    return cambios;
}

const Cambios& ventasCodigoProveedor() {
    static const Cambios cambios = {anadeColumnas(QStringLiteral("Clientes"), QStringLiteral("CodProv VARCHAR(50)"))};
    return cambios;
}

// Must keep the type and width of copiaCuenta(), since the account numbers pass through that copy
// on their way to the wider column; change both together.
db::Columna cuentaAncha() {
    return {QStringLiteral("CCC"), db::TipoJet::VarChar, 40};
}

db::Columna copiaCuenta() {
    return {QStringLiteral("CCCN"), db::TipoJet::VarChar, 40};
}

// Made through creaTabla(), so its Fecha gets no index, unlike the Fecha of a table that goes
// through conIndices(). Eight characters hold a date written as "yyyyMMdd", such as 20240131.
const Cambios& ventasMaterial() {
    static const Cambios cambios = {
        creaTabla(QStringLiteral("Mat_Tecn"), QStringLiteral("Fecha VARCHAR(8), CBarras VARCHAR(30), "
                                                         "Concepto VARCHAR(100), Uds SINGLE, Vendedor VARCHAR(50)")),
    };
    return cambios;
}

// The two tables are checked apart: a file that has the column in Arts but not in Clientes is
// reported as lacking "Clientes.NivelPrec" and gets just that one.
const Cambios& ventasNivelPrecios() {
    static const Cambios cambios = {
        anadeColumnas(QStringLiteral("Arts"), QStringLiteral("NivelPrec INT")),
        anadeColumnas(QStringLiteral("Clientes"), QStringLiteral("NivelPrec INT")),
    };
    return cambios;
}

// Has to run before ventasIndicesActualiza(), where two of the indexes use these columns. A column
// added without a default is NULL in the rows already there, which is the state kSinPreciosTicket
// selects.
const Cambios& ventasPreciosTicket() {
    static const Cambios cambios = {
        anadeColumnas(QStringLiteral("Arts"), QStringLiteral("PVPTickets1 FLOAT, PVPTickets2 FLOAT")),
    };
    return cambios;
}

// Referencia is not among the columns of ventasBase(); ventasActualiza() adds it, so this index
// can only be made after that step.
const db::IndiceTexto& textosArticulos() {
    static const db::IndiceTexto i{QStringLiteral("Arts"), QStringLiteral("Arts_texto"),
                                   {QStringLiteral("Concepto"), QStringLiteral("Marca"), QStringLiteral("Referencia")}};
    return i;
}

// These entries are for creaIndices(). Given to creaTablas(), they would make a missing Arts with
// only the few columns declared here. The columns come from three lists, so ventasBase(),
// ventasActualiza() and ventasPreciosTicket() must all have run before.
const QList<db::Tabla>& ventasIndicesActualiza() {
    // The lambda runs once, at the first call, because the partial entries need statements to
    // append their indexes and a plain initializer list has no room for them.
    static const QList<db::Tabla> tablas = [] {
        // The articles below their minimum stock, which the start-up may
        // offer: a partial index holds those rows alone, with every column
        // the list shows (its texts as stored), in the list's order (by
        // supplier, then code, as the table compares them), so the list
        // costs what it shows: it reads nothing of the table and sorts
        // nothing.
        db::Tabla minimos = tabla(QStringLiteral("Arts"), QStringLiteral("Existencias Double, e_minimas Double, "
                                                                         "Proveedor VarChar(100), CBarras VarChar(50), "
                                                                         "Concepto VarChar(255)"));
        // Proveedor and CBarras lead because they are the order of the list; moving them would
        // bring the sort back. The last columns are there so that they can be read from the index.
        // An article with 2 in stock and a minimum of 5 is held; one with 5 and 5 is not, nor is
        // one where either value is NULL.
        minimos.indices.append({QStringLiteral("ix_Arts_bajo_minimos"),
                                {QStringLiteral("Proveedor"), QStringLiteral("CBarras"), QStringLiteral("Concepto"),
                                 QStringLiteral("Existencias"), QStringLiteral("e_minimas")},
                                false, false, kBajoMinimos, true});
        // Likewise the articles without till prices, which every login
        // looks for: those another tool added since.
        db::Tabla sinPrecio = tabla(QStringLiteral("Arts"), QStringLiteral("PVPTickets1 FLOAT, PVPTickets2 FLOAT"));
        // The condition does the selecting: PVPTickets1 is NULL in every row held, so the indexed
        // column only gives the index something to stand on. A price of 0 is not NULL and keeps an
        // article out, and an article leaves the index as soon as either price is filled.
        sinPrecio.indices.append({QStringLiteral("ix_Arts_sin_precios_ticket"), {QStringLiteral("PVPTickets1")}, false,
                                  false, kSinPreciosTicket});
        // A shop's brands are few: the article locator reads them one by
        // one through this index, and then the rows of those that match
        // from the index alone. It holds every column the locator may show
        // (whichever its options and working currency), its texts byte for
        // byte: the rows of one brand lie scattered over the whole table,
        // and reading them there cost a page a row.
        db::Tabla marcas = tabla(QStringLiteral("Arts"),
                                 QStringLiteral("Marca VarChar(50), CInt Long, CBarras VarChar(50), "
                                                "Concepto VarChar(255), Proveedor VarChar(100), Referencia VarChar(30), "
                                                "PVPMon1 Double, PVPMon2 Double, PVPTickets1 FLOAT, PVPTickets2 FLOAT, "
                                                "Existencias Double"));
        // The index takes its columns from the declaration above, in that order, so Marca must
        // stay first there for a search by brand to use it. A column the locator starts to show is
        // added to that text and reaches the index from here.
        QStringList columnasMarcas;
        for (const db::Columna& c : marcas.columnas)
            columnasMarcas.append(c.nombre);
        // Takes the name ix_Arts_Marca, the one conIndices() would give a plain index on the
        // brand, so "Marca" must not also be listed for Arts in ventasBase().
        marcas.indices.append({nombreIndice(marcas.nombre, QStringLiteral("Marca")), columnasMarcas, false, true});
        // Only the Referencia entry goes through conIndices(). The one for brands declares CInt as
        // well, and conIndices() would add ix_Arts_CInt to it, an index that Arts already has from
        // ventasBase().
        return QList<db::Tabla>{
            conIndices(tabla(QStringLiteral("Arts"), QStringLiteral("Referencia VarChar(30)")),
                       {QStringLiteral("Referencia")}),
            minimos,
            sinPrecio,
            marcas,
        };
    }();
    return tablas;
}

}  // namespace esquema
