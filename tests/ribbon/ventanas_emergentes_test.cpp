// The two pop-ups (submenu and output chooser) and the design dialog.

#include "platform/printer/impresora_prueba.h"
#include "ribbon/frmDiseno.h"
#include "ribbon/frmSelImpresora.h"
#include "ribbon/frmSubM.h"
#include "ribbon/mdDiseno.h"
#include "platform/ui/ventanas.h"
#include "tests/core/principal_prueba.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <sys/stat.h>

namespace {

// Each row adds a fixed step to the height, on top of a fixed remainder. For the submenu the step
// is 1035 and the remainder 570: one row gives 1605, two give 2640 and seven give 570 + 7 * 1035 =
// 7815.
TEST(Emergentes, GeometriaDeLasFilas) {
    const struct {
        int filas;
        int alto;
    } submenu[] = {{1, 1605}, {2, 2640}, {7, 7815}};
    for (const auto& c : submenu)
        EXPECT_EQ(filas::geometria(frmSubM::forma(), c.filas).alto, c.alto) << c.filas;
    EXPECT_EQ(filas::geometria(frmSubM::forma(), 2).arribas, (std::vector<int>{120, 1155}));
    EXPECT_EQ(filas::geometria(frmSelImpresora::forma(), 1).alto, 1360);
    // The output chooser's rows are closer together, 790 apart from the same first top of 120.
    // Three more steps take the one-row height of 1360 to 1360 + 3 * 790 = 3730.
    const filas::Geometria cuatro = filas::geometria(frmSelImpresora::forma(), 4);
    EXPECT_EQ(cuatro.arribas, (std::vector<int>{120, 910, 1700, 2490}));
    EXPECT_EQ(cuatro.alto, 3730);
}

class Emergente : public prueba::Principal {};

// The window itself, acted on as the user does.
TEST_F(Emergente, ElSubmenuDevuelveElCodigoDeLaFilaPulsada) {
    // A code whose command has no registered opener counts as unavailable, so the commands behind
    // these entries get empty openers. Codes 3013 and 3024 share mnuUtilGuion.
    for (const char* clave : {"mnuUtilGuion", "mnuConfEts"})
        aperturas::registra(QString::fromUtf8(clave), [] {});
    frmSubM::estado().Encabezado = QStringLiteral("Personalizar Ostrevane");
    mdDiseno::Inicia_Submenu();
    // The first and third entries have the same caption on purpose: only the code returned can
    // tell which row was pressed.
    mdDiseno::Anade_Opcion(QStringLiteral("Preguntas y alertas"), 3013);
    mdDiseno::Anade_Opcion(QStringLiteral("Configurar etiquetas"), 3017);
    mdDiseno::Anade_Opcion(QStringLiteral("Preguntas y alertas"), 3024);
    // The entries are added once and serve every showing up to the next Inicia_Submenu;
    // numeroFilas() being 3 on both passes shows that a showing does not use them up.
    for (const int fila : {2, 0}) {
        // The callback plays the user while the pop-up is up, and what it returns is taken as the
        // window's answer. It has to be queued before Muestra_Submenu, which consumes it.
        entorno::dialogos().respondeCon([fila] {
            auto& w = ui::ventana<frmSubM>();
            w.prepara();
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Personalizar Ostrevane"));
            EXPECT_EQ(w.numeroFilas(), 3);
            QTest::mouseClick(w.fila(fila), Qt::LeftButton, {}, QPoint(20, 20));  // on its picture
            return w.respuesta();
        });
        // Rows count from 0 in the order the entries were added, so row 2 is the third entry,
        // 3024, and row 0 the first, 3013.
        EXPECT_EQ(mdDiseno::Muestra_Submenu(), fila == 2 ? 3024 : 3013);
    }
    // Enter on the focused row; Esc (no choice) keeps -1.
    entorno::dialogos().respondeCon([] {
        auto& w = ui::ventana<frmSubM>();
        w.prepara();
        // Down moves the focus from row 0 to row 1, so Enter answers with the second entry's code,
        // 3017.
        QTest::keyClick(w.fila(0), Qt::Key_Down);
        EXPECT_EQ(w.focusWidget(), w.fila(1));
        QTest::keyClick(w.fila(1), Qt::Key_Return);
        return w.respuesta();
    });
    EXPECT_EQ(mdDiseno::Muestra_Submenu(), 3017);
    mdDiseno::Inicia_Submenu();
    mdDiseno::Anade_Opcion(QStringLiteral("Recibos"), 1004);
    // An invalid QVariant stands for a window closed without a choice. The -1 it gives is a code
    // for which the dispatcher runs nothing.
    entorno::dialogos().responde(QVariant());
    EXPECT_EQ(mdDiseno::Muestra_Submenu(), -1);
}

TEST_F(Emergente, ElSelectorDeSalidaFijaLaSalidaDeLaVentanaPrincipal) {
    impresion::ImpresoraDePrueba prueba;
    // The recorded printers must be set before Rellena_Impresoras, so that the main window's list
    // holds the names chosen below. The chooser offers the preview first and then the printers in
    // this order.
    prueba.grabacion().fijaImpresoras({QStringLiteral("Laser"), QStringLiteral("PDF"), QStringLiteral("Ticket")});
    w().Rellena_Impresoras();
    EXPECT_EQ(frmSelImpresora::salidas(),
              (QStringList{kVistaPreviaPdf, QStringLiteral("Laser"), QStringLiteral("PDF"), QStringLiteral("Ticket")}));
    // The current output in red, the others blue; a click on a row chooses it.
    entorno::dialogos().respondeCon([] {
        auto& s = ui::ventana<frmSelImpresora>();
        s.prepara();
        EXPECT_EQ(s.windowTitle(), QStringLiteral("Selección de impresora"));
        QTest::mouseClick(s.fila(0), Qt::LeftButton, {}, QPoint(5, 5));
        return s.respuesta();
    });
    // The argument is the current output and the result the chosen one. The main window's combo
    // must follow the choice too, so both are checked after each call.
    EXPECT_EQ(frmSelImpresora::Selecciona_Impresora(QStringLiteral("PDF")), kVistaPreviaPdf);
    EXPECT_EQ(w().cmbImpresora()->currentText(), QStringLiteral("Vista Previa"));
    entorno::dialogos().responde(QStringLiteral("Ticket"));
    EXPECT_EQ(frmSelImpresora::Selecciona_Impresora(kVistaPreviaPdf), QStringLiteral("Ticket"));
    EXPECT_EQ(w().cmbImpresora()->currentText(), QStringLiteral("Ticket"));
    // The close box changes nothing.
    entorno::dialogos().responde(QVariant());
    // With no choice made, the call hands back the output it was given and the combo stays on it.
    EXPECT_EQ(frmSelImpresora::Selecciona_Impresora(QStringLiteral("Ticket")), QStringLiteral("Ticket"));
    EXPECT_EQ(w().cmbImpresora()->currentText(), QStringLiteral("Ticket"));
}

class Diseno : public prueba::Principal {
protected:
    static void fichero(const QByteArray& contenido) { entorno::escribe(kFicheroDiseno, contenido); }
    static bool hay() { return QFile::exists(entorno::ruta(kFicheroDiseno)); }
};

TEST_F(Diseno, LaEleccionAlArrancar) {
    // Modern menus need both a 1 in the file and a width of at least 15360: the same choice gives
    // classic at 15359. Blanks around the digit do not matter, and any other content here gives
    // classic even at 20000. The last case passes its length, 6, because it holds a zero byte at
    // which a plain C string would end.
    const struct {
        QByteArray contenido;
        int ancho;
        bool moderno;
    } casos[] = {
        {"1\r\n", 15359, false}, {" 1 \r\n", 15360, true}, {"2\r\n", 20000, false}, {"0\r\n", 20000, false},
        {"\r\n", 20000, false},  {"abc\r\n", 20000, false}, {QByteArray("\x01\xff\xfe\x00 1", 6), 20000, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contenido.toStdString());
        fichero(c.contenido);
        entorno::dialogos().reinicia();
        EXPECT_EQ(frmDiseno::Diseno_Moderno(c.ancho), c.moderno);
        EXPECT_TRUE(entorno::dialogos().de(ui::Clase::Modal).empty());  // never asked with a file
    }
    // A narrow screen asks nothing even without the file.
    QFile::remove(entorno::ruta(kFicheroDiseno));
    entorno::dialogos().reinicia();
    EXPECT_FALSE(frmDiseno::Diseno_Moderno(15359));
    // Checks calls of every class, not just modal ones, so a message box would fail it as well.
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());
}

// Without the file and with enough width the dialog is shown, and Esc gives the modern menus for
// this start only. As nothing is written, the next start asks again; the recorder is not reset in
// between, hence two modal calls.
TEST_F(Diseno, SinFicheroPreguntaYEscNoEscribeNada) {
    entorno::dialogos().responde(QVariant());  // Esc
    EXPECT_TRUE(frmDiseno::Diseno_Moderno(15360));
    EXPECT_FALSE(hay());
    entorno::dialogos().responde(QVariant());
    EXPECT_TRUE(frmDiseno::Diseno_Moderno(15360));  // asked again
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Modal).size(), 2u);
}

TEST_F(Diseno, ElDialogoGrabaLaEleccionYSeAplicaAlSiguienteArranque) {
    fichero(" 1 \r\n");
    entorno::dialogos().respondeCon([] {
        auto& d = ui::ventana<frmDiseno>();
        d.prepara();
        EXPECT_TRUE(d.optModerno()->isChecked());
        d.optClasico()->setChecked(true);
        // F6 accepts the dialog as its button does: it saves the choice and sets the answer.
        QTest::keyClick(&d, Qt::Key_F6);
        return d.respuesta();
    });
    EXPECT_FALSE(frmDiseno::Elige_Diseno());
    // The saved form is the digit between two blanks and then CR LF, compared byte by byte.
    EXPECT_EQ(entorno::lee(kFicheroDiseno), QByteArray(" 0 \r\n"));
    EXPECT_FALSE(frmDiseno::Diseno_Moderno(20000));
}

TEST_F(Diseno, UnFicheroQueNoSePuedeEscribirDejaElDialogoAbierto) {
    // A folder in the file's place: no write can replace it, root's neither.
    ASSERT_TRUE(QDir(entorno::carpetaPrueba()).mkdir(kFicheroDiseno));
    bool abierto = false;
    entorno::dialogos().respondeCon([&] {
        auto& d = ui::ventana<frmDiseno>();
        d.prepara();
        d.optModerno()->setChecked(true);
        d.pctAceptar()->click();
        // A failed save must leave the answer unset, which is how the test sees that the dialog
        // did not close.
        abierto = !d.respuesta().isValid();
        return d.respuesta();
    });
    frmDiseno::Elige_Diseno();
    EXPECT_TRUE(abierto);
    const auto mensajes = entorno::dialogos().de(ui::Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    // Only the start of the message is compared; the reason that follows is left open.
    EXPECT_TRUE(mensajes[0].texto.startsWith(QStringLiteral("No se ha podido guardar conf_diseno.ini: ")))
        << mensajes[0].texto.toStdString();
    EXPECT_TRUE(QFileInfo(entorno::ruta(kFicheroDiseno)).isDir());
}

// A line that is no number or neither 0 nor 1 gives the classic menus, as
// it always did, and the start says which line holds it.
TEST_F(Diseno, UnaLineaFueraDeSuIntervaloSeNombraAlArrancar) {
    const struct {
        QByteArray contenido;
        QString aviso;  // empty: none
    } casos[] = {
        {"2\r\n", QStringLiteral("El fichero conf_diseno.ini, línea 1 (Tipo de menús): «2» ha de estar entre 0 y 1.")},
        {"-1\r\n", QStringLiteral("El fichero conf_diseno.ini, línea 1 (Tipo de menús): «-1» ha de estar entre 0 y 1.")},
        {"abc\r\n", QStringLiteral("El fichero conf_diseno.ini, línea 1 (Tipo de menús): «abc» no es un número.")},
        {" 0 \r\n", QString()},
        {"\r\n", QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contenido.toStdString());
        fichero(c.contenido);
        entorno::dialogos().reinicia();
        // Every case gives classic menus at a width that would allow the modern ones, so the
        // notice is all that differs. An empty line counts as no choice and gets none.
        EXPECT_FALSE(frmDiseno::Diseno_Moderno(20000));
        const auto mensajes = entorno::dialogos().de(ui::Clase::Mensaje);
        if (c.aviso.isEmpty()) {
            EXPECT_TRUE(mensajes.empty());
            continue;
        }
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].texto, c.aviso);
    }
}

// A FIFO in the file's place is not read as an empty line without a word,
// and the dialog's save does not replace it.
TEST_F(Diseno, UnaFifoEnSuLugarSeNombraYNoSeSustituye) {
    const QString ruta = entorno::ruta(kFicheroDiseno);
    // mkfifo fails if the name already exists, so any file there goes first.
    QFile::remove(ruta);
    ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
    entorno::dialogos().reinicia();
    // A plain blocking open of a FIFO waits for a writer, and there is none here: a reader that
    // did not look at the file's type first would hang this test.
    EXPECT_FALSE(frmDiseno::Diseno_Moderno(20000));
    auto mensajes = entorno::dialogos().de(ui::Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_TRUE(mensajes[0].texto.contains(kFicheroDiseno)) << mensajes[0].texto.toStdString();
    EXPECT_TRUE(mensajes[0].texto.contains(QStringLiteral("FIFO"))) << mensajes[0].texto.toStdString();

    entorno::dialogos().reinicia();
    entorno::dialogos().respondeCon([] {
        auto& d = ui::ventana<frmDiseno>();
        d.prepara();
        d.optModerno()->setChecked(true);
        d.pctAceptar()->click();
        // The refused save leaves the dialog open, so Esc is needed to close it without a choice.
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.respuesta();
    });
    frmDiseno::Elige_Diseno();
    mensajes = entorno::dialogos().de(ui::Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].texto,
              QStringLiteral("No se ha podido guardar conf_diseno.ini: no es un fichero normal, es una tubería FIFO"));
    struct stat st {};
    // A save that renamed a new file over this name would succeed and destroy the FIFO. lstat
    // looks at the name itself, without following a link, so such a replacement shows.
    ASSERT_EQ(::lstat(QFile::encodeName(ruta).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO was replaced";
}

// The benchmark's and the manual's folders get the file as the dialog
// writes it.
TEST_F(Diseno, OtraCarpetaRecibeElFicheroComoLoEscribeElDialogo) {
    const QString ruta = QDir(entorno::carpetaPrueba()).filePath(QStringLiteral("otra/") + kFicheroDiseno);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ruta).absolutePath()));
    // The second pass writes over the file of the first, so replacing an existing file is covered
    // too. An empty optional means success; the file is read without text translation so that CR
    // LF is compared as stored.
    for (int v : {1, 0}) {
        ASSERT_EQ(diseno::grabaEn(ruta, v), std::nullopt);
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), v == 1 ? QByteArray(" 1 \r\n") : QByteArray(" 0 \r\n"));
    }
}

}  // namespace
