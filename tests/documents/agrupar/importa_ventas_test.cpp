// The sales import: the same sheet read from .xlsx, .ods and .xls, the
// codes checked first, one document per client column with its client
// applied by code and its lines priced as the document window prices them,
// and the workbooks refused before anything is made.

#include "tests/documents/agrupar/agrupar_prueba.h"

#include "documents/agrupar/importa_ventas.h"
#include "platform/spreadsheet/libro.h"

#include <QFile>
#include <sys/stat.h>

namespace {

using documentos::Tipo;

// Drives the sales import against a small store of articles and clients, either step by step
// (leeHoja reads the rows, codigosDe takes the codes, compruebaCodigos checks them, construye
// makes one document) or whole through importa. The sheets share one shape: client codes along the
// first row from column 2, article codes down column 1, and units where they cross. SetUp has to
// store the codes first, because importa refuses a sheet that names an unknown one. The results
// are then read back from the year's tables, the stock and the printed output, so a refusal is
// checked by what was not stored as well as by its message.
class ImportaVentas : public prueba::Agrupar {
protected:
    void SetUp() override {
        Agrupar::SetUp();
        // The quote in A'2 would break SQL text built by joining strings, and the thirteen digits
        // sit in the sheet as a number but must match a code stored as text.
        for (const char* a : {"A1", "A'2", "8412345678901"}) {
            articulo(QString::fromUtf8(a), 100);
            db::Base v = ventas();
            ASSERT_TRUE(v.ejecuta(QStringLiteral("UPDATE Arts SET PVPMon1 = 10 WHERE CBarras = ?"), {QString::fromUtf8(a)}));
        }
        cliente("C1", "Ana Pérez");
        cliente("C'2", "Luis O'Hara");
        // Another record named like C1's client: applying by name would take it.
        cliente("C9", "Ana Pérez", "Otra calle");
    }
    // A failed ASSERT here leaves only this helper, not the test that called it, so the error text
    // of the connection is added to the message.
    static void cliente(const char* codigo, const char* nombre, const char* calle = "Calle Mayor 1") {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre, Calle) VALUES (?, ?, ?)"),
                              {QString::fromUtf8(codigo), QString::fromUtf8(nombre), QString::fromUtf8(calle)}))
            << v.ultimoError().toStdString();
    }
    // The table of tests/documents/agrupar/libros/haz_libros.py as an .xlsx.
    static QString xlsx() {
        const QString r = prueba::ruta(QStringLiteral("ventas.xlsx"));
        // C1 heads two columns, so it gets two documents. Numbers and texts are mixed on purpose:
        // "0,5" and "1.5" both count as units, while the blank cell, 0.0 and "x" give no line.
        const std::vector<hoja::Fila> filas = {
            {hoja::Celda(), "C1", "C'2", "C1"},
            {"A1", 2.0, "0,5", 1.0},
            {"A'2", hoja::Celda(), 3.0, "x"},
            {8412345678901.0, 1.0, 0.0, "1.5"},
        };
        QString error;
        EXPECT_TRUE(hoja::escribeLibro(r, filas, {}, &error)) << error.toStdString();
        return r;
    }
    static QString libro(const char* nombre) {
        return entorno::fuente(QStringLiteral("tests/documents/agrupar/libros/") + QLatin1String(nombre));
    }
    // "code×units" of each line of a stored document.
    static QStringList lineas(const QString& tipo, qint64 numero) {
        // The kind is joined to the table name, so "Alb" reads DetAlb. Ordering by rowid gives the
        // lines in the order they were inserted. The series is not looked at, so a number used in
        // two series would mix their lines.
        db::Base b = deAno();
        QStringList r;
        for (const db::Fila& f : b.consulta(QStringLiteral("SELECT CBarras, Cantidad FROM Det") + tipo +
                                                QStringLiteral(" WHERE Numero = ? ORDER BY rowid"),
                                            {numero}))
            r.append(f.valor(0).toString() + u'x' + f.valor(1).toString());
        return r;
    }
};

TEST_F(ImportaVentas, LaMismaHojaEnLosTresFormatos) {
    // One expected result serves the three files, so a change to the table in xlsx() has to be
    // made in the stored .ods and .xls too.
    for (const QString& ruta : {xlsx(), libro("ventas.ods"), libro("ventas.xls")}) {
        SCOPED_TRACE(ruta.toStdString());
        std::vector<hoja::Fila> filas;
        QString error;
        ASSERT_TRUE(importaVentas::leeHoja(ruta, &filas, &error)) << error.toStdString();
        const importaVentas::Codigos c = importaVentas::codigosDe(filas);
        EXPECT_EQ(c.articulos, QStringList({"A1", "A'2", "8412345678901"}));
        // The repeated C1 is kept, as each entry stands for a column: dropping duplicates would
        // shift the later clients onto the wrong units.
        EXPECT_EQ(c.clientes, QStringList({"C1", "C'2", "C1"}));
        EXPECT_TRUE(importaVentas::compruebaCodigos(c).mensaje.isEmpty());
        const importaVentas::Destino d = *importaVentas::destinoDe(QStringLiteral("Albaranes"));
        QStringList hechas;
        // Columns count from 1 and the first holds the article codes, so the three clients are in
        // columns 2 to 4.
        for (int col = 2; col <= 4; ++col) {
            const importaVentas::Construido k = importaVentas::construye(filas, c, col, d);
            ASSERT_TRUE(k.ok) << k.mensaje.toStdString();
            QStringList l;
            // Units are compared as the document holds them before saving, so the comma of "0,5"
            // is still there; the total is worked out from it, 0.5 × 10 = 5.00.
            for (const auto& x : k.doc.lineas)
                l.append(x.codigo + u'x' + x.unidades + u'=' + x.total);
            hechas.append(k.doc.tercero.Nombre + u':' + l.join(u' '));
        }
        EXPECT_EQ(hechas, QStringList({"Ana Pérez:A1x2=20.00 8412345678901x1=10.00",
                                       "Luis O'Hara:A1x0,5=5.00 A'2x3=30.00",
                                       "Ana Pérez:A1x1=10.00 8412345678901x1.5=15.00"}));
    }
}

TEST_F(ImportaVentas, UnDocumentoPorColumnaConSuClientePorCodigo) {
    const qlonglong antes = cuenta("GralAlb");
    // Taken before the import, so the check at the end measures only what this run removed.
    const QVariant stock = existencias("A1");
    const importaVentas::Importacion r =
        importaVentas::importa(libro("ventas.xls"), *importaVentas::destinoDe(QStringLiteral("Albaranes")), false);
    ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
    EXPECT_EQ(r.mensaje, importaVentas::kExito);
    EXPECT_EQ(r.documentos, 3);
    EXPECT_EQ(cuenta("GralAlb"), antes + 3);
    // The street tells C1 from C9, which bears the same name: both documents must carry the
    // address of C1.
    EXPECT_EQ(cuenta("GralAlb", "Cliente = 'Ana Pérez' AND Calle = 'Calle Mayor 1'"), 2);
    // Numbers follow the order of the columns: document 1 is column 2 and document 2 is column 3.
    // Read back from the table, 0,5 has become 0.5.
    EXPECT_EQ(lineas("Alb", 1), QStringList({"A1x2", "8412345678901x1"}));
    EXPECT_EQ(lineas("Alb", 2), QStringList({"A1x0.5", "A'2x3"}));
    // A1 appears in the three columns with 2, 0.5 and 1 units, 3.5 in all.
    EXPECT_EQ(existencias("A1").toDouble(), stock.toDouble() - 3.5);
}

// The documents printed on a layout holding values out of their range:
// the run's message says what the layout holds once, not per document.
TEST_F(ImportaVentas, UnDisenoFueraDeRangoSeDiceUnaVezAlImprimir) {
    prueba::escribeLineasDiseno(QStringLiteral("ConfImpFact.ini"), prueba::kFueraDeRango);
    // The last argument asks for printing; the other tests pass false and only store.
    const importaVentas::Importacion r =
        importaVentas::importa(xlsx(), *importaVentas::destinoDe(QStringLiteral("Facturas")), true);
    ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
    EXPECT_EQ(r.documentos, 3);
    EXPECT_EQ(entregados().size(), 3u);
    // The whole message is compared, so a warning repeated for each of the three invoices would
    // fail here: the success text comes first, then the warnings, one to a line.
    EXPECT_EQ(r.mensaje,
              importaVentas::kExito + u'\n' + prueba::avisosFueraDeRango(QStringLiteral("ConfImpFact.ini")).join(u'\n'));
}

TEST_F(ImportaVentas, CodigosQueFaltanArticulosPrimero) {
    db::Base v = ventas();
    // The doubled quotes are SQL's way of writing one quote inside a text, so this removes A'2 and
    // the second DELETE removes C'2.
    ASSERT_TRUE(v.ejecuta(QStringLiteral("DELETE FROM Arts WHERE CBarras IN ('A''2', '8412345678901')")));
    ASSERT_TRUE(v.ejecuta(QStringLiteral("DELETE FROM Clientes WHERE Codigo = 'C''2'")));
    const qlonglong antes = cuenta("GralFact");
    const importaVentas::Importacion r =
        importaVentas::importa(xlsx(), *importaVentas::destinoDe(QStringLiteral("Facturas")), false);
    EXPECT_FALSE(r.ok);
    // Both lists come in a single answer, articles before clients and the codes in sheet order, so
    // the user can add everything in one go.
    EXPECT_EQ(r.faltan, QStringLiteral("Han de darse de alta los artículos con código: A'2, 8412345678901\r\n"
                                       "Han de darse de alta los clientes con código: C'2"));
    // A1 and C1 still exist, yet no invoice is made: one missing code stops the whole sheet.
    EXPECT_EQ(cuenta("GralFact"), antes);
}

TEST_F(ImportaVentas, DestinosYLibrosRechazados) {
    EXPECT_EQ(importaVentas::destinoDe(QStringLiteral("Presupuestos"))->tipo, Tipo::Pres);
    EXPECT_EQ(importaVentas::destinoDe(QStringLiteral("Presupuestos"))->Corrector, 0);
    EXPECT_EQ(importaVentas::destinoDe(QStringLiteral("Facturas"))->tipo, Tipo::Fact);
    // The name must match exactly: an empty text, another case, a kind that is not offered and a
    // trailing space are all refused.
    for (const char* otro : {"", "facturas", "Tickets", "Facturas "})
        EXPECT_FALSE(importaVentas::destinoDe(QString::fromUtf8(otro))) << otro;

    const QString fifo = prueba::ruta(QStringLiteral("hoja.xlsx"));
    // Opening a named pipe for reading waits until something writes to it, and nothing does here,
    // so the kind of file has to be checked before it is opened or the test would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    std::vector<hoja::Fila> filas;
    QString error;
    EXPECT_FALSE(importaVentas::leeHoja(fifo, &filas, &error));
    EXPECT_EQ(error, fifo + QStringLiteral(" no es un fichero normal; no se importa."));
    EXPECT_FALSE(importaVentas::leeHoja(prueba::ruta(QStringLiteral("no_hay.xlsx")), &filas, &error));

    // 32,766 article codes: no blank cell by row 32,767.
    std::vector<hoja::Fila> largas = {{hoja::Celda(), "C1"}};
    // With the heading row the sheet has kMaximo + 1 rows, one past the limit. The shorter sheet
    // written further down tests the other side of the same limit.
    for (int i = 0; i < importaVentas::kMaximo; ++i)
        largas.push_back({QStringLiteral("A1"), 1.0});
    const QString grande = prueba::ruta(QStringLiteral("grande.xlsx"));
    ASSERT_TRUE(hoja::escribeLibro(grande, largas));
    EXPECT_FALSE(importaVentas::leeHoja(grande, &filas, &error));
    EXPECT_EQ(error, QStringLiteral("La hoja pasa de 32.767 filas; no se importa nada."));
    largas.resize(importaVentas::kMaximo - 1);  // rows 1 to 32,766: the blank is row 32,767
    ASSERT_TRUE(hoja::escribeLibro(grande, largas));
    EXPECT_TRUE(importaVentas::leeHoja(grande, &filas, &error)) << error.toStdString();
}

// A save that fails stops the run with the count of documents made.
TEST_F(ImportaVentas, SeDetieneAlPrimerFalloConLaCuenta) {
    // The condition is evaluated before each insert: the first budget finds 0 rows and goes in,
    // the second finds 1 and is aborted. The run thus fails at a known document.
    ejecuta("CREATE TRIGGER falla BEFORE INSERT ON GralPres WHEN (SELECT COUNT(*) FROM GralPres) >= 1 "
            "BEGIN SELECT RAISE(ABORT, 'prueba'); END");
    const importaVentas::Importacion r =
        importaVentas::importa(xlsx(), *importaVentas::destinoDe(QStringLiteral("Presupuestos")), false);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.documentos, 1);
    // The failing document is the second, but its column is 3, as column 1 holds the articles.
    // Only the start is compared because the cause of the failure follows it.
    EXPECT_TRUE(r.mensaje.startsWith(QStringLiteral("Se guardó 1 documento. La importación se ha detenido: cliente C'2 (columna 3): ")))
        << r.mensaje.toStdString();
    // The budget saved before the failure stays: the run does not undo what it has already stored.
    EXPECT_EQ(cuenta("GralPres"), 1);
}

// A damaged workbook makes nothing and says so: the .xls with its sheet
// list record of another kind (a workbook of no sheets), and with a cell
// naming a shared text past the texts (an empty cell, were it read).
TEST_F(ImportaVentas, UnLibroDanadoNoHaceNada) {
    QFile f(libro("ventas.xls"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bueno = f.readAll();
    // The lengths are given because the patterns contain zero bytes, at which a plain C string
    // would end.
    const qsizetype hoja = bueno.indexOf(QByteArray("\x85\x00", 2));
    const qsizetype texto = bueno.indexOf(QByteArray("\xFD\x00\x0A\x00", 4));
    // indexOf gives -1 when nothing is found, so these two checks keep the patches below from
    // writing at a wrong place.
    ASSERT_GT(hoja, 0);
    ASSERT_GT(texto, 0);
    // Each copy carries a single kind of damage. Bytes are replaced and none added, so the rest of
    // the workbook stays where it was and only the patched spot can cause the refusal.
    QByteArray sinHojas = bueno, sinTexto = bueno;
    sinHojas[hoja] = '\x86';
    sinTexto[texto + 10] = '\xFF';
    sinTexto[texto + 11] = '\xFF';
    for (const auto& [nombre, datos] : {std::pair{"sin_hojas.xls", sinHojas}, std::pair{"sin_texto.xls", sinTexto}}) {
        SCOPED_TRACE(nombre);
        const QString ruta = prueba::ruta(QString::fromLatin1(nombre));
        QFile g(ruta);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(datos);
        // Closing writes out what is still buffered; importa opens the file by its path and must
        // find it complete.
        g.close();
        const importaVentas::Importacion r =
            importaVentas::importa(ruta, *importaVentas::destinoDe(QStringLiteral("Albaranes")), false);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.documentos, 0);
        EXPECT_TRUE(r.mensaje.startsWith(QStringLiteral("No se pudo leer el libro %1: está dañado").arg(ruta)))
            << r.mensaje.toStdString();
        // The refusal comes from reading the workbook, so no code may be reported as missing.
        EXPECT_TRUE(r.faltan.isEmpty());
        EXPECT_EQ(cuenta("GralAlb"), 0);
    }
}

}  // namespace
