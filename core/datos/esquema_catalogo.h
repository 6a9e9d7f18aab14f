#pragma once
// The schema of every kind of database of the data folder, as data: the
// tables each creator makes and, in the order the upgrade at login takes
// them, the tables it makes where missing and the columns it adds where
// missing. The creators, the login upgrade and the upgrade steps of the
// other folders all work from these lists; esquema_aplica.h runs them.

#include "platform/db/esquema.h"
#include "platform/db/indice_texto.h"
#include "platform/db/valores.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace esquema {

// The schema version a file records (PRAGMA user_version) once it holds all
// of this catalogue: the login upgrade passes over a file that has it.
// RAISE IT BY ONE WITH EVERY CHANGE TO THE CATALOGUE (a table, a column, an
// index, a step), so that the next login upgrades every file again.
inline constexpr int kVersionEsquema = 11;

// A row that goes into a table when the step that lists it has just made
// the table.
struct Semilla {
    QStringList columnas;
    db::Parametros valores;
};

// One change of an upgrade: a table to make when it is missing (and the rows
// it is seeded with then), or columns to add to a table that lacks them.
struct Cambio {
    enum class Clase { CrearTabla, AnadirColumnas };
    Clase clase = Clase::CrearTabla;
    db::Tabla tabla;  // the whole table, or only the columns to add
    QList<Semilla> semillas;
    // A failed seed stops the seeds after it (the second bank is not added
    // when the first failed); otherwise each seed is tried on its own.
    bool semillasSeParan = true;
};
using Cambios = QList<Cambio>;

// A row kept present: inserted at every login when no row has the same
// values in its first `columnasClave` columns.
struct FilaFija {
    QString tabla;
    QStringList columnas;
    db::Parametros valores;
    int columnasClave = 1;
};

// Document kinds: the six of the older column set, and all eight.
const QStringList& tiposAntiguos();
const QStringList& tiposActuales();

// ---- Ventas.mdb -----------------------------------------------------------
// The base tables of the master database (an empty master database as the
// installation starts with it).
const QList<db::Tabla>& ventasBase();
// Series step: Contadores.Serie, and Series with the blank series.
const Cambios& ventasSeries();
// Login step: name tables, later columns of the base tables, banks,
// payment methods, repair states.
const Cambios& ventasActualiza();
// Rows the login keeps present (the two payment methods, the "Movs" counter).
const QList<FilaFija>& ventasFilasFijas();
const Cambios& ventasCuentaBancaria();   // Clientes.CCC (20) and Banco
const Cambios& ventasCodigoProveedor();  // Clientes.CodProv
// The widening of Clientes.CCC through its copy column.
db::Columna cuentaAncha();   // CCC VARCHAR(40)
db::Columna copiaCuenta();   // CCCN VARCHAR(40)
const Cambios& ventasMaterial();        // Mat_Tecn
const Cambios& ventasNivelPrecios();    // Arts.NivelPrec, Clientes.NivelPrec
const Cambios& ventasPreciosTicket();   // Arts.PVPTickets1, PVPTickets2
// The indexes on columns that the login steps add to the base tables (each
// entry declares only those columns): Arts.Referencia, which the article
// lookups and the locator search by, and the partial indexes of the
// articles below their minimum stock (kBajoMinimos), which the list of them
// reads, and of those without till prices (kSinPreciosTicket), which the
// login fills.
const QList<db::Tabla>& ventasIndicesActualiza();
// The conditions of those indexes; a query that writes one as it stands in
// its WHERE is served by its index.
inline const QString kBajoMinimos = QStringLiteral("\"Existencias\" < \"e_minimas\"");
inline const QString kSinPreciosTicket = QStringLiteral("\"PVPTickets1\" IS NULL AND \"PVPTickets2\" IS NULL");
// The trigram index of the texts the article locator searches anywhere in
// (concept, brand, supplier reference), made by the login upgrade.
const db::IndiceTexto& textosArticulos();

// ---- Year databases --------------------------------------------------------
// What the two creators make, in their order.
const QList<db::Tabla>& anoAntiguo();
const QList<db::Tabla>& anoActual();
// Series step: Serie in every header, line and labour table (kinds in the
// step's order), and the same tables for filling a Null series with "".
const Cambios& anoSeries();
const QStringList& anoTablasConSerie();
// The year statements of the login upgrade: money tables, order and
// purchase-delivery tables, header, line and labour columns.
const Cambios& anoActualiza();
// Kinds whose labour name is converted to long text.
const QStringList& tiposNombreObra();
db::Columna nombreObraLargo();  // Nombre MEMO
db::Columna copiaNombreObra();  // Puente MEMO
const Cambios& anoCuentaBancaria();  // CCC in every header but GralTicket
const Cambios& anoMaterial();        // Mat_Usado
const Cambios& anoNivelPrecios();    // NivelPrec in every header
const Cambios& anoGarantia();        // FGarantia, EsGarantia, RMA in every header
const Cambios& anoAgenda();          // Cita
// Every column of the current set, added where a table lacks it: a table
// that one of the older routes made (GralACompra without Desglose,
// GralTicket without CCC) still holds all that the documents write.
const Cambios& anoColumnasActuales();

// ---- Small databases --------------------------------------------------------
const db::Tabla& aparatos();
const Cambios& aparatosActualiza();  // Revision
const Cambios& aparatosGarantia();   // FGarantia
const db::Tabla& cpostal();
const db::Tabla& nivelesP();

// Every catalogue list above, by name, for checking that each one parsed.
struct ListaCatalogo {
    QString nombre;
    QList<db::Tabla> tablas;
};
QList<ListaCatalogo> todoElCatalogo();

// A table from Jet SQL column text ("Numero Long, Fecha Date, ...").
db::Tabla tabla(const QString& nombre, const QString& columnasJet);
// The table with the indexes of the keys documents and masters are looked
// up by, for those of its columns that it has: Numero (a document is found
// by number and series; a number has few series), ID, CInt, Fecha (byte
// for byte where it is text) and Codigo; then one index for each text key of `textos` (what the lookups
// and locators search by; through its key column), and one byte for byte
// for each text of `exactos` that only our code writes. Each is named by
// nombreIndice().
db::Tabla conIndices(db::Tabla tabla, const QStringList& textos = {}, const QStringList& exactos = {});
// "ix_<table>_<column>": the name of the index conIndices gives a column.
QString nombreIndice(const QString& tabla, const QString& columna);

}  // namespace esquema
