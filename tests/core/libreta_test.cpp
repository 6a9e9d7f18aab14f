/*
 * Checks that a note survives being stored in libreta.txt and read back, first through Graba and
 * Lee and then through the frmLibreta window. The form tests compare raw bytes, because quotes and
 * line ends are part of the stored form. In the window tests Muestra loads the file, the test
 * changes Text1, and then teclaAceptar stores the text or Escape leaves the file as it was.
 */
#include "tests/core/datos_prueba.h"

#include "core/principal/frmLibreta.h"
#include "core/principal/libreta.h"
#include "platform/ui/ventanas.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <sys/stat.h>

namespace {

using prueba::CarpetaDatos;

class Libreta : public CarpetaDatos {};

// Opens without the Text flag, so \r\n stays visible to the comparison. A file that cannot be
// opened gives the same empty array as an empty file.
QByteArray leeLibreta(const QString& nombre) {
    QFile f(prueba::ruta(nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(Libreta, CadaTextoVuelveEntero) {
    const char* textos[] = {
        "",
        "Llamar a Pérez",
        "Primera línea\nSegunda, con coma\n\nCuarta",
        "Dijo \"mañana\" y no vino",
        "\"entre comillas\"",
        "termina en salto\n",
    };
    for (const char* t : textos) {
        const QString texto = QString::fromUtf8(t);
        SCOPED_TRACE(t);
        ASSERT_TRUE(libreta::Graba(texto));
        EXPECT_EQ(libreta::Lee(), texto);
    }
}

TEST_F(Libreta, FormaDelFichero) {
    libreta::Graba(QString());
    EXPECT_EQ(leeLibreta(QStringLiteral("libreta.txt")), QByteArray("\"\"\r\n"));
    libreta::Graba(QStringLiteral("uno\ndos"));
    // The inner \n is stored as \r\n, and one more \r\n follows the closing quote.
    EXPECT_EQ(leeLibreta(QStringLiteral("libreta.txt")), QByteArray("\"uno\r\ndos\"\r\n"));
    // An older file reads as before.
    EXPECT_EQ(libreta::textoDeFichero(QStringLiteral("\"nota vieja\"\r\n")), QStringLiteral("nota vieja"));
    EXPECT_EQ(libreta::textoDeFichero(QString()), QString());
}

// Notes that are not a plain file are said when the window opens and are
// not replaced by what it then holds.
TEST_F(Libreta, UnaLibretaQueNoEsFicheroSeDiceYNoSeSustituye) {
    const QString ruta = prueba::ruta(QStringLiteral("libreta.txt"));
    // A plain blocking open of a FIFO for reading waits until a writer appears, so the kind of
    // file has to be found out before that.
    ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
    QString error;
    EXPECT_EQ(libreta::Lee(&error), QString());
    EXPECT_EQ(error, QStringLiteral("No se puede leer libreta.txt: no es un fichero normal, es una tubería FIFO."));

    frmLibreta::Muestra();
    frmLibreta& w = ui::ventana<frmLibreta>();
    w.Text1()->setPlainText(QStringLiteral("nota"));
    w.teclaAceptar();
    EXPECT_TRUE(w.isVisible());
    // Exactly two messages in this order: the first from Muestra, the second from teclaAceptar.
    // The direct Lee call with an error pointer adds none.
    EXPECT_EQ(entorno::dialogos().textos(),
              (QStringList{QStringLiteral("No se puede leer libreta.txt: no es un fichero normal, es una tubería FIFO."),
                           QStringLiteral("No se guarda libreta.txt: no se pudo leer y se perdería lo que tiene.")}));
    EXPECT_TRUE(QFileInfo::exists(ruta) && !QFileInfo(ruta).isFile());
}

TEST_F(Libreta, VentanaSinFicheroAbreVaciaYGuardarLoCrea) {
    frmLibreta::Muestra();
    frmLibreta& w = ui::ventana<frmLibreta>();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Anotaciones"));
    EXPECT_TRUE(w.Text1()->toPlainText().isEmpty());
    w.Text1()->setPlainText(QStringLiteral("Pedir \"juntas\"\nRevisar caja"));
    QPointer<frmLibreta> abierta(&w);
    w.teclaAceptar();  // F6
    // The guard turns null if accepting deletes the window, so the check holds for a deleted
    // window and for a hidden one.
    EXPECT_TRUE(abierta.isNull() || !abierta->isVisible());
    EXPECT_EQ(libreta::Lee(), QStringLiteral("Pedir \"juntas\"\nRevisar caja"));

    frmLibreta::Muestra();
    EXPECT_EQ(ui::ventana<frmLibreta>().Text1()->toPlainText(), QStringLiteral("Pedir \"juntas\"\nRevisar caja"));
}

TEST_F(Libreta, EscTrasEditarDejaElFichero) {
    libreta::Graba(QStringLiteral("lo que había"));
    const QByteArray antes = leeLibreta(QStringLiteral("libreta.txt"));
    frmLibreta::Muestra();
    frmLibreta& w = ui::ventana<frmLibreta>();
    w.Text1()->setPlainText(QStringLiteral("cambiado"));
    w.Text1()->setFocus();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent returns after the key has been handled, so the file can be compared at once.
    QCoreApplication::sendEvent(w.Text1(), &esc);
    EXPECT_EQ(leeLibreta(QStringLiteral("libreta.txt")), antes);
}

}  // namespace
