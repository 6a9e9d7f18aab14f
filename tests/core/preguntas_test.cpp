// Remembered answers: pregs.ini, the question window and "Preguntas y
// alertas".

#include "core/datos/aperturas.h"
#include "core/ajustes/aperturas_dialogos.h"
#include "core/dialogos/etiqueta_pulsable.h"
#include "core/ajustes/frmConfPregs.h"
#include "core/dialogos/frmYesNoMem.h"
#include "core/dialogos/preguntas_recordadas.h"
#include "platform/files/ficheros.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "tests/core/datos_prueba.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <sys/stat.h>

namespace {

const QString kAtencion = QStringLiteral("Atención");
// The texts come from the program's own table, so the tests use its exact wording. Answers are
// kept by text, and a changed word would make another question.
const QString kArticulo = QString::fromUtf8(preguntas::conocidas()[0].pregunta);
const QString kCliente = QString::fromUtf8(preguntas::conocidas()[1].pregunta);
const QString kImprimir = QString::fromUtf8(preguntas::conocidas()[4].pregunta);

class Preguntas : public prueba::CarpetaDatos {
protected:
    // The list of window openers is shared and outlasts a test, so it is emptied here before the
    // base class cleans up.
    void TearDown() override {
        aperturas::borraTodo();
        prueba::CarpetaDatos::TearDown();
    }

    static frmYesNoMem& ventana() { return ui::ventana<frmYesNoMem>(); }
    static QByteArray pregs() { return ficheros::leeBytes(prueba::ruta(QStringLiteral("pregs.ini"))); }
    // Counts the question windows recorded since the last reinicia; a modal call carries the
    // window's class name as its text.
    static size_t vecesPreguntado() {
        size_t n = 0;
        for (const ui::Llamada& l : entorno::dialogos().de(ui::Clase::Modal))
            n += l.texto == QStringLiteral("frmYesNoMem") ? 1 : 0;
        return n;
    }
    // The user's answer, ticking the box first when told.
    static void contesta(int valor, bool recordar) {
        // This only queues the answer, so contesta has to be called before the question is asked.
        // 1 presses Yes and any other value No. The box is ticked first because the click ends the
        // dialog.
        entorno::dialogos().respondeCon([valor, recordar] {
            frmYesNoMem& w = ventana();
            w.chkNoPreguntar()->setChecked(recordar);
            (valor == 1 ? w.cmdSi() : w.cmdNo())->click();
            return w.respuesta();
        });
    }
};

TEST_F(Preguntas, SinFicheroSePreguntaYSinMarcarNoSeGuarda) {
    // 0 means that no answer is remembered; 1 is Yes and 2 is No.
    EXPECT_EQ(frmYesNoMem::Preguntado(kArticulo, kAtencion), 0);
    entorno::dialogos().respondeCon([] {
        frmYesNoMem& w = ventana();
        EXPECT_EQ(w.windowTitle(), kAtencion);
        EXPECT_EQ(w.Label1()->text(), kArticulo);
        EXPECT_FALSE(w.chkNoPreguntar()->isChecked());
        EXPECT_EQ(w.chkNoPreguntar()->text(), QStringLiteral("&No volver a preguntar"));
        w.cmdNo()->click();
        return w.respuesta();
    });
    // The preset is Yes, so the 2 can only come from the button pressed.
    EXPECT_EQ(frmYesNoMem::Pregunta(kArticulo, kAtencion, 1), 2);
    EXPECT_FALSE(ficheros::existe(prueba::ruta(QStringLiteral("pregs.ini"))));
    contesta(1, false);
    EXPECT_EQ(frmYesNoMem::Pregunta(kArticulo, kAtencion, 1), 1);
    // The first answer was given without ticking the box, so the question came up again.
    EXPECT_EQ(vecesPreguntado(), 2u);
}

TEST_F(Preguntas, UnNoRecordadoSobreviveYGanaAlDefecto) {
    contesta(2, true);
    EXPECT_EQ(frmYesNoMem::Pregunta(kArticulo, kAtencion, 1), 2);
    // One record is three lines, each ended by CR LF: the message, the heading and the number of
    // the answer.
    EXPECT_EQ(pregs(), (kArticulo + "\r\nAtención\r\n2\r\n").toUtf8());
    // As after a restart: nothing of the window or its variables is left.
    ui::destruyeTodas();
    // With the window and its state cleared, the answer can come only from pregs.ini.
    frmYesNoMem::estado() = {};
    // No answer is queued for these calls. Each preset, 0 included, gives way to the stored 2, and
    // the count below stays at 1.
    for (int defecto : {1, 2, 0}) {
        EXPECT_EQ(frmYesNoMem::Pregunta(kArticulo, kAtencion, defecto), 2);
    }
    EXPECT_EQ(vecesPreguntado(), 1u);
}

TEST_F(Preguntas, OtroEncabezadoEsOtraPregunta) {
    contesta(1, true);
    frmYesNoMem::Pregunta(kArticulo, kAtencion, 1);
    EXPECT_EQ(frmYesNoMem::Preguntado(kArticulo, kAtencion), 1);
    // Message and heading are both compared exactly: a different case or one trailing blank makes
    // it another question, with nothing remembered.
    EXPECT_EQ(frmYesNoMem::Preguntado(kArticulo, QStringLiteral("atención")), 0);
    EXPECT_EQ(frmYesNoMem::Preguntado(kArticulo + " ", kAtencion), 0);
    contesta(2, false);
    EXPECT_EQ(frmYesNoMem::Pregunta(kArticulo, QStringLiteral("Aviso"), 1), 2);
}

TEST_F(Preguntas, ElDefectoPoneElFocoYEnterContestaElEnfocado) {
    // With preset 2 the focus starts on No, Right moves it to Yes and Enter answers 1. With preset
    // 1 the same key goes from Yes to No and the result is 2. Right therefore works from either
    // button, and iEnfoque follows the focus.
    for (int defecto : {2, 1}) {
        entorno::dialogos().respondeCon([defecto] {
            frmYesNoMem& w = ventana();
            w.show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            EXPECT_EQ(frmYesNoMem::iEnfoque, defecto);
            EXPECT_EQ(w.focusWidget(), defecto == 2 ? w.cmdNo() : w.cmdSi());
            QTest::keyClick(w.focusWidget(), Qt::Key_Right);
            EXPECT_EQ(frmYesNoMem::iEnfoque, defecto == 2 ? 1 : 2);
            QTest::keyClick(w.focusWidget(), Qt::Key_Return);
            EXPECT_FALSE(w.isVisible());
            return w.respuesta();
        });
        EXPECT_EQ(frmYesNoMem::Pregunta(kImprimir, kAtencion, defecto), defecto == 2 ? 1 : 2);
    }
}

// S answers Yes and N answers No, whichever button has the focus.
TEST_F(Preguntas, SYNContestan) {
    for (const auto& [tecla, respuesta] : {std::pair{Qt::Key_S, 1}, std::pair{Qt::Key_N, 2}}) {
        entorno::dialogos().respondeCon([tecla] {
            frmYesNoMem& w = ventana();
            w.show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            QTest::keyClick(w.focusWidget(), tecla);
            EXPECT_FALSE(w.isVisible());
            return w.respuesta();
        });
        // The preset is the opposite of the key, so the focused button would give the wrong
        // number: S runs with the focus on No and must still return 1.
        EXPECT_EQ(frmYesNoMem::Pregunta(kImprimir, kAtencion, tecla == Qt::Key_S ? 2 : 1), respuesta);
    }
}

// Esc answers No and remembers nothing, even with the box ticked, whatever
// the default; the question comes again next time.
TEST_F(Preguntas, EscContestaNoSinRecordar) {
    for (int defecto : {1, 2}) {
        entorno::dialogos().respondeCon([] {
            frmYesNoMem& w = ventana();
            w.show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            w.chkNoPreguntar()->setChecked(true);
            QTest::keyClick(w.focusWidget(), Qt::Key_Escape);
            EXPECT_FALSE(w.isVisible());
            return w.respuesta();
        });
        EXPECT_EQ(frmYesNoMem::Pregunta(kImprimir, kAtencion, defecto), 2) << defecto;
        // The second round depends on this too: a remembered answer would keep the window from
        // opening.
        EXPECT_FALSE(ficheros::existe(prueba::ruta(QStringLiteral("pregs.ini")))) << defecto;
    }
    EXPECT_EQ(vecesPreguntado(), 2u);
}

TEST_F(Preguntas, RespuestaGuionadaSinMarcarNadaSeGuarda) {
    // This supplies a value without touching the window, so the box stays unticked and nothing is
    // stored.
    entorno::dialogos().responde(2);
    EXPECT_EQ(frmYesNoMem::Pregunta(kCliente, kAtencion, 1), 2);
    entorno::dialogos().responde(QVariant());
    EXPECT_EQ(frmYesNoMem::Pregunta(kCliente, kAtencion, 2), 2);  // nothing answered: the preset
    EXPECT_EQ(frmYesNoMem::Preguntado(kCliente, kAtencion), 0);
}

TEST_F(Preguntas, OlvidarUnaConservaLasDemasEnSuOrden) {
    preguntas::Graba_Respuesta(kArticulo, kAtencion, 1);
    preguntas::Graba_Respuesta(kCliente, kAtencion, 2);
    preguntas::Graba_Respuesta(kImprimir, kAtencion, 1);
    ASSERT_TRUE(preguntas::Elimina_Grabacion_Respuesta(kCliente, kAtencion));
    // The middle record goes with all three of its lines, and the two around it keep their order
    // and their bytes.
    EXPECT_EQ(pregs(), (kArticulo + "\r\nAtención\r\n1\r\n" + kImprimir + "\r\nAtención\r\n1\r\n").toUtf8());
    // The rewrite leaves no temporary or backup file in the folder.
    EXPECT_EQ(prueba::ficheros(), QStringList{QStringLiteral("pregs.ini")});
}

TEST_F(Preguntas, OlvidarSinFicheroDejaUnFicheroVacio) {
    // Forgetting an answer that was never remembered counts as success.
    ASSERT_TRUE(preguntas::Elimina_Grabacion_Respuesta(kArticulo, kAtencion));
    EXPECT_TRUE(ficheros::existe(prueba::ruta(QStringLiteral("pregs.ini"))));
    EXPECT_TRUE(pregs().isEmpty());
}

TEST_F(Preguntas, LineaDeRespuestaConBlancosOTextoYRegistroCortado) {
    // A has blanks round its number and still reads as 2. B has text where the number goes and C
    // ends before its answer line, so both read as 0, not remembered.
    ficheros::escribeTexto(prueba::ruta(QStringLiteral("Pregs.INI")),
                           QStringLiteral("A\r\nAtención\r\n  2  \r\nB\r\nAtención\r\nsí\r\nC\r\nAtención\r\n"));
    EXPECT_EQ(preguntas::Preguntado(QStringLiteral("A"), kAtencion), 2);
    EXPECT_EQ(preguntas::Preguntado(QStringLiteral("B"), kAtencion), 0);
    EXPECT_EQ(preguntas::Preguntado(QStringLiteral("C"), kAtencion), 0);
    // The name is found case aside and the file rewritten under it.
    ASSERT_TRUE(preguntas::Elimina_Grabacion_Respuesta(QStringLiteral("A"), kAtencion));
    // B's odd answer is written back as it was, while C is dropped because its record is
    // incomplete.
    EXPECT_EQ(ficheros::leeTexto(prueba::ruta(QStringLiteral("Pregs.INI"))), QStringLiteral("B\r\nAtención\r\nsí\r\n"));
}

TEST_F(Preguntas, UnMensajeConSaltoDeLineaNoSeRecuerda) {
    // A record is three lines, so a line break inside the message would make it four and misplace
    // the records after it. The answer is refused instead, and no file is created.
    EXPECT_FALSE(preguntas::Graba_Respuesta(QStringLiteral("dos\nlíneas"), kAtencion, 1));
    EXPECT_FALSE(ficheros::existe(prueba::ruta(QStringLiteral("pregs.ini"))));
}

TEST_F(Preguntas, PreguntasYAlertasOlvidaUnaYLaVuelveAPreguntar) {
    preguntas::Graba_Respuesta(kArticulo, kAtencion, 2);
    preguntas::Graba_Respuesta(kCliente, kAtencion, 2);
    entorno::dialogos().respondeCon([] {
        frmConfPregs& w = ui::ventana<frmConfPregs>();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Preguntas y alertas"));
        for (int i = 0; i < preguntas::kConocidas; ++i) {
            EXPECT_EQ(w.Label1(i)->text(), QString::fromUtf8(preguntas::conocidas()[i].titulo));
            // isVisibleTo answers even while the window itself is not shown, so it tells whether
            // the title was hidden within it. The one at index 6 is.
            EXPECT_EQ(w.Label1(i)->isVisibleTo(&w), i != 6) << i;
        }
        EXPECT_EQ(w.Label1(0)->text(), QStringLiteral("Alta automática de artículos"));
        // The article question is forgotten, then asked: answered Sí and
        // remembered again.
        contesta(1, true);
        // The answer must be queued before the click, because the question opens and ends inside
        // it.
        QTest::mouseClick(w.Label1(0), Qt::LeftButton);
        return QVariant();
    });
    // Starts from an empty list, so the entry opened below is one registered here.
    aperturas::borraTodo();
    registraAperturasDialogosComunes();
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuUtilGuion")));
    EXPECT_EQ(preguntas::Preguntado(kArticulo, kAtencion), 1);
    EXPECT_EQ(preguntas::Preguntado(kCliente, kAtencion), 2);
    // The question, asked from inside the window, is recorded first.
    EXPECT_EQ(entorno::dialogos().textos(), (QStringList{QStringLiteral("frmYesNoMem"), QStringLiteral("frmConfPregs")}));
}

TEST_F(Preguntas, PulsarUnaSinRespuestaRecordadaSoloLaPregunta) {
    entorno::dialogos().respondeCon([] {
        frmConfPregs& w = ui::ventana<frmConfPregs>();
        // Queued from inside the script, so it answers the question that Pulsa_Titulo opens and
        // not frmConfPregs itself.
        entorno::dialogos().responde(1);
        w.Pulsa_Titulo(3);
        return QVariant();
    });
    frmConfPregs::Entrar();
    // A plain 1 ticks no box, so nothing is remembered.
    EXPECT_EQ(pregs(), QByteArray());
    EXPECT_EQ(vecesPreguntado(), 1u);
    EXPECT_EQ(entorno::dialogos().textos(), (QStringList{QStringLiteral("frmYesNoMem"), QStringLiteral("frmConfPregs")}));
}

// A pregs.ini that is a folder or a FIFO: every question is asked, nothing
// replaces it, and "Preguntas y alertas" says so naming the file.
TEST_F(Preguntas, UnPregsQueNoEsFicheroNoSeReemplazaYSeDice) {
    for (const bool fifo : {false, true}) {
        const QString ruta = prueba::ruta(QStringLiteral("pregs.ini"));
        if (fifo)
            ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
        else
            ASSERT_TRUE(QDir().mkpath(ruta));
        EXPECT_EQ(preguntas::Preguntado(kArticulo, kAtencion), 0);
        EXPECT_FALSE(preguntas::Graba_Respuesta(kArticulo, kAtencion, 1));
        EXPECT_FALSE(preguntas::Elimina_Grabacion_Respuesta(kArticulo, kAtencion));
        // The refused calls must leave the folder or FIFO in place, with its kind unchanged.
        EXPECT_EQ(QFileInfo(ruta).isDir(), !fifo);
        // Drops what was recorded so far, so the single message counted below comes from Entrar.
        entorno::dialogos().reinicia();
        entorno::dialogos().responde(QVariant());
        frmConfPregs::Entrar();
        const auto avisos = entorno::dialogos().de(ui::Clase::Mensaje);
        ASSERT_EQ(avisos.size(), 1u);
        EXPECT_TRUE(avisos[0].texto.contains(QStringLiteral("pregs.ini: no es un fichero normal")))
            << avisos[0].texto.toStdString();
        // Both rounds use the same path, so each clears it for the next; mkfifo fails when the
        // name already exists.
        if (fifo)
            QFile::remove(ruta);
        else
            QDir(ruta).removeRecursively();
    }
}

}  // namespace
