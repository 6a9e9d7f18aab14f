// The client card: a new card and its save, the postal code read back, a
// failed save, the delete, the price levels and the opening on a client.

#include "tests/core/cajas_prueba.h"
#include "tests/masters/clientes_prueba.h"

#include "masters/clientes/frmClientes.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using prueba::caja;
using prueba::FicheroClientes;

// Drives the real client card against a test database. A test sets the code options with
// configura, opens the card with Nuevo or Abre, fills boxes by name, runs Graba, Borrar or
// buscaCodigoPostal, and then compares the boxes, the Clientes table and the recorded dialogs.
// Answers to questions are queued with responde before the action that asks. The helpers look up
// the open card on every call, so they keep working after a test destroys one card and opens
// another.
class FichaClientes : public FicheroClientes {
protected:
    static frmClientes& ficha() {
        frmClientes* w = frmClientes::abierta();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Replaces the whole text in one step, as a paste does. Tests that need key by key typing use
    // prueba::reescribe instead.
    static void escribe(const char* nombre, const QString& texto) {
        frmClientes* w = frmClientes::abierta();
        caja(*w, nombre)->setText(texto);
    }
    static QString texto(const char* nombre) { return caja(ficha(), nombre)->text(); }
    // Uses isHidden, which reports whether the widget itself was hidden, so the answer does not
    // depend on its window being on screen. A name that matches no widget also gives false.
    static bool visible(const char* nombre) {
        auto* b = ficha().findChild<QWidget*>(QString::fromLatin1(nombre));
        return b && !b->isHidden();
    }
    // The bank parts are left short on purpose, so that a save has to pad them: "49" to "0049",
    // "1" to "0001", "5" to "05" and "123" to "0000000123".
    static void llenaAna() {
        escribe("txtNombre", QStringLiteral("Ana O'Neil"));
        escribe("txtCalle", QStringLiteral("Rúa da Raíña 7"));
        escribe("txtCPostal", QStringLiteral("27001"));
        escribe("txtPoblacion", QStringLiteral("Lugo"));
        escribe("txtIban", QStringLiteral("ES12"));
        escribe("txtEntidad", QStringLiteral("49"));
        escribe("txtOficina", QStringLiteral("1"));
        escribe("txtDC", QStringLiteral("5"));
        escribe("txtCta", QStringLiteral("123"));
    }
};

TEST_F(FichaClientes, AltaDeAnaYElSegundoClienteAprendeLaPoblacion) {
    configura(true, 5);
    frmClientes::Nuevo();
    // With no clients stored and a width of 5, the first number offered is 1 padded to "00001".
    EXPECT_EQ(texto("txtCodigo"), QStringLiteral("00001"));
    EXPECT_TRUE(visible("command6")) << "Restaurar";
    EXPECT_FALSE(visible("command3")) << "Borrar";
    EXPECT_EQ(ficha().findChild<QComboBox*>(QStringLiteral("txtFPago"))->currentText(), QString())
        << "a new client shows no payment method";
    llenaAna();
    escribe("txtDto", QStringLiteral("12.5"));
    ficha().Graba();
    // A successful save is silent, so any recorded dialog is a failure, and its text is printed.
    EXPECT_TRUE(entorno::dialogos().llamadas().empty()) << entorno::dialogos().textos().join(u'|').toStdString();
    // Saved: an empty card for the next client.
    EXPECT_EQ(texto("txtCodigo"), QStringLiteral("00002"));
    EXPECT_EQ(texto("txtNombre"), QString());
    // The account is stored as one string: 0049 + 0001 + 05 + 0000000123, with the IBAN start
    // "ES12" after the twenty digits.
    EXPECT_EQ(columna(QStringLiteral("Clientes"), QStringLiteral("Nombre || '|' || CCC || '|' || CPostal || '|' || Dto")),
              QStringList{QStringLiteral("Ana O'Neil|00490001050000000123ES12|27001|12.5")});

    // A wrong town is written first, so that a lookup that did nothing would show. Code 27001 goes
    // with Lugo in the card just saved.
    escribe("txtCPostal", QStringLiteral("27001"));
    escribe("txtPoblacion", QStringLiteral("a mano"));
    ficha().buscaCodigoPostal();
    EXPECT_EQ(texto("txtPoblacion"), QStringLiteral("Lugo"));
    escribe("txtCPostal", QStringLiteral("99999"));
    escribe("txtPoblacion", QStringLiteral("a mano"));
    ficha().buscaCodigoPostal();
    EXPECT_EQ(texto("txtPoblacion"), QStringLiteral("a mano")) << "an unknown code leaves the town";
}

TEST_F(FichaClientes, UnGuardadoFallidoConservaLaFichaYLoDice) {
    configura(true, 5);
    frmClientes::Nuevo();
    llenaAna();
    // Writes are refused only once the card is open and filled, so the save is the step that
    // fails.
    rechazaEscrituras(QStringLiteral("Clientes"));
    ficha().Graba();
    const auto mensajes = entorno::dialogos().de(ui::Clase::Mensaje);
    // An ASSERT, because the lines below index the first message.
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_TRUE(mensajes[0].texto.startsWith(QStringLiteral("No se ha guardado el cliente"))) << mensajes[0].texto.toStdString();
    EXPECT_EQ(mensajes[0].icono, ui::Icono::Error);
    EXPECT_EQ(texto("txtNombre"), QStringLiteral("Ana O'Neil"));
    EXPECT_EQ(texto("txtCodigo"), QStringLiteral("00001"));
    EXPECT_EQ(texto("txtCta"), QStringLiteral("0000000123")) << "padded as it would be stored";
    EXPECT_TRUE(columna(QStringLiteral("Clientes"), QStringLiteral("Nombre")).isEmpty());
}

TEST_F(FichaClientes, AbrirUnClienteBorrarloYVolverAUnoNuevo) {
    configura(false, 5);
    // A row the card would not write itself: an account of 10 digits instead of 20, and price
    // level 9. The brackets are needed because that column name contains a space.
    cliente({QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("CCC"), QStringLiteral("NivelPrec"),
             QStringLiteral("Dto"), QStringLiteral("[Datos Bancarios]")},
            {QStringLiteral("00007"), QStringLiteral("Luis"), QStringLiteral("0049000105"), 9, 10.0, QStringLiteral("Giro")});
    ASSERT_TRUE(frmClientes::Abre(QStringLiteral("00007")));
    EXPECT_FALSE(visible("txtCodigo")) << "codes are not asked for";
    EXPECT_TRUE(visible("command3"));
    EXPECT_EQ(texto("txtNombre"), QStringLiteral("Luis"));
    EXPECT_EQ(texto("txtDto"), QStringLiteral("10"));
    EXPECT_EQ(texto("txtEntidad"), QString()) << "an old short account shows no parts";
    // Filling the boxes from the row must not count as an edit, or opening another client would
    // ask about changes nobody made.
    EXPECT_FALSE(ficha().hayCambios());
    // Saved untouched, the old account stays as it was.
    escribe("txtTfno1", QStringLiteral("600"));
    EXPECT_TRUE(ficha().hayCambios());
    ficha().Graba();
    // The short account survives because its boxes were not touched, while the stored level 9 is
    // written back as 1.
    EXPECT_EQ(columna(QStringLiteral("Clientes"), QStringLiteral("CCC || '|' || NivelPrec || '|' || Tfno1")),
              QStringList{QStringLiteral("0049000105|1|600")});

    // Opened again because a save leaves the card ready for a new client.
    ASSERT_TRUE(frmClientes::Abre(QStringLiteral("00007")));
    // On No the row stays and the card stays on the same client, which is why the second Borrar
    // below needs no new Abre.
    entorno::dialogos().responde(false);
    ficha().Borrar();
    EXPECT_EQ(columna(QStringLiteral("Clientes"), QStringLiteral("Codigo")).size(), 1);
    entorno::dialogos().responde(true);
    ficha().Borrar();
    EXPECT_TRUE(columna(QStringLiteral("Clientes"), QStringLiteral("Codigo")).isEmpty());
    // A delete leads to a new client: nothing of the deleted one remains.
    EXPECT_TRUE(ficha().codigo().isEmpty());
    EXPECT_EQ(texto("txtNombre"), QString());
    EXPECT_TRUE(visible("command6"));
    EXPECT_FALSE(visible("command3"));
}

TEST_F(FichaClientes, LosCambiosSinGuardarSePreguntanAntesDeAbrirOtro) {
    configura(true, 5);
    cliente({QStringLiteral("Codigo"), QStringLiteral("Nombre")}, {QStringLiteral("1"), QStringLiteral("Uno")});
    cliente({QStringLiteral("Codigo"), QStringLiteral("Nombre")}, {QStringLiteral("2"), QStringLiteral("Dos")});
    ASSERT_TRUE(frmClientes::Abre(QStringLiteral("1")));
    EXPECT_TRUE(frmClientes::Abre(QStringLiteral("2"))) << "no changes: no question";
    escribe("txtNombre", QStringLiteral("Dos bis"));
    // No means stay: Abre returns false and the typed name is kept. Yes, further down, drops the
    // edit and loads the other client.
    entorno::dialogos().responde(false);
    EXPECT_FALSE(frmClientes::Abre(QStringLiteral("1")));
    EXPECT_EQ(texto("txtNombre"), QStringLiteral("Dos bis"));
    entorno::dialogos().responde(true);
    EXPECT_TRUE(frmClientes::Abre(QStringLiteral("1")));
    EXPECT_EQ(texto("txtNombre"), QStringLiteral("Uno"));
    // A client deleted meanwhile is said, and the card is a new one.
    EXPECT_TRUE(frmClientes::Abre(QStringLiteral("99")));
    EXPECT_TRUE(entorno::dialogos().seMostro(
        QStringLiteral("El cliente de código 99 ya no existe: se ha eliminado desde otra ventana u otro puesto. La ficha "
                       "queda preparada para un cliente nuevo.")));
    // The new number follows the stored "2" and is padded to five digits, although the stored
    // codes are not; the missing 99 plays no part.
    EXPECT_EQ(texto("txtCodigo"), QStringLiteral("00003"));
}

TEST_F(FichaClientes, NivelesDePreciosODescuento) {
    configura(true, 5);
    frmClientes::Nuevo();
    EXPECT_TRUE(visible("txtDto"));
    EXPECT_FALSE(visible("cmbNivelP"));
    EXPECT_EQ(ficha().findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("&Descuento (%):"));
    // The card is destroyed so that the next Nuevo builds one that meets the NPrecios.ini written
    // below.
    ui::destruyeTodas();

    // The file holds the number of levels, here 2, and the blanks and line ending around it are
    // ignored. It has to exist before the card is opened.
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("NPrecios.ini"), " 2 \r\n"));
    frmClientes::Nuevo();
    EXPECT_FALSE(visible("txtDto"));
    auto* niveles = ficha().findChild<QComboBox*>(QStringLiteral("cmbNivelP"));
    ASSERT_TRUE(niveles && !niveles->isHidden());
    EXPECT_EQ(niveles->count(), 2);
    EXPECT_EQ(niveles->currentText(), QStringLiteral("1"));
    EXPECT_EQ(ficha().findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("&Nivel de precios:"));
}

// Either "," or "." is the decimal point of the discount, typed key by key
// or pasted whole; the card saves the number and shows it back with ".".
TEST_F(FichaClientes, ElDescuentoSeLeeConComaOPunto) {
    configura(true, 5);
    frmClientes::Nuevo();
    // With both signs present the last one is the decimal point: "1.234,5" gives 1234.5. Text
    // without a number gives 0. Reading checks no range, so -3 comes through here and is refused
    // only on saving.
    const struct {
        const char* texto;
        double dto;
    } casos[] = {{"12,5", 12.5}, {"12.5", 12.5}, {" 7 ", 7},  {"10 %", 10}, {"0,75", 0.75},
                 {"1.234,5", 1234.5}, {"", 0}, {"-3", -3}, {"abc", 0}};
    for (const auto& c : casos) {
        for (const bool tecleado : {true, false}) {
            const QString t = QString::fromUtf8(c.texto);
            if (tecleado)
                prueba::reescribe(caja(ficha(), "txtDto"), t);
            else
                escribe("txtDto", t);
            // Reading the discount must not rewrite the box, or it would change under the user's
            // hands in the middle of typing.
            EXPECT_EQ(texto("txtDto"), t) << c.texto << " stays as it was typed";
            // The first ficha() is the helper that finds the open card; the second is the card's
            // own method, which returns the client as the boxes now stand.
            EXPECT_DOUBLE_EQ(ficha().ficha().Dto, c.dto) << c.texto << (tecleado ? " typed" : " pasted");
        }
    }
    // Saved and opened again.
    escribe("txtNombre", QStringLiteral("Con descuento"));
    // The loop leaves "abc" in the box, so a valid discount is typed before saving.
    prueba::reescribe(caja(ficha(), "txtDto"), QStringLiteral("12,5"));
    // Read before Graba, which replaces the code with the next client's number.
    const QString codigo = texto("txtCodigo");
    ficha().Graba();
    EXPECT_TRUE(entorno::dialogos().llamadas().empty()) << entorno::dialogos().textos().join(u'|').toStdString();
    EXPECT_EQ(columna(QStringLiteral("Clientes"), QStringLiteral("Dto")), QStringList{QStringLiteral("12.5")});
    ASSERT_TRUE(frmClientes::Abre(codigo));
    EXPECT_EQ(texto("txtDto"), QStringLiteral("12.5"));
}

TEST_F(FichaClientes, UnDescuentoQueNoEsUnNumeroDe0A100NoSeGuarda) {
    configura(true, 5);
    frmClientes::Nuevo();
    escribe("txtNombre", QStringLiteral("Con descuento"));
    // "-3" and "10 %" do read as numbers in the test above, yet saving refuses both: it wants a
    // plain number within 0 to 100.
    for (const char* dto : {"xyz", "150", "-3", "10 %"}) {
        SCOPED_TRACE(dto);
        // Clears the dialogs of the previous round, so that the comparison below sees exactly one
        // message.
        entorno::dialogos().reinicia();
        prueba::reescribe(caja(ficha(), "txtDto"), QString::fromUtf8(dto));
        ficha().Graba();
        EXPECT_EQ(entorno::dialogos().textos(), QStringList{QStringLiteral("El descuento ha de ser un número entre 0 y 100.")});
        // Asks the card, not the application, for its focused child, so the check holds even if
        // the window is not active.
        EXPECT_EQ(ficha().focusWidget(), caja(ficha(), "txtDto"));
        EXPECT_EQ(texto("txtNombre"), QStringLiteral("Con descuento")) << "the card keeps what was typed";
    }
    EXPECT_TRUE(columna(QStringLiteral("Clientes"), QStringLiteral("Dto")).isEmpty());
}

TEST_F(FichaClientes, CodigosTecleadosAMano) {
    // A width of 0 turns automatic numbering off: the code box starts empty, and a save without a
    // code is refused with the card left as it was.
    configura(true, 0);
    frmClientes::Nuevo();
    EXPECT_TRUE(visible("txtCodigo"));
    EXPECT_EQ(texto("txtCodigo"), QString());
    escribe("txtNombre", QStringLiteral("Sin código"));
    ficha().Graba();
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("No se puede dejar el código en blanco.")));
    EXPECT_EQ(texto("txtNombre"), QStringLiteral("Sin código"));
}

}  // namespace

namespace {

TEST_F(FichaClientes, EnterRecorreLasCajasHastaLaCuenta) {
    configura(true, 5);
    frmClientes::Nuevo();
    frmClientes& w = ficha();
    w.window()->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // checks have to wait for this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
    auto* email = caja(w, "txtEMail");
    email->setFocus();
    QTest::keyClick(email, Qt::Key_Return);
    // If the combo box has a focus proxy, the focus lands on the proxy, so that is the widget
    // expected; otherwise it is the combo box itself.
    EXPECT_EQ(QApplication::focusWidget(), w.findChild<QComboBox*>(QStringLiteral("txtFPago"))->focusProxy()
                                               ? w.findChild<QComboBox*>(QStringLiteral("txtFPago"))->focusProxy()
                                               : w.findChild<QComboBox*>(QStringLiteral("txtFPago")));
    // Sent to whatever holds the focus, which may be that proxy.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), caja(w, "txtDto"));
    QTest::keyClick(caja(w, "txtDto"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), caja(w, "txtEntidad")) << "past the IBAN box";
}

}  // namespace

namespace {

// On an 800x600 screen the MDI area is about 790 by 480 pixels: the card
// stays inside it, and every box reached by Tab shows in full.
TEST_F(FichaClientes, En800x600LaFichaCabeYSusCajasSeVenAlRecorrerlas) {
    configura(true, 5);
    QMdiArea area;
    area.resize(790, 480);
    // Set before Nuevo, so that the card opens as a subwindow of this area; the cast below gives
    // null if it did not.
    ui::fijaAreaMdi(&area);
    area.show();
    frmClientes::Nuevo();
    frmClientes& w = ficha();
    auto* marco = qobject_cast<QMdiSubWindow*>(w.parentWidget());
    ASSERT_NE(marco, nullptr);
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    const QRect visible = area.viewport()->rect();
    EXPECT_TRUE(visible.contains(marco->geometry())) << marco->width() << "x" << marco->height();
    // Tells whether a widget shows in full. Its rectangle is mapped to the MDI viewport and must
    // lie inside both that viewport and the one of the nearest scroll area around it.
    auto seVe = [&](QWidget* c) {
        const QRect r(c->mapTo(area.viewport(), QPoint(0, 0)), c->size());
        QWidget* zona = c->parentWidget();
        // The climb can go past the card and end at the MDI area, itself a QAbstractScrollArea;
        // both limits are then the same rectangle.
        while (zona && !qobject_cast<QAbstractScrollArea*>(zona))
            zona = zona->parentWidget();
        const QRect vista = zona ? QRect(static_cast<QAbstractScrollArea*>(zona)->viewport()->mapTo(area.viewport(), QPoint(0, 0)),
                                         static_cast<QAbstractScrollArea*>(zona)->viewport()->size())
                                 : visible;
        return visible.contains(r) && vista.contains(r);
    };
    // Checked before any Tab is pressed, so the exit button has to show without scrolling.
    EXPECT_TRUE(seVe(w.findChild<QWidget*>(QStringLiteral("Command7")))) << "Salir (Esc)";
    caja(w, "txtCodigo")->setFocus();
    QStringList ocultas;
    // The Tab order is a ring, so the count is what ends the walk unless the focus leaves the card
    // first.
    for (int i = 0; i < 24; ++i) {
        QWidget* f = QApplication::focusWidget();
        if (!f || !w.isAncestorOf(f))
            break;
        if (!seVe(f))
            ocultas << f->objectName();
        // A real Tab key, because QScrollArea brings a child into view when the focus reaches it
        // that way.
        QTest::keyClick(f, Qt::Key_Tab);
    }
    EXPECT_TRUE(ocultas.isEmpty()) << ocultas.join(u' ').toStdString();
    // The area is a local of this test, so the window code must drop its pointer, and the card
    // must go, before it is destroyed.
    ui::fijaAreaMdi(nullptr);
    ui::destruyeTodas();
}

}  // namespace
