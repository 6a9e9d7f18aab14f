/*
 * Reads and rewrites the Series table and answers questions about a series. The default and print
 * questions each have a body that takes an open connection and a shorter form that opens
 * Ventas.mdb and hands over to it; a database that does not open gives an empty text or false.
 * grabaSeries replaces the rows in one unit of work, and paraElegir builds the chooser from
 * leeSeries.
 */
#include "documents/numeracion/series.h"

#include "core/datos/bases.h"
#include "core/basico/impuestos.h"
#include "core/basico/mdOnline.h"
#include "core/datos/unidad_trabajo.h"
#include "platform/db/base.h"
#include "platform/db/transaccion.h"
#include "platform/files/rutas.h"

namespace series {

namespace {

const QString kVentas = QStringLiteral("Ventas.mdb");

// A Null flag reads as 0, so an unset column counts as unmarked.
int bandera(const db::Fila& fila, const QString& columna) {
    return fila.esNulo(columna) ? 0 : int(fila.entero(columna));
}

}  // namespace

QString serieDefecto() {
    db::Base base = Basico::abreBase(kVentas);
    return base.estaAbierta() ? serieDefecto(base) : QString();
}

QString serieDefecto(db::Base& base) {
    return Basico::Serie_Defecto(base);
}

bool imprimeSerie(const QString& serie) {
    db::Base base = Basico::abreBase(kVentas);
    return base.estaAbierta() && imprimeSerie(base, serie);
}

bool imprimeSerie(db::Base& base, const QString& serie) {
    // Should a series be stored twice, the row with the lowest rowid decides.
    const db::Filas filas = base.consulta(
        QStringLiteral("SELECT Imprimir FROM Series WHERE Serie = ? ORDER BY rowid LIMIT 1"), {serie});
    if (!filas.ok || filas.isEmpty() || filas.first().esNulo(QStringLiteral("Imprimir")))
        return false;
    return filas.first().entero(QStringLiteral("Imprimir")) == 1;
}

QList<Entrada> leeSeries(bool* ok) {
    // Cleared first, so that each early return reports failure; an empty list with *ok true means
    // an empty table.
    if (ok)
        *ok = false;
    QList<Entrada> lista;
    db::Base base = Basico::abreBase(kVentas);
    if (!base.estaAbierta())
        return lista;
    const db::Filas filas = base.consulta(QStringLiteral("SELECT * FROM Series ORDER BY Serie"));
    if (!filas.ok)
        return lista;
    for (const db::Fila& f : filas)
        lista.append({f.texto(QStringLiteral("Serie")), bandera(f, QStringLiteral("Defecto")),
                      bandera(f, QStringLiteral("Imprimir"))});
    if (ok)
        *ok = true;
    return lista;
}

db::Resultado grabaSeries(const QList<Entrada>& lista) {
    Basico::UnidadTrabajo u;
    if (!u.activa())
        return u.inicio();
    db::Base& base = u.base();
    const auto falla = [&base] { return db::Resultado::de(base); };
    if (!base.ejecuta(QStringLiteral("DELETE FROM Series")))
        return falla();
    const QString inserta = QStringLiteral("INSERT INTO Series (Serie, Defecto, Imprimir) VALUES (?, ?, ?)");
    if (lista.isEmpty() && !base.ejecuta(inserta, {QString(""), 1, 1}))
        return falla();
    // A null text is written as the empty text, so the blank series goes into the table in one
    // form only.
    for (const Entrada& e : lista)
        if (!base.ejecuta(inserta, {e.serie.isNull() ? QString("") : e.serie, e.defecto, e.imprimir}))
            return falla();
    if (auto r = u.confirma(); !r)
        return r;
    // Recorded only once the commit has succeeded, so a failed save announces nothing. The
    // deletion goes first, as the table was emptied before it was filled.
    mdOnline::Registra_Borrado(kVentas, QStringLiteral("Series"), QString());
    mdOnline::Registra_Cambio(kVentas, QStringLiteral("Series"), QString(), QString());
    return db::Resultado::bien();
}

bool nombreSeguro(const QString& serie) {
    if (serie.isEmpty())
        return true;  // the blank series gives the plain file names
    return ficheros::nombreSeguro(serie);
}

QString avisoNombreNoSeguro() {
    return QStringLiteral("La serie forma parte del nombre de algunos ficheros de configuración, por lo que "
                          "no puede contener \"/\", \"\\\", \"..\" ni los caracteres < > : \" | ? *.");
}

Eleccion paraElegir() {
    Eleccion r;
    for (const Entrada& e : leeSeries()) {
        r.lista.append(e.serie);
        // A later marked row overwrites an earlier one: marks on the first and third rows
        // preselect index 2.
        if (e.defecto == 1)
            r.seleccion = int(r.lista.size()) - 1;
    }
    return r;
}

}  // namespace series
