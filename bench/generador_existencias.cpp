/*
 * Derives a year file's stock documents from invoices and purchases that can be generated again by
 * number, so copies match their originals without reading them back. Sales delivery note lines are
 * the exception: SQL copies them from the invoice lines already stored. That step therefore needs
 * the year's invoices and `GralAlb` filled first. Each table is guarded by its own row count, and
 * the first failure returns false, leaving the rollback to the caller's transaction.
 */
#include "bench/generador_existencias.h"

#include "bench/generador.h"
#include "documents/almacen/almacen_documento.h"

namespace generador {

namespace {

// Returns false so that callers can end with it; it reads the base's last error, so call it before
// another statement runs there.
bool falla(QString* error, const QString& que, db::Base& b) {
    if (error)
        *error = que + QStringLiteral(": ") + b.ultimoError();
    return false;
}

qlonglong filas(db::Base& b, const QString& tabla) {
    return b.consultaValor(QStringLiteral("SELECT COUNT(*) FROM ") + tabla).toLongLong();
}

// Documents 1 to n of `tipo`, each the generated invoice (or purchase) of
// its number with the kind changed: the same date, party and lines.
bool copias(db::Base& b, documentos::Tipo tipo, int n, const std::function<documentos::Documento(int)>& origen,
            QString* error) {
    for (int numero = 1; numero <= n; ++numero) {
        documentos::Documento d = origen(numero);
        d.tipo = tipo;
        if (!almacen::escribeFilas(b, QString(), d, numero))
            return falla(error, documentos::titulo(tipo), b);
    }
    return true;
}

}  // namespace

// With a minimum of 5 and `CInt` 40 the maximum is 5 + 10 + 9 = 24; a null minimum counts as 0.
bool llenaMaximas(db::Base& ventas, QString* error) {
    return ventas.ejecuta(QStringLiteral("UPDATE Arts SET e_maximas = ifnull(e_minimas, 0) + 10 + CInt % 31 "
                                         "WHERE e_maximas IS NULL")) ||
           falla(error, QStringLiteral("Arts"), ventas);
}

bool llenaExistencias(db::Base& b, int ano, int facturas, int compras, const QDate& hasta, const Tamano& t,
                      QString* error) {
    if (filas(b, QStringLiteral("GralACompra")) == 0) {
        // Half, rounded down, so each note has a purchase of its number: 7 purchases give notes 1
        // to 3, and note 3 gets 'Compras3'.
        const int notas = compras / 2;
        if (!copias(b, documentos::Tipo::ACompra, notas,
                    [&](int n) { return compraDelAno(ano, n, compras, hasta, t.proveedores, t.articulos); }, error))
            return false;
        if (!b.ejecuta(QStringLiteral("UPDATE GralACompra SET Envio = 'Compras' || Numero WHERE Numero % 3 = 0")))
            return falla(error, QStringLiteral("Albaranes de Compra"), b);
    }
    // The lines are matched by number alone, whatever their series, so this has to run before the
    // second series' invoices are written.
    if (filas(b, QStringLiteral("DetAlb")) == 0 &&
        !b.ejecuta(QStringLiteral("INSERT INTO DetAlb (Numero, CBarras, Concepto, Cantidad, PVPMon1, PVPMon2, Dto, "
                                  "TotalMon1, TotalMon2, NSerie, Serie) "
                                  "SELECT Numero, CBarras, Concepto, Cantidad, PVPMon1, PVPMon2, Dto, TotalMon1, "
                                  "TotalMon2, NSerie, Serie FROM DetFact "
                                  "WHERE Numero IN (SELECT Numero FROM GralAlb) ORDER BY rowid")))
        return falla(error, QStringLiteral("Albaranes"), b);
    if (filas(b, QStringLiteral("GralReps")) == 0) {
        // One repair for every ten invoices, rounded down: 45 invoices give repairs 1 to 4, and
        // only number 4 is marked, with 'Fact4'.
        const int reparaciones = facturas / 10;
        if (!copias(b, documentos::Tipo::Reps, reparaciones,
                    [&](int n) { return reparacionDelAno(ano, n, facturas, hasta, t.clientes, t.articulos); }, error))
            return false;
        if (!b.ejecuta(QStringLiteral("UPDATE GralReps SET Envio = 'Fact' || Numero WHERE Numero % 4 = 0")))
            return falla(error, QStringLiteral("Órdenes de reparación"), b);
    }
    return true;
}

}  // namespace generador
