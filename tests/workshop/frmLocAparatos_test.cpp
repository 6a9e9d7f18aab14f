// The appliance locator window: its filters, the dates as shown, edit and
// delete on the chosen row's id, a new appliance with the client filter,
// the history hand-over, export, print and the menu wiring.

#include "tests/masters/aparatos_prueba.h"

#include "core/basico/exporta.h"
#include "core/datos/aperturas.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/spreadsheet/programa_hojas.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "workshop/aparatos/aperturas_aparatos.h"
#include "workshop/aparatos/frmAparato.h"
#include "workshop/aparatos/frmLocAparatos.h"
#include "workshop/aparatos/localizador_aparatos.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

using localizador::Ventana;

// Fixture for the locator window. The base class gives each test its own appliance register,
// filled through aparato() and read back through filas(); the tests then open the window with
// abre() and look at its grid, where row 0 holds the titles and the appliances start at row 1.
class VentanaAparatos : public prueba::RegistroAparatos {
protected:
    void TearDown() override {
        // Windows are destroyed first, while the registered openers and the register still exist.
        // The base TearDown comes last because the two calls above it belong to this fixture's own
        // additions.
        ui::destruyeTodas();
        aperturas::borraTodo();
        RegistroAparatos::TearDown();
    }
    static frmLocAparatos& abre() {
        // The reference is not owned by the test: the window lives until destruyeTodas() in
        // TearDown.
        frmLocAparatos& w = frmLocAparatos::Abre();
        w.resize(900, 500);
        return w;
    }
    // The filter boxes typed (client, serial, brand, model) and searched.
    static void busca(frmLocAparatos& w, const QStringList& textos) {
        // value(i) gives an empty string past the end of the list, so a short list also clears the
        // remaining boxes. {"Ana"} fills the client and empties serial, brand and model; {}
        // empties all four.
        for (int i = 0; i < 4; ++i)
            w.caja(i)->setEditText(textos.value(i));
        // A failed ASSERT leaves just this helper, not the test that called it, and it needs the
        // function to return void.
        ASSERT_TRUE(w.Localizar().ok);
    }
    static QStringList columna(const frmLocAparatos& w, int c) {
        QStringList t;
        // Starts at 1 to leave the title row out.
        for (int f = 1; f < w.rejilla().Rows(); ++f)
            t << w.rejilla().TextMatrix(f, c);
        return t;
    }
    static constexpr int kSerie = aparatosLocalizador::kColumnaSerie;
};

TEST_F(VentanaAparatos, FiltrosDeLaVentana) {
    // Registered in the order S10, S1, S2, S3, which differs from the client order expected below,
    // so a list left in order of entry would fail.
    aparato(QStringLiteral("Luis"), QStringLiteral("S10"), QStringLiteral("Horno"), QStringLiteral("Balay"));
    aparato(QStringLiteral("Ana"), QStringLiteral("S1"), QStringLiteral("Lavadora"), QStringLiteral("Fagor"),
            QStringLiteral("F-10"));
    aparato(QStringLiteral("O'Brien"), QStringLiteral("S2"), {}, QStringLiteral("Bosch"));
    aparato(QStringLiteral("Andrés"), QStringLiteral("S3"), {}, QStringLiteral("Fagor"));
    frmLocAparatos& w = abre();
    EXPECT_EQ(columna(w, kSerie), (QStringList{"S1", "S3", "S10", "S2"})) << "opening lists all, by client";
    // Each case gives the texts in the order client, serial, brand, model. Client and brand match
    // by their beginning, whatever the case: AN finds Ana and Andrés, and fag finds Fagor. The
    // serial must match whole, so S1 leaves S10 out. Ana with Bosch finds nothing, since her
    // appliance is a Fagor.
    const struct {
        const char* nombre;
        QStringList textos;
        QStringList series;
    } casos[] = {
        {"cliente que empieza", {QStringLiteral("AN")}, {"S1", "S3"}},
        {"número de serie exacto", {{}, QStringLiteral("S1")}, {"S1"}},
        {"apóstrofo", {QStringLiteral("O'Br")}, {"S2"}},
        {"filtros unidos por Y", {QStringLiteral("Ana"), {}, QStringLiteral("Bosch")}, {}},
        {"marca y cliente", {QStringLiteral("An"), {}, QStringLiteral("fag")}, {"S1", "S3"}},
        {"vacíos: todos", {}, {"S1", "S3", "S10", "S2"}},
    };
    // All cases run on one window, so each search also has to drop the filters of the one before.
    // The last case, with empty boxes, must bring back the four rows.
    for (const auto& c : casos) {
        busca(w, c.textos);
        EXPECT_EQ(columna(w, kSerie), c.series) << c.nombre;
    }
}

TEST_F(VentanaAparatos, LasFechasSeMuestranConBarras) {
    // Dates are stored as year, month and day without separators; the revision comes before the
    // guarantee in the arguments, but the grid shows them the other way round. 20271231 appears in
    // column 7 as 31/12/2027, and 20260315 in column 8 as 15/03/2026.
    aparato(QStringLiteral("Ana"), QStringLiteral("S1"), {}, {}, {}, QStringLiteral("20260315"),
            QStringLiteral("20271231"));
    frmLocAparatos& w = abre();
    EXPECT_EQ(w.rejilla().TextMatrix(0, 7), QStringLiteral("F.Garantía"));
    EXPECT_EQ(w.rejilla().TextMatrix(1, 7), QStringLiteral("31/12/2027"));
    EXPECT_EQ(w.rejilla().TextMatrix(1, 8), QStringLiteral("15/03/2026"));
}

TEST_F(VentanaAparatos, BorrarUnaDeDosLavadorasDelClienteBorraUna) {
    aparato(QStringLiteral("Ana"), {}, QStringLiteral("Lavadora"));
    // Ana's two washing machines share client and family and have no serial; the revision date
    // alone tells them apart. A delete by client and family would remove both, so the count below
    // depends on the row's own id.
    aparato(QStringLiteral("Ana"), {}, QStringLiteral("Lavadora"), {}, {}, QStringLiteral("20260101"));
    aparato(QStringLiteral("Luis"), {}, QStringLiteral("Lavadora"));
    frmLocAparatos& w = abre();
    busca(w, {QStringLiteral("Ana")});
    // The title row plus Ana's two appliances; Luis's is filtered out.
    ASSERT_EQ(w.rejilla().Rows(), 3);
    // Row 2 is the washing machine with the revision date, as the text of the removed record below
    // confirms.
    w.rejilla().setRow(2);
    // The answer has to be queued before the click, because the question is asked inside it.
    entorno::dialogos().responde(true);
    w.boton(Ventana::Boton::Borrar)->click();
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("¿ Está seguro de eliminar el aparato seleccionado?")));
    // filas() joins the stored fields with bars and writes <Null> for those without a value:
    // client, serial, family, brand, model, revision, guarantee.
    const QString quitada = QStringLiteral("Ana|<Null>|Lavadora|<Null>|<Null>|20260101|<Null>");
    const QStringList quedan = filas();
    EXPECT_EQ(quedan.size(), 2);
    EXPECT_FALSE(quedan.contains(quitada));
    // The client filter is still in force, so the title row and Ana's remaining appliance make 2,
    // while the register also keeps Luis's.
    EXPECT_EQ(w.rejilla().Rows(), 2) << "searched again";

    // No appliance row: told, nothing deleted.
    busca(w, {QStringLiteral("Nadie")});
    // Forgets the dialogs of the first half, so the message checked next comes from this call.
    entorno::dialogos().reinicia();
    w.Borra();
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("Ha de seleccionarse el aparato a eliminar.")));
    EXPECT_EQ(filas().size(), 2);
}

TEST_F(VentanaAparatos, ModificarAbreLaFichaDeLaFilaElegidaYBuscaDeNuevo) {
    aparato(QStringLiteral("Ana"), {}, QStringLiteral("Lavadora"));
    aparato(QStringLiteral("Ana"), {}, QStringLiteral("Lavadora"), QStringLiteral("Fagor"));
    frmLocAparatos& w = abre();
    // The two appliances differ just in the brand, so seeing Fagor in the card proves that the
    // second row was the one opened.
    w.rejilla().setRow(2);
    QString marcaVista;
    // Queued before the click and run while the card is open. It captures by reference, which
    // works because the locals outlive the click, and it returns the card's own answer as the
    // result of the modal call.
    entorno::dialogos().respondeCon([&] {
        frmAparato& f = ui::ventana<frmAparato>();
        marcaVista = f.txtMarca()->currentText();
        // Only the model is typed. The client, family and brand have to come through the save as
        // the card loaded them.
        f.txtModelo()->setText(QStringLiteral("L-7"));
        f.cmdOk()->click();
        return f.respuesta();
    });
    w.boton(Ventana::Boton::AbrirFicha)->click();
    EXPECT_EQ(marcaVista, QStringLiteral("Fagor"));
    // The first washing machine stays as it was, so the edit reached one record and added none.
    EXPECT_EQ(filas(), (QStringList{QStringLiteral("Ana|<Null>|Lavadora|<Null>|<Null>|<Null>|<Null>"),
                                    QStringLiteral("Ana|<Null>|Lavadora|Fagor|L-7|<Null>|<Null>")}));
    EXPECT_EQ(columna(w, 6), (QStringList{QString(), QStringLiteral("L-7")})) << "the list searched again";

    // Without an appliance row the card is not opened.
    busca(w, {QStringLiteral("Nadie")});
    // The card opened above is still on record; without this reset the check for no modal window
    // would fail.
    entorno::dialogos().reinicia();
    w.Abre_Ficha();
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("Ha de seleccionarse el aparato a modificar.")));
    EXPECT_TRUE(entorno::dialogos().de(ui::Clase::Modal).empty());
}

TEST_F(VentanaAparatos, NuevoLlevaElClienteDelFiltro) {
    frmLocAparatos& w = abre();
    // No appliance belongs to this client, so the search leaves no row. The name handed to the
    // card can therefore come from the filter box alone.
    busca(w, {QStringLiteral("O'Brien")});
    // A value no card would show, so a script that never ran cannot pass for one that read the
    // client.
    QString cliente = QStringLiteral("?");
    entorno::dialogos().respondeCon([&] {
        frmAparato& f = ui::ventana<frmAparato>();
        cliente = f.cmbClientes()->currentText();
        f.txtNSerie()->setText(QStringLiteral("N1"));
        f.cmdOk()->click();
        return f.respuesta();
    });
    w.botonNuevo()->click();
    EXPECT_EQ(cliente, QStringLiteral("O'Brien"));
    // The filter is still O'Brien after the save, and the new appliance shows because it was
    // stored under that client and the list was searched again.
    EXPECT_EQ(columna(w, kSerie), QStringList{QStringLiteral("N1")});

    busca(w, {});
    // cliente still holds O'Brien from the first card, so the empty text expected below also
    // proves that this second script ran. It answers false without pressing the accept button.
    entorno::dialogos().respondeCon([&] {
        cliente = ui::ventana<frmAparato>().cmbClientes()->currentText();
        return QVariant(false);
    });
    w.Nuevo_Aparato();
    EXPECT_EQ(cliente, QString());
}

TEST_F(VentanaAparatos, HistorialDeLaSerieElegida) {
    aparato(QStringLiteral("Ana"), QStringLiteral("S1"));
    aparato(QStringLiteral("Bea"), {}, QStringLiteral("Horno"));
    frmLocAparatos& w = abre();
    EXPECT_FALSE(w.botonHistorial()->isEnabled()) << "until the history window is registered";
    QString vista;
    // The opener gets no argument: it has to fetch the serial through serieHistorial() while it is
    // being called.
    aperturas::registra(aparatosLocalizador::kAbreHistorial, [&] { vista = aparatosLocalizador::serieHistorial(); });
    // The same open window enables its button once the opener is registered; it does not have to
    // be opened again.
    EXPECT_TRUE(w.botonHistorial()->isEnabled());
    w.rejilla().setRow(2);  // Bea's, without a serial
    w.Historial();
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("Ha de seleccionar un aparato con número de serie.")));
    EXPECT_EQ(vista, QString());
    // Row 1 is Ana's appliance, since the rows come by client.
    w.rejilla().setRow(1);
    w.Historial();
    EXPECT_EQ(vista, QStringLiteral("S1"));
    // The serial is held just for the opener's call and is empty again afterwards, so a later
    // reader does not pick up an old one.
    EXPECT_EQ(aparatosLocalizador::serieHistorial(), QString());
}

TEST_F(VentanaAparatos, ExportarSinHojaDeCalculo) {
    aparato(QStringLiteral("O'Brien"), QStringLiteral("S1"), QStringLiteral("Horno"), {}, {}, QStringLiteral("20260315"));
    frmLocAparatos& w = abre();
    // The probe finds no spreadsheet program, whatever the machine running the test has installed.
    // That sends the export down the path that writes a CSV file.
    hoja::instalaSonda([] { return QString(); });
    // Answers the request for a file name with a path in the test's own folder.
    entorno::dialogos().responde(prueba::ruta(QStringLiteral("aparatos.csv")));
    w.boton(Ventana::Boton::Exportar)->click();
    // Takes the false probe away again before the checks, so that an ASSERT failing below cannot
    // leave it in place for later tests.
    hoja::instalaSonda({});
    EXPECT_TRUE(entorno::dialogos().seMostro(Basico::kAvisoSinExcel));
    QFile f(prueba::ruta(QStringLiteral("aparatos.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is read as Latin-1 with CRLF line ends. Read as UTF-8, the í of F.Garantía and the
    // ó of Revisión would not compare equal.
    const QString texto = QString::fromLatin1(f.readAll());
    const QStringList lineas = texto.split(QStringLiteral("\r\n"));
    // The grid's untitled first column and its empty cells are written as a quoted space, and each
    // line ends with a comma. In the second line the three quoted spaces after Horno are brand,
    // model and guarantee.
    EXPECT_EQ(lineas.value(0), QString::fromUtf8("\" \",Cliente,N. Serie,Familia,Marca,Modelo,F.Garantía,Revisión,"));
    EXPECT_EQ(lineas.value(1), QStringLiteral("\" \",O'Brien,S1,Horno,\" \",\" \",\" \",15/03/2026,"));
}

TEST_F(VentanaAparatos, ImprimirLlevaUnaLineaPorFiltroLleno) {
    aparato(QStringLiteral("Ana"), QStringLiteral("S1"), QStringLiteral("Horno"), QStringLiteral("Balay"), {},
            QStringLiteral("20260315"));
    aparato(QStringLiteral("Luis"), QStringLiteral("S2"));
    // Nothing hands this printer to the window, yet the printed text is read from it, so it has to
    // exist before the print.
    impresion::ImpresoraDePrueba impresora;
    frmLocAparatos& w = abre();
    busca(w, {QStringLiteral("Ana"), {}, QStringLiteral("Balay")});
    w.boton(Ventana::Boton::Imprimir)->click();
    const QString todo = impresora.volcado().join(u'\n');
    EXPECT_TRUE(todo.contains(QStringLiteral("Localización y Gestión de Aparatos"))) << todo.toStdString();
    EXPECT_TRUE(todo.contains(QStringLiteral("Cliente: Ana")));
    EXPECT_TRUE(todo.contains(QStringLiteral("Marca: Balay")));
    // The colon and space matter: N. Serie and Modelo also appear as column titles, and just the
    // filter lines carry the label followed by a colon.
    EXPECT_FALSE(todo.contains(QStringLiteral("N. Serie: ")));
    EXPECT_FALSE(todo.contains(QStringLiteral("Modelo: ")));
    // The shared grid print fits the columns to the page and wraps the date.
    EXPECT_TRUE(todo.contains(QStringLiteral("\"15/03/20 \"")));
    // The printout follows the filtered list and not the whole register.
    EXPECT_FALSE(todo.contains(QStringLiteral("Luis")));
}

TEST_F(VentanaAparatos, ElMenuYLaBarraAbrenElLocalizador) {
    aparato(QStringLiteral("Ana"), QStringLiteral("S1"));
    aperturasAparatos::registraAperturasAparatos();
    ASSERT_TRUE(aperturas::abre(aperturasAparatos::kAbreLocalizador));
    frmLocAparatos* w = nullptr;
    // The opener reports success but gives no window back, so it is looked for among the
    // application's widgets. The pointer is checked before its first use.
    for (QWidget* v : QApplication::allWidgets())
        if (auto* l = qobject_cast<frmLocAparatos*>(v))
            w = l;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Localización y Gestión de Aparatos"));
    EXPECT_EQ(w->rejilla().TextMatrix(1, kSerie), QStringLiteral("S1"));
    // Opened from the menu there is nobody to hand a choice to, so the choose button is hidden.
    EXPECT_TRUE(w->boton(Ventana::Boton::Elegir)->isHidden());
}

}  // namespace
