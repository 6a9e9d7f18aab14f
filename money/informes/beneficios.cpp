/*
 * Computes the profits of a period by reading, year file by year file, the sales and then the
 * purchases, and formatting each base as it goes. The sums are built from the rounded amounts on
 * the rows, and the profit from the two sums as shown, so the figures agree with one another on
 * screen and paper.
 */
#include "money/informes/beneficios.h"

#include "core/basico/estado.h"
#include "core/datos/bases.h"
#include "masters/comun/monedas.h"

namespace informes {

QString sqlBeneficios(bool compras) {
    // A sale shows its base only when its total in the working currency is
    // there; a purchase whenever its base is. Rows in the table's order.
    const QString total = Basico::columnaDeTrabajo(QStringLiteral("TotalMon"));
    // Column 4 is a flag the reader tests: 0 lets the base show, 1 (a sale without its total)
    // leaves it blank and out of the sum.
    return QStringLiteral("SELECT Numero, Fecha, Cliente, Importe, ") +
           (compras ? QStringLiteral("0") : total + QStringLiteral(" IS NULL")) + QStringLiteral(" FROM ") +
           (compras ? QStringLiteral("GralCompras") : QStringLiteral("GralFact")) + QStringLiteral(" WHERE ") +
           sqlPeriodo() + QStringLiteral(" ORDER BY rowid");
}

Beneficios beneficios(const Periodo& p) {
    monedas::relee();  // the currency settings read once
    Beneficios r;
    double ventas = 0, compras = 0;
    const db::Parametros v = valoresPeriodo(p);
    const int decimales = decimalesImporte();
    auto lee = [&](db::Base& base, bool compra, QList<Fila>& filas, double& suma) {
        FechasDeColumna fechas(1);
        return base.paraCada(sqlBeneficios(compra), v, [&](const db::Cursor& c) {
            QString texto;
            if (!c.esNulo(3) && c.entero(4) == 0) {
                double mostrado = 0;
                texto = importe(c.real(3), decimales, &mostrado);
                suma += mostrado;  // the amounts as shown are summed
            }
            filas.append({textoDe(c, 0), fechas.texto(c), textoDe(c, 2), texto});
        });
    };
    if (p.desde.isValid() && p.hasta.isValid())
        r.resultado = Basico::leeAnos(p.desde.year(), p.hasta.year(), [&](db::Base& base, int) {
            // The first table that cannot be read ends the year, and its failure becomes the
            // result.
            return lee(base, false, r.ventas, ventas) && lee(base, true, r.compras, compras);
        });
    // Rows and sums of the years read before a failure are dropped, so a partial profit is not
    // presented as the whole.
    if (!r.resultado) {
        r.ventas.clear();
        r.compras.clear();
        ventas = compras = 0;
    }
    r.ventas.append(Fila(4));
    r.compras.append(Fila(4));
    double ventasMostradas = 0, comprasMostradas = 0;
    r.baseVentas = importe(ventas, &ventasMostradas);
    r.baseCompras = importe(compras, &comprasMostradas);
    // Labels of 150.25 and 80.00 give 70.25, whatever decimals the sums had before rounding.
    r.beneficio = importe(ventasMostradas - comprasMostradas);
    r.rotulo = QStringLiteral("Beneficio(") + r.baseVentas + QStringLiteral(" - ") + r.baseCompras +
               QStringLiteral("):");
    return r;
}

}  // namespace informes
