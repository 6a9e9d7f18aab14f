/*
 * Prints the day's closing as three titled sections, or the current balances as a single grid.
 * Both functions start the listing, pass the same page counter and title to Imprime_Rejilla, and
 * end the document themselves, so a caller makes just one call for each printout.
 */
#include "money/caja/impresion_caja.h"

#include "core/basico/listados.h"
#include "platform/printer/impresora_actual.h"

namespace impresionCaja {

// The three sections share one loop, and the single page counter runs through them all.
void imprimeCierre(const QDate& dia, const Rejilla& cobros, const QString& totalCobros, const Rejilla& movimientos,
                   const QString& totalMovimientos, const Rejilla& saldos, const QString& totalSaldos) {
    impresion::Impresora& imp = impresion::impresora();
    int pagina = 0;
    const QString titulo =
        QStringLiteral("Ostrevane - Cierre día: ") + dia.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - Pág. ");
    Basico::empiezaListado(pagina, titulo, {});
    struct Seccion {
        const char* titulo;
        const Rejilla* rejilla;
        QString total;
    } secciones[] = {{"Cobros de facturas", &cobros, totalCobros},
                     {"Movimientos caja y bancos", &movimientos, totalMovimientos},
                     {"Saldos al cierre", &saldos, totalSaldos}};
    for (int i = 0; i < 3; ++i) {
        const Seccion& s = secciones[i];
        imp.setFontBold(true);
        imp.setCurrentX(1000);
        imp.Print(QString::fromUtf8(s.titulo));
        imp.Print();
        imp.setFontBold(false);
        Basico::Imprime_Rejilla(pagina, *s.rejilla, titulo);
        imp.setFontBold(true);
        imp.Print();
        const QString total = QStringLiteral("Total.....: ") + s.total;
        // Aligns the total to the right: with a scale width of 11000 and a text 2000 wide it
        // starts at 8200 and ends at 10200. The width is measured with bold already on, as it is
        // printed.
        imp.setCurrentX(imp.ScaleWidth() - imp.TextWidth(total) - 800);
        imp.Print(total);
        imp.setFontBold(false);
        // Blank lines separate the sections, so none follow the last.
        if (i < 2) {
            imp.Print();
            imp.Print();
        }
    }
    impresion::terminaDocumento(imp, QStringLiteral("el cierre de caja"));
}

void imprimeSaldos(const QString& caption, const QDate& hoy, const Rejilla& saldos) {
    impresion::Impresora& imp = impresion::impresora();
    int pagina = 0;
    const QString titulo = Basico::empiezaListado(pagina, caption, {}, hoy);
    Basico::Imprime_Rejilla(pagina, saldos, titulo);
    impresion::terminaDocumento(imp, QStringLiteral("el listado de saldos"));
}

}  // namespace impresionCaja
