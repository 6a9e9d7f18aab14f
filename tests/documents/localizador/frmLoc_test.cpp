// The document locator window by keyboard and its printed list on the
// recording printer (and as a PDF read back by pdftotext).

#include "core/basico/listados.h"
#include "core/datos/aperturas.h"
#include "core/datos/bases.h"
#include "core/principal/asistente.h"
#include "documents/localizador/aperturas_localizador.h"
#include "documents/localizador/frmLoc.h"
#include "documents/localizador/lista_documentos.h"
#include "documents/ventana/cabecera_universal.h"
#include "documents/ventana/frmUniversal.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_actual.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "tests/documents/almacen_prueba.h"
#include "tests/documents/pdf_prueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using documentos::Tipo;

// Every test starts from the store that prueba::Almacen prepares, with the locator's openings
// registered on top of it. The windows are opened through their menu keys, so the tests go through
// the registration and the window together.
class VentanaLocalizador : public prueba::Almacen {
protected:
    // The base class goes first; abre() finds its keys only once the registration after it has
    // run.
    void SetUp() override {
        prueba::Almacen::SetUp();
        aperturasLocalizador::registra();
    }
    // The open windows, the registered openings and the assistant's hooks are global and outlive
    // the test object, so each is undone here. The windows go before the store they were opened
    // on, and the base class cleans up last.
    void TearDown() override {
        ui::destruyeTodas();
        aperturas::borraTodo();
        asistente::enganches() = {};
        prueba::Almacen::TearDown();
    }
    // Opens a locator by its menu key, then fetches the window through frmLoc::abierto(). It waits
    // for the window to become active because the tests set the focus and send keys. It uses
    // EXPECT because the ASSERT macros of googletest need a function that returns void, and this
    // one returns a reference.
    static frmLoc& abre(const char* clave) {
        EXPECT_TRUE(aperturas::abre(QString::fromLatin1(clave)));
        frmLoc* w = frmLoc::abierto();
        EXPECT_NE(w, nullptr);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return *w;
    }
    // Writes an invoice or ticket straight into the file of its year, which is taken from the last
    // four characters of the date. "02/05/2026" is stored as "2026-05-02 00:00:00". The second
    // currency gets twice the total, and Importe is the total without 21 %: 121 gives 100.
    static void factura(qint64 numero, const QString& fecha, const QString& cliente, double total = 121,
                        const QString& tabla = "GralFact") {
        const int ano = fecha.right(4).toInt();
        ejecuta(QStringLiteral("INSERT INTO ") + tabla +
                    QStringLiteral(" (Numero, Serie, Fecha, Cliente, TotalMon1, TotalMon2, Importe) VALUES (?,?,?,?,?,?,?)"),
                {numero, QString(""), fecha.right(4) + u'-' + fecha.mid(3, 2) + u'-' + fecha.left(2) + " 00:00:00",
                 cliente, total, total * 2, total / 1.21},
                ano);
    }
    // Reads a column from row 1, past the titles, down to the last row. The locator keeps a blank
    // row at the end, which is why the expected lists close with "".
    static QStringList columna(const Rejilla& g, int c) {
        QStringList r;
        for (int f = 1; f < g.Rows(); ++f)
            r.append(g.TextMatrix(f, c));
        return r;
    }
    // The scripted dialogs record each text shown, for seMostro() and textos(), and give the
    // answers set beforehand with responde().
    static ui::DialogosGuion& guion() { return entorno::dialogos(); }
};

// Opening the window already runs a search, from the first of the month to the test's day. Invoice
// 3 is dated one day before that range, so 2 and 1 are listed and the total is 2 × 121 = 242.
TEST_F(VentanaLocalizador, ElMenuAbreLaBusquedaDelMesYEnterBusca) {
    factura(1, "02/05/2026", "Ana");
    factura(2, "03/05/2026", "Luis");
    factura(3, "30/04/2026", "Ana");
    frmLoc& w = abre("mnuLocFact");
    EXPECT_EQ(w.windowTitle(), "Localización de Facturas");
    EXPECT_EQ(w.txtFechaIni->text(), "01/05/2026");
    EXPECT_EQ(w.txtFechaFin->text(), "10/05/2026");
    EXPECT_EQ(columna(w.grid(), 1), (QStringList{"2", "1", ""}));
    EXPECT_EQ(w.lblTotal->text(), "242.00");
    EXPECT_EQ(w.findChild<QLabel*>("Label5")->text(), "Cliente: ");
    EXPECT_FALSE(w.cmbSerie->isVisible());  // only the blank series
    EXPECT_EQ(w.grid().ColWidth(3), 0);
    // "*" and Enter in the client box.
    w.cmbClientes->setFocus();
    // "A*" drops Luis. Invoice 3 is Ana's too, but the dates still apply along with the client, so
    // only number 1 is left.
    QTest::keyClicks(w.cmbClientes, "A*");
    QTest::keyClick(w.cmbClientes, Qt::Key_Return);
    EXPECT_EQ(columna(w.grid(), 1), (QStringList{"1", ""}));
    // A number that is none: Enter finds nothing, the button says so.
    w.cmbClientes->setEditText("");
    w.txtNumero->setFocus();
    QTest::keyClicks(w.txtNumero, "1 Or 1=1");
    QTest::keyClick(w.txtNumero, Qt::Key_Return);
    EXPECT_EQ(columna(w.grid(), 1), (QStringList{""}));
    EXPECT_EQ(w.lblTotal->text(), "0.00");
    w.Busca();
    EXPECT_TRUE(guion().seMostro("El número no es válido."));
    // The purchase locators name suppliers and hide the technician.
    frmLoc& c = abre("mnuLocCompras");
    EXPECT_EQ(c.windowTitle(), "Localización de Facturas de Compra");
    EXPECT_EQ(c.findChild<QLabel*>("Label5")->text(), "Proveedor: ");
    EXPECT_FALSE(c.cmbTecnico->isVisible());
}

// There is no 31 February. Localizar() answers with the typed text itself and Busca() with a
// sentence, so the two ways of searching are checked one after the other.
TEST_F(VentanaLocalizador, UnaFechaNoValidaMuestraSuTextoYDejaCero) {
    factura(1, "02/05/2026", "Ana");
    frmLoc& w = abre("mnuLocFact");
    // A sum other than zero comes first, so that the zeros below prove that a failed search clears
    // the earlier result instead of leaving it on view.
    EXPECT_EQ(w.lblTotal->text(), "121.00");
    w.txtFechaFin->setText("31/02/2026");
    w.Localizar();
    EXPECT_TRUE(guion().seMostro("31/02/2026"));
    EXPECT_EQ(w.lblTotal->text(), "0.00");
    EXPECT_EQ(w.lblTotBase->text(), "0.00");
    EXPECT_EQ(columna(w.grid(), 1), (QStringList{""}));
    w.Busca();
    EXPECT_TRUE(guion().seMostro("Alguna de las fechas no es válida."));
    // The end date is still the impossible one, so a missing date has to be reported even when the
    // other one is invalid.
    w.txtFechaIni->clear();
    w.Busca();
    EXPECT_TRUE(guion().seMostro("Han de rellenarse todas las fechas."));
}

// The tick decides whether the base column and the sums are seen, and a click stores it in
// LocTicket.ini, from where a later opening takes it.
TEST_F(VentanaLocalizador, ElDesgloseDeTicketsQuedaEnLocTicketIni) {
    factura(1, "02/05/2026", "Ana", 121, "GralTicket");
    frmLoc& w = abre("mnuLocTickets");
    EXPECT_TRUE(w.chLocaliza->isVisible());
    EXPECT_FALSE(w.chLocaliza->isChecked());
    // Column 7 is the base in the layout that llenaRejilla() copies below; a width of 0 hides it
    // without removing its contents.
    EXPECT_EQ(w.grid().ColWidth(7), 0);
    EXPECT_FALSE(w.lblTotBase->isVisible());
    // Hidden, the sums are still worked out.
    EXPECT_EQ(w.lblTotBase->text(), "100.00");
    w.chLocaliza->click();
    EXPECT_EQ(w.grid().ColWidth(7), 1000);
    EXPECT_TRUE(w.lblTotBase->isVisible());
    QFile f(prueba::ruta("LocTicket.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The number is written between blanks and with a line end, as the next test shows byte by
    // byte, hence the trimmed().
    EXPECT_EQ(QString::fromLatin1(f.readAll()).trimmed(), "1");
    f.close();
    frmLoc& otra = abre("mnuLocTickets");
    EXPECT_TRUE(otra.chLocaliza->isChecked());
    // Other kinds have no such box.
    frmLoc& fac = abre("mnuLocFact");
    EXPECT_FALSE(fac.chLocaliza->isVisible());
}

// The box's file as the print statement writes it; a number beyond 0 or 1
// still ticks it and is named with its line; a FIFO in its place is neither
// read (it would hold the window's opening) nor replaced, and each is said.
TEST_F(VentanaLocalizador, ElFicheroDelDesgloseFueraDeRangoONoNormalSeDice) {
    const QString ruta = prueba::ruta("LocTicket.ini");
    // The blank before the number, the one after it and the CRLF belong to the format; the reader
    // has to get past them to the 2.
    ASSERT_TRUE(prueba::escribeFichero("LocTicket.ini", " 2 \r\n"));
    frmLoc& w = abre("mnuLocTickets");
    EXPECT_TRUE(w.chLocaliza->isChecked());
    // The whole list of texts is compared, so a second message would fail the test too; seMostro()
    // would let it pass.
    EXPECT_EQ(guion().textos(), QStringList{"El fichero LocTicket.ini, línea 1 (Mostrar iva desglosado): «2» ha de ser 0 o 1."});
    // A number out of range does not block saving: the click unticks the box and 0 replaces the 2.
    // That differs from the FIFO below, where nothing may be written.
    w.chLocaliza->click();
    EXPECT_EQ(prueba::leeDatos("LocTicket.ini"), QByteArray(" 0 \r\n"));
    ui::destruyeTodas();

    ASSERT_TRUE(QFile::remove(ruta));
    // Opening a FIFO for reading normally waits until somebody opens it for writing. Nobody does
    // here, so code that opened it like a plain file would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
    // Forgets the message of the first half, so that the list compared below holds only what the
    // FIFO causes.
    guion().reinicia();
    frmLoc& otra = abre("mnuLocTickets");
    EXPECT_FALSE(otra.chLocaliza->isChecked());
    otra.chLocaliza->click();
    EXPECT_EQ(guion().textos(),
              (QStringList{"No se puede leer LocTicket.ini: no es un fichero normal, es una tubería FIFO.",
                           "No se guarda LocTicket.ini: no se pudo leer y se perdería lo que tiene."}));
    // lstat looks at the name itself and follows no link. That it is still a FIFO proves that the
    // click did not put a regular file in its place.
    struct stat s {};
    ASSERT_EQ(::lstat(QFile::encodeName(ruta).constData(), &s), 0);
    EXPECT_TRUE(S_ISFIFO(s.st_mode));
}

// Follows a found document into the document window: first with nothing open, then over unsaved
// typing with the answer No and with Yes, and last from a row that holds no document.
TEST_F(VentanaLocalizador, AbreElDocumentoEncontradoYPreguntaSobreLoTecleado) {
    documentos::Documento p = documento(Tipo::Pres, 40, {}, "", "08/05/2026");
    p.tercero.Nombre = "Ana";
    ASSERT_TRUE(guarda(p).resultado);
    documentos::Documento a = documento(Tipo::Alb, 7, {}, "", "03/01/2025");
    a.tercero.Nombre = "Luis";
    // This one goes into the 2025 file, so showing it later has to change the year of the window
    // as well as the kind of document.
    ASSERT_TRUE(guarda(a, -1, 2025).resultado);
    frmLoc& w = abre("mnuLocPres");
    w.Muestra_Documento();  // row 1 is selected after the search
    frmUniversal* u = frmUniversal::abierta();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->windowTitle(), "Presupuestos");
    EXPECT_EQ(frmUniversal::estado().Corrector, 0);
    EXPECT_EQ(frmUniversal::estado().ID_Actual, 40);
    EXPECT_EQ(u->cabecera().cmbClientes->currentText(), "Ana");
    // Typed and not saved: the question, and No keeps it.
    u->cabecera().cmbClientes->setEditText("Otra cosa");
    // The name is put both in the box and in the document held by the window's state, so that what
    // is open differs from what was saved and the question has to come.
    frmUniversal::estado().documento.tercero.Nombre = "Otra cosa";
    frmLoc& al = abre("mnuLocAlbs");
    // A locator opens on the current month, which would leave out a delivery note of January 2025.
    al.txtFechaIni->setText("01/01/2025");
    al.Localizar();
    // The answer has to be set before the call, because the question is asked and answered inside
    // Muestra_Documento().
    guion().responde(false);
    al.Muestra_Documento();
    EXPECT_TRUE(guion().seMostro("Se perderán los datos introducidos. ¿Desea salir sin grabar?"));
    EXPECT_EQ(frmUniversal::abierta(), u);
    EXPECT_EQ(frmUniversal::estado().ID_Actual, 40);
    guion().responde(true);
    al.Muestra_Documento();
    // The pointer is asked for again: after Yes the document is opened anew, and the earlier
    // pointer need not be the open window any more.
    u = frmUniversal::abierta();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->windowTitle(), "Albaranes");
    EXPECT_EQ(frmUniversal::estado().Ano_Actual, 2025);
    EXPECT_EQ(frmUniversal::estado().ID_Actual, 7);
    EXPECT_EQ(u->cabecera().cmbClientes->currentText(), "Luis");
    // The empty last row.
    al.grid().setRow(2);
    // Row 0 has the titles and row 1 the one delivery note found, so row 2 is the blank one and
    // there is nothing to show.
    al.Muestra_Documento();
    EXPECT_TRUE(guion().seMostro("Ha de seleccionar una linea para mostrar"));
}

// The assistant reaches the locator through a hook that SetUp leaves in place. The second text it
// passes becomes part of the title, here the singular "Factura" where the menu has "Facturas", and
// the last one is the client to look for.
TEST_F(VentanaLocalizador, ElAsistenteBuscaElClienteQueNombra) {
    factura(1, "02/05/2026", "Ana");
    factura(2, "03/05/2026", "Luis");
    ASSERT_TRUE(asistente::enganches().localizaDocumento);
    asistente::enganches().localizaDocumento({"Fact", "Factura", 1, "Luis"});
    frmLoc* w = frmLoc::abierto();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Localización de Factura");
    EXPECT_EQ(w->cmbClientes->currentText(), "Luis");
    EXPECT_EQ(columna(w->grid(), 1), (QStringList{"2", ""}));
}

// A grid like the locator's with `filas` documents.
void llenaRejilla(Rejilla& g, int filas) {
    g.setCols(10);
    // One row more for the titles and one for the blank row at the end, which the filling loop
    // below leaves empty.
    g.setRows(filas + 2);
    g.setFixedRows(1);
    g.setFixedCols(1);
    const char* titulos[] = {"", "Número", "Número", "Serie", "Fecha", "NIF/CIF", "Cliente", "Base", "Impuestos", "Total"};
    // The zeros hide the second number column and the series, as the window does when there is
    // only the blank series.
    const int anchos[] = {300, 850, 0, 0, 1250, 1600, 3000, 1000, 1000, 1000};
    for (int c = 0; c < 10; ++c) {
        g.setTextMatrix(0, c, titulos[c]);
        g.setColWidth(c, anchos[c]);
    }
    for (int f = 1; f <= filas; ++f)
        for (int c = 1; c < 10; ++c)
            g.setTextMatrix(f, c, c == 6 ? QStringLiteral("Cliente %1").arg(f) : QString::number(f));
}

// The filter and the sums as texts, the way the list receives them. The sums are not worked out
// from the grid, so they stay the same for any number of rows. The number is left unset, and the
// day is given so that the heading does not depend on the clock.
listaDocumentos::Datos datosLista() {
    listaDocumentos::Datos d;
    d.caption = "Localización de Facturas";
    d.fechaIni = "01/05/2026";
    d.fechaFin = "10/05/2026";
    d.etiquetaCliente = "Cliente: ";
    d.cliente = "A*";
    d.totalBase = "10.00";
    d.totalImpuestos = "2.10";
    d.total = "12.10";
    d.hoy = QDate(2026, 12, 15);
    return d;
}

// Goes through 1 to 120 rows so that the end of the list falls at many heights of the page, among
// them those where the totals no longer fit and have to move to the next one.
TEST(ListaDocumentos, CabeceraResumenPaginasYTotalesQueCaben) {
    for (int filas = 1; filas <= 120; ++filas) {
        // Made anew in each round, so the recording holds one document only, as the size check
        // below requires.
        impresion::ImpresoraDePrueba impresora;
        Rejilla g;
        llenaRejilla(g, filas);
        ASSERT_TRUE(listaDocumentos::Imprime_Lista(datosLista(), g));
        const auto& docs = impresora.grabacion().documentos();
        ASSERT_EQ(docs.size(), 1u);
        // The lowest point that text may reach: the height of the page less the strip kept for the
        // foot.
        const double pie = impresora.impresora().ScaleHeight() - Basico::kReservaPie;
        const auto& paginas = docs.front().paginas;
        for (size_t p = 0; p < paginas.size(); ++p) {
            QStringList textos;
            for (const auto& op : paginas[p].operaciones)
                if (op.tipo == impresion::TipoOperacion::Texto) {
                    textos.append(op.texto);
                    // The totals never pass the foot of the page.
                    if (op.texto.startsWith("Total"))
                        EXPECT_LE(op.y + op.alto, pie + 1) << filas << " " << op.texto.toStdString();
                }
            const QString cabecera = QStringLiteral("Ostrevane - Localización de Facturas - 15/12/2026 - Pág. %1").arg(p + 1);
            EXPECT_TRUE(textos.contains(cabecera)) << filas << " " << p;
            // The summary on the first page only.
            EXPECT_EQ(textos.contains("Fecha Inicial: "), p == 0);
            if (p == 0) {
                EXPECT_TRUE(textos.contains("Cliente: "));
                EXPECT_TRUE(textos.contains("A*"));
                // A box left empty gets no line in the summary; the PDF test sets the number and
                // expects the line.
                EXPECT_FALSE(textos.contains("Número: "));
            }
            if (p + 1 == paginas.size()) {
                EXPECT_TRUE(textos.contains("Total Base: 10.00"));
                EXPECT_TRUE(textos.contains("Total Impuestos: 2.10"));
                EXPECT_TRUE(textos.contains("Total: 12.10"));
            }
        }
        // Makes sure that the loop really went over page breaks; with everything on one page the
        // checks on later pages would never run.
        if (filas == 120)
            EXPECT_GE(paginas.size(), 3u);
    }
}

// The same list through the Qt printer into a PDF, whose text is then read back, so that accents
// and page breaks are checked in a real file.
TEST(ListaDocumentos, EnPdf) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    Rejilla g;
    llenaRejilla(g, 70);
    const QString ruta = prueba::ruta(QStringLiteral("lista.pdf"));
    // The printer is global: the earlier one is kept here and put back before the file is read, or
    // later tests would print into this PDF.
    auto anterior = impresion::instalaImpresora(impresion::qtDePrueba());
    impresion::impresora().usaFicheroPdf(ruta);
    listaDocumentos::Datos d = datosLista();
    d.numero = "7";
    // EXPECT and not ASSERT: after a failure the test must still reach the line that puts the
    // earlier printer back.
    EXPECT_TRUE(listaDocumentos::Imprime_Lista(d, g));
    impresion::instalaImpresora(std::move(anterior));
    const QString texto = prueba::textoDePdf(pdftotext, ruta, "OSTREVANE_PDF_LISTA_DOCUMENTOS");
    EXPECT_TRUE(texto.contains("Ostrevane - Localización de Facturas - 15/12/2026 - Pág. 1")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Ostrevane - Localización de Facturas - 15/12/2026 - Pág. 2"));
    EXPECT_TRUE(texto.contains("Número: 7"));
    // Counted over the whole text, so a summary repeated on page two would show.
    EXPECT_EQ(texto.count("Fecha Inicial:"), 1);
    EXPECT_TRUE(texto.contains("Total: 12.10"));
}

}  // namespace
