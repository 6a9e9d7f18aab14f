// The year databases <yyyy>.mdb.

#include "core/datos/esquema_catalogo.h"

namespace esquema {

namespace {

// Header columns 1 to 40 (both column sets), then 41 to 46 (current set).
const QString kCabeceraAntigua = QStringLiteral(
    "Numero Long, Fecha Date, Cliente VarChar(100), TotalMon1 Single, TotalMon2 Single, Iva Single, "
    "RecEq Single, Importe Single, Pago Memo, Observaciones Memo, Envio VarChar(15), Retencion Single, "
    "Tipo VarChar(50), Marca VarChar(50), Modelo VarChar(50), NSerie VarChar(50), Averia Memo, "
    "Reparacion Memo, DNI VarChar(50), Calle VarChar(150), Población VarChar(50), Provincia VarChar(50), "
    "CPostal VarChar(50), Tfno VarChar(30), CodSintoma VARCHAR(20), Condicion VARCHAR(20), "
    "Seccion VARCHAR(50), Defecto VARCHAR(50), Accesorios MEMO, FAprox VARCHAR(20), FReparacion VARCHAR(20), "
    "FEntrega VARCHAR(20), Garantia VARCHAR(20), CodGarantia VARCHAR(20), FCompra VARCHAR(20), "
    "NFactura VARCHAR(20), Presupuesto VARCHAR(20), FPresupuesto VARCHAR(20), Distribuidor VARCHAR(100), "
    "Tecnico VARCHAR(100)");
// The added text opens with a comma because it continues the older list; without it the last old
// column and CProv would run together. The constants here build on one another, so each must stay
// below the ones it uses.
const QString kCabeceraActual = kCabeceraAntigua + QStringLiteral(
    ", CProv VARCHAR(50), NumeroT VARCHAR(50), Estado VARCHAR(50), CCC VARCHAR(50), Serie VARCHAR(50), "
    "Desglose INT, Signo INT");

// Quantities, prices and totals of a line are text of up to 15 characters, while the header's
// totals are Single, so line amounts need converting before they can be added up.
const QString kLineasAntiguas = QStringLiteral(
    "Numero Long, CBarras VarChar(50), Concepto Memo, Cantidad VarChar(15), PVPMon1 VarChar(15), "
    "PVPMon2 VarChar(15), Dto VarChar(10), TotalMon1 VarChar(15), TotalMon2 VarChar(15)");
const QString kLineasActuales = kLineasAntiguas + QStringLiteral(", NSerie VARCHAR(50), Serie VARCHAR(50)");

const QString kObraAntigua = QStringLiteral(
    "Numero Long, Nombre Memo, Horas Single, Precio Single, Dto Single, Total Single, Tecnico VARCHAR(50)");
// Written out in full rather than appended to the older list, because Serie stands before Tecnico
// and the column order would otherwise differ.
const QString kObraActual = QStringLiteral(
    "Numero Long, Nombre Memo, Horas Single, Precio Single, Dto Single, Total Single, Serie VARCHAR(50), "
    "Tecnico VARCHAR(50)");

// Recibos has the same columns in both sets, so a change here reaches anoAntiguo() and anoActual()
// alike.
const QString kRecibos = QStringLiteral(
    "Numero Long, Localidad VarChar(50), Importe Single, Vencimiento Date, Expedicion Date, "
    "Concepto VarChar(255), Cuenta VarChar(50), Pagador VarChar(255)");
// Fecha is text of 8 characters here and in the cash, due-date and payment tables below, not a
// Date as in the headers and Recibos, so the two cannot be compared without a conversion.
const QString kMovimientos = QStringLiteral(
    "ID LONG, Numero LONG, Fecha VARCHAR(8), Concepto VARCHAR(255), Cantidad SINGLE, Entrada INT, "
    "Banco VARCHAR(50)");
const QString kSaldo = QStringLiteral("Fecha VARCHAR(8), Saldo SINGLE, Banco VARCHAR(50)");
const QString kCierre = QStringLiteral("Fecha VARCHAR(8), Cant_Ini SINGLE, Cant_Fin SINGLE");
// Neither this list nor kCobros has a Serie column; anoActualiza() adds it to both tables as
// separate changes after creating them.
const QString kVencimientos = QStringLiteral(
    "ID LONG, Corrector INT, Fecha VARCHAR(8), Importe SINGLE, Nombre_Form VARCHAR(30)");
const QString kCobros = QStringLiteral(
    "ID LONG, Corrector INT, Fecha VARCHAR(8), Banco VARCHAR(50), Importe SINGLE, Nombre_Form VARCHAR(30)");
// Used by the older set and by anoMaterial(); anoActual() does not hold this table, so a database
// of the current set gets it through that change.
const QString kMatUsado = QStringLiteral(
    "Vendedor VARCHAR(50), FEntrega VARCHAR(8), FDevolucion VARCHAR(8), CBarras VARCHAR(30), "
    "Concepto VARCHAR(100), Uds SINGLE");
// Only anoAgenda() creates this table; it is in neither of the two full sets.
const QString kCita = QStringLiteral(
    "ID LONG, NSerie VARCHAR(50), Tipo VARCHAR(50), Marca VARCHAR(50), Modelo VARCHAR(50), Chasis VARCHAR(50), "
    "Color VARCHAR(20), Motivo MEMO, Nombre VARCHAR(150), CIF VARCHAR(50), Direccion VARCHAR(150), "
    "Poblacion VARCHAR(50), Provincia VARCHAR(50), CPostal VARCHAR(10), Telefono VARCHAR(50), EMail VARCHAR(50), "
    "Tecnico VARCHAR(100), Fecha VARCHAR(8), Hora VARCHAR(4), Duracion LONG");

// The order and purchase-delivery tables the upgrade makes in a database of
// the older set have column sets of their own. GralACompra also takes the
// series column here: the series step runs before these tables exist.
const QString kGralACompraUpgrade = QStringLiteral(
    "Numero Long, Fecha Date, CodCli VarChar(50), Cliente VarChar(100), TotalMon1 Single, TotalMon2 Single, "
    "Iva Single, RecEq Single, Importe Single, Pago Memo, Observaciones Memo, Envio VarChar(15), "
    "Retencion Single, Tipo VarChar(50), Marca VarChar(50), Modelo VarChar(50), NSerie VarChar(50), "
    "Averia Memo, Reparacion Memo, DNI VarChar(50), Calle VarChar(150), Población VarChar(50), "
    "Provincia VarChar(50), CPostal VarChar(50), Tfno VarChar(30), Motor VarChar(50), Chasis VarChar(50), "
    "Tecnico VARCHAR(100), CProv VARCHAR(50), Serie VARCHAR(30)");
// Starts without Serie and NSerie; the step of anoActualiza() that adds both to the Det tables
// runs after the creation and brings them.
const QString kDetACompraUpgrade = kLineasAntiguas;
// Serves both ObraACompra and ObraPed. It must name Serie itself, since the later step for the
// Obra tables adds only Tecnico.
const QString kObraUpgrade = QStringLiteral(
    "Numero Long, Nombre VARCHAR(50), Horas Single, Precio Single, Dto Single, Total Single, Serie VARCHAR(30)");
// Carries Tasa, which the line lists of the two full sets do not have, and already includes Serie
// and NSerie.
const QString kDetPedUpgrade = QStringLiteral(
    "Numero Long, CBarras VARCHAR(50), Concepto Memo, Cantidad VARCHAR(15), PVPMon1 VARCHAR(15), "
    "PVPMon2 VARCHAR(15), Dto VARCHAR(10), TotalMon1 VARCHAR(15), TotalMon2 VARCHAR(15), Tasa Single, "
    "Serie VARCHAR(30), NSerie VARCHAR(50)");
// Holds its own payment, time and seller columns besides those of a header. CCC is not among them
// and comes to GralPed with anoCuentaBancaria().
const QString kGralPedUpgrade = QStringLiteral(
    "Numero Long, Fecha Date, Cliente VARCHAR(100), CProv VARCHAR(50), TotalMon1 Single, TotalMon2 Single, "
    "Iva Single, RecEq Single, Importe Single, Pago Memo, Observaciones Memo, Envio VARCHAR(15), "
    "Retencion Single, Tipo VARCHAR(50), Marca VARCHAR(50), Modelo VARCHAR(50), NSerie VARCHAR(50), "
    "Averia Memo, Reparacion Memo, DNI VARCHAR(50), Calle VARCHAR(150), Población VARCHAR(50), "
    "Provincia VARCHAR(50), CPostal VARCHAR(50), Tfno VARCHAR(30), Desglose Long, Hora VARCHAR(5), "
    "Serie VARCHAR(50), FPago1 VARCHAR(50), IPago1 Single, FPago2 VARCHAR(50), IPago2 Single, "
    "FPago3 VARCHAR(50), IPago3 Single, NivelPrec Long, Vendedor VARCHAR(100), IvaFojado Single, "
    "REqFijado Single");

// The repair, supplier and contact columns the upgrade adds to every header.
const QString kCabeceraAnadida = QStringLiteral(
    "CodSintoma VARCHAR(20), Condicion VARCHAR(20), Seccion VARCHAR(50), Defecto VARCHAR(50), Accesorios MEMO, "
    "FAprox VARCHAR(20), FReparacion VARCHAR(20), FEntrega VARCHAR(20), Garantia VARCHAR(20), "
    "CodGarantia VARCHAR(20), FCompra VARCHAR(20), NFactura VARCHAR(20), Presupuesto VARCHAR(20), "
    "FPresupuesto VARCHAR(20), Distribuidor VARCHAR(100), Tecnico VARCHAR(100), CProv VARCHAR(50), "
    "NumeroT VARCHAR(50), Estado VARCHAR(50), Tfno2 VARCHAR(30), Movil VARCHAR(30)");

// Splits at every single space, so "Fact Alb" gives two kinds; a doubled or trailing space would
// give an empty kind and with it a table named only "Gral", "Det" or "Obra".
QStringList tipos(const char* lista) {
    return QString::fromLatin1(lista).split(u' ');
}

// The change carries the full column list the new table is made with.
Cambio crear(const QString& nombre, const QString& columnas) {
    return {Cambio::Clase::CrearTabla, tabla(nombre, columnas), {}, true};
}

// The table inside the change is not the whole table: it holds its name and just the columns to be
// added.
Cambio anadir(const QString& nombre, const QString& columnas) {
    return {Cambio::Clase::AnadirColumnas, tabla(nombre, columnas), {}, true};
}

// The same columns added to one table of each kind.
Cambios anadirATodos(const QString& raiz, const QStringList& kinds, const QString& columnas) {
    // The root and the kind are joined as they stand: "Gral" with Fact and Alb gives changes for
    // GralFact and GralAlb, in the order of `kinds`.
    Cambios cambios;
    for (const QString& k : kinds)
        cambios.append(anadir(raiz + k, columnas));
    return cambios;
}

}  // namespace

// The order matters to the result: anoAntiguo() lists its tables in it.
const QStringList& tiposAntiguos() {
    static const QStringList t = tipos("Fact Alb Ticket Pres Reps Compras");
    return t;
}

// The six older kinds in the same order, then ACompra and Ped, which a database of the older set
// lacks until anoActualiza() creates their tables.
const QStringList& tiposActuales() {
    static const QStringList t = tipos("Fact Alb Ticket Pres Reps Compras ACompra Ped");
    return t;
}

// Six kinds with a header, a line and a labour table each, plus Recibos and Mat_Usado, make 20
// tables. They carry no indexes from here, unlike those of anoActual(). The list is built on the
// first call and shared afterwards.
const QList<db::Tabla>& anoAntiguo() {
    static const QList<db::Tabla> tablas = [] {
        QList<db::Tabla> t;
        for (const QString& k : tiposAntiguos())
            t.append(tabla(QStringLiteral("Gral") + k, kCabeceraAntigua));
        for (const QString& k : tiposAntiguos())
            t.append(tabla(QStringLiteral("Det") + k, kLineasAntiguas));
        for (const QString& k : tiposAntiguos())
            t.append(tabla(QStringLiteral("Obra") + k, kObraAntigua));
        t.append(tabla(QStringLiteral("Recibos"), kRecibos));
        t.append(tabla(QStringLiteral("Mat_Usado"), kMatUsado));
        return t;
    }();
    return tablas;
}

// Eight kinds in three tables each and six single tables make 30. The indexes are added in one
// pass at the end, so a table appended before that loop gets them without further work.
// anoColumnasActuales() is derived from this list and follows any change to it.
const QList<db::Tabla>& anoActual() {
    static const QList<db::Tabla> tablas = [] {
        QList<db::Tabla> t;
        t.append(tabla(QStringLiteral("Movimientos"), kMovimientos));
        t.append(tabla(QStringLiteral("Cierre"), kCierre));
        t.append(tabla(QStringLiteral("Saldo"), kSaldo));
        for (const QString& k : tiposActuales())
            t.append(tabla(QStringLiteral("Gral") + k, kCabeceraActual));
        t.append(tabla(QStringLiteral("Recibos"), kRecibos));
        for (const QString& k : tiposActuales())
            t.append(tabla(QStringLiteral("Det") + k, kLineasActuales));
        for (const QString& k : tiposActuales())
            t.append(tabla(QStringLiteral("Obra") + k, kObraActual));
        t.append(tabla(QStringLiteral("Vencimientos"), kVencimientos));
        t.append(tabla(QStringLiteral("Cobros"), kCobros));
        // Every table of the current set is looked up by its keys; headers
        // also by their link text, which names the document they were
        // passed into (a document's origins are found by it).
        for (db::Tabla& entrada : t) {
            // The name's prefix alone decides what a header is; a new table whose name starts with
            // Gral must therefore have the columns Envio, Serie and Numero.
            const bool cabecera = entrada.nombre.startsWith(QLatin1String("Gral"));
            entrada = conIndices(entrada, {}, cabecera ? QStringList{QStringLiteral("Envio")} : QStringList{});
            // A series' numbers above its counter (the counters' catch-up
            // at every login) are read through the series as the table
            // compares it, then the number: not every number of the
            // busiest series above a quiet one's counter.
            if (cabecera)
                entrada.indices.append({nombreIndice(entrada.nombre, QStringLiteral("Serie")),
                                        {QStringLiteral("Serie"), QStringLiteral("Numero")}, false, false, {}, true});
        }
        return t;
    }();
    return tablas;
}

// Three roots with eight kinds give 24 names: all the headers first, then the lines, then the
// labour tables.
const QStringList& anoTablasConSerie() {
    static const QStringList t = [] {
        QStringList r;
        for (const char* raiz : {"Gral", "Det", "Obra"})
            for (const QString& k : tipos("Compras Fact Pres Reps Alb Ticket ACompra Ped"))
                r.append(QString::fromLatin1(raiz) + k);
        return r;
    }();
    return t;
}

// Runs over the ACompra and Ped tables too, although in a database of the older set they are not
// created until anoActualiza(). That is why some of their creation lists bring Serie themselves.
const Cambios& anoSeries() {
    static const Cambios cambios = [] {
        Cambios c;
        for (const QString& t : anoTablasConSerie())
            c.append(anadir(t, QStringLiteral("Serie VARCHAR(30)")));
        return c;
    }();
    return cambios;
}

// The order of the list counts: tables are created first and columns added after, so the steps by
// kind also reach the ACompra and Ped tables made a few entries earlier. Movimientos is created
// with Banco and then has it added as well, for a database that already had the table without that
// column.
const Cambios& anoActualiza() {
    static const Cambios cambios = [] {
        Cambios c = {
            crear(QStringLiteral("Movimientos"), kMovimientos),
            anadir(QStringLiteral("Movimientos"), QStringLiteral("Banco VARCHAR(50)")),
            crear(QStringLiteral("Saldo"), kSaldo),
            crear(QStringLiteral("Cierre"), kCierre),
            crear(QStringLiteral("Vencimientos"), kVencimientos),
            crear(QStringLiteral("Cobros"), kCobros),
            crear(QStringLiteral("GralACompra"), kGralACompraUpgrade),
            crear(QStringLiteral("DetACompra"), kDetACompraUpgrade),
            crear(QStringLiteral("ObraACompra"), kObraUpgrade),
            crear(QStringLiteral("DetPed"), kDetPedUpgrade),
            crear(QStringLiteral("GralPed"), kGralPedUpgrade),
            crear(QStringLiteral("ObraPed"), kObraUpgrade),
            anadir(QStringLiteral("Vencimientos"), QStringLiteral("Serie VARCHAR(30)")),
            anadir(QStringLiteral("Cobros"), QStringLiteral("Serie VARCHAR(30)")),
        };
        // Several of these columns are already in a header of the older set, and GralPed and
        // GralACompra are created with some of them, so a change may name columns the table has.
        c += anadirATodos(QStringLiteral("Gral"), tipos("Pres Reps Fact Alb Compras ACompra Ticket Ped"),
                          kCabeceraAnadida);
        // Among the upgrade's headers only GralTicket needs this step of its own; GralPed gets
        // Desglose when it is created.
        c.append(anadir(QStringLiteral("GralTicket"), QStringLiteral("Desglose INT")));
        c += anadirATodos(QStringLiteral("Det"), tipos("Pres Reps Alb Fact Ticket Compras ACompra Ped"),
                          QStringLiteral("Serie VARCHAR(50), NSerie VARCHAR(50)"));
        c += anadirATodos(QStringLiteral("Obra"), tipos("Pres Alb Reps Fact ACompra Compras Ped"),
                          QStringLiteral("Tecnico VARCHAR(50)"));
        return c;
    }();
    return cambios;
}

// The same six kinds as tiposAntiguos(), in another order; ACompra and Ped are not included.
const QStringList& tiposNombreObra() {
    static const QStringList t = tipos("Pres Reps Alb Fact Ticket Compras");
    return t;
}

// Matches the Nombre column of kObraAntigua and kObraActual, which is Memo too, so the three have
// to change together. The 0 stands where a text column would give its length.
db::Columna nombreObraLargo() {
    return {QStringLiteral("Nombre"), db::TipoJet::Memo, 0};
}

// Of the same type as nombreObraLargo(), so a text that fits one column fits the other.
db::Columna copiaNombreObra() {
    return {QStringLiteral("Puente"), db::TipoJet::Memo, 0};
}

// Covers seven kinds, all but Ticket. In the current set the column comes with kCabeceraActual
// instead.
const Cambios& anoCuentaBancaria() {
    static const Cambios cambios =
        anadirATodos(QStringLiteral("Gral"), tipos("Pres Alb Reps Fact Ped ACompra Compras"),
                     QStringLiteral("CCC VARCHAR(50)"));
    return cambios;
}

const Cambios& anoMaterial() {
    static const Cambios cambios = {crear(QStringLiteral("Mat_Usado"), kMatUsado)};
    return cambios;
}

// Neither header list has NivelPrec, so a database made from anoAntiguo() or anoActual() gets it
// only from this change.
const Cambios& anoNivelPrecios() {
    static const Cambios cambios = anadirATodos(
        QStringLiteral("Gral"), tipos("Compras Fact Pres Reps Alb Ticket ACompra Ped"), QStringLiteral("NivelPrec INT"));
    return cambios;
}

// These three columns are likewise missing from both header lists; a new kind of document has to
// be added here as well as in tiposActuales().
const Cambios& anoGarantia() {
    static const Cambios cambios =
        anadirATodos(QStringLiteral("Gral"), tipos("Pres Alb Reps Fact Compras ACompra Ticket Ped"),
                     QStringLiteral("FGarantia VARCHAR(20), EsGarantia INT, RMA VARCHAR(50)"));
    return cambios;
}

// Spelled out instead of using crear() because the table has to pass through conIndices() to be
// created with its indexes.
const Cambios& anoAgenda() {
    static const Cambios cambios = {{Cambio::Clase::CrearTabla, conIndices(tabla(QStringLiteral("Cita"), kCita)), {}, true}};
    return cambios;
}

// Derived from anoActual(), so a column added to the current set is offered to existing databases
// without a second list to maintain. Each change holds the whole table, with the columns a
// database may already have, not only the new ones as anadir() does.
const Cambios& anoColumnasActuales() {
    static const Cambios cambios = [] {
        Cambios c;
        for (const db::Tabla& t : anoActual())
            c.append({Cambio::Clase::AnadirColumnas, t, {}, true});
        return c;
    }();
    return cambios;
}

}  // namespace esquema
