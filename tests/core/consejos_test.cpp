/*
 * Exercises the tip note shown at start: the state in confcon.txt (show flag, tip number, tip
 * count), the tips in consejos.txt and the window that steps through them. The fixture writes ten
 * tips into the test's data folder, each window test writes the state it needs, and the file is
 * read back once the window has been accepted. Two further tests put a named pipe where a settings
 * file is expected and check what the reader and the writer say. Dialog texts are recorded, so the
 * messages can be compared word for word.
 */
#include "tests/core/datos_prueba.h"

#include "core/datos/ConfGralEstado.h"
#include "core/principal/arranque.h"
#include "core/principal/asistente.h"
#include "core/principal/consejos.h"
#include "core/principal/copia_seguridad.h"
#include "core/principal/ejecuta_inicio.h"
#include "core/principal/frmCon.h"
#include "platform/files/ficheros.h"
#include "platform/ui/ventanas.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include <functional>
#include <sys/stat.h>

namespace {

using prueba::CarpetaDatos;

class Consejos : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        QString tips;
        // Each text has a comma inside its quotes, so a reader that cut the line at every comma
        // would lose part of it and fail the checks below.
        for (int i = 1; i <= 10; ++i)
            tips += QStringLiteral("\"Consejo %1\",\"Texto %1, con coma\"\r\n").arg(i);
        ficheros::escribeTexto(prueba::ruta(QStringLiteral("consejos.txt")), tips);
    }
    // The caller gives the whole file: flag, number and count, one per CR LF line, with a space on
    // each side of the two numbers, as the window writes them.
    void estado(const QString& contenido) {
        ficheros::escribeTexto(prueba::ruta(QStringLiteral("confcon.txt")), contenido);
    }
    QString confcon() const { return ficheros::leeTexto(prueba::ruta(QStringLiteral("confcon.txt"))); }
};

TEST_F(Consejos, SiguienteVuelveAlPrimero) {
    // Tip number, tip count and expected next: 2 of 10 gives 3, 10 of 10 wraps to 1, and 0 of 0
    // still gives 1, so an empty count does not yield tip 0.
    const struct {
        int numero, cuenta, siguiente;
    } casos[] = {{5, 5, 1}, {2, 10, 3}, {0, 0, 1}, {9, 10, 10}, {10, 10, 1}, {0, 10, 1}};
    for (const auto& c : casos)
        EXPECT_EQ(consejos::siguiente(c.numero, c.cuenta), c.siguiente) << c.numero << "/" << c.cuenta;
}

TEST_F(Consejos, LeerElEstadoYLosConsejos) {
    // SetUp writes no confcon.txt, so this is the answer for a missing file: do not show, number
    // 0, count 0.
    EXPECT_EQ(consejos::Lee_Estado(), (consejos::Estado{false, 0, 0}));
    estado(QStringLiteral("1\r\n 3 \r\n 10 \r\n"));
    EXPECT_EQ(consejos::Lee_Estado(), (consejos::Estado{true, 3, 10}));

    EXPECT_EQ(consejos::Lee_Consejo(3), (consejos::Consejo{"Consejo 3", "Texto 3, con coma"}));
    EXPECT_EQ(consejos::Lee_Consejo(12), (consejos::Consejo{"Consejo 10", "Texto 10, con coma"}));  // fewer tips
    // Number 0 is no tip at all, unlike a number past the end, which gives the last one.
    EXPECT_EQ(consejos::Lee_Consejo(0), consejos::Consejo{});
    QFile::remove(prueba::ruta(QStringLiteral("consejos.txt")));
    EXPECT_EQ(consejos::Lee_Consejo(2), consejos::Consejo{});
}

// Starts at tip 2 and moves on twice, to 3 and 4. Accepting then stores 5, so the next start shows
// a tip not yet seen.
TEST_F(Consejos, DosSiguientesYAceptarGuardanElDespuesDelUltimoVisto) {
    estado(QStringLiteral("1\r\n 2 \r\n 10 \r\n"));
    frmCon::Muestra();
    frmCon& w = ui::ventana<frmCon>();
    EXPECT_EQ(w.lblTitulo()->text(), QStringLiteral("Consejo 2"));
    EXPECT_FALSE(w.chkNoMostrar()->isChecked());
    w.Siguiente();
    w.Siguiente();
    EXPECT_EQ(w.lblTexto()->text(), QStringLiteral("Texto 4, con coma"));
    EXPECT_EQ(consejos::Lee_Estado().numero, 2);  // "Siguiente" writes nothing
    w.Aceptar();
    EXPECT_EQ(confcon(), QStringLiteral("1\r\n 5 \r\n 10 \r\n"));
    EXPECT_TRUE(arranque::muestraConsejo());
}

TEST_F(Consejos, NoMostrarAlIniciarApagaElConsejoDeArranque) {
    // The count comes from this file, not from the ten tips on disk: 5 of 5 is the last one, so
    // accepting stores 1.
    estado(QStringLiteral("1\r\n 5 \r\n 5 \r\n"));
    frmCon::Muestra();
    frmCon& w = ui::ventana<frmCon>();
    // The box is the opposite of the stored flag: ticked writes 0, and the start check then
    // answers false.
    w.chkNoMostrar()->setChecked(true);
    w.Aceptar();
    EXPECT_EQ(confcon(), QStringLiteral("0\r\n 1 \r\n 5 \r\n"));
    EXPECT_FALSE(arranque::muestraConsejo());
    // The menu entry still shows the note, with its box ticked.
    frmCon::Muestra();
    EXPECT_TRUE(ui::ventana<frmCon>().chkNoMostrar()->isChecked());
    EXPECT_EQ(ui::ventana<frmCon>().lblTitulo()->text(), QStringLiteral("Consejo 1"));
}

// The missing file reads as flag off and number 0, which gives a ticked box and an empty tip.
TEST_F(Consejos, SinFicheroDeEstadoNotaVaciaYCasillaMarcada) {
    frmCon::Muestra();
    frmCon& w = ui::ventana<frmCon>();
    EXPECT_TRUE(w.chkNoMostrar()->isChecked());
    EXPECT_TRUE(w.lblTitulo()->text().isEmpty());
    EXPECT_TRUE(w.lblTexto()->text().isEmpty());
}

// The utilities' settings files: one that is not a plain file is said, read
// as missing, and never replaced.
TEST_F(Consejos, UnFicheroDeUtilidadesQueNoEsNormalNiSeLeeNiSeSustituye) {
    // The last case makes its pipe inside this folder, and mkfifo does not create parent folders.
    QDir().mkpath(prueba::ruta(QStringLiteral("prog")));
    struct Caso {
        QString ruta;
        std::function<QString()> lee;    // what the read said
        std::function<QString()> graba;  // why the write was refused, "" written; none: never written
    };
    const auto fifo = [](const QString& nombre) {
        return QStringLiteral("No se puede leer %1: no es un fichero normal, es una tubería FIFO.").arg(nombre);
    };
    // The order matters: reading the last case moves the program folder to prog, after which the
    // other three files would be looked for in the wrong place.
    const Caso casos[] = {
        {prueba::ruta(QStringLiteral("Asistente.ini")),
         [] {
             QString aviso;
             EXPECT_TRUE(asistente::Muestra_Al_Inicio(&aviso));
             return aviso;
         },
         [] {
             // The refusal comes back as the error text and a success as an empty string, so a
             // write that wrongly succeeds fails the comparison in the loop.
             QString error;
             return asistente::Graba_Muestra(false, &error) ? QString() : error;
         }},
        {prueba::ruta(QStringLiteral("Ejecuta.ini")),
         [] {
             QString aviso;
             EXPECT_EQ(ejecutaInicio::Lee_Orden(&aviso), QString());
             return aviso;
         },
         [] {
             QString error;
             return ejecutaInicio::Graba_Orden(QStringLiteral("vertula"), &error) ? QString() : error;
         }},
        {prueba::ruta(QStringLiteral("consejos.txt")),
         [] {
             QString aviso;
             EXPECT_EQ(consejos::Lee_Consejo(3, &aviso), consejos::Consejo{});
             return aviso;
         },
         nullptr},
        {prueba::ruta(QStringLiteral("prog/CopSec.ini")),
         [] {
             // Last: the program folder moved decides where the others lie.
             confGralEstado().fijaCarpetaPrograma(prueba::ruta(QStringLiteral("prog")));
             QString error;
             EXPECT_FALSE(copiaSeguridad::Lee_CopSec(&error));
             return error;
         },
         [] {
             QString error;
             return copiaSeguridad::Escribe_CopSec({QStringLiteral("/a"), QStringLiteral("/b")}, &error) ? QString()
                                                                                                          : error;
         }},
    };
    for (const Caso& c : casos) {
        const QString nombre = QFileInfo(c.ruta).fileName();
        // mkfifo fails when the path already exists, as consejos.txt does after SetUp.
        QFile::remove(c.ruta);
        // Opening a pipe for reading waits until something opens it for writing. Code that opened
        // the file before looking at its kind would hang here instead of failing.
        ASSERT_EQ(::mkfifo(QFile::encodeName(c.ruta).constData(), 0600), 0) << nombre.toStdString();
        EXPECT_EQ(c.lee(), fifo(nombre));
        if (c.graba)
            EXPECT_EQ(c.graba(), QStringLiteral("No se guarda %1: no es un fichero normal, es una tubería FIFO.").arg(nombre));
        // The pipe must still be there and still be a pipe: a write through a temporary file and a
        // rename would have left a plain file in its place.
        EXPECT_FALSE(QFileInfo(c.ruta).isFile()) << nombre.toStdString();
        EXPECT_TRUE(QFileInfo::exists(c.ruta)) << nombre.toStdString();
    }
}

// The tip window says a confcon.txt that is not a plain file and its accept
// does not replace it.
TEST_F(Consejos, LaNotaDiceUnEstadoQueNoEsFicheroYNoLoSustituye) {
    const QString ruta = prueba::ruta(QStringLiteral("confcon.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
    // Clears the record, so the list compared below holds only what this window says.
    entorno::dialogos().reinicia();
    frmCon w;
    w.Aceptar();
    // Two messages in this order: the failed read, then the refusal to save, since the window
    // never learned what the file held.
    EXPECT_EQ(entorno::dialogos().textos(),
              (QStringList{QStringLiteral("No se puede leer confcon.txt: no es un fichero normal, es una tubería FIFO."),
                           QStringLiteral("No se guarda confcon.txt: no se pudo leer y se perdería lo que tiene.")}));
    EXPECT_FALSE(QFileInfo(ruta).isFile());
}

}  // namespace
