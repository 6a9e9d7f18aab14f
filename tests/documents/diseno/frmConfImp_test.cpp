// The layout designer driven as a user drives it: opened from the menu,
// edited, saved, discarded, restored.

#include "core/datos/aperturas.h"
#include "documents/impresion/aperturas_impresion.h"
#include "documents/diseno/frmConfImp.h"
#include "documents/numeracion/series.h"
#include "documents/diseno/lienzo_pagina.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "tests/common/textos_montados.h"
#include "tests/documents/diseno_prueba.h"
#include "tests/documents/numeracion_prueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Runs the designer against real layout files in the test folder. A test opens it by menu key
// through the registered openings, finds the visible window among the application's widgets, edits
// its controls by name and then checks both the live preview and the file on disk. Dialogs are
// scripted: an answer has to be queued before the action that asks for it, and the messages shown
// are recorded for counting. SetUp supplies the two shipped layouts and registers the openings;
// TearDown destroys the windows before the rest is undone.
class Disenador : public prueba::Numeracion {
protected:
    // The openings are emptied before they are registered, so none left by another test can answer
    // a menu key. The copies fail if a file of that name is already there, and a failed copy ends
    // the set-up, as nearly all the tests read one of the two files.
    void SetUp() override {
        prueba::Numeracion::SetUp();
        for (const char* f : {"ModeloConfImp.ini", "ConfImp.ini"})
            ASSERT_TRUE(QFile::copy(prueba::fuente(QStringLiteral("share/") + QLatin1String(f)),
                                    prueba::ruta(QLatin1String(f))));
        aperturas::borraTodo();
        documentos::registraAperturasDisenos();
    }
    // Undone in the reverse order of SetUp: the windows go first, while the openings and the base
    // fixture they were created under still exist.
    void TearDown() override {
        ui::destruyeTodas();
        aperturas::borraTodo();
        prueba::Numeracion::TearDown();
    }

    // A window closed with a deferred delete stays in the widget list until that event is
    // delivered, so the pending deletes are flushed first. The visibility check then passes over a
    // designer that is closed but still alive. Null means no designer is open, which the tests use
    // to check that it closed.
    static frmConfImp* abierto() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::allWidgets())
            if (auto* f = qobject_cast<frmConfImp*>(w); f && f->isVisible())
                return f;
        return nullptr;
    }
    // Flushing before the opening clears away a designer closed earlier in the same test, so the
    // window found afterwards is the one this key opened. The default key is that of the invoices.
    static frmConfImp& abre(const char* clave = "mnuConfImpFact") {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(aperturas::abre(QLatin1String(clave)));
        frmConfImp* w = abierto();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // A wrong name and a wrong control type both end in a null cast, and the name is printed so
    // the failing box can be told apart.
    template <class T = QLineEdit>
    static T* caja(frmConfImp& w, const char* nombre) {
        auto* c = qobject_cast<T*>(w.control(QLatin1String(nombre)));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    // The old text is selected so that the first key replaces it, and real key events are sent so
    // that the window reacts after each character, as it would to a user. Typing "5,5" passes
    // through "5" and "5,".
    static void escribe(QLineEdit* c, const QString& texto) {
        c->setFocus();
        c->selectAll();
        QTest::keyClicks(c, texto);
    }
};

// Follows one layout through its whole life: made from the model for series A, edited with the
// preview checked after each change, saved with F6, and opened again to see what the file kept.
TEST_F(Disenador, FacturasDeLaSerieACreaSuFicheroYLaVistaSigueLoTecleado) {
    fijaSeries({"|0|1", "A|1|0"});
    // The series is asked for while the window opens, so the answer must be waiting before abre is
    // called.
    entorno::dialogos().responde(QStringLiteral("A"));  // "Seleccione la serie"
    frmConfImp& w = abre();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Configurar Impresiones Facturas"));
    EXPECT_EQ(w.Fichero(), QStringLiteral("ConfImpFactA.ini"));
    // With no file for this series yet, opening the designer creates one as an exact copy of the
    // model.
    EXPECT_EQ(prueba::leeDatos(QStringLiteral("ConfImpFactA.ini")), prueba::leeDatos(QStringLiteral("ModeloConfImp.ini")));

    // The title's start is stored as typed until the save: 5,5 reads 5.
    escribe(caja(w, "txtTitIniX"), QStringLiteral("5,5"));
    EXPECT_DOUBLE_EQ(w.vista().marcador(QStringLiteral("lblTitulo")).x, 5);
    // Both coordinates share one stored line, written X@Y. Typing the X must leave the Y, 9.5,
    // alone, and the comma is still there because it is only turned into a point by the save.
    EXPECT_EQ(w.valores().tabla().texto(4 + 12), QStringLiteral("5,5@9.5"));
    escribe(caja(w, "txtTitIniY"), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(w.vista().marcador(QStringLiteral("lblTitulo")).y, 2);

    EXPECT_TRUE(w.vista().marcador(QStringLiteral("lblFinal(3)")).visible);
    // This box works in reverse: checking it hides the label. That is why it reads as checked when
    // the layout is opened again below.
    caja<QCheckBox>(w, "chImp2")->click();
    EXPECT_FALSE(w.vista().marcador(QStringLiteral("lblFinal(3)")).visible);

    // The two labels start on the same row. Choosing the vertical arrangement has to move the
    // second below the first and bring it to the same x, so the row is noted before the click.
    const double yBase = w.vista().marcador(QStringLiteral("lblFinal(1)")).y;
    EXPECT_DOUBLE_EQ(w.vista().marcador(QStringLiteral("lblFinal(2)")).y, yBase);
    caja<QCheckBox>(w, "chVertical")->click();
    EXPECT_GT(w.vista().marcador(QStringLiteral("lblFinal(2)")).y, yBase);
    EXPECT_DOUBLE_EQ(w.vista().marcador(QStringLiteral("lblFinal(2)")).x, w.vista().marcador(QStringLiteral("lblFinal(1)")).x);

    // The preview's page carries the title where it now stands.
    bool titulo = false;
    // The page is measured in twips, so the expected place is converted from centimetres: the text
    // is drawn 0.1 cm to the right of the marker's 5, and anything within one twip of that counts
    // as a match.
    for (const impresion::Operacion& op : w.Picture1()->pagina().operaciones)
        titulo = titulo || (op.texto == QStringLiteral("FACTURA") && std::abs(op.x - 5.1 * impresion::kTwipsPorCm) < 1);
    EXPECT_TRUE(titulo);

    // F6 saves and closes. The check that follows takes the setting from the file by name, not
    // from the window.
    QTest::keyClick(caja(w, "txtTitIniX"), Qt::Key_F6);
    EXPECT_EQ(abierto(), nullptr);
    EXPECT_TRUE(diseno::Imprime_Totales_En_Vertical(QStringLiteral("ConfImpFactA.ini")));

    // The series is asked for again on this opening, so it needs an answer of its own.
    entorno::dialogos().responde(QStringLiteral("A"));
    frmConfImp& otra = abre();
    // The comma typed as "5,5" was normalised on saving, so the box now shows a point.
    EXPECT_EQ(caja(otra, "txtTitIniX")->text(), QStringLiteral("5.5"));
    EXPECT_EQ(caja(otra, "txtTitIniY")->text(), QStringLiteral("2"));
    EXPECT_TRUE(caja<QCheckBox>(otra, "chImp2")->isChecked());
    EXPECT_TRUE(caja<QCheckBox>(otra, "chVertical")->isChecked());
    // A value nobody touched must come through the save unchanged.
    EXPECT_EQ(caja(otra, "txtTfnoIniX")->text(), QStringLiteral("9.5"));
}

// The designer's page of the shipped model shows each box's caption clear
// of the others.
TEST_F(Disenador, ElModeloSeVeSinUnRotuloSobreOtro) {
    frmConfImp& w = abre("mnuConfImpPres");
    impresion::Documento d;
    // The overlap check works on a whole document, so the preview's page is wrapped in one. It
    // returns the clashing texts, and comparing with an empty list prints them when the test
    // fails.
    d.paginas.push_back(w.Picture1()->pagina());
    EXPECT_EQ(prueba::textosMontados(d), QStringList());
    QTest::keyClick(caja(w, "txtLinIniX"), Qt::Key_Escape);
}

TEST_F(Disenador, EscCierraSinGrabar) {
    frmConfImp& w = abre("mnuConfImpPres");
    EXPECT_EQ(w.Fichero(), QStringLiteral("ConfImpPres.ini"));
    // Taken after the opening, so whatever the opening itself writes is already included and only
    // the edits below could make a difference.
    const QByteArray antes = prueba::leeDatos(QStringLiteral("ConfImpPres.ini"));
    escribe(caja(w, "txtLinIniX"), QStringLiteral("3"));
    // A check box is changed as well as a text box, so that neither kind of edit can reach the
    // file before a save.
    caja<QCheckBox>(w, "chBase")->click();
    QTest::keyClick(caja(w, "txtLinIniX"), Qt::Key_Escape);
    EXPECT_EQ(abierto(), nullptr);
    EXPECT_EQ(prueba::leeDatos(QStringLiteral("ConfImpPres.ini")), antes);
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("ConfImpPres.pre"))));
}

// Showing and activating another window makes the designer lose and regain the focus. Text that
// has been typed but not saved must survive that, and must not be replaced by what the file holds.
TEST_F(Disenador, LoTecleadoSobreviveAOtraVentanaYSeGraba) {
    frmConfImp& w = abre("mnuConfImpReps");
    auto* empresa = caja<QPlainTextEdit>(w, "txtEmpresa");
    empresa->setPlainText(QStringLiteral("Taller Pérez\nC/ Río, 2"));
    escribe(caja(w, "txtResMat"), QStringLiteral("Entregado:"));
    QWidget otra;
    otra.show();
    otra.activateWindow();
    w.activateWindow();
    w.show();
    EXPECT_EQ(empresa->toPlainText(), QStringLiteral("Taller Pérez\nC/ Río, 2"));
    EXPECT_EQ(caja(w, "txtResMat")->text(), QStringLiteral("Entregado:"));
    // This button saves and closes, as F6 does.
    w.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    EXPECT_EQ(abierto(), nullptr);

    bool ok = false;
    // The layout is loaded afresh from disk, so these checks prove what was written and not what
    // the window remembered.
    const diseno::ValoresDiseno v = diseno::ValoresDiseno::deFichero(QStringLiteral("ConfImpReps.ini"), &ok);
    ASSERT_TRUE(ok);
    // The text box separates lines with a bare line feed, while the stored value uses a carriage
    // return and a line feed.
    EXPECT_EQ(v.texto(QStringLiteral("txtEmpresa")), QStringLiteral("Taller Pérez\r\nC/ Río, 2"));
    EXPECT_EQ(v.texto(QStringLiteral("txtResMat")), QStringLiteral("Entregado:"));
    EXPECT_EQ(v.texto(QStringLiteral("txtResAveria")), QStringLiteral("Avería:"));
}

TEST_F(Disenador, UnFicheroQueRompeElMapaNoSeGrabaYLaVentanaSigue) {
    // The first section holds just three lines, an empty one, "00" and "1", too few for the fixed
    // positions the designer reads its values from.
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfImpAlb.ini"), "[*1*]\r\n\r\n00\r\n1\r\n[*2*]\r\nALBARAN\r\n"));
    frmConfImp& w = abre("mnuConfImpAlb");
    escribe(caja(w, "txtTitulo"), QStringLiteral("NOTA"));
    QTest::keyClick(caja(w, "txtTitulo"), Qt::Key_F6);
    // The refused save must keep the same window open, so that the edit is not lost.
    EXPECT_EQ(abierto(), &w);
    // What the file lacks is said when it opens, the refusal when it saves.
    const std::vector<ui::Llamada> mensajes = entorno::dialogos().de(ui::Clase::Mensaje);
    // Exactly two messages, one from opening and one from saving. This stops the test if the count
    // is wrong, since front() needs at least one element.
    ASSERT_EQ(mensajes.size(), 2u);
    EXPECT_TRUE(mensajes.front().texto.contains(QStringLiteral("El fichero ConfImpAlb.ini, sección 1: tiene 3 líneas")))
        << mensajes.front().texto.toStdString();
    // The file keeps its exact bytes: the refusal neither repairs it nor stores the new title.
    EXPECT_EQ(prueba::leeDatos(QStringLiteral("ConfImpAlb.ini")), QByteArray("[*1*]\r\n\r\n00\r\n1\r\n[*2*]\r\nALBARAN\r\n"));
}

// A value out of its range is named with its section and line when the
// designer opens, and the designer shows the file as it is.
TEST_F(Disenador, UnValorFueraDeIntervaloSeDiceAlAbrir) {
    diseno::LineasDiseno t = diseno::LineasDiseno::deTexto(prueba::modeloEnviado());
    // The table is changed through the control's name, so the test does not depend on where the
    // line sits. Only this value breaks a rule; the changed title is valid and serves to show that
    // the file was loaded and not replaced by the model.
    t.fija(t.indiceDe(QStringLiteral("chImp1")), QStringLiteral("5"));
    t.fija(t.indiceDe(QStringLiteral("txtTitulo")), QStringLiteral("NOTA"));
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfImpAlb.ini"), t.aTexto(QStringLiteral("0")).toUtf8()));
    frmConfImp& w = abre("mnuConfImpAlb");
    EXPECT_EQ(caja(w, "txtTitulo")->text(), QStringLiteral("NOTA"));
    const std::vector<ui::Llamada> mensajes = entorno::dialogos().de(ui::Clase::Mensaje);
    // One bad value gives one message, and the valid title brings none.
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes.front().texto,
              QStringLiteral("El fichero ConfImpAlb.ini, sección 5, línea 6 (chImp1): «5» ha de estar entre 0 y 1."));
    EXPECT_EQ(mensajes.front().icono, ui::Icono::Aviso);
}

TEST_F(Disenador, RestauraLaConfiguracionInicial) {
    // The title is changed so that this file differs from the model it was made from, which lets
    // the first check prove that the window shows the file.
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfImpPed.ini"), prueba::leeDatos(QStringLiteral("ModeloConfImp.ini")).replace("FACTURA", "PEDIDO")));
    frmConfImp& w = abre("mnupedi");
    EXPECT_EQ(caja(w, "txtTitulo")->text(), QStringLiteral("PEDIDO"));
    // Refusing the confirmation leaves the designer open; accepting it copies the initial layout
    // over the file and closes the window.
    entorno::dialogos().responde(false);
    w.Restaura();
    EXPECT_EQ(abierto(), &w);
    entorno::dialogos().responde(true);
    w.Restaura();
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("Se restauraron las configuraciones iniciales de este documento.")));
    EXPECT_EQ(abierto(), nullptr);
    // The file is compared with ConfImp.ini, the initial layout, and not with ModeloConfImp.ini,
    // which is what new files are copied from.
    EXPECT_EQ(prueba::leeDatos(QStringLiteral("ConfImpPed.ini")), prueba::leeDatos(QStringLiteral("ConfImp.ini")));

    // Without the initial layout the file stays and the user is told.
    ASSERT_TRUE(QFile::remove(prueba::ruta(QStringLiteral("ConfImp.ini"))));
    frmConfImp& otra = abre("mnupedi");
    entorno::dialogos().responde(true);
    otra.Restaura();
    // The restore fails after the user has agreed, so the window has to stay open.
    EXPECT_EQ(abierto(), &otra);
    EXPECT_TRUE(entorno::dialogos().de(ui::Clase::Mensaje).back().texto.contains(QStringLiteral("ConfImp.ini")));
    // The two messages are the success of the first restore and the failure of the second. The
    // three confirmations are recorded under another class and do not count.
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Mensaje).size(), 2u);
}

// A second opening order arrives while an unsaved title is in the designer. The order counts as
// handled, so abre returns true, but the window keeps its own file name; if it took the new one,
// the next save would put this layout into another document's file. The user gets one message and
// no purchases file appears.
TEST_F(Disenador, OtraOrdenConElDisenadorAbiertoNoGrabaEnOtroFichero) {
    frmConfImp& w = abre("mnuConfImpFact");
    escribe(caja(w, "txtTitulo"), QStringLiteral("FRA."));
    EXPECT_TRUE(aperturas::abre(QStringLiteral("mnufact")));
    EXPECT_EQ(abierto(), &w);
    EXPECT_EQ(w.Fichero(), QStringLiteral("ConfImpFact.ini"));
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Mensaje).size(), 1u);
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("ConfImpCompras.ini"))));
}

TEST_F(Disenador, ElLogoElegidoSeVeEnLaVista) {
    QImage logo(60, 30, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    // The name has a space in it, so the path must be carried whole from the chooser to the label,
    // the table and the picture.
    ASSERT_TRUE(logo.save(prueba::ruta(QStringLiteral("Mi logo.bmp"))));
    frmConfImp& w = abre("mnualba");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Configurar impresiones de albaranes de compra"));
    caja<QCheckBox>(w, "chLogo")->click();  // show it
    // The queued path stands for the choice made in the picture window that the button opens.
    entorno::dialogos().responde(prueba::ruta(QStringLiteral("Mi logo.bmp")));
    w.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    EXPECT_EQ(caja<QLabel>(w, "lblRuta")->text(), prueba::ruta(QStringLiteral("Mi logo.bmp")));
    // The logo has to be loaded and also drawn: first the image held by the preview is checked,
    // then the page is searched for an image operation.
    EXPECT_FALSE(w.vista().logo().imagen.isNull());
    bool imagen = false;
    for (const impresion::Operacion& op : w.Picture1()->pagina().operaciones)
        imagen = imagen || op.tipo == impresion::TipoOperacion::Imagen;
    EXPECT_TRUE(imagen);
    EXPECT_EQ(w.valores().tabla().texto(1), prueba::ruta(QStringLiteral("Mi logo.bmp")));
    // Borrar takes the path away.
    entorno::dialogos().responde(false);
    w.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    EXPECT_EQ(w.valores().tabla().texto(1), QString(""));
}

// The series becomes part of the layout's file name, and "../x" would take that name out of the
// data folder. The opening is still reported as handled, but it ends in a warning and no designer
// is shown.
TEST_F(Disenador, UnaSerieGuardadaQueNoSirveDeNombreSeRechaza) {
    fijaSeries({"|0|1", "../x|1|0"});
    entorno::dialogos().responde(QStringLiteral("../x"));
    EXPECT_TRUE(aperturas::abre(QStringLiteral("mnuConfImpFact")));
    EXPECT_EQ(abierto(), nullptr);
    EXPECT_TRUE(entorno::dialogos().seMostro(series::avisoNombreNoSeguro()));
}

}  // namespace
