// The ticket settings window: which series it opens on, that accepting
// unchanged rewrites the six files byte for byte, F6 and Aceptar with a
// server folder, the font buttons, Esc, a ticket of another series printed
// meanwhile, the printer dialog editing the window's copy, and a data
// folder that cannot be written.

#include "core/basico/fuentes.h"
#include "platform/printer/impresora_prueba.h"
#include "core/datos/aperturas.h"
#include "documents/tickets/aperturas_tickets.h"
#include "documents/tickets/despacho_ticket.h"
#include "documents/tickets/frmConfImpTicket.h"
#include "documents/tickets/frmConfTicket.h"
#include "documents/tickets/frmLogoTicket.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "tests/documents/pdf_prueba.h"
#include "tests/documents/tickets_prueba.h"
#include "platform/printer/impresora_actual.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <sys/stat.h>


namespace {

using namespace tickets;

// The six files of a series as this system writes them.
const QStringList kFicheros = {"ConfImpTicket", "CodTicket", "Fuentes_Ticket", "CarTicket", "Cliente_Def", "ConfConc"};

// One line for the graphic flag and five for each of 13 elements: 1 + 13 x 5 = 66. Some elements
// differ from the rest (Arial in 1, size 8.5 in 2, bold in 5, the last line in 13), so that a
// value lost or moved to a neighbour changes the bytes.
QByteArray fuentes66(int grafica) {
    QByteArray f = QByteArray::number(grafica) + "\r\n";
    for (int k = 1; k <= 13; ++k)
        f += QByteArray(k == 5 ? "1" : "0") + "\r\n0\r\n" + (k == 1 ? "Arial" : "Courier New") + "\r\n" +
             (k == 2 ? "8.5" : "10") + "\r\n" + (k == 13 ? "1" : "0") + "\r\n";
    return f;
}

// Tests put files in the data folder, choose the series in estado(), open the window and then
// compare the files with a snapshot taken earlier.
class ConfTicket : public prueba::Tickets {
protected:
    void TearDown() override {
        // The chooser and the table of openings outlive a test. Some choosers capture a test's
        // local variables by reference, so they must be gone before another test could call them.
        Basico::fijaElectorFuente({});
        aperturas::borraTodo();
        ui::destruyeTodas();
        prueba::Tickets::TearDown();
    }
    // The six files of the series, each in a form the window writes back.
    static void seisFicheros(const QString& s) {
        QStringList l = lineasConImpresora({{1, "1"}, {2, "TM-T88"}, {3, "42"}, {6, "1"}, {7, "2"}});
        l[1] = "3";
        // The blank line stands between two filled ones, so a reader that skipped it or stopped at
        // it would lose the phone below.
        l[3] = "";  // an empty data line inside
        l[14] = "2";
        // The part before "^" goes to the attendant's box and the part after it is the first line
        // of the message.
        l[15] = "Le atendió: ^IVA INCLUIDO";
        ajustes(s, l);
        codigos(s, kInicioEstandar, "chr(27) + chr(109); (Impresora estándar)", "COM2 (Serie 2)^40");
        entorno::escribe("Fuentes_Ticket" + s + ".ini", fuentes66(1));
        // The second value is the left margin as the printer dialog shows it, negative here to
        // check that the sign survives.
        entorno::escribe("CarTicket" + s + ".ini", "25\r\n-3\r\n");
        entorno::escribe("Cliente_Def" + s + ".ini", "VENTAS CONTADO\r\n0\r\n");
        // The number is the index of the opTipo button to be checked.
        entorno::escribe("ConfConc" + s + ".ini", "2\r\n");
    }
    // A file that does not exist is noted as "(no)", which keeps it apart from an empty one.
    // Comparing two snapshots therefore also finds a file that was created or removed in between.
    static QMap<QString, QByteArray> contenido(const QString& s) {
        QMap<QString, QByteArray> r;
        for (const QString& f : kFicheros)
            r[f] = QFile::exists(entorno::ruta(f + s + ".ini")) ? entorno::lee(f + s + ".ini") : QByteArray("(no)");
        return r;
    }
    static frmConfTicket& abre() {
        frmConfTicket::abre();
        return ui::ventana<frmConfTicket>();
    }
    static bool abierta() {
        // Goes through the widgets that exist and wants a visible one, so a closed window still in
        // memory does not count as open.
        for (QWidget* w : QApplication::allWidgets())
            if (qobject_cast<frmConfTicket*>(w) && w->isVisible())
                return true;
        return false;
    }
};

// With no ticket printed yet the window opens on the blank series. Printing one of series A is
// enough to move the next opening to A, with A's own company name as the proof.
TEST_F(ConfTicket, DesdeElMenuAbreLaSerieDelUltimoTicket) {
    registraAperturasTickets();
    ajustes("", lineasConImpresora({}));
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuConfImpTickets")));
    EXPECT_EQ(ui::ventana<frmConfTicket>().serie(), QString());
    EXPECT_EQ(ui::ventana<frmConfTicket>().txtNombre->text(), QStringLiteral("M I   E M P R E S A"));
    ui::ventana<frmConfTicket>().teclaCerrar();

    // A ticket of series "A" on an installed printer, its cut on a clock of
    // the test's.
    prueba::TemporizadorPrueba reloj;
    // The clock is a local of this test, so the old timer must be back before the end. Firing it
    // first runs the cut that the ticket may have left waiting.
    Temporizador* antes = instalaTemporizador(&reloj);
    impresora().grabacion().fijaImpresoras({"TM-T88"});
    QStringList a = lineasConImpresora({{1, "1"}, {2, "TM-T88"}});
    a[0] = "TIENDA A";
    ajustes("A", a);
    documentos::Documento doc;
    doc.serie = QStringLiteral("A");
    (void)Imprimir_Ticket(doc, FigurasVenta{});
    reloj.dispara();
    instalaTemporizador(antes);
    EXPECT_EQ(impresora().grabacion().documentos().size(), 1u) << "the ticket printed";

    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuConfImpTickets")));
    EXPECT_EQ(ui::ventana<frmConfTicket>().serie(), QStringLiteral("A"));
    EXPECT_EQ(ui::ventana<frmConfTicket>().txtNombre->text(), QStringLiteral("TIENDA A"));
}

TEST_F(ConfTicket, AceptarSinCambiosReescribeLosSeisFicherosByteAByte) {
    // The blank series has no suffix in its file names (CodTicket.ini), B adds its letter
    // (CodTicketB.ini); both must come through.
    for (const QString s : {"", "B"}) {
        SCOPED_TRACE(s.toStdString());
        seisFicheros(s);
        const auto antes = contenido(s);
        // The window takes its series from this shared state when it opens, so it has to be set
        // beforehand.
        frmConfTicket::estado().serie = s;
        frmConfTicket& w = abre();
        EXPECT_EQ(w.txtDatos->toPlainText(), QStringLiteral("C.I.F.: XXXXXXXX\n\nTfno.: 900 000 000"));
        EXPECT_EQ(w.txtDependiente->text(), QStringLiteral("Le atendió: "));
        EXPECT_EQ(w.txtMensaje->toPlainText(), QStringLiteral("IVA INCLUIDO\nGRACIAS POR SU VISITA"));
        EXPECT_TRUE(w.opTipo[2]->isChecked());
        EXPECT_FALSE(w.chImpCli->isChecked());
        // Saving reports success and closes the window by itself.
        EXPECT_TRUE(w.Graba_Configuracion());
        EXPECT_FALSE(abierta());
        EXPECT_EQ(contenido(s), antes);
        EXPECT_EQ(entorno::lee("Fuentes_Ticket" + s + ".ini").count("\r\n"), 66);
    }
}

// Two ways to accept: the key saves at once, while the button first asks whether the settings are
// for this computer alone, and then only if Conf_Red.ini names a folder.
TEST_F(ConfTicket, F6NoPreguntaYAceptarPreguntaConServidor) {
    seisFicheros("");
    entorno::escribe("Conf_Red.ini", "/srv/datos\r\n");
    abre().teclaAceptar();
    EXPECT_TRUE(entorno::dialogos().de(ui::Clase::Pregunta).empty());
    EXPECT_FALSE(QFile::exists(entorno::ruta("Abre_En_Local.ini")));

    // The answer decides what Abre_En_Local.ini holds, 1 for yes and 0 for no. It is not a way to
    // cancel: the ticket settings are saved in both cases, which the two names show.
    for (const bool si : {true, false}) {
        frmConfTicket& w = abre();
        w.txtNombre->setText(si ? "SOLO ESTE" : "TODOS");
        // Set before the click, because the question comes up inside it.
        entorno::dialogos().responde(si);
        w.cmdOk->click();
        EXPECT_EQ(entorno::lee("Abre_En_Local.ini"), QByteArray(si ? "1\r\n" : "0\r\n"));
        EXPECT_TRUE(entorno::lee("ConfImpTicket.ini").startsWith(si ? "SOLO ESTE\r\n" : "TODOS\r\n"));
    }
    EXPECT_TRUE(entorno::dialogos().seMostro(
        QStringLiteral("¿Desea aplicar la configuración tan sólo al ordenador actual?")));

    // No server folder (or a blank line): no question.
    entorno::dialogos().reinicia();
    // A line of spaces counts as no server folder.
    entorno::escribe("Conf_Red.ini", "   \r\n");
    abre().cmdOk->click();
    EXPECT_TRUE(entorno::dialogos().de(ui::Clase::Pregunta).empty());
}

// Conf_Red.ini or Abre_En_Local.ini that is not a plain file: the window
// says which it is, the answer is not written over it, and the six files
// are saved all the same.
TEST_F(ConfTicket, ElFicheroDeRedOElDeAbrirEnLocalQueNoEsNormalSeDice) {
    seisFicheros("");
    const QString red = entorno::ruta("Conf_Red.ini"), local = entorno::ruta("Abre_En_Local.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(red).constData(), 0600), 0);
    frmConfTicket& w = abre();
    w.txtNombre->setText("CON FIFO");
    w.cmdOk->click();
    // With Conf_Red.ini unreadable no server folder is known, so there is nothing to ask about.
    EXPECT_TRUE(entorno::dialogos().de(ui::Clase::Pregunta).empty());
    EXPECT_EQ(entorno::dialogos().textos(),
              QStringList{QStringLiteral("No se puede leer Conf_Red.ini: no es un fichero normal, es una tubería FIFO.")});
    EXPECT_TRUE(entorno::lee("ConfImpTicket.ini").startsWith("CON FIFO\r\n"));

    ASSERT_TRUE(QFile::remove(red));
    entorno::escribe("Conf_Red.ini", "/srv/datos\r\n");
    // A folder under the name makes the answer impossible to write, while Conf_Red.ini is valid
    // again and the question does come up.
    ASSERT_TRUE(QDir().mkpath(local));
    entorno::dialogos().reinicia();
    frmConfTicket& otra = abre();
    otra.txtNombre->setText("CON CARPETA");
    entorno::dialogos().responde(true);
    otra.cmdOk->click();
    // The question is the first text and the refused file the second, hence back() below.
    ASSERT_EQ(entorno::dialogos().textos().size(), 2);
    EXPECT_EQ(entorno::dialogos().textos().back(),
              QStringLiteral("No se guarda Abre_En_Local.ini: no es un fichero normal, es una carpeta."));
    EXPECT_TRUE(QFileInfo(local).isDir());
    EXPECT_TRUE(entorno::lee("ConfImpTicket.ini").startsWith("CON CARPETA\r\n"));
}

TEST_F(ConfTicket, LosSeisFicherosSeGuardanTodosONingunoYUnoIlegibleNoAbreLaVentana) {
    seisFicheros("");
    frmConfTicket::estado().serie = QString();
    // The fonts file out of reach (a folder took its name): the window does
    // not open, so nothing can be written from defaults.
    ASSERT_TRUE(QFile::remove(entorno::ruta("Fuentes_Ticket.ini")));
    ASSERT_TRUE(QDir(entorno::carpetaPrueba()).mkdir(QStringLiteral("Fuentes_Ticket.ini")));
    // Opened without taking the window, since it is expected not to appear.
    frmConfTicket::abre();
    EXPECT_FALSE(abierta());
    EXPECT_TRUE(entorno::dialogos().seMostro(
        QStringLiteral("No se puede leer Fuentes_Ticket.ini: no es un fichero normal, es una carpeta.\n") +
        ui::kNoSeAbre))
        << entorno::dialogos().textos().join(u'|').toStdString();

    // Open with every file readable, then the fonts file goes out of reach
    // before the accept: the other five are not written either.
    ASSERT_TRUE(QDir(entorno::carpetaPrueba()).rmdir(QStringLiteral("Fuentes_Ticket.ini")));
    entorno::escribe("Fuentes_Ticket.ini", fuentes66(1));
    // Taken while the six files are whole; the last check uses it to show that ConfImpTicket.ini
    // still has its first content.
    const auto leidos = contenido("");
    frmConfTicket& w = abre();
    ASSERT_TRUE(abierta());
    // The name and the option belong to two different files, so a save that wrote some before
    // failing would change the snapshot.
    w.txtNombre->setText(QStringLiteral("OTRA TIENDA"));
    w.opTipo[0]->setChecked(true);
    ASSERT_TRUE(QFile::remove(entorno::ruta("Fuentes_Ticket.ini")));
    ASSERT_TRUE(QDir(entorno::carpetaPrueba()).mkdir(QStringLiteral("Fuentes_Ticket.ini")));
    // A second snapshot is needed because the fonts entry has changed from a file to a folder
    // since the first.
    const auto sinFuentes = contenido("");
    EXPECT_FALSE(w.Graba_Configuracion());
    EXPECT_EQ(contenido(""), sinFuentes);
    EXPECT_EQ(entorno::lee("ConfImpTicket.ini"), leidos["ConfImpTicket"]);
}

// A series' settings file that is a FIFO: the window says which file and
// why, does not open, and makes none of the series' other files.
TEST_F(ConfTicket, UnaTuberiaPorFicheroNoAbreLaVentanaNiHaceLosDemas) {
    frmConfTicket::estado().serie = QString();
    // This is the one file made for the series here, so another found at the end would come from
    // the attempt to open.
    ASSERT_EQ(::mkfifo(QFile::encodeName(entorno::ruta("ConfImpTicket.ini")).constData(), 0600), 0);
    frmConfTicket::abre();
    EXPECT_FALSE(abierta());
    EXPECT_EQ(entorno::dialogos().textos(),
              QStringList{QStringLiteral("No se puede leer ConfImpTicket.ini: no es un fichero normal, es una "
                                         "tubería FIFO.\n") +
                          ui::kNoSeAbre});
    for (const QString& f : kFicheros)
        if (f != QStringLiteral("ConfImpTicket"))
            EXPECT_FALSE(QFileInfo::exists(entorno::ruta(f + QStringLiteral(".ini")))) << f.toStdString();
}

// Buttons count from 0 and elements from 1, so cmdFuentes[4] edits Letras_Ticket[5].
TEST_F(ConfTicket, LosBotonesDeFuenteCambianSuElementoYCancelarLoDeja) {
    seisFicheros("");
    const Basico::Tipo_Letra elegida{QStringLiteral("Tahoma"), true, true, false, 12.5};
    std::optional<Basico::Tipo_Letra> respuesta = elegida;
    Basico::Tipo_Letra dada;
    // The closure sees later changes to `respuesta`. Leaving the chooser is shown by giving back
    // the font that came in, which must leave the element as it was.
    Basico::fijaElectorFuente([&](const Basico::Tipo_Letra& f) {
        dada = f;
        return respuesta.value_or(f);
    });
    frmConfTicket& w = abre();
    // Index 7 holds no button, so code that walks the array has to allow for a null pointer.
    EXPECT_EQ(w.cmdFuentes[7], nullptr);
    w.cmdFuentes[4]->click();
    EXPECT_EQ(dada.Nombre, QStringLiteral("Courier New")) << "preset with element 5";
    EXPECT_TRUE(dada.Negrita);
    respuesta.reset();  // the chooser left
    w.cmdFuentes[0]->click();
    EXPECT_EQ(dada.Nombre, QStringLiteral("Arial"));
    w.teclaAceptar();
    ASSERT_TRUE(QFile::exists(entorno::ruta("Fuentes_Ticket.ini")));
    const FuentesTicket leidas = AjustesSerie::leeFicheros(QString()).fuentes;
    const auto f = &leidas;
    EXPECT_EQ(f->Letras_Ticket[5], deTipoLetra(elegida));
    EXPECT_EQ(f->Letras_Ticket[1].Nombre, QStringLiteral("Arial"));
    // The neighbour is checked because a slip of one between button and element would put Tahoma
    // here.
    EXPECT_EQ(f->Letras_Ticket[4].Nombre, QStringLiteral("Courier New"));
}

// The printer dialog is accepted here, yet its changes are lost with the rest: accepting it writes
// to the window's copy, and Esc on the window drops that copy.
TEST_F(ConfTicket, EscTrasCambiarloTodoNoTocaNingunFichero) {
    seisFicheros("");
    const auto antes = contenido("");
    Basico::fijaElectorFuente([](const Basico::Tipo_Letra&) {
        return Basico::Tipo_Letra{QStringLiteral("Tahoma"), true, false, false, 20};
    });
    frmConfTicket& w = abre();
    w.txtNombre->setText("OTRA");
    // The last button, for element 13.
    w.cmdFuentes[12]->click();
    entorno::dialogos().respondeCon([] {
        frmConfImpTicket& d = ui::ventana<frmConfImpTicket>();
        d.txtCaracteres->setText("20");
        d.chGrafica->setChecked(false);
        d.teclaAceptar();
        return d.respuesta();
    });
    w.Command2->click();
    w.teclaCerrar();
    EXPECT_FALSE(abierta());
    EXPECT_EQ(contenido(""), antes);
}

TEST_F(ConfTicket, ElDialogoDeImpresoraEditaLaCopiaYNadaSeEscribeHastaGuardar) {
    seisFicheros("");
    const auto antes = contenido("");
    frmConfTicket& w = abre();
    w.txtNombre->setText("CAMBIADA");
    entorno::dialogos().respondeCon([] {
        frmConfImpTicket& d = ui::ventana<frmConfImpTicket>();
        // The dialog brings together values from three files: the characters from ConfImpTicket,
        // the margin from CarTicket and the graphic flag from Fuentes_Ticket.
        EXPECT_EQ(d.txtCaracteres->text(), QStringLiteral("42"));
        EXPECT_EQ(d.txtMargen->text(), QStringLiteral("-3"));
        EXPECT_TRUE(d.chGrafica->isChecked());
        d.txtCaracteres->setText("32.6");
        d.chGrafica->setChecked(false);
        d.teclaAceptar();
        return d.respuesta();
    });
    w.Command2->click();
    EXPECT_EQ(contenido(""), antes);
    // Coming back from the dialog must not reload the window, or what was typed before would be
    // lost.
    EXPECT_EQ(w.txtNombre->text(), QStringLiteral("CAMBIADA"));
    // Reopened, the printer dialog shows what was chosen, unsaved.
    entorno::dialogos().respondeCon([] {
        frmConfImpTicket& d = ui::ventana<frmConfImpTicket>();
        // The 32.6 typed before was rounded to 33 on accept, and it comes from the window's copy
        // because the file still says 42.
        EXPECT_EQ(d.txtCaracteres->text(), QStringLiteral("33"));
        // Leaving this second visit without accepting keeps what the first one accepted, so 33 is
        // what gets saved.
        d.teclaCerrar();
        return d.respuesta();
    });
    w.Command2->click();
    w.teclaAceptar();
    const auto a = AjustesSerie::leeFicheros("").ajustes;
    ASSERT_TRUE(a);
    EXPECT_EQ(a->nombreEmpresa, QStringLiteral("CAMBIADA"));
    EXPECT_EQ(a->Caracteres, 33);
    EXPECT_FALSE(AjustesSerie::leeFicheros(QString()).grafica);
}

TEST_F(ConfTicket, UnTicketDeOtraSerieEntretantoNoCambiaLoQueSeGuarda) {
    seisFicheros("A");
    // Element 1 is Verdana in B and Arial in A, so fonts taken from the wrong series would show in
    // A's file.
    entorno::escribe("Fuentes_TicketB.ini", fuentes66(0).replace("Arial", "Verdana"));
    const QByteArray fuentesA = entorno::lee("Fuentes_TicketA.ini");
    frmConfTicket::estado().serie = "A";
    frmConfTicket& w = abre();
    // A ticket of "B" printed meanwhile.
    impresora().grabacion().fijaImpresoras({"TM-T88"});
    ajustes("B", lineasConImpresora({{1, "1"}, {2, "TM-T88"}}));
    prueba::TemporizadorPrueba reloj;
    Temporizador* antes = instalaTemporizador(&reloj);
    documentos::Documento doc;
    doc.serie = QStringLiteral("B");
    (void)Imprimir_Ticket(doc, FigurasVenta{});
    reloj.dispara();
    instalaTemporizador(antes);
    // Makes sure that B's fonts really differ when read; without that, the comparison below would
    // prove nothing.
    EXPECT_EQ(AjustesSerie::leeFicheros("B").fuentes.Letras_Ticket[1].Nombre, QStringLiteral("Verdana"));
    w.teclaAceptar();
    // The window saves the copy it made on opening, so printing another series in between changes
    // neither the fonts nor the series it writes.
    EXPECT_EQ(entorno::lee("Fuentes_TicketA.ini"), fuentesA);
    EXPECT_EQ(w.serie(), QStringLiteral("A"));
}

// Opening a series without files shows empty boxes and the first option, and leaves the folder as
// it was. Accepting then writes the six files, with defaults for what was not touched: option 0
// and the values 25 and 3 in CarTicket.
TEST_F(ConfTicket, SinFicheroNiModeloAbreVacioYElPrimerGuardadoLoCrea) {
    frmConfTicket::estado().serie = "C";
    frmConfTicket& w = abre();
    EXPECT_EQ(w.txtNombre->text(), QString());
    EXPECT_EQ(w.txtCliente->text(), QString());
    EXPECT_TRUE(w.opTipo[0]->isChecked());
    EXPECT_FALSE(QFile::exists(entorno::ruta("ConfImpTicketC.ini"))) << "nothing made by opening";
    EXPECT_FALSE(QFile::exists(entorno::ruta("Cliente_DefC.ini")));
    w.txtNombre->setText("NUEVA");
    w.teclaAceptar();
    EXPECT_TRUE(entorno::lee("ConfImpTicketC.ini").startsWith("NUEVA\r\n"));
    for (const QString& f : kFicheros)
        EXPECT_TRUE(QFile::exists(entorno::ruta(f + "C.ini"))) << f.toStdString();
    EXPECT_EQ(entorno::lee("ConfConcC.ini"), QByteArray("0\r\n"));
    EXPECT_EQ(entorno::lee("CarTicketC.ini"), QByteArray("25\r\n3\r\n"));
}

TEST_F(ConfTicket, ElLogotipoSeAbreParaLaSerieDeLaVentana) {
    seisFicheros("A");
    frmConfTicket::estado().serie = "A";
    frmConfTicket& w = abre();
    // The dialog gets its series from the window, which shows in the A of the file name checked at
    // the end.
    entorno::dialogos().respondeCon([] {
        frmLogoTicket& l = ui::ventana<frmLogoTicket>();
        // isVisibleTo() asks whether the box would show with its dialog, so the result does not
        // depend on the dialog being on screen.
        EXPECT_FALSE(l.txtIniY->isVisibleTo(&l));
        l.txtAncho->setText("4");
        l.teclaAceptar();
        return l.respuesta();
    });
    w.Command16->click();
    // Written by the logo dialog's own accept, while the settings window has not been saved. The
    // width is the third line.
    EXPECT_EQ(entorno::lee("LogoTicketA.ini"), QByteArray("\r\n0\r\n4\r\n0\r\n"));
}

TEST_F(ConfTicket, UnFicheroQueNoSePuedeEscribirSeNombraYNoSePierdeNada) {
    seisFicheros("");
    frmConfTicket& w = abre();
    w.txtNombre->setText("CON TILDE: CAFÉ");
    w.txtMensaje->setPlainText("GRACIAS\nADIÓS");
    // A folder where the file should be: nobody, root included, can
    // replace it by a file.
    ASSERT_TRUE(QFile::remove(entorno::ruta("ConfImpTicket.ini")));
    ASSERT_TRUE(QDir(entorno::carpetaPrueba()).mkdir("ConfImpTicket.ini"));
    w.teclaAceptar();
    // rmdir removes empty folders only, so this also shows that the failed save left nothing
    // inside. It clears the way for the second accept.
    ASSERT_TRUE(QDir(entorno::carpetaPrueba()).rmdir("ConfImpTicket.ini"));
    const auto m = entorno::dialogos().de(ui::Clase::Mensaje);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(m[0].texto.startsWith(QStringLiteral("No se ha podido guardar ConfImpTicket.ini: ")))
        << m[0].texto.toStdString();
    // A failed save keeps the window open with its text, so the user can try again without typing
    // it twice.
    EXPECT_TRUE(abierta());
    EXPECT_EQ(w.txtNombre->text(), QStringLiteral("CON TILDE: CAFÉ"));
    // Writable again: everything is saved.
    w.teclaAceptar();
    EXPECT_FALSE(abierta());
    const auto a = AjustesSerie::leeFicheros("").ajustes;
    ASSERT_TRUE(a);
    EXPECT_EQ(a->nombreEmpresa, QStringLiteral("CON TILDE: CAFÉ"));
    // The two boxes are joined again with "^", and the line break of the text box is stored as CR
    // LF.
    EXPECT_EQ(a->mensaje, QStringLiteral("Le atendió: ^GRACIAS\r\nADIÓS"));
}

TEST_F(ConfTicket, DeLaVentanaAUnTicketGraficoEnPdf) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    ajustes("", lineasConImpresora({}));
    impresora().grabacion().fijaImpresoras({"PDF"});
    frmConfTicket& w = abre();
    w.txtNombre->setText(QStringLiteral("Ferretería Núñez"));
    w.txtDependiente->setText(QStringLiteral("Le atendió:"));
    entorno::dialogos().respondeCon([] {
        frmConfImpTicket& d = ui::ventana<frmConfImpTicket>();
        d.Option1->setChecked(true);
        d.cmbPrinter->setCurrentIndex(0);
        // The signal is sent by hand because setCurrentIndex() does not count as a user's pick.
        emit d.cmbPrinter->activated(0);
        d.chGrafica->setChecked(true);
        d.teclaAceptar();
        return d.respuesta();
    });
    w.Command2->click();
    w.teclaAceptar();
    // Read back from the files, so the ticket below is printed with what the window saved and not
    // with what it holds in memory.
    EXPECT_EQ(AjustesSerie::leeFicheros(QString()).impresora(), QStringLiteral("PDF"));
    ASSERT_TRUE(AjustesSerie::leeFicheros(QString()).grafica);

    // No print queue here: the ticket goes to the Qt backend's PDF file.
    const QString ruta = entorno::ruta("ticket.pdf");
    // The printer in use is handed back by the call and kept here, to be installed again after the
    // ticket.
    auto anterior = impresion::instalaImpresora(impresion::qtDePrueba());
    impresion::impresora().usaFicheroPdf(ruta);
    prueba::TemporizadorPrueba reloj;
    Temporizador* antes = instalaTemporizador(&reloj);
    documentos::Documento doc;
    doc.tipo = documentos::Tipo::Ticket;
    doc.numero = 17;
    doc.fecha = QStringLiteral("17/12/2026");
    doc.tercero.Nombre = QStringLiteral("VENTAS CONTADO");
    documentos::LineaArticulo l;
    l.concepto = QStringLiteral("Tornillos de acero");
    l.unidades = QStringLiteral("2");
    l.precio = QStringLiteral("6.05");
    l.total = QStringLiteral("12.10");
    doc.lineas = {l};  // "Tipo 1": the concept is cut at its column
    doc.totales.textoTotal = QStringLiteral("12.10");
    // Delivered, total and change: 20 - 12.10 = 7.90, and the line itself is 2 x 6.05 = 12.10.
    const puertos::Resultado r = Imprimir_Ticket(doc, FigurasVenta{20, QStringLiteral("12.10"), QStringLiteral("7.90")});
    reloj.dispara();
    instalaTemporizador(antes);
    // The timer and the printer are put back before the first ASSERT, which leaves the test at
    // once when it fails and would otherwise leave both replaced for the tests that follow.
    impresion::instalaImpresora(std::move(anterior));
    ASSERT_TRUE(r) << r.motivo.toStdString();
    ASSERT_TRUE(QFile::exists(ruta));
    const QString texto = prueba::textoDePdf(pdftotext, ruta, "OSTREVANE_PDF_TICKET");
    // The concept is looked for as "Tornillos de" because its column cuts the rest.
    for (const char* t : {"Ferretería Núñez", "N. Ticket: 17", "Tornillos de", "12.10", "20", "7.90", "Le atendió:",
                          "GRACIAS POR SU VISITA"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}

// The message names the file without its path. With no reason given it works one out: a folder
// that does not exist is named, and otherwise it says just that the file could not be written. A
// reason passed by the caller is used as it stands.
TEST_F(ConfTicket, ElAvisoDiceElFicheroYPorQue) {
    EXPECT_EQ(avisoNoGuardado("/no/existe/ConfImpTicket.ini"),
              QStringLiteral("No se ha podido guardar ConfImpTicket.ini: la carpeta /no/existe no existe"));
    EXPECT_EQ(avisoNoGuardado(entorno::ruta("CodTicket.ini")),
              QStringLiteral("No se ha podido guardar CodTicket.ini: no se ha podido escribir el fichero"));
    EXPECT_EQ(avisoNoGuardado("LogoTicket.ini", "el nombre no es válido"),
              QStringLiteral("No se ha podido guardar LogoTicket.ini: el nombre no es válido"));
}

}  // namespace
