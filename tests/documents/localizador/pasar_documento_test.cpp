// Passing a document into another kind: the target and sign tables, the
// new document, its save with the source's link in one unit, and the box
// over the document window.

#include "core/datos/bases.h"
#include "documents/localizador/abre_documento.h"
#include "documents/localizador/frmPasar.h"
#include "documents/localizador/pasar_documento.h"
#include "documents/ventana/cabecera_universal.h"
#include "documents/ventana/frmUniversal.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "tests/common/modos_prueba.h"
#include "tests/documents/almacen_prueba.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

using documentos::Tipo;

// Covers the passing of documents from the plain tables up to the box that the user answers, on
// the store of prueba::Almacen.
class PasarDocumento : public prueba::Almacen {
protected:
    // The hook set in the last test captures one of its local variables by reference, so it must
    // not outlive the test that installed it.
    void TearDown() override {
        ui::destruyeTodas();
        pasar::enganches() = {};
        prueba::Almacen::TearDown();
    }
    // Reads the link that passing leaves in the source document, such as "Fact126", or null when
    // it was not passed. The series is part of the key, because two documents of a year can share
    // a number.
    static QVariant envio(Tipo tipo, qint64 numero, const QString& serie = "", int ano = 2026) {
        return valor(QStringLiteral("SELECT Envio FROM Gral") + documentos::codigo(tipo) +
                         QStringLiteral(" WHERE Numero = ? AND Serie = ?"),
                     {numero, serie}, ano);
    }
    static ui::DialogosGuion& guion() { return entorno::dialogos(); }
};

// Checks the tables without saving anything: which targets each kind offers, which one is
// proposed, the sign of the new document, and how the text in the box is turned into a kind.
TEST_F(PasarDocumento, DestinosPreseleccionYSignos) {
    struct Caso {
        Tipo origen;
        QStringList destinos;
        const char* preseleccion;
    };
    const Caso casos[] = {
        {Tipo::Pres, {"Albarán", "Parte de Reparación", "Factura", "Recibo"}, "Factura"},
        {Tipo::Alb, {"Presupuesto", "Parte de Reparación", "Factura", "Recibo"}, "Factura"},
        {Tipo::Reps, {"Presupuesto", "Albarán", "Factura", "Recibo"}, "Factura"},
        {Tipo::Ticket, {"Albarán", "Parte de Reparación", "Factura", "Recibo"}, "Factura"},
        {Tipo::Fact, {"Recibo"}, "Recibo"},
        {Tipo::Ped, {"Albarán de Compra", "Factura de Compra"}, "Albarán de Compra"},
        {Tipo::ACompra, {"Factura de Compra"}, "Factura de Compra"},
        {Tipo::Compras, {}, "Factura"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(pasar::destinos(c.origen), c.destinos);
        EXPECT_EQ(pasar::preseleccion(c.origen, true), QString::fromUtf8(c.preseleccion));
    }
    // For a kind without targets the second argument decides: true still proposes "Factura", as
    // the last row of the table expects, and false proposes nothing.
    EXPECT_EQ(pasar::preseleccion(Tipo::Compras, false), "");
    // The sign depends on the pair, not on the target alone. An invoice made from a quote has 1,
    // but one made from a delivery note has 0, so the same goods are not moved twice. Purchases
    // made from an order have -1.
    struct Signo {
        Tipo destino, origen;
        int signo;
    };
    for (const Signo& s : {Signo{Tipo::Alb, Tipo::Pres, 1}, Signo{Tipo::Fact, Tipo::Pres, 1}, Signo{Tipo::Reps, Tipo::Pres, 0},
                           Signo{Tipo::Fact, Tipo::Alb, 0}, Signo{Tipo::Fact, Tipo::Reps, 0}, Signo{Tipo::Fact, Tipo::Ticket, 0},
                           Signo{Tipo::ACompra, Tipo::Ped, -1}, Signo{Tipo::Compras, Tipo::Ped, -1},
                           Signo{Tipo::Compras, Tipo::ACompra, 0}, Signo{Tipo::Pres, Tipo::Alb, 0},
                           Signo{Tipo::Fact, Tipo::Compras, 0}})
        EXPECT_EQ(pasar::signo(s.destino, s.origen), s.signo)
            << documentos::codigo(s.origen).toStdString() << "->" << documentos::codigo(s.destino).toStdString();
    struct Nombre {
        const char* texto;
        std::optional<Tipo> tipo;
        const char* caption;
    };
    for (const Nombre& n : {Nombre{"Factura", Tipo::Fact, "Facturas"}, Nombre{"Parte de Reparación", Tipo::Reps, "Partes de Reparación"},
                            Nombre{"Albarán de Compra", Tipo::ACompra, "Albarán de compra"},
                            Nombre{"Factura de Compra", Tipo::Compras, "Facturas de compra"}}) {
        const auto d = pasar::destino(QString::fromUtf8(n.texto));
        ASSERT_TRUE(d) << n.texto;
        EXPECT_EQ(d->tipo, n.tipo);
        EXPECT_EQ(d->caption, QString::fromUtf8(n.caption));
    }
    ASSERT_TRUE(pasar::destino("Recibo"));
    // A receipt is a valid target but no kind of document, so there is a result with an empty
    // tipo. An unknown text gives no result at all, and callers have to tell the two apart.
    EXPECT_FALSE(pasar::destino("Recibo")->tipo);
    // The text must match in full: another case, a trailing blank or extra letters are enough to
    // find no target.
    for (const char* t : {"", "factura", "Factura ", "Facturita"})
        EXPECT_FALSE(pasar::destino(QString::fromUtf8(t))) << t;
}

// Ticket prices include the tax and invoice prices do not, so nuevoDesde() divides them: 12.10 /
// 1.21 = 10.00, and two units make 20.00.
TEST_F(PasarDocumento, UnTicketEnFacturaQuitaLosImpuestosDeLosPrecios) {
    documentos::Documento t = documento(Tipo::Ticket, 3, {linea("A1", "2", "12.10"), linea("A2", "1", "10.52")}, "",
                                        "02/02/2025");
    // The printed mark and the link are set on purpose, to show below that the new document does
    // not inherit them.
    t.boImpreso = true;
    t.Envio = "x";
    const documentos::Documento f = pasar::nuevoDesde(t, Tipo::Fact, QDate(2026, 5, 10), 125, "", 21, 0, "1");
    EXPECT_EQ(f.tipo, Tipo::Fact);
    // The ticket's own sale already counted, so the invoice made from it carries the sign 0.
    EXPECT_EQ(f.Corrector, 0);
    EXPECT_EQ(f.numero, 125);
    EXPECT_EQ(f.fecha, "10/05/2026");
    EXPECT_FALSE(f.boImpreso);
    EXPECT_TRUE(f.Envio.isEmpty());
    EXPECT_EQ(f.porcIva, 21);
    EXPECT_EQ(f.lineas.at(0).precio, "10.00");
    EXPECT_EQ(f.lineas.at(0).total, "20.00");
    // 10.52 / 1.262 with the surcharge.
    const documentos::Documento r = pasar::nuevoDesde(t, Tipo::Fact, QDate(2026, 5, 10), 1, "", 21, 5.2, "1");
    EXPECT_EQ(r.lineas.at(1).precio, "8.34");
    EXPECT_EQ(r.porcRecargo, 5.2);
    // Into a delivery note the ticket keeps its prices.
    const documentos::Documento a = pasar::nuevoDesde(t, Tipo::Alb, QDate(2026, 5, 10), 1, "", 21, 0, "1");
    EXPECT_EQ(a.lineas.at(0).precio, "12.10");
}

// Passing saves the new document and writes its number into the source. The source is known by
// kind, number, year and series, and two quotes with number 40 show that the series counts.
TEST_F(PasarDocumento, ElEnlaceNombraElNumeroGuardadoSoloEnLaSerieDeLaVentana) {
    articulo("A1", 10);
    documentos::Documento p = documento(Tipo::Pres, 40, {linea("A1", "2")}, "", "03/03/2025");
    ASSERT_TRUE(guarda(p, -1, 2025).resultado);
    documentos::Documento pb = documento(Tipo::Pres, 40, {linea("A1", "2")}, "B", "03/03/2025");
    ASSERT_TRUE(guarda(pb, -1, 2025).resultado);
    // Invoice 125 exists: the proposal 125 is taken, the save takes 126.
    ASSERT_TRUE(guarda(documento(Tipo::Fact, 125)).resultado);
    const documentos::Documento nuevo = pasar::nuevoDesde(p, Tipo::Fact, QDate(2026, 5, 10), 125, "", 21, 0, "1");
    const pasar::Paso r = pasar::guarda(nuevo, {Tipo::Pres, 40, 2025, ""});
    ASSERT_TRUE(r.resultado) << r.resultado.completo().toStdString();
    EXPECT_EQ(r.numero, 126);
    // The new invoice goes into the year of its own date, while the link is written into the file
    // of the quote, 2025. One passing therefore changes two year files.
    EXPECT_EQ(r.ano, 2026);
    EXPECT_TRUE(r.enlazado);
    EXPECT_EQ(envio(Tipo::Pres, 40, "", 2025).toString(), "Fact126");
    EXPECT_TRUE(envio(Tipo::Pres, 40, "B", 2025).isNull());
    EXPECT_EQ(cuenta("GralFact", "Numero = 126"), 1);
    // A quote into an invoice takes the stock out.
    EXPECT_EQ(existencias("A1").toDouble(), 8);
    // A purchase delivery note gives the ACompra link.
    documentos::Documento ped = documento(Tipo::Ped, 3);
    ASSERT_TRUE(guarda(ped).resultado);
    const pasar::Paso a =
        pasar::guarda(pasar::nuevoDesde(ped, Tipo::ACompra, QDate(2026, 5, 10), 7, "", 21, 0, "1"), {Tipo::Ped, 3, 2026, ""});
    ASSERT_TRUE(a.resultado);
    // The link is the code of the new kind followed by the number it was saved under. Number 7 was
    // free, so here the proposal was kept.
    EXPECT_EQ(envio(Tipo::Ped, 3).toString(), "ACompra7");
    // Never saved: a new document, no link.
    const pasar::Paso s = pasar::guarda(pasar::nuevoDesde(ped, Tipo::Compras, QDate(2026, 5, 10), 1, "", 21, 0, "1"),
                                        {Tipo::Ped, -1, 2026, ""});
    ASSERT_TRUE(s.resultado);
    EXPECT_FALSE(s.enlazado);
}

// The link cannot be written because the year of the source is read-only. The new invoice must
// then not remain either, or it would exist without its source knowing of it.
TEST_F(PasarDocumento, UnAnoDeSoloLecturaNoGuardaNiEnlazaNada) {
    documentos::Documento p = documento(Tipo::Pres, 40, {}, "", "03/03/2025");
    ASSERT_TRUE(guarda(p, -1, 2025).resultado);
    // A fingerprint of the target's file, which stays writable throughout, so an invoice left
    // behind in it would show as a change.
    const QByteArray antes = prueba::huella(QStringLiteral("2026.mdb"));
    pasar::Paso r;
    {
        // The inner block ends the read-only state before the checks below.
        prueba::SoloLectura ro(prueba::ruta(QStringLiteral("2025.mdb")));
        // Some accounts and file systems write in spite of the read-only mark; there the test
        // would prove nothing, so it is skipped.
        if (!ro.hecho())
            GTEST_SKIP() << "this file system cannot make a file read-only for this account";
        r = pasar::guarda(pasar::nuevoDesde(p, Tipo::Fact, QDate(2026, 5, 10), 1, "", 21, 0, "1"),
                          {Tipo::Pres, 40, 2025, ""});
    }
    EXPECT_FALSE(r.resultado);
    EXPECT_FALSE(r.resultado.texto.isEmpty());
    EXPECT_TRUE(envio(Tipo::Pres, 40, "", 2025).isNull());
    EXPECT_EQ(prueba::huella(QStringLiteral("2026.mdb")), antes);
}

// The box works on whatever the document window holds, so a saved quote is opened first and each
// way out is tried on it: unknown text, receipt, invoice and unsaved document.
TEST_F(PasarDocumento, LaCajaSobreLaVentanaDelDocumento) {
    prueba::copiaFicherosEnviados();
    documentos::Documento p = documento(Tipo::Pres, 40, {}, "", "03/03/2025");
    p.tercero.Nombre = "Ana";
    ASSERT_TRUE(guarda(p, -1, 2025).resultado);
    ASSERT_TRUE(abreDocumento::abre({Tipo::Pres, 0, "Presupuestos", 2025, "", 40}));
    // A text that names no target: the message, nothing passed.
    EXPECT_FALSE(frmPasar::Confirma_Paso("Facturita"));
    EXPECT_TRUE(guion().seMostro(pasar::kSinTipo));
    EXPECT_TRUE(envio(Tipo::Pres, 40, "", 2025).isNull());
    EXPECT_EQ(cuenta("GralPres"), 0);
    // The receipt without its window yet.
    EXPECT_TRUE(frmPasar::Confirma_Paso("Recibo"));
    EXPECT_TRUE(guion().seMostro(pasar::kSinRecibos));
    int llamadas = 0;
    // The hook receives the document, the number it was saved under and its year. Returning true
    // makes the box report the receipt as passed; without a hook the call above only said that
    // there are no receipts.
    pasar::enganches().pasaARecibo = [&](const documentos::Documento& d, qint64 guardado, int ano) {
        ++llamadas;
        EXPECT_EQ(d.numero, 40);
        EXPECT_EQ(guardado, 40);
        EXPECT_EQ(ano, 2025);
        return true;
    };
    EXPECT_TRUE(frmPasar::Confirma_Paso("Recibo"));
    EXPECT_EQ(llamadas, 1);
    EXPECT_TRUE(guion().seMostro(pasar::kPasadoARecibo));
    EXPECT_TRUE(envio(Tipo::Pres, 40, "", 2025).isNull());  // the receipt's save links it
    // Through the box: "Factura" accepted.
    guion().responde(QString("Factura"));
    frmPasar::Entrar();
    EXPECT_TRUE(guion().seMostro(pasar::kPasado));
    frmUniversal* w = frmUniversal::abierta();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Facturas");
    EXPECT_EQ(frmUniversal::estado().Nombre_Form, "Fact");
    // After the passing the window shows the new invoice, the first one of 2026, and no longer the
    // quote of 2025.
    EXPECT_EQ(frmUniversal::estado().Ano_Actual, 2026);
    EXPECT_EQ(frmUniversal::estado().ID_Actual, 1);
    EXPECT_EQ(w->cabecera().cmbClientes->currentText(), "Ana");
    EXPECT_EQ(envio(Tipo::Pres, 40, "", 2025).toString(), "Fact1");
    // A new document not saved: the question; No passes nothing.
    (void)frmUniversal::Abre(Tipo::Alb);
    guion().responde(false);
    EXPECT_FALSE(frmPasar::Confirma_Paso("Factura"));
    EXPECT_TRUE(guion().seMostro(pasar::kSinGuardar));
    // Still the one invoice made through the box: the No stopped the passing before anything was
    // stored.
    EXPECT_EQ(cuenta("GralFact"), 1);
}

}  // namespace
