// Invoices printed in series: the numbers as the boxes read them, the
// stored invoices of a range (gaps named, never printed), one print job or
// PDF file per invoice.

#include "tests/documents/agrupar/agrupar_prueba.h"

#include "documents/agrupar/facturas_serie.h"

namespace {

using documentos::Tipo;

// Stores a small set of invoices and checks the path from typed numbers to printed pages.
// leeNumero reads a box, facturasDe turns a range into the stored numbers and a message about the
// gaps, and imprime prints such a list. The recording printer keeps what was delivered, and each
// invoice has its number and series in the client's name, so the tests can tell from the pages
// which invoice came out and in what order.
class FacturasSerie : public prueba::Agrupar {
protected:
    void SetUp() override {
        Agrupar::SetUp();
        // 13 is left out to make a gap inside the range, and 11 is stored again in series B so
        // that mixing up the series would be noticed.
        for (int n : {10, 11, 12, 14})
            factura(n, QString(""));
        factura(11, QStringLiteral("B"));
    }
    static void factura(qint64 n, const QString& serie) {
        documentos::Documento d = documento(Tipo::Fact, n, {linea("A1", "1")}, serie);
        d.tercero.Nombre = QStringLiteral("Cliente %1%2").arg(n).arg(serie);
        d.clienteAplicado = d.tercero.Nombre;
        totales(d);
        // The save returns the number it used; the tests rely on exact numbers, so a different one
        // must stop here.
        ASSERT_EQ(guarda(d).numero, n);
    }
    // The client printed on each delivered document, in order.
    QStringList clientesImpresos() {
        QStringList r;
        // Adds one entry for each delivered document, even when no client text is found; that one
        // is empty, so a page without its client shows up as a mismatch.
        for (const auto& doc : entregados()) {
            QString cliente;
            for (const auto& pag : doc.paginas)
                for (const auto& op : pag.operaciones)
                    if (op.tipo == impresion::TipoOperacion::Texto && op.texto.startsWith(QStringLiteral("Cliente ")))
                        cliente = op.texto.trimmed();
            r.append(cliente);
        }
        return r;
    }
};

TEST_F(FacturasSerie, NumerosTecleados) {
    const struct {
        const char* texto;
        // Halves go to the even number: 12.5 gives 12 and 13.5 gives 14. Inner spaces are skipped,
        // and reading stops at the first letter. The eleven-digit number gives 0 although a qint64
        // could hold it.
        qint64 numero;
    } casos[] = {{"12.5", 12}, {"13.5", 14}, {"1 0", 10}, {"", 0}, {"x", 0}, {"7abc", 7}, {"99999999999", 0}};
    for (const auto& c : casos)
        EXPECT_EQ(facturasSerie::leeNumero(QString::fromUtf8(c.texto)), c.numero) << c.texto;
}

TEST_F(FacturasSerie, IntervaloConHuecos) {
    facturasSerie::Intervalo i = facturasSerie::facturasDe(2026, QString(""), 10, 12);
    EXPECT_EQ(i.numeros, QList<qint64>({10, 11, 12}));
    EXPECT_TRUE(i.mensaje.isEmpty());
    i = facturasSerie::facturasDe(2026, QString(""), 9, 16);
    EXPECT_EQ(i.numeros, QList<qint64>({10, 11, 12, 14}));
    // Neighbouring gaps are joined, so 15 and 16 become "15 a 16", while 9 and 13 stand alone.
    EXPECT_EQ(i.mensaje, QStringLiteral("No existen, y no se imprimen, las facturas 9, 13, 15 a 16."));
    // Three ways to find nothing, all with the same message: a range past the last invoice, a
    // reversed range and a year without invoices.
    for (const auto& [desde, hasta, ano] : {std::tuple{20, 30, 2026}, {12, 10, 2026}, {10, 12, 2020}})
        EXPECT_EQ(facturasSerie::facturasDe(ano, QString(""), desde, hasta).mensaje, facturasSerie::kNingunaFactura);
    EXPECT_EQ(facturasSerie::huecos({}, 1, 100, 2), QStringLiteral("1 a 100"));
    // The last argument limits the pieces named, not the numbers: 1 to 100 above is one piece,
    // while here the gaps 1, 3, 5, 7 and 9 are cut after two.
    EXPECT_EQ(facturasSerie::huecos({2, 4, 6, 8}, 1, 9, 2), QStringLiteral("1, 3, ..."));
    EXPECT_EQ(facturasSerie::ultimaFactura(2026), 14);
    const QString b = QStringLiteral("B");
    EXPECT_EQ(facturasSerie::ultimaFactura(2026, &b), 11);
    EXPECT_EQ(facturasSerie::ultimaFactura(2020), 0);
}

TEST_F(FacturasSerie, ImprimeCadaFacturaDeLaSerieEnOrden) {
    const facturasSerie::Impresion r = facturasSerie::imprime(2026, QString(""), {10, 11, 12}, QString());
    EXPECT_EQ(r.impresas, 3);
    EXPECT_TRUE(r.mensaje.isEmpty()) << r.mensaje.toStdString();
    EXPECT_EQ(clientesImpresos(), QStringList({"Cliente 10", "Cliente 11", "Cliente 12"}));
}

// Three invoices on a layout holding values out of their range print as
// they always did, and the run says what the layout holds once.
TEST_F(FacturasSerie, UnDisenoFueraDeRangoSeDiceUnaVezPorTodaLaSerie) {
    prueba::escribeLineasDiseno(QStringLiteral("ConfImpFact.ini"), prueba::kEnRango);
    facturasSerie::Impresion r = facturasSerie::imprime(2026, QString(""), {10, 11, 12}, QString());
    EXPECT_EQ(r.aviso, QString());
    // Kept as the reference: the second run must draw exactly the same with the out-of-range
    // layout.
    const QStringList antes = m_impresora.volcado();

    prueba::escribeLineasDiseno(QStringLiteral("ConfImpFact.ini"), prueba::kFueraDeRango);
    // Without this the second dump would also contain the first three invoices.
    m_impresora.grabacion().borra();
    r = facturasSerie::imprime(2026, QString(""), {10, 11, 12}, QString());
    EXPECT_EQ(r.impresas, 3);
    EXPECT_TRUE(r.mensaje.isEmpty()) << r.mensaje.toStdString();
    EXPECT_EQ(r.aviso, prueba::avisosFueraDeRango(QStringLiteral("ConfImpFact.ini")).join(u'\n'));
    EXPECT_EQ(m_impresora.volcado(), antes);
}

TEST_F(FacturasSerie, UnPdfPorFactura) {
    m_impresora.impresora().usaFicheroPdf();
    const QString pdf = prueba::ruta(QStringLiteral("Facturas.pdf"));
    const facturasSerie::Impresion r = facturasSerie::imprime(2026, QStringLiteral("B"), {11}, pdf);
    EXPECT_EQ(r.impresas, 1);
    ASSERT_EQ(entregados().size(), 1u);
    // The number goes before the extension, so invoices of one run do not overwrite each other. A
    // path without an extension gets ".pdf" added, as the "/x/f" case shows.
    EXPECT_EQ(entregados()[0].rutaPdf, prueba::ruta(QStringLiteral("Facturas-11.pdf")));
    EXPECT_EQ(clientesImpresos(), QStringList({"Cliente 11B"}));
    EXPECT_EQ(facturasSerie::rutaPdfDe(QStringLiteral("/x/f"), QStringLiteral("3")), QStringLiteral("/x/f-3.pdf"));
    // A number deleted since it was listed is named, the others print.
    const facturasSerie::Impresion s = facturasSerie::imprime(2026, QString(""), {13, 14}, QString());
    // SetUp never stores 13, which plays the deleted invoice; only 14 counts as printed.
    EXPECT_EQ(s.impresas, 1);
    EXPECT_EQ(s.mensaje, QStringLiteral("No se pudieron imprimir las facturas: 13 (ya no existe)."));
}

}  // namespace
