// The document window over the document storage, as a shop user meets it:
// an invoice typed with the keyboard alone (a new client through the quick
// client box), accepted with F6, found again by its number, edited and
// deleted, with the stock and the counters after each step; the right to
// change stored documents; a save that fails half-way.

#include "tests/documents/universal_prueba.h"

#include "core/datos/bases.h"
#include "core/dialogos/preguntas_recordadas.h"
#include "core/principal/documentos_en_uso.h"
#include "documents/almacen/almacen_documento.h"
#include "documents/ventana/cabecera_universal.h"
#include "documents/numeracion/contadores.h"
#include "documents/ventana/finales_universal.h"
#include "documents/ventana/lineas_universal.h"
#include "masters/clientes/frmDatosClis.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos_guion.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace documentos;

// Joins the window to the files behind it: the helpers type into the window as a user would, then
// read stock, counters and year tables straight from the databases, so a test can tell what is
// shown from what is stored.
class UniversalAlmacen : public prueba::UniversalGuardado {
protected:
    // The base goes first: it creates the 2026 database and starts the session without users that
    // the tests work under.
    void SetUp() override {
        UniversalGuardado::SetUp();
        // These documents are accepted unprinted: the print question is
        // answered No once and for all, as a user may tell it to.
        ASSERT_TRUE(preguntas::Graba_Respuesta(
            QStringLiteral("No se han impreso los datos. ¿Desea imprimirlos ahora?"), ui::kTituloAtencion,
            preguntas::kNo));
    }

    // The qualified name is needed, because the fixture's own abre, which opens the window, hides
    // the function of the namespace.
    static db::Base deAno() { return prueba::abre(QStringLiteral("2026.mdb")); }
    static QVariant delAno(const QString& sql) {
        db::Base b = deAno();
        return b.consultaValor(sql);
    }
    static QVariant stock(const char* codigo) {
        return valor(QStringLiteral("SELECT Existencias FROM Arts WHERE CBarras = ?"), {QString::fromLatin1(codigo)});
    }
    // The last invoice number used in the series the window is on. It reads the invoice counter
    // whatever document type is open.
    static qint64 contador() {
        return contadores::ultimoNumero(QStringLiteral("Fact"), frmUniversal::estado().documento.serie);
    }
    // Puts the client on file beforehand, so that typing its name does not lead to the quick
    // client box. The code is fixed at 7, so it is meant for one client per test.
    static void cliente(const char* nombre) {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre) VALUES ('7', ?)"),
                              {QString::fromUtf8(nombre)}));
    }
    // A line typed in the entry row: code, units, Enter through the rest.
    static void lineaTecleada(frmUniversal& w, const char* codigo, const char* unidades) {
        // Keys go to whatever holds the focus, and Qt reports no focus widget while no window of
        // the program is active, so the window is activated before each line.
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        w.lineas().cmbCodigo->setFocus();
        QApplication::processEvents();
        tecleaYEnter(QString::fromLatin1(codigo));
        tecleaYEnter(QString::fromLatin1(unidades));
        tecleaYEnter(QString());  // price as found
        tecleaYEnter(QString());  // no discount
        tecleaYEnter(QString());  // total
        // Focus back on the code box shows that the row went through to its end. A failed ASSERT
        // here leaves only this helper, not the test that called it.
        ASSERT_EQ(foco(), w.lineas().cmbCodigo);
    }
    // The number typed into the number box and left with Enter.
    static void buscaNumero(frmUniversal& w, const QString& numero) {
        QLineEdit* n = w.cabecera().txtNumero;
        n->setFocus();
        QApplication::processEvents();
        // Selected so that the typed number replaces the one in the box instead of being inserted
        // beside it.
        n->selectAll();
        tecleaYEnter(numero);
    }
    static void f6() {
        QTest::keyClick(foco(), Qt::Key_F6);
        QApplication::processEvents();
    }
    // Every message since the dialog log was last cleared, oldest first. Questions are of another
    // class and are not listed. A test that expects a second message alone has to call reinicia()
    // before it.
    static QStringList errores() {
        QStringList r;
        for (const ui::Llamada& l : entorno::dialogos().llamadas())
            if (l.clase == ui::Clase::Mensaje)
                r << l.texto;
        return r;
    }
};

TEST_F(UniversalAlmacen, UnaFacturaSeTecleaSeAceptaSeBuscaSeCorrigeYSeElimina) {
    frmUniversal& w = abre(Tipo::Fact);
    // A reference to the shared state, so it follows the window through each save, search and
    // deletion below.
    EstadoUniversal& e = frmUniversal::estado();
    ASSERT_EQ(foco(), w.cabecera().cmbClientes);
    // A client not on file: asked, then typed in the quick client box.
    entorno::dialogos().responde(1);
    // Both replies are set up before Enter, since the question and the box are answered while that
    // key is being handled. This one builds a real client box in place of the dialog, fills in the
    // street and accepts it with F6; the true it returns tells the window that the box was
    // accepted.
    entorno::dialogos().respondeCon([&w] {
        frmDatosClis caja;
        caja.prepara(w, false, {QStringLiteral("Ana Souto")}, QString());
        caja.show();
        QLineEdit* calle = caja.findChild<QLineEdit*>(QStringLiteral("txtCalle"));
        EXPECT_NE(calle, nullptr);
        if (calle)
            QTest::keyClicks(calle, QStringLiteral("Rua Nova 3"));
        QTest::keyClick(&caja, Qt::Key_F6);
        return QVariant(true);
    });
    tecleaYEnter(QStringLiteral("Ana Souto"));
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("Datos del Cliente")));
    EXPECT_EQ(valor(QStringLiteral("SELECT Calle FROM Clientes WHERE Nombre = 'Ana Souto'")).toString(),
              QStringLiteral("Rua Nova 3"));
    // The street typed in the box has to reach the open document as well as the client's record.
    EXPECT_EQ(e.documento.tercero.Calle, QStringLiteral("Rua Nova 3"));
    EXPECT_EQ(w.cabecera().cmbClientes->currentText(), QStringLiteral("Ana Souto"));
    EXPECT_GE(w.cabecera().cmbClientes->findText(QStringLiteral("Ana Souto")), 0) << "the new client joins the list";

    lineaTecleada(w, "p1", "2");
    ASSERT_EQ(e.documento.lineas.size(), 1);
    // Taken before the save because the counter moves only when the document is accepted; the
    // number on screen until then is just a proposal. Below, the window already offers n + 1 while
    // the counter stands at n.
    const qint64 antes = contador();
    f6();
    EXPECT_EQ(errores(), QStringList());
    EXPECT_EQ(stock("P1").toDouble(), 1) << "3 less the 2 sold";
    EXPECT_EQ(contador(), antes + 1);
    const qint64 n = antes + 1;
    EXPECT_EQ(delAno(QStringLiteral("SELECT Cliente || '|' || Calle FROM GralFact WHERE Numero = %1").arg(n)).toString(),
              QStringLiteral("Ana Souto|Rua Nova 3"));
    // The window holds the next new document.
    EXPECT_EQ(e.ID_Actual, -1);
    EXPECT_EQ(w.cabecera().txtNumero->text(), QString::number(n + 1));
    // A cleared grid still counts one row, so 1 here does not mean that a line was left behind.
    EXPECT_EQ(w.lineas().Grid().Rows(), 1);
    EXPECT_EQ(w.cabecera().cmbClientes->currentText(), QString());

    // Found again by its number.
    buscaNumero(w, QString::number(n));
    EXPECT_EQ(e.ID_Actual, n);
    EXPECT_EQ(w.cabecera().cmbClientes->currentText(), QStringLiteral("Ana Souto"));
    EXPECT_EQ(w.lineas().Grid().TextMatrix(0, 1), QStringLiteral("P1"));
    // A stored document can be deleted.
    EXPECT_TRUE(w.finales().butEliminar->isVisible());
    EXPECT_FALSE(w.finales().butRestaurar->isVisible());

    // Edited: one more line of an untracked article, saved again.
    lineaTecleada(w, "s1", "1");
    f6();
    EXPECT_EQ(errores(), QStringList());
    // 3 less 2 is still 1: had the second save taken the first line out again, the stock would be
    // -1.
    EXPECT_EQ(stock("P1").toDouble(), 1) << "saving again moves nothing twice";
    EXPECT_TRUE(stock("S1").isNull()) << "an untracked article keeps its stock";
    EXPECT_EQ(contador(), n) << "no new number for a stored document";
    // Two lines under one header: saving a stored document replaces its rows instead of adding a
    // second copy.
    EXPECT_EQ(delAno(QStringLiteral("SELECT COUNT(*) FROM DetFact WHERE Numero = %1").arg(n)).toInt(), 2);
    EXPECT_EQ(delAno(QStringLiteral("SELECT COUNT(*) FROM GralFact")).toInt(), 1);

    // Deleted: the stock comes back, the number stays on screen.
    buscaNumero(w, QString::number(n));
    ASSERT_EQ(e.ID_Actual, n);
    // The answer is prepared before the click, because the question is asked and answered inside
    // it.
    entorno::dialogos().responde(true);
    w.finales().butEliminar->click();
    QApplication::processEvents();
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("¿ Desea eliminar la ficha actual ?")));
    // The 2 units of the deleted line go back on top of the 1 left.
    EXPECT_EQ(stock("P1").toDouble(), 3);
    EXPECT_EQ(delAno(QStringLiteral("SELECT COUNT(*) FROM GralFact")).toInt(), 0);
    EXPECT_EQ(delAno(QStringLiteral("SELECT COUNT(*) FROM DetFact")).toInt(), 0);
    EXPECT_EQ(contador(), n) << "a counter is never lowered";
    EXPECT_EQ(e.ID_Actual, -1);
    // The window now holds an unsaved document, as the -1 shows, that still carries n and not n +
    // 1.
    EXPECT_EQ(w.cabecera().txtNumero->text(), QString::number(n));
    EXPECT_EQ(errores(), QStringList());
}

TEST_F(UniversalAlmacen, SinElPermiso10NoSeCambiaUnDocumentoGuardadoPeroSeGuardaUnoNuevo) {
    cliente("Ana");
    // Ten digits, one for each right: all are granted but the tenth. The session starts before the
    // window opens and replaces the one without users made in SetUp.
    frmVendedores::iniciaSesion(QStringLiteral("Luis"), QStringLiteral("1111111110"));
    // Clears the log, so that errores() lists just what this test provokes.
    entorno::dialogos().reinicia();
    frmUniversal& w = abre(Tipo::Fact);
    EstadoUniversal& e = frmUniversal::estado();
    tecleaYEnter(QStringLiteral("Ana"));
    lineaTecleada(w, "p1", "1");
    // Read before F6, since accepting puts the next number in the box.
    const qint64 n = w.cabecera().txtNumero->text().toLongLong();
    f6();
    EXPECT_EQ(errores(), QStringList()) << "a new document needs no right";
    EXPECT_EQ(stock("P1").toDouble(), 2);

    buscaNumero(w, QString::number(n));
    ASSERT_EQ(e.ID_Actual, n);
    lineaTecleada(w, "p1", "1");
    f6();
    EXPECT_EQ(errores(), QStringList{almacen::kSinPermiso});
    // 3 less the 1 of the first save. Had the refused line been taken out too, it would be 1.
    EXPECT_EQ(stock("P1").toDouble(), 2) << "nothing stored";
    EXPECT_EQ(delAno(QStringLiteral("SELECT COUNT(*) FROM DetFact")).toInt(), 1);
    EXPECT_EQ(e.ID_Actual, n) << "the window keeps the document";
    // The refused line stays on screen, 2 lines against the 1 on file, so the user's typing is not
    // lost.
    EXPECT_EQ(e.documento.lineas.size(), 2);

    // Without clearing the log, the refusal of the save would still be listed and the next check
    // would find two messages.
    entorno::dialogos().reinicia();
    w.finales().butEliminar->click();
    EXPECT_EQ(errores(), QStringList{almacen::kSinPermiso});
    EXPECT_EQ(delAno(QStringLiteral("SELECT COUNT(*) FROM GralFact")).toInt(), 1);
}

TEST_F(UniversalAlmacen, UnGuardadoQueFallaDejaFicherosYVentanaComoEstaban) {
    cliente("Ana");
    frmUniversal& w = abre(Tipo::Fact);
    EstadoUniversal& e = frmUniversal::estado();
    tecleaYEnter(QStringLiteral("Ana"));
    lineaTecleada(w, "p1", "1");
    lineaTecleada(w, "s1", "1");
    {
        // From the second line on the year database refuses writes, as a
        // file turned read-only under the save would.
        db::Base b = deAno();
        // The trigger lets P1 in and stops at S1, so the save breaks after part of it has been
        // written. In SQLite, ABORT undoes just the failing statement; the earlier rows go away
        // only if the save rolls them back itself, which is what the counts below check.
        ASSERT_TRUE(b.ejecuta(QStringLiteral("CREATE TRIGGER solo_lectura BEFORE INSERT ON DetFact WHEN NEW.CBarras = "
                                             "'S1' BEGIN SELECT RAISE(ABORT, 'attempt to write a readonly database'); END")));
    }
    const qint64 numero = w.cabecera().txtNumero->text().toLongLong();
    const qint64 antes = contador();
    // A copy, not a reference: e.documento is the live state and comparing it with itself would
    // prove nothing.
    const Documento enPantalla = e.documento;
    f6();
    const QStringList m = errores();
    // One message and no more; its wording is left open.
    ASSERT_EQ(m.size(), 1);
    EXPECT_FALSE(m[0].isEmpty());
    // Stock, counter and document must go back together: P1 stays at 3 and not 2, the number is
    // not used up, and neither header nor lines remain.
    EXPECT_EQ(stock("P1").toDouble(), 3);
    EXPECT_EQ(contador(), antes);
    EXPECT_EQ(delAno(QStringLiteral("SELECT COUNT(*) FROM GralFact")).toInt(), 0);
    EXPECT_EQ(delAno(QStringLiteral("SELECT COUNT(*) FROM DetFact")).toInt(), 0);
    EXPECT_EQ(e.ID_Actual, -1);
    EXPECT_EQ(e.documento.lineas, enPantalla.lineas);
    EXPECT_EQ(w.cabecera().txtNumero->text(), QString::number(numero));
    EXPECT_EQ(w.cabecera().cmbClientes->currentText(), QStringLiteral("Ana"));
    // Rows count from 0, so row 1 is the second line, the one whose insert failed.
    EXPECT_EQ(w.lineas().Grid().TextMatrix(1, 1), QStringLiteral("S1"));
}

// Stored invoices 1 and 2 and a delivery note 12 passed into invoice 1.
class NavegacionUniversal : public UniversalAlmacen {
protected:
    void SetUp() override {
        UniversalAlmacen::SetUp();
        // Stored directly through the storage, without the window, so each test starts from a
        // fresh one. The -1 is the same mark ID_Actual carries for a document not yet stored.
        // These documents have no lines, so the stock of the articles is untouched.
        for (qint64 n : {1, 2}) {
            Documento d = almacen::nuevo(Tipo::Fact, 1, QString(""), n);
            d.tercero.Nombre = QStringLiteral("Cliente %1").arg(n);
            d.fecha = QStringLiteral("02/03/2026");
            ASSERT_TRUE(almacen::guarda(d, {-1, 2026}).resultado);
        }
        Documento a = almacen::nuevo(Tipo::Alb, 1, QString(""), 12);
        a.tercero.Nombre = QStringLiteral("Del albarán");
        ASSERT_TRUE(almacen::guarda(a, {-1, 2026}).resultado);
        db::Base b = deAno();
        // The link is the document type followed by its number, written on the delivery note
        // alone. Both directions are read from it: invoice 1 shows note 12 as its origin, and note
        // 12 shows invoice 1 as its destination.
        ASSERT_TRUE(b.ejecuta(QStringLiteral("UPDATE GralAlb SET Envio = 'Fact1' WHERE Numero = 12")));
    }
};

TEST_F(NavegacionUniversal, LasFlechasElNumeroYLosEnlaces) {
    frmUniversal& w = abre(Tipo::Fact);
    EstadoUniversal& e = frmUniversal::estado();
    CabeceraUniversal& c = w.cabecera();
    // Invoices 1 and 2 are stored, so 3 is the next one offered.
    EXPECT_EQ(c.txtNumero->text(), QStringLiteral("3"));
    struct Paso {
        QPushButton* boton;
        qint64 id;  // -1: a new document
        const char* numero;
        const char* cliente;
    };
    // Each step starts from where the one before it stopped, so the order matters. Picture4 goes
    // down and stays at the lowest document; Picture5 goes up and, past the highest stored number,
    // 2, leads to a new document numbered 3.
    const Paso pasos[] = {
        {c.Picture4, 2, "2", "Cliente 2"}, {c.Picture4, 1, "1", "Cliente 1"},
        {c.Picture4, 1, "1", "Cliente 1"},  // no document lies below number 1
        {c.Picture5, 2, "2", "Cliente 2"}, {c.Picture5, -1, "3", ""},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.numero);
        p.boton->click();
        QApplication::processEvents();
        EXPECT_EQ(e.ID_Actual, p.id);
        EXPECT_EQ(c.txtNumero->text(), QString::fromLatin1(p.numero));
        EXPECT_EQ(c.cmbClientes->currentText(), QString::fromUtf8(p.cliente));
    }
    // A number that is not stored: a new document carrying it.
    buscaNumero(w, QStringLiteral("9"));
    // The box keeps the 9 that was typed rather than going back to the proposed 3.
    EXPECT_EQ(e.ID_Actual, -1);
    EXPECT_EQ(c.txtNumero->text(), QStringLiteral("9"));

    // Invoice 1 was made from delivery note 12: its origin button opens it,
    // with the delivery notes' title and stock sign.
    buscaNumero(w, QStringLiteral("1"));
    ASSERT_EQ(e.ID_Actual, 1);
    QPushButton* origen = w.finales().cmdOrigen;
    EXPECT_TRUE(origen->isVisible());
    EXPECT_EQ(origen->text(), QStringLiteral("Origen: Alb.12"));
    // Set to a wrong value on purpose: without it the check below could pass on a sign left from
    // before, and would not show that opening the delivery note sets it.
    e.Corrector = 0;
    origen->click();
    QApplication::processEvents();
    // The link is followed in the same window, which changes its title, type and sign.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Albaranes"));
    EXPECT_EQ(e.Nombre_Form, QStringLiteral("Alb"));
    EXPECT_EQ(e.ID_Actual, 12);
    EXPECT_EQ(e.Corrector, signoMenus(Tipo::Alb));
    EXPECT_EQ(c.cmbClientes->currentText(), QStringLiteral("Del albarán"));
    EXPECT_TRUE(w.finales().cmdDestino->isVisible());
    EXPECT_EQ(w.finales().cmdDestino->text(), QStringLiteral("Pasado a Fact.1"));
    w.finales().cmdDestino->click();
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Facturas"));
    EXPECT_EQ(e.ID_Actual, 1);
}

// A stored document shows its pass button while pending, whatever its side;
// once passed on, the paid box stays only on invoices.
TEST_F(NavegacionUniversal, ElPasoYLaCasillaDeCobroDeUnDocumentoGuardado) {
    // Note 13 is like the fixture's note 12 but has no link, so the two differ just in being
    // pending or passed on.
    Documento pendiente = almacen::nuevo(Tipo::Alb, 1, QString(""), 13);
    pendiente.tercero.Nombre = QStringLiteral("Pendiente");
    ASSERT_TRUE(almacen::guarda(pendiente, {-1, 2026}).resultado);
    // The sign -1 marks the purchase side, against the 1 of the sales documents.
    Documento compra = almacen::nuevo(Tipo::ACompra, -1, QString(""), 4);
    compra.tercero.Nombre = QStringLiteral("Proveedor");
    ASSERT_TRUE(almacen::guarda(compra, {-1, 2026}).resultado);

    frmUniversal& w = abre(Tipo::Alb);
    const FinalesUniversal& f = w.finales();
    buscaNumero(w, QStringLiteral("12"));
    ASSERT_EQ(frmUniversal::estado().ID_Actual, 12);
    EXPECT_FALSE(f.chCobro->isVisible()) << "a delivery note passed into an invoice";
    EXPECT_FALSE(f.Command2->isVisible());
    buscaNumero(w, QStringLiteral("13"));
    ASSERT_EQ(frmUniversal::estado().ID_Actual, 13);
    EXPECT_TRUE(f.chCobro->isVisible());
    EXPECT_TRUE(f.Command2->isVisible());
    EXPECT_EQ(f.chCobro->text(), QStringLiteral("Cobrado"));

    // From here on the checks go through c, since f was taken from the window as opened for sales.
    frmUniversal& c = abre(Tipo::ACompra);
    buscaNumero(c, QStringLiteral("4"));
    ASSERT_EQ(frmUniversal::estado().ID_Actual, 4);
    EXPECT_TRUE(c.finales().Command2->isVisible()) << "a pending purchase delivery note passes into an invoice";
    // The same box changes its caption with the side: Cobrado on a sale, Pagado on a purchase.
    EXPECT_EQ(c.finales().chCobro->text(), QStringLiteral("Pagado"));
}

TEST_F(NavegacionUniversal, UnNumeroNoGuardadoSeGuardaComoNuevoSinPisarOtro) {
    cliente("Cliente 1");
    frmUniversal& w = abre(Tipo::Fact);
    // A number not stored shows a new document; given the number of
    // stored invoice 2 it is saved under the first free one, never over it.
    buscaNumero(w, QStringLiteral("5"));
    ASSERT_EQ(frmUniversal::estado().ID_Actual, -1);
    // The search leaves the focus away from the client box, and the keys would go wherever it is.
    w.cabecera().cmbClientes->setFocus();
    tecleaYEnter(QStringLiteral("Cliente 1"));
    lineaTecleada(w, "p1", "1");
    // Set from code and not typed: no Enter leaves the box, so invoice 2 is not looked up and
    // loaded, and the window still holds a new document when F6 comes.
    w.cabecera().txtNumero->setText(QStringLiteral("2"));
    f6();
    EXPECT_EQ(errores(), QStringList());
    EXPECT_EQ(delAno(QStringLiteral("SELECT Cliente FROM GralFact WHERE Numero = 2")).toString(),
              QStringLiteral("Cliente 2"));
    EXPECT_EQ(delAno(QStringLiteral("SELECT COUNT(*) FROM GralFact")).toInt(), 3);
    // 1 and 2 are taken, so the new invoice gets 3, neither the 2 in the box nor the 5 searched
    // for. Number 1 is excluded because the fixture's invoice has the same client name.
    EXPECT_EQ(delAno(QStringLiteral("SELECT Numero FROM GralFact WHERE Cliente = 'Cliente 1' AND Numero <> 1")).toInt(), 3);
}

TEST_F(UniversalAlmacen, UnTicketNoSeAceptaSinSuVentanaDeFinDeVenta) {
    frmUniversal& w = abre(Tipo::Ticket);
    QPushButton* ok = w.finales().cmdOk;
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(ok->toolTip().isEmpty());
    // Called directly, since a disabled button ignores clicks. The method must refuse by itself,
    // with the text that the button shows as its tooltip.
    w.Finalizar();
    EXPECT_EQ(errores(), QStringList{ok->toolTip()});
    EXPECT_EQ(delAno(QStringLiteral("SELECT COUNT(*) FROM GralTicket")).toInt(), 0);
    // The commands whose windows come later stay disabled; the print
    // button reprints the ticket shown.
    for (QPushButton* b : {w.finales().Command2, w.finales().Command12, w.finales().Command13})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w.finales().Command26->isEnabled());
}

TEST_F(NavegacionUniversal, OtraSerieHaceDelGuardadoUnoNuevoDeEsaSerie) {
    {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Series (Serie, Defecto, Imprimir) VALUES ('B', 0, 0)")));
    }
    // With 40 as the last number used in series B, the next one there is 41.
    ASSERT_TRUE(contadores::fijaUltimo(40, QStringLiteral("Fact"), QStringLiteral("B")));
    frmUniversal& w = abre(Tipo::Fact);
    EstadoUniversal& e = frmUniversal::estado();
    buscaNumero(w, QStringLiteral("1"));
    ASSERT_EQ(e.ID_Actual, 1);
    w.Impon_Serie(QStringLiteral("B"));
    // Changing the series turns the stored invoice into an unsaved one, so F6 adds a document
    // instead of rewriting invoice 1.
    EXPECT_EQ(e.ID_Actual, -1);
    EXPECT_EQ(w.cabecera().txtNumero->text(), QStringLiteral("41"));
    EXPECT_EQ(w.cabecera().cmbClientes->currentText(), QStringLiteral("Cliente 1")) << "the contents stay";
    f6();
    EXPECT_EQ(delAno(QStringLiteral("SELECT Cliente FROM GralFact WHERE Numero = 41 AND Serie = 'B'")).toString(),
              QStringLiteral("Cliente 1"));
    EXPECT_EQ(delAno(QStringLiteral("SELECT COUNT(*) FROM GralFact WHERE Numero = 1")).toInt(), 1)
        << "invoice 1 stays as it was";
}

TEST_F(UniversalAlmacen, UnaFilaSinIntroducirSeOfreceYConNoSeGuardaSinElla) {
    cliente("Ana");
    frmUniversal& w = abre(Tipo::Fact);
    tecleaYEnter(QStringLiteral("Ana"));
    lineaTecleada(w, "p1", "1");
    // A code in the entry row is enough to raise the question on F6, even though the row was never
    // entered.
    w.lineas().cmbCodigo->setText(QStringLiteral("S1"));
    entorno::dialogos().responde(false);
    f6();
    EXPECT_TRUE(entorno::dialogos().seMostro(
        QStringLiteral("Existe un concepto no introducido. ¿Desea introducirlo antes de continuar?")));
    // Just the line of p1; the S1 left in the row is dropped with the answer No.
    EXPECT_EQ(delAno(QStringLiteral("SELECT COUNT(*) FROM DetFact")).toInt(), 1);
    EXPECT_EQ(w.lineas().cmbCodigo->text(), QString()) << "the next document starts with a cleared row";

    // Yes: the row becomes a line before the save.
    tecleaYEnter(QStringLiteral("Ana"));
    lineaTecleada(w, "p1", "1");
    w.lineas().cmbCodigo->setText(QStringLiteral("S1"));
    // Setting the text does not look the article up as typing would, so the lookup is run by hand
    // to give the row its data before it becomes a line.
    w.lineas().Localiza_Articulo_Codigo();
    entorno::dialogos().responde(true);
    f6();
    // 1 line from the first invoice and 2 from this one, p1 and S1.
    EXPECT_EQ(delAno(QStringLiteral("SELECT COUNT(*) FROM DetFact")).toInt(), 3);
}

TEST_F(UniversalAlmacen, ConNumerosDeTextoSeBuscaPorElTextoEnLaSerie) {
    documentosEnUso::Pagina p;
    // Switches the numbering to text. It is saved before the window opens, which then shows the
    // text number box.
    p.cmbInicio = 1;
    ASSERT_TRUE(documentosEnUso::Graba_Documentos(p));
    cliente("Ana");
    frmUniversal& w = abre(Tipo::Fact);
    EstadoUniversal& e = frmUniversal::estado();
    QLineEdit* texto = w.cabecera().txtNumText;
    ASSERT_TRUE(texto->isVisible());
    const QString primero = texto->text();
    ASSERT_FALSE(primero.isEmpty());
    tecleaYEnter(QStringLiteral("Ana"));
    lineaTecleada(w, "p1", "1");
    f6();
    ASSERT_EQ(errores(), QStringList());
    EXPECT_NE(texto->text(), primero) << "the next document takes the next text number";
    // Kept to check later that a search without a result does not use up a number.
    const QString siguiente = texto->text();

    texto->setFocus();
    QApplication::processEvents();
    texto->selectAll();
    tecleaYEnter(primero);
    // The text finds the document, but ID_Actual still holds its numeric id, 1 for the first
    // invoice stored.
    EXPECT_EQ(e.ID_Actual, 1);
    EXPECT_EQ(w.cabecera().cmbClientes->currentText(), QStringLiteral("Ana"));
    EXPECT_EQ(texto->text(), primero);

    // A text number no document holds: a new one with the next text number.
    texto->setFocus();
    QApplication::processEvents();
    texto->selectAll();
    tecleaYEnter(QStringLiteral("no-existe"));
    EXPECT_EQ(e.ID_Actual, -1);
    // Unlike a plain number, which stays in the box when it is not found, an unknown text is
    // replaced by the next text number, the same one offered before the searches.
    EXPECT_EQ(texto->text(), siguiente);
}

}  // namespace
