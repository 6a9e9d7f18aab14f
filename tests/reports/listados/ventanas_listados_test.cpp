// The listing windows as the user meets them: opened by the locators'
// listing buttons with their grid and filters, the boxes edited and kept
// only by a print, the technicians listed from their own table, and the
// article listing reached by keyboard from "&Listados" in the main window.

#include "tests/reports/listados/listados_prueba.h"

#include "tests/core/principal_prueba.h"

#include "core/basico/salida_impresora.h"
#include "core/datos/aperturas.h"
#include "core/dialogos/localizador_ventana.h"
#include "masters/articulos/aperturas_localizador.h"
#include "masters/articulos/frmLocArts.h"
#include "masters/articulos/localizador_articulos.h"
#include "masters/clientes/frmLocClientes.h"
#include "masters/tecnicos/frmLocVendedores.h"
#include "platform/printer/impresora_actual.h"
#include "platform/ui/ventanas.h"
#include "reports/listados/aperturas_listados.h"
#include "reports/listados/frmSelImpArts.h"
#include "reports/listados/frmSelImpClis.h"
#include "reports/etiquetas/ajustes_etiquetas_clientes.h"
#include "reports/etiquetas/configuracion_etiqueta.h"
#include "reports/etiquetas/frmConfEts.h"
#include "reports/etiquetas/frmConfEtsClientes.h"
#include "reports/etiquetas/frmListaEtis.h"
#include "reports/etiquetas/lista_etiquetas.h"
#include "reports/listados/clases_listado.h"
#include "core/datos/rutas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using Boton = localizador::Ventana::Boton;

// Fixture for the window tests. Each test gets its own object, so m_impresora starts with an empty
// recording, exists before SetUp runs and is destroyed only after TearDown has closed the windows
// that may print to it.
class VentanasListados : public prueba::Listados {
protected:
    void SetUp() override {
        prueba::Listados::SetUp();
        prueba::reiniciaPrincipal();
        Basico::Moneda_Trabajo = QStringLiteral("1");
        // Must come before any test body: the listing windows are reached through aperturas::abre
        // or a locator's button, not built directly by the tests.
        aperturasListados::registraAperturasListados();
    }
    void TearDown() override {
        // Undoes SetUp from the inside out: the windows go first, then the main window, and last
        // the base fixture with the state and data they were using.
        ui::destruyeTodas();
        prueba::reiniciaPrincipal();
        prueba::Listados::TearDown();
    }
    // The open listing window shown and active, for keys.
    template <class T>
    static T& activa() {
        // Works on the window already opened by the code under test, so it is called from inside a
        // scripted answer. The wait is an EXPECT because ASSERT macros cannot be used in a
        // function that returns a value; events are then processed so that focus has settled
        // before keys are sent.
        T& w = ui::ventana<T>();
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        QApplication::processEvents();
        return w;
    }
    // Captions of the ticked boxes in index order. Only isChecked is asked, so a box that is
    // hidden but ticked would be counted too; the clients' test relies on that.
    static QStringList marcadas(const listados::VentanaSeleccion& w) {
        QStringList r;
        for (int k = 0; k < listados::kCampos; ++k)
            if (w.ch(k)->isChecked())
                r << w.ch(k)->text();
        return r;
    }
    impresion::ImpresoraDePrueba m_impresora;
};

// The settings windows of this folder whose accept or print writes their
// files whole: one that is there but cannot be read (a folder took its
// name) keeps its window shut, and nothing is written over it.
TEST_F(VentanasListados, UnFicheroDeAjustesIlegibleNoAbreSuVentana) {
    // One row per window: the name the dialog script records, the settings file, how to open it,
    // and the prefix its message carries. Rows without a prefix keep the empty default, so their
    // message starts directly at "No se puede leer".
    const struct {
        const char* ventana;
        QString fichero;
        std::function<void()> abre;
        const char* de = "";  // whose files the message says they are
    } casos[] = {
        {"frmSelImpArts", QString::fromUtf8(listados::datos(listados::Clase::Articulos).fichero),
         [] { EXPECT_TRUE(aperturas::abre(articulosLocalizador::kAbreListado)); }},
        {"frmConfEts", etiquetas::Inicializa_Ficheros(QStringLiteral("1")).FicheroT,
         [] { frmConfEts::Entrar(QStringLiteral("1"), QStringLiteral("Precios")); },
         "Configuración de etiquetas «Precios»: "},
        {"frmConfEtsClientes", etiquetasClientes::fichero(2), [] { frmConfEtsClientes::LeeEtiqueta2(); }},
        {"frmListaEtis", listaEtiquetas::kFichero, [] { frmListaEtis::Entrar(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ventana);
        // Clears the previous case's record, or a window or message shown earlier could satisfy or
        // spoil this case's checks.
        entorno::dialogos().reinicia();
        // A folder with the file's name is something that exists yet cannot be read as a file.
        // mkdir fails if the folder is already there, so the ASSERT also catches leftovers from an
        // earlier case.
        ASSERT_TRUE(QDir(entorno::carpetaPrueba()).mkdir(c.fichero));
        c.abre();
        // Checked through the script's record because the opening call cannot tell: in the first
        // case aperturas::abre returns true although its window stays shut.
        EXPECT_FALSE(entorno::dialogos().seMostro(QString::fromUtf8(c.ventana)));
        EXPECT_TRUE(entorno::dialogos().seMostro(
            QString::fromUtf8(c.de) + QStringLiteral("No se puede leer %1: no es un fichero normal, es una carpeta.\n")
                                           .arg(QFileInfo(c.fichero).fileName()) +
                ui::kNoSeAbre))
            << entorno::dialogos().textos().join(u'|').toStdString();
        // Still a folder means that the attempt to open neither replaced nor removed it. The rmdir
        // that follows works only on an empty folder, so it also shows that nothing was written
        // inside, and it clears the name for the next case.
        EXPECT_TRUE(QFileInfo(prueba::ruta(c.fichero)).isDir());
        ASSERT_TRUE(QDir(entorno::carpetaPrueba()).rmdir(c.fichero));
    }
}

// A tick no box takes: said when the window opens, its box unticked.
TEST_F(VentanasListados, UnaMarcaQueNingunaCasillaTomaSeDiceAlAbrir) {
    // Eleven items with the bad one second. The message counts from 1 and the boxes from 0, so
    // "elemento 2" is ch(1).
    entorno::escribe(QStringLiteral("SelImpArts.Ini"), " 1 \r\n 7 \r\n" + QByteArray(" 1 \r\n").repeated(9));
    entorno::dialogos().reinicia();
    // The answer has to be set before the opening call: it runs in the middle of that call, while
    // the window is open, and the call returns only once the window is done with.
    entorno::dialogos().respondeCon([] {
        frmSelImpArts& w = activa<frmSelImpArts>();
        EXPECT_TRUE(w.ch(0)->isChecked());
        EXPECT_FALSE(w.ch(1)->isChecked());
        QTest::keyClick(w.ch(0), Qt::Key_Escape);
        return QVariant();
    });
    EXPECT_TRUE(aperturas::abre(articulosLocalizador::kAbreListado));
    EXPECT_TRUE(entorno::dialogos().seMostro(
        QStringLiteral("El fichero SelImpArts.Ini, elemento 2 (Campo 2): «7» ha de estar entre 0 y 2.")))
        << entorno::dialogos().textos().join(u'|').toStdString();
}

// Opens the same window three times from one locator, to follow the tick file through a cancel, a
// print and a refused print.
TEST_F(VentanasListados, ClientesDesdeSuLocalizador_LasMarcasSoloSeGuardanAlImprimir) {
    ui::DialogosGuion& guion = entorno::dialogos();
    inserta(QStringLiteral("Clientes"), {"Codigo", "Nombre", "Calle", "Provincia"}, {"1", "Ana", "Mayor 1", "León"});
    inserta(QStringLiteral("Clientes"), {"Codigo", "Nombre", "Calle", "Provincia"}, {"2", "Bea", "Real 2", "Soria"});
    frmLocClientes& loc = frmLocClientes::Entrar(QStringLiteral("Nombre"), 0);
    loc.caja(QStringLiteral("cmbProvincia"))->setEditText(QStringLiteral("León"));
    loc.buscaUsuario();
    // Two rows are the titles plus Ana; Bea is in Soria and the León filter leaves her out.
    ASSERT_EQ(loc.rejilla().Rows(), 2);
    QPushButton* listado = loc.boton(Boton::Listado);
    ASSERT_TRUE(listado->isEnabled());

    // First use: every box but the hidden e-mail; "Calle" unticked and Esc.
    guion.respondeCon([] {
        frmSelImpClis& w = activa<frmSelImpClis>();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Impresión de Clientes"));
        EXPECT_TRUE(w.ch(10)->isHidden());
        // Ten of the eleven boxes. As hidden boxes count in marcadas, this also proves that the
        // e-mail box is unticked and not merely out of sight.
        EXPECT_EQ(marcadas(w).size(), 10);
        w.ch(2)->setFocus();
        QTest::keyClick(w.ch(2), Qt::Key_Space);
        EXPECT_FALSE(w.ch(2)->isChecked());
        QTest::keyClick(w.ch(2), Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
        return QVariant();
    });
    listado->click();
    // These are the eleven ones written on first use, the e-mail's included, even though its box
    // reads as unticked. The unticked "Calle" is not among them because Esc saves nothing.
    EXPECT_EQ(entorno::lee(QStringLiteral("SelImpClis.Ini")), QByteArray(" 1 \r\n").repeated(11));
    EXPECT_TRUE(m_impresora.grabacion().documentos().empty());
    // The locator's grid is handed over by pointer; after the window closes, even by Esc, no
    // pointer to it may remain.
    EXPECT_EQ(localizador::traspaso().rejilla, nullptr);

    // Opened again: "Calle" is back; unticked and printed, it stays so.
    guion.respondeCon([] {
        frmSelImpClis& w = activa<frmSelImpClis>();
        EXPECT_TRUE(w.ch(2)->isChecked());
        // Leaves only box 0, "Nombre", and box 4, "Provincia", ticked.
        for (int k = 1; k < listados::kCampos; ++k)
            if (k != 4)
                w.ch(k)->setChecked(false);
        w.botonImprimir()->click();
        return QVariant();
    });
    listado->click();
    // Items 1 and 5 are the two ticked boxes, followed by six zeros to make eleven. The last item
    // has gone from 1 to 0, since a print writes the boxes as the window holds them, the hidden
    // e-mail too.
    EXPECT_EQ(entorno::lee(QStringLiteral("SelImpClis.Ini")),
              QByteArray(" 1 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n") + QByteArray(" 0 \r\n").repeated(6));
    const auto& pags = paginas(m_impresora);
    ASSERT_FALSE(pags.empty());
    // Drawing order: the filter's caption and value, then each column's heading with its cell
    // below, and the page title last. "León" appears twice, once as filter and once as Ana's
    // province.
    EXPECT_EQ(textos(pags.front()),
              (QStringList{"Provincia:", "León", "Nombre", "Ana", "Provincia", "León",
                           "Ostrevane - Localización de Clientes - 02/03/2026 - Pág. 1.A"}));
    guion.respondeCon([] {
        frmSelImpClis& w = activa<frmSelImpClis>();
        EXPECT_EQ(marcadas(w), (QStringList{"Nombre", "Provincia"}));
        // Nothing ticked: the message, the window stays, nothing written.
        w.ch(0)->setChecked(false);
        w.ch(4)->setChecked(false);
        QTest::keyClick(&w, Qt::Key_F6);
        EXPECT_TRUE(w.isVisible());
        // Closed by hand, because the refused print left the window open and the answer must not
        // end with it still up.
        w.reject();
        return QVariant();
    });
    listado->click();
    EXPECT_TRUE(guion.seMostro(listados::kSinCampos));
    EXPECT_EQ(m_impresora.grabacion().documentos().size(), 1u);
    // The first item is still 1 although box 0 was unticked before F6: a refused print does not
    // save the ticks.
    EXPECT_TRUE(entorno::lee(QStringLiteral("SelImpClis.Ini")).startsWith(" 1 \r\n"));
}

TEST_F(VentanasListados, ElLocalizadorDeTecnicosListaTecnicos) {
    ui::DialogosGuion& guion = entorno::dialogos();
    // Both tables get a row with code 1, so a listing that looked the key up in Clientes would
    // still find someone and print "Cliente Uno" and "Lugo" instead.
    inserta(QStringLiteral("Vendedores"), {"Codigo", "Nombre", "Población"}, {"1", "Técnico Uno", "Burgos"});
    inserta(QStringLiteral("Clientes"), {"Codigo", "Nombre", "Población"}, {"1", "Cliente Uno", "Lugo"});
    frmLocVendedores& loc = frmLocVendedores::Entrar(0);
    ASSERT_EQ(loc.rejilla().Rows(), 2);
    guion.respondeCon([] {
        frmSelImpClis& w = activa<frmSelImpClis>();
        EXPECT_EQ(w.clase(), listados::Clase::Tecnicos);
        // Starts at 1 because box 0 is already ticked from the first-use file; with box 3 that
        // leaves "Nombre" and "Población".
        for (int k = 1; k < listados::kCampos; ++k)
            w.ch(k)->setChecked(k == 3);
        w.botonImprimir()->click();
        return QVariant();
    });
    loc.boton(Boton::Listado)->click();
    EXPECT_EQ(guion.de(ui::Clase::Modal).size(), 1u);
    EXPECT_EQ(guion.de(ui::Clase::Modal).front().texto, QStringLiteral("frmSelImpClis"));
    const auto& pags = paginas(m_impresora);
    ASSERT_FALSE(pags.empty());
    EXPECT_EQ(textos(pags.front()), (QStringList{"Nombre", "Técnico Uno", "Población", "Burgos",
                                                 "Ostrevane - Localización de Técnicos - 02/03/2026 - Pág. 1.A"}));
    // The technicians' ticks go to the clients' file, items 1 and 4 here; the next check makes
    // sure no file of their own appears.
    EXPECT_TRUE(entorno::lee(QStringLiteral("SelImpClis.Ini")).startsWith(" 1 \r\n 0 \r\n 0 \r\n 1 \r\n"));
    EXPECT_FALSE(QFile::exists(entorno::ruta(QStringLiteral("SelImpTecn.Ini"))));
}

TEST_F(VentanasListados, VentasIlegible_ElMensajeYNadaImpreso) {
    ui::DialogosGuion& guion = entorno::dialogos();
    fila(1, QStringLiteral("A1"), QStringLiteral("Uno"));
    frmLocArts& loc = frmLocArts::Entrar(articulosLocalizador::kOrdenCodigo, 0);
    ASSERT_EQ(loc.rejilla().Rows(), 2);
    // Damaged only after the locator has filled its grid from the good database. The keys are then
    // at hand, and the failure comes when the listing reads the articles itself.
    entorno::escribe(QStringLiteral("Ventas.mdb"), QByteArray("dañado").repeated(1000));
    guion.respondeCon([] {
        activa<frmSelImpArts>().botonImprimir()->click();
        return QVariant();
    });
    loc.boton(Boton::Listado)->click();
    const std::vector<ui::Llamada> mensajes = guion.de(ui::Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_TRUE(mensajes.front().texto.startsWith(QStringLiteral("No se pudo "))) << mensajes.front().texto.toStdString();
    EXPECT_TRUE(mensajes.front().texto.contains(QStringLiteral("Ventas.mdb")));
    EXPECT_TRUE(mensajes.front().texto.contains(QStringLiteral("; no se imprime el listado.")));
    EXPECT_TRUE(m_impresora.grabacion().documentos().empty());
    // Articles are printed in landscape, so a run that fails must still leave the shared printer
    // upright for whatever prints next.
    EXPECT_EQ(impresion::impresora().Orientation(), impresion::Orientacion::Vertical);
}

// A listing whose job the printer refuses says so, and its window stays
// for another try.
TEST_F(VentanasListados, UnListadoQueNoSeEntregaLoDiceYLaVentanaSigue) {
    ui::DialogosGuion& guion = entorno::dialogos();
    fila(1, QStringLiteral("A1"), QStringLiteral("Uno"));
    frmLocArts& loc = frmLocArts::Entrar(articulosLocalizador::kOrdenCodigo, 0);
    ASSERT_EQ(loc.rejilla().Rows(), 2);
    m_impresora.grabacion().fallaEntregas(true);
    // Visibility has to be read inside the answer, right after the click, while the window is
    // still in its modal run; the reference carries it out to the check below.
    bool sigue = false;
    guion.respondeCon([&sigue] {
        frmSelImpArts& w = activa<frmSelImpArts>();
        w.botonImprimir()->click();
        sigue = w.isVisible();
        return QVariant();
    });
    loc.boton(Boton::Listado)->click();
    QStringList mensajes;
    for (const ui::Llamada& m : guion.de(ui::Clase::Mensaje))
        mensajes << m.texto;
    // Comparing the whole list also proves that the failure is said once and that no other message
    // goes with it.
    EXPECT_EQ(mensajes, QStringList{"No se ha podido imprimir el listado: la impresora no responde"});
    EXPECT_TRUE(sigue);
}

// By keyboard from the main window: "&Listados y Estadísticas" >
// "&Listados" > "&Artículos" > "&Orden por Códigos", a family, the listing
// button, "Marca" unticked, F6, to "Generar fichero PDF".
TEST_F(VentanasListados, ListadoDeArticulosPorTeclado) {
    ui::DialogosGuion& guion = entorno::dialogos();
    // Articles 1 and 3 are in Cocina and 2 is in Jardín; prices are 10, 20 and 30. Filtering by
    // Cocina must therefore drop the middle one.
    for (int i = 1; i <= 3; ++i)
        fila(i, QStringLiteral("A%1").arg(i), QStringLiteral("Artículo %1").arg(i),
             QStringLiteral("Familia, Marca, PVPMon1"),
             {i == 2 ? QStringLiteral("Jardín") : QStringLiteral("Cocina"), QStringLiteral("Marca %1").arg(i), 10.0 * i});
    // The fixture registers only the listing openings; the menu path also needs those of the
    // article locator.
    maestros::registraAperturasLocalizadorArticulos();
    MDIPrinc& m = principal();
    // The combo is filled before the PDF entry is looked up: findText gives -1 for a missing text,
    // which would leave no printer selected.
    m.Rellena_Impresoras();
    m.cmbImpresora()->setCurrentIndex(m.cmbImpresora()->findText(salidaImpresora::kFicheroPdf));
    m.show();
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    // Sends a key where a user's would land: to the open popup menu if there is one, otherwise to
    // the widget with focus. A failed ASSERT in here leaves only the lambda, not the test, so the
    // test checks the outcome of the key steps itself.
    auto pulsa = [](int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QWidget* destino = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                               : QApplication::focusWidget();
        ASSERT_NE(destino, nullptr);
        QTest::keyClick(destino, Qt::Key(tecla), mod);
        QApplication::processEvents();
    };
    pulsa(Qt::Key_L, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    pulsa(Qt::Key_L);
    pulsa(Qt::Key_A);
    pulsa(Qt::Key_O);
    frmLocArts& loc = ui::ventana<frmLocArts>();
    ASSERT_TRUE(loc.isVisible());
    EXPECT_EQ(loc.Orden(), articulosLocalizador::kOrdenCodigo);
    pulsa(Qt::Key_F, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), loc.caja(QStringLiteral("cmbFamilia")));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Cocina"));
    pulsa(Qt::Key_Return);
    ASSERT_EQ(loc.rejilla().Rows(), 3);
    // Tab on to the listing button and press it.
    for (int i = 0; i < 40 && QApplication::focusWidget() != loc.boton(Boton::Listado); ++i)
        pulsa(Qt::Key_Tab);
    // The loop gives up after 40 tabs, so this tells reaching the button from running out of
    // tries.
    ASSERT_EQ(QApplication::focusWidget(), loc.boton(Boton::Listado));
    guion.respondeCon([&] {
        frmSelImpArts& w = activa<frmSelImpArts>();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Impresión Artículos"));
        EXPECT_EQ(marcadas(w).size(), 11);
        EXPECT_EQ(QApplication::focusWidget(), w.ch(0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w.ch(2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        return QVariant();
    });
    pulsa(Qt::Key_Space);
    ASSERT_EQ(m_impresora.grabacion().documentos().size(), 1u);
    const impresion::Documento& d = m_impresora.grabacion().documentos().front();
    EXPECT_EQ(d.destino, impresion::Destino::FicheroPdf);
    QStringList todo, titulos, cabeceras;
    // The eleven captions without "Marca", in box order.
    const QStringList columnas = {"Código", "Concepto", "Familia", "Proveedor", "PVP", "PVP+Imp.",
                                  "P.Coste", "P.Coste+Imp", "Exist.", "Mín."};
    for (const impresion::Pagina& p : d.paginas) {
        // Pages on which nothing was drawn carry no title and would add an empty entry to titulos.
        if (p.operaciones.empty())
            continue;
        EXPECT_EQ(p.orientacion, impresion::Orientacion::Horizontal);
        titulos << titulo(p);
        for (const QString& t : textos(p)) {
            todo << t;
            if (columnas.contains(t))
                cabeceras << t;
        }
    }
    const QString t = QStringLiteral("Ostrevane - Localización de Artículos - 02/03/2026 - Pág. 1");
    // One page of rows split across two sheets: the ten columns do not fit the width of one, so
    // page 1 comes out as strips A and B.
    EXPECT_EQ(titulos, (QStringList{t + ".A", t + ".B"}));
    // Equality over both strips shows that each heading is printed once, in order, and none is
    // repeated on strip B. The filter caption "Familia:" has a colon and so is not taken for a
    // heading.
    EXPECT_EQ(cabeceras, columnas);
    // The filter is printed on one strip only, with its value straight after the caption.
    EXPECT_EQ(todo.count(QStringLiteral("Familia:")), 1);
    EXPECT_EQ(todo.indexOf(QStringLiteral("Familia:")) + 1, todo.indexOf(QStringLiteral("Cocina")));
    EXPECT_TRUE(todo.contains(QStringLiteral("Artículo 3")));
    EXPECT_FALSE(todo.contains(QStringLiteral("Artículo 2")));
    EXPECT_FALSE(todo.contains(QStringLiteral("Marca 1")));
    // Price of article 3, 10.0 * 3, printed without decimals.
    EXPECT_TRUE(todo.contains(QStringLiteral("30")));
    // The third item, "Marca", is the only zero: printing with F6 saves the ticks just as the
    // button does.
    EXPECT_EQ(entorno::lee(QStringLiteral("SelImpArts.Ini")),
              QByteArray(" 1 \r\n 1 \r\n 0 \r\n") + QByteArray(" 1 \r\n").repeated(8));
    EXPECT_EQ(impresion::impresora().Orientation(), impresion::Orientacion::Vertical);
}

}  // namespace
