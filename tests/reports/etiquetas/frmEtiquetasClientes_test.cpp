// The client label window by keyboard: the client locator's labels button
// with two clients of one name, a row's quantity (letters and more than
// 32767 refused), the print on the recording printer with each client's
// own address; the settings window of a type (typed as written, shown in
// the general form, Esc writes nothing, a file that cannot be written);
// the second type and its model missing.

#include "tests/masters/clientes_prueba.h"

#include "core/datos/aperturas.h"
#include "core/dialogos/localizador_ventana.h"
#include "masters/clientes/frmLocClientes.h"
#include "masters/clientes/localizador_clientes.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "reports/etiquetas/aperturas_etiquetas.h"
#include "reports/etiquetas/frmConfEtsClientes.h"
#include "reports/etiquetas/frmEtiquetasClientes.h"

#include <QApplication>
#include <QPointer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Drives client labels from the locator's search to the recorded print, and the settings of each
// label type through its modal window. The fixture stores three clients, two of them with the same
// name, and puts a model for type 1 alone in the test folder. Tests open the label window through
// desdeLocalizador, script the answers to dialogs before the click that raises them, and then read
// rows, files or recorded texts. The registered openings, the open windows and the dialog script
// are shared state, so the order of setup and teardown matters.
class VentanaEtiquetasClientes : public prueba::FicheroClientes {
protected:
    void SetUp() override {
        FicheroClientes::SetUp();
        configura(true, 5);
        // Openings are global: clearing them first leaves just the ones registered on the next
        // line.
        aperturas::borraTodo();
        aperturasEtiquetas::registraAperturasEtiquetas();
        // Only the type 1 model is copied. The missing type 2 model is what the first test relies
        // on for its message.
        ASSERT_TRUE(QFile::copy(entorno::fuente(QStringLiteral("share/confet1.dll")), prueba::ruta(QStringLiteral("confet1.dll"))));
        const QStringList cols{QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Calle"),
                               QStringLiteral("CPostal"), QStringLiteral("Población"), QStringLiteral("Provincia")};
        cliente(cols, {"00001", "Ana Pérez", "Mayor 1", "27001", "Lugo", "Lugo"});
        cliente(cols, {"00002", "Ana Pérez", "Rúa Nova 9", "27400", "Monforte", "Lugo"});
        cliente(cols, {"00003", "Luis O'Brien", "Plaza 2", "32001", "Ourense", "Ourense"});
    }
    void TearDown() override {
        // Windows go first, while the openings and the client data they may use are still there.
        ui::destruyeTodas();
        aperturas::borraTodo();
        FicheroClientes::TearDown();
    }
    // Flattens the recording into its texts, in the order document, page, operation, so that one
    // list comparison checks both the content and the order of the labels. Trimming drops the
    // padding round a text.
    static QStringList textos(impresion::ImpresoraDePrueba& p) {
        QStringList r;
        for (const impresion::Documento& d : p.grabacion().documentos())
            for (const impresion::Pagina& g : d.paginas)
                for (const impresion::Operacion& o : g.operaciones)
                    if (o.tipo == impresion::TipoOperacion::Texto)
                        r << o.texto.trimmed();
        return r;
    }
    // The labels window as the client locator's button opens it, after a
    // search by name.
    static frmEtiquetasClientes* desdeLocalizador(const QString& nombre) {
        frmLocClientes& loc = frmLocClientes::Entrar(clientesLocalizador::kOrdenNombre, 0);
        // Each filter box is emptied before the name is set, so the search depends on the name
        // alone and not on what a box held when the locator opened.
        for (int i = 0; i < loc.descripcion().filtros.size(); ++i)
            loc.caja(i)->setEditText(QString());
        loc.caja(QStringLiteral("cmbNombre"))->setEditText(nombre);
        loc.buscaUsuario();
        QPushButton* b = loc.boton(localizador::Ventana::Boton::Etiquetas);
        EXPECT_TRUE(b->isEnabled());
        b->click();
        // The locator hands its grid over through a shared pointer. It has to be null again once
        // the click returns, or a later opening could take rows from an old grid.
        EXPECT_EQ(localizador::traspaso().rejilla, nullptr);
        // Gives null when no label window came up, so callers check the pointer before using it.
        return frmEtiquetasClientes::abierta();
    }
};

TEST_F(VentanaEtiquetasClientes, DosClientesDeUnNombre_CadaEtiquetaConSuDireccion) {
    ui::DialogosGuion& guion = entorno::dialogos();
    // Lower-case "ana" finds both clients called Ana Pérez and leaves Luis out, hence the two rows
    // below.
    frmEtiquetasClientes* w = desdeLocalizador(QStringLiteral("ana"));
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    // Keyboard focus needs an active window; without this wait the focusWidget check further down
    // could fail for no fault of the form.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_EQ(w->filas().size(), 2);
    EXPECT_EQ(w->filas().at(1), (filasEtiquetas::Fila{"00002", "Ana Pérez", "1"}));
    // The settings of type 1 made from the article model; type 2 has none.
    EXPECT_EQ(entorno::lee(QStringLiteral("ConfEtClis1.dll")), entorno::lee(QStringLiteral("confet1.dll")));
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("ConfEtClis2.dll"))));
    auto* grid = w->findChild<Rejilla*>(QStringLiteral("Grid"));
    EXPECT_EQ(grid->Cols(), 4);
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("Ana Pérez"));
    // The code sits in a column of width 0: unseen by the user, but the one thing that tells the
    // two equal names apart when addresses are looked up.
    EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("00002"));
    EXPECT_EQ(grid->ColWidth(3), 0);
    // With no title row, grid row 1 is the second client and has the same index as in filas().
    EXPECT_EQ(grid->FixedRows(), 0);
    EXPECT_EQ(grid->ColWidth(1), 7215);
    EXPECT_EQ(grid->ColWidth(2), 2055);

    // The second row: "No" to dropping it, letters, then 40000, then 2 with Enter.
    guion.responde(false);
    // The signal stands in for a mouse click on row 1, column 1. The question is raised inside
    // this call, which is why its answer had to be queued on the line before. "No" keeps the row
    // and moves the focus to the quantity box.
    emit grid->ratonPulsado(1, 1);
    auto* cantidad = w->findChild<QLineEdit*>(QStringLiteral("txtCantidad"));
    EXPECT_EQ(QApplication::focusWidget(), cantidad);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("txtConcepto"))->text(), QStringLiteral("Ana Pérez"));
    // One input is no number and the other is a number above the 32767 limit. Both must give the
    // same message and leave the row at 1.
    for (const char* malo : {"abc", "40000"}) {
        cantidad->selectAll();
        QTest::keyClicks(cantidad, QString::fromUtf8(malo));
        QTest::keyClick(cantidad, Qt::Key_Return);
        EXPECT_TRUE(guion.seMostro(QStringLiteral("La cantidad introducida no es válida."))) << malo;
        EXPECT_EQ(w->filas().at(1).cantidad, QStringLiteral("1"));
        // Forgets the messages so far; otherwise the one shown for "abc" would also satisfy the
        // check for "40000".
        guion.reinicia();
    }
    // The refused text is still in the box, so it is selected for the typing to replace it.
    cantidad->selectAll();
    QTest::keyClicks(cantidad, QStringLiteral("2"));
    QTest::keyClick(cantidad, Qt::Key_Return);
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("2"));
    // An accepted quantity ends the selection; -1 means that no row is being edited.
    EXPECT_EQ(w->seleccionada(), -1);

    impresion::ImpresoraDePrueba p;
    w->findChild<QPushButton*>(QStringLiteral("Command26"))->click();
    const QStringList t = textos(p);
    // One label for client 00001 and two for 00002, three texts each, make nine. Lugo is both town
    // and province of the first client and is printed once, while Monforte is followed by its
    // province.
    EXPECT_EQ(t, (QStringList{"Ana Pérez", "Mayor 1", "27001 - Lugo", "Ana Pérez", "Rúa Nova 9",
                              "27400 - Monforte - Lugo", "Ana Pérez", "Rúa Nova 9", "27400 - Monforte - Lugo"}))
        << t.join(u'|').toStdString();

    // Type 2: its file and model missing, the message and nothing printed.
    p.grabacion().borra();
    w->findChild<QRadioButton*>(QStringLiteral("Option2_1"))->click();
    EXPECT_EQ(w->tipo(), 2);
    w->findChild<QPushButton*>(QStringLiteral("Command26"))->click();
    EXPECT_TRUE(guion.seMostro(QStringLiteral("No se encuentra el fichero ConfEtClis2.dll de las etiquetas de clientes "
                                              "de tipo 2 (ni su modelo ConfEt2.dll, del que se hace); no se imprime nada.")));
    EXPECT_TRUE(p.grabacion().documentos().empty());

    // Esc closes the window.
    QPointer<frmEtiquetasClientes> abierta(w);
    QTest::keyClick(grid, Qt::Key_Escape);
    // A deleteLater waits for the event loop, which a test body does not run by itself. This
    // carries it out now; the check then accepts a window that is deleted, leaving the QPointer
    // null, or merely hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!abierta || !abierta->isVisible());
}

TEST_F(VentanaEtiquetasClientes, Configuracion_ComoSeTecleaYComoSeMuestra) {
    ui::DialogosGuion& guion = entorno::dialogos();
    frmEtiquetasClientes* w = desdeLocalizador(QStringLiteral("luis"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->filas().size(), 1);
    // The handler is only stored here. It runs while the settings window opened by the Command1
    // click is up, and what it returns is the answer to that window.
    guion.respondeCon([&] {
        frmConfEtsClientes& c = ui::ventana<frmConfEtsClientes>();
        EXPECT_EQ(c.windowTitle(), QStringLiteral("Configuración de etiquetas de clientes 1"));
        auto* ancho = c.findChild<QLineEdit*>(QStringLiteral("ancho_etiqueta"));
        auto* alto = c.findChild<QLineEdit*>(QStringLiteral("alto_etiqueta"));
        EXPECT_EQ(ancho->text(), QStringLiteral("70"));
        EXPECT_EQ(c.findChild<QLineEdit*>(QStringLiteral("sup_margen"))->text(), QStringLiteral("0.5"));
        EXPECT_EQ(ancho->maxLength(), 5);
        // The preview: 100 × 50 is 3735 × 1507.5 twips, 80 × 80 the whole box.
        auto* vista = c.findChild<QWidget*>(QStringLiteral("Picture1"));
        ancho->setText(QStringLiteral("100"));
        alto->setText(QStringLiteral("50"));
        // At 15 twips a pixel, 3735 gives 249, and 1507.5 gives 100.5, which rounds to 101. The
        // width fills the box and the height follows the proportion of the label.
        EXPECT_EQ(vista->size(), QSize(249, 101));
        ancho->setText(QStringLiteral("80"));
        alto->setText(QStringLiteral("80"));
        EXPECT_EQ(vista->size(), QSize(249, 201));
        // The model ticks the price and the concept: both markers show.
        EXPECT_FALSE(c.findChild<QLabel*>(QStringLiteral("PVP"))->isHidden());
        EXPECT_FALSE(c.findChild<QLabel*>(QStringLiteral("concepto"))->isHidden());
        // A box that is no number: its message, the window open, nothing written.
        alto->setText(QStringLiteral("3x"));
        // F6 is the save key. With a bad box the answer stays false, which shows that the window
        // did not accept.
        QTest::keyClick(alto, Qt::Key_F6);
        EXPECT_TRUE(guion.seMostro(QStringLiteral("El valor de «Alto de Etiqueta» no es un número válido.")));
        EXPECT_FALSE(c.respuesta().toBool());
        // One value has a decimal point and a spare zero, the other a comma: both forms have to be
        // accepted as numbers.
        ancho->setText(QStringLiteral("62.50"));
        alto->setText(QStringLiteral("36,5"));
        QTest::keyClick(ancho, Qt::Key_F6);
        return c.respuesta();
    });
    w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QByteArray escrito = entorno::lee(QStringLiteral("ConfEtClis1.dll"));
    // The first six lines are the boxes exactly as typed, so 62.50 keeps its zero and 36,5 its
    // comma. The seventh is a 1 between spaces.
    EXPECT_TRUE(escrito.startsWith("8\r\n3\r\n0.5\r\n0\r\n62.50\r\n36,5\r\n 1 \r\n")) << escrito.toStdString();
    // Each line of the file ends in CR LF, so the count catches a file cut short or with lines too
    // many.
    EXPECT_EQ(escrito.count("\r\n"), 17);

    // Opened again: shown in the general form; Esc writes nothing.
    guion.respondeCon([&] {
        frmConfEtsClientes& c = ui::ventana<frmConfEtsClientes>();
        auto* ancho = c.findChild<QLineEdit*>(QStringLiteral("ancho_etiqueta"));
        EXPECT_EQ(ancho->text(), QStringLiteral("62.5"));
        EXPECT_EQ(c.findChild<QLineEdit*>(QStringLiteral("alto_etiqueta"))->text(), QStringLiteral("36.5"));
        // Changes a box before leaving, so that a save on Esc would show up as 99 in the file.
        ancho->setText(QStringLiteral("99"));
        QTest::keyClick(ancho, Qt::Key_Escape);
        return c.respuesta();
    });
    w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // Compared byte by byte: a rewrite from the boxes as shown would already differ, with 62.5 in
    // place of 62.50.
    EXPECT_EQ(entorno::lee(QStringLiteral("ConfEtClis1.dll")), escrito);

    // The labels now print 62.5 mm apart.
    impresion::ImpresoraDePrueba p;
    // The default quantity is put on every row by Command4. With one client in the list, 2 means
    // two labels, enough to measure the step between neighbours.
    w->findChild<QLineEdit*>(QStringLiteral("txtDefecto"))->setText(QStringLiteral("2"));
    w->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    ASSERT_EQ(w->Imprimir().etiquetas, 2);
    const auto& ops = p.grabacion().documentos().at(0).paginas.at(0).operaciones;
    std::vector<double> xs;
    for (const impresion::Operacion& o : ops)
        if (o.tipo == impresion::TipoOperacion::Texto && o.fuente.negrita)
            xs.push_back((o.x + 360) * 25.4 / 1440);
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_NEAR(xs[1] - xs[0], 62.5, 1e-9);

    // Type 2 where its file cannot be written (a folder of that name, made
    // once the window is open): the reason, and the window stays open until
    // Esc.
    guion.respondeCon([&] {
        frmConfEtsClientes& c = ui::ventana<frmConfEtsClientes>();
        EXPECT_EQ(c.windowTitle(), QStringLiteral("Configuración de etiquetas de clientes 2"));
        // Type 2 has no settings to read at this point, so its row count shows as 0.
        EXPECT_EQ(c.findChild<QLineEdit*>(QStringLiteral("filas"))->text(), QStringLiteral("0"));
        EXPECT_TRUE(QDir().mkpath(prueba::ruta(QStringLiteral("ConfEtClis2.dll"))));
        // A folder already holds the name, so the file cannot be opened for writing. The save
        // reports false and the answer stays false too.
        EXPECT_FALSE(c.GrabaEtiqueta2());
        EXPECT_FALSE(c.respuesta().toBool());
        QTest::keyClick(&c, Qt::Key_Escape);
        return c.respuesta();
    });
    w->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    bool motivo = false;
    // Only the start of the message is compared, because the reason after the colon can vary with
    // the system.
    for (const QString& m : guion.textos())
        motivo = motivo || m.startsWith(QStringLiteral("No se ha podido guardar el fichero ConfEtClis2.dll: "));
    EXPECT_TRUE(motivo) << guion.textos().join(u'\n').toStdString();
}

// Here the rows come from a grid passed in directly, with the name in column 1, the quantity in 2
// and the code in 3. Row 0 is already data, and the last row is left out: three rows in the grid
// give two labels.
TEST_F(VentanaEtiquetasClientes, EntrarCompras_ColumnasTalCualMenosLaUltimaFila) {
    Rejilla g;
    g.setCols(4);
    g.setRows(3);
    g.setTextMatrix(0, 1, QStringLiteral("Luis O'Brien"));
    g.setTextMatrix(0, 2, QStringLiteral("3"));
    g.setTextMatrix(0, 3, QStringLiteral("00003"));
    g.setTextMatrix(1, 1, QStringLiteral("Ana Pérez"));
    g.setTextMatrix(1, 2, QStringLiteral("1"));
    g.setTextMatrix(2, 1, QStringLiteral("Fuera"));
    frmEtiquetasClientes& w = frmEtiquetasClientes::Entrar_Compras(g);
    ASSERT_EQ(w.filas().size(), 2);
    EXPECT_EQ(w.filas().at(0), (filasEtiquetas::Fila{"00003", "Luis O'Brien", "3"}));
    // An empty code does not drop the row; it is carried over empty.
    EXPECT_EQ(w.filas().at(1), (filasEtiquetas::Fila{"", "Ana Pérez", "1"}));
    // No settings files made by this opening.
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("ConfEtClis1.dll"))));
}

}  // namespace
