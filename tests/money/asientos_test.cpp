// The journal entries of a period and their two targets: the records of a
// sale and a purchase, the walk over the year files, the numbering, the
// diary's bytes field by field, the table's rows, the settings file, and
// what is refused before anything is written.

#include "tests/money/asientos_prueba.h"

#include "core/datos/ConfGralEstado.h"
#include "core/datos/revision_bases.h"
#include "money/informes/ajustes_conta.h"
#include "money/informes/asientos.h"
#include "money/informes/asientos_access.h"
#include "money/informes/asientos_contaplus.h"
#include "money/informes/exportacion_asientos.h"
#include "platform/vb/ansi.h"
#include "tests/common/modos_prueba.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace {

using asientos::Registro_Asiento;

// Follows an invoice from its header in a year file to the exported bytes or rows.
// registrosDeFactura turns one invoice into two records, construye gathers and numbers those of a
// period, and Exporta_Asientos writes them to the target chosen in Campos. Comprueba_Datos and
// destinoNoValido are asked beforehand and answer with the reason for a refusal, or with nothing.
// Several tests share one invoice, built in memory by ejemplo or stored with venta, so the figures
// in both places have to stay equal.
const QDate kDia(2016, 3, 3);

// The example invoice: number 12 of 03/03/2016, 116 with a base of 100, 16 %.
asientos::Factura ejemplo(bool compra = false) {
    // The surcharge is not set here; the expected lines count on its default being zero.
    asientos::Factura f;
    f.compra = compra;
    f.numero = 12;
    f.fecha = kDia;
    f.total = 116;
    f.base = 100;
    f.iva = 16;
    return f;
}

class Asientos : public prueba::Asientos {
protected:
    // The defaults cover the whole of 2016 starting at number 1. The route is kept as typed,
    // because exporta is the one that resolves it, and the accounts stay at their own defaults.
    static asientos::Campos campos(const QString& ruta, asientos::Destino destino,
                                   const QString& desde = "01/01/2016", const QString& hasta = "31/12/2016",
                                   const QString& inicio = "1") {
        asientos::Campos c;
        c.ajustes.ruta = ruta;
        c.fechaIni = desde;
        c.fechaFin = hasta;
        c.numeracion = inicio;
        c.destino = destino;
        return c;
    }
    // Goes to the writer without calling Comprueba_Datos first, so a test can reach failures that
    // those checks would have stopped. A bare name such as diario.txt is resolved to the data
    // folder.
    static asientos::Exportacion exporta(const asientos::Campos& c) {
        return asientos::Exporta_Asientos(c, asientos::rutaExportacion(c.ajustes.ruta));
    }
    // Every name in the data folder, hidden ones too (a scratch file left).
    static QStringList nombres() {
        return QDir(entorno::carpetaPrueba()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    static QList<QByteArray> lineas(const QByteArray& texto) {
        QList<QByteArray> r = texto.split('\n');
        if (!r.isEmpty() && r.last().isEmpty())
            r.removeLast();
        return r;
    }
};

TEST_F(Asientos, LasCuatroLineasDeUnaVentaYUnaCompra) {
    const asientos::Cuentas k;
    const QList<Registro_Asiento> v = asientos::registrosDeFactura(ejemplo(), k, 7);
    // One invoice uses up two consecutive entry numbers, one for each record: 7 for the 700
    // account and 8 for the 570 account. Whoever numbers the next invoice has to advance by two.
    ASSERT_EQ(v.size(), 2);
    const Registro_Asiento& s1 = v[0];
    const Registro_Asiento& s2 = v[1];
    EXPECT_EQ(s1.Asien, 7);
    EXPECT_EQ(s1.SubCta, "700000000000");
    EXPECT_EQ(s1.Contra, "477000000000");
    EXPECT_EQ(s1.Concepto, QStringLiteral("Factura Venta nº 12      "));
    EXPECT_EQ(s1.PtaDebe, 0);
    EXPECT_EQ(s1.EuroDebe, 0);
    // Pesetas are the euro amount times the fixed rate: 116 x 166.386 = 19300.776. The record
    // keeps all the decimals; rounding to 19300,78 happens only when the diary line is composed.
    EXPECT_DOUBLE_EQ(s1.PtaHaber, 116 * 166.386);
    EXPECT_EQ(s1.EuroHaber, 116);
    EXPECT_DOUBLE_EQ(s1.BaseImpo, 100 * 166.386);
    EXPECT_EQ(s1.BaseEuro, 100);
    EXPECT_EQ(s1.Iva, 16);
    EXPECT_EQ(s1.Factura, 12);
    EXPECT_EQ(s1.MonedaUso, 2);
    EXPECT_EQ(s2.Asien, 8);
    EXPECT_EQ(s2.SubCta, "570000000000");
    EXPECT_EQ(s2.Contra, "000000000000");
    EXPECT_DOUBLE_EQ(s2.PtaDebe, 116 * 166.386);
    EXPECT_EQ(s2.EuroDebe, 116);
    // The second record repeats the total on the opposite side and leaves base, rate and surcharge
    // at zero. A zero sum proves this as long as no negative amount cancels another.
    EXPECT_EQ(s2.PtaHaber + s2.EuroHaber + s2.BaseImpo + s2.BaseEuro + s2.Iva + s2.Recequiv, 0);
    EXPECT_EQ(s2.Concepto, s1.Concepto);

    const QList<Registro_Asiento> c = asientos::registrosDeFactura(ejemplo(true), k, 9);
    // A purchase swaps the sides: 600 takes the total as debit and 570 as credit. The side depends
    // on the compra flag, and the amounts keep their sign.
    EXPECT_EQ(c[0].SubCta, "600000000000");
    EXPECT_EQ(c[0].Contra, "472000000000");
    EXPECT_DOUBLE_EQ(c[0].PtaDebe, 116 * 166.386);
    EXPECT_EQ(c[0].EuroDebe, 116);
    EXPECT_EQ(c[0].PtaHaber, 0);
    EXPECT_EQ(c[0].BaseEuro, 100);
    EXPECT_EQ(c[0].Concepto, QStringLiteral("Factura Compra nº 12     "));
    EXPECT_EQ(c[1].SubCta, "570000000000");
    EXPECT_EQ(c[1].EuroHaber, 116);
    EXPECT_EQ(c[1].EuroDebe + c[1].BaseEuro + c[1].Iva, 0);
}

TEST_F(Asientos, CodigosYConceptosASuAncho) {
    // Codes are filled with zeros on the right up to 12 characters, and longer ones keep their
    // first 12. Spaces count as characters and are not trimmed, so two of them leave room for ten
    // zeros.
    EXPECT_EQ(asientos::codigoCuenta("57"), "570000000000");
    EXPECT_EQ(asientos::codigoCuenta("12345678901234"), "123456789012");
    EXPECT_EQ(asientos::codigoCuenta(""), "000000000000");
    EXPECT_EQ(asientos::codigoCuenta("  "), "  0000000000");
    asientos::Factura f = ejemplo();
    f.numero = 123456789;
    // The concept is always 25 characters. "Factura Venta nº " takes 17 and leaves 8 for the
    // number, while "Factura Compra nº " takes 18 and leaves 7, so the last digits of a long
    // number are lost here.
    EXPECT_EQ(asientos::concepto(f), QStringLiteral("Factura Venta nº 12345678"));
    f.compra = true;
    EXPECT_EQ(asientos::concepto(f), QStringLiteral("Factura Compra nº 1234567"));
    // With false the filling goes on the left, 7 to 007. A text already longer than the width
    // comes back whole, so a caller that needs a fixed width has to cut it itself.
    EXPECT_EQ(asientos::Rellena_Cadena("7", u'0', 3, false), "007");
    EXPECT_EQ(asientos::Rellena_Cadena("1234", u'0', 3, true), "1234");
}

TEST_F(Asientos, ElPrimerNumeroTecleado) {
    struct Caso {
        const char* texto;
        double inicio;
    };
    // Halves round to the even number: 12.5 gives 12 but 13.5 gives 14. The point is a decimal
    // mark and not a thousands separator, so "1.000" is 1, and a leading space is ignored.
    for (const Caso& c : {Caso{"12.5", 12}, {"13.5", 14}, {"12,5", 12}, {"1.000", 1}, {" 7", 7}})
        EXPECT_EQ(asientos::numeroInicial(QString::fromUtf8(c.texto)), c.inicio) << c.texto;
    asientos::Campos c = campos("a.txt", asientos::Destino::ContaPlus);
    // The whole text has to be a number: "7 abc" is refused rather than read as 7. The notice also
    // names the field at fault.
    for (const char* malo : {"7 abc", "", "abc"}) {
        c.numeracion = QString::fromUtf8(malo);
        const std::optional<asientos::Aviso> a = asientos::Comprueba_Datos(c);
        ASSERT_TRUE(a) << malo;
        EXPECT_EQ(a->campo, asientos::Campo::Numeracion);
        EXPECT_EQ(a->texto, "El comienzo de numeración no es válido.");
    }
    c.numeracion = "-1";
    EXPECT_EQ(asientos::Comprueba_Datos(c)->texto, "El comienzo de numeración no puede ser negativo.");
    // The ceiling of 999999 matches the diary line, where the entry number has six positions.
    c.numeracion = "1000000";
    EXPECT_EQ(asientos::Comprueba_Datos(c)->texto, "El comienzo de numeración no puede pasar de 999999.");
    // A fraction is accepted by the check, and numeroInicial then makes it 12.
    c.numeracion = "12.5";
    EXPECT_FALSE(asientos::Comprueba_Datos(c));
}

TEST_F(Asientos, TresVentasYDosComprasDesdeElSiete) {
    venta(1, "2016-02-29", 10, 8);  // the day before: out
    venta(3, "2016-03-01", 30, 25);
    compra(8, "2016-03-02", 80, 70);
    venta(2, "2016-03-31", 20, 16);
    compra(9, "2016-03-31", 90, 75);
    venta(4, "2016-03-15", 40, 33);
    venta(5, "2016-04-01", 50, 41);  // the day after: out
    // The year is passed by hand because the fixture otherwise takes it from the first four
    // characters of the date, and a null date would give 0.
    factura(false, 6, QVariant(), 60, 50, 16, 0, 2016);  // no date: never taken
    const asientos::Entradas e =
        asientos::construye({QDate(2016, 3, 1), QDate(2016, 3, 31)}, asientos::Cuentas{}, 7);
    // Both limits belong to the period: sale 3 falls on the first day, and sale 2 and purchase 9
    // on the last. Five invoices at two records each take the numbers 7 to 16.
    ASSERT_TRUE(e.resultado) << e.resultado.completo().toStdString();
    QStringList hecho;
    for (const Registro_Asiento& r : e.registros)
        hecho << QStringLiteral("%1 %2 %3").arg(r.Asien).arg(r.SubCta.left(3)).arg(r.Factura);
    // In the order stored: the sales, then the purchases.
    EXPECT_EQ(hecho, (QStringList{"7 700 3", "8 570 3", "9 700 2", "10 570 2", "11 700 4", "12 570 4", "13 600 8",
                                  "14 570 8", "15 600 9", "16 570 9"}));
}

TEST_F(Asientos, DosAnosUnoTrasOtroYLosQueFaltanNoDanNada) {
    // The 2016 sale is stored before the 2015 one but must come out after it: the walk goes year
    // by year, and the order of storage counts only within a year file. Numbering runs on across
    // the files, so the fourth record is number 4.
    venta(1, "2016-01-10", 10, 8);
    venta(7, "2015-12-20", 70, 60);
    compra(2, "2015-12-14", 20, 16);  // before the 15th: out
    const asientos::Entradas e =
        asientos::construye({QDate(2015, 12, 15), QDate(2016, 1, 15)}, asientos::Cuentas{}, 1);
    ASSERT_TRUE(e.resultado);
    ASSERT_EQ(e.registros.size(), 4);
    EXPECT_EQ(e.registros[0].Factura, 7);
    EXPECT_EQ(e.registros[0].Fecha, QDate(2015, 12, 20));
    EXPECT_EQ(e.registros[2].Factura, 1);
    EXPECT_EQ(e.registros[3].Asien, 4);
    // A first date after the last reads no year.
    EXPECT_TRUE(asientos::construye({QDate(2017, 1, 1), QDate(2016, 1, 1)}, {}, 1).registros.isEmpty());
}

TEST_F(Asientos, ImportesNulosCuentanCero) {
    // The date is valid, so the invoice is taken although its total, base, rate and surcharge are
    // all null. It still yields its two records.
    factura(false, 3, "2016-05-05", QVariant(), QVariant(), QVariant(), QVariant());
    const asientos::Entradas e = asientos::construye({QDate(2016, 1, 1), QDate(2016, 12, 31)}, {}, 1);
    ASSERT_EQ(e.registros.size(), 2);
    EXPECT_EQ(e.registros[0].PtaHaber + e.registros[0].BaseImpo + e.registros[0].Iva + e.registros[0].Recequiv, 0);
    // The line must keep its full width: a null written as empty text would shift every field
    // after it.
    EXPECT_EQ(asientos::lineaContaPlus(e.registros[0]).size(), asientos::kLargoLinea);
}

TEST_F(Asientos, LosFicherosDelAnoSoloSeLeen) {
    venta(12, "2016-03-03", 116, 100);
    // The copy of the bytes catches what a successful result cannot show, such as a file altered
    // just by being opened.
    const QByteArray antes = entorno::lee("2016.mdb");
    {
        prueba::SoloLectura cerrado(entorno::ruta("2016.mdb"));
        if (!cerrado.hecho())
            GTEST_SKIP() << "this file system cannot make a file read-only";
        // With the year file closed to writing, a reading that needed write access would show up
        // here as a failed result.
        const asientos::Entradas e = asientos::construye({QDate(2016, 1, 1), QDate(2016, 12, 31)}, {}, 1);
        ASSERT_TRUE(e.resultado) << e.resultado.completo().toStdString();
        EXPECT_EQ(e.registros.size(), 2);
    }
    EXPECT_EQ(entorno::lee("2016.mdb"), antes);
}

TEST_F(Asientos, UnAnoIlegibleParaLaExportacionNombrandolo) {
    venta(1, "2015-03-03", 10, 8);
    // These bytes are no database. The readable 2015 file comes first in the walk, so the failure
    // arrives when there may already be records from it; none may reach the target, which keeps
    // its old text, and the message names the year file to blame.
    entorno::escribe("2016.mdb", QByteArray(4096, 'x'));
    entorno::escribe("viejo.txt", "antes");
    const asientos::Exportacion x =
        exporta(campos("viejo.txt", asientos::Destino::ContaPlus, "01/01/2015", "31/12/2016"));
    EXPECT_EQ(x.estado, asientos::Exportacion::Estado::Fallida);
    EXPECT_TRUE(x.resultado.texto.contains("2016.mdb")) << x.resultado.texto.toStdString();
    EXPECT_EQ(entorno::lee("viejo.txt"), "antes");
}

// Lines S1 and S2 of the example, composed by hand from the layout.
const QByteArray kS1 = QByteArray("000001") + "03/03/16" + "700000000000" + "477000000000" + "0000000000000,00" +
                       "Factura Venta n\xBA 12      " + "0000000019300,78" + "00000012" + "0000000016638,60" +
                       "16,00" + "00,00" + QByteArray(20, ' ') + "000000" + "0" + "000000" + "0000000000000.00" +
                       "0000000000000.00" + "0000000000000.00" + QByteArray(11, ' ') + "0000000000000.00" + "2" +
                       "0000000000000,00" + "0000000000116,00" + "0000000000100,00" + " " + QByteArray(10, ' ');
// The second line moves the total to the debit fields, in pesetas and in euros. The amounts in use
// have a decimal comma and the unused ones a point, so one format for all of them would break the
// layout. \xBA is the º as one ANSI byte; in UTF-8 it would take two and push the rest of the line
// along.
const QByteArray kS2 = QByteArray("000002") + "03/03/16" + "570000000000" + "000000000000" + "0000000019300,78" +
                       "Factura Venta n\xBA 12      " + "0000000000000,00" + "00000012" + "0000000000000,00" +
                       "00,00" + "00,00" + QByteArray(20, ' ') + "000000" + "0" + "000000" + "0000000000000.00" +
                       "0000000000000.00" + "0000000000000.00" + QByteArray(11, ' ') + "0000000000000.00" + "2" +
                       "0000000000116,00" + "0000000000000,00" + "0000000000000,00" + " " + QByteArray(10, ' ');

TEST_F(Asientos, LasLineasDelDiarioDelEjemplo) {
    // The lengths come first, to tell a slip in the text typed by hand from a wrong field in the
    // export.
    ASSERT_EQ(kS1.size(), 297);
    ASSERT_EQ(kS2.size(), 297);
    const QList<Registro_Asiento> r = asientos::registrosDeFactura(ejemplo(), {}, 1);
    EXPECT_EQ(asientos::lineaContaPlus(r[0]), kS1);
    EXPECT_EQ(asientos::lineaContaPlus(r[1]), kS2);

    venta(12, "2016-03-03", 116, 100);
    // The same day as first and last date is a valid period of one day. The invoice now comes from
    // the year file and must give the same bytes as the one built in memory.
    const asientos::Exportacion x = exporta(campos("diario.txt", asientos::Destino::ContaPlus, "03/03/2016",
                                                   "03/03/2016"));
    ASSERT_EQ(x.estado, asientos::Exportacion::Estado::Hecha) << x.resultado.completo().toStdString();
    EXPECT_EQ(entorno::lee("diario.txt"), kS1 + "\r\n" + kS2 + "\r\n");
    // Each line is 297 bytes plus its \r\n, so 299, and the last line has its ending too.
    EXPECT_EQ(x.bytes, 2 * 299);
}

// Each field of S1, S2, C1 and C2 where the layout puts it: a purchase of
// 63.10 with a base of 50, 21 % and a surcharge of 5.2, entries 3 and 4.
TEST_F(Asientos, CadaCampoEnSuSitio) {
    // The figures add up: 21 % of 50 is 10.5 and 5.2 % is 2.6, which with the base make 63.1. In
    // pesetas that is 63.1 x 166.386 = 10498.9566, written 10498,96.
    asientos::Factura c;
    c.compra = true;
    c.numero = 5;
    c.fecha = QDate(2016, 3, 4);
    c.total = 63.1;
    c.base = 50;
    c.iva = 21;
    c.recargo = 5.2;
    // The order in which the records are added fixes the meaning of l: 0 and 1 are the sale, 2 and
    // 3 the purchase, as in the columns s1, s2, c1 and c2 of the table.
    QList<Registro_Asiento> r = asientos::registrosDeFactura(ejemplo(), {}, 1);
    r += asientos::registrosDeFactura(c, {}, 3);
    QList<QByteArray> l;
    for (const Registro_Asiento& a : r)
        l << asientos::lineaContaPlus(a);
    struct Campo {
        int desde;  // position, from 1
        int ancho;
        const char* s1;
        const char* s2;
        const char* c1;
        const char* c2;
    };
    const Campo campos[] = {
        {1, 6, "000001", "000002", "000003", "000004"},
        {7, 8, "03/03/16", "03/03/16", "04/03/16", "04/03/16"},
        {15, 12, "700000000000", "570000000000", "600000000000", "570000000000"},
        {27, 12, "477000000000", "000000000000", "472000000000", "000000000000"},
        {39, 16, "0000000000000,00", "0000000019300,78", "0000000010498,96", "0000000000000,00"},
        {55, 25, "Factura Venta n\xBA 12      ", "Factura Venta n\xBA 12      ", "Factura Compra n\xBA 5      ",
         "Factura Compra n\xBA 5      "},
        {80, 16, "0000000019300,78", "0000000000000,00", "0000000000000,00", "0000000010498,96"},
        {96, 8, "00000012", "00000012", "00000005", "00000005"},
        {104, 16, "0000000016638,60", "0000000000000,00", "0000000008319,30", "0000000000000,00"},
        {120, 5, "16,00", "00,00", "21,00", "00,00"},
        {125, 5, "00,00", "00,00", "05,20", "00,00"},
        {130, 20, "                    ", "                    ", "                    ", "                    "},
        {150, 6, "000000", "000000", "000000", "000000"},
        {156, 1, "0", "0", "0", "0"},
        {157, 6, "000000", "000000", "000000", "000000"},
        {163, 16, "0000000000000.00", "0000000000000.00", "0000000000000.00", "0000000000000.00"},
        {179, 16, "0000000000000.00", "0000000000000.00", "0000000000000.00", "0000000000000.00"},
        {195, 16, "0000000000000.00", "0000000000000.00", "0000000000000.00", "0000000000000.00"},
        {211, 11, "           ", "           ", "           ", "           "},
        {222, 16, "0000000000000.00", "0000000000000.00", "0000000000000.00", "0000000000000.00"},
        {238, 1, "2", "2", "2", "2"},
        {239, 16, "0000000000000,00", "0000000000116,00", "0000000000063,10", "0000000000000,00"},
        {255, 16, "0000000000116,00", "0000000000000,00", "0000000000000,00", "0000000000063,10"},
        {271, 16, "0000000000100,00", "0000000000000,00", "0000000000050,00", "0000000000000,00"},
        {287, 11, "           ", "           ", "           ", "           "},
    };
    // fin is the last position covered so far, and the next field must start right after it. The
    // first field ends at 1 + 6 - 1 = 6 and the second starts at 7, so a gap or an overlap in the
    // table itself is caught, and the last one must end at 297.
    int fin = 0;
    for (const Campo& k : campos) {
        EXPECT_EQ(k.desde, fin + 1) << "fields follow one another";
        fin = k.desde + k.ancho - 1;
        const char* esperado[] = {k.s1, k.s2, k.c1, k.c2};
        // Positions in the table count from 1 and those of mid from 0, hence the subtraction.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(l[i].mid(k.desde - 1, k.ancho), QByteArray(esperado[i])) << "line " << i << " at " << k.desde;
    }
    EXPECT_EQ(fin, 297);
}

TEST_F(Asientos, LasDosFilasDeLaTablaDelEjemplo) {
    venta(12, "2016-03-03", 116, 100);
    const asientos::Exportacion x =
        exporta(campos("asientos.mdb", asientos::Destino::Access, "01/03/2016", "31/03/2016", "7"));
    ASSERT_EQ(x.estado, asientos::Exportacion::Estado::Hecha) << x.resultado.completo().toStdString();
    EXPECT_EQ(x.asientos, 2);
    db::Base b = prueba::abre("asientos.mdb");
    ASSERT_TRUE(b.estaAbierta());
    // typeof tells how SQLite stored a value, which a conversion on reading would hide: a number
    // kept as text would look the same. Ordering by rowid gives the rows as they were inserted.
    const db::Filas f = b.consulta(
        "SELECT Asien, typeof(Asien), Fecha, SubCta, Contra, Concepto, Factura, typeof(Factura), MonedaUso, "
        "typeof(PtaHaber), PtaDebe, PtaHaber, EuroDebe, EuroHaber, BaseImpo, BaseEuro, Iva, Recequiv FROM Asientos "
        "ORDER BY rowid");
    ASSERT_EQ(f.size(), 2);
    // The table keeps the pesetas unrounded, 19300.776, where the diary line has 19300,78.
    const double t = 116 * 166.386, base = 100 * 166.386;
    struct Fila {
        const char* textos;
        double importes[8];
    };
    const Fila esperadas[] = {
        {"7|integer|2016-03-03 00:00:00|700000000000|477000000000|Factura Venta nº 12      |12|integer|2|real",
         {0, t, 0, 116, base, 100, 16, 0}},
        {"8|integer|2016-03-03 00:00:00|570000000000|000000000000|Factura Venta nº 12      |12|integer|2|real",
         {t, 0, 116, 0, 0, 0, 0, 0}},
    };
    for (int i = 0; i < 2; ++i) {
        QStringList c;
        // The query puts ten columns compared as text before the eight amounts, which are compared
        // as doubles from index 10 on. Adding or moving a column in the query means changing both
        // loops.
        for (int k = 0; k < 10; ++k)
            c << f[i].valor(k).toString();
        EXPECT_EQ(c.join(u'|'), QString::fromUtf8(esperadas[i].textos));
        for (int k = 0; k < 8; ++k)
            EXPECT_DOUBLE_EQ(f[i].valor(10 + k).toDouble(), esperadas[i].importes[k]) << "row " << i << " amount " << k;
    }
    // The columns as declared, with the Jet types of the statement.
    EXPECT_TRUE(b.nombreColumna("Asientos", "MonedaUso") == "MonedaUso");
    // Nothing but the table, and no scratch file beside it.
    EXPECT_EQ(b.tablas(), QStringList{"Asientos"});
    for (const QString& n : nombres())
        EXPECT_FALSE(n.startsWith(u'.')) << n.toStdString();
}

TEST_F(Asientos, SinFacturasLaTablaQuedaVaciaYElDiarioVacio) {
    // A period without invoices is a success and not a refusal, so an older diary is replaced by
    // an empty file instead of being left with entries of another period.
    entorno::escribe("diario.txt", "viejo");
    ASSERT_EQ(exporta(campos("vacia.mdb", asientos::Destino::Access)).estado, asientos::Exportacion::Estado::Hecha);
    db::Base b = prueba::abre("vacia.mdb");
    EXPECT_EQ(b.consultaValor("SELECT COUNT(*) FROM Asientos").toInt(), 0);
    ASSERT_EQ(exporta(campos("diario.txt", asientos::Destino::ContaPlus)).estado, asientos::Exportacion::Estado::Hecha);
    EXPECT_EQ(entorno::lee("diario.txt"), QByteArray());
}

TEST_F(Asientos, UnaBaseAnteriorSeSustituyeEntera) {
    venta(12, "2016-03-03", 116, 100);
    ASSERT_EQ(exporta(campos("a.mdb", asientos::Destino::Access)).estado, asientos::Exportacion::Estado::Hecha);
    venta(13, "2016-03-04", 10, 8);
    ASSERT_EQ(exporta(campos("a.mdb", asientos::Destino::Access)).estado, asientos::Exportacion::Estado::Hecha);
    db::Base b = prueba::abre("a.mdb");
    // The second export covers both sales, at two rows each. Had it added to the first database,
    // there would be 6 rows.
    EXPECT_EQ(b.consultaValor("SELECT COUNT(*) FROM Asientos").toInt(), 4);
}

TEST_F(Asientos, LaNumeracionQueNoCabeSeRechazaAntesDeEscribir) {
    venta(1, "2016-03-03", 10, 8);
    venta(2, "2016-03-04", 10, 8);
    entorno::escribe("diario.txt", "viejo");
    // 999997 is under the ceiling that Comprueba_Datos applies to the starting number. The excess
    // is known only once the period gives its 4 entries: 999997 + 3 = 1000000. The highest start
    // that works is 999999 - 3 = 999996.
    const asientos::Exportacion x =
        exporta(campos("diario.txt", asientos::Destino::ContaPlus, "01/01/2016", "31/12/2016", "999997"));
    // A refusal carries its reason in aviso, together with the field it concerns, whereas a failed
    // export explains itself in resultado.
    ASSERT_EQ(x.estado, asientos::Exportacion::Estado::Rechazada);
    EXPECT_EQ(x.aviso->campo, asientos::Campo::Numeracion);
    EXPECT_EQ(x.aviso->texto, "El periodo da 4 asientos: empezando en el 999997, el último sería el 1000000, y los "
                              "números de asiento no pasan de 999999. Empiece en el 999996 como mucho o acorte el "
                              "periodo.");
    EXPECT_EQ(entorno::lee("diario.txt"), "viejo");
    // 999996 to 999999 fit.
    EXPECT_EQ(exporta(campos("diario.txt", asientos::Destino::ContaPlus, "01/01/2016", "31/12/2016", "999996")).estado,
              asientos::Exportacion::Estado::Hecha);
    EXPECT_EQ(entorno::lee("diario.txt").left(6), "999996");
}

TEST_F(Asientos, ElDiarioRechazaLoQueNoCabeYLaTablaLoGuarda) {
    compra(4, "2016-02-01", -50, -40);       // a credit note
    venta(123456789, "2016-02-02", 10, 8);  // nine digits
    venta(6, "2016-02-03", 10, 8, 100);     // 100 %
    venta(7, "2016-02-04", 10, 8);          // fits
    entorno::escribe("diario.txt", "viejo");
    const asientos::Exportacion x = exporta(campos("diario.txt", asientos::Destino::ContaPlus));
    ASSERT_EQ(x.estado, asientos::Exportacion::Estado::Rechazada);
    EXPECT_EQ(x.aviso->campo, asientos::Campo::Formato);
    const QString t = x.aviso->texto;
    // The count is of invoices, not of lines, although each invoice would give two. The limits in
    // the reasons are those of the fields: eight digits for the invoice number, and two digits
    // plus two decimals for the rate.
    EXPECT_TRUE(t.startsWith("No se puede exportar en formato ContaPlus: 3 facturas no caben")) << t.toStdString();
    EXPECT_TRUE(t.contains("Factura de venta 123456789 del 02/02/2016: número de factura fuera de 0 a 99999999"));
    EXPECT_TRUE(t.contains("Factura de venta 6 del 03/02/2016: tipo de IVA fuera de 0 a 99,99 %"));
    EXPECT_TRUE(t.contains("Factura de compra 4 del 01/02/2016: importe negativo"));
    EXPECT_FALSE(t.contains("Factura de venta 7 "));
    EXPECT_EQ(entorno::lee("diario.txt"), "viejo");

    ASSERT_EQ(exporta(campos("todo.mdb", asientos::Destino::Access)).estado, asientos::Exportacion::Estado::Hecha);
    db::Base b = prueba::abre("todo.mdb");
    // The table has no such widths: all four invoices go in with two rows each. The credit note
    // stays as a debit of -50 and does not become a credit, and the nine digits of the invoice
    // number are kept.
    EXPECT_EQ(b.consultaValor("SELECT COUNT(*) FROM Asientos").toInt(), 8);
    EXPECT_EQ(b.consultaValor("SELECT MIN(EuroDebe) FROM Asientos").toDouble(), -50);
    EXPECT_EQ(b.consultaValor("SELECT MAX(Factura) FROM Asientos").toLongLong(), 123456789);
}

TEST_F(Asientos, UnaCarpetaQueNoExisteNoDejaNada) {
    venta(1, "2016-03-03", 10, 8);
    // Taken once the sale is stored, so that any difference at the end comes from the two exports.
    const QStringList antes = nombres();
    for (const asientos::Destino d : {asientos::Destino::Access, asientos::Destino::ContaPlus}) {
        asientos::Campos c = campos(entorno::ruta("no/hay/a.txt"), d);
        const std::optional<asientos::Aviso> a = asientos::Comprueba_Datos(c);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->campo, asientos::Campo::Ruta);
        EXPECT_EQ(a->texto, QStringLiteral("No existe la carpeta %1.").arg(entorno::ruta("no/hay")));
        // Should it vanish after the checks, the writer says why and leaves nothing.
        const asientos::Exportacion x = exporta(c);
        EXPECT_EQ(x.estado, asientos::Exportacion::Estado::Fallida);
        EXPECT_TRUE(x.resultado.texto.startsWith("No se pudo crear")) << x.resultado.texto.toStdString();
    }
    EXPECT_EQ(nombres(), antes);
    // The writer must not create the missing folder either.
    EXPECT_FALSE(QDir(entorno::ruta("no")).exists());
}

TEST_F(Asientos, NingunFicheroDelProgramaPuedeSerElDestino) {
    // The names are compared without regard to case, as ventas.MDB shows. destinoNoValido returns
    // the text of the refusal, and an empty optional means that the target is allowed.
    for (const char* n : {"Ventas.mdb", "ventas.MDB", "2016.mdb", "dll.vrq", "ConfConta.ini", "money.jpg"}) {
        const std::optional<QString> t = asientos::destinoNoValido(asientos::rutaExportacion(QString::fromUtf8(n)));
        ASSERT_TRUE(t) << n;
        EXPECT_TRUE(t->contains("es un fichero de datos del programa")) << t->toStdString();
    }
    EXPECT_TRUE(asientos::destinoNoValido(entorno::carpetaPrueba())->contains("es una carpeta"));
    // A new database in the data folder would be taken for one of the
    // program's: the table goes elsewhere, the diary anywhere.
    EXPECT_TRUE(asientos::destinoNoValido(asientos::rutaExportacion("asientos.mdb"))
                    .value_or(QString())
                    .contains("u otra carpeta"));
    EXPECT_FALSE(asientos::destinoNoValido(asientos::rutaExportacion("asientos.txt")));
    // A bare name is resolved to the data folder, which is why the names above clash with the
    // files there.
    EXPECT_EQ(asientos::rutaExportacion("asientos.mdb"), entorno::ruta("asientos.mdb"));
}

// What the program keeps in its data folder beside the databases: the
// label configurations, a pending transaction's journal, a damaged year
// file set aside, the record of a clean end, a restore's safety folder,
// the label list. None is a target there; outside it the same names are
// the user's.
TEST_F(Asientos, NingunFicheroQueElProgramaLeeOApartaEsElDestino) {
    entorno::escribe("2017.mdb", "no es una base");
    // The set-aside name comes from the function that makes it, so the case follows that name if
    // its pattern changes.
    const QString apartada = Basico::apartaDanada(entorno::ruta("2017.mdb"));
    ASSERT_FALSE(apartada.isEmpty());
    // The folders are created first, so that a refusal is about the file and not about a missing
    // folder.
    ASSERT_TRUE(QDir().mkpath(entorno::ruta("restauracion-anterior-20260101-101010")));
    ASSERT_TRUE(QDir().mkpath(entorno::ruta("fuera")));
    struct Caso {
        QString ruta;
        bool vale;
    } casos[] = {
        {"1.eti", false},
        {"1T.ETI", false},
        {"Ventas.mdb-journal", false},
        {"2016.mdb-wal", false},
        {apartada, false},
        {QFileInfo(apartada).fileName().toUpper(), false},
        {"Ventas.mdb.comprobada", false},
        {"restauracion-anterior-20260101-101010/Ventas.mdb", false},
        {"lstEti.txt", false},
        {"ConfEtClis1.dll", false},
        {"ConfImpFactA.pre", false},
        {entorno::ruta("fuera/1.eti"), true},
        {entorno::ruta("fuera/Ventas.mdb-journal"), true},
        {entorno::ruta("fuera/asientos.mdb"), true},
        {"diario.txt", true},
    };
    for (const Caso& c : casos) {
        const std::optional<QString> t = asientos::destinoNoValido(asientos::rutaExportacion(c.ruta));
        if (c.vale) {
            EXPECT_FALSE(t) << c.ruta.toStdString() << ": " << t.value_or(QString()).toStdString();
            // An accepted target has no text to look at, and the assertion below would end the
            // test on it.
            continue;
        }
        ASSERT_TRUE(t) << c.ruta.toStdString();
        EXPECT_TRUE(t->contains("es un fichero") && t->contains("no puede sustituirse por la exportación"))
            << t->toStdString();
    }
}

// The route that ConfConta.ini prefills may name anything: the running
// program, what its folder holds of it, a device, a FIFO, a link to a
// database. None of them is a target; a new name, or an old diary, is.
TEST_F(Asientos, NiElProgramaNiLoQueNoEsUnFicheroPuedenSerElDestino) {
    // Gives the loop a settings file to load, change and save.
    ASSERT_TRUE(asientos::AjustesConta::creaSiFalta());
    const QString programa = entorno::ruta("programa");
    ASSERT_TRUE(QDir().mkpath(programa));
    // The folder set here stays in the shared state after the test, so the last line has to set it
    // back.
    confGralEstado().fijaCarpetaPrograma(programa);
    for (const char* n : {"ostrevane", "vertula", "ConfEt2.dll", "ayuda.html", "imp_arts.txt", "otro_programa"}) {
        entorno::escribe(QStringLiteral("programa/") + QString::fromLatin1(n), "x");
        // Every file but ConfEt2.dll gets the execute permission, so the refusal of that one has
        // to come from its name.
        if (QByteArray(n) != "ConfEt2.dll")
            ASSERT_TRUE(QFile::setPermissions(programa + u'/' + QString::fromLatin1(n),
                                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    // Opening a FIFO to write normally blocks until somebody reads it, so the kind of file has to
    // be known before it is opened.
    ASSERT_EQ(::mkfifo(entorno::ruta("tubo.txt").toLocal8Bit().constData(), 0600), 0);
    // The link has a harmless name outside the data folder; only following it to Ventas.mdb shows
    // that writing there would replace a database.
    ASSERT_TRUE(QFile::link(entorno::ruta("Ventas.mdb"), entorno::ruta("programa/enlace.txt")));
    // A link to nothing seems absent to an existence test that follows links, yet the name is
    // taken and must be refused.
    ASSERT_TRUE(QFile::link(entorno::ruta("no_hay.txt"), entorno::ruta("roto.txt")));
    entorno::escribe("diario.txt", "un diario de antes");
    struct Caso {
        QString ruta;
        QString aviso;  // empty: it may be written
    } casos[] = {
        {QCoreApplication::applicationFilePath(), "es un fichero del programa"},
        {programa + "/ostrevane", "es un fichero del programa"},
        {programa + "/VERTULA", "es un fichero del programa"},
        {programa + "/confet2.dll", "es un fichero del programa"},
        {programa + "/ayuda.html", "es un fichero del programa"},
        {programa + "/imp_arts.txt", "es un fichero del programa"},
        {programa + "/otro_programa", "es un fichero del programa"},
        {programa + "/ConfImp.ini", "es un fichero de datos del programa"},
        {programa + "/enlace.txt", "es un fichero de datos del programa"},
        {entorno::ruta("tubo.txt"), "no es un fichero normal"},
        {QStringLiteral("/dev/null"), "no es un fichero normal"},
        {entorno::ruta("roto.txt"), "no es un fichero normal"},
        {programa + "/diario.txt", QString()},
        {entorno::ruta("diario.txt"), QString()},
    };
    for (const Caso& c : casos) {
        // Each route is saved and loaded again before the check, so it is judged as the settings
        // file returns it. The accounts are loaded too, which leaves the route as the only thing
        // that varies between cases.
        asientos::AjustesConta a = asientos::AjustesConta::carga();
        a.ruta = c.ruta;
        ASSERT_TRUE(a.guarda());
        asientos::Campos k = campos(asientos::AjustesConta::carga().ruta, asientos::Destino::ContaPlus);
        k.ajustes.cuentas = asientos::AjustesConta::carga().cuentas;
        const std::optional<asientos::Aviso> aviso = asientos::Comprueba_Datos(k);
        if (c.aviso.isEmpty()) {
            EXPECT_FALSE(aviso) << c.ruta.toStdString() << ": " << (aviso ? aviso->texto.toStdString() : "");
            continue;
        }
        ASSERT_TRUE(aviso) << c.ruta.toStdString();
        EXPECT_EQ(aviso->campo, asientos::Campo::Ruta);
        EXPECT_TRUE(aviso->texto.contains(c.aviso)) << c.ruta.toStdString() << ": " << aviso->texto.toStdString();
    }
    confGralEstado().fijaCarpetaPrograma(QString());
}

TEST_F(Asientos, ConfContaLineasEnteras) {
    EXPECT_TRUE(asientos::AjustesConta::creaSiFalta());
    // Five accounts and the route, one per line. An empty route still writes its line, hence the
    // blank one at the end.
    EXPECT_EQ(entorno::lee("ConfConta.ini"), "600\r\n472\r\n700\r\n477\r\n570\r\n\r\n");
    asientos::AjustesConta a;
    // Leading spaces, commas and backslashes must all come back: a line is one value, with no
    // trimming, splitting or escaping.
    a.cuentas.compras = "  6";
    a.cuentas.caja = "57, caja";
    a.ruta = "C:\\a,b.mdb";
    ASSERT_TRUE(a.guarda());
    EXPECT_EQ(entorno::lee("ConfConta.ini"), "  6\r\n472\r\n700\r\n477\r\n57, caja\r\nC:\\a,b.mdb\r\n");
    EXPECT_EQ(asientos::AjustesConta::carga(), a);
    // creaSiFalta also returns true when the file is already there and nothing has to be created.
    EXPECT_TRUE(asientos::AjustesConta::creaSiFalta());
    EXPECT_EQ(asientos::AjustesConta::carga(), a) << "an existing file is kept";
    // A shorter file, edited by hand: the lines it lacks take their defaults.
    entorno::escribe("ConfConta.ini", "601\r\n");
    const asientos::AjustesConta corto = asientos::AjustesConta::carga();
    EXPECT_EQ(corto.cuentas.compras, "601");
    EXPECT_EQ(corto.cuentas.ivaSoportado, "472");
    EXPECT_EQ(corto.ruta, "");
}

}  // namespace
