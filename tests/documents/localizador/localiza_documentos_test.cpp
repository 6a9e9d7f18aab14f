// The document locator's search over the year files: the filters as bound
// conditions, the years in order, the sums, the row colours.

#include "core/datos/bases.h"
#include "documents/localizador/localiza_documentos.h"
#include "tests/documents/almacen_prueba.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using documentos::Tipo;
using localizaDocumentos::Filtro;

// Calls the search directly, with no window. The rows are written with plain SQL, so the results
// do not depend on the code that saves documents.
class LocalizaDocumentos : public prueba::Almacen {
protected:
    void SetUp() override {
        prueba::Almacen::SetUp();
        // The tests write to 2025 and 2026 without further preparation, but the 2024 file has to
        // be created before a row can go into it.
        ASSERT_TRUE(Basico::Crea_Base_Ano(2024));
    }
    // A header as another station's program would have stored it.
    static void cabecera(Tipo tipo, qint64 numero, const QString& fecha, const QString& cliente, const QVariant& total,
                         double base, const QVariant& pago = QVariant(), const QString& serie = QString(""),
                         const QVariant& nserie = QVariant(), const QVariant& numeroT = QVariant()) {
        const int ano = fecha.right(4).toInt();
        // Turns "05/03/2024" into "2024-03-05 00:00:00"; the year also chooses the file that the
        // row goes into.
        const QString iso = fecha.right(4) + u'-' + fecha.mid(3, 2) + u'-' + fecha.left(2) + QStringLiteral(" 00:00:00");
        // The table is the prefix Gral plus the code of the kind. A total that is not given is
        // stored as null in both currencies, not as zero. Technician and state are the same in
        // each row, so a filter on them takes all or nothing.
        ejecuta(QStringLiteral("INSERT INTO Gral") + documentos::codigo(tipo) +
                    QStringLiteral(" (Numero, NumeroT, Serie, Fecha, DNI, Cliente, TotalMon1, TotalMon2, Importe, "
                                   "Pago, NSerie, Tecnico, Estado) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                {numero, numeroT, serie, iso, QStringLiteral("X%1").arg(numero), cliente, total,
                 total.isValid() ? QVariant(total.toDouble() * 2) : QVariant(), base, pago, nserie,
                 QStringLiteral("Luis"), QStringLiteral("Pendiente")},
                ano);
    }
    // Adds a detail line with a serial number. It belongs to a header by number and series
    // together, and it can be written without that header existing.
    static void lineaSerie(Tipo tipo, int ano, qint64 numero, const QString& serie, const QString& nserie) {
        ejecuta(QStringLiteral("INSERT INTO Det") + documentos::codigo(tipo) +
                    QStringLiteral(" (Numero, Serie, CBarras, NSerie) VALUES (?, ?, 'A1', ?)"),
                {numero, serie, nserie}, ano);
    }
    // The default range covers the three year files. kTodas lifts the condition on the series; a
    // series such as "B" would narrow the result.
    static Filtro filtro(Tipo tipo = Tipo::Fact, QDate desde = QDate(2024, 1, 1), QDate hasta = QDate(2026, 5, 10)) {
        Filtro f;
        f.tipo = tipo;
        f.desde = desde;
        f.hasta = hasta;
        f.serie = localizaDocumentos::kTodas;
        return f;
    }
    static QStringList numeros(const localizaDocumentos::Resultado& r) {
        QStringList l;
        for (const auto& x : r.filas)
            l.append(QString::number(x.numero));
        return l;
    }
};

// Years go upwards while the numbers inside each year go downwards, so the list is not sorted by
// number as a whole: 3, 2, 1, then 5, 4, then 9.
TEST_F(LocalizaDocumentos, LosAnosEnOrdenElMayorNumeroPrimeroYCadaAnoEmpiezaEnBlanco) {
    // Stored neither upwards nor downwards, so the expected order cannot come from the order of
    // insertion.
    for (int n : {3, 1, 2})
        cabecera(Tipo::Fact, n, "05/03/2024", "Ana", 12.1, 10);
    cabecera(Tipo::Fact, 5, "05/03/2025", "Ana", 12.1, 10);
    // Number 4 has a later date than number 5 and still comes after it: inside a year the number
    // decides, not the date.
    cabecera(Tipo::Fact, 4, "06/03/2025", "Ana", 12.1, 10);
    cabecera(Tipo::Fact, 9, "01/05/2026", "Ana", 12.1, 10);
    const auto r = localizaDocumentos::busca(filtro());
    ASSERT_TRUE(r.resultado) << r.resultado.completo().toStdString();
    EXPECT_EQ(numeros(r), (QStringList{"3", "2", "1", "5", "4", "9"}));
    QList<bool> blancas;
    for (const auto& x : r.filas)
        blancas.append(x.blanca);
    // The colour changes from row to row and starts white again with each year: three rows of
    // 2024, two of 2025, one of 2026.
    EXPECT_EQ(blancas, (QList<bool>{true, false, true, true, false, true}));
    EXPECT_EQ(r.filas.at(0).fecha, "05/03/2024");
    EXPECT_EQ(r.filas.at(3).ano, 2025);
    // Six invoices: 6 × 10 = 60.00 of base, 6 × 12.10 = 72.60 in total, and the difference of
    // 12.60 in taxes.
    EXPECT_EQ(r.textoBase, "60.00");
    EXPECT_EQ(r.textoTotal, "72.60");
    EXPECT_EQ(r.textoImpuestos, "12.60");
}

TEST_F(LocalizaDocumentos, RangosSinNadaDanCero) {
    cabecera(Tipo::Fact, 1, "05/03/2025", "Ana", 12.1, 10);
    struct Caso {
        QDate desde, hasta;
    };
    // Years without a file; a start in a later year than the end; a start
    // after the end in the same year.
    for (const Caso& c : {Caso{{2019, 1, 1}, {2020, 12, 31}}, Caso{{2026, 1, 1}, {2025, 12, 31}},
                          Caso{{2025, 6, 1}, {2025, 1, 1}}}) {
        const auto r = localizaDocumentos::busca(filtro(Tipo::Fact, c.desde, c.hasta));
        // A range with nothing in it is a good result with no rows, not an error, and its sums
        // read "0.00" rather than being empty.
        EXPECT_TRUE(r.resultado);
        EXPECT_TRUE(r.filas.isEmpty());
        EXPECT_EQ(r.textoTotal, "0.00");
        EXPECT_EQ(r.textoBase, "0.00");
        EXPECT_EQ(r.textoImpuestos, "0.00");
    }
    // Both ends of the range count.
    EXPECT_EQ(localizaDocumentos::busca(filtro(Tipo::Fact, {2025, 3, 5}, {2025, 3, 5})).filas.size(), 1);
}

// Each case fills the boxes as a user would type them and compares the numbers found. Texts with
// quotes, "%" or SQL words have to be taken as letters to look for.
TEST_F(LocalizaDocumentos, LasCajasComoCondicionesLigadas) {
    cabecera(Tipo::Fact, 1, "01/04/2026", "Ana García", 1, 1);
    cabecera(Tipo::Fact, 2, "01/04/2026", "Anabel", 1, 1);
    cabecera(Tipo::Fact, 3, "01/04/2026", "O'Brien", 1, 1);
    cabecera(Tipo::Fact, 4, "01/04/2026", "50% Rebajas", 1, 1);
    cabecera(Tipo::Fact, 5, "01/04/2026", "Juana", 1, 1);
    cabecera(Tipo::Fact, 7, "01/04/2026", "Serie A", 1, 1, QVariant(), "A");
    // Number 7 exists twice, in another series and another year, so that a search by number alone
    // has to give both and the series has to choose one.
    cabecera(Tipo::Fact, 7, "01/04/2025", "Serie B", 1, 1, QVariant(), "B");
    struct Caso {
        const char* cliente;
        const char* numero;
        const char* serie;
        QStringList esperados;
    };
    // The expected numbers are in the order of the result: "Ana*" gives 2 before 1. "*ana" finds
    // Juana but not Ana García, whose name does not end in those letters.
    const Caso casos[] = {
        {"Ana*", "", "Todas", {"2", "1"}},         // the first letters and "*"
        {"Ana", "", "Todas", {}},                  // a plain name is the whole name
        {"Ana García", "", "Todas", {"1"}},
        {"*ana", "", "Todas", {"5"}},              // "*" anywhere
        {"O'Brien", "", "Todas", {"3"}},           // an apostrophe like any other letter
        {"50%", "", "Todas", {}},                  // "%" is no wildcard
        {"50% Rebajas", "", "Todas", {"4"}},
        {"", "7", "Todas", {"7", "7"}},            // a number in every series and year
        {"", "7", "B", {"7"}},
        {"", " 7 ", "Todas", {"7", "7"}},
        {"", "1 Or 1=1", "Todas", {}},             // no number: nothing, not everything
        {"", "7a", "Todas", {}},
        {"", "0", "Todas", {}},
        {"", "99", "Todas", {}},
        {"x' OR '1'='1", "", "Todas", {}},
    };
    for (const Caso& c : casos) {
        // The range starts in 2025 so that both documents with number 7 are inside it.
        Filtro f = filtro(Tipo::Fact, {2025, 1, 1});
        f.cliente = QString::fromUtf8(c.cliente);
        f.numero = QString::fromUtf8(c.numero);
        f.serie = QString::fromUtf8(c.serie);
        const auto r = localizaDocumentos::busca(f);
        EXPECT_TRUE(r.resultado) << c.cliente;
        EXPECT_EQ(numeros(r), c.esperados) << c.cliente << " / " << c.numero;
    }
    Filtro f = filtro();
    f.tecnico = "Luis";
    f.estado = "Pendiente";
    // The seven rows stored above all carry this technician and this state, so nothing is filtered
    // out until the state changes.
    EXPECT_EQ(localizaDocumentos::busca(f).filas.size(), 7);
    f.estado = "Entregado";
    EXPECT_TRUE(localizaDocumentos::busca(f).filas.isEmpty());
    // The statement holds no typed text: every value is bound.
    f = filtro();
    f.cliente = "x' OR '1'='1";
    f.numero = "7";
    localizador::Sentencia s;
    // sentencia() returns false when the number box holds no number, as the last line checks. That
    // lets a search end with no rows instead of running without the condition.
    ASSERT_TRUE(localizaDocumentos::sentencia(f, &s));
    EXPECT_FALSE(s.sql.contains("OR '1'")) << s.sql.toStdString();
    EXPECT_TRUE(s.sql.endsWith("ORDER BY \"Numero\" DESC")) << s.sql.toStdString();
    f.numero = "1 Or 1=1";
    EXPECT_FALSE(localizaDocumentos::sentencia(f, &s));
}

// The first character of Pago tells whether a repair is pending: "0Efectivo" is and "1Efectivo" is
// not, and a null one is not listed either. A serial number is looked for in the header and in the
// detail lines.
TEST_F(LocalizaDocumentos, PendientesYNumerosDeSerie) {
    cabecera(Tipo::Reps, 1, "01/04/2026", "A", 1, 1, "0Efectivo");
    cabecera(Tipo::Reps, 2, "01/04/2026", "A", 1, 1, "1Efectivo");
    cabecera(Tipo::Reps, 3, "01/04/2026", "A", 1, 1, QVariant());
    cabecera(Tipo::Reps, 4, "01/04/2026", "A", 1, 1, "0Tarjeta", "", "SN-100");
    cabecera(Tipo::Reps, 5, "01/04/2026", "A", 1, 1, "0", "X");
    // The number searched for stands in the middle of this one, so finding it shows that part of a
    // serial number is enough.
    lineaSerie(Tipo::Reps, 2026, 5, "X", "ZZ-SN-100-9");
    // Number 6 of another series holds the line, not number 5 of X.
    cabecera(Tipo::Reps, 5, "01/04/2026", "A", 1, 1, "0", "Y");
    lineaSerie(Tipo::Reps, 2026, 6, "X", "SN-100");
    Filtro f = filtro(Tipo::Reps);
    f.pendientes = true;
    EXPECT_EQ(numeros(localizaDocumentos::busca(f)), (QStringList{"5", "5", "4", "1"}));
    f.pendientes = false;
    f.nserie = "SN-100";
    const auto r = localizaDocumentos::busca(f);
    // Number 4 matches by its header and number 5 of series X by its detail line. Number 5 of
    // series Y has to stay out: it shares only the number with the line that matches.
    EXPECT_EQ(numeros(r), (QStringList{"5", "4"}));
    EXPECT_EQ(r.filas.at(0).serie, "X");
    // As a wildcard, "SN-10%" would match "SN-100"; no rows means that the sign is searched for as
    // it stands.
    f.nserie = "SN-10%";  // literal
    EXPECT_TRUE(localizaDocumentos::busca(f).filas.isEmpty());
}

TEST_F(LocalizaDocumentos, NumerosDeTextoMonedaTotalesNulosYSumasEnDoble) {
    // The last argument is the text number. This row has one, the second has an empty text and the
    // third a null.
    cabecera(Tipo::Fact, 1, "01/04/2026", "A", 123456.78, 100000.10, QVariant(), "", QVariant(), "F-2026-1");
    cabecera(Tipo::Fact, 2, "01/04/2026", "A", 123456.78, 100000.10, QVariant(), "", QVariant(), "");
    cabecera(Tipo::Fact, 3, "01/04/2026", "A", 123456.78, 100000.10);
    cabecera(Tipo::Fact, 4, "01/04/2026", "A", QVariant(), 5);
    Filtro f = filtro();
    // With this set the row shows the text number if there is one and otherwise the plain number,
    // while the field numero keeps the real number in both cases.
    f.textoNumero = true;
    auto r = localizaDocumentos::busca(f);
    // The highest number comes first, so row 3 is document 1 and row 0 is document 4, the one with
    // the null total.
    ASSERT_EQ(r.filas.size(), 4);
    EXPECT_EQ(r.filas.at(3).numeroVisible, "F-2026-1");
    EXPECT_EQ(r.filas.at(2).numeroVisible, "2");
    EXPECT_EQ(r.filas.at(3).numero, 1);
    // A null total lists nothing and adds nothing; its base counts.
    EXPECT_EQ(r.filas.at(0).total, "");
    EXPECT_EQ(r.filas.at(0).impuestos, "");
    EXPECT_EQ(r.filas.at(0).base, "5.00");
    // In single precision these sums lose their cents.
    EXPECT_EQ(r.textoTotal, "370370.34");
    EXPECT_EQ(r.textoBase, "300005.30");
    // Three rows of 123456.78 - 100000.10 = 23456.68 make 70370.04. Total less base would give
    // 70365.04, because the base of 5 counts although its row has no total: the taxes have to be
    // summed row by row.
    EXPECT_EQ(r.textoImpuestos, "70370.04");
    f.moneda = "2";
    r = localizaDocumentos::busca(f);
    // The second currency is stored as twice the first, 2 × 123456.78. The base stays as it was:
    // the currency changes only the column that the total is read from.
    EXPECT_EQ(r.filas.at(1).total, "246913.56");
    EXPECT_EQ(r.filas.at(1).base, "100000.10");
}

// Base and taxes add what the rows show; the total adds the stored totals.
TEST_F(LocalizaDocumentos, BaseEImpuestosSumanLoQueMuestranLasFilas) {
    // Each 0.004 shows as 0.00, so these three rows add nothing to the base, while the total takes
    // them as stored: 3 × 0.004 = 0.012.
    cabecera(Tipo::Fact, 1, "01/04/2026", "A", 0.004, 0.004);
    cabecera(Tipo::Fact, 2, "01/04/2026", "A", 0.004, 0.004);
    cabecera(Tipo::Fact, 3, "01/04/2026", "A", 0.004, 0.004);
    cabecera(Tipo::Fact, 4, "01/04/2026", "A", -12.1, -10);          // a credit note
    cabecera(Tipo::Fact, 5, "01/04/2026", "A", 1e15, 1e14);           // too long for whole cents
    const auto r = localizaDocumentos::busca(filtro());
    ASSERT_EQ(r.filas.size(), 5);
    EXPECT_EQ(r.filas.at(1).base, "-10.00");
    EXPECT_EQ(r.filas.at(1).impuestos, "-2.10");
    EXPECT_EQ(r.filas.at(4).base, "0.00");
    // Near 1e15 neighbouring doubles are 0.125 apart, so the expected texts are worked out with
    // the same arithmetic and importe() instead of being written out. The base is 1e14 - 10 and
    // the taxes are 1e15 - 1e14 less the 2.10 of the credit note.
    EXPECT_EQ(r.textoBase, localizaDocumentos::importe(1e14 - 10));
    EXPECT_EQ(r.textoImpuestos, localizaDocumentos::importe(9e14 - 2.1));
    EXPECT_EQ(r.textoTotal, localizaDocumentos::importe(1e15 - 12.1 + 0.012));
}

// The invoice is in 2026 and the damaged file is 2025, an earlier year of the range. The search
// must end in an error that names the file, with no rows and zero sums, so that a partial list is
// not taken for a full one.
TEST_F(LocalizaDocumentos, UnAnoIlegibleParaLaBusquedaYLoNombra) {
    cabecera(Tipo::Fact, 1, "01/04/2026", "A", 1, 1);
    {
        // The braces close the file before the search, so the 4096 bytes that are no database are
        // really on disk by then.
        QFile f(prueba::ruta("2025.mdb"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
    }
    const auto r = localizaDocumentos::busca(filtro());
    EXPECT_FALSE(r.resultado);
    EXPECT_TRUE(r.resultado.completo().contains("2025.mdb")) << r.resultado.completo().toStdString();
    EXPECT_TRUE(r.filas.isEmpty());
    EXPECT_EQ(r.textoTotal, "0.00");
}

// The table is compared position by position, so a change in its order fails here just as a
// changed value does.
TEST_F(LocalizaDocumentos, LasOchoAperturas) {
    struct Caso {
        const char* clave;
        Tipo tipo;
        // 1 for the kinds on the sales side, -1 for the two on the purchase side, and 0 for quotes
        // and orders.
        int signo;
        // The title that the document window gets when a found document is shown, as against the
        // title of the locator itself in the field below.
        const char* futuro;
        const char* caption;
    };
    const Caso casos[] = {
        {"mnuLocReps", Tipo::Reps, 1, "Reparaciones", "Localización de Reparaciones"},
        {"mnuLocPres", Tipo::Pres, 0, "Presupuestos", "Localización de Presupuestos"},
        {"mnuLocAlbs", Tipo::Alb, 1, "Albaranes", "Localización de Albaranes"},
        {"mnuLocTickets", Tipo::Ticket, 1, "Tickets", "Localización de Tickets"},
        {"mnuLocFact", Tipo::Fact, 1, "Facturas", "Localización de Facturas"},
        {"mnuLocCompras", Tipo::Compras, -1, "Compras", "Localización de Facturas de Compra"},
        {"mnulocal", Tipo::ACompra, -1, "Albaranes de compra", "Localización de albaranes de compra"},
        {"mnuloped", Tipo::Ped, 0, "Pedidos", "Localización de pedidos"},
    };
    const auto& a = localizaDocumentos::aperturas();
    // Has to be an ASSERT: the loop indexes both tables with the same counter, and a longer list
    // would read past the end of casos.
    ASSERT_EQ(a.size(), int(std::size(casos)));
    for (int i = 0; i < a.size(); ++i) {
        // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(a.at(i).clave, casos[i].clave);
        EXPECT_EQ(a.at(i).tipo, casos[i].tipo);
        EXPECT_EQ(a.at(i).Corrector, casos[i].signo) << casos[i].clave;
        EXPECT_EQ(a.at(i).Futuro_Caption, QString::fromUtf8(casos[i].futuro));
        EXPECT_EQ(a.at(i).caption, QString::fromUtf8(casos[i].caption));
    }
}

}  // namespace
