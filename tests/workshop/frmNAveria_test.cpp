// The extended repair-data dialog: its boxes preset from the values it
// edits, the serial-number lookup with the client it carries, the clear
// button, and what acceptance and Esc hand back.

#include "tests/masters/aparatos_prueba.h"

#include "core/basico/estado.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "workshop/reparaciones/datos_averia.h"
#include "workshop/reparaciones/frmNAveria.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using datosAveria::Valores;

// Fixture for the dialog with four appliances that cover the results of a lookup by serial: one
// match with a client (UNO'1), two matches (DOS), and one match without a client (SINCLI). A
// serial that is not registered, such as NADA, gives the fourth.
class DatosAveriaAmpliada : public prueba::RegistroAparatos {
protected:
    void SetUp() override {
        prueba::RegistroAparatos::SetUp();
        // The technicians are global state that one test fills, so they are reset before each test
        // and again after it.
        Basico::reiniciaEstado();
        // The apostrophe in the serial checks the quoting of the lookup, and the missing brand
        // checks that a Null does not overwrite a box.
        aparato(QStringLiteral("Ana"), QStringLiteral("UNO'1"), QStringLiteral("Lavadora"), {}, QStringLiteral("F-10"));
        aparato(QStringLiteral("Luis"), QStringLiteral("DOS"), QStringLiteral("Horno"));
        aparato(QStringLiteral("Marta"), QStringLiteral("DOS"), QStringLiteral("Horno"));
        aparato(QString(), QStringLiteral("SINCLI"), QStringLiteral("Nevera"), QStringLiteral("Bosch"));
    }
    void TearDown() override {
        Basico::reiniciaEstado();
        prueba::RegistroAparatos::TearDown();
    }

    // The values most tests open the dialog with. Estado and RMA have no box in the dialog, so
    // they must come back unchanged. The serial OLD is not registered, so a client other than this
    // one can only come from a lookup.
    static Valores documento() {
        Valores v;
        v.cliente = QStringLiteral("Cliente del documento");
        v.reparacion.NSerie = QStringLiteral("OLD");
        v.reparacion.marca = QStringLiteral("Fagor");
        v.reparacion.Tecnico = QStringLiteral("Pepe");
        v.reparacion.FAprox = QStringLiteral("13/05/2026");
        v.reparacion.Estado = QStringLiteral("Pendiente");
        v.reparacion.RMA = QStringLiteral("R-1");
        return v;
    }

    // Opens the dialog on `v`; `actua` plays the user on the open window.
    static std::optional<Valores> dialogo(const Valores& v, const std::function<void(frmNAveria&)>& actua) {
        // The scripted answer is an empty QVariant in each case, yet Entrar returns values after
        // an acceptance and nothing after Esc. Whether the user accepted is therefore taken from
        // the window itself.
        entorno::dialogos().respondeCon([actua] {
            frmNAveria& w = ui::ventana<frmNAveria>();
            // Focus and key presses need a visible window.
            w.show();
            actua(w);
            return QVariant();
        });
        return frmNAveria::Entrar(v);
    }
    // Looks the box up by object name and gives null when no child of that type has it, so a
    // renamed control breaks these tests while they run and not when they compile.
    static QLineEdit* caja(frmNAveria& w, const char* nombre) {
        return w.findChild<QLineEdit*>(QString::fromLatin1(nombre));
    }
    static QComboBox* lista(frmNAveria& w, const char* nombre) {
        return w.findChild<QComboBox*>(QString::fromLatin1(nombre));
    }
    // Setting the text does not by itself count as the user finishing the box, so the lookup is
    // called explicitly.
    static void buscaSerie(frmNAveria& w, const QString& serie) {
        caja(w, "txtNSerie")->setText(serie);
        w.Busca_Aparato();
    }
};

TEST_F(DatosAveriaAmpliada, CajasDesdeLosValoresYEscNoDevuelveNada) {
    const std::optional<Valores> r = dialogo(documento(), [](frmNAveria& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Datos Avería"));
        EXPECT_EQ(caja(w, "txtNSerie")->text(), QStringLiteral("OLD"));
        EXPECT_EQ(lista(w, "txtMarca")->currentText(), QStringLiteral("Fagor"));
        EXPECT_EQ(lista(w, "cmbTecnico")->currentText(), QStringLiteral("Pepe"));
        EXPECT_EQ(caja(w, "txtFAprox")->text(), QStringLiteral("13/05/2026"));
        // An edit made before Esc: an empty result proves that it was dropped too.
        caja(w, "txtModelo")->setText(QStringLiteral("cambiado"));
        QTest::keyClick(caja(w, "txtModelo"), Qt::Key_Escape);
    });
    EXPECT_FALSE(r);
}

TEST_F(DatosAveriaAmpliada, UnaSerieConUnSoloAparatoRellenaYTraeSuCliente) {
    // Names are counted from 1 and element 0 is a filler, so 2 technicians need a list of 3
    // entries, and the box must offer 2.
    Basico::Num_Tecnicos = 2;
    Basico::Nombres_Tecnicos = {QString(), QStringLiteral("Pepe"), QStringLiteral("Rosa")};
    const std::optional<Valores> r = dialogo(documento(), [](frmNAveria& w) {
        EXPECT_EQ(lista(w, "cmbTecnico")->count(), 2);
        // Typed before the lookup, to see whether it survives an appliance that has no brand.
        lista(w, "txtMarca")->setCurrentText(QStringLiteral("Escrita"));
        buscaSerie(w, QStringLiteral("uno'1"));  // a quote, and case aside
        EXPECT_EQ(lista(w, "txtTipo")->currentText(), QStringLiteral("Lavadora"));
        EXPECT_EQ(lista(w, "txtMarca")->currentText(), QStringLiteral("Escrita")) << "a Null brand keeps the typed one";
        EXPECT_EQ(caja(w, "txtModelo")->text(), QStringLiteral("F-10"));
        EXPECT_EQ(w.Cliente_Prov(), QStringLiteral("Ana"));
        caja(w, "txtFEntrega")->setFocus();
        QTest::keyClick(caja(w, "txtFEntrega"), Qt::Key_Return);  // Enter in the last date accepts
    });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->cliente, QStringLiteral("Ana"));
    // The serial returned is the one typed, not the register's UNO'1, even though the lookup
    // matched it.
    EXPECT_EQ(r->reparacion.NSerie, QStringLiteral("uno'1"));
    EXPECT_EQ(r->reparacion.Tipo, QStringLiteral("Lavadora"));
    EXPECT_EQ(r->reparacion.FAprox, QStringLiteral("13/05/2026")) << "a day passes as typed";
    EXPECT_EQ(r->reparacion.Estado, QStringLiteral("Pendiente")) << "fields it does not show stay";
    EXPECT_EQ(r->reparacion.RMA, QStringLiteral("R-1"));
}

TEST_F(DatosAveriaAmpliada, ElClienteDeUnaBusquedaNoPasaAOtraApertura) {
    // The first opening finds Ana and accepts, which would leave her name behind if the found
    // client outlived the dialog.
    std::optional<Valores> r = dialogo(documento(), [](frmNAveria& w) {
        buscaSerie(w, QStringLiteral("UNO'1"));
        w.Aceptar();
    });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->cliente, QStringLiteral("Ana"));

    // A second opening with no lookup changes no client.
    r = dialogo(documento(), [](frmNAveria& w) {
        // Checked before anything is done in the second window, so the found client must start
        // empty at each opening.
        EXPECT_EQ(w.Cliente_Prov(), QString());
        w.Aceptar();
    });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->cliente, QStringLiteral("Cliente del documento"));
}

TEST_F(DatosAveriaAmpliada, BusquedasQueNoHallanUnoSoloNoTraenCliente) {
    struct Caso {
        const char* nombre;
        const char* serie;
        const char* tipo;  // the family box afterwards
    };
    // The second column is the serial looked up and the third the family expected afterwards. Two
    // matches or none leave the typed Microondas; the single match without a client still fills in
    // Nevera, but brings no name.
    const Caso casos[] = {
        {"registrado dos veces", "DOS", "Microondas"},
        {"no registrado", "NADA", "Microondas"},
        {"sin cliente", "SINCLI", "Nevera"},
    };
    for (const Caso& c : casos) {
        const std::optional<Valores> r = dialogo(documento(), [&](frmNAveria& w) {
            // Each case first finds Ana, so that the second lookup has a client to drop. Starting
            // from an empty one would prove nothing.
            buscaSerie(w, QStringLiteral("UNO'1"));
            // A failed ASSERT leaves just this lambda. The dialog then ends unaccepted, and the
            // check on r below stops the test.
            ASSERT_EQ(w.Cliente_Prov(), QStringLiteral("Ana"));
            lista(w, "txtTipo")->setCurrentText(QStringLiteral("Microondas"));
            buscaSerie(w, QString::fromUtf8(c.serie));
            EXPECT_EQ(lista(w, "txtTipo")->currentText(), QString::fromUtf8(c.tipo)) << c.nombre;
            EXPECT_EQ(w.Cliente_Prov(), QString()) << c.nombre;
            w.Aceptar();
        });
        ASSERT_TRUE(r) << c.nombre;
        // Without a found client, acceptance keeps the one the document already had.
        EXPECT_EQ(r->cliente, QStringLiteral("Cliente del documento")) << c.nombre;
    }
    // None of the three lookups shows a message.
    EXPECT_TRUE(entorno::dialogos().de(ui::Clase::Mensaje).empty());
}

TEST_F(DatosAveriaAmpliada, LimpiarDejaElTecnicoYElClienteHallado) {
    const std::optional<Valores> r = dialogo(documento(), [](frmNAveria& w) {
        buscaSerie(w, QStringLiteral("UNO'1"));
        caja(w, "txtCodSintoma")->setText(QStringLiteral("S7"));
        w.findChild<QPushButton*>(QStringLiteral("command6"))->click();
        EXPECT_EQ(caja(w, "txtNSerie")->text(), QString());
        EXPECT_EQ(lista(w, "cmbTecnico")->currentText(), QStringLiteral("Pepe"));
        // F6 accepts, even with the boxes just cleared.
        QTest::keyClick(caja(w, "txtCodSintoma"), Qt::Key_F6);
    });
    ASSERT_TRUE(r);
    // Built field by field: the repair data is emptied, then the technician goes back because the
    // clear button keeps it, and Estado and RMA because the dialog does not show them. The client
    // is Ana although the serial that found her has been cleared.
    Valores esperado = documento();
    esperado.cliente = QStringLiteral("Ana");
    esperado.reparacion = {};
    esperado.reparacion.Tecnico = QStringLiteral("Pepe");
    esperado.reparacion.Estado = QStringLiteral("Pendiente");
    esperado.reparacion.RMA = QStringLiteral("R-1");
    EXPECT_EQ(*r, esperado);
}

TEST_F(DatosAveriaAmpliada, SinSerieNoSeAbreNadaYUnRegistroIlegibleSeDice) {
    // Works on the dialog's state without a window, which makes the result of the lookup itself
    // visible.
    datosAveria::Estado e = datosAveria::abre(documento());
    e.cajas.NSerie.clear();
    e.Cliente_Prov = QStringLiteral("Ana");
    // With this text in place of the database any attempt to open it fails, so an ok result shows
    // that the lookup returned earlier.
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("Aparatos.mdb"), "no es una base"));
    EXPECT_TRUE(datosAveria::buscaAparato(e).ok) << "an empty serial opens no database";
    EXPECT_EQ(e.Cliente_Prov, QStringLiteral("Ana"));

    e.cajas.NSerie = QStringLiteral("UNO'1");
    e.cajas.Tipo = QStringLiteral("Tecleado");
    // Now there is a serial and the read fails. The typed family stays, but the client found
    // earlier is dropped, so it cannot be attached to a serial that was not looked up.
    EXPECT_FALSE(datosAveria::buscaAparato(e).ok);
    EXPECT_EQ(e.cajas.Tipo, QStringLiteral("Tecleado"));
    EXPECT_EQ(e.Cliente_Prov, QString());
}

}  // namespace
