/*
 * Moves a document's payment schedule between the shared variables in memory and the tables
 * Vencimientos and Cobros. Saving checks the arrays and the tables, then deletes the old rows and
 * inserts the new ones in one transaction; reading empties the variables and refills them. The
 * overloads that take a year open the database and pass it to those that take an open one. The
 * shared arrays are used from slot 1, while the lists of converted dates start at 0.
 */
#include "core/basico/vencimientos.h"

#include "core/datos/bases.h"
#include "core/datos/unidad_trabajo.h"
#include "core/basico/conversiones.h"
#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "platform/db/base.h"
#include "platform/db/transaccion.h"
#include "platform/vb/fechas.h"


namespace Basico {

namespace {

const QString kVencimientos = QStringLiteral("Vencimientos");
const QString kCobros = QStringLiteral("Cobros");

void anota(QString* error, const QString& texto) {
    if (error)
        *error = texto;
}

// "yyyymmdd" of a day/month/year text, or empty when it is no date (a
// time alone is no maturity date either).
QString fechaGuardada(const QString& texto) {
    // A separator is asked for first because vb::CDate also accepts texts without a day: "10:30"
    // is turned away here, while "05/03/2024" becomes "20240305".
    if (!texto.contains(u'/') && !texto.contains(u'-'))
        return QString();
    bool ok = false;
    const QDateTime f = vb::CDate(texto, &ok);
    return ok && f.isValid() ? f.date().toString(QStringLiteral("yyyyMMdd")) : QString();
}

// A count that its arrays can hold.
bool cuentaValida(int cuenta, std::initializer_list<qsizetype> tamanos) {
    // Slot 0 is not used, so a count of 3 needs arrays of at least 4 elements. A count of 0
    // accepts arrays of any size, empty ones included.
    if (cuenta < 0)
        return false;
    for (qsizetype t : tamanos)
        if (cuenta > 0 && t < cuenta + 1)
            return false;
    return true;
}

// Looking first lets the message name the missing table or column, where a failed INSERT would
// give only the database's own error. An empty nombreColumna means that the column is not there.
bool tablaCompleta(db::Base& base, const QString& tabla, const QStringList& columnas, QString* error) {
    if (!base.existeTabla(tabla)) {
        anota(error, QStringLiteral("La base de datos %1 no tiene la tabla %2.").arg(base.ruta(), tabla));
        return false;
    }
    for (const QString& c : columnas) {
        if (base.nombreColumna(tabla, c).isEmpty()) {
            anota(error,
                  QStringLiteral("La tabla %1 de la base de datos %2 no tiene la columna %3.").arg(tabla, base.ruta(), c));
            return false;
        }
    }
    return true;
}

// Every check before anything is written; the stored dates come back in
// `fechasV` and `fechasC`.
bool compruebaPlazos(QStringList& fechasV, QStringList& fechasC, QString* error) {
    // This must come before the loops, which index the arrays up to the counts without looking at
    // their sizes.
    if (!cuentaValida(Num_Venc, {Fechas_Venc.size(), Importes_Venc.size()}) ||
        !cuentaValida(Num_Cobros, {Fechas_Cobro.size(), Bancos_Cobro.size(), Importes_Cobro.size()})) {
        anota(error, QStringLiteral("Los vencimientos y cobros en memoria están incompletos."));
        return false;
    }
    for (int i = 1; i <= Num_Venc; ++i) {
        const QString f = fechaGuardada(Fechas_Venc[i]);
        if (f.isEmpty()) {
            anota(error, QStringLiteral("La fecha del vencimiento %1 (\"%2\") no es válida.").arg(i).arg(Fechas_Venc[i]));
            return false;
        }
        // Appended from an empty list, so the date of maturity 1 lands at index 0; the inserts
        // therefore read fechasV[i - 1] beside Importes_Venc[i].
        fechasV << f;
    }
    for (int i = 1; i <= Num_Cobros; ++i) {
        const QString f = fechaGuardada(Fechas_Cobro[i]);
        if (f.isEmpty()) {
            anota(error, QStringLiteral("La fecha del cobro %1 (\"%2\") no es válida.").arg(i).arg(Fechas_Cobro[i]));
            return false;
        }
        fechasC << f;
    }
    return true;
}

bool borraDocumento(db::Base& base, const QString& tabla, int numero, const QString& tipo, const QString& serie) {
    // Table names are our own constants.
    if (!base.ejecuta(QStringLiteral("DELETE FROM %1 WHERE ID = ? AND Nombre_Form = ? AND Serie = ?").arg(tabla),
                      {numero, tipo, serie}))
        return false;
    // In SQL, Serie = '' does not match a Null, so a blank series needs a second DELETE for those
    // rows. For a series such as "A" the first one is enough and this returns true at once.
    return !serie.isEmpty() ||
           base.ejecuta(QStringLiteral("DELETE FROM %1 WHERE ID = ? AND Nombre_Form = ? AND Serie IS NULL").arg(tabla),
                        {numero, tipo});
}

// Dates are stored as "yyyymmdd", so ordering by the text is ordering by day; rowid settles rows
// of the same day. A failed read is reported in the result's ok and error, which Lee_Vencimientos
// looks at.
db::Filas leeTabla(db::Base& base, const QString& tabla, int numero, const QString& tipo, const QString& serie) {
    return base.consulta(
        QStringLiteral("SELECT * FROM %1 WHERE ID = ? AND Nombre_Form = ? AND Serie = ? ORDER BY Fecha, rowid").arg(tabla),
        {numero, tipo, serie});
}

// A Null date is shown as an empty text, which compruebaPlazos will refuse if the schedule is
// saved again unchanged.
QString fechaMostrada(const db::Fila& fila) {
    return fila.esNulo(QStringLiteral("Fecha")) ? QString() : Fecha_Con_Barras(fila.texto(QStringLiteral("Fecha")));
}

// The count and its arrays are emptied together: a count left above 0 over empty arrays would not
// pass cuentaValida.
void vaciaVencimientos() {
    Num_Venc = 0;
    Fechas_Venc.clear();
    Importes_Venc.clear();
}

void vaciaCobros() {
    Num_Cobros = 0;
    Fechas_Cobro.clear();
    Bancos_Cobro.clear();
    Importes_Cobro.clear();
}

}  // namespace

int Corrector_Vencimientos(const QString& tipo) {
    if (tipo == u"Fact" || tipo == u"Alb")
        return 1;
    if (tipo == u"ACompra" || tipo == u"Compras")
        return -1;
    return 0;
}

db::Resultado Graba_Vencimientos(db::Base& base, int numero, const QString& tipo, const QString& serie) {
    if (!base.estaAbierta())
        return db::Resultado::fallo(QStringLiteral("La base de datos del documento no está abierta."));
    QString texto;
    QString* error = &texto;
    QStringList fechasV, fechasC;
    // All checks run before the transaction starts, so a bad date or a missing column costs no
    // write lock and touches no stored row.
    if (!compruebaPlazos(fechasV, fechasC, error))
        return db::Resultado::fallo(texto);
    const QStringList comunes = {QStringLiteral("ID"), QStringLiteral("Corrector"), QStringLiteral("Fecha"),
                                 QStringLiteral("Importe"), QStringLiteral("Nombre_Form"), QStringLiteral("Serie")};
    if (!tablaCompleta(base, kVencimientos, comunes, error) ||
        !tablaCompleta(base, kCobros, comunes + QStringList{QStringLiteral("Banco")}, error))
        return db::Resultado::fallo(texto);

    const int corrector = Corrector_Vencimientos(tipo);
    const QString fallo = QStringLiteral("No se pudieron guardar los vencimientos y cobros");
    // Every return between here and commit() leaves the transaction unconfirmed, which is what
    // keeps the old schedule when a later INSERT fails after the DELETE has run.
    db::Transaccion t(base);
    if (!t.activa())
        return db::Resultado::de(base, fallo);
    if (!borraDocumento(base, kVencimientos, numero, tipo, serie))
        return db::Resultado::de(base, fallo);
    // Rows go in by array order, each with the text already converted by compruebaPlazos, so no
    // date is parsed twice. The amount in memory keeps its decimals; only the stored one is
    // rounded.
    for (int i = 1; i <= Num_Venc; ++i)
        if (!base.ejecuta(QStringLiteral("INSERT INTO Vencimientos (ID, Corrector, Fecha, Importe, Nombre_Form, Serie) "
                                         "VALUES (?, ?, ?, ?, ?, ?)"),
                          {numero, corrector, fechasV[i - 1], Redondea_Importe(Importes_Venc[i]), tipo, serie}))
            return db::Resultado::de(base, fallo);
    if (!borraDocumento(base, kCobros, numero, tipo, serie))
        return db::Resultado::de(base, fallo);
    for (int i = 1; i <= Num_Cobros; ++i)
        if (!base.ejecuta(QStringLiteral("INSERT INTO Cobros (ID, Corrector, Fecha, Banco, Importe, Nombre_Form, Serie) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                          {numero, corrector, fechasC[i - 1], Bancos_Cobro[i], Redondea_Importe(Importes_Cobro[i]),
                           tipo, serie}))
            return db::Resultado::de(base, fallo);
    // The other failures take their text from the database through Resultado::de; here commit()
    // brings its own reason, so the general message is put in front of it.
    if (auto r = t.commit(); !r) {
        r.texto = fallo + QStringLiteral(": ") + r.texto;
        return r;
    }
    return db::Resultado::bien();
}

db::Resultado Graba_Vencimientos(int numero, int ano, const QString& tipo, const QString& serie) {
    const QString nombre = nombreBaseAno(ano);
    UnidadTrabajo u(nombre, {});
    // Two failures are told apart: a database that did not open gets its name added to the
    // message, while a unit that could not start gives its reason as it is.
    if (!u.base().estaAbierta()) {
        db::Resultado r = u.inicio();
        r.texto = QStringLiteral("No se puede abrir la base de datos %1: %2").arg(nombre, r.texto);
        return r;
    }
    if (!u.activa())
        return u.inicio();
    // The commit inside this call belongs to the unit opened above, so the rows become permanent
    // only with confirma(); returning early leaves them out.
    if (auto r = Graba_Vencimientos(u.base(), numero, tipo, serie); !r)
        return r;
    return u.confirma();
}

// The variables are emptied before the first query, so nothing of the previously read document
// survives, even when both tables fail. Errors are collected instead of returned at once, which
// lets the second table be read after the first has failed.
db::Resultado Lee_Vencimientos(db::Base& base, int numero, const QString& tipo, const QString& serie) {
    vaciaVencimientos();
    vaciaCobros();
    QStringList fallos;

    const db::Filas v = leeTabla(base, kVencimientos, numero, tipo, serie);
    if (v.ok) {
        for (const db::Fila& fila : v) {
            // The count goes up first, so the first row lands in slot 1, and both arrays are made
            // to reach that slot before it is written.
            ++Num_Venc;
            dimensiona(Fechas_Venc, Num_Venc);
            dimensiona(Importes_Venc, Num_Venc);
            Fechas_Venc[Num_Venc] = fechaMostrada(fila);
            Importes_Venc[Num_Venc] = fila.real(QStringLiteral("Importe"));
        }
    } else {
        fallos << v.error;
    }

    const db::Filas c = leeTabla(base, kCobros, numero, tipo, serie);
    if (c.ok) {
        for (const db::Fila& fila : c) {
            ++Num_Cobros;
            dimensiona(Fechas_Cobro, Num_Cobros);
            dimensiona(Bancos_Cobro, Num_Cobros);
            dimensiona(Importes_Cobro, Num_Cobros);
            Fechas_Cobro[Num_Cobros] = fechaMostrada(fila);
            Bancos_Cobro[Num_Cobros] = fila.texto(QStringLiteral("Banco"));
            Importes_Cobro[Num_Cobros] = fila.real(QStringLiteral("Importe"));
        }
    } else {
        fallos << c.error;
    }
    if (!fallos.isEmpty())
        return db::Resultado::fallo(QStringLiteral("No se pudieron leer los vencimientos y cobros"),
                                    fallos.join(u'\n'));
    return db::Resultado::bien();
}

db::Resultado Lee_Vencimientos(int numero, int ano, const QString& tipo, const QString& serie) {
    const QString nombre = nombreBaseAno(ano);
    db::Base base = abreBase(nombre);
    if (!base.estaAbierta()) {
        // The other overload, which does the emptying, is not reached on this path; without these
        // calls the previous document's schedule would stay in memory beside the failure.
        vaciaVencimientos();
        vaciaCobros();
        return db::Resultado::fallo(QStringLiteral("No se puede abrir la base de datos %1").arg(nombre),
                                    base.ultimoError());
    }
    return Lee_Vencimientos(base, numero, tipo, serie);
}

// Slot 0 is left out, and the second condition stops the sum at the end of an array shorter than
// the count. The amounts are added as they stand, unrounded; with no collections the total is 0.
double Suma_Importes() {
    double total = 0;
    for (int i = 1; i <= Num_Cobros && i < Importes_Cobro.size(); ++i)
        total += Importes_Cobro[i];
    return total;
}

}  // namespace Basico
