// The appliance chooser window against a fake document window: what it
// shows, the three answers, the cases where no window shows, a register
// that cannot be read, and its opening through the opener registry.

#include "tests/masters/aparatos_prueba.h"

#include "core/datos/aperturas.h"
#include "masters/aparatos/receptor_aparato.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "workshop/aparatos/aperturas_aparatos.h"
#include "workshop/aparatos/frmSelAparato.h"

#include <QFile>
#include <QPushButton>

namespace {

// Stands in for the document window that asks for an appliance. It keeps the last appliance
// received and counts the calls, so a test can tell no call from a call with an empty appliance.
class DocumentoFalso : public ReceptorAparato {
public:
    void recibeAparato(const AparatoDocumento& a) override {
        aparato = a;
        ++recibidos;
    }
    void aparatoNuevo() override { ++nuevos; }

    // Starts with an appliance already assigned, which makes keeping it and clearing it look
    // different.
    AparatoDocumento aparato{QStringLiteral("ANT"), QStringLiteral("Tipo"), QStringLiteral("Marca"), QStringLiteral("Mod")};
    int recibidos = 0;
    int nuevos = 0;
};

class Selector : public prueba::RegistroAparatos {
protected:
    void SetUp() override {
        RegistroAparatos::SetUp();
        // B2 is registered before A1, the reverse of the order shown later. The client O'Brien
        // Hijos begins with the same name and must not appear, so the match is on the whole
        // client.
        aparato(QStringLiteral("O'Brien"), QStringLiteral("B2"), QStringLiteral("Lavadora"), {}, {},
                QStringLiteral("20260101"));
        aparato(QStringLiteral("O'Brien"), QStringLiteral("A1"), QStringLiteral("Horno"), QStringLiteral("Balay"),
                QStringLiteral("H3"));
        aparato(QStringLiteral("O'Brien Hijos"), QStringLiteral("C3"));
    }
    void TearDown() override {
        ui::destruyeTodas();
        aperturas::borraTodo();
        RegistroAparatos::TearDown();
    }
    // The chooser answered by pressing `boton` of the window; what its grid
    // showed, row by row.
    QStringList elige(const QString& cliente, QPushButton* (frmSelAparato::*boton)() const, int fila = -1) {
        QStringList vistas;
        // Runs while the chooser is open: it copies the grid, then the row, then presses the
        // button. Capturing by reference is fine because Entrar returns before this function does.
        entorno::dialogos().respondeCon([&] {
            frmSelAparato& w = ui::ventana<frmSelAparato>();
            const Rejilla& g = w.rejilla();
            // Includes the title row but skips column 0, so the expected texts hold the titles and
            // the data side by side.
            for (int f = 0; f < g.Rows(); ++f) {
                QStringList c;
                for (int k = 1; k < g.Cols(); ++k)
                    c << g.TextMatrix(f, k);
                vistas << c.join(u'|');
            }
            // Noted before any row is set, so it shows the row the window chose on opening.
            vistas << QStringLiteral("fila %1").arg(g.Row());
            // The default of -1 leaves the window's own choice in place; 0 would be the title row.
            if (fila >= 0)
                w.rejilla().setRow(fila);
            (w.*boton)()->click();
            return w.respuesta();
        });
        frmSelAparato::Entrar(cliente, documento);
        return vistas;
    }
    DocumentoFalso documento;
};

TEST_F(Selector, MuestraLosAparatosDelClienteYTomaElUltimo) {
    const QStringList vistas = elige(QStringLiteral("O'Brien"), &frmSelAparato::Command3);
    // Row 2 is chosen on opening, the last of the two appliances. Unlike the revision list, this
    // grid has no empty row at the end.
    EXPECT_EQ(vistas, (QStringList{QString::fromUtf8("N. Serie|Familia|Marca|Modelo|Revisión"),
                                   QStringLiteral("A1|Horno|Balay|H3|"), QStringLiteral("B2|Lavadora|||01/01/2026"),
                                   QStringLiteral("fila 2")}));
    EXPECT_EQ(documento.recibidos, 1);
    // The missing brand and model arrive as empty texts. The revision date is shown in the grid
    // but not handed over.
    EXPECT_EQ(documento.aparato, (AparatoDocumento{QStringLiteral("B2"), QStringLiteral("Lavadora"), {}, {}}));
}

TEST_F(Selector, LasOtrasRespuestas) {
    (void)elige(QStringLiteral("O'Brien"), &frmSelAparato::Command3, 1);
    EXPECT_EQ(documento.aparato.NSerie, QStringLiteral("A1"));

    DocumentoFalso otro;
    // Back to the initial appliance and zero counters, so what follows is not mixed with the
    // choice made above.
    documento = otro;
    (void)elige(QStringLiteral("O'Brien"), &frmSelAparato::Command2);
    EXPECT_EQ(documento.recibidos, 0) << "No asignar aparato keeps the previous appliance";
    EXPECT_EQ(documento.aparato.NSerie, QStringLiteral("ANT"));

    (void)elige(QStringLiteral("O'Brien"), &frmSelAparato::Command1);
    // Asking for a new appliance goes through its own call, and the document receives none from
    // the list.
    EXPECT_EQ(documento.nuevos, 1);
    EXPECT_EQ(documento.recibidos, 0);
}

TEST_F(Selector, SinFilaDeAparatoAvisaYSigueAbierto) {
    bool abierto = false;
    entorno::dialogos().respondeCon([&] {
        frmSelAparato& w = ui::ventana<frmSelAparato>();
        // The title row is not an appliance, so choosing it must be refused.
        w.rejilla().setRow(0);
        w.Selecciona();
        // The window still has no answer after the refusal, which is how the test knows that it
        // was not closed.
        abierto = w.respuesta().toInt() == frmSelAparato::kNinguno;
        return w.respuesta();
    });
    frmSelAparato::Entrar(QStringLiteral("O'Brien"), documento);
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("Se ha de seleccionar el aparato.")));
    EXPECT_TRUE(abierto);
    EXPECT_EQ(documento.recibidos, 0);
}

TEST_F(Selector, SinVentana_SinClienteOSinAparatos) {
    // Without a client nothing happens at all: the document is not called and keeps its appliance.
    frmSelAparato::Entrar(QString(), documento);
    EXPECT_EQ(documento.recibidos, 0);
    frmSelAparato::Entrar(QStringLiteral("Nadie"), documento);
    // A client with no appliances does change the document: its previous appliance ANT is replaced
    // by an empty one, again with no window shown.
    EXPECT_EQ(documento.aparato, AparatoDocumento{});
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());
}

TEST_F(Selector, UnErrorDeLaBaseDejaElAparatoDelDocumentoYAvisa) {
    // With the database file gone the read fails. That must not be taken for a client without
    // appliances, which would clear the document's appliance.
    ASSERT_TRUE(QFile::remove(prueba::ruta(QStringLiteral("Aparatos.mdb"))));
    frmSelAparato::Entrar(QStringLiteral("O'Brien"), documento);
    EXPECT_EQ(documento.recibidos, 0);
    EXPECT_EQ(documento.aparato.NSerie, QStringLiteral("ANT"));
    // Told once, and the chooser does not open.
    ASSERT_EQ(entorno::dialogos().de(ui::Clase::Mensaje).size(), 1u);
    EXPECT_TRUE(entorno::dialogos().de(ui::Clase::Modal).empty());
}

TEST_F(Selector, SeAbrePorElRegistroDeAperturas) {
    EXPECT_FALSE(receptorAparato::pideAparato(QStringLiteral("O'Brien"), documento)) << "nothing registered yet";
    aperturasAparatos::registraAperturasAparatos();
    // The chooser is answered directly, with no script on its buttons. Answers count appliances
    // from 0 while the grid counts from 1, so 0 stands for A1 in grid row 1.
    entorno::dialogos().responde(0);
    EXPECT_TRUE(receptorAparato::pideAparato(QStringLiteral("O'Brien"), documento));
    EXPECT_EQ(documento.aparato.NSerie, QStringLiteral("A1"));
    // The request is emptied after the call, so no pointer to the document stays behind once the
    // document is gone.
    EXPECT_EQ(receptorAparato::peticion().receptor, nullptr);
}

}  // namespace
