// The client of a document: the record named in the client box gives the
// price level, the payment method and the account; names shared by two
// clients go to the locator and the pick is applied whole; repair orders
// offer the client's appliances.

#include "tests/documents/universal_prueba.h"

#include "core/ajustes/conf_gral.h"
#include "core/datos/aperturas.h"
#include "core/datos/esquema_catalogo.h"
#include "documents/ventana/cabecera_universal.h"
#include "documents/ventana/finales_universal.h"
#include "documents/ventana/lineas_universal.h"
#include "documents/documento/tercero_documento.h"
#include "masters/clientes/clientes.h"
#include "masters/clientes/frmLocClientes.h"
#include "platform/ui/dialogos_guion.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using namespace documentos;

// The stored account is the 20 digits followed by the four-character prefix, and the text turns
// this round: the last four characters go first, then the digits in groups of 4, 4, 2 and 10, so
// "12345678901234567890ES12" reads "ES12 1234 5678 90 1234567890". The bank brings its own leading
// space and parentheses, which is why a null account with "Caixa" gives " (Caixa)" and both empty
// give an empty text.
TEST(TerceroDocumento, TextoDeLaCuenta) {
    struct Caso {
        // Held as a QVariant so that the table can pass a null account as well as a string.
        QVariant ccc;
        const char* banco;
        const char* texto;
    };
    const Caso casos[] = {
        {QStringLiteral("12345678901234567890ES12"), "", "ES12 1234 5678 90 1234567890"},
        {QStringLiteral("12345678901234567890ES12"), "Caixa", "ES12 1234 5678 90 1234567890 (Caixa)"},
        {QVariant(), "Caixa", " (Caixa)"},
        {QVariant(), "", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(terceroDocumento::textoCuenta(c.ccc, QString::fromUtf8(c.banco)), QString::fromUtf8(c.texto));
}

// Calls aplica directly, without a window: it takes the search result and the present level,
// method and account, and returns all three as they should become. The cases fix the rule for the
// account: it is replaced only for a client, and only when the payment box ends up with a method,
// whether the client's own or the one already there.
TEST(TerceroDocumento, LoQueCambiaEnElDocumento) {
    clientes::Cliente conTodo;
    conTodo.NivelPrec = 3;
    conTodo.FormaPago = QStringLiteral("Giro");
    conTodo.CCC = QStringLiteral("12345678901234567890ES12");
    // Has an account but no method; its price level stays at the default, and the cases that use
    // it expect level 1.
    clientes::Cliente sinForma;
    sinForma.CCC = conTodo.CCC;
    struct Caso {
        const char* que;
        terceroDocumento::Busqueda b;
        const char* forma;  // the payment box before
        // The level expected afterwards, and for the cases without a client also the level passed
        // in.
        int nivel;
        const char* formaDespues;
        const char* cuentaDespues;
    };
    const Caso casos[] = {
        {"not found: nothing changes", {}, "Caja", 1, "Caja", "antes"},
        {"level, method and account", {true, false, conTodo, QStringLiteral("Giro")}, "", 3, "Giro",
         "ES12 1234 5678 90 1234567890"},
        {"no method, empty box: the account is not touched", {true, false, sinForma, QString()}, "", 1, "", "antes"},
        {"no method: the box keeps its method and takes the account", {true, false, sinForma, QString()}, "Caja", 1,
         "Caja", "ES12 1234 5678 90 1234567890"},
        {"a supplier: only the method", {true, false, std::nullopt, QStringLiteral("Pagaré")}, "", 5, "Pagaré", "antes"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // A found client goes in with level 9, which no case expects, so a level left unapplied
        // shows: the "Giro" case enters at 9 and must leave at 3. The others enter with their own
        // level and must keep it, as the supplier does with 5.
        const terceroDocumento::Aplicado a =
            terceroDocumento::aplica(c.b, c.b.encontrado && c.b.cliente ? 9 : c.nivel, QString::fromUtf8(c.forma),
                                     QStringLiteral("antes"));
        EXPECT_EQ(a.NivelPrec, c.nivel);
        EXPECT_EQ(a.forma, QString::fromUtf8(c.formaDespues));
        EXPECT_EQ(a.cuenta, QString::fromUtf8(c.cuentaDespues));
    }
}

class ClienteUniversal : public prueba::Universal {
protected:
    // The base set-up runs first; both schema steps must then be in place before a test calls
    // cliente(), whose INSERT fills the price level and account columns.
    void SetUp() override {
        Universal::SetUp();
        db::Base v = ventas();
        esquema::aplica(v, esquema::ventasCuentaBancaria());
        esquema::aplica(v, esquema::ventasNivelPrecios());
    }
    // Each client gets the same account and bank, so the expected account text is the same for
    // all; level, method and street are what tell them apart. A failed ASSERT leaves only this
    // helper and not the calling test.
    static void cliente(const char* codigo, const char* nombre, int nivel, const char* forma, const char* calle) {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre, NivelPrec, [Datos Bancarios], CCC, "
                                             "Banco, Calle) VALUES (?, ?, ?, ?, '12345678901234567890ES12', 'Caixa', ?)"),
                              {QString::fromLatin1(codigo), QString::fromUtf8(nombre), nivel, QString::fromUtf8(forma),
                               QString::fromUtf8(calle)}))
            << v.ultimoError().toStdString();
    }
    static void repiten(bool si) {
        ConfGral c = ConfGral::porDefecto();
        // The stored value runs opposite to the argument: true writes "0" and false writes "1".
        c.fija(2, 1, si ? QStringLiteral("0") : QStringLiteral("1"));
        ASSERT_TRUE(c.Graba_Conf_Gral());
    }
    // The name typed into the client box, then the box left with Enter.
    static void teclea(frmUniversal& w, const QString& nombre) {
        QComboBox* c = w.cabecera().cmbClientes;
        c->setFocus();
        QApplication::processEvents();
        // With the old text selected the typed name replaces it; otherwise a second "Ana" would be
        // added to the first.
        c->lineEdit()->selectAll();
        tecleaYEnter(nombre);
    }
};

TEST_F(ClienteUniversal, ElClienteDelNombreDaNivelFormaDePagoYCuenta) {
    cliente("1", "Ana", 3, "Giro", "Mayor 1");
    frmUniversal& w = abre(Tipo::Fact);
    teclea(w, QStringLiteral("Ana"));
    // A reference to the live state, so later checks through it see what the window has changed
    // since.
    const EstadoUniversal& e = frmUniversal::estado();
    EXPECT_EQ(e.documento.NivelPrec, 3);
    EXPECT_EQ(w.finales().txtFPago->currentText(), QStringLiteral("Giro"));
    EXPECT_EQ(w.finales().txtCCC->text(), QStringLiteral("ES12 1234 5678 90 1234567890 (Caixa)"));
    EXPECT_EQ(e.Cliente_Entrada, QStringLiteral("Ana"));
    // Leaving the box unchanged applies nothing again.
    w.finales().txtFPago->setEditText(QStringLiteral("Caja"));
    // Applying the client a second time would put "Giro" back over the "Caja" set by hand.
    teclea(w, QStringLiteral("Ana"));
    EXPECT_EQ(w.finales().txtFPago->currentText(), QStringLiteral("Caja"));
    // A name held by one client is settled without any dialog.
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());
}

// The two clients differ in level, method and street, so a pick that replaced only some of the
// values would leave a mixture that the checks after it notice.
TEST_F(ClienteUniversal, DosClientesDelMismoNombreVanAlLocalizadorYSeAplicaElElegido) {
    repiten(true);
    cliente("1", "Ana", 2, "Giro", "Mayor 1");
    cliente("2", "Ana", 4, "Caja", "Nueva 2");
    frmUniversal& w = abre(Tipo::Fact);
    teclea(w, QStringLiteral("Ana"));
    frmLocClientes* loc = &ui::ventana<frmLocClientes>();
    ASSERT_TRUE(loc->isVisible()) << "the locator opens on the name";
    EXPECT_TRUE(loc->Label2()->isVisible());
    const EstadoUniversal& e = frmUniversal::estado();
    EXPECT_EQ(e.documento.NivelPrec, 4) << "until the pick, the second";
    // The pick: the first Ana, whole.
    db::Base v = ventas();
    // Loaded by its code, because the name "Ana" fits both records.
    const std::optional<clientes::Cliente> primera = clientes::carga(v, QStringLiteral("1")).cliente;
    ASSERT_TRUE(primera);
    // The pick is handed straight to the window instead of being made in the locator's list. The
    // level must go from 4 to 2, and the method from the second client's "Caja" to "Giro".
    w.recibeCliente(*primera);
    EXPECT_EQ(e.documento.NivelPrec, 2);
    EXPECT_EQ(e.documento.tercero.Calle, QStringLiteral("Mayor 1"));
    EXPECT_EQ(e.documento.clienteAplicado, QStringLiteral("Ana"));
    EXPECT_EQ(w.finales().txtFPago->currentText(), QStringLiteral("Giro"));
    EXPECT_EQ(w.cabecera().cmbClientes->currentText(), QStringLiteral("Ana"));
}

TEST_F(ClienteUniversal, UnaReparacionOfreceLosAparatosDelClienteConocido) {
    cliente("1", "Ana", 1, "", "Mayor 1");
    QStringList pedidos;
    // Stands in for the appliance selection: it notes the client asked for and answers at once,
    // inside the opening call. It captures the local list by reference, so borraTodo at the end
    // has to remove it before that list is destroyed.
    aperturas::registra(receptorAparato::kAbreSeleccion, [&pedidos] {
        const receptorAparato::Peticion& p = receptorAparato::peticion();
        pedidos << p.cliente;
        EXPECT_FALSE(p.receptor->aceptaAparatoNuevo()) << "a new appliance comes with the repair orders";
        p.receptor->recibeAparato({QStringLiteral("SN-1"), QStringLiteral("Lavadora"), QStringLiteral("Fagor"),
                                   QStringLiteral("F-10")});
    });
    frmUniversal& w = abre(Tipo::Reps);
    teclea(w, QStringLiteral("Ana"));
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("Ana")});
    const DatosReparacion& r = frmUniversal::estado().documento.reparacion;
    // Joined with bars so that one comparison catches a missing field as well as two swapped ones.
    EXPECT_EQ(r.NSerie + u'|' + r.Tipo + u'|' + r.marca + u'|' + r.Modelo, QStringLiteral("SN-1|Lavadora|Fagor|F-10"));
    // A name not on file asks to register it and offers no appliance.
    entorno::dialogos().responde(2);
    // The answer is queued before the typing because the dialog comes up while the name is being
    // entered.
    teclea(w, QStringLiteral("Nadie"));
    // The one request is still the one made for "Ana".
    EXPECT_EQ(pedidos.size(), 1);
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("frmYesNoMem")));
    aperturas::borraTodo();
}

}  // namespace
