// The journal-entry export window from its menu entry, by keyboard: an
// export to the diary with F6, Esc with the settings left alone, the nine
// checks in their order, No to the existence question, a missing folder,
// and the entry and its opener closed to a user without the permission.

#include "tests/core/cajas_prueba.h"
#include "tests/money/asientos_prueba.h"

#include "core/datos/aperturas.h"
#include "core/principal/MDIPrinc.h"
#include "money/informes/ajustes_conta.h"
#include "money/informes/aperturas_asientos.h"
#include "money/informes/exportacion_asientos.h"
#include "money/informes/frmConta.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

namespace {

// Works the window through the focused widget, so each key lands where the user's would, and
// judges the result by the messages the scripted dialogs recorded and by two files, the exported
// diary and ConfConta.ini. The fixture registers the openers and shows the main window before a
// test, and takes them down in the reverse order after it. A typical test stores invoices, opens
// the window with abreVentana, fills the boxes with rellena and presses F6. Answers to questions
// have to be set before the key, because the question is asked inside the key press.
class VentanaAsientos : public prueba::Asientos {
protected:
    // The base prepares the environment first. The registry of openers is emptied before this
    // module's are added, so nothing registered by an earlier test remains. The wait matters
    // because a window not yet exposed cannot take the focus the key helpers depend on.
    void SetUp() override {
        prueba::Asientos::SetUp();
        aperturas::borraTodo();
        aperturasAsientos::registraAperturasAsientos();
        principal().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal()));
    }
    // Windows go before the main window, and both before the base ends the environment they use.
    // The permission and the registry are static, so they are reset here or they would reach the
    // next test.
    void TearDown() override {
        ui::destruyeTodas();
        destruyePrincipal();
        aperturas::borraTodo();
        MDIPrinc::fijaPermiso({});
        prueba::Asientos::TearDown();
    }
    // The window from "Exportación asientos contables", active.
    frmConta& abreVentana() {
        // True means the entry ran; the same call gives false when the profile lacks the
        // permission.
        EXPECT_TRUE(principal().ejecuta(QStringLiteral("mnuConta")));
        frmConta& w = ui::ventana<frmConta>();
        // Keys go to the application's focus widget, which exists just while one of its windows is
        // active, so the test waits for the activation.
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
    // Asked again on each call, as Enter moves the focus between boxes; null when no window is
    // active.
    static QWidget* foco() { return QApplication::focusWidget(); }
    static QString nombreFoco() { return foco() ? foco()->objectName() : QString(); }
    static void tecla(Qt::Key k) {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(foco());
        QTest::keyClick(foco(), k);
    }
    // Replaces the focused box's text, key by key.
    static void teclea(const QString& texto) {
        // The cast gives null when the focus is on something other than a line edit, and the
        // failure then names the widget found.
        auto* c = qobject_cast<QLineEdit*>(foco());
        ASSERT_TRUE(c) << nombreFoco().toStdString();
        prueba::reescribe(c, texto);
    }
    static bool abierta() {
        // A closed window may be waiting for its deferred deletion; delivering those events first
        // keeps a dying window from being found below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::allWidgets())
            if (qobject_cast<frmConta*>(w) && w->isVisible())
                return true;
        return false;
    }
    static ui::DialogosGuion& guion() { return entorno::dialogos(); }
    // From the first code box: Enter to the number, the dates and the path.
    static void rellena(const QString& inicio, const QString& desde, const QString& hasta, const QString& ruta) {
        // Needs the focus in the first code box, where the window opens, and leaves it in the path
        // box without a final Enter, so that the caller's F6 is pressed there. The checks of the
        // focus on the way also fix the Enter order: number, first date, last date, path.
        ASSERT_EQ(nombreFoco(), "txtCompras");
        // One Enter for each of the five code boxes, whose contents stay as they are.
        for (int i = 0; i < 5; ++i)
            tecla(Qt::Key_Return);
        ASSERT_EQ(nombreFoco(), "txtNumeracion");
        teclea(inicio);
        tecla(Qt::Key_Return);
        ASSERT_EQ(nombreFoco(), "txtFechaIni");
        teclea(desde);
        tecla(Qt::Key_Return);
        teclea(hasta);
        tecla(Qt::Key_Return);
        ASSERT_EQ(nombreFoco(), "txtRuta");
        teclea(ruta);
    }
};

TEST_F(VentanaAsientos, ElDiarioConF6) {
    venta(12, "2016-03-03", 116, 100);
    // The amounts agree: 50 plus 21% (10.50) plus 5.2% (2.60) is 63.10.
    compra(5, "2016-03-04", 63.1, 50, 21, 5.2);
    venta(13, "2016-04-01", 10, 8);  // out of the period
    frmConta& w = abreVentana();
    EXPECT_EQ(w.windowTitle(), "Exportación asientos contables");
    EXPECT_EQ(w.txtCompras->text(), "600");
    EXPECT_EQ(w.txtCaja->text(), "570");
    // With neither option ticked the export writes the text diary; the next test ticks Option1 to
    // get a table instead.
    EXPECT_FALSE(w.Option1->isChecked());
    EXPECT_FALSE(w.Option2->isChecked());
    rellena("1", "01/03/2016", "31/03/2016", "diario.txt");
    tecla(Qt::Key_F6);
    // Comparing the whole list also proves that no question came before the success message.
    EXPECT_EQ(guion().textos(), QStringList{asientos::kExito});
    EXPECT_FALSE(abierta());
    const QByteArray texto = entorno::lee("diario.txt");
    const QList<QByteArray> l = texto.split('\n');
    ASSERT_EQ(l.size(), 5);  // four lines and nothing after the last line end
    EXPECT_TRUE(l.last().isEmpty());
    // Each invoice gives two lines, so 0 and 1 belong to the sale and 2 and 3 to the purchase.
    // Position 55 is index 54; "Factura Venta n" has 15 characters, which puts the º at 69, and
    // "Factura Compra n" has 16, which puts it at 70. The cast to quint8 is needed because a
    // signed char holding 0xBA is negative and would not equal 186.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(l[i].size(), 298) << i;  // 297 and the CR
        EXPECT_TRUE(l[i].endsWith('\r')) << i;
        // "Factura Venta nº" or "Factura Compra nº" from position 55.
        EXPECT_EQ(quint8(l[i].at(i < 2 ? 69 : 70)), 0xBA) << "º is one byte";
        EXPECT_EQ(l[i].left(6), QByteArray::number(i + 1).rightJustified(6, '0'));
    }
    // The text is 19 characters long, followed by blanks: the field is padded, not cut at its last
    // character.
    EXPECT_EQ(l[2].mid(54, 25), QByteArray("Factura Compra n\xBA 5      "));
    // Five codes and the path, one to a line, in the order of the boxes.
    EXPECT_EQ(entorno::lee("ConfConta.ini"), "600\r\n472\r\n700\r\n477\r\n570\r\ndiario.txt\r\n");
}

// The table goes to a folder of the user's: a database in the data folder
// would be taken for one of the program's.
TEST_F(VentanaAsientos, LaTablaConLaOpcionAccess) {
    venta(12, "2016-03-03", 116, 100);
    // The export does not create a missing folder, so it has to exist beforehand.
    ASSERT_TRUE(QDir().mkpath(entorno::ruta(QStringLiteral("Contabilidad"))));
    frmConta& w = abreVentana();
    rellena("7", "03/03/2016", "03/03/2016", entorno::ruta(QStringLiteral("Contabilidad/asientos.mdb")));
    w.Option1->setChecked(true);
    w.txtRuta->setFocus();
    tecla(Qt::Key_F6);
    EXPECT_EQ(guion().textos(), QStringList{asientos::kExito});
    db::Base b = prueba::abre(QStringLiteral("Contabilidad/asientos.mdb"));
    // Numbering starts at the 7 typed above, and one sale takes two consecutive rows.
    EXPECT_EQ(b.consultaValor("SELECT group_concat(Asien) FROM Asientos").toString(), "7,8");
}

TEST_F(VentanaAsientos, EscDejaConfContaComoEstaba) {
    // 601 differs from the default 600, so finding it in the box proves the file was read.
    const QByteArray antes = "601\r\n472\r\n700\r\n477\r\n570\r\nC:\\a,b.mdb\r\n";
    entorno::escribe("ConfConta.ini", antes);
    frmConta& w = abreVentana();
    EXPECT_EQ(w.txtCompras->text(), "601");
    EXPECT_EQ(w.txtRuta->text(), "C:\\a,b.mdb") << "the whole line, comma and all";
    teclea("699");
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(abierta());
    EXPECT_EQ(entorno::lee("ConfConta.ini"), antes);
    EXPECT_TRUE(guion().textos().isEmpty());
    // Reopening shows that the 699 typed before Esc survived neither in the file nor in memory.
    EXPECT_EQ(abreVentana().txtCompras->text(), "601");
}

// F6 stops at the first check that fails and puts the focus in its box. Each round therefore
// expects one message, mends that box and lets the next F6 reach the following check.
TEST_F(VentanaAsientos, LasNueveComprobacionesEnOrden) {
    frmConta& w = abreVentana();
    // The codes open with defaults and have to be emptied to fail. The dates, the number and the
    // path are not touched, so the test relies on their opening without valid values.
    for (QLineEdit* c : {w.txtCompras, w.txtIvaSop, w.txtVentas, w.txtIvaRep, w.txtCaja})
        c->clear();
    struct Paso {
        const char* mensaje;
        const char* caja;
        const char* texto;  // what mends it
    };
    // The number is checked after both dates, although its box comes before them in the Enter
    // order.
    const Paso pasos[] = {
        {"El código de la subcuenta de compras es necesario.", "txtCompras", "600"},
        {"El código de la subcuenta de Iva soportado es necesario.", "txtIvaSop", "472"},
        {"El código de la subcuenta de ventas es necesario.", "txtVentas", "700"},
        {"El código de la subcuenta de IVA repercutido es necesario.", "txtIvaRep", "477"},
        {"El código de la subcuenta de caja es necesario.", "txtCaja", " "},
        {"La fecha inicial es necesaria.", "txtFechaIni", "01/01/2016"},
        {"La fecha final es necesaria.", "txtFechaFin", "31/12/2016"},
        {"El comienzo de numeración no es válido.", "txtNumeracion", "1"},
        {"La ruta del fichero a crear es necesaria.", "txtRuta", "diario.txt"},
    };
    for (const Paso& p : pasos) {
        // Clears the messages of the previous round, so the comparison below sees those of this F6
        // alone.
        guion().reinicia();
        tecla(Qt::Key_F6);
        EXPECT_EQ(guion().textos(), QStringList{QString::fromUtf8(p.mensaje)});
        ASSERT_EQ(guion().de(ui::Clase::Mensaje).size(), 1u);
        EXPECT_EQ(guion().de(ui::Clase::Mensaje)[0].icono, ui::Icono::Aviso);
        EXPECT_EQ(nombreFoco(), QString::fromLatin1(p.caja));
        EXPECT_TRUE(abierta());
        // Types wherever the window left the focus, which is why the focus is checked first.
        teclea(QString::fromUtf8(p.texto));
    }
    guion().reinicia();
    tecla(Qt::Key_F6);
    EXPECT_EQ(guion().textos(), QStringList{asientos::kExito});
    // No invoice is stored in this test: an export without lines still ends in the success
    // message.
    EXPECT_EQ(entorno::lee("diario.txt"), QByteArray());
    // The code of blanks passed, and is kept.
    EXPECT_EQ(entorno::lee("ConfConta.ini"), "600\r\n472\r\n700\r\n477\r\n \r\ndiario.txt\r\n");
}

TEST_F(VentanaAsientos, NoALaPreguntaGuardaElFicheroViejo) {
    venta(12, "2016-03-03", 116, 100);
    entorno::escribe("diario.txt", "viejo");
    abreVentana();
    rellena("1", "01/01/2016", "31/12/2016", "diario.txt");
    // Set before F6, since the question is answered while the key is being handled.
    guion().responde(false);
    tecla(Qt::Key_F6);
    EXPECT_EQ(guion().textos(), QStringList{asientos::kYaExiste});
    EXPECT_EQ(entorno::lee("diario.txt"), "viejo");
    EXPECT_FALSE(abierta());
    EXPECT_TRUE(entorno::lee("ConfConta.ini").endsWith("diario.txt\r\n")) << "the settings are saved";
}

TEST_F(VentanaAsientos, UnaCarpetaQueFaltaDiceElMotivoYNoDejaNada) {
    venta(12, "2016-03-03", 116, 100);
    // Taken before the window opens, hidden entries included, so that a temporary file left by the
    // failed export would show in the comparison.
    const QStringList antes = QDir(entorno::carpetaPrueba()).entryList(QDir::AllEntries | QDir::Hidden);
    frmConta& w = abreVentana();
    rellena("1", "01/01/2016", "31/12/2016", entorno::ruta("falta/diario.txt"));
    tecla(Qt::Key_F6);
    EXPECT_EQ(guion().textos(), QStringList{QStringLiteral("No existe la carpeta %1.").arg(entorno::ruta("falta"))});
    EXPECT_FALSE(guion().seMostro(asientos::kExito));
    EXPECT_EQ(nombreFoco(), "txtRuta");
    EXPECT_TRUE(abierta()) << "the path can be mended";
    QStringList despues = QDir(entorno::carpetaPrueba()).entryList(QDir::AllEntries | QDir::Hidden);
    despues.removeAll(QStringLiteral("ConfConta.ini"));  // made at opening
    EXPECT_EQ(despues, antes);
    (void)w;
}

TEST_F(VentanaAsientos, SinElPermisoDeListadosNiSeVeNiSeAbre) {
    // The two profiles of this test are opposites around the seventh character: here it is the one
    // 0, and below it is the one 1. Together they show that this position alone decides.
    Basico::Perfil_Actual = QStringLiteral("1111110111");
    principal().Muestra_Opciones();
    EXPECT_FALSE(principal().accion(QStringLiteral("mnuConta"))->isVisible());
    EXPECT_FALSE(principal().ejecuta(QStringLiteral("mnuConta")));
    // Nor through its key, whoever calls it.
    EXPECT_TRUE(aperturas::abre(aperturasAsientos::kAbreExportacion));
    // The opener's true means that the key is registered, not that a window appeared, so the
    // window is looked for separately.
    EXPECT_FALSE(abierta());
    // With it, the key opens the window.
    Basico::Perfil_Actual = QStringLiteral("0000001000");
    EXPECT_TRUE(aperturas::abre(aperturasAsientos::kAbreExportacion));
    EXPECT_TRUE(abierta());
}

// A ConfConta.ini that is a folder: said when the window opens, the boxes
// show the defaults, and the save never replaces it.
TEST_F(VentanaAsientos, UnConfContaQueNoEsFicheroSeDiceYNoSeReemplaza) {
    const QString ruta = entorno::ruta("ConfConta.ini");
    ASSERT_TRUE(QDir().mkpath(ruta));
    guion().reinicia();
    abreVentana();
    const auto avisos = guion().de(ui::Clase::Mensaje);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_TRUE(avisos[0].texto.contains(QStringLiteral("ConfConta.ini: no es un fichero normal, es una carpeta")))
        << avisos[0].texto.toStdString();
    ficheros::LecturaAjustes leida;
    const asientos::AjustesConta a = asientos::AjustesConta::carga(&leida);
    EXPECT_EQ(a, asientos::AjustesConta());
    // Saving is refused both with the result of the reading at hand and without it, so a caller
    // that drops that result cannot overwrite the folder either.
    EXPECT_FALSE(a.guarda(&leida));
    EXPECT_FALSE(a.guarda());
    EXPECT_TRUE(QFileInfo(ruta).isDir());
}

}  // namespace
