// Receipts printed in series: three to a page at their offsets, gaps
// skipped, a range with none said so, in one job.

#include "tests/money/recibos_prueba.h"

#include "money/recibos/serie_recibos.h"
#include "platform/printer/impresora_actual.h"
#include "platform/printer/impresora_prueba.h"

namespace {

class SerieRecibos : public prueba::Recibos {
protected:
    // The Y of each "Número" title, page after page ("p:y").
    static QStringList cimas(const impresion::DispositivoGrabacion& g) {
        QStringList r;
        const auto& paginas = g.documentos().back().paginas;
        for (size_t p = 0; p < paginas.size(); ++p)
            for (const impresion::Operacion& o : paginas[p].operaciones)
                if (o.tipo == impresion::TipoOperacion::Texto && o.texto == QStringLiteral("Número"))
                    r.append(QStringLiteral("%1:%2").arg(p).arg(qRound(o.y)));
        return r;
    }
};

TEST_F(SerieRecibos, TresPorPaginaYLosHuecosNoSeImprimen) {
    for (int n : {1, 2, 4, 5})
        recibo(n, "2026-03-01", n, "Pagador " + QString::number(n));
    recibo(9, "2025-03-01");  // another year
    EXPECT_EQ(recibos::mayorNumero(2026), 5);
    EXPECT_EQ(recibos::mayorNumero(2024), 0);
    impresion::ImpresoraDePrueba prueba;
    const double L = prueba.impresora().ScaleHeight() - 1000;
    impresion::impresora().setFontName("Arial");
    impresion::impresora().setFontSize(10);
    impresion::impresora().setFontBold(true);
    const double banda = 0.2 * impresion::impresora().TextHeight();  // the title sits 0.2 h into its band
    const recibos::Serie s = recibos::imprimeSerie(2026, 0, 9);
    ASSERT_TRUE(s.resultado) << s.resultado.completo().toStdString();
    EXPECT_EQ(s.impresos, 4);
    EXPECT_EQ(s.paginas, 2);
    ASSERT_EQ(prueba.grabacion().documentos().size(), 1u) << "one job";
    auto y = [&](double d) { return QString::number(qRound(d + banda)); };
    EXPECT_EQ(cimas(prueba.grabacion()),
              (QStringList{"0:" + y(500), "0:" + y(500 + L / 3), "0:" + y(500 + 2 * L / 3), "1:" + y(500)}));
}

TEST_F(SerieRecibos, UnRangoSinRecibosLoDice) {
    recibo(7, "2026-03-01");
    impresion::ImpresoraDePrueba prueba;
    const recibos::Serie s = recibos::imprimeSerie(2026, 8, 20);
    EXPECT_EQ(s.resultado.texto, "No hay ningún recibo del 8 al 20 en el año 2026: no se ha impreso nada.");
    EXPECT_TRUE(prueba.grabacion().documentos().empty());
    EXPECT_EQ(recibos::imprimeSerie(2024, 1, 2).resultado.texto, "No existe la base de datos del año 2024.");
}

// A run whose job did not reach the printer printed nothing: no receipts,
// no pages, and why.
TEST_F(SerieRecibos, UnTrabajoQueNoSeEntregaNoCuentaNada) {
    for (int n = 1; n <= 10; ++n)
        recibo(n, "2026-03-01");
    impresion::ImpresoraDePrueba prueba;
    prueba.grabacion().fallaEntregas(true, QStringLiteral("no se puede escribir el fichero /x/r.pdf"));
    const recibos::Serie s = recibos::imprimeSerie(2026, 1, 10);
    EXPECT_FALSE(s.resultado);
    EXPECT_EQ(s.resultado.texto, "No se ha podido imprimir la serie de recibos: no se puede escribir el fichero /x/r.pdf");
    EXPECT_FALSE(s.cancelado);
    EXPECT_EQ(s.impresos, 0);
    EXPECT_EQ(s.paginas, 0);
}

}  // namespace
