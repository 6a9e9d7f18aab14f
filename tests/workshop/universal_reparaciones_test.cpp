// A repair order typed in the document window as a user types it: the
// client's appliances offered, "Aparato nuevo" leading to "Datos Avería",
// the warranty tick, the unknown client added, the labour lines, the save
// and the reload; and the labour of an invoice in its totals.

#include "tests/documents/universal_prueba.h"

#include "core/basico/estado.h"
#include "core/datos/aperturas.h"
#include "core/datos/bases.h"
#include "core/dialogos/preguntas_recordadas.h"
#include "documents/diseno/resguardo.h"
#include "documents/diseno/valores_diseno.h"
#include "documents/impresion/impresion_resguardo.h"
#include "documents/ventana/cabecera_universal.h"
#include "documents/ventana/finales_universal.h"
#include "documents/ventana/lineas_universal.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/ui/dialogos_guion.h"
#include "tests/core/cajas_prueba.h"
#include "workshop/aparatos/aperturas_aparatos.h"
#include "workshop/reparaciones/aperturas_reparaciones.h"
#include "workshop/reparaciones/frmAveria.h"
#include "workshop/reparaciones/frmInsObra.h"
#include "workshop/aparatos/frmSelAparato.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using namespace documentos;

using prueba::activa;

// Adds to the saving fixture what a repair order needs: the openers of the workshop dialogs,
// client Ana with two appliances and one labour rate. The dialogs wait for an answer, so each test
// queues its replies before the action that opens them, in the order they will appear; a reply
// works the dialog's fields and buttons and returns its result.
class UniversalReparaciones : public prueba::UniversalGuardado {
protected:
    void SetUp() override {
        UniversalGuardado::SetUp();
        // The window reaches the workshop dialogs through registered openers, so they must be in
        // place before a test opens it.
        aperturasAparatos::registraAperturasAparatos();
        aperturasReparaciones::registraAperturasReparaciones();
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre, Calle) VALUES ('7', 'Ana', 'Mayor 1')")));
        // The prices with tax are the net ones at 21 %: 25 x 1.21 = 30.25 and 12.5 x 1.21 =
        // 15.125.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO MObra (ID, Nombre, PVP1Hora, PVP2Hora, PVP1HoraIva, "
                                             "PVP2HoraIva) VALUES (1, 'Revisión', 25, 12.5, 30.25, 15.125)")));
        db::Base a = prueba::abre(QStringLiteral("Aparatos.mdb"));
        for (const char* serie : {"S-1", "S-2"})
            ASSERT_TRUE(a.ejecuta(QStringLiteral("INSERT INTO Aparatos (Cliente, NSerie, Tipo, Marca, Modelo) "
                                                 "VALUES ('Ana', ?, 'Lavadora', 'Bosch', 'WX1')"),
                                  {QString::fromLatin1(serie)}));
    }
    void TearDown() override {
        // The openers are kept outside the fixture, so they are cleared here and do not reach the
        // next test.
        aperturas::borraTodo();
        UniversalGuardado::TearDown();
    }
    // The labour dialog answered with one line of 2 h of "Revisión" at 10 %.
    static void respondeManoObra() {
        // The reply runs once the dialog is open. The line comes to 2 h x 25 = 50, less 10 % = 45,
        // the figure the tests look for.
        entorno::dialogos().respondeCon([] {
            frmInsObra& d = activa<frmInsObra>();
            QComboBox* nombre = d.findChild<QComboBox*>(QStringLiteral("cmbNombre"));
            const auto enter = [](QWidget* w) {
                w->setFocus();
                QTest::keyClick(w, Qt::Key_Return);
            };
            nombre->setFocus();
            // Typed in lower case, the name must still find the rate: no price is entered, so the
            // 25 can only come from there.
            nombre->setEditText(QStringLiteral("revisión"));
            enter(nombre);
            prueba::reescribe(prueba::caja(d, "txtUds"), QStringLiteral("2"));
            enter(prueba::caja(d, "txtUds"));
            enter(prueba::caja(d, "txtPrecio"));
            prueba::reescribe(prueba::caja(d, "txtDto"), QStringLiteral("10"));
            enter(prueba::caja(d, "txtDto"));
            enter(prueba::caja(d, "txtTotal_Linea"));
            d.teclaAceptar();
            return d.respuesta();
        });
    }
};

TEST_F(UniversalReparaciones, UnaOrdenTecleadaSeGuardaYVuelveConSusDatosYSuManoDeObra) {
    frmUniversal& w = abre(Tipo::Reps);
    // A reference to the shared state, so the checks below see what the window changes later.
    EstadoUniversal& e = frmUniversal::estado();
    // tecleaYEnter() is given no widget, so the client box must hold the focus before the typing
    // starts.
    ASSERT_EQ(foco(), w.cabecera().cmbClientes);
    ASSERT_TRUE(w.cabecera().command6->isEnabled());

    // Filled by the replies and checked after the typing; they are captured by reference and must
    // outlive the dialogs.
    int filas = 0;
    bool nuevoActivo = false;
    // First reply, for the appliance chooser. The rows are counted before the click, which leaves
    // the chooser for the repair data.
    entorno::dialogos().respondeCon([&] {
        frmSelAparato& s = ui::ventana<frmSelAparato>();
        filas = s.rejilla().Rows();
        nuevoActivo = s.Command1()->isEnabled();
        s.Command1()->click();  // "Aparato nuevo"
        return s.respuesta();
    });
    bool garantia = false;
    // Second reply, for the repair data opened from the chooser. It replaces the client Ana with
    // one not yet registered, so that accepting leads to the question about adding it.
    entorno::dialogos().respondeCon([&] {
        frmAveria& d = activa<frmAveria>();
        QComboBox* cliente = d.findChild<QComboBox*>(QStringLiteral("cmbClientes"));
        EXPECT_EQ(cliente->currentText(), QStringLiteral("Ana"));
        cliente->setEditText(QStringLiteral("Bea Nueva"));
        prueba::caja(d, "txtNSerie")->setText(QStringLiteral("N-9"));
        d.findChild<QComboBox*>(QStringLiteral("txtTipo"))->setEditText(QStringLiteral("Horno"));
        d.findChild<QComboBox*>(QStringLiteral("txtMarca"))->setEditText(QStringLiteral("Balay"));
        prueba::caja(d, "txtModelo")->setText(QStringLiteral("H3"));
        d.findChild<QPlainTextEdit*>(QStringLiteral("txtDescripcion"))->setPlainText(QStringLiteral("No calienta"));
        d.findChild<QPlainTextEdit*>(QStringLiteral("txtReparacion"))->setPlainText(QStringLiteral("Resistencia"));
        d.findChild<QPlainTextEdit*>(QStringLiteral("txtAccesorios"))->setPlainText(QStringLiteral("Bandeja"));
        prueba::caja(d, "txtRMA")->setText(QStringLiteral("R-5"));
        QLineEdit* fGarantia = prueba::caja(d, "txtFGarantia");
        // The tick is expected once the date field is left: the focus enters it, the date is set
        // and the focus moves to the model before the box is read.
        fGarantia->setFocus();
        fGarantia->setText(QStringLiteral("31/12/2030"));
        prueba::caja(d, "txtModelo")->setFocus();
        garantia = d.findChild<QCheckBox*>(QStringLiteral("chGarantia"))->isChecked();
        // Queued before Aceptar(), because the question comes up while that call is running.
        entorno::dialogos().responde(true);  // add the unknown client
        d.Aceptar();
        return d.respuesta();
    });
    // This one Enter runs both dialogs; when it returns the replies have been used and the
    // document is filled.
    tecleaYEnter(QStringLiteral("Ana"));
    EXPECT_EQ(filas, 3) << "the heading row and both appliances";
    EXPECT_TRUE(nuevoActivo);
    EXPECT_TRUE(garantia) << "a warranty date after today ticks the box";
    EXPECT_TRUE(entorno::dialogos().seMostro(datosAveria::kPreguntaAlta));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Clientes WHERE Nombre = 'Bea Nueva'")).toInt(), 1);
    EXPECT_EQ(w.cabecera().cmbClientes->currentText(), QStringLiteral("Bea Nueva"));
    EXPECT_EQ(w.focusWidget(), w.lineas().cmbCodigo);
    // A copy, not a reference: saving starts a new document in the same state, and these values
    // are compared with the reloaded order at the end.
    const DatosReparacion reparacion = e.documento.reparacion;
    EXPECT_EQ(reparacion.NSerie, QStringLiteral("N-9"));
    EXPECT_EQ(reparacion.Descripcion, QStringLiteral("No calienta"));
    EXPECT_EQ(reparacion.RMA, QStringLiteral("R-5"));

    ASSERT_TRUE(w.finales().Command3->isEnabled());
    respondeManoObra();
    w.finales().Command3->click();
    EXPECT_EQ(w.finales().lblMObra->text(), QStringLiteral("45.00"));
    EXPECT_EQ(e.documento.totales.manoObra, 45);

    // Read before F6, since the state then passes to a new document.
    const qint64 numero = e.documento.numero;
    // F6 goes to the focused widget, so the window must be active again after the dialogs.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    entorno::dialogos().responde(preguntas::kNo);  // print now? No
    QTest::keyClick(foco(), Qt::Key_F6);
    QApplication::processEvents();
    // -1 marks a document that has not been saved yet.
    EXPECT_EQ(e.ID_Actual, -1);
    EXPECT_TRUE(e.documento.manoObra.isEmpty()) << "a new document follows";
    EXPECT_EQ(w.finales().lblMObra->text(), QString());

    w.Muestra_Por_Numero(numero);
    ASSERT_EQ(e.ID_Actual, numero);
    EXPECT_EQ(e.documento.reparacion, reparacion) << "every repair value comes back";
    EXPECT_EQ(e.documento.tercero.Nombre, QStringLiteral("Bea Nueva"));
    ASSERT_EQ(e.documento.manoObra.size(), 1);
    EXPECT_EQ(e.documento.manoObra[0].Total, 45);
    EXPECT_EQ(e.documento.manoObra[0].Horas, 2);
    EXPECT_EQ(w.finales().lblMObra->text(), QStringLiteral("45.00"));
}

// The labour line of 45 is the invoice's only content, so the taxable base must be exactly 45 and
// the total no longer zero.
TEST_F(UniversalReparaciones, LaManoDeObraDeUnaFacturaEntraEnSusTotales) {
    frmUniversal& w = abre(Tipo::Fact);
    respondeManoObra();
    // A click on the labour total opens the dialog as the button does.
    QTest::mouseClick(w.finales().lblMObra, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(w.finales().lblMObra->text(), QStringLiteral("45.00"));
    EXPECT_EQ(w.estado().documento.totales.base, 45);
    EXPECT_EQ(w.finales().txtBase->text(), w.estado().documento.totales.textoBase);
    EXPECT_NE(w.finales().txtTotal->text(), QStringLiteral("0.00"));

    // Leaving the dialog keeps the lines.
    entorno::dialogos().respondeCon([] {
        // Command7 leaves without accepting; the list must then hold the one line from before,
        // neither lost nor doubled.
        frmInsObra& d = activa<frmInsObra>();
        d.findChild<QPushButton*>(QStringLiteral("Command7"))->click();
        return d.respuesta();
    });
    w.finales().Command3->click();
    EXPECT_EQ(w.estado().documento.manoObra.size(), 1);
    EXPECT_EQ(w.finales().lblMObra->text(), QStringLiteral("45.00"));
}

TEST_F(UniversalReparaciones, ElBotonDeDatosDeReparacionSinAceptarSoloDejaElTecnico) {
    frmUniversal& w = abre(Tipo::Fact);
    EstadoUniversal& e = frmUniversal::estado();
    // The technician is emptied so that the default, the current user, can be seen to fill it.
    e.documento.reparacion.Tecnico.clear();
    e.documento.reparacion.Descripcion = QStringLiteral("Ruido");
    Basico::Usuario_Actual = QStringLiteral("Luis");
    QString descripcion;
    // Reads the description first and then changes it, so that Escape has an edit to discard.
    entorno::dialogos().respondeCon([&] {
        frmAveria& d = activa<frmAveria>();
        descripcion = d.findChild<QPlainTextEdit*>(QStringLiteral("txtDescripcion"))->toPlainText();
        d.findChild<QPlainTextEdit*>(QStringLiteral("txtDescripcion"))->setPlainText(QStringLiteral("Otra"));
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.respuesta();
    });
    w.cabecera().command6->click();
    EXPECT_EQ(descripcion, QStringLiteral("Ruido")) << "the dialog opens on the document";
    EXPECT_EQ(e.documento.reparacion.Descripcion, QStringLiteral("Ruido")) << "leaving it changes nothing";
    EXPECT_EQ(e.documento.reparacion.Tecnico, QStringLiteral("Luis")) << "but the technician default stays";
    EXPECT_EQ(w.focusWidget(), w.lineas().cmbCodigo);
}

}  // namespace

TEST_F(UniversalReparaciones, LosDatosDeReparacionAceptadosGuardanEImprimenLaFichaDelCliente) {
    db::Base v = ventas();
    // Every field read back later has its own value, so a swapped column would show: Tfno1 must
    // end up in Tfno and Tfno2 in Tfno2.
    ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre, DNI, Calle, Tfno1, Tfno2, Movil) "
                                         "VALUES ('8', 'Carlos', '12345678Z', 'Sol 3', '910', '911', '600')")));
    frmUniversal& w = abre(Tipo::Reps);
    EstadoUniversal& e = frmUniversal::estado();
    tecleaYEnter(QStringLiteral("Carlos"));  // no appliances: no chooser
    QString nif, calle;
    entorno::dialogos().respondeCon([&] {
        frmAveria& d = activa<frmAveria>();
        nif = prueba::caja(d, "txtNif")->text();
        calle = prueba::caja(d, "txtCalle")->text();
        // Only the serial is typed; the client's data stay as the dialog filled them in.
        prueba::caja(d, "txtNSerie")->setText(QStringLiteral("C-1"));
        d.Aceptar();
        return d.respuesta();
    });
    w.cabecera().command6->click();
    EXPECT_EQ(nif, QStringLiteral("12345678Z")) << "the dialog shows the client's record";
    EXPECT_EQ(calle, QStringLiteral("Sol 3"));
    EXPECT_FALSE(entorno::dialogos().seMostro(datosAveria::kPreguntaAlta));

    const qint64 numero = e.documento.numero;
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    entorno::dialogos().responde(preguntas::kNo);  // print now? No
    QTest::keyClick(foco(), Qt::Key_F6);
    QApplication::processEvents();
    // The order is read straight from the year's database, so the check does not depend on the
    // window's own loading.
    db::Base ano = prueba::abre(QStringLiteral("2026.mdb"));
    const db::Filas f = ano.consulta(
        QStringLiteral("SELECT DNI, Calle, Tfno, Tfno2, Movil FROM GralReps WHERE Numero = ?"), {numero});
    ASSERT_TRUE(f.ok);
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(f.first().texto(QStringLiteral("DNI")), QStringLiteral("12345678Z"));
    EXPECT_EQ(f.first().texto(QStringLiteral("Calle")), QStringLiteral("Sol 3"));
    EXPECT_EQ(f.first().texto(QStringLiteral("Tfno")), QStringLiteral("910"));
    EXPECT_EQ(f.first().texto(QStringLiteral("Tfno2")), QStringLiteral("911"));
    EXPECT_EQ(f.first().texto(QStringLiteral("Movil")), QStringLiteral("600"));

    // The receipt of the order as loaded prints what it stored.
    w.Muestra_Por_Numero(numero);
    ASSERT_EQ(e.ID_Actual, numero);
    // imprime() is given no printer, yet its pages are read from this object, so it must exist
    // before the call.
    impresion::ImpresoraDePrueba impresora;
    resguardo::Resguardo r;
    r.valores = resguardo::valoresDefecto();
    r.fija(QStringLiteral("txtCopias"), QStringLiteral("1"));
    diseno::ValoresDiseno d;
    // The two marks go with the two texts looked for below, the identity number and the street.
    d.fijaMarca(QStringLiteral("chCif"), true);
    d.fijaMarca(QStringLiteral("chDireccion"), true);
    ASSERT_EQ(impresionResguardo::imprime(e.documento, r, d, false, QImage()), 1);
    QStringList textos;
    // Gathers the texts of the last printed document. They are trimmed because contains() compares
    // whole strings.
    for (const impresion::Pagina& p : impresora.grabacion().documentos().back().paginas)
        for (const impresion::Operacion& op : p.operaciones)
            if (op.tipo == impresion::TipoOperacion::Texto)
                textos << op.texto.trimmed();
    EXPECT_TRUE(textos.contains(QStringLiteral("12345678Z"))) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("Sol 3"))) << textos.join(u'|').toStdString();
}
