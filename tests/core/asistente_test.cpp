/*
 * Checks the assistant window and the plain functions behind it against a small database built
 * afresh for each test. A test sets the profile, the hooks and the registered openers, enters
 * through frmAsistente::Entrar, picks up the visible window with abierto(), and then works its
 * combos and buttons. What the window hands on comes back through lambdas that write into local
 * variables. Profile, hooks and openers are shared by the whole process, so the fixture resets
 * them both before and after each test.
 */
#include "tests/core/datos_prueba.h"

#include "core/principal/MDIPrinc.h"
#include "core/datos/aperturas.h"
#include "core/principal/asistente.h"
#include "core/basico/estado.h"
#include "core/principal/frmAsistente.h"
#include "platform/files/ficheros.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QAbstractButton>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

using prueba::CarpetaDatos;
using ui::Clase;

// Fixture that gives each test the data folder, the Ventas.mdb database and a clean shared state.
// Tests that need a restricted profile, hooks or openers must set them after SetUp has run,
// because SetUp clears all three.
class Asistente : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        Basico::carpetaDatos();  // the data folder becomes the current one, as after the login
        // With an empty profile the window offers sales and purchases alike; the purchases-only
        // test puts a string of digits here before opening it.
        Basico::Perfil_Actual.clear();
        MDIPrinc::fijaPermiso(nullptr);
        // Empty hooks make the window fall back on the menu commands, so a test that wants a hook
        // has to assign it itself.
        asistente::enganches() = {};
        aperturas::borraTodo();
        prueba::creaBase(QStringLiteral("Ventas.mdb"),
                         {esquema::tabla(QStringLiteral("Clientes"), QStringLiteral("Nombre VarChar(50)")),
                          esquema::tabla(QStringLiteral("Proveedores"), QStringLiteral("Proveedor VarChar(50)"))});
        db::Base b = prueba::abre(QStringLiteral("Ventas.mdb"));
        // The names go in out of order and one starts with an accented capital, so the expected
        // Álvarez, Pérez, Zapata proves that the window sorts them and places Á with A, not after
        // Z as plain character codes would.
        for (const char* n : {"Zapata", "Álvarez", "Pérez"})
            EXPECT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Clientes (Nombre) VALUES (?)"), {QString::fromUtf8(n)}));
        // A client without a name: the list must leave it out, which is why later checks expect 3
        // entries from 4 rows.
        EXPECT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Clientes (Nombre) VALUES (NULL)")));
        EXPECT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Proveedores (Proveedor) VALUES ('Recambios Sur')")));
    }
    void TearDown() override {
        Basico::Perfil_Actual.clear();
        // The hooks hold lambdas with references to a test's local variables, which are gone by
        // now; clearing them keeps a later call from reaching dead objects.
        asistente::enganches() = {};
        aperturas::borraTodo();
        CarpetaDatos::TearDown();
    }
    // Gives back the raw text, line end included, so that the tests can compare the exact content,
    // such as a 1 followed by CR and LF.
    QString fichero() const { return ficheros::leeTexto(prueba::ruta(QStringLiteral("Asistente.ini"))); }
    // The assistant window when it is open.
    frmAsistente* abierto() {
        // Qt also lists top-level widgets that are hidden, hence the visibility test besides the
        // cast.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<frmAsistente*>(w); a && a->isVisible())
                return a;
        // Null is a normal answer here: it is how a test proves that the window did not open.
        // Check it before using the pointer wherever opening is in doubt.
        return nullptr;
    }
    // Copies the entries in display order, so comparing the result checks the sorting as well as
    // the content.
    QStringList lista(QComboBox* c) const {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }
};

TEST_F(Asistente, NombreInternoDeCadaTexto) {
    // The match is exact and case-sensitive: "Factura" gives "Fact" but "factura" gives an empty
    // string, as do the separator and the empty text.
    const std::pair<const char*, const char*> casos[] = {
        {"Reparación", "Reps"},   {"Presupuesto", "Pres"},  {"Albarán o nota de entrega", "Alb"},
        {"Factura", "Fact"},      {"Ticket", "Ticket"},     {"Recibo", "Rec"},
        {"--------------", ""},   {"Pedido", "Ped"},        {"Albarán de compra", "ACompra"},
        {"Factura de compra", "Compras"}, {"factura", ""},  {"", ""},
    };
    for (const auto& [texto, tipo] : casos)
        EXPECT_EQ(frmAsistente::Devuelve_Nombre_Interno(QString::fromUtf8(texto)), QString::fromLatin1(tipo)) << texto;
    // The sign depends on the kind: 1 for repairs, delivery notes, invoices and tickets, 0 for
    // quotes and orders, and -1 for purchase delivery notes and purchase invoices.
    const std::pair<const char*, int> signos[] = {{"Reps", 1}, {"Pres", 0}, {"Alb", 1}, {"Fact", 1}, {"Ticket", 1},
                                                  {"Ped", 0},  {"ACompra", -1}, {"Compras", -1}};
    for (const auto& [tipo, signo] : signos)
        EXPECT_EQ(asistente::corrector(QString::fromLatin1(tipo)), signo) << tipo;
}

TEST_F(Asistente, ListaDeDocumentosSegunPermisosYTiposEnUso) {
    const auto todos = [](const QString&) { return true; };
    const auto sinPresNiCompras = [](const QString& t) { return t != "Pres" && t != "Compras"; };
    const QStringList ventas = {"Reparación", "Presupuesto", "Albarán o nota de entrega", "Factura", "Ticket"};
    const QStringList compras = {"Pedido", "Albarán de compra", "Factura de compra"};
    // One combination of the two permission flags and the in-use filter, with the texts and the
    // selected index it must give.
    struct Caso {
        bool v, c;
        std::function<bool(const QString&)> enUso;
        asistente::ListaDocumentos esperada;
    };
    // The selected index is 0 when sales are listed, 2 ("Factura de compra") when only purchases
    // are, and -1 when no sales or purchase kind remains. The separator needs both permissions.
    // Refusing "Compras" takes all three purchase texts away, yet the separator stays. "Recibo"
    // does not depend on the filter: with everything refused it is still listed, but not selected.
    const Caso casos[] = {
        {true, true, todos, {ventas + QStringList{"Recibo", "--------------"} + compras, 0}},
        {false, true, todos, {compras, 2}},
        {true, false, todos, {ventas + QStringList{"Recibo"}, 0}},
        {true, true, sinPresNiCompras,
         {{"Reparación", "Albarán o nota de entrega", "Factura", "Ticket", "Recibo", "--------------"}, 0}},
        {true, false, [](const QString&) { return false; }, {{"Recibo"}, -1}},
        {false, false, todos, {{}, -1}},
    };
    for (const Caso& c : casos) {
        const auto l = asistente::listaDocumentos(c.v, c.c, c.enUso);
        EXPECT_EQ(l.textos, c.esperada.textos) << c.v << c.c;
        EXPECT_EQ(l.seleccion, c.esperada.seleccion) << c.v << c.c;
    }
}

TEST_F(Asistente, MuestraAlInicioSegunElFichero) {
    // No file has been written yet, and a missing file means that the assistant shows.
    EXPECT_TRUE(asistente::Muestra_Al_Inicio());
    // The content is read as a number with blanks ignored, so " 1 " and "1.0" both show the
    // assistant, while 0 and 2 do not. An empty file does not show it either, unlike a missing
    // one.
    const std::pair<const char*, bool> casos[] = {{"1\r\n", true}, {" 1 \r\n", true}, {"0\r\n", false},
                                                  {"", false},     {"2\r\n", false},  {"1.0\r\n", true}};
    for (const auto& [contenido, muestra] : casos) {
        ficheros::escribeTexto(prueba::ruta(QStringLiteral("Asistente.ini")), QString::fromLatin1(contenido));
        EXPECT_EQ(asistente::Muestra_Al_Inicio(), muestra) << contenido;
    }
}

// An Asistente.ini that is not a plain file: the assistant shows, as with no
// file, says so once, and its opening tick does not replace the file.
TEST_F(Asistente, UnFicheroQueNoEsNormalSeDiceUnaVezYNoSeSustituye) {
    const QString ruta = prueba::ruta(QStringLiteral("Asistente.ini"));
    // Opening a FIFO for reading normally waits until someone opens it for writing, so a plain
    // read here would hang the test; the kind of file has to be looked at first.
    ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
    // Forgets earlier messages, so the list compared below holds just those shown while opening.
    entorno::dialogos().reinicia();
    frmAsistente::Entrar(false);
    ASSERT_NE(abierto(), nullptr);
    EXPECT_TRUE(abierto()->Check1()->isChecked());
    // Comparing the whole list, not searching it, is what proves the message came once: a second
    // copy would make the lists differ.
    EXPECT_EQ(entorno::dialogos().textos(),
              QStringList{QStringLiteral("No se puede leer Asistente.ini: no es un fichero normal, es una tubería FIFO.")});
    // Existence alone would also hold if a normal file had taken the FIFO's place, so the test
    // also asks that it is still not a plain file.
    EXPECT_TRUE(QFileInfo::exists(ruta) && !QFileInfo(ruta).isFile());
    ui::destruyeTodas();
}

TEST_F(Asistente, PrimerArranqueMarcadoYLuegoSoloPorElMenu) {
    // The argument tells a start of the program (false), which obeys the file, from the menu
    // (true), which opens the window whatever the file says.
    frmAsistente::Entrar(false);
    frmAsistente* w = abierto();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Check1()->isChecked());
    // Opening for the first time already writes the file; no click on the box is needed.
    EXPECT_EQ(fichero(), QStringLiteral("1\r\n"));
    // Unticking saves at once, before the window is closed.
    w->Check1()->setChecked(false);
    EXPECT_EQ(fichero(), QStringLiteral("0\r\n"));
    // Destroys the first window; otherwise abierto() could find it again below and the null check
    // would say nothing about the second start.
    ui::destruyeTodas();

    frmAsistente::Entrar(false);
    EXPECT_EQ(abierto(), nullptr);
    frmAsistente::Entrar(true);
    ASSERT_NE(abierto(), nullptr);
    EXPECT_FALSE(abierto()->Check1()->isChecked());
    // Opening from the menu with the box unticked leaves the stored 0 alone, so the next start
    // stays silent too.
    EXPECT_EQ(fichero(), QStringLiteral("0\r\n"));
}

TEST_F(Asistente, SoloComprasVeProveedoresYFacturaDeCompra) {
    // Has to be set before Entrar, since the document list, the label and the visible buttons are
    // all checked as they stand right after opening.
    Basico::Perfil_Actual = QStringLiteral("0100000000");
    frmAsistente::Entrar(true);
    frmAsistente& w = *abierto();
    EXPECT_EQ(lista(w.cmbDocumento()), (QStringList{"Pedido", "Albarán de compra", "Factura de compra"}));
    EXPECT_EQ(w.cmbDocumento()->currentText(), QStringLiteral("Factura de compra"));
    EXPECT_EQ(w.lblCliente()->text(), QStringLiteral("&Proveedor:"));
    EXPECT_EQ(lista(w.cmbClientes()), QStringList{"Recambios Sur"});
    // isVisibleTo answers for the widget and its parents up to the window, so a button also counts
    // as hidden when the group around it is.
    EXPECT_FALSE(w.fraCaja()->isVisibleTo(&w));
    EXPECT_FALSE(w.fraUtilidades()->isVisibleTo(&w));
    for (const char* b : {"Alta de clientes", "Localizar clientes", "Gestión de aparatos", "Localizar artículos",
                          "Alta de artículos"})
        EXPECT_FALSE(w.boton(QString::fromUtf8(b))->isVisibleTo(&w)) << b;
    for (const char* b : {"Alta de proveedores", "Localizar proveedores"})
        EXPECT_TRUE(w.boton(QString::fromUtf8(b))->isVisibleTo(&w)) << b;

    asistente::Documento creado;
    // Stands in for the document window and keeps a copy of the request, so the fields can be
    // checked after Crear returns.
    asistente::enganches().creaDocumento = [&](const asistente::Documento& d) { creado = d; };
    // The name is typed, not picked from the list, because Crear must pass on the text of the edit
    // field.
    w.cmbClientes()->setEditText(QStringLiteral("Recambios Sur"));
    w.Crear();
    EXPECT_EQ(creado.tipo, QStringLiteral("Compras"));
    EXPECT_EQ(creado.titulo, QStringLiteral("Factura de compra"));
    EXPECT_EQ(creado.corrector, -1);
    EXPECT_EQ(creado.cliente, QStringLiteral("Recambios Sur"));
}

TEST_F(Asistente, SeparadorReciboYLocalizar) {
    frmAsistente::Entrar(true);
    frmAsistente& w = *abierto();
    EXPECT_EQ(w.cmbDocumento()->currentText(), QStringLiteral("Reparación"));
    EXPECT_EQ(lista(w.cmbClientes()), (QStringList{"Álvarez", "Pérez", "Zapata"}));

    // The separator can be chosen like any other entry but names no kind of document: the client
    // list empties, and both actions ask for a choice instead of going on.
    w.cmbDocumento()->setCurrentText(QStringLiteral("--------------"));
    w.Rellena_Clientes();
    EXPECT_EQ(w.cmbClientes()->count(), 0);
    EXPECT_EQ(w.lblCliente()->text(), QStringLiteral("&Cliente:"));
    w.Crear();
    w.Localizar();
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("Seleccione el documento a crear.")));
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("Seleccione el documento a localizar.")));

    // A starting value that no client has, so a hook that was never called cannot be mistaken for
    // one called with an empty name.
    QString recibo = QStringLiteral("<ninguno>");
    asistente::enganches().nuevoRecibo = [&](const QString& c) { recibo = c; };
    w.cmbDocumento()->setCurrentText(QStringLiteral("Recibo"));
    w.Rellena_Clientes();
    EXPECT_EQ(w.cmbClientes()->count(), 3);
    w.cmbClientes()->setEditText(QStringLiteral("Pérez"));
    w.Crear();
    EXPECT_EQ(recibo, QStringLiteral("Pérez"));

    QList<asistente::Documento> buscados;
    asistente::enganches().localizaDocumento = [&](const asistente::Documento& d) { buscados << d; };
    w.cmbDocumento()->setCurrentText(QStringLiteral("Factura"));
    w.Rellena_Clientes();
    EXPECT_EQ(w.cmbClientes()->currentText(), QStringLiteral("Pérez"));  // the typed text stays
    w.Localizar();
    // Searching with no client is allowed: the request still goes out with an empty name, so two
    // searches are expected in all.
    w.cmbClientes()->setEditText(QString());
    w.Localizar();
    ASSERT_EQ(buscados.size(), 2);
    EXPECT_EQ(buscados[0].tipo, QStringLiteral("Fact"));
    EXPECT_EQ(buscados[0].cliente, QStringLiteral("Pérez"));
    EXPECT_TRUE(buscados[1].cliente.isEmpty());
}

TEST_F(Asistente, LosBotonesAbrenLosComandosDelMenu) {
    QStringList abiertos;
    for (const char* clave : {"mnuMovs", "mnuLocMovs", "mnuCierreCaja", "mnuGestAp", "mnuLocProvs", "mnuAltaProvs",
                              "mnuLocCli", "mnuAltCli", "mnuLocArts", "mnuAltaArts", "mnufac"}) {
        const QString k = QString::fromLatin1(clave);
        // The key is captured by value because k ends with each turn of the loop, while the list
        // is captured by reference to gather the keys in the order they run.
        aperturas::registra(k, [&abiertos, k] { abiertos << k; });
    }
    frmAsistente::Entrar(true);
    frmAsistente& w = *abierto();
    for (const char* b : {"Alta de movimientos", "Localizar movimientos", "Cierre de caja", "Gestión de aparatos",
                          "Localizar proveedores", "Alta de proveedores", "Localizar clientes", "Alta de clientes",
                          "Localizar artículos", "Alta de artículos"})
        w.boton(QString::fromUtf8(b))->click();
    // The order is that of the clicks, so two buttons with their commands swapped would show.
    // "mnufac" is registered too but must not appear, as no button here stands for it.
    EXPECT_EQ(abiertos, (QStringList{"mnuMovs", "mnuLocMovs", "mnuCierreCaja", "mnuGestAp", "mnuLocProvs",
                                     "mnuAltaProvs", "mnuLocCli", "mnuAltCli", "mnuLocArts", "mnuAltaArts"}));
    // Without the document window's place, "Crear" falls back on the menu's command.
    w.cmbDocumento()->setCurrentText(QStringLiteral("Factura"));
    w.Crear();
    EXPECT_EQ(abiertos.last(), QStringLiteral("mnufac"));
}

// A button whose window is not there yet is greyed, by the menus' test (a
// key with an opener), and comes alive when its opener is registered.
TEST_F(Asistente, LosBotonesSinVentanaSeVenGrises) {
    frmAsistente::Entrar(true);
    frmAsistente& w = *abierto();
    const char* const deMenu[] = {"Alta de movimientos", "Localizar movimientos", "Cierre de caja",
                                  "Gestión de aparatos", "Localizar proveedores", "Alta de proveedores",
                                  "Localizar clientes", "Alta de clientes", "Localizar artículos",
                                  "Alta de artículos", "Calculadora", "Bloc de notas"};
    // Lists the enabled buttons in a fixed order: menu buttons, then "Crear" and "Localizar", then
    // cmdLocCliente. Expected lists must follow that order, not the order of registration.
    auto encendidos = [&] {
        QStringList r;
        for (const char* b : deMenu)
            if (w.boton(QString::fromUtf8(b))->isEnabled())
                r << QString::fromUtf8(b);
        for (const char* b : {"Crear", "Localizar"})
            if (w.boton(QString::fromLatin1(b))->isEnabled())
                r << QString::fromLatin1(b);
        if (w.findChild<QAbstractButton*>(QStringLiteral("cmdLocCliente"))->isEnabled())
            r << QStringLiteral("cmdLocCliente");
        return r;
    };
    EXPECT_EQ(encendidos(), QStringList());

    // Registered while the window is open.
    aperturas::registra(QStringLiteral("mnuAltCli"), [] {});
    aperturas::registra(QStringLiteral("mnuCalc"), [] {});
    aperturas::registra(QStringLiteral("mnuLocCli"), [] {});
    // Three openers light four buttons, because "mnuLocCli" serves both "Localizar clientes" and
    // cmdLocCliente. "Crear" stays grey: the kind chosen at opening is "Reparación", and "mnuReps"
    // has no opener yet.
    EXPECT_EQ(encendidos(), (QStringList{"Localizar clientes", "Alta de clientes", "Calculadora", "cmdLocCliente"}));

    // "Crear" and "Localizar" follow the kind chosen: its menu command or the
    // assistant's own place for it.
    struct Caso {
        const char* documento;
        const char* clave;  // registered before looking; nullptr: none
        bool crear;
        bool localizar;
    };
    // The rows build on each other, since openers stay registered. "Reparación" without a key is
    // grey in the first row but can be created in the fourth, thanks to the "mnuReps" of the
    // second. Changing the order of the rows changes the expected values.
    const Caso casos[] = {
        {"Reparación", nullptr, false, false},
        {"Reparación", "mnuReps", true, false},
        {"Factura", "mnuLocFact", false, true},
        {"Reparación", nullptr, true, false},
        {"Recibo", "mnuRecs", true, false},
    };
    for (const Caso& c : casos) {
        if (c.clave)
            aperturas::registra(QString::fromLatin1(c.clave), [] {});
        w.cmbDocumento()->setCurrentText(QString::fromUtf8(c.documento));
        w.Rellena_Clientes();
        EXPECT_EQ(w.boton(QStringLiteral("Crear"))->isEnabled(), c.crear) << c.documento;
        EXPECT_EQ(w.boton(QStringLiteral("Localizar"))->isEnabled(), c.localizar) << c.documento;
    }
    // Nothing chosen: live while some kind of the list can be handed on, so
    // that a click asks for a choice.
    w.cmbDocumento()->setCurrentText(asistente::kSeparador);
    w.Rellena_Clientes();
    EXPECT_TRUE(w.boton(QStringLiteral("Crear"))->isEnabled());
    EXPECT_TRUE(w.boton(QStringLiteral("Localizar"))->isEnabled());
    // Removing the openers must grey the button straight away, so nothing is chosen or refilled
    // between this call and the check.
    aperturas::borraTodo();
    EXPECT_FALSE(w.boton(QStringLiteral("Crear"))->isEnabled());
    // The places main() fills serve every kind but the receipt's search.
    asistente::enganches().creaDocumento = [](const asistente::Documento&) {};
    asistente::enganches().localizaDocumento = [](const asistente::Documento&) {};
    for (const char* d : {"Factura", "Pedido"}) {
        w.cmbDocumento()->setCurrentText(QString::fromUtf8(d));
        w.Rellena_Clientes();
        EXPECT_TRUE(w.boton(QStringLiteral("Crear"))->isEnabled()) << d;
        EXPECT_TRUE(w.boton(QStringLiteral("Localizar"))->isEnabled()) << d;
    }
    // With the openers gone and no nuevoRecibo hook, a receipt has no way left to be created, and
    // the two document hooks do not serve it.
    w.cmbDocumento()->setCurrentText(QStringLiteral("Recibo"));
    w.Rellena_Clientes();
    EXPECT_FALSE(w.boton(QStringLiteral("Crear"))->isEnabled());
    EXPECT_FALSE(w.boton(QStringLiteral("Localizar"))->isEnabled());
}

}  // namespace
