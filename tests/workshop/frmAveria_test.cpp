// The repair-data and warranty dialogs as a user types into them: the
// serial lookup and the client it passes on, the warranty tick, "Generar
// RMA", the new client on acceptance, and the warranty data kept only with
// an accepted "Datos Avería".

#include "tests/core/cajas_prueba.h"
#include "tests/workshop/averia_prueba.h"

#include "documents/numeracion/contadores.h"
#include "platform/ui/dialogos_guion.h"
#include "workshop/reparaciones/frmAveria.h"
#include "workshop/reparaciones/frmGarantia.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

using prueba::activa;

// Plays a user on the repair-data and warranty dialogs and checks what their Entrar functions hand
// back. A test passes in initial values, and a queued script changes the open dialog and returns
// its answer; an accepted dialog gives a result and a cancelled one gives an empty optional. The
// warranty dialog also runs nested inside the repair one, with its own script queued while the
// outer script is running. Days are written relative to today as dd/MM/yyyy, so the warranty
// checks hold on whatever day the tests run.
QString fecha(int dias) {
    return QDate::currentDate().addDays(dias).toString(QStringLiteral("dd/MM/yyyy"));
}

class DialogoGarantia : public prueba::FicheroAveria {};

// Serves both as input and as the expected outcome. All seven texts differ, so two fields swapped
// on the way would fail the comparison.
const documentos::DatosGarantia kGarantia{"G-1", "C-2", "01/02/2026", "F-3", "P-4", "02/02/2026", "Distribuciones Sur"};

TEST_F(DialogoGarantia, EnterSieteVecesAcepta_YEscConservaLosValores) {
    entorno::dialogos().respondeCon([] {
        frmGarantia& d = activa<frmGarantia>();
        prueba::caja(d, "txtFCompra")->setText(QStringLiteral("el verano pasado"));
        prueba::caja(d, "txtGarantia")->setFocus();
        // The focus widget is asked for again at each turn, because Enter moves on to the next
        // box. Six presses walk through the boxes and the seventh, in the last one, tries to
        // accept.
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(d.respuesta().isValid()) << "a purchase date that is no day is refused";
        EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("La fecha de «F. Compra» no es válida.")));
        prueba::caja(d, "txtFCompra")->setText(QStringLiteral("15/08/2025"));
        // After the refusal the focus may be elsewhere, so the key is sent straight to the last
        // box, where one Enter accepts.
        QTest::keyClick(prueba::caja(d, "txtDistribuidor"), Qt::Key_Return);
        return d.respuesta();
    });
    const std::optional<documentos::DatosGarantia> g = frmGarantia::Entrar(kGarantia);
    ASSERT_TRUE(g) << "the seventh Enter accepts";
    // Just the purchase date is changed in the copy, so the comparison also proves that the other
    // six values came back untouched.
    documentos::DatosGarantia esperada = kGarantia;
    esperada.FCompra = QStringLiteral("15/08/2025");
    EXPECT_EQ(*g, esperada) << "the day is handed back as typed";

    entorno::dialogos().respondeCon([] {
        frmGarantia& d = activa<frmGarantia>();
        prueba::caja(d, "txtDistribuidor")->setText(QStringLiteral("Otro"));
        // Esc is pressed in a different box from the one edited, and the new distributor must be
        // dropped with everything else.
        QTest::keyClick(prueba::caja(d, "txtGarantia"), Qt::Key_Escape);
        return d.respuesta();
    });
    EXPECT_FALSE(frmGarantia::Entrar(kGarantia)) << "Esc hands nothing back";
}

class DialogoAveria : public prueba::FicheroAveria {
protected:
    // Reaches the open dialog without a capture, which lets the helpers below be used inside
    // scripts that capture nothing.
    static frmAveria& dialogo() { return ui::ventana<frmAveria>(); }
    static QLineEdit* caja(const char* nombre) { return prueba::caja(dialogo(), nombre); }
    // The lookups and checks run when a box is left, so the box must first receive the focus and
    // then lose it to the model box. Passing the model box itself would leave nothing.
    static void sale(QWidget* w) {
        w->setFocus();
        caja("txtModelo")->setFocus();
    }
    // The technician, serial number and RMA stay empty, so whatever they hold later was filled in
    // by the dialog or the script.
    static datosAveria::Averia inicial() {
        datosAveria::Averia a;
        a.tercero.Nombre = QStringLiteral("Ana");
        a.tercero.Calle = QStringLiteral("Mayor 1");
        a.garantia = kGarantia;
        a.reparacion.Descripcion = QStringLiteral("No centrifuga");
        return a;
    }
};

TEST_F(DialogoAveria, UnaOrdenTecleadaComoUnUsuario) {
    // The register stores its dates as yyyyMMdd, while the dialog shows the same day as
    // dd/MM/yyyy.
    aparato(QStringLiteral("Ana"), QStringLiteral("S-1"), QDate::currentDate().addDays(30).toString(QStringLiteral("yyyyMMdd")));
    cliente({QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Calle")},
            {QStringLiteral("00001"), QStringLiteral("Ana"), QStringLiteral("Mayor 1")});
    // With 41 as the last number used, the number proposed must be 42.
    ASSERT_TRUE(contadores::fijaUltimo(41, QStringLiteral("RMA"), QString()).ok);
    configura(true, 5);
    Basico::Usuario_Actual = QStringLiteral("Luis");

    entorno::dialogos().respondeCon([] {
        frmAveria& d = activa<frmAveria>();
        EXPECT_EQ(d.findChild<QComboBox*>(QStringLiteral("cmbTecnico"))->currentText(), QStringLiteral("Luis"))
            << "an empty technician is the current user";
        // The serial of one appliance fills it and ticks the warranty.
        prueba::reescribe(caja("txtNSerie"), QStringLiteral("S-1"));
        // Leaving the box sets off the lookup. One appliance has this serial number, so its brand
        // and warranty date are filled in, and a date 30 days ahead ticks the warranty.
        sale(caja("txtNSerie"));
        EXPECT_EQ(d.findChild<QComboBox*>(QStringLiteral("txtMarca"))->currentText(), QStringLiteral("Bosch"));
        EXPECT_EQ(caja("txtFGarantia")->text(), fecha(30));
        EXPECT_TRUE(d.findChild<QCheckBox*>(QStringLiteral("chGarantia"))->isChecked());
        // A warranty date typed: today unticks, tomorrow ticks.
        prueba::reescribe(caja("txtFGarantia"), fecha(0));
        sale(caja("txtFGarantia"));
        EXPECT_FALSE(d.findChild<QCheckBox*>(QStringLiteral("chGarantia"))->isChecked());
        prueba::reescribe(caja("txtFGarantia"), fecha(1));
        sale(caja("txtFGarantia"));
        EXPECT_TRUE(d.findChild<QCheckBox*>(QStringLiteral("chGarantia"))->isChecked());
        // "Generar RMA" twice: the same number.
        auto* rma = d.findChild<QPushButton*>(QStringLiteral("Command1"));
        rma->click();
        EXPECT_EQ(caja("txtRMA")->text(), QStringLiteral("42"));
        rma->click();
        EXPECT_EQ(caja("txtRMA")->text(), QStringLiteral("42"));
        // A client that does not exist: asked, and added on Yes.
        d.findChild<QComboBox*>(QStringLiteral("cmbClientes"))->setEditText(QStringLiteral("Pepe O'Hara"));
        prueba::reescribe(caja("txtCalle"), QStringLiteral("Sol 3"));
        // Queued before accepting, since the question about the new client comes up during the
        // acceptance and takes this answer.
        entorno::dialogos().responde(true);
        d.teclaAceptar();
        return d.respuesta();
    });
    const std::optional<frmAveria::Resultado> r = frmAveria::Entrar(inicial(), QStringLiteral("Ana"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(entorno::dialogos().seMostro(datosAveria::kPreguntaAlta));
    // The new client gets the code after 00001 and the street typed in the dialog, and the
    // apostrophe in the name is stored intact.
    EXPECT_EQ(columna(QStringLiteral("Clientes"), QStringLiteral("Codigo || '|' || Nombre || '|' || Calle")),
              (QStringList{"00001|Ana|Mayor 1", "00002|Pepe O'Hara|Sol 3"}));
    EXPECT_EQ(r->Cliente_Prov, QStringLiteral("Ana")) << "the appliance's client";
    EXPECT_EQ(r->datos.tercero.Nombre, QStringLiteral("Pepe O'Hara"));
    EXPECT_EQ(r->datos.reparacion.NSerie, QStringLiteral("S-1"));
    EXPECT_EQ(r->datos.reparacion.Modelo, QStringLiteral("WX1"));
    // The last date typed was tomorrow, which left the warranty ticked.
    EXPECT_EQ(r->datos.reparacion.EsGarantia, 1);
    EXPECT_EQ(r->datos.reparacion.RMA, QStringLiteral("42"));
    EXPECT_EQ(r->datos.reparacion.Descripcion, QStringLiteral("No centrifuga"));
    EXPECT_EQ(r->datos.reparacion.Tecnico, QStringLiteral("Luis"));
    EXPECT_EQ(r->datos.garantia, kGarantia) << "untouched";
    // Both clicks gave 42 because a proposal leaves the counter alone; it is still at 41 after the
    // dialog was accepted.
    EXPECT_EQ(contadores::ultimoNumero(QStringLiteral("RMA"), QString()), 41) << "not raised by the proposal";
}

// The first serial number belongs to an appliance of Eva and the second to none. The client handed
// back must then be empty: neither Eva from the replaced lookup nor the Ana passed to Entrar.
TEST_F(DialogoAveria, UnaSerieReemplazadaNoPasaElClienteDelPrimerAparato_YUnaCalleDistintaNoDuplica) {
    aparato(QStringLiteral("Eva"), QStringLiteral("S-1"), QString());
    cliente({QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Calle")},
            {QStringLiteral("00001"), QStringLiteral("Ana"), QStringLiteral("Mayor 1")});
    entorno::dialogos().respondeCon([] {
        frmAveria& d = activa<frmAveria>();
        prueba::reescribe(caja("txtNSerie"), QStringLiteral("S-1"));
        sale(caja("txtNSerie"));
        prueba::reescribe(caja("txtNSerie"), QStringLiteral("OTRA"));
        sale(caja("txtNSerie"));
        prueba::reescribe(caja("txtCalle"), QStringLiteral("Otra calle 9"));
        // No answer is queued here because no question is expected: Ana is found by name although
        // the street differs. The new street still reaches the result, while the client list keeps
        // its single row.
        d.Aceptar();
        return d.respuesta();
    });
    const std::optional<frmAveria::Resultado> r = frmAveria::Entrar(inicial(), QStringLiteral("Ana"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Cliente_Prov, QString());
    EXPECT_TRUE(entorno::dialogos().de(ui::Clase::Pregunta).empty()) << "a known name is no new client";
    EXPECT_EQ(columna(QStringLiteral("Clientes"), QStringLiteral("Nombre")), QStringList{"Ana"});
    EXPECT_EQ(r->datos.tercero.Calle, QStringLiteral("Otra calle 9"));
}

TEST_F(DialogoAveria, LaGarantiaSeQuedaSoloSiSeAceptanLosDatosAveria) {
    cliente({QStringLiteral("Codigo"), QStringLiteral("Nombre")}, {QStringLiteral("00001"), QStringLiteral("Ana")});
    // Queues the script for the warranty dialog and then clicks the button that opens it. The
    // order matters, as the click does not return until that dialog has been answered.
    const auto editaGarantia = [] {
        entorno::dialogos().respondeCon([] {
            frmGarantia& g = activa<frmGarantia>();
            prueba::caja(g, "txtDistribuidor")->setText(QStringLiteral("Nuevo distribuidor"));
            g.Aceptar();
            return g.respuesta();
        });
        dialogo().findChild<QPushButton*>(QStringLiteral("cmdGarantia"))->click();
    };
    entorno::dialogos().respondeCon([&] {
        // Called for its effect alone; the steps after it reach the dialog through dialogo().
        activa<frmAveria>();
        editaGarantia();
        dialogo().Aceptar();
        return dialogo().respuesta();
    });
    const std::optional<frmAveria::Resultado> r = frmAveria::Entrar(inicial(), QStringLiteral("Ana"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->datos.garantia.Distribuidor, QStringLiteral("Nuevo distribuidor"));
    // The warranty number was not edited and must come through with the new distributor.
    EXPECT_EQ(r->datos.garantia.Garantia, QStringLiteral("G-1"));

    entorno::dialogos().respondeCon([&] {
        activa<frmAveria>();
        editaGarantia();
        // The warranty dialog was accepted on its own, but leaving the outer dialog by this button
        // must discard that change with the rest.
        dialogo().findChild<QPushButton*>(QStringLiteral("Command7"))->click();
        return dialogo().respuesta();
    });
    EXPECT_FALSE(frmAveria::Entrar(inicial(), QStringLiteral("Ana"))) << "Salir drops the warranty edited too";
}

}  // namespace
