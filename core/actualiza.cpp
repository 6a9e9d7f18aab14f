/*
 * Brings the databases up to the current schema by applying lists of changes declared elsewhere.
 * Actualiza opens the master and appliance databases by name, walks the year databases and then
 * runs the later steps in a fixed order, while Actualiza_Base_Ano and Actualiza_Base_Aparatos work
 * on one database the caller already holds open. The two conversions that replace a column first
 * copy its values to a spare column, because dropping the column would lose them.
 */
#include "core/actualiza.h"

#include "core/bases.h"
#include "core/esquema_aplica.h"
#include "core/pasos_actualizacion.h"
#include "core/reloj.h"
#include "core/series.h"
#include "platform/db/texto_es.h"
#include "platform/db/transaccion.h"

#include <QCoreApplication>

namespace esquema {

namespace {

const QString kVentas = QStringLiteral("Ventas.mdb");

// A database that does not open is passed over with no message from here. The base lives only for
// this call, so the work must not keep a reference to it.
template <typename F>
void enBase(const QString& nombre, F&& trabajo) {
    db::Base base = Basico::abreBase(nombre);
    if (base.estaAbierta())
        trabajo(base);
}

}  // namespace

void actualizaVentas(db::Base& ventas) {
    aplica(ventas, ventasActualiza());
    aseguraFilas(ventas, ventasFilasFijas());
    // Payment methods from before banks existed have none; they go.
    ventas.ejecuta(QStringLiteral("DELETE FROM FPago WHERE Banco IS NULL"));
}

void actualizaAno(db::Base& base) {
    aplica(base, anoActualiza());
    // Maturities stored without a date are dated yesterday.
    const QString ayer = Basico::hoy().addDays(-1).toString(QStringLiteral("yyyyMMdd"));
    // NULL and the empty string both count as missing. The date goes in as text, for example
    // 20240309.
    base.ejecuta(QStringLiteral("UPDATE Vencimientos SET Fecha = ? WHERE Fecha IS NULL OR Fecha = ''"), {ayer});
    for (const QString& tipo : tiposNombreObra())
        Actualiza_Nombre_Obra(tipo, base);
    aplica(base, anoColumnasActuales());
}

void Actualiza_Nombre_Obra(const QString& tipo, db::Base& base) {
    const QString tabla = QStringLiteral("Obra") + tipo;
    // Leaves a table that is missing, has no Nombre or already holds long text, so a second run
    // converts nothing.
    if (!base.existeTabla(tabla) || base.nombreColumna(tabla, QStringLiteral("Nombre")).isEmpty() ||
        esTextoLargo(base, tabla, QStringLiteral("Nombre")))
        return;
    const QString t = db::comillas(base.nombreTabla(tabla));
    db::Transaccion tr(base);
    db::anadirColumnasQueFalten(base, {tabla, {copiaNombreObra()}});
    // The names must be in Puente before Nombre is dropped, and the new Nombre must exist before
    // they are copied back.
    base.ejecuta(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET Puente = Nombre"));
    db::borraColumna(base, tabla, QStringLiteral("Nombre"));
    db::anadirColumna(base, tabla, nombreObraLargo());
    base.ejecuta(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET Nombre = Puente"));
    tr.commit();  // any failure above rolls the whole conversion back
}

void Actualiza_Cuenta_Bancaria() {
    enBase(kVentas, [](db::Base& b) { aplica(b, ventasCuentaBancaria()); });
    Basico::recorreAnos(Basico::Primer_Ano(), Basico::anoActual(),
                        [](int, db::Base& b) { aplica(b, anoCuentaBancaria()); });
}

void Actualiza_Codigo_Proveedor() {
    enBase(kVentas, [](db::Base& b) { aplica(b, ventasCodigoProveedor()); });
}

void Amplia_Cuenta_Bancaria() {
    enBase(kVentas, [](db::Base& b) {
        const QString clientes = QStringLiteral("Clientes");
        // The copy column is the record that the widening was done.
        if (!b.existeTabla(clientes) || !b.nombreColumna(clientes, copiaCuenta().nombre).isEmpty() ||
            b.nombreColumna(clientes, cuentaAncha().nombre).isEmpty())
            return;
        // All or nothing: if the copy column stayed behind after a half-done widening, the test
        // above would stop every later run from finishing it.
        db::Transaccion tr(b);
        db::anadirColumna(b, clientes, copiaCuenta());
        b.ejecuta(QStringLiteral("UPDATE Clientes SET CCCN = CCC"));
        db::borraColumna(b, clientes, cuentaAncha().nombre);
        db::anadirColumna(b, clientes, cuentaAncha());
        b.ejecuta(QStringLiteral("UPDATE Clientes SET CCC = CCCN"));
        tr.commit();
    });
}

void Actualiza_Base_Ano(db::Base& base) {
    actualizaSeriesAno(base);
    actualizaAno(base);
    aplica(base, anoCuentaBancaria());
    aplica(base, anoMaterial());
    aplica(base, anoNivelPrecios());
    aplica(base, anoGarantia());
    aplica(base, anoAgenda());
}

void Actualiza_Base_Aparatos(db::Base& base) {
    aplica(base, aparatosActualiza());
    aplica(base, aparatosGarantia());
}

void Actualiza() {
    Basico::Actualiza_Series();

    enBase(kVentas, [](db::Base& b) { actualizaVentas(b); });
    // Lets the window repaint between two long steps; other pending event handlers may also run
    // here, in the middle of the upgrade.
    QCoreApplication::processEvents();

    enBase(QStringLiteral("Aparatos.mdb"), [](db::Base& b) { aplica(b, aparatosActualiza()); });
    QCoreApplication::processEvents();

    Basico::recorreAnos(2000, Basico::anoActual(), [](int, db::Base& b) { actualizaAno(b); });

    ejecutaPaso(kPasoMaterialTecnicos);
    Actualiza_Cuenta_Bancaria();
    Actualiza_Codigo_Proveedor();
    ejecutaPaso(kPasoNivelPrecios);
    Amplia_Cuenta_Bancaria();
    ejecutaPaso(kPasoGarantia);
    ejecutaPaso(kPasoLeeImpuestos);
    ejecutaPaso(kPasoPreciosTicket);
    ejecutaPaso(kPasoAgenda);
}

}  // namespace esquema
