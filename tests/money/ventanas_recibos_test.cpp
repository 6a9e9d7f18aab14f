// The receipt windows by keyboard: the issuer with a comma in its address,
// three invoices of one client grouped into a receipt, accepted with F6 and
// printed to a PDF, found again, changed and deleted; a receipt made from a
// document that marks its source; and the messages of bad input with
// nothing stored and nothing lost.

#include "tests/money/recibos_prueba.h"

#include "core/datos/aperturas.h"
#include "core/datos/rutas.h"
#include "core/principal/asistente.h"
#include "money/recibos/ajustes_recibos.h"
#include "money/recibos/aperturas_recibos.h"
#include "money/recibos/frmConfRec.h"
#include "money/recibos/frmIRecSer.h"
#include "money/recibos/frmLocRecs.h"
#include "money/recibos/frmRec.h"
#include "money/recibos/frmRecSer.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_actual.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/teclas.h"
#include "platform/ui/ventanas.h"
#include "tests/common/rejilla_cortes.h"
#include "tests/documents/pdf_prueba.h"
#include "workshop/agenda/frmAgenda.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace {

// Every key helper here acts on whichever widget holds the focus, not on a window passed in, so a
// test must have its window active before typing. abre sees to that when it opens one; after a
// switch between open windows the test activates the other by hand.
class VentanasRecibos : public prueba::Recibos {
protected:
    void SetUp() override {
        prueba::Recibos::SetUp();
        // The tests open windows by menu key, and abre finds a key only once it has been
        // registered. The base set-up goes first because it prepares the data the windows work on.
        aperturasRecibos::registraAperturasRecibos();
    }
    void TearDown() override {
        // The reverse of the set-up: windows go first, while the base fixture's data are still in
        // place, then the registered keys and the assistant's hooks. Both are shared by the whole
        // process, so leaving them would carry one test's state into the next.
        ui::destruyeTodas();
        aperturas::borraTodo();
        asistente::enganches() = {};
        prueba::Recibos::TearDown();
    }
    template <class T>
    static T& abre(const char* clave) {
        // EXPECT and not ASSERT, since GoogleTest's fatal assertions return from the function
        // without a value and cannot stand in one that returns a reference.
        EXPECT_TRUE(aperturas::abre(QString::fromLatin1(clave)));
        T& w = ui::ventana<T>();
        w.activateWindow();
        // Activation is asynchronous, and QApplication::focusWidget() gives null while no window
        // of the application is active. Without the wait the first key typed could find no focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
    static QWidget* foco() { return QApplication::focusWidget(); }
    static QString nombreFoco() { return foco() ? foco()->objectName() : QString(); }
    // Letters outside ASCII go as the key events a keyboard sends for them.
    static void teclea(const QString& texto) {
        // A missing focus becomes a test failure with the text that was to be typed, instead of a
        // null widget handed to QTest. In the loop the focus is read again for each character,
        // because a key may move it to another box.
        if (!foco()) {
            ADD_FAILURE() << "no focus to type " << texto.toStdString();
            return;
        }
        for (QChar c : texto) {
            if (c.unicode() < 128) {
                QTest::keyClick(foco(), char(c.unicode()));
                continue;
            }
            // QTest::keyClick with a char covers ASCII only, so "é" goes with key code 0 and the
            // letter in the event's text, which is what the edit boxes insert. Press and release
            // are both sent, as some windows act on the release.
            QKeyEvent pulsa(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(foco(), &pulsa);
            QKeyEvent suelta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(foco(), &suelta);
        }
    }
    static void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        if (!foco()) {
            ADD_FAILURE() << "no focus for key " << k;
            return;
        }
        QTest::keyClick(foco(), k, m);
    }
    static void acceso(QWidget& w, Qt::Key k) { EXPECT_TRUE(ui::teclaDeAcceso(&w, k)) << k; }
    static ui::DialogosGuion& guion() { return entorno::dialogos(); }
    template <class T = QLineEdit>
    static T* caja(QWidget& w, const char* nombre) {
        // findChild gives null when either the object name or the type does not match, so a combo
        // or a multi-line box needs its T written out. The failure carries the name that was
        // looked for.
        T* c = w.findChild<T*>(QString::fromLatin1(nombre));
        EXPECT_TRUE(c) << nombre;
        return c;
    }
    // With the variable set, the window's picture is saved there to be looked at.
    static void captura(QWidget& w, const char* nombre) {
        if (const QByteArray carpeta = qgetenv("OSTREVANE_CAPTURA_RECIBOS"); !carpeta.isEmpty())
            w.grab().save(QString::fromLocal8Bit(carpeta) + u'/' + QString::fromLatin1(nombre) + QStringLiteral(".png"));
    }
    static QVariant columna(const QString& col, qint64 numero, int ano = 2026) {
        // A column name cannot be bound as an SQL parameter, so it is put into the text between
        // quotes, while the number is bound. The year chooses which year's data are read.
        return valor(QStringLiteral("SELECT \"%1\" FROM Recibos WHERE Numero = ?").arg(col), {numero}, ano);
    }
};

TEST_F(VentanasRecibos, LasOrdenesDelMenu) {
    for (const char* k : {"mnuRecs", "mnuLocRecs", "mnuAgRec", "mnuIRecSer", "mnuConfImpRecs"})
        EXPECT_TRUE(aperturas::existe(QString::fromLatin1(k))) << k;
    // Fatal because the hook is called a few lines below, and calling an empty one would bring
    // down the test instead of reporting it.
    ASSERT_TRUE(asistente::enganches().nuevoRecibo);
    cliente("Ana López", "ES12");
    // The counter holds the last number used, so 6 makes the new receipt propose 7.
    fijaContador(6);
    asistente::enganches().nuevoRecibo("Ana López");
    frmRec& w = ui::ventana<frmRec>();
    EXPECT_EQ(caja<QComboBox>(w, "cmbNombre")->currentText(), "Ana López");
    EXPECT_EQ(caja(w, "txtNumero")->text(), "7");
    EXPECT_EQ(caja(w, "txtExpedicion")->text(), "10/05/2026");
}

TEST_F(VentanasRecibos, ElReciboDeLaAgenda) {
    cliente("Ana López");
    frmAgenda::Entrar();
    frmAgenda* a = frmAgenda::abierta();
    ASSERT_TRUE(a);
    a->documento()->setCurrentText("Recibo");
    a->cliente()->setCurrentText("Ana López");
    // setCurrentText leaves a combo that is not editable unchanged when the text is not in its
    // list. Checking both choices here keeps a failed choice from looking like a fault of
    // Nuevo_Documento.
    ASSERT_EQ(a->documento()->currentText(), "Recibo");
    ASSERT_EQ(a->cliente()->currentText(), "Ana López");
    a->Nuevo_Documento();
    EXPECT_EQ(caja<QComboBox>(ui::ventana<frmRec>(), "cmbNombre")->currentText(), "Ana López");
    a->Localizar_Documento();
    EXPECT_TRUE(ui::ventana<frmLocRecs>().isVisible());
    EXPECT_FALSE(guion().seMostro("Los recibos todavía no están disponibles."));
}

// Both lists under the same titles; numbers, dates and totals whole, the
// client giving the room.
TEST_F(VentanasRecibos, LasListasDeFacturasConSusTitulosYNadaCortado) {
    // One wide row and one narrow: a six-digit number and a six-figure total put the column widths
    // to the test, while 7 and 5 would fit almost anywhere.
    factura(123456, "Ana López", 123456.78);
    factura(7, "Ana López", 5);
    frmRecSer& rs = abre<frmRecSer>("mnuAgRec");
    acceso(rs, Qt::Key_A);  // "Todos &Abajo"
    // Fatal because the widths checked below mean nothing unless both invoices have moved to the
    // lower grid.
    ASSERT_EQ(rs.elegidas().size(), 2);
    for (Rejilla* g : {&rs.rejillaPendientes(), &rs.rejillaElegidas()}) {
        QStringList titulos;
        for (int c = 0; c < g->Cols(); ++c)
            titulos << g->TextMatrix(0, c);
        EXPECT_EQ(titulos, (QStringList{"", "Número", "Fecha", "Cliente", "Total"}));
        EXPECT_EQ(g->ColWidth(0), 300);
    }
    const Rejilla& g = rs.rejillaElegidas();
    EXPECT_EQ(prueba::forma(g), (prueba::Forma{4, 5, 1, 1})) << "title, two invoices and the empty row";
    // Columns 1, 2 and 4 are number, date and total, which must show whole. Column 3, the client,
    // is left out because it is the one that gives up width; the next check sets the least it may
    // keep.
    EXPECT_EQ(prueba::cortadas(g, {1, 2, 4}), QStringList());
    EXPECT_GE(g.ColWidth(3), 3000) << "the client keeps most of its width";
}

TEST_F(VentanasRecibos, DelExpedidorALaBajaDelRecibo) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The printed text can be read back only with this tool, so the test is skipped before it
    // creates anything.
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    cliente("Ana López", "Transferencia ES12 0049", "C/ Real, 3", "Alcalá de Henares", "28801", "Madrid");
    // Ana López's three invoices add up to 10.10 + 20.20 + 5 = 35.30. The one of Luis is there to
    // show that the client filter leaves it out.
    factura(12, "Ana López", 10.10);
    factura(15, "Ana López", 20.20);
    factura(20, "Ana López", 5);
    factura(21, "Luis", 99);
    fijaContador(30);

    // 1. The issuer, an address with a comma in it.
    frmConfRec& cf = abre<frmConfRec>("mnuConfImpRecs");
    EXPECT_EQ(nombreFoco(), "Text1");
    teclea("Electro Pérez, S.L.");
    tecla(Qt::Key_Return);  // a line break in the issuer box
    teclea("C/ Mayor, 5");
    tecla(Qt::Key_Tab);
    EXPECT_EQ(nombreFoco(), "Text2");
    // F6 with the locality still empty must be refused and leave the window open. The focus is
    // then set on Text2 explicitly, so the typing does not depend on where the refusal left it.
    tecla(Qt::Key_F6);
    EXPECT_TRUE(guion().seMostro("Es necesaria la localidad."));
    EXPECT_TRUE(cf.isVisible());
    caja(cf, "Text2")->setFocus();
    teclea("Alcalá de Henares");
    captura(cf, "frmConfRec");
    tecla(Qt::Key_F6);
    // The settings are read back from storage, not from the window. The comma in "C/ Mayor, 5"
    // must not split the line: the issuer comes back as two entries, one for each line typed.
    EXPECT_EQ(recibos::Ajustes::carga(),
              (recibos::Ajustes{"Alcalá de Henares", {"Electro Pérez, S.L.", "C/ Mayor, 5"}}));

    // 2. Three invoices of one client.
    frmRecSer& rs = abre<frmRecSer>("mnuAgRec");
    EXPECT_EQ(rs.pendientes().size(), 4) << "every client at first";
    QComboBox* clientes = caja<QComboBox>(rs, "cmbClientes");
    // In an editable combo the focus may be held by the combo itself or by its inner line edit, so
    // either one counts.
    EXPECT_TRUE(foco() == clientes || foco() == clientes->lineEdit());
    teclea("Ana López");
    // Return applies the client typed: of the four invoices, number 21 of Luis drops out and three
    // remain.
    tecla(Qt::Key_Return);
    ASSERT_EQ(rs.pendientes().size(), 3);
    acceso(rs, Qt::Key_A);  // "Todos &Abajo"
    EXPECT_EQ(rs.elegidas().size(), 3);
    EXPECT_EQ(rs.rejillaElegidas().Rows(), 5) << "title, three invoices and the empty row";
    captura(rs, "frmRecSer");
    // Answers are queued before the button is pressed, because the dialogs open and take them
    // while the key is being handled. They are used in order: first the yes, then the due date,
    // which must appear in txtVencimiento.
    guion().responde(true);
    guion().responde(QStringLiteral("30/06/2026"));
    auto* recibo = rs.findChild<QPushButton*>("Command1");
    recibo->setFocus();
    tecla(Qt::Key_Space);
    EXPECT_TRUE(guion().seMostro("Los datos ya han sido pasados. No se olvide de pulsar OK para guardar el Recibo."));
    frmRec& w = ui::ventana<frmRec>();
    // The number is the counter plus one, 30 + 1 = 31. The box shows the amount as 35.3, without
    // the last zero, whereas the printed receipt below must show 35.30.
    EXPECT_EQ(caja(w, "txtNumero")->text(), "31");
    EXPECT_EQ(caja(w, "txtImporte")->text(), "35.3");
    EXPECT_EQ(caja<QPlainTextEdit>(w, "txtConcepto")->toPlainText(), "Facturas Nº: 12, 15, 20");
    // The account comes from the client's record, and the locality below from the settings saved
    // in step 1, so the receipt window has to bring both together.
    EXPECT_EQ(caja(w, "txtCuenta")->text(), "Transferencia ES12 0049");
    EXPECT_EQ(caja(w, "txtLocalidad")->text(), "Alcalá de Henares");
    EXPECT_EQ(caja(w, "txtVencimiento")->text(), "30/06/2026");

    captura(w, "frmRec");

    // 3. F6, printed to a PDF when asked.
    const QString ruta = prueba::ruta(QStringLiteral("recibo.pdf"));
    // The printer is shared by the whole process, so the earlier one is kept and put back as soon
    // as F6 has done its work. The PDF path is set after the installation, since it applies to the
    // printer in place at that moment.
    auto anterior = impresion::instalaImpresora(impresion::qtDePrueba());
    impresion::impresora().usaFicheroPdf(ruta);
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    // F6 is sent from the multi-line box, so it must reach the window's accept action even when a
    // text editor has the focus.
    caja<QPlainTextEdit>(w, "txtConcepto")->setFocus();
    guion().responde(true);  // "El recibo no fue impreso, ¿ Desea Imprimirlo ahora ?"
    tecla(Qt::Key_F6);
    impresion::instalaImpresora(std::move(anterior));
    EXPECT_TRUE(guion().seMostro("El recibo no fue impreso, ¿ Desea Imprimirlo ahora ?"));
    EXPECT_EQ(cuantos(2026), 1);
    EXPECT_EQ(columna("Importe", 31).toDouble(), 35.3);
    EXPECT_EQ(contador(), 31);
    EXPECT_EQ(caja(w, "txtNumero")->text(), "32") << "a new receipt follows";
    // Here the invoice's Envio stays without a value. A receipt made directly from a document does
    // fill it, as UnDocumentoPasadoAReciboQuedaMarcado checks.
    EXPECT_FALSE(valor("SELECT Envio FROM GralFact WHERE Numero = 12").isValid()) << "grouping marks nothing";
    const QString texto = prueba::textoDePdf(pdftotext, ruta, "OSTREVANE_PDF_RECIBO");
    for (const char* t : {"31", "Facturas Nº: 12, 15, 20", "35.30", "C/ Real, 3", "Alcalá de Henares - 28801 Madrid",
                          "Electro Pérez, S.L.", "C/ Mayor, 5", "Transferencia ES12 0049"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();

    // 4. Found, its due date changed, saved, deleted.
    frmLocRecs& lr = abre<frmLocRecs>("mnuLocRecs");
    // Fatal because the lines below read and select row 1, which exists only if the search found
    // the receipt.
    ASSERT_EQ(lr.filas().size(), 1);
    EXPECT_EQ(lr.rejilla().TextMatrix(1, 1), "31");
    EXPECT_EQ(lr.rejilla().TextMatrix(1, 4), "35.3");
    captura(lr, "frmLocRecs");
    // F6 in the list acts on the grid's current row and loads that receipt into the receipt window
    // already open, so w is still the window to look at.
    lr.rejilla().setRow(1);
    tecla(Qt::Key_F6);
    EXPECT_EQ(caja(w, "txtNumero")->text(), "31");
    // isVisibleTo asks whether the button would show along with its window, so the answer does not
    // depend on the window itself being on screen at that moment.
    EXPECT_TRUE(caja<QPushButton>(w, "butEliminar")->isVisibleTo(&w));
    // The last key went to the list window. Without this activation the typing and the next F6
    // would not go to the receipt.
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    QLineEdit* vence = caja(w, "txtVencimiento");
    vence->setFocus();
    // With the old date selected, the typing replaces it; otherwise the new characters would be
    // inserted next to the old ones.
    vence->selectAll();
    teclea("15/07/2026");
    tecla(Qt::Key_F6);
    EXPECT_FALSE(guion().seMostro("Ha de seleccionar el recibo a consultar o modificar."));
    // The same receipt 31 now has the new date and the count is still one, so the save changed the
    // stored row instead of adding another.
    EXPECT_EQ(db::fechaDe(columna("Vencimiento", 31)).date(), QDate(2026, 7, 15));
    EXPECT_EQ(cuantos(2026), 1);
    // The receipt is loaded again from the list so that the delete button has a stored receipt to
    // act on.
    lr.rejilla().setRow(1);
    lr.Muestra_Recibo();
    guion().responde(true);
    caja<QPushButton>(w, "butEliminar")->click();
    EXPECT_TRUE(guion().seMostro("¿Está seguro de eliminar el recibo seleccionado?"));
    EXPECT_EQ(cuantos(2026), 0);
    EXPECT_EQ(guion().sinRespuesta(), 0);
}

// Enter released in any box checks the dates and searches; a year file that
// cannot be read is named and the other years are listed.
TEST_F(VentanasRecibos, ElLocalizadorBuscaConEnterYSaltaUnAnoIlegible) {
    // One receipt in each of two years, so a search across both has to read two year files.
    ASSERT_TRUE(recibos::guarda(nuevo(1, QDate(2025, 6, 1)), std::nullopt).resultado);
    ASSERT_TRUE(recibos::guarda(nuevo(2, QDate(2026, 5, 1)), std::nullopt).resultado);
    frmLocRecs& lr = abre<frmLocRecs>("mnuLocRecs");
    // The dialog opens with a range covering the current month: the receipt of 1 May 2026 falls
    // inside it and that of 1 June 2025 does not.
    ASSERT_EQ(lr.filas().size(), 1) << "this month only";
    caja(lr, "txtFecha_Inicio")->setText("1/1/2025");
    caja<QComboBox>(lr, "cmbClientes")->setFocus();
    tecla(Qt::Key_Return);
    EXPECT_EQ(nombreFoco(), "txtFecha_Inicio");
    ASSERT_EQ(lr.filas().size(), 2) << "searched when Enter was released";

    {
        // The file stays in place but its contents are no database, so the year is found and then
        // fails to open, which is a different case from a year without a file.
        QFile f(prueba::ruta(QStringLiteral("2025.mdb")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
    }
    // Clears what the dialogs have recorded, so the message checked below can only come from the
    // next search.
    guion().reinicia();
    tecla(Qt::Key_Return);
    ASSERT_EQ(lr.filas().size(), 1);
    EXPECT_EQ(lr.filas().front().numero(), "2");
    EXPECT_TRUE(guion().seMostro("No se ha podido leer 2025.mdb: la lista no incluye sus recibos."));

    caja(lr, "txtFecha_Inicio")->setText("31/02/2026");
    guion().reinicia();
    // The focus starts in the end date, so finding it in the start date afterwards shows that the
    // failed check sent it to the box at fault.
    caja(lr, "txtFecha_Fin")->setFocus();
    tecla(Qt::Key_Return);
    EXPECT_TRUE(guion().seMostro("La Fecha Inicial es incorrecta."));
    EXPECT_EQ(nombreFoco(), "txtFecha_Inicio");
    EXPECT_EQ(caja<QPushButton>(lr, "Command3")->text(), "Consultar");
}

// The list's rows in two colours by turns, the next search going on from
// the colour the last one would have given next; the last row is the
// current one.
TEST_F(VentanasRecibos, ElLocalizadorAlternaColoresDeUnaBusquedaALaSiguiente) {
    for (int n = 1; n <= 3; ++n)
        ASSERT_TRUE(recibos::guarda(nuevo(n, QDate(2026, 5, n)), std::nullopt).resultado);
    frmLocRecs& lr = abre<frmLocRecs>("mnuLocRecs");
    const Rejilla& g = lr.rejilla();
    // Gives the backgrounds as one string, the four data cells of each row followed by a
    // semicolon; column 0 and the title row are left out. fila builds the same form for a row of
    // one colour, so a single cell of the wrong colour breaks the comparison.
    auto fondos = [&g] {
        QStringList l;
        for (int f = 1; f < g.Rows(); ++f)
            for (int c = 1; c <= 4; ++c)
                l.append(g.aspectoCelda(f, c).fondo.name() + (c == 4 ? QStringLiteral(";") : QString()));
        return l.join(QString());
    };
    const QString blanca = QStringLiteral("#ffffff"), azul = QStringLiteral("#c0c0ff");
    auto fila = [](const QString& color) { return QStringList(4, color).join(QString()) + u';'; };
    ASSERT_EQ(lr.filas().size(), 3);
    EXPECT_EQ(fondos(), fila(blanca) + fila(azul) + fila(blanca));
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("Ana López"));
    // The odd number of rows matters: white, blue, white makes the next search begin with blue.
    // With two or four rows it would begin with white either way, and a restart could not be told
    // from a continuation.
    lr.Localizar();
    EXPECT_EQ(fondos(), fila(azul) + fila(blanca) + fila(azul));
    EXPECT_EQ(g.Row(), 3);
}

// Each row of the list shows its receipt's number, payer, day and amount as
// the search gives them, whatever the amount's size or the payer's letters.
TEST_F(VentanasRecibos, ElLocalizadorMuestraCadaReciboComoLoDaLaBusqueda) {
    // Saved out of order on purpose, 7 before 3 and 12 before 9, over two years. The payers bring
    // an apostrophe, a comma, accents and a character that takes two UTF-16 units.
    const struct {
        qint64 numero;
        QDate dia;
        double importe;
        const char* pagador;
    } recibos_[] = {
        {7, QDate(2025, 6, 1), 1234567.5, "Peña Ibáñez, José"},
        {3, QDate(2025, 12, 31), 0.1, "O'Brien"},
        {2, QDate(2026, 1, 2), 100, "Cigüeña 😀"},
        {12, QDate(2026, 5, 3), 99999.99, "Luis"},
        {9, QDate(2026, 5, 4), 10000000, "Ana López"},
        {10, QDate(2026, 5, 5), -3.25, "Eva"},
    };
    for (const auto& d : recibos_) {
        recibos::Recibo r = nuevo(d.numero, d.dia);
        r.Importe = d.importe;
        r.Pagador = QString::fromUtf8(d.pagador);
        ASSERT_TRUE(recibos::guarda(r, std::nullopt).resultado) << d.numero;
    }
    frmLocRecs& lr = abre<frmLocRecs>("mnuLocRecs");
    caja(lr, "txtFecha_Inicio")->setText("1/1/2025");
    lr.Localizar();
    const Rejilla& g = lr.rejilla();
    ASSERT_EQ(lr.filas().size(), 6);
    ASSERT_EQ(g.Rows(), 7);
    QStringList vistas, dadas;
    // Grid row i + 1 matches result i, because row 0 holds the titles. The empty string at the
    // head of the expected row stands for column 0.
    for (int i = 0; i < lr.filas().size(); ++i) {
        const localizaRecibos::Fila& f = lr.filas().at(i);
        QStringList celdas;
        for (int c = 0; c <= 4; ++c)
            celdas.append(g.TextMatrix(i + 1, c));
        vistas.append(celdas.join(u'|'));
        dadas.append(QStringList{QString(), f.numero(), f.pagador(), f.expedicion(), f.importe()}.join(u'|'));
    }
    // The first comparison ties the grid to the search results; the second ties both to fixed
    // text, so they cannot be wrong together.
    EXPECT_EQ(vistas, dadas);
    // The order is by year and then by number as a number: 9 comes before 10 and 12, although 12
    // has the earlier date. Amounts show at most seven significant digits: 1234567.5 becomes
    // 1234568, 10000000 becomes 1E+07, and 99999.99 fits whole.
    EXPECT_EQ(vistas, (QStringList{"|3|O'Brien|31/12/2025|0.1", "|7|Peña Ibáñez, José|01/06/2025|1234568",
                                   "|2|Cigüeña 😀|02/01/2026|100", "|9|Ana López|04/05/2026|1E+07",
                                   "|10|Eva|05/05/2026|-3.25", "|12|Luis|03/05/2026|99999.99"}));
}

TEST_F(VentanasRecibos, EntradaMalaSeDiceYNoSeGuarda) {
    fijaContador(4);
    frmRec& w = abre<frmRec>("mnuRecs");
    struct Caso {
        const char* caja;
        const char* texto;
        const char* mensaje;
    } casos[] = {
        {"txtImporte", "12 euros", "El valor de «Importe» no es un número válido."},
        {"txtNumero", "5a", "El número no es válido."},
        {"txtExpedicion", "31/02/2026", "La Fecha de expedición no es válida."},
        {"txtVencimiento", "30/13/2026", "La Fecha de vencimiento no es válida."},
    };
    caja<QPlainTextEdit>(w, "txtConcepto")->setPlainText("Concepto");
    for (const Caso& c : casos) {
        QLineEdit* b = caja(w, c.caja);
        // The good text is kept and put back at the end of each turn, so each case has just one
        // bad box and the message can only be about that one.
        const QString antes = b->text();
        b->setText(QString::fromUtf8(c.texto));
        guion().reinicia();
        w.Aceptar();
        EXPECT_TRUE(guion().seMostro(QString::fromUtf8(c.mensaje))) << c.caja;
        EXPECT_EQ(b->text(), QString::fromUtf8(c.texto)) << "nothing lost";
        EXPECT_EQ(cuantos(2026), 0);
        b->setText(antes);
    }
    // A year without its file: said, the counter and the boxes as they were.
    caja(w, "txtExpedicion")->setText("02/01/2024");
    guion().responde(false);  // not printed
    w.Aceptar();
    EXPECT_TRUE(guion().seMostro("No existe la base de datos del año 2024: el recibo no se ha guardado."));
    EXPECT_EQ(caja(w, "txtExpedicion")->text(), "02/01/2024");
    // The counter must still be 4: a save that fails for want of the year's file uses up no
    // number.
    EXPECT_EQ(contador(), 4);
}

TEST_F(VentanasRecibos, UnDocumentoPasadoAReciboQuedaMarcado) {
    cliente("Ana López", "ES99");
    // The invoice belongs to 2025 while the receipt will be stored in 2026, so the mark has to be
    // written in the source document's year and not in the receipt's.
    factura(7, "Ana López", 121, QVariant(), "2025-11-03", "B");
    fijaContador(40);
    // Typing in an open receipt is not dropped without asking.
    frmRec& w = frmRec::Entrar();
    caja<QPlainTextEdit>(w, "txtConcepto")->setPlainText("A medias");
    documentos::Documento d = documento(documentos::Tipo::Fact, 7, {}, "B", "03/11/2025");
    d.tercero.Nombre = "Ana López";
    d.totales.total = 121;
    // With a no, the call returns false and the half-written text stays; with the yes queued
    // further down, the same call replaces it with the invoice's data.
    guion().responde(false);
    EXPECT_FALSE(frmRec::Nuevo_Desde_Documento(d, 7, 2025));
    EXPECT_EQ(caja<QPlainTextEdit>(w, "txtConcepto")->toPlainText(), "A medias");
    guion().responde(true);
    ASSERT_TRUE(frmRec::Nuevo_Desde_Documento(d, 7, 2025));
    EXPECT_EQ(caja<QPlainTextEdit>(w, "txtConcepto")->toPlainText(), "Factura Nº: 7");
    EXPECT_EQ(caja(w, "txtImporte")->text(), "121");
    EXPECT_EQ(caja(w, "txtCuenta")->text(), "ES99");
    EXPECT_EQ(caja(w, "txtNumero")->text(), "41");
    // Another station takes 41 meanwhile: the number is changed by hand and
    // the link names the number stored.
    recibo(41, "2026-05-09");
    caja(w, "txtNumero")->setText("42");
    guion().responde(false);
    w.Aceptar();
    // Read from 2025, the invoice's year. Rec42 carries the number finally stored and not the 41
    // first proposed, so the mark must be made from the saved receipt.
    EXPECT_EQ(valor("SELECT Envio FROM GralFact WHERE Numero = 7", {}, 2025).toString(), "Rec42");
    EXPECT_EQ(columna("Concepto", 42).toString(), "Factura Nº: 7");
}

TEST_F(VentanasRecibos, LaSerieNoTocaLaVentanaDelRecibo) {
    // Numbers 1 and 3 leave a gap at 2, and the last number the dialog proposes must be 3, the
    // highest, and not 2, the count.
    recibo(1, "2026-03-01");
    recibo(3, "2026-03-02");
    frmRec& w = frmRec::Entrar();
    caja<QPlainTextEdit>(w, "txtConcepto")->setPlainText("Sin guardar");
    frmIRecSer& s = abre<frmIRecSer>("mnuIRecSer");
    EXPECT_EQ(caja(s, "Text2")->text(), "3");
    EXPECT_EQ(caja(s, "Text3")->text(), "2026");
    caja(s, "Text1")->setText("x");
    EXPECT_FALSE(s.Imprime_Serie());
    EXPECT_TRUE(guion().seMostro("El valor de «Nos. Recibos» no es un número válido."));
    // An empty box is accepted where "x" was refused, so the check is on text that is not a number
    // and not on the box being filled.
    caja(s, "Text1")->clear();
    // Imprime_Serie is given no printer; this object records what is printed while it lives, so it
    // has to exist before the call.
    impresion::ImpresoraDePrueba prueba;
    EXPECT_TRUE(s.Imprime_Serie());
    // Two receipts but one recorded document: the series goes to the printer as a single job.
    EXPECT_EQ(prueba.grabacion().documentos().size(), 1u);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(caja<QPlainTextEdit>(w, "txtConcepto")->toPlainText(), "Sin guardar");
}

// A receipt whose print never reached its file (a PDF in a folder that
// does not exist) says so and why, stays unprinted, and the save asks to
// print it again; the series keeps its window with the message.
TEST_F(VentanasRecibos, UnaImpresionFallidaSeDiceYElReciboSigueSinImprimir) {
    cliente("Ana López");
    fijaContador(6);
    frmRec& w = abre<frmRec>("mnuRecs");
    caja(w, "txtImporte")->setText("12.5");
    caja<QPlainTextEdit>(w, "txtConcepto")->setPlainText("Factura Nº: 3");
    caja<QComboBox>(w, "cmbNombre")->setCurrentText("Ana López");
    // Neither folder of this path is created, so the PDF cannot be written there.
    const QString carpeta = prueba::ruta(QStringLiteral("no/existe"));
    const QString aviso = QStringLiteral("No se ha podido imprimir el recibo: no existe la carpeta ") + carpeta;
    auto anterior = impresion::instalaImpresora(impresion::Impresora::deQt());
    impresion::impresora().usaFicheroPdf(carpeta + QStringLiteral("/recibo.pdf"));
    guion().reinicia();
    w.findChild<QPushButton*>("Command26")->click();
    // The whole list of dialog texts is compared, so a second message or an extra question would
    // fail too, which seMostro alone would let pass.
    EXPECT_EQ(guion().textos(), QStringList{aviso});
    EXPECT_FALSE(w.impreso());
    EXPECT_TRUE(w.isVisible());

    guion().reinicia();
    guion().responde(true);  // print it now: it fails again, and the save goes on
    // The print fails again within the save, and the receipt is stored all the same: the question
    // comes first, then the failure, and one receipt is counted.
    w.Aceptar();
    impresion::instalaImpresora(std::move(anterior));
    EXPECT_EQ(guion().textos(), (QStringList{"El recibo no fue impreso, ¿ Desea Imprimirlo ahora ?", aviso}));
    EXPECT_EQ(cuantos(2026), 1);

    frmIRecSer& s = abre<frmIRecSer>("mnuIRecSer");
    impresion::ImpresoraDePrueba prueba;
    // Makes the recording printer fail on delivery, so here the failure comes from the printer and
    // not from a path as above.
    prueba.grabacion().fallaEntregas(true);
    guion().reinicia();
    EXPECT_FALSE(s.Imprime_Serie());
    EXPECT_EQ(guion().textos(), QStringList{"No se ha podido imprimir la serie de recibos: la impresora no responde"});
    EXPECT_TRUE(s.isVisible()) << "the window stays for another try";
}

// A ConfImpRec.ini that is a folder: said when the dialog opens, the boxes
// empty, and the accept never replaces it.
TEST_F(VentanasRecibos, UnConfImpRecQueNoEsFicheroSeDiceYNoSeReemplaza) {
    const QString ruta = Basico::Ruta_Fichero(recibos::kFicheroAjustes);
    // A folder is made under the settings file's own name, so the path exists but cannot be read
    // or written as a file.
    ASSERT_TRUE(QDir().mkpath(ruta));
    // Cleared before the window opens, because the message under test appears during the opening.
    guion().reinicia();
    frmConfRec& cf = abre<frmConfRec>("mnuConfImpRecs");
    const auto avisos = guion().de(ui::Clase::Mensaje);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_TRUE(avisos[0].texto.contains(QStringLiteral("ConfImpRec.ini: no es un fichero normal, es una carpeta")))
        << avisos[0].texto.toStdString();
    EXPECT_EQ(caja(cf, "Text2")->text(), QString());
    caja(cf, "Text2")->setFocus();
    teclea("Soria");
    tecla(Qt::Key_F6);
    EXPECT_TRUE(guion().seMostro("No se ha podido guardar la configuración de recibos (ConfImpRec.ini)."));
    EXPECT_TRUE(cf.isVisible());
    EXPECT_TRUE(QFileInfo(ruta).isDir());
    ficheros::LecturaAjustes leida;
    // A failed read gives the same empty settings as a default object, so the values alone cannot
    // tell the two apart; leida is what carries the failure.
    EXPECT_EQ(recibos::Ajustes::carga(&leida), recibos::Ajustes{});
    EXPECT_FALSE(leida.ok());
    // Called without the window, which shows that the refusal lies in guarda itself. The inner
    // parentheses are needed because the preprocessor would take the comma between the braces as
    // separating macro arguments.
    EXPECT_FALSE((recibos::Ajustes{"Soria", {"A"}}.guarda()));
    EXPECT_TRUE(QFileInfo(ruta).isDir());
}

}  // namespace
