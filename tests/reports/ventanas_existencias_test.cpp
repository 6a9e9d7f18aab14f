// The stock windows by their menu keys: the refusals and date defaults of
// the movements and the price history, the below-minimum list at start-up
// and from the button bar, and an automatic order made by keyboard and
// mouse (a quantity typed 2,5, a line deleted) that the document window
// then shows as stored, with no stock moved.

#include "tests/common/paginas_grabadas.h"
#include "tests/reports/existencias_prueba.h"
#include "tests/common/impreso_calculo.h"

#include "core/datos/aperturas.h"
#include "core/principal/arranque.h"
#include "documents/ventana/cabecera_universal.h"
#include "documents/ventana/frmUniversal.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "reports/existencias/aperturas_existencias.h"
#include "reports/existencias/frmHistVentas.h"
#include "reports/existencias/frmMovArt.h"
#include "reports/existencias/frmPeds.h"
#include "reports/existencias/frmPedsAl.h"
#include "reports/existencias/minimos.h"

#include <QApplication>
#include <QFocusEvent>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Opens the stock windows by their menu keys with aperturas::abre, fetches each one with
// ui::ventana and works its controls by object name, as a user would. Results are read from the
// grids, the scripted dialogs, the test printer, the settings files and the database. Articles and
// documents are mostly stored before the window that shows them is opened or its search button
// pressed. The windows are shared instances, so a test that needs a fresh one destroys them all
// first, and TearDown does the same between tests.
class VentanasExistencias : public prueba::Existencias {
protected:
    void SetUp() override {
        // The base goes first here and last in TearDown, so what this class adds is put in after
        // the base is ready and taken out before it is undone.
        prueba::Existencias::SetUp();
        prueba::copiaFicherosEnviados();
        aperturasExistencias::registraAperturasExistencias();
    }
    void TearDown() override {
        // The windows go before the openings and the base, so none of them outlives the
        // environment it was opened in.
        ui::destruyeTodas();
        aperturas::borraTodo();
        prueba::Existencias::TearDown();
    }
    static ui::DialogosGuion& guion() { return entorno::dialogos(); }
    template <class T>
    static T* hijo(QWidget& w, const char* nombre) {
        // Gives null for an unknown name and also for a control of another type than T; the
        // failure recorded next carries the name that was asked for.
        T* h = w.findChild<T*>(QString::fromLatin1(nombre));
        EXPECT_NE(h, nullptr) << nombre;
        return h;
    }
};

TEST_F(VentanasExistencias, Movimientos_RechazoYFechasPorDefecto) {
    documento("Alb", 1, "2026-05-03", QStringLiteral("Bomba"), "2", "100");
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuhisto")));
    frmMovArt& w = ui::ventana<frmMovArt>();
    // With nothing typed, the range runs from the first of the month to the 10th, the same day
    // that the other windows print in their titles. The document of 3 May falls inside it.
    EXPECT_EQ(hijo<QLineEdit>(w, "txtFechaIni")->text(), QStringLiteral("01/05/2026"));
    EXPECT_EQ(hijo<QLineEdit>(w, "txtFechaFin")->text(), QStringLiteral("10/05/2026"));
    hijo<QPushButton>(w, "Command1")->click();
    EXPECT_TRUE(guion().seMostro(QStringLiteral("Se ha de seleccionar un artículo.")));

    hijo<QComboBox>(w, "cmbConcepto")->setEditText(QStringLiteral("Bomba"));
    // 31 February is well formed but does not exist. This window does not refuse it: both boxes go
    // back to their defaults and the search goes on with them, which is why the grid below still
    // finds the document.
    hijo<QLineEdit>(w, "txtFechaIni")->setText(QStringLiteral("31/02/2016"));
    hijo<QLineEdit>(w, "txtFechaFin")->setText(QStringLiteral("31/02/2016"));
    hijo<QPushButton>(w, "Command1")->click();
    EXPECT_EQ(hijo<QLineEdit>(w, "txtFechaIni")->text(), QStringLiteral("01/05/2026"));
    EXPECT_EQ(hijo<QLineEdit>(w, "txtFechaFin")->text(), QStringLiteral("10/05/2026"));
    // Rows() counts the heading row, so 2 means one movement.
    ASSERT_EQ(w.rejilla(0).Rows(), 2);
    EXPECT_EQ(w.rejilla(0).TextMatrix(1, 1), QStringLiteral("Alb"));
    EXPECT_EQ(w.rejilla(0).TextMatrix(1, 8), QStringLiteral("121.00"));
    // The order is units, bases, taxes and amounts: 100.00 plus 21.00 of tax gives 121.00. The
    // second grid has no movements, and its totals are blank, not zero.
    EXPECT_EQ(w.totales(0), (QStringList{"2", "100.00", "21.00", "121.00"}));
    EXPECT_EQ(w.totales(1), (QStringList{"", "", "", ""}));
    {
        // Printed: no date in the title, both dates on one line, the concept,
        // each grid with its totals line.
        impresion::ImpresoraDePrueba impresora;
        // The printer lives only inside this block, so it is gone before the next search.
        hijo<QPushButton>(w, "Command6")->click();
        const QString volcado = impresora.volcado().join(u'\n');
        for (const char* t : {"Ostrevane - Movimientos de artículos - Pág. 1", "Fecha Inicial: ", "01/05/2026",
                              "Fecha Final: ", "Concepto: ", "Bomba", "Total unidades: 2", "Total bases: 100.00",
                              "Total Ivas: 21.00", "Total importes: 121.00", "Documento:"})
            EXPECT_TRUE(volcado.contains(QString::fromUtf8(t))) << t << "\n" << volcado.toStdString();
    }

    // A start after the end: empty grids, blank totals.
    hijo<QLineEdit>(w, "txtFechaIni")->setText(QStringLiteral("10/05/2026"));
    hijo<QLineEdit>(w, "txtFechaFin")->setText(QStringLiteral("01/05/2026"));
    hijo<QPushButton>(w, "Command1")->click();
    // Only the heading row is left, so the movement found by the earlier search was removed and
    // not kept on screen.
    EXPECT_EQ(w.rejilla(0).Rows(), 1);
    EXPECT_EQ(w.totales(0), (QStringList{"", "", "", ""}));
}

// The movements' totals on the page are the computation's, whatever the
// labels read.
TEST_F(VentanasExistencias, Movimientos_ImprimeLosTotalesCalculados) {
    documento("Alb", 1, "2026-05-03", QStringLiteral("Bomba"), "2", "100");
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuhisto")));
    frmMovArt& w = ui::ventana<frmMovArt>();
    hijo<QComboBox>(w, "cmbConcepto")->setEditText(QStringLiteral("Bomba"));
    hijo<QPushButton>(w, "Command1")->click();
    // The label names and the expected texts are given in the same order: units, bases, taxes,
    // amounts. Command6 is the button that prints.
    prueba::compruebaImpresoDelCalculo(
        &w,
        {"mnuhisto", nullptr, {"lblTCantidad_0", "lblTBase_0", "lblTIva_0", "lblTImporte_0"},
         {"\"Total unidades: 2\"", "\"Total bases: 100.00\"", "\"Total Ivas: 21.00\"", "\"Total importes: 121.00\""}},
        "Command6");
}

// The movements' and the sales history's pages as they were recorded.
TEST_F(VentanasExistencias, Impresion_PaginasComoSeGrabaron) {
    documento("Alb", 1, "2026-05-03", QStringLiteral("Bomba"), "2", "100");
    // A second kind of document on another day, so that the recorded movements page is made from
    // more than one document.
    documento("Fact", 2, "2026-05-04", QStringLiteral("Bomba"), "1", "50");
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuhisto")));
    frmMovArt& m = ui::ventana<frmMovArt>();
    hijo<QComboBox>(m, "cmbConcepto")->setEditText(QStringLiteral("Bomba"));
    hijo<QPushButton>(m, "Command1")->click();
    {
        impresion::ImpresoraDePrueba impresora;
        hijo<QPushButton>(m, "Command6")->click();
        // The recording carries the window's name, so a change in the layout or the texts of the
        // page fails here.
        prueba::comparaPaginas(impresora.volcado(), QStringLiteral("reports"), QStringLiteral("frmMovArt"));
    }
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuHisVentas")));
    frmHistVentas& h = ui::ventana<frmHistVentas>();
    // The history starts with both dates on the 10th, which would leave out the invoice of 4 May;
    // the start is moved back to bring it in.
    hijo<QLineEdit>(h, "txtFechaIni")->setText(QStringLiteral("01/05/2026"));
    hijo<QComboBox>(h, "cmbConcepto")->setEditText(QStringLiteral("Bomba"));
    hijo<QPushButton>(h, "Command2")->click();
    // Makes sure there is at least one line under the headings, so that the page compared below is
    // not an empty list.
    ASSERT_GE(h.rejilla().Rows(), 2);
    {
        impresion::ImpresoraDePrueba impresora;
        // The buttons are numbered differently from the movements window: here Command2 searches
        // and Command26 prints, there Command1 and Command6.
        hijo<QPushButton>(h, "Command26")->click();
        prueba::comparaPaginas(impresora.volcado(), QStringLiteral("reports"), QStringLiteral("frmHistVentas"));
    }
}

TEST_F(VentanasExistencias, Historial_DireccionYRechazo) {
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuhiscom")));
    // One window serves purchases and sales. The reference stays good through the second opening,
    // which only changes the title and the label; the ampersand in the label marks its shortcut
    // key.
    frmHistVentas& w = ui::ventana<frmHistVentas>();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Historial de compras"));
    EXPECT_EQ(hijo<QLabel>(w, "Label2")->text(), QStringLiteral("&Proveedor:"));
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuHisVentas")));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Historial de ventas"));
    EXPECT_EQ(hijo<QLabel>(w, "Label2")->text(), QStringLiteral("&Cliente:"));
    // The client names come when the box is first used, not at the opening.
    {
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        // Stored after the window was opened and with Zoe before Ana, so finding Ana first in the
        // box below shows that the names are sorted and not listed as inserted.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre) VALUES ('1', 'Zoe'), ('2', 'Ana')")));
    }
    QComboBox* nombres = hijo<QComboBox>(w, "cmbCliente");
    EXPECT_EQ(nombres->count(), 0);
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    // sendEvent runs the handler before it returns, so the names can be counted on the next line,
    // and the window need not be active.
    QApplication::sendEvent(nombres, &entra);
    ASSERT_EQ(nombres->count(), 2);
    EXPECT_EQ(nombres->itemText(0), QStringLiteral("Ana"));
    // Filling the list must not pick a client: a name left in the box would narrow the search
    // without the user having asked for it.
    EXPECT_EQ(nombres->currentText(), QString());
    EXPECT_EQ(hijo<QLineEdit>(w, "txtFechaIni")->text(), QStringLiteral("10/05/2026"));
    EXPECT_EQ(hijo<QLineEdit>(w, "txtFechaFin")->text(), QStringLiteral("10/05/2026"));
    hijo<QPushButton>(w, "Command2")->click();
    EXPECT_TRUE(guion().seMostro(QStringLiteral("El concepto del artículo es necesario.")));

    // Dated the 10th, the day that both date boxes hold, so finding it shows that both ends of the
    // range are included.
    cabecera("Fact", 4, "2026-05-10", QStringLiteral("Ana"));
    // The year 2026 and the number 4 tie this line to the header stored just above.
    linea("Fact", 2026, 4, QStringLiteral("Bomba"), "1", "12.00");
    hijo<QComboBox>(w, "cmbConcepto")->setEditText(QStringLiteral("Bomba"));
    hijo<QPushButton>(w, "Command2")->click();
    ASSERT_EQ(w.rejilla().Rows(), 2);
    EXPECT_EQ(w.rejilla().TextMatrix(1, 3), QStringLiteral("Ana"));
    EXPECT_EQ(w.rejilla().TextMatrix(1, 4), QStringLiteral("12.00"));
}

TEST_F(VentanasExistencias, LosLocalizadoresDevuelvenSuEleccion) {
    localizador::Eleccion articulo;
    // The two lists run in parallel, each name giving the field of the text at the same position.
    // "Concepto" comes second on purpose here: the window has to find it by name, as taking the
    // first text would put "A1" in the box.
    articulo.nombres = {QStringLiteral("CBarras"), QStringLiteral("Concepto")};
    // The inch mark is a double quote, which has to reach the box unchanged.
    articulo.textos = {QStringLiteral("A1"), QStringLiteral("Motor 12\"")};
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuhisto")));
    frmMovArt& m = ui::ventana<frmMovArt>();
    m.recibe(3, localizador::Via::Selecciona, articulo);
    EXPECT_EQ(hijo<QComboBox>(m, "cmbConcepto")->currentText(), QStringLiteral("Motor 12\""));

    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuhiscom")));
    frmHistVentas& h = ui::ventana<frmHistVentas>();
    localizador::Eleccion proveedor;
    proveedor.nombres = {QStringLiteral("Proveedor")};
    proveedor.textos = {QStringLiteral("Zeta")};
    // The number says which box the choice is for: 3 fills the article and 4 the third party.
    h.recibe(3, localizador::Via::Selecciona, articulo);
    h.recibe(4, localizador::Via::Selecciona, proveedor);
    EXPECT_EQ(hijo<QComboBox>(h, "cmbConcepto")->currentText(), QStringLiteral("Motor 12\""));
    // cmbCliente holds the supplier here, because the window was opened for purchases.
    EXPECT_EQ(hijo<QComboBox>(h, "cmbCliente")->currentText(), QStringLiteral("Zeta"));
}

TEST_F(VentanasExistencias, BajoMinimos_AlInicioYDesdeLaBarra) {
    // Nothing below minimum: nothing at start-up, nor from the bar after it.
    ASSERT_TRUE(aperturas::abre(arranque::kAbreMinimos));
    // The opening reports success even when it has nothing to show, so visibility is what tells
    // whether the list was offered.
    EXPECT_FALSE(ui::ventana<frmPedsAl>().isVisible());
    ui::destruyeTodas();
    ASSERT_TRUE(aperturas::abre(QStringLiteral("butMinimos")));
    EXPECT_FALSE(ui::ventana<frmPedsAl>().isVisible());
    ui::destruyeTodas();

    // Stock 1 against a minimum of 5 puts the article on the list.
    articuloCompleto("A1", "Junta", "Zeta", 1.0, 5.0, 10.0);
    ASSERT_TRUE(aperturas::abre(arranque::kAbreMinimos));
    frmPedsAl& w = ui::ventana<frmPedsAl>();
    ASSERT_TRUE(w.isVisible());
    EXPECT_TRUE(w.Check1()->isChecked());
    EXPECT_EQ(w.rejilla().TextMatrix(1, 1), QStringLiteral("A1"));
    {
        impresion::ImpresoraDePrueba impresora;
        hijo<QPushButton>(w, "Command6")->click();
        prueba::comparaPaginas(impresora.volcado(), QStringLiteral("reports"), QStringLiteral("frmPedsAl"));
        const QString volcado = impresora.volcado().join(u'\n');
        EXPECT_TRUE(volcado.contains(QStringLiteral("Ostrevane - Artículos bajo mínimos - 10/05/2026 - Pág. 1")))
            << volcado.toStdString();
        EXPECT_TRUE(volcado.contains(QStringLiteral("Junta")));
    }
    // Unticked and accepted: stored; the next start-up shows nothing.
    w.Check1()->setChecked(false);
    hijo<QPushButton>(w, "Command1")->click();
    // Runs the events that the click left waiting before the file is read.
    QApplication::processEvents();
    // trimmed() leaves out any line break around the figure, so only the stored value counts.
    EXPECT_EQ(entorno::lee(minimos::kFichero).trimmed(), QByteArray("0"));
    ui::destruyeTodas();
    // Destroying the windows and opening again stands for a new start of the program, which now
    // finds the 0 just stored. The article is still below its minimum, so the setting alone keeps
    // the window away.
    ASSERT_TRUE(aperturas::abre(arranque::kAbreMinimos));
    EXPECT_FALSE(ui::ventana<frmPedsAl>().isVisible());
    ui::destruyeTodas();
    // The bar shows the box as Minimos.ini holds it (unticked here), so
    // accepting does not switch the offer off unasked.
    entorno::escribe(minimos::kFichero, "1");
    ASSERT_TRUE(aperturas::abre(QStringLiteral("butMinimos")));
    frmPedsAl& b = ui::ventana<frmPedsAl>();
    ASSERT_TRUE(b.isVisible());
    EXPECT_TRUE(b.Check1()->isChecked());
    hijo<QPushButton>(b, "Command1")->click();
    EXPECT_EQ(entorno::lee(minimos::kFichero).trimmed(), QByteArray("1"));
}

// The grid shows the list row by row as it reads it (texts with accents,
// figures in the system's format, no supplier first) and prints what it
// shows; a list that cannot be read shows nothing at start-up and leaves no
// window behind, and from the menu shows its headings alone and says why.
TEST_F(VentanasExistencias, BajoMinimos_LaRejillaEsLaListaYUnaIlegibleSeDice) {
    // The four articles are picked for their edges: accents in a name, a stock with decimals, an
    // empty supplier and a stock of zero, stored in an order that is not the list's.
    articuloCompleto("B2", "Correa dentada", "Zeta", 1.0, 5.0, 10.0);
    articuloCompleto("B1", "Junta tórica Ñ", "Zeta", 2.5, 5.0, 10.0);
    // Stock -1 against a minimum of 0 still counts as below it, so an article with no minimum
    // appears once its stock goes negative.
    articuloCompleto("A1", "Motor", "", -1.0, 0.0, 0.0);
    articuloCompleto("C4", "Tuerca", "Almacenes Gallegos S.A.", 0.0, 3.0, 10.0);
    // The expected rows come from the list function itself, so this test checks that the grid
    // copies the list, not how the list is worked out.
    const minimos::Lista l = minimos::lista();
    ASSERT_TRUE(l.resultado);
    ASSERT_EQ(l.filas.size(), 4);
    ASSERT_TRUE(aperturas::abre(arranque::kAbreMinimos));
    frmPedsAl& w = ui::ventana<frmPedsAl>();
    ASSERT_TRUE(w.isVisible());
    const Rejilla& g = w.rejilla();
    ASSERT_EQ(g.Rows(), 1 + int(l.filas.size()));
    for (int f = 0; f < int(l.filas.size()); ++f) {
        const minimos::Fila& e = l.filas.at(f);
        // Row 0 has the headings, so entry f of the list stands in grid row f + 1. Comparing whole
        // rows makes a failure print the five texts together.
        EXPECT_EQ((QStringList{g.TextMatrix(f + 1, 1), g.TextMatrix(f + 1, 2), g.TextMatrix(f + 1, 3),
                               g.TextMatrix(f + 1, 4), g.TextMatrix(f + 1, 5)}),
                  (QStringList{e.codigo, e.concepto, e.proveedor, e.existencias, e.minimas}))
            << f;
    }
    {
        impresion::ImpresoraDePrueba impresora;
        hijo<QPushButton>(w, "Command6")->click();
        const QString volcado = impresora.volcado().join(u'\n');
        for (const QString& t : {QStringLiteral("Junta tórica Ñ"), QStringLiteral("2,5"), QStringLiteral("Tuerca")})
            EXPECT_TRUE(volcado.contains(t)) << t.toStdString();
    }
    // The window that has already read the list must go, or the next opening could show its old
    // rows.
    ui::destruyeTodas();
    {
        db::Base v = ventas();
        // With the table under another name the query fails, while the rest of the database stays
        // readable.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("ALTER TABLE Arts RENAME TO ArtsFuera")));
    }
    // Forgets the earlier dialogs, so that the checks for silence and for a single message see
    // only what comes next.
    guion().reinicia();
    ASSERT_TRUE(aperturas::abre(arranque::kAbreMinimos));
    EXPECT_FALSE(ui::ventana<frmPedsAl>().isVisible());
    EXPECT_TRUE(guion().textos().isEmpty()) << guion().textos().join(u'|').toStdString();
    ui::destruyeTodas();
    // Enters as the menu does. Unlike the start-up, it shows the window even when the reading
    // fails.
    frmPedsAl::Entrar(true);
    frmPedsAl& m = ui::ventana<frmPedsAl>();
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(m.rejilla().Rows(), 1);
    EXPECT_EQ(m.rejilla().TextMatrix(0, 5), QStringLiteral("Mínimas"));
    ASSERT_EQ(guion().textos().size(), 1);
    EXPECT_TRUE(guion().textos().first().startsWith(QStringLiteral("No se pudo leer la lista de artículos bajo mínimos")))
        << guion().textos().first().toStdString();
}

// Minimos.ini and Tipo_Peds.ini beyond what their boxes write: said when
// read, at the start or when the window opens, each reading as nothing
// offered and the first kind; a folder in their place is said and stays.
TEST_F(VentanasExistencias, OfertaYTipoFueraDeIntervaloSeDicen) {
    // There is an article below its minimum, so when no window appears below the reason is the
    // setting and not an empty list.
    articuloCompleto("A1", "Junta", "Zeta", 1.0, 5.0, 10.0);
    const struct {
        const char* contenido;  // nullptr: a folder
        const char* minimos;
        const char* pedidos;
    } casos[] = {
        {"5\r\n", "El fichero Minimos.ini, línea 1 (Ofrecer al inicio): «5» ha de estar entre 0 y 1.",
         "El fichero Tipo_Peds.ini, línea 1 (Tipo de lista): «5» ha de estar entre 0 y 2."},
        {nullptr, "No se puede leer Minimos.ini: no es un fichero normal, es una carpeta.",
         "No se puede leer Tipo_Peds.ini: no es un fichero normal, es una carpeta."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.minimos);
        for (const QString& f : {minimos::kFichero, pedidos::kFichero}) {
            // The order of the cases matters: QFile::remove fails when there is no file, so the
            // folder case needs the files that the "5" case wrote before it.
            if (c.contenido)
                entorno::escribe(f, c.contenido);
            else
                ASSERT_TRUE(QFile::remove(entorno::ruta(f)) && QDir().mkpath(entorno::ruta(f)));
        }
        entorno::dialogos().reinicia();
        ASSERT_TRUE(aperturas::abre(arranque::kAbreMinimos));
        EXPECT_FALSE(ui::ventana<frmPedsAl>().isVisible());
        // The whole joined text is compared, so one extra message would fail too: the start-up
        // speaks only of Minimos.ini, and the order window only of Tipo_Peds.ini.
        EXPECT_EQ(entorno::dialogos().textos().join(u'|'), QString::fromUtf8(c.minimos));
        ui::destruyeTodas();
        entorno::dialogos().reinicia();
        ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuPed")));
        frmPeds& w = ui::ventana<frmPeds>();
        EXPECT_EQ(entorno::dialogos().textos().join(u'|'), QString::fromUtf8(c.pedidos));
        // Index 0 is the first kind, which an unusable file falls back to.
        EXPECT_EQ(w.cmbTipo()->currentIndex(), 0);
        ui::destruyeTodas();
        // Deletions left pending by deleteLater are not carried out until an event loop gets to
        // them, so they are forced here. The windows are then gone before the next case changes
        // the files and before the folders are checked at the end.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(QFileInfo(entorno::ruta(minimos::kFichero)).isDir());
    EXPECT_TRUE(QFileInfo(entorno::ruta(pedidos::kFichero)).isDir()) << "the window's closing never replaces it";
}

TEST_F(VentanasExistencias, PedidoAutomatico_TecladoYRaton) {
    {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Proveedores (Proveedor) VALUES ('Zeta')")));
    }
    // The three stocks, 1, 2 and 3, are all under the minimum of 5, so every article gets a line.
    articuloCompleto("A1", "Junta", "Zeta", 1.0, 5.0, 10.0, 2.0);
    articuloCompleto("A2", "Correa", "Zeta", 2.0, 5.0, 10.0, 3.0);
    articuloCompleto("A3", "Motor", "Zeta", 3.0, 5.0, 10.0, 4.0);
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuPed")));
    frmPeds& w = ui::ventana<frmPeds>();
    w.activateWindow();
    // A window that is not active gives no keyboard focus to its boxes, so the test stops here if
    // activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(w.cmbProv()->currentText(), QStringLiteral("Todos"));
    hijo<QPushButton>(w, "Command2")->click();
    EXPECT_EQ(w.lista().lineas.size(), 3);
    hijo<QPushButton>(w, "Command3")->click();
    EXPECT_TRUE(guion().seMostro(pedidos::kSinProveedor));

    // The supplier typed, the list built for it, by keyboard.
    w.cmbProv()->setFocus();
    w.cmbProv()->lineEdit()->selectAll();
    QTest::keyClicks(w.cmbProv()->lineEdit(), QStringLiteral("Zeta"));
    hijo<QPushButton>(w, "Command2")->click();
    // Still three lines: building the list again replaces the old one and does not add to it.
    ASSERT_EQ(w.lista().lineas.size(), 3);
    // The first line's quantity typed with a decimal comma; the second deleted.
    guion().responde(QVariantMap{{QStringLiteral("uds"), QStringLiteral("2,5")}});
    // The argument is the grid row, where 1 is the first line under the headings. The editor takes
    // the answer queued just before, so each answer must come ahead of its own call.
    w.Edita_Linea(1);
    EXPECT_EQ(w.rejilla().TextMatrix(1, 5), QStringLiteral("2,5"));
    guion().responde(QVariantMap{{QStringLiteral("borrar"), true}});
    w.Edita_Linea(2);
    ASSERT_EQ(w.lista().lineas.size(), 2);
    // Deleting A2 moves A3 up from row 3 to row 2, with no gap left.
    EXPECT_EQ(w.rejilla().TextMatrix(2, 1), QStringLiteral("A3"));

    {
        impresion::ImpresoraDePrueba impresora;
        hijo<QPushButton>(w, "Command6")->click();
        prueba::comparaPaginas(impresora.volcado(), QStringLiteral("reports"), QStringLiteral("frmPeds"));
        const QString volcado = impresora.volcado().join(u'\n');
        EXPECT_TRUE(volcado.contains(QStringLiteral("Ostrevane - Generación automática de pedidos - 10/05/2026 - Pág. 1")))
            << volcado.toStdString();
        EXPECT_TRUE(volcado.contains(QStringLiteral("Pedir:")));
    }
    // Generating the order may destroy the window and leave the reference w dangling. QPointer
    // turns null in that case, so from the click on only this pointer is used.
    QPointer<frmPeds> abierta(&w);
    hijo<QPushButton>(w, "Command3")->click();
    QApplication::processEvents();
    EXPECT_TRUE(guion().seMostro(
        QStringLiteral("El pedido fue generado con éxito. Puede además retocar dicho pedido si así lo necesita.")));
    // Closed counts either way, whether the window has been deleted or only hidden.
    EXPECT_TRUE(!abierta || !abierta->isVisible());
    frmUniversal* doc = frmUniversal::abierta();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->windowTitle(), QStringLiteral("Pedidos"));
    const documentos::Documento& d = frmUniversal::estado().documento;
    EXPECT_EQ(d.tipo, documentos::Tipo::Ped);
    EXPECT_EQ(d.tercero.Nombre, QStringLiteral("Zeta"));
    ASSERT_EQ(d.lineas.size(), 2);
    EXPECT_EQ(d.lineas[0].codigo, QStringLiteral("A1"));
    // The text "2,5" has become the number 2.5, so the decimal comma was read as such and not
    // dropped or cut at the 2.
    EXPECT_EQ(d.lineas[0].unidadesValor(), 2.5);
    EXPECT_EQ(d.lineas[1].codigo, QStringLiteral("A3"));
    EXPECT_EQ(cuenta("GralPed"), 1);
    // The window shows the number of the stored header, so any later retouching applies to that
    // same order and not to a new one.
    EXPECT_EQ(doc->cabecera().txtNumero->text().toLongLong(),
              valor("SELECT Numero FROM GralPed").toLongLong());
    // The stocks are still the 1 and 3 they were created with: ordering 2.5 units of A1 adds
    // nothing to them.
    EXPECT_EQ(existencias("A1").toDouble(), 1.0);
    EXPECT_EQ(existencias("A3").toDouble(), 3.0);
    // The kind of list in use, index 0, is found stored once the window has closed.
    EXPECT_EQ(entorno::lee(pedidos::kFichero).trimmed(), QByteArray("0"));
}

// The quantity editor by its own keys: Enter in the box accepts the
// quantity (it does not move on to the buttons), F6 too; and the order
// button has the size of the picture buttons beside it.
TEST_F(VentanasExistencias, PedidoAutomatico_EditorConEnterYBotonesIguales) {
    {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Proveedores (Proveedor) VALUES ('Zeta')")));
    }
    articuloCompleto("A1", "Junta", "Zeta", 1.0, 5.0, 10.0, 2.0);
    articuloCompleto("A2", "Correa", "Zeta", 2.0, 5.0, 10.0, 3.0);
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuPed")));
    frmPeds& w = ui::ventana<frmPeds>();
    // No supplier is chosen, so the list covers them all and takes in both articles.
    hijo<QPushButton>(w, "Command2")->click();
    ASSERT_EQ(w.lista().lineas.size(), 2);
    auto* genera = hijo<QPushButton>(w, "Command3");
    auto* imprime = hijo<QPushButton>(w, "Command6");
    EXPECT_EQ(genera->minimumSize(), imprime->minimumSize());
    EXPECT_EQ(genera->height(), imprime->height());
    EXPECT_EQ(genera->iconSize(), imprime->iconSize());

    // Qt tells the main Enter key (Key_Return) from the keypad one (Key_Enter), so each has its
    // own case beside F6.
    const struct {
        int tecla;
        const char* texto;
    } casos[] = {{Qt::Key_Return, "2,5"}, {Qt::Key_Enter, "3"}, {Qt::Key_F6, "4"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        frmEditPed editor(w, 1);
        editor.show();
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        auto* uds = hijo<QLineEdit>(editor, "txtUds");
        uds->setFocus();
        // The box may already hold a quantity; selecting it makes the typed text replace it.
        uds->selectAll();
        QTest::keyClicks(uds, QString::fromLatin1(c.texto));
        QTest::keyClick(uds, Qt::Key(c.tecla));
        // A QDialog's result is Rejected until something accepts it, so this fails if the key
        // merely moves the focus or does nothing.
        EXPECT_EQ(editor.result(), QDialog::Accepted);
        EXPECT_FALSE(editor.isVisible());
    }
}

}  // namespace
