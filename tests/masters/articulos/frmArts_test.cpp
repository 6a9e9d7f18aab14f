// The article card as the user drives it: a new article with its till and
// level prices, the same article edited and deleted, the hand-back to a
// document line, and its keys.

#include "tests/masters/articulos_prueba.h"

#include "core/ajustes/conf_gral.h"
#include "core/basico/estado.h"
#include "core/datos/esquema_aplica.h"
#include "core/datos/esquema_catalogo.h"
#include "masters/articulos/articulo_codigos.h"
#include "masters/tecnicos/frmDetExTecn.h"
#include "masters/articulos/frmArts.h"
#include "masters/tecnicos/material_entregado.h"
#include "masters/articulos/niveles.h"
#include "masters/articulos/receptor_articulo.h"
#include "platform/files/ficheros.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using articulos::kCodigoRepetido;

// Drives the article card with key presses, clicks and focus changes, then checks its boxes, the
// dialogs it raised and the rows it left in the database. Receptor plays the document line that
// opens a card: it supplies the units and discount, and records what comes back. Tarjeta holds the
// window helpers. Dialog answers are queued before the action that asks for them, and a window has
// to be active before its focus is tested.
class Receptor : public ReceptorArticulo {
public:
    QString tipo = QStringLiteral("Fact");
    double unidades = 3;
    double descuento = 0;
    // One entry per hand-back, as "row|code|price|total", for instance "4|00001|2.50|6.75".
    // Comparing the whole list also proves that there was a single hand-back.
    QStringList recibido;
    int cerrada = 0;

    QString Nombre_Form() const override { return tipo; }
    double unidadesLinea(int) const override { return unidades; }
    double descuentoLinea(int) const override { return descuento; }
    void recibeArticulo(int fila, const QString& codigo, const QString& precio, const QString& total) override {
        // The three strings go in with one arg call, so a percent sign inside a code or a price is
        // not taken for a placeholder.
        recibido << QStringLiteral("%1|%2|%3|%4").arg(fila).arg(codigo, precio, total);
    }
    void tarjetaCerrada() override { ++cerrada; }
};

class Tarjeta : public prueba::Articulos {
protected:
    void TearDown() override {
        // The windows go first, while the fixture they were opened under still stands; the base
        // TearDown runs after them.
        ui::destruyeTodas();
        prueba::Articulos::TearDown();
    }
    static void activa(QWidget& w) {
        w.show();
        w.activateWindow();
        // Without an active window QApplication::focusWidget() is null and the focus checks mean
        // nothing. A failed ASSERT here leaves this helper only, so the calling test carries on
        // with the failure recorded.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Types into a box and leaves it, as the user does.
    static void teclea(QLineEdit* caja, const QString& texto, QWidget* siguiente) {
        caja->setFocus();
        // Selecting the old text makes the typed text replace it instead of being added to it.
        caja->selectAll();
        QTest::keyClicks(caja, texto);
        // Moving the focus away is what makes the card work out the paired price, so the next box
        // has to be a different one.
        siguiente->setFocus();
    }
};

TEST_F(Tarjeta, NuevoConPrecioDeTicketYNivel3LuegoEditadoYBorrado) {
    ASSERT_TRUE(niveles::Graba_Nivel_Precios(QStringLiteral("3")));
    // These codes fix the proposal at 00016: the digits that open 15B count as 15, the highest
    // taken into account, while A12 and 123456 do not raise it.
    for (const char* c : {"00007", "A12", "15B", "123456"})
        fila(QVariant(), QString::fromLatin1(c), QString::fromLatin1(c));
    frmArts& w = frmArts::Entrar();
    activa(w);
    const FormularioArticulo& f = w.formulario();
    EXPECT_EQ(f.codigo->text(), QStringLiteral("00016"));
    EXPECT_EQ(w.Num_Niveles(), 3);
    EXPECT_FALSE(f.Picture3->isHidden());
    EXPECT_FALSE(f.Label3->isVisible());

    teclea(f.concepto, QStringLiteral("Lavadora"), f.marca);
    f.marca->setEditText(QStringLiteral("Zanussi"));
    teclea(f.PVP, QStringLiteral("100"), f.actuales);
    EXPECT_EQ(f.pvpIva->text(), QStringLiteral("121.00"));
    teclea(f.puc, QStringLiteral("10,5"), f.actuales);  // a typed comma is the decimal point
    EXPECT_EQ(f.puc->text(), QStringLiteral("10.5"));
    // The tax rate is 21 %: 10.5 x 1.21 = 12.705, shown with two decimals as 12.71.
    EXPECT_EQ(f.puciva->text(), QStringLiteral("12.71"));
    teclea(f.actuales, QStringLiteral("4"), f.minimas);
    // Index 2 is level 3. It has no price yet, so the box must come up empty rather than keep the
    // 100 of level 1.
    f.cmbNivelP->setCurrentIndex(2);
    EXPECT_EQ(f.PVP->text(), QString());
    teclea(f.PVP, QStringLiteral("90"), f.actuales);
    EXPECT_EQ(f.pvpIva->text(), QStringLiteral("108.90"));
    f.PVP->setFocus();
    QTest::keyClick(f.PVP, Qt::Key_F6);

    EXPECT_TRUE(entorno::dialogos().textos().isEmpty()) << entorno::dialogos().textos().join(u'|').toStdString();
    // The internal number is assigned during the save, so it is looked up by the proposed code and
    // then used to reopen, change and delete the same article.
    const qint64 cint = valor(QStringLiteral("SELECT CInt FROM Arts WHERE CBarras = '00016'")).toLongLong();
    ASSERT_GT(cint, 0);
    // Level 1 goes into the article's own row although level 3 was the one showing at the save, so
    // switching levels must not lose or overwrite the 100.
    EXPECT_EQ(valor(QStringLiteral("SELECT PVPMon1 || '|' || PVPTickets1 || '|' || PUCMon1 || '|' || PUCMon1Iva || '|' "
                                   "|| iva || '|' || NivelPrec || '|' || Existencias FROM Arts WHERE CInt = ?"),
                    {cint})
                  .toString(),
              QStringLiteral("100.0|121.0|10.5|12.71|21.0|1|4.0"));
    // Level 3 is kept apart from the article row, as level:price/price with taxes. Level 2 was
    // left without a price and gets no entry.
    EXPECT_EQ(nivelesDe(cint), QStringList{QStringLiteral("3:90/108.9")});
    // A fresh card follows, proposing the next code.
    EXPECT_EQ(f.codigo->text(), QStringLiteral("00017"));
    EXPECT_EQ(f.concepto->text(), QString());
    EXPECT_FALSE(w.enEdicion());

    // Opened on the article: level 3 reads back.
    frmArts& e = frmArts::Abre(cint);
    activa(e);
    const FormularioArticulo& g = e.formulario();
    EXPECT_TRUE(e.enEdicion());
    EXPECT_TRUE(g.command6->isHidden());
    EXPECT_EQ(g.codigo->text(), QStringLiteral("00016"));
    EXPECT_EQ(g.PVP->text(), QStringLiteral("100.00"));
    EXPECT_EQ(g.pvpIva->text(), QStringLiteral("121.00"));
    EXPECT_EQ(g.marca->currentText(), QStringLiteral("Zanussi"));
    EXPECT_EQ(g.puc->text(), QStringLiteral("10.50"));
    e.fijaPrecioCompra(11.004);  // a purchase price that differs, from a document
    EXPECT_EQ(g.puc->text(), QStringLiteral("11.00"));
    // 11.004 is shown as 11.00, and with 21 % as 13.31. Setting the price from outside has to
    // refresh both boxes, as no focus change does it here.
    EXPECT_EQ(g.puciva->text(), QStringLiteral("13.31"));
    g.cmbNivelP->setCurrentIndex(2);
    EXPECT_EQ(g.PVP->text(), QStringLiteral("90.00"));
    g.cmbNivelP->setCurrentIndex(0);
    // A document moves the stock while the card is open; the save keeps it.
    {
        // The block closes this connection before the card saves through its own. The card was
        // loaded with a stock of 4, so writing its box back blindly would give 4.0 below instead
        // of 1.0.
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("UPDATE Arts SET Existencias = 1 WHERE CInt = ?"), {cint}));
    }
    teclea(g.concepto, QStringLiteral("Lavadora 8 kg"), g.marca);
    QTest::keyClick(g.marca, Qt::Key_F6);
    EXPECT_EQ(valor(QStringLiteral("SELECT Concepto || '|' || Existencias FROM Arts WHERE CInt = ?"), {cint}).toString(),
              QStringLiteral("Lavadora 8 kg|1.0"));
    EXPECT_FALSE(e.enEdicion());

    // Deleted: its level prices go with it.
    frmArts& d = frmArts::Abre(cint);
    activa(d);
    // The refusal is queued before the click, because the question is answered inside it. A
    // refused deletion has to leave the card on the same article.
    entorno::dialogos().responde(false);
    d.formulario().command1->click();
    EXPECT_TRUE(d.enEdicion());
    entorno::dialogos().responde(true);
    d.formulario().command1->click();
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Pregunta).back().texto,
              QStringLiteral("¿ Está seguro de borrar el presente artículo ?"));
    EXPECT_FALSE(d.enEdicion());
    // Back on a new article, the button that was hidden while editing is shown again.
    EXPECT_FALSE(d.formulario().command6->isHidden());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Arts WHERE CInt = ?"), {cint}).toInt(), 0);
    EXPECT_EQ(nivelesDe(cint), QStringList());
}

TEST_F(Tarjeta, EdicionValidadaYArticuloDesaparecido) {
    fila(1, QStringLiteral("A1"), QStringLiteral("Uno"));
    fila(2, QStringLiteral("B2"), QStringLiteral("Dos"));
    frmArts& w = frmArts::Abre(1);
    activa(w);
    const FormularioArticulo& f = w.formulario();
    f.codigo->setText(QStringLiteral("b2"));
    QTest::keyClick(f.codigo, Qt::Key_F6);
    // The typed "b2" clashes with the stored "B2": codes are compared without regard to case, and
    // the article being edited does not clash with itself.
    EXPECT_EQ(entorno::dialogos().textos(), QStringList{kCodigoRepetido});
    EXPECT_TRUE(w.enEdicion());  // nothing saved, the card as it was
    EXPECT_EQ(valor(QStringLiteral("SELECT CBarras FROM Arts WHERE CInt = 1")).toString(), QStringLiteral("A1"));

    // The locator's selection on the open card: nothing of the first stays
    // (the refused code typed is dropped once the user agrees).
    entorno::dialogos().responde(true);
    frmArts& s = frmArts::MuestraEnTarjeta(2);
    // The locator reuses the open card instead of opening a second one, so references taken
    // earlier, such as f, now show article 2.
    EXPECT_EQ(&s, &w);
    EXPECT_EQ(f.codigo->text(), QStringLiteral("B2"));
    EXPECT_EQ(s.CInt_Actual(), 2);

    frmArts& x = frmArts::Abre(99);
    activa(x);
    // An internal number with no row behind it still opens a card, with -1 as its current article.
    EXPECT_EQ(x.CInt_Actual(), -1);
    x.formulario().concepto->setText(QStringLiteral("Nuevo"));
    QTest::keyClick(x.formulario().concepto, Qt::Key_F6);
    EXPECT_TRUE(entorno::dialogos().seMostro(articulos::kYaNoExiste));
    // Saving that card must not turn into an insert: the two rows from the start are still the
    // only ones.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Arts")).toInt(), 2);
}

TEST_F(Tarjeta, ModoDosDevuelveLaLineaConSuDescuento) {
    struct Caso {
        const char* tipo;
        int signo;
        const char* precio;
        double descuento;
        const char* recibido;
    };
    // Each total is price x 3 units less the discount: 2.5 x 3 x 0.90 = 6.75, and 2.5 x 3 = 7.50
    // without one. The ticket's price already carries taxes: 12.10 x 3 = 36.30.
    const Caso casos[] = {
        {"Fact", 1, "2.5", 10, "4|00001|2.50|6.75"},
        {"Ped", -1, "2.5", 0, "4|00001|2.50|7.50"},
        {"Ticket", 1, "12.10", 0, "4|00001|12.10|36.30"},
    };
    for (const Caso& c : casos) {
        Receptor r;
        r.tipo = QString::fromLatin1(c.tipo);
        r.descuento = c.descuento;
        frmArts& w = frmArts::AbreParaLinea(r, 4, QString(), QStringLiteral("Artículo ") + r.tipo,
                                            QString::fromLatin1(c.precio), c.signo);
        activa(w);
        EXPECT_EQ(w.iMision, 2);
        if (r.tipo == QLatin1String("Ticket")) {
            // For a ticket the price received includes taxes, so the base box shows 12.10 / 1.21 =
            // 10.00. The hand-back returns the 12.10, not this base.
            EXPECT_EQ(w.formulario().PVP->text(), QStringLiteral("10.00"));
        }
        QTest::keyClick(w.formulario().marca, Qt::Key_F6);
        EXPECT_EQ(r.recibido, QStringList{QString::fromLatin1(c.recibido)}) << c.tipo;
        EXPECT_EQ(r.cerrada, 1);
        // Carries out pending deleteLater calls now, while r is still alive: the card was opened
        // on this receiver, which goes out of scope at the end of the pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        db::Base v = ventas();
        // With the table empty again the next case is also proposed 00001, the code that all three
        // expected lines carry.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("DELETE FROM Arts")));
    }
}

TEST_F(Tarjeta, ModoDosConComprobacionFallidaSigueAbierto) {
    Receptor r;
    frmArts& w = frmArts::AbreParaLinea(r, 1, QStringLiteral("X1"), QString(), QStringLiteral("5"), 1);
    activa(w);
    QTest::keyClick(w.formulario().codigo, Qt::Key_F6);
    // The concept was passed in empty, so the save is refused before anything is handed back, and
    // the code X1 stays in its box for another try.
    EXPECT_EQ(entorno::dialogos().textos(), QStringList{articulos::kConceptoObligatorio});
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.formulario().codigo->text(), QStringLiteral("X1"));
    EXPECT_TRUE(r.recibido.isEmpty());
    // Closed without saving: the document still refreshes.
    QTest::keyClick(w.formulario().codigo, Qt::Key_Escape);
    EXPECT_EQ(r.cerrada, 1);
}

TEST_F(Tarjeta, EnterSigueLasCadenasYEscCierra) {
    frmArts& w = frmArts::Entrar();
    activa(w);
    const FormularioArticulo& f = w.formulario();
    // Pairs of box and expected next box. The purchase side runs from the price with taxes back to
    // the base: puciva, pvpIva, puc, PVP, actuales.
    const struct {
        QWidget* desde;
        QWidget* hasta;
    } pasos[] = {{f.codigo, f.txtReferencia}, {f.concepto, f.marca},       {f.cmbUbicacion, f.observaciones},
                 {f.puc, f.PVP},              {f.PVP, f.actuales},         {f.minimas, f.maximas},
                 {f.puciva, f.pvpIva},        {f.pvpIva, f.puc}};
    for (const auto& p : pasos) {
        p.desde->setFocus();
        QWidget* foco = QApplication::focusWidget();
        // The key goes to whichever widget holds the focus after setFocus, which need not be the
        // one named in the pair.
        QTest::keyClick(foco, Qt::Key_Return);
        QWidget* ahora = QApplication::focusWidget();
        // A direct child of the expected widget also counts as arrival, since a compound widget
        // may give the focus to an inner one. A null focus fails here without being dereferenced.
        EXPECT_TRUE(ahora == p.hasta || (ahora && ahora->parentWidget() == p.hasta))
            << p.desde->objectName().toStdString() << " -> " << (ahora ? ahora->objectName().toStdString() : "");
    }
    f.concepto->setFocus();
    QTest::keyClicks(f.concepto, QStringLiteral("Tubo 1/2\" d'agua"));
    // Both quote characters are dropped as they are typed; the slash and the spaces stay.
    EXPECT_EQ(f.concepto->text(), QStringLiteral("Tubo 1/2 dagua"));
    f.maximas->setFocus();
    QTest::keyClick(f.maximas, Qt::Key_Return);
    // maximas ends its chain, so Enter leaves the focus where it is.
    EXPECT_EQ(QApplication::focusWidget(), f.maximas);
    QTest::keyClick(f.maximas, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Tarjeta, CalculadoraSobreElNivelMostrado) {
    frmArts& w = frmArts::Entrar();
    activa(w);
    const FormularioArticulo& f = w.formulario();
    // setText does not pass through the leaving of the box, so the base and the price with taxes
    // are both set by hand, and must agree: 10 x 1.21 = 12.10.
    f.puc->setText(QStringLiteral("10"));
    f.puciva->setText(QStringLiteral("12.10"));
    entorno::dialogos().responde(QVariantList{4, 30.0});
    f.Command3->click();
    // 30 % over the purchase price: 10 x 1.30 = 13.00, and with taxes 13.00 x 1.21 = 15.73. The
    // new price must also reach the stored prices of the levels, under level 1.
    EXPECT_EQ(f.PVP->text(), QStringLiteral("13.00"));
    EXPECT_EQ(f.pvpIva->text(), QStringLiteral("15.73"));
    EXPECT_EQ(w.PBase_Niveles().value(1), QStringLiteral("13.00"));
    // Salir: nothing changes.
    entorno::dialogos().responde(QVariant());
    f.Command3->click();
    EXPECT_EQ(f.PVP->text(), QStringLiteral("13.00"));
}

}  // namespace

namespace {

TEST_F(Tarjeta, TeclaDeAccesoDeAceptarGuardaSinProponerDeNuevo) {
    fila(1, QStringLiteral("00100"), QStringLiteral("Cien"));
    Receptor r;
    frmArts& w = frmArts::AbreParaLinea(r, 2, QString(), QStringLiteral("Tuerca"), QStringLiteral("1"), 1);
    activa(w);
    const FormularioArticulo& f = w.formulario();
    EXPECT_TRUE(f.Picture3->isHidden());  // one price level
    EXPECT_EQ(f.codigo->text(), QStringLiteral("00101"));
    f.codigo->setText(QStringLiteral("00200"));  // a code above the proposal
    // The button saves and goes on to another new article, whereas F6 in this mode hands the line
    // back and closes the card.
    f.cmdAdd->click();
    EXPECT_EQ(valor(QStringLiteral("SELECT Concepto FROM Arts WHERE CBarras = '00200'")).toString(),
              QStringLiteral("Tuerca"));
    // No hand-back, the card stays open, the proposal is the saved code plus one.
    EXPECT_TRUE(r.recibido.isEmpty());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(f.codigo->text(), QStringLiteral("00202"));
    EXPECT_EQ(w.CInt_Actual(), 3);
    // With a single price level the price lives in the article row alone, so no level entries are
    // written.
    EXPECT_EQ(nivelesDe(2), QStringList());
    ui::cierra(&w);
    // The receiver hears of the closing once, and at the closing itself: the save before it did
    // not count as one.
    EXPECT_EQ(r.cerrada, 1);
}

}  // namespace

namespace {

TEST_F(Tarjeta, MuestraLasUnidadesEntregadasALosTecnicos) {
    {
        // The block ends the connection before the lookups below open theirs. The table is created
        // here from its schema and then filled.
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        esquema::aplica(v, esquema::ventasMaterial());
        for (const auto& [codigo, uds] : {std::pair{"A1", 2.5}, std::pair{"A1", 0.5}, std::pair{"a1", 7.0}})
            ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Mat_Tecn (Fecha, CBarras, Uds, Vendedor) "
                                                 "VALUES ('20260101', ?, ?, 'Pepe')"),
                                  {QString::fromLatin1(codigo), uds}));
    }
    // 2.5 + 0.5 + 7.0 = 10, with the row stored as "a1" included. The sum needs no article row:
    // the articles are added further down.
    EXPECT_FLOAT_EQ(frmMatTecn::Devuelve_Existencias_Entregadas_Tecnicos_Articulo(QStringLiteral("A1")), 10.0f) << "codes compared case aside";
    EXPECT_FLOAT_EQ(frmMatTecn::Devuelve_Existencias_Entregadas_Tecnicos_Articulo(QStringLiteral("Z9")), 0.0f);
    fila(1, QStringLiteral("A1"), QStringLiteral("Uno"));
    fila(2, QStringLiteral("B2"), QStringLiteral("Dos"));
    frmArts& w = frmArts::Abre(1);
    activa(w);
    const QLabel* l = w.formulario().Label3;
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(l->text(), QStringLiteral("10 unidades entregadas a los técnicos. Pulse aquí para ver los detalles."));
    // A click on the line shows who holds the article, by its concept.
    QTest::mouseClick(w.formulario().Label3, Qt::LeftButton);
    // The click hands back no window, so the detail form is searched for among the application's
    // widgets; the ASSERT keeps a null from being used below.
    frmDetExTecn* detalle = nullptr;
    for (QWidget* v : QApplication::allWidgets())
        if (auto* d = qobject_cast<frmDetExTecn*>(v))
            detalle = d;
    ASSERT_NE(detalle, nullptr);
    EXPECT_EQ(detalle->cmbConcepto()->currentText(), QStringLiteral("Uno"));
    EXPECT_EQ(detalle->cmbTecnico()->currentText(), QString());
    frmArts::MuestraEnTarjeta(2);
    // Changing the article on the open card has to work the line out again, or the 10 units of A1
    // would still be shown for B2.
    EXPECT_FALSE(l->isVisible()) << "nobody holds B2";
}

}  // namespace

namespace {

TEST_F(Tarjeta, ElGuardadoLeeLasCajasComoEstanYSenalaLaQueFalla) {
    frmArts& w = frmArts::Entrar();
    activa(w);
    const FormularioArticulo& f = w.formulario();
    teclea(f.concepto, QStringLiteral("Plancha"), f.marca);
    // Typed into the sale price without leaving it (the focus is elsewhere):
    // the save still works out its price with taxes.
    QTest::keyClicks(f.PVP, QStringLiteral("100"));
    // Guards the point of the test: with the focus in PVP this would no longer be the case
    // described.
    ASSERT_NE(QApplication::focusWidget(), f.PVP);
    w.Aceptar();
    EXPECT_TRUE(entorno::dialogos().textos().isEmpty()) << entorno::dialogos().textos().join(u'|').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT PVPMon1 || '|' || PVPTickets1 FROM Arts WHERE Concepto = 'Plancha'")).toString(),
              QStringLiteral("100.0|121.0"));

    // A price at fault keeps the card and puts the focus on that box.
    teclea(f.concepto, QStringLiteral("Secador"), f.marca);
    // Text that reads as a number can still be refused as a price: 1e20 parses, yet the save must
    // stop on it.
    teclea(f.puc, QStringLiteral("1e20"), f.marca);
    // Clears the dialogs recorded so far, so that the list compared below holds the messages of
    // this save alone.
    entorno::dialogos().reinicia();
    w.Aceptar();
    EXPECT_EQ(entorno::dialogos().textos(), QStringList{articulos::kPrecioNoValido});
    EXPECT_EQ(QApplication::focusWidget(), f.puc);
    // So does a stock that is no number: never stored as 0.
    teclea(f.puc, QStringLiteral("5"), f.marca);
    teclea(f.actuales, QStringLiteral("xyz"), f.marca);
    entorno::dialogos().reinicia();
    w.Aceptar();
    EXPECT_EQ(entorno::dialogos().textos(), QStringList{QStringLiteral("El valor de «Existencias actuales» no es un número válido.")});
    EXPECT_EQ(QApplication::focusWidget(), f.actuales);
    // Checked after both refusals: neither attempt may leave a row behind, not even a partial one.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Arts WHERE Concepto = 'Secador'")).toInt(), 0);
}

TEST_F(Tarjeta, ElLocalizadorPreguntaAntesDeReemplazarUnaFichaCambiada) {
    fila(1, QStringLiteral("A1"), QStringLiteral("Uno"));
    fila(2, QStringLiteral("B2"), QStringLiteral("Dos"));
    frmArts& w = frmArts::Abre(1);
    activa(w);
    frmArts::MuestraEnTarjeta(2);  // nothing typed: no question
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());
    EXPECT_EQ(w.formulario().concepto->text(), QStringLiteral("Dos"));

    teclea(w.formulario().concepto, QStringLiteral("Dos cambiado"), w.formulario().marca);
    entorno::dialogos().responde(false);
    frmArts& sigue = frmArts::MuestraEnTarjeta(1);
    EXPECT_EQ(&sigue, &w);
    // A count of one covers both calls: the earlier change of article, with nothing typed, asked
    // nothing, and this one asked once.
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Pregunta).size(), 1u);
    EXPECT_EQ(w.formulario().concepto->text(), QStringLiteral("Dos cambiado")) << "what was typed stays";
    entorno::dialogos().responde(true);
    frmArts::MuestraEnTarjeta(1);
    EXPECT_EQ(w.formulario().concepto->text(), QStringLiteral("Uno"));
}

TEST_F(Tarjeta, ArticuloNuevoTrasMostrarOtro_ConvierteAlPrimerImpuesto) {
    fila(1, QStringLiteral("A1"), QStringLiteral("Uno"), QStringLiteral("iva"), {10.0});
    frmArts& w = frmArts::Abre(1);
    activa(w);
    const FormularioArticulo& f = w.formulario();
    teclea(f.PVP, QStringLiteral("100"), f.actuales);
    // The row stores a rate of 10, so 100 becomes 110.00 and not the 121.00 of the first rate.
    EXPECT_EQ(f.pvpIva->text(), QStringLiteral("110.00"));  // the article's own rate
    QTest::keyClick(f.PVP, Qt::Key_F6);
    ASSERT_FALSE(w.enEdicion());
    // The fresh card that follows the save: a new article at the first rate.
    teclea(f.PVP, QStringLiteral("100"), f.actuales);
    // If the 10 % of the previous article lingered on the card, this would read 110.00.
    EXPECT_EQ(f.pvpIva->text(), QStringLiteral("121.00"));
}

// Conf_Gral.ini as the program writes it, then one line damaged: the card
// says so once as it opens, and proposes codes by the records as read (the
// code length's record lost, no code).
TEST_F(Tarjeta, UnaLineaMalaDeConfGralSeDiceAlAbrir) {
    ASSERT_TRUE(ConfGral::porDefecto().Graba_Conf_Gral());
    const QString ruta = prueba::ruta(ConfGral::kFichero);
    QStringList lineas = ficheros::leeTexto(ruta).split(QStringLiteral("\r\n"));
    ASSERT_GT(lineas.size(), 5);
    // Index 4 is the fifth line, the one that the notice must name. The size check above makes
    // sure that it exists.
    lineas[4] = QStringLiteral("xyz");
    ASSERT_TRUE(ficheros::escribeTexto(ruta, lineas.join(QStringLiteral("\r\n"))));
    // The same damaged file is loaded here first to obtain the exact text that the card is
    // expected to show.
    const QString aviso = ConfGral::Carga_Conf_Gral().lectura.aviso();
    ASSERT_TRUE(aviso.contains(QStringLiteral("línea 5"))) << aviso.toStdString();

    frmArts& w = frmArts::Entrar();
    EXPECT_EQ(entorno::dialogos().textos(), QStringList{aviso});
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Mensaje).at(0).icono, ui::Icono::Aviso);
    EXPECT_EQ(w.formulario().codigo->text(), QString());
    ui::cierra(&w);
    // Lets events still in the queue run, so that a second notice raised late would be counted
    // too.
    QApplication::processEvents();
    EXPECT_EQ(entorno::dialogos().textos().size(), 1) << "said once";
}

TEST_F(Tarjeta, TabEnObservaciones_PasaDeCampo) {
    frmArts& w = frmArts::Entrar();
    activa(w);
    const FormularioArticulo& f = w.formulario();
    f.observaciones->setFocus();
    QTest::keyClicks(f.observaciones, QStringLiteral("Fragil"));
    QTest::keyClick(f.observaciones, Qt::Key_Tab);
    // A QPlainTextEdit takes Tab as a character by default; here the text must stay without it and
    // the focus must move on.
    EXPECT_EQ(f.observaciones->toPlainText(), QStringLiteral("Fragil"));
    EXPECT_NE(QApplication::focusWidget(), f.observaciones);
}

}  // namespace
