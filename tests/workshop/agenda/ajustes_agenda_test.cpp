// The agenda's settings file without its window: what a damaged line
// reads as and says, the bytes written, a FIFO in its place.

#include "tests/core/datos_prueba.h"

#include "workshop/agenda/vistas_agenda.h"

#include <QFile>
#include <sys/stat.h>

namespace {

class FicheroAgenda : public prueba::CarpetaDatos {};

TEST_F(FicheroAgenda, LineasDanadasSeNombranYDejanSuAjusteComoEstaba) {
    const QString fichero = QStringLiteral("El fichero frmAgenda.ini, ");
    const struct {
        const char* contenido;
        int manana, semana;
        bool conInicio, alIniciar;
        QString aviso;
    } casos[] = {
        {"Ana\r\nDiaria\r\n 12 \r\n 40 \r\n 50 \r\n 1 \r\n", 12, 50, true, true, QString()},
        {"Ana\r\nDiaria\r\n 200 \r\n 40 \r\n 50 \r\n 1 \r\n", -1, 50, true, true,
         fichero + QStringLiteral("línea 3 (primera fila de la mañana): «200» ha de estar entre 0 y 96.")},
        {"Ana\r\nDiaria\r\n 12 \r\n 40 \r\nabc\r\n 1 \r\n", 12, 33, true, true,
         fichero + QStringLiteral("línea 5 (primera fila de la semana): «abc» no es un número.")},
        {"Ana\r\nDiaria\r\n 12 \r\n 40 \r\n 50 \r\n2\r\n", 12, 50, true, false,
         fichero + QStringLiteral("línea 6 (mostrar la agenda al iniciar): «2» ha de estar entre 0 y 1.")},
        {"Ana\r\nDiaria\r\n 12 \r\n", 12, 33, false, true, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contenido);
        ASSERT_TRUE(prueba::escribeFichero(agenda::kFicheroAgenda, c.contenido));
        const agenda::AjustesAgenda a = agenda::AjustesAgenda::lee();
        EXPECT_TRUE(a.existe);
        EXPECT_EQ(a.tecnico, QStringLiteral("Ana"));
        EXPECT_EQ(a.vista, QStringLiteral("Diaria"));
        EXPECT_EQ(a.filaManana, c.manana);
        EXPECT_EQ(a.filaSemana, c.semana);
        EXPECT_EQ(a.conInicio, c.conInicio);
        EXPECT_EQ(a.alIniciar, c.alIniciar);
        EXPECT_EQ(a.aviso, c.aviso);
    }
    // Written as the window always wrote it: texts as they stand, numbers
    // printed.
    agenda::AjustesAgenda a;
    a.tecnico = QStringLiteral("Pérez, Ana");
    a.filaManana = 12;
    a.filaTarde = 0;
    a.alIniciar = false;
    ASSERT_TRUE(a.graba());
    EXPECT_EQ(entorno::lee(agenda::kFicheroAgenda), QByteArray("Pérez, Ana\r\nSemanal\r\n 12 \r\n 0 \r\n 33 \r\n 0 \r\n"));
}

TEST_F(FicheroAgenda, UnaFifoEnSuLugarSeNombraYNoSeSustituye) {
    const QString ruta = entorno::ruta(agenda::kFicheroAgenda);
    ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
    const agenda::AjustesAgenda a = agenda::AjustesAgenda::lee();
    EXPECT_TRUE(a.aviso.contains(agenda::kFicheroAgenda)) << a.aviso.toStdString();
    EXPECT_TRUE(a.aviso.contains(QStringLiteral("FIFO"))) << a.aviso.toStdString();
    EXPECT_FALSE(agenda::Inicia_Agenda());
    EXPECT_FALSE(a.graba());
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(ruta).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO was replaced";
}

}  // namespace
