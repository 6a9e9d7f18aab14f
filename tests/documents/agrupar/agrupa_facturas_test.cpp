// Grouping delivery notes and repair orders into invoices: the settings
// file, the pending list, the copy of a source into the invoice and the
// run, one unit per invoice with its sources' links.

#include "tests/documents/agrupar/agrupar_prueba.h"

#include "documents/agrupar/agrupa_facturas.h"
#include "documents/agrupar/ajustes_agrupar.h"
#include "documents/agrupar/copia_factura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

using agrupar::AjustesAgrupar;
using agrupar::Pendiente;
using documentos::Tipo;

// Runs the grouping code against a real data folder and judges it by what the tables hold
// afterwards. A test stores its sources with origen, turns them into pending rows with fila and
// passes those to agrupa; the invoices, their lines and the sources' links are then read back.
// Settings, captions, the pending list and the copy are also tested on their own, so a failed run
// can be narrowed down. Tests that set a rate or currency in Basico do so after saving their
// sources, so that only the grouping sees the change.
class AgrupaFacturas : public prueba::Agrupar {
protected:
    void SetUp() override {
        Agrupar::SetUp();
        for (const char* a : {"A1", "A2", "A3"})
            articulo(QString::fromLatin1(a), 50);
        // leeRotulos takes its captions from the lines after the [*3*] marker. The last one is
        // spelt "Nº Serie:" here, while the model layout has "N. Serie:", so a result shows which
        // file was read.
        escribe(QStringLiteral("ConfImpAlb.ini"),
                QStringLiteral("[*1*]\r\nalgo\r\n[*3*]\r\nTipo:\r\nMarca:\r\nModelo:\r\nNº Serie:\r\n"));
    }
    // The six boxes stand, in order, for number, date, appliance serial number, make, model and
    // type. That is also the order in which the texts are joined in a heading.
    static AjustesAgrupar ajustes(std::array<int, 6> m) {
        AjustesAgrupar a;
        a.mostrar = m;
        return a;
    }
    // The series is an empty string, not a null one: in SQL a comparison with NULL matches no row,
    // so the two must not be swapped here or in envio.
    static agrupar::Agrupacion agrupa(const QList<Pendiente>& filas, const AjustesAgrupar& a = {}) {
        agrupar::Peticion p;
        p.ano = 2026;
        p.serieFactura = QString("");
        p.ajustes = a;
        return agrupar::agrupa(filas, p);
    }
    // The table name is joined to the text because a placeholder can only stand for a value.
    // Number and series are both needed, since two series can hold the same number. The QVariant
    // is returned as it is, so a test can tell a missing link from an empty text.
    static QVariant envio(const QString& tabla, qint64 numero, const QString& serie = QString("")) {
        return valor(QStringLiteral("SELECT Envio FROM ") + tabla + QStringLiteral(" WHERE Numero = ? AND Serie = ?"),
                     {numero, serie});
    }
};

TEST_F(AgrupaFacturas, AjustesLeidosDelFichero) {
    // The first line of the file is desglose and the next six are the boxes, so "0 1 0 1 0 1 0"
    // gives false and {1, 0, 1, 0, 1, 0}. Spaces around a value are ignored and unreadable text
    // leaves its box at 1. In these cases the boxes a short file lacks come out like the last box
    // it reached: after "x" and "0" the remaining four are 0, not 1.
    const struct {
        const char* texto;  // nullptr: no file
        bool desglose;
        std::array<int, 6> mostrar;
    } casos[] = {
        {nullptr, true, {1, 1, 1, 1, 1, 1}},
        {"0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n", false, {1, 0, 1, 0, 1, 0}},
        {"1\r\n", true, {1, 1, 1, 1, 1, 1}},
        {" 1 \r\n 0 \r\n1\r\n", true, {0, 1, 1, 1, 1, 1}},
        {"1\r\nx\r\n0\r\n", true, {1, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto ? c.texto : "sin fichero");
        // Removed in each round so that the case without a file does not read what an earlier run
        // or case left behind.
        QFile::remove(prueba::ruta(agrupar::kFicheroAjustes));
        if (c.texto)
            escribe(agrupar::kFicheroAjustes, QString::fromUtf8(c.texto));
        const AjustesAgrupar a = agrupar::leeAjustes();
        EXPECT_EQ(a.desglose, c.desglose);
        EXPECT_EQ(a.mostrar, c.mostrar);
    }
    // These values differ both from the defaults and from the file left by the last case, so the
    // comparison fails if the save writes nothing. The 2 checks that a box is kept as a number and
    // not cut down to ticked or unticked.
    AjustesAgrupar a;
    a.desglose = false;
    a.mostrar = {0, 1, 0, 2, 0, 1};
    ASSERT_TRUE(agrupar::grabaAjustes(a));
    EXPECT_EQ(agrupar::leeAjustes(), a);
}

// A box beyond 0 to 2 is named with its line and leaves its box as it was;
// a file that is not a plain file reads as the defaults, is said, and is
// never replaced.
TEST_F(AgrupaFacturas, AjustesFueraDeIntervaloONoFicheroSeDicen) {
    const struct {
        const char* texto;
        std::array<int, 6> mostrar;
        const char* aviso;  // "" none
    } casos[] = {
        {"1\r\n0\r\n5\r\n0\r\n", {0, 1, 0, 0, 0, 0},
         "El fichero frmFactSer.ini, línea 3 (Mostrar 2): «5» ha de estar entre 0 y 2."},
        {"0\r\n-1\r\n", {1, 1, 1, 1, 1, 1},
         "El fichero frmFactSer.ini, línea 2 (Mostrar 1): «-1» ha de estar entre 0 y 2."},
        {"1\r\n2\r\n0\r\n", {2, 0, 0, 0, 0, 0}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        escribe(agrupar::kFicheroAjustes, QString::fromUtf8(c.texto));
        // A new object in each round, so the notice compared below can only come from this read.
        ficheros::LecturaAjustes leida;
        EXPECT_EQ(agrupar::leeAjustes(&leida).mostrar, c.mostrar);
        EXPECT_EQ(leida.aviso(), QString::fromUtf8(c.aviso));
    }
    const QString ruta = prueba::ruta(agrupar::kFicheroAjustes);
    // The file has to go first, as a folder cannot be created under a name that a file still
    // holds.
    ASSERT_TRUE(QFile::remove(ruta));
    ASSERT_TRUE(QDir().mkpath(ruta));
    ficheros::LecturaAjustes leida;
    EXPECT_EQ(agrupar::leeAjustes(&leida), AjustesAgrupar{});
    EXPECT_EQ(leida.aviso(), QStringLiteral("No se puede leer frmFactSer.ini: no es un fichero normal, es una carpeta."));
    // The save must refuse both with and without an object to report to; the last check shows that
    // the folder survived both attempts.
    EXPECT_FALSE(agrupar::grabaAjustes(AjustesAgrupar{}, &leida));
    EXPECT_FALSE(agrupar::grabaAjustes(AjustesAgrupar{}));
    EXPECT_TRUE(QFileInfo(ruta).isDir());
}

TEST_F(AgrupaFacturas, ElAnoHaDeSerCuatroCifrasConSuBase) {
    EXPECT_EQ(agrupar::anoDeCaja(QStringLiteral("2026")), 2026);
    EXPECT_EQ(agrupar::anoDeCaja(QStringLiteral(" 2025 ")), 2025);
    // 2024 has four digits and is still refused, so the form alone is not enough. The other
    // entries hold path parts, an extension, too few or too many digits, or nothing; the last uses
    // full-width digits, which a Unicode-aware digit test would accept.
    for (const char* malo : {"2024", "26", "20266", "C:\\2026", "../2026", "2026.mdb", "", "２０２６"})
        EXPECT_FALSE(agrupar::anoDeCaja(QString::fromUtf8(malo))) << malo;
}

TEST_F(AgrupaFacturas, PendientesPorClienteYSerie) {
    origen(Tipo::Alb, 1, "Ana", {linea("A1", "1")});
    origen(Tipo::Alb, 2, "Ana", {linea("A1", "1")}, "B");
    origen(Tipo::Alb, 3, "Luis", {linea("A1", "1")});
    origen(Tipo::Reps, 1, "Ana", {});
    origen(Tipo::Reps, 2, "Ana", {}, "B");
    origen(Tipo::Alb, 4, "Ana", {linea("A1", "1")});
    // Note 4 is already linked and must drop out of the list. Note 3 gets an empty text and must
    // stay, because an empty Envio counts as pending just like one never filled in.
    ejecuta("UPDATE GralAlb SET Envio = 'Fact9' WHERE Numero = 4");
    ejecuta("UPDATE GralAlb SET Envio = '' WHERE Numero = 3");
    // Writes each row as letter, number and series, so "A2B" is delivery note 2 of series B and
    // one comparison covers content and order: delivery notes first, then repair orders.
    auto lista = [](const QString& cliente, const QString& serie) {
        QStringList r;
        for (const Pendiente& p : agrupar::cargaPendientes({false, 2026, cliente, serie}).filas)
            r.append(QStringLiteral("%1%2%3").arg(p.letra).arg(p.numero).arg(p.serie));
        return r;
    };
    // With no client given, the series filters both kinds of source. Once a client is given it is
    // matched without regard to case, as "ana" finds Ana's rows below.
    EXPECT_EQ(lista("", ""), QStringList({"A1", "A3", "R1"}));
    EXPECT_EQ(lista("", "B"), QStringList({"A2B", "R2B"}));
    // A client's delivery notes of every series, each keeping its own; its
    // repair orders of the chosen series.
    EXPECT_EQ(lista("ana", ""), QStringList({"A1", "A2B", "R1"}));
}

TEST_F(AgrupaFacturas, MoverFilasYBuscarClientes) {
    QList<Pendiente> arriba = {fila(1, "Ana"), fila(2, "Luis"), fila(3, "Eva")};
    QList<Pendiente> abajo;
    // Index 3 is one past the last of the three rows: the call returns false and must leave both
    // lists alone, which the comparisons below would reveal.
    EXPECT_FALSE(agrupar::mueve(arriba, abajo, 3));
    ASSERT_TRUE(agrupar::mueve(arriba, abajo, 1));
    // Indexes shift after each move. Taking row 1 (Luis) leaves Ana and Eva, so row 0 is now Ana;
    // she is added after Luis, and Eva remains.
    ASSERT_TRUE(agrupar::mueve(arriba, abajo, 0));
    EXPECT_EQ(abajo, QList<Pendiente>({fila(2, "Luis"), fila(1, "Ana")}));
    EXPECT_EQ(arriba, QList<Pendiente>({fila(3, "Eva")}));
    // The search is exact: "ana" skips "Ana" at 0 and is found at 1, and a trailing space is
    // enough to miss.
    EXPECT_EQ(agrupar::Indice_Cliente({"Ana", "ana"}, "ana"), 1);
    EXPECT_EQ(agrupar::Indice_Cliente({"Ana"}, "Ana "), -1);
    EXPECT_EQ(agrupar::Indice_Cliente({}, "Ana"), -1);
}

TEST_F(AgrupaFacturas, RotulosDelDisenoDeAlbaranes) {
    EXPECT_EQ(agrupar::leeRotulos(false), (agrupar::Rotulos{"Tipo:", "Marca:", "Modelo:", "Nº Serie:"}));
    EXPECT_EQ(agrupar::leeRotulos(true), agrupar::Rotulos());
    // A marker with no line after it gives four empty captions, not an error.
    escribe(QStringLiteral("ConfImpACompra.ini"), QStringLiteral("a\r\n[*3*]\r\n"));
    EXPECT_EQ(agrupar::leeRotulos(true), agrupar::Rotulos());
    // A caption is its whole line, as the layout holds it: one with a comma
    // is one caption, and the next ones stay in their places.
    QFile modelo(entorno::fuente(QStringLiteral("share/ModeloConfImp.ini")));
    ASSERT_TRUE(modelo.open(QIODevice::ReadOnly));
    QByteArray diseno = modelo.readAll();
    // QByteArray::replace does nothing when the text is absent, so this check makes a changed
    // model layout fail here and not as a puzzling caption mismatch.
    ASSERT_TRUE(diseno.contains("[*3*]\r\nTipo:\r\n"));
    diseno.replace("[*3*]\r\nTipo:\r\n", "[*3*]\r\nClase, tipo:\r\n");
    // Written as the bytes that were read, without passing through QString, so the encoding of the
    // layout is left as it is.
    entorno::escribe(QStringLiteral("ConfImpACompra.ini"), diseno);
    QString aviso;
    EXPECT_EQ(agrupar::leeRotulos(true, &aviso), (agrupar::Rotulos{"Clase, tipo:", "Marca:", "Modelo:", "N. Serie:"}));
    EXPECT_EQ(aviso, QString());
    // A marker near the end leaves the captions it lacks empty.
    escribe(QStringLiteral("ConfImpACompra.ini"), QStringLiteral("[*1*]\r\nalgo\r\n[*3*]\r\nClase\r\nMarca\r\n"));
    EXPECT_EQ(agrupar::leeRotulos(true), (agrupar::Rotulos{"Clase", "Marca", "", ""}));
    // One that is not a plain file is not read, and says so.
    const QString ruta = prueba::ruta(QStringLiteral("ConfImpACompra.ini"));
    ASSERT_TRUE(QFile::remove(ruta));
    // mkfifo fails if the name exists, hence the removal above. Opening a FIFO for reading
    // normally blocks until a writer appears, so the kind of file has to be checked before it is
    // opened, or this test would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
    EXPECT_EQ(agrupar::leeRotulos(true, &aviso), agrupar::Rotulos());
    EXPECT_EQ(aviso, QStringLiteral("No se puede leer ConfImpACompra.ini: no es un fichero normal, es una tubería FIFO."));
    // The same variable still holds the FIFO notice, so a good read must also clear it.
    EXPECT_EQ(agrupar::leeRotulos(false, &aviso), (agrupar::Rotulos{"Tipo:", "Marca:", "Modelo:", "Nº Serie:"}));
    EXPECT_EQ(aviso, QString());
}

// The invoice of two delivery notes of one client with "número", "fecha",
// "marca" and "modelo" ticked: each note's two text lines and its lines,
// one empty line between the blocks; stored with its totals, no stock
// moved, each note linked to the stored number.
TEST_F(AgrupaFacturas, FacturaDeDosAlbaranes) {
    const qint64 a = origen(Tipo::Alb, 1, "Ana", {linea("A1", "2", "12.5"), linea("A2", "1")});
    const qint64 b = origen(Tipo::Alb, 2, "Ana", {linea("A3", "3")});
    // Both notes get the same data. Tipo is filled in although its box is not ticked, so
    // "Lavadora" would show up in the headings if the boxes were ignored.
    ejecuta("UPDATE GralAlb SET Marca = 'Bosch', Modelo = 'X1', Tipo = 'Lavadora', Pago = '0Efectivo'");
    // Read after the notes are saved and before the run, so that only a movement made by the
    // invoice could change it.
    const QVariant stock = existencias("A1");
    Basico::Tipos_Impuestos[1] = 21;  // the run's rate, which a new invoice takes
    const agrupar::Agrupacion r = agrupa({fila(a, "Ana"), fila(b, "Ana")}, ajustes({1, 1, 0, 1, 1, 0}));
    ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
    ASSERT_EQ(r.facturas.size(), 1);
    const qint64 n = r.facturas.first();
    EXPECT_EQ(r.mensaje, QStringLiteral("Los datos ya han sido pasados. Se generaron las facturas: %1 a %1").arg(n));
    EXPECT_EQ(conceptos("DetFact", n),
              QStringList({"     Albarán Nº: 1 - Fecha: 10/05/2026", "     Marca: Bosch - Modelo: X1", "Concepto A1",
                           "Concepto A2", "", "     Albarán Nº: 2 - Fecha: 10/05/2026",
                           "     Marca: Bosch - Modelo: X1", "Concepto A3"}));
    // The price is the one given to the note's line, carried over unchanged, and each article
    // keeps its own line.
    EXPECT_EQ(valor("SELECT PVPMon1 FROM DetFact WHERE CBarras = 'A1'").toString(), QStringLiteral("12.5"));
    // 2 x 12.5, 1 x 10 and 3 x 10 make 65 before tax; with the 21 per cent rate the total is
    // 78.65. The heading and empty lines add nothing.
    EXPECT_EQ(valor("SELECT Importe FROM GralFact WHERE Numero = ?", {n}).toDouble(), 25 + 10 + 30);
    EXPECT_NEAR(valor("SELECT TotalMon1 FROM GralFact WHERE Numero = ?", {n}).toDouble(), 65 * 1.21, 0.01);
    EXPECT_EQ(valor("SELECT Iva FROM GralFact WHERE Numero = ?", {n}).toDouble(), 21);
    EXPECT_EQ(valor("SELECT Pago FROM GralFact WHERE Numero = ?", {n}).toString(), QStringLiteral("0Efectivo"));
    EXPECT_EQ(existencias("A1"), stock);
    EXPECT_EQ(envio("GralAlb", a).toString(), QStringLiteral("Fact%1").arg(n));
    EXPECT_EQ(envio("GralAlb", b).toString(), QStringLiteral("Fact%1").arg(n));
    // Neither note has labour, so no heading may be written to the labour table either.
    EXPECT_EQ(cuenta("ObraFact", "Numero = ?", {n}), 0);
}

TEST_F(AgrupaFacturas, CopiaDeUnOrigen) {
    // Built by hand so that copiaEnFactura can be tested without storage. Marca and Modelo stay
    // empty on purpose: a ticked box whose value is empty must add no text, and no heading line if
    // nothing else is ticked.
    agrupar::Origen o;
    o.encontrado = o.pendiente = true;
    o.Pago = QStringLiteral("1Tarjeta");
    o.NSerie = QStringLiteral("SN9");
    o.Tipo = QStringLiteral("Horno");
    o.obra = {{QStringLiteral("Mano"), 2.0, 20.0, 0.0, 40.0}};
    const agrupar::Rotulos rot{"Tipo:", "Marca:", "Modelo:", "Nº Serie:"};
    // The two lists get their headings separately. In the empty invoice the article block starts
    // with its heading, while the labour block puts an empty line before it. A source without
    // article lines leaves that list empty, with no heading on its own.
    const struct {
        const char* caso;
        std::array<int, 6> mostrar;
        bool conLineas;
        QStringList lineas;
        QStringList obra;
    } casos[] = {
        {"nada marcado", {0, 0, 0, 0, 0, 0}, true, {"Concepto A1"}, {"Mano"}},
        {"solo fecha", {0, 1, 0, 0, 0, 0}, true, {"     Fecha: 10/05/2026", "Concepto A1"}, {"", "     Fecha: 10/05/2026", "Mano"}},
        {"marca sin valor", {0, 0, 0, 1, 0, 0}, true, {"Concepto A1"}, {"Mano"}},
        {"serie y tipo", {0, 0, 1, 0, 0, 1}, true, {"     Nº Serie: SN9 - Tipo: Horno", "Concepto A1"},
         {"", "     Nº Serie: SN9 - Tipo: Horno", "Mano"}},
        {"solo mano de obra", {1, 0, 0, 0, 0, 0}, false, {}, {"", "     Reparación Nº: 7", "Mano"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case works on its own copy, so article lines added for one do not reach the next.
        agrupar::Origen x = o;
        if (c.conLineas)
            x.lineas = {{QStringLiteral("A1"), QStringLiteral("Concepto A1"), 2.0, 12.5, 0.0, 25.0}};
        documentos::Documento f;
        agrupar::copiaEnFactura(f, x, fila(7, "Ana", "R"), false, ajustes(c.mostrar), rot);
        QStringList lineas, obra;
        for (const auto& l : f.lineas)
            lineas.append(l.concepto);
        for (const auto& l : f.manoObra)
            obra.append(l.Nombre);
        EXPECT_EQ(lineas, c.lineas);
        EXPECT_EQ(obra, c.obra);
        // The source holds "1Tarjeta": the leading digit is dropped in the document, although the
        // stored invoice of the two notes has "0Efectivo" with its digit.
        EXPECT_EQ(f.formaPago, QStringLiteral("Tarjeta"));
        if (c.conLineas) {
            // Headings come before the articles, so the last line is the article itself. Its
            // numbers become plain text with no trailing zeros, 2.0 giving "2".
            const documentos::LineaArticulo& l = f.lineas.last();
            EXPECT_EQ(l.unidades, QStringLiteral("2"));
            EXPECT_EQ(l.precio, QStringLiteral("12.5"));
            EXPECT_EQ(l.descuento, QStringLiteral("0"));
            EXPECT_EQ(l.total, QStringLiteral("25"));
            EXPECT_TRUE(l.serie.isEmpty());
        }
        EXPECT_TRUE(f.manoObra.last().Tecnico.isEmpty());
    }
}

TEST_F(AgrupaFacturas, MonedaDosTomaSusColumnas) {
    const qint64 a = origen(Tipo::Alb, 1, "Ana", {linea("A1", "2", "10")});
    // The second currency gets values that cannot be mistaken for the first: the price was saved
    // as 10, and 2 x 1.66 is 3.32. Reading the wrong columns would show at once.
    ejecuta("UPDATE DetAlb SET PVPMon2 = '1.66', TotalMon2 = '3.32'");
    Basico::Moneda_Trabajo = QStringLiteral("2");
    db::Base b = deAno();
    agrupar::Origen o;
    ASSERT_TRUE(agrupar::leeOrigen(b, QString(), Tipo::Alb, a, QString(""), &o));
    ASSERT_EQ(o.lineas.size(), 1);
    EXPECT_EQ(agrupar::numeroPlano(o.lineas[0].PVP), QStringLiteral("1.66"));
    EXPECT_EQ(agrupar::numeroPlano(o.lineas[0].Total), QStringLiteral("3.32"));
}

// Rows of one client need not be adjacent; names that differ in case are
// two clients; invoices are numbered in the order clients first appear;
// a repair order is linked like a delivery note; a row of another series
// is found in its own.
TEST_F(AgrupaFacturas, UnaFacturaPorClienteEnOrdenDeAparicion) {
    const qint64 a1 = origen(Tipo::Alb, 1, "Ana", {linea("A1", "1")});
    const qint64 l1 = origen(Tipo::Alb, 2, "Luis", {linea("A2", "1")});
    const qint64 a2 = origen(Tipo::Alb, 3, "Ana", {linea("A3", "1")}, "B");
    const qint64 r1 = origen(Tipo::Reps, 1, "ana", {}, "", {{QStringLiteral("Mano"), QString(), 1, 30, 0, 30}});
    // Ana's rows have Luis between them and her second note is in series B, yet both go into the
    // first invoice. The repair order of "ana" makes a third one.
    const agrupar::Agrupacion r =
        agrupa({fila(a1, "Ana"), fila(l1, "Luis"), fila(a2, "Ana", "A", "B"), fila(r1, "ana", "R")});
    ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
    ASSERT_EQ(r.facturas.size(), 3);
    const qint64 fa = r.facturas[0], fl = r.facturas[1], fr = r.facturas[2];
    EXPECT_LT(fa, fl);
    EXPECT_LT(fl, fr);
    EXPECT_EQ(r.mensaje, QStringLiteral("Los datos ya han sido pasados. Se generaron las facturas: %1 a %2").arg(fa).arg(fr));
    EXPECT_EQ(valor("SELECT Cliente FROM GralFact WHERE Numero = ?", {fa}).toString(), QStringLiteral("Ana"));
    // Heading and empty lines have no CBarras, so this counts only the two articles.
    EXPECT_EQ(cuenta("DetFact", "Numero = ? AND CBarras IS NOT NULL", {fa}), 2);
    EXPECT_EQ(envio("GralAlb", a2, "B").toString(), QStringLiteral("Fact%1").arg(fa));
    EXPECT_EQ(envio("GralReps", r1).toString(), QStringLiteral("Fact%1").arg(fr));
    EXPECT_EQ(cuenta("ObraFact", "Numero = ?", {fr}), 3);  // empty, number and date, then the labour
    EXPECT_EQ(valor("SELECT Importe FROM GralFact WHERE Numero = ?", {fr}).toDouble(), 30);
}

// The delivery-note layout out of reach (a folder took its name): the
// invoice is made, its appliance lines without captions, and the message
// says why.
TEST_F(AgrupaFacturas, UnDisenoIlegibleDejaLosRotulosVaciosYSeDice) {
    const qint64 a = origen(Tipo::Alb, 1, "Ana", {linea("A1", "1")});
    ejecuta("UPDATE GralAlb SET Marca = 'Bosch'");
    const QString ruta = prueba::ruta(QStringLiteral("ConfImpAlb.ini"));
    ASSERT_TRUE(QFile::remove(ruta));
    ASSERT_TRUE(QDir().mkpath(ruta));
    const agrupar::Agrupacion r = agrupa({fila(a, "Ana")}, ajustes({0, 0, 0, 1, 0, 0}));
    ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
    EXPECT_EQ(r.mensaje, QStringLiteral("Los datos ya han sido pasados. Se generaron las facturas: %1 a %1\n"
                                        "No se puede leer ConfImpAlb.ini: no es un fichero normal, es una carpeta.")
                             .arg(r.facturas.value(0)));
    // Five spaces of indent, an empty caption and the space before the value give the six spaces
    // before "Bosch".
    EXPECT_EQ(conceptos("DetFact", r.facturas.value(0)), QStringList({"      Bosch", "Concepto A1"}));
    EXPECT_TRUE(QFileInfo(ruta).isDir());
}

// The second invoice fails (its note was passed on by another station
// meanwhile): the first stays made and named, the failed one's notes stay
// as they were, nothing of the failed unit is stored.
TEST_F(AgrupaFacturas, LaSegundaFacturaFallaYSeDetiene) {
    const qint64 a = origen(Tipo::Alb, 1, "Ana", {linea("A1", "1")});
    const qint64 l = origen(Tipo::Alb, 2, "Luis", {linea("A2", "1")});
    const qint64 e = origen(Tipo::Alb, 3, "Eva", {linea("A3", "1")});
    // Changed after the source was saved, while the row passed to the run still treats it as
    // pending. The run therefore has to check the stored Envio and cannot rely on the list.
    ejecuta("UPDATE GralAlb SET Envio = 'Pres4' WHERE Numero = ?", {l});
    const qlonglong facturas = cuenta("GralFact");
    // Eva comes after the failure, so her invoice must not be attempted: one new invoice in all,
    // and her note without any link.
    const agrupar::Agrupacion r = agrupa({fila(a, "Ana"), fila(l, "Luis"), fila(e, "Eva")});
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.facturas.size(), 1);
    EXPECT_EQ(cuenta("GralFact"), facturas + 1);
    EXPECT_TRUE(r.mensaje.startsWith(QStringLiteral("No se pudo hacer la factura de Luis: el albarán 2 ya no está pendiente")))
        << r.mensaje.toStdString();
    EXPECT_TRUE(r.mensaje.contains(QStringLiteral("Se generaron las facturas: %1;").arg(r.facturas.first())))
        << r.mensaje.toStdString();
    EXPECT_EQ(envio("GralAlb", l).toString(), QStringLiteral("Pres4"));
    EXPECT_FALSE(envio("GralAlb", e).isValid());
    // An empty list is answered with its own message.
    EXPECT_EQ(agrupa({}).mensaje, agrupar::kNadaQueFacturar);
}

}  // namespace
