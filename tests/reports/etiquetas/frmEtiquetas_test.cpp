// The label window by keyboard: the locator's rows, one row's quantity, the
// start cell, the print on the recording printer; a document's lines; the
// bad inputs with their messages. And the designer: a double label saved
// and opened again, a box that is no number, a folder that takes no file.

#include "tests/masters/articulos_prueba.h"

#include "platform/grid/rejilla.h"
#include "tests/common/rejilla_cortes.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "documents/tickets/frmLogoTicket.h"
#include "reports/etiquetas/aperturas_etiquetas.h"
#include "reports/etiquetas/frmConfEts.h"
#include "core/datos/aperturas.h"
#include "core/dialogos/localizador_ventana.h"
#include "masters/articulos/frmLocArts.h"
#include "masters/articulos/localizador_articulos.h"
#include "reports/etiquetas/frmEtiquetas.h"
#include "reports/etiquetas/lista_etiquetas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Takes article labels from the locator's grid or from document lines to a recorded print, and
// exercises the designer that writes the sheet files. The fixture puts both models in the test
// folder and stores thirty articles whose codes and names match those that rellenaLocalizador
// writes. Label window tests change quantities through the same controls a user has and count the
// labels recorded. Designer tests work inside a scripted handler, because frmConfEts::Entrar comes
// back only when its window is done; the files it wrote are checked afterwards.
class VentanaEtiquetas : public prueba::Articulos {
protected:
    void SetUp() override {
        prueba::Articulos::SetUp();
        // The label window makes the files of its first configuration from these two models, so
        // both must be there before it opens.
        for (const char* f : {"confet1.dll", "confet1t.dll"})
            ASSERT_TRUE(QFile::copy(entorno::fuente(QStringLiteral("share/") + QLatin1String(f)),
                                    prueba::ruta(QString::fromUtf8(f))));
        for (int i = 1; i <= 30; ++i)
            fila(i, QStringLiteral("84100000000%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Artículo %1").arg(i),
                 QStringLiteral("PVPTickets1"), {double(i)});
    }
    void TearDown() override {
        // Windows are destroyed before the base fixture takes away the data behind them.
        ui::destruyeTodas();
        prueba::Articulos::TearDown();
    }
    // The article locator's grid: titles, then code in column 2, concept in 3.
    static void rellenaLocalizador(Rejilla& g, int n) {
        g.setCols(4);
        // One row more than the articles, for the title row that is fixed below; the label window
        // must skip it.
        g.setRows(n + 1);
        g.setFixedRows(1);
        for (int i = 1; i <= n; ++i) {
            g.setTextMatrix(i, 2, QStringLiteral("84100000000%1").arg(i, 2, 10, QLatin1Char('0')));
            g.setTextMatrix(i, 3, QStringLiteral("Artículo %1").arg(i));
        }
    }
    // Counts labels through the company text of the model sheet, which is drawn once on each
    // label. A sheet without that text would count as 0 however many labels it printed.
    static int etiquetas(impresion::ImpresoraDePrueba& p) {
        int n = 0;
        for (const impresion::Documento& d : p.grabacion().documentos())
            for (const impresion::Pagina& g : d.paginas)
                for (const impresion::Operacion& o : g.operaciones)
                    n += o.tipo == impresion::TipoOperacion::Texto && o.texto == QStringLiteral("Nombre empresa");
        return n;
    }
};

// No title row: the narrow fixed column, code, concept, quantity, the last
// column hidden; codes and quantities whole.
TEST_F(VentanaEtiquetas, LaRejillaSinTitulosConSusAnchos) {
    Rejilla loc;
    rellenaLocalizador(loc, 3);
    frmEtiquetas& w = frmEtiquetas::Entrar(loc);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const Rejilla& g = *w.findChild<Rejilla*>(QStringLiteral("Grid"));
    // Three rows, five columns, no fixed rows and one fixed column: the title row of the locator
    // has not come across.
    ASSERT_EQ(prueba::forma(g), (prueba::Forma{3, 5, 0, 1}));
    const int anchos[] = {360, 1935, 5175, 2055, 0};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(g.ColWidth(c), anchos[c]) << c;
    // Looks for cells whose text is wider than their column in 1 (code) and 3 (quantity). The
    // concept in column 2 is left out of this check.
    EXPECT_EQ(prueba::cortadas(g, {1, 3}), QStringList());
}

TEST_F(VentanaEtiquetas, TreintaArticulos_UnoPorDos_DesdeFila2Columna3) {
    ui::DialogosGuion& guion = entorno::dialogos();
    Rejilla loc;
    rellenaLocalizador(loc, 30);
    frmEtiquetas& w = frmEtiquetas::Entrar(loc);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(w.filas().size(), 30);
    // First use: the list made with "Ejemplo", its files from the models.
    EXPECT_EQ(w.configuraciones().size(), 1);
    // The new files are plain copies of the models, byte for byte.
    EXPECT_EQ(entorno::lee(QStringLiteral("1.eti")), entorno::lee(QStringLiteral("confet1.dll")));
    EXPECT_EQ(entorno::lee(QStringLiteral("1t.eti")), entorno::lee(QStringLiteral("confet1t.dll")));

    // Row 5 clicked, "No" to dropping it, 2 typed and Enter.
    auto* grid = w.findChild<Rejilla*>(QStringLiteral("Grid"));
    // Queued before the signal, because the question about dropping the row is asked while the
    // signal is being handled.
    guion.responde(false);
    // Rows count from 0 and there is no title row, so 4 is the fifth article.
    emit grid->ratonPulsado(4, 2);
    auto* cantidad = w.findChild<QLineEdit*>(QStringLiteral("txtCantidad"));
    EXPECT_EQ(QApplication::focusWidget(), cantidad);
    EXPECT_EQ(cantidad->text(), QStringLiteral("1"));
    cantidad->selectAll();
    QTest::keyClicks(cantidad, QStringLiteral("abc"));
    QTest::keyClick(cantidad, Qt::Key_Return);
    EXPECT_TRUE(guion.seMostro(QStringLiteral("La cantidad introducida no es válida.")));
    // The refusal leaves the row selected, so a corrected quantity still goes to row 5 without
    // another click.
    cantidad->selectAll();
    QTest::keyClicks(cantidad, QStringLiteral("2"));
    QTest::keyClick(cantidad, Qt::Key_Return);
    // The list behind the print and the grid on screen are separate, so both are checked for the
    // new quantity.
    EXPECT_EQ(w.filas().at(4).cantidad, QStringLiteral("2"));
    EXPECT_EQ(grid->TextMatrix(4, 3), QStringLiteral("2"));
    EXPECT_EQ(w.seleccionada(), -1);

    // Start at row 9 of 8: the message, nothing printed; then row 2, column 3.
    auto* fila = w.findChild<QLineEdit*>(QStringLiteral("txtXIni"));
    auto* columna = w.findChild<QLineEdit*>(QStringLiteral("txtYIni"));
    impresion::ImpresoraDePrueba p;
    fila->setText(QStringLiteral("9"));
    w.findChild<QPushButton*>(QStringLiteral("Command26"))->click();
    // The upper limit is the number of rows of the model sheet, 8, and it is checked before any
    // document is started.
    EXPECT_TRUE(guion.seMostro(QStringLiteral("La fila de inicio ha de estar entre 1 y 8.")));
    EXPECT_TRUE(p.grabacion().documentos().empty());
    fila->setText(QStringLiteral("2"));
    // With three columns, row 2 and column 3 come after the three cells of row 1 and two of row 2,
    // which makes the sixth cell.
    columna->setText(QStringLiteral("3"));
    w.findChild<QPushButton*>(QStringLiteral("Command26"))->click();
    ASSERT_EQ(p.grabacion().documentos().size(), 1u);
    // 31 labels from the sixth cell: 18 on the first sheet, 13 on the second.
    EXPECT_EQ(etiquetas(p), 31);
    EXPECT_EQ(p.grabacion().documentos().at(0).paginas.size(), 2u);

    // A row dropped.
    guion.responde(true);
    emit grid->ratonPulsado(0, 1);
    EXPECT_TRUE(guion.seMostro(QStringLiteral("¿Desea no imprimir la etiqueta seleccionada?")));
    EXPECT_EQ(w.filas().size(), 29);
    // The rows below move up, so the second article is now in row 0.
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("8410000000002"));
}

TEST_F(VentanaEtiquetas, ElBotonDeEtiquetasDelLocalizadorDeArticulos) {
    // The locator reaches the label window through the registered openings, which this fixture
    // does not set up, so the test registers them here and clears them at its end.
    aperturasEtiquetas::registraAperturasEtiquetas();
    // No filter is typed, so the locator lists all thirty articles and the button passes every one
    // of them on.
    frmLocArts& loc = frmLocArts::Entrar(articulosLocalizador::kOrdenCodigo, 0);
    QPushButton* b = loc.boton(localizador::Ventana::Boton::Etiquetas);
    ASSERT_TRUE(b->isEnabled());
    b->click();
    frmEtiquetas* w = frmEtiquetas::abierta();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->filas().size(), 30);
    EXPECT_EQ(w->filas().first(), (filasEtiquetas::Fila{"8410000000001", "Artículo 1", "1"}));
    // The pointer to the locator's grid must not outlive the click, since the grid belongs to
    // another window.
    EXPECT_EQ(localizador::traspaso().rejilla, nullptr);
    aperturas::borraTodo();
}

TEST_F(VentanaEtiquetas, LineasDeDocumento_YSinFicheroDeHoja) {
    ui::DialogosGuion& guion = entorno::dialogos();
    QList<documentos::LineaArticulo> lineas(3);
    lineas[0].codigo = QStringLiteral("8410000000001");
    lineas[0].concepto = QStringLiteral("Uno");
    lineas[0].unidades = QStringLiteral("2,5");
    // A text line: it has neither code nor units. It still gets a row in the window, but adds
    // nothing to the print.
    lineas[1].concepto = QStringLiteral("Texto");
    lineas[2].codigo = QStringLiteral("8410000000002");
    lineas[2].unidades = QStringLiteral("3");
    frmEtiquetas& w = frmEtiquetas::Entrar_Compras(lineas);
    ASSERT_EQ(w.filas().size(), 3);
    // The fraction stays in the row as typed; it is cut only when the labels are printed.
    EXPECT_EQ(w.filas().at(0).cantidad, QStringLiteral("2,5"));
    // "&Asignar" with letters: the message, nothing changed; with 3, every row.
    auto* defecto = w.findChild<QLineEdit*>(QStringLiteral("txtDefecto"));
    defecto->setText(QStringLiteral("xx"));
    w.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    EXPECT_TRUE(guion.seMostro(QStringLiteral("La cantidad introducida no es válida.")));
    // The quantity is checked before it is given out, so a refused default leaves the rows as they
    // came from the document.
    EXPECT_EQ(w.filas().at(2).cantidad, QStringLiteral("3"));
    impresion::ImpresoraDePrueba p;
    w.findChild<QPushButton*>(QStringLiteral("Command26"))->click();
    EXPECT_EQ(etiquetas(p), 5);  // 2.5 gives 2, the text line none, 3
    // The sheet file gone: a message naming it, nothing printed.
    ASSERT_TRUE(QFile::remove(prueba::ruta(QStringLiteral("1.eti"))));
    p.grabacion().borra();
    w.findChild<QPushButton*>(QStringLiteral("Command26"))->click();
    EXPECT_TRUE(guion.seMostro(QStringLiteral(
        "No se encuentra el fichero 1.eti de la configuración de etiquetas «Ejemplo»; no se imprime nada.")));
    EXPECT_TRUE(p.grabacion().documentos().empty());
}

TEST_F(VentanaEtiquetas, Disenador_EtiquetaDobleGuardadaYReabierta) {
    ui::DialogosGuion& guion = entorno::dialogos();
    // Only the main file exists beforehand. The companions listed after the first Entrar must
    // therefore come from the save.
    ASSERT_TRUE(QFile::copy(prueba::ruta(QStringLiteral("confet1.dll")), prueba::ruta(QStringLiteral("2.eti"))));
    QByteArray primera;
    // Stored now and run while the designer is open, inside the Entrar call further down.
    guion.respondeCon([&] {
        frmConfEts& w = ui::ventana<frmConfEts>();
        EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("filas"))->text(), QStringLiteral("8"));
        EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("t_concepto"))->text(), QStringLiteral("8"));
        EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("texto"))->text(), QStringLiteral("Nombre empresa"));
        EXPECT_FALSE(w.findChild<QCheckBox*>(QStringLiteral("Check13"))->isChecked());
        // Turns on the second face of the label. The boxes whose names end in 2 belong to it.
        w.findChild<QCheckBox*>(QStringLiteral("Check13"))->setChecked(true);
        w.findChild<QCheckBox*>(QStringLiteral("Check8"))->setChecked(true);
        w.findChild<QLineEdit*>(QStringLiteral("h_cbarras2"))->setText(QStringLiteral("7,5"));
        w.findChild<QLineEdit*>(QStringLiteral("texto2"))->setText(QStringLiteral("Reverso"));
        // A box that is no number: its message, nothing written, still open.
        w.findChild<QLineEdit*>(QStringLiteral("alto_cbarras2"))->setText(QStringLiteral("9x"));
        EXPECT_FALSE(w.GrabaEtiqueta());
        EXPECT_TRUE(guion.seMostro(QStringLiteral("El valor de «Alto del código de barras» no es un número válido.")));
        // 2.eti was there from the start, so its presence proves nothing. 2Dbl.eti is written only
        // by a save with the second face on, and its absence shows that none took place.
        EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("2Dbl.eti"))));
        // Put right before the range checks, or this box would still be wrong and could hide the
        // messages they look for.
        w.findChild<QLineEdit*>(QStringLiteral("alto_cbarras2"))->setText(QStringLiteral("9"));
        // Sheet boxes beyond their ranges: named, nothing written.
        const struct {
            const char* caja;
            const char* texto;
            const char* aviso;
        } fuera[] = {{"filas", "2000000000", "El valor de «Nº filas» ha de ser un número entre 1 y 1000."},
                     {"columnas", "0", "El valor de «Nº columnas» ha de ser un número entre 1 y 1000."},
                     {"ancho_etiqueta", "0.0001", "El valor de «Ancho de Etiqueta» ha de ser un número entre 1 y 1000."},
                     {"alto_etiqueta", "1000,5", "El valor de «Alto de Etiqueta» ha de ser un número entre 1 y 1000."},
                     {"sup_margen", "-1", "El valor de «Margen superior» ha de ser un número entre 0 y 1000."}};
        // Each case is a readable number just outside or far outside its range: 2000000000 is
        // above 1000, 0 and 0.0001 are below 1, and 1000,5 is read with its comma as 1000.5.
        // Margins start at 0 rather than 1, so theirs is tried with -1.
        for (const auto& k : fuera) {
            QLineEdit* caja = w.findChild<QLineEdit*>(QString::fromUtf8(k.caja));
            const QString antes = caja->text();
            caja->setText(QString::fromUtf8(k.texto));
            EXPECT_FALSE(w.GrabaEtiqueta()) << k.caja;
            EXPECT_TRUE(guion.seMostro(QString::fromUtf8(k.aviso))) << k.caja;
            EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("2Dbl.eti")))) << k.caja;
            // Restores the value, so that the next pass has a single bad box and its message can
            // only be about that one.
            caja->setText(antes);
        }
        // The first face's logo: the logo dialog on 2logo.eti, mode 2; the
        // preview shows the picture it chose.
        QImage foto(20, 10, QImage::Format_RGB32);
        foto.fill(Qt::red);
        EXPECT_TRUE(foto.save(prueba::ruta(QStringLiteral("logo.png"))));
        // A second handler set inside the first: it answers the logo window that Command16 opens
        // on top of the designer.
        guion.respondeCon([] {
            frmLogoTicket& l = ui::ventana<frmLogoTicket>();
            EXPECT_EQ(l.windowTitle(), QStringLiteral("Configuración del logotipo"));
            // Does the work of the logo window by writing its file directly. The first line names
            // the picture saved just above, which the designer then loads for its preview.
            prueba::escribeFichero(QStringLiteral("2logo.eti"), "logo.png\r\n1\r\n20\r\n2\r\n10\r\n");
            return QVariant(true);
        });
        w.findChild<QPushButton*>(QStringLiteral("Command16"))->click();
        EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("Image1"))->isHidden());
        QTest::keyClick(&w, Qt::Key_F6);
        return QVariant(true);
    });
    // Returns once the handler above has run to its end, so from here on the files are final.
    frmConfEts::Entrar(QStringLiteral("2"), QStringLiteral("Estantería"));
    for (const char* f : {"2.eti", "2t.eti", "2rt.eti", "2rt_2.eti", "2txt.eti", "2txt_2.eti", "2Dbl.eti"})
        EXPECT_TRUE(QFile::exists(prueba::ruta(QString::fromUtf8(f)))) << f;
    primera = entorno::lee(QStringLiteral("2.eti"));
    // The comma typed as 7,5 is stored as a point. Unlike the client settings, which keep the text
    // as typed, the designer writes the number in one form.
    EXPECT_TRUE(primera.contains("\r\n 1 \r\n7.5\r\n"));
    // Opened again and saved unchanged: the same files.
    const QByteArray txt2 = entorno::lee(QStringLiteral("2txt_2.eti"));
    // Saving without changes must be repeatable: values already in the stored form, such as 7.5,
    // have to come back out as the same bytes.
    guion.respondeCon([&] {
        frmConfEts& w = ui::ventana<frmConfEts>();
        EXPECT_TRUE(w.findChild<QCheckBox*>(QStringLiteral("Check13"))->isChecked());
        EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("h_cbarras2"))->text(), QStringLiteral("7.5"));
        EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("texto2"))->text(), QStringLiteral("Reverso"));
        EXPECT_TRUE(w.GrabaEtiqueta());
        return QVariant(true);
    });
    frmConfEts::Entrar(QStringLiteral("2"), QStringLiteral("Estantería"));
    EXPECT_EQ(entorno::lee(QStringLiteral("2.eti")), primera);
    EXPECT_EQ(entorno::lee(QStringLiteral("2txt_2.eti")), txt2);

    // A read-only folder: the file named, the designer stays open.
    if (::geteuid() != 0) {
        guion.respondeCon([&] {
            frmConfEts& w = ui::ventana<frmConfEts>();
            const QFileDevice::Permissions antes = QFile(entorno::carpetaPrueba()).permissions();
            // The owner may list and enter the folder but not create or rename anything in it. The
            // bits of the folder do not cover rewriting a file that exists, so the refusal counts
            // on the save making a new entry there.
            QFile::setPermissions(entorno::carpetaPrueba(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            EXPECT_FALSE(w.GrabaEtiqueta());
            // Given back straight after the save, as the closing of the designer and the cleanup
            // of the test need a folder they can write to.
            QFile::setPermissions(entorno::carpetaPrueba(), antes);
            EXPECT_TRUE(w.isVisible() || !w.result());
            return QVariant();
        });
        frmConfEts::Entrar(QStringLiteral("2"), QStringLiteral("Estantería"));
        EXPECT_TRUE(guion.seMostro(
            QStringLiteral("No se ha podido guardar el fichero 2.eti; la configuración no se ha guardado entera.")));
    }
}

// A line out of its range opens the designer with its default, and the
// user hears which configuration, file and line before saving over it.
TEST_F(VentanaEtiquetas, Disenador_UnaLineaFueraDeIntervaloSeNombraAlAbrir) {
    ui::DialogosGuion& guion = entorno::dialogos();
    QByteArray hoja = entorno::lee(QStringLiteral("confet1.dll"));
    // Replaces just the first line, up to its CR LF; the other lines stay valid, so a single
    // warning is at stake.
    hoja.replace(0, hoja.indexOf("\r\n"), "2000000000");
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("2.eti"), hoja));
    QString filas;
    // Reads the box while the designer is alive and keeps the text for the check after Entrar,
    // when the window may be gone.
    guion.respondeCon([&] {
        filas = ui::ventana<frmConfEts>().findChild<QLineEdit*>(QStringLiteral("filas"))->text();
        return QVariant(false);
    });
    frmConfEts::Entrar(QStringLiteral("2"), QStringLiteral("Estantería"));
    EXPECT_TRUE(guion.seMostro(
        QStringLiteral("Configuración de etiquetas «Estantería»: El fichero 2.eti, línea 1 (Nº filas): "
                       "«2000000000» ha de estar entre 1 y 1000.")));
    // The default shown is 0, not the number in the file and not the nearest limit. It lies
    // outside 1 to 1000 as well, so the user has to enter a count of their own.
    EXPECT_EQ(filas, QStringLiteral("0"));
    // Opening only warns. The file keeps its bad line until the user saves.
    EXPECT_EQ(entorno::lee(QStringLiteral("2.eti")), hoja);
}

// A logo file that is a FIFO opens the designer without the picture,
// instead of waiting for a writer for ever.
TEST_F(VentanaEtiquetas, Disenador_UnLogoQueEsUnaTuberiaNoLoDetiene) {
    ui::DialogosGuion& guion = entorno::dialogos();
    ASSERT_TRUE(QFile::copy(prueba::ruta(QStringLiteral("confet1.dll")), prueba::ruta(QStringLiteral("2.eti"))));
    // Opening a FIFO for reading blocks until something opens it for writing, and nothing in this
    // test does. A designer that opened the logo like a plain file would hang here.
    ASSERT_EQ(::mkfifo(prueba::ruta(QStringLiteral("tubo.png")).toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("2logo.eti"), "tubo.png\r\n1\r\n20\r\n2\r\n10\r\n"));
    // Set inside the handler, to prove that it ran; its own check on the picture would otherwise
    // be skipped without a failure.
    bool abierto = false;
    guion.respondeCon([&] {
        frmConfEts& w = ui::ventana<frmConfEts>();
        abierto = true;
        // The name in the logo file is valid and the entry exists, yet no picture is shown,
        // because the entry is not a regular file.
        EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("Image1"))->isHidden());
        return QVariant(false);
    });
    frmConfEts::Entrar(QStringLiteral("2"), QStringLiteral("Estantería"));
    EXPECT_TRUE(abierto);
}

}  // namespace
