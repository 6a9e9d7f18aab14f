/*
 * The tests put a two-line settings file in place, or leave it out, and check what
 * avisosRevisiones makes of it. Line one holds a number of days and line two a flag. Dias_Avisos
 * and Avisar_Al_Inicio give one value each, while lee returns the text, both values and a message
 * about damaged lines. What graba writes is read back through the same functions, and in one test
 * as raw bytes.
 */
#include "tests/core/datos_prueba.h"

#include "workshop/aparatos/avisos_revisiones.h"

#include <QFile>
#include <sys/stat.h>

namespace {

using prueba::CarpetaDatos;

class AvisosRevisiones : public CarpetaDatos {};

TEST_F(AvisosRevisiones, SinFicheroTreintaDiasYAvisa) {
    // A missing file gives 30 days and the reminder on. An empty file differs: the blank-line case
    // in the next test gives 0 days and no reminder.
    EXPECT_EQ(avisosRevisiones::Dias_Avisos(), 30);
    EXPECT_TRUE(avisosRevisiones::Avisar_Al_Inicio());
    const avisosRevisiones::Ajustes a = avisosRevisiones::lee();
    EXPECT_EQ(a.dias, QStringLiteral("30"));
    EXPECT_TRUE(a.avisar);
}

TEST_F(AvisosRevisiones, LecturaDelFichero) {
    struct Caso {
        const char* contenido;
        int dias;
        bool avisar;
    };
    // Halves round to the even neighbour, so 7.5 gives 8 but 6.5 gives 6. Spaces around a value
    // are ignored. Text and numbers beyond 16 bits such as 99999 read as 0. A flag of 2 counts as
    // off here, and a file with no second line does too.
    for (const Caso& c : {Caso{"7.5\r\n1\r\n", 8, true}, Caso{"6.5\r\n 1 \r\n", 6, true}, Caso{"  12 \r\n 0 \r\n", 12, false},
                          Caso{"\r\n\r\n", 0, false}, Caso{"abc\r\nx\r\n", 0, false}, Caso{"99999\r\n2\r\n", 0, false},
                          Caso{"15", 15, false}}) {
        // The file is rewritten on every pass, so both functions must read it afresh at each call;
        // a value kept from the previous case would fail the next one.
        ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("Avs_Revs.ini"), c.contenido));
        EXPECT_EQ(avisosRevisiones::Dias_Avisos(), c.dias) << c.contenido;
        EXPECT_EQ(avisosRevisiones::Avisar_Al_Inicio(), c.avisar) << c.contenido;
    }
}

TEST_F(AvisosRevisiones, GrabaQuinceSinAvisar) {
    ASSERT_TRUE(avisosRevisiones::graba({QStringLiteral("15"), false}));
    EXPECT_EQ(avisosRevisiones::Dias_Avisos(), 15);
    EXPECT_FALSE(avisosRevisiones::Avisar_Al_Inicio());
    const avisosRevisiones::Ajustes a = avisosRevisiones::lee();
    EXPECT_EQ(a.dias, QStringLiteral("15"));
    EXPECT_FALSE(a.avisar);
    // Days saved as empty text read back as 0, not as the 30 of a missing file.
    ASSERT_TRUE(avisosRevisiones::graba({QString(), true}));
    EXPECT_EQ(avisosRevisiones::Dias_Avisos(), 0);
    EXPECT_TRUE(avisosRevisiones::Avisar_Al_Inicio());
}

// A damaged line reads as it always did, and one read names each damaged
// line with the file; the window's values are written as before.
TEST_F(AvisosRevisiones, LineasDanadasSeNombranYSeLeenComoSiempre) {
    const QString dias = QStringLiteral("El fichero Avs_Revs.ini, línea 1 (días de aviso): ");
    const QString avisar = QStringLiteral("El fichero Avs_Revs.ini, línea 2 (avisar al iniciar): ");
    const struct {
        const char* contenido;
        int dias;
        // The two flags differ on purpose: for a second line of 2, alInicio is false while avisar
        // is true. With 0, 1, text or no line at all they agree.
        bool alInicio, avisar;
        QString aviso;
    } casos[] = {
        {"99999\r\n2\r\n", 0, false, true,
         dias + QStringLiteral("«99999» ha de estar entre -32768 y 32767.\n") + avisar +
             QStringLiteral("«2» ha de estar entre 0 y 1.")},
        {"abc\r\nx\r\n", 0, false, false,
         dias + QStringLiteral("«abc» no es un número.\n") + avisar + QStringLiteral("«x» no es un número.")},
        {"-40000\r\n 1 \r\n", 0, true, true, dias + QStringLiteral("«-40000» ha de estar entre -32768 y 32767.")},
        {"1e400\r\n 0 \r\n", 0, false, false, dias + QStringLiteral("«1e400» ha de estar entre -32768 y 32767.")},
        {" 12 \r\n 0 \r\n", 12, false, false, QString()},
        {"15", 15, false, false, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contenido);
        ASSERT_TRUE(prueba::escribeFichero(avisosRevisiones::kFichero, c.contenido));
        const avisosRevisiones::Ajustes a = avisosRevisiones::lee();
        EXPECT_EQ(a.diasAviso, c.dias);
        EXPECT_EQ(a.alInicio, c.alInicio);
        EXPECT_EQ(a.avisar, c.avisar);
        EXPECT_EQ(a.aviso, c.aviso);
    }
    // The days text is written as given, with its leading space and its word, neither trimmed nor
    // checked. The flag gets a space on both sides, and both lines end in CR LF.
    ASSERT_TRUE(avisosRevisiones::graba({QStringLiteral(" 15 días"), false}));
    EXPECT_EQ(entorno::lee(avisosRevisiones::kFichero), QByteArray(" 15 días\r\n 0 \r\n"));
    ASSERT_TRUE(avisosRevisiones::graba({QString(), true}));
    EXPECT_EQ(entorno::lee(avisosRevisiones::kFichero), QByteArray("\r\n 1 \r\n"));
}

// A FIFO in the file's place is said, read as an empty file, and the
// window's save does not replace it.
TEST_F(AvisosRevisiones, UnaFifoEnSuLugarSeNombraYNoSeSustituye) {
    const QString ruta = entorno::ruta(avisosRevisiones::kFichero);
    // A plain blocking open of a FIFO for reading waits for a writer, and none exists here, so a
    // read that went that way would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
    const avisosRevisiones::Ajustes a = avisosRevisiones::lee();
    EXPECT_TRUE(a.existe);
    EXPECT_TRUE(a.aviso.contains(avisosRevisiones::kFichero)) << a.aviso.toStdString();
    EXPECT_TRUE(a.aviso.contains(QStringLiteral("FIFO"))) << a.aviso.toStdString();
    EXPECT_EQ(a.diasAviso, 0);
    EXPECT_FALSE(a.alInicio);
    EXPECT_FALSE(avisosRevisiones::graba({QStringLiteral("15"), true}));
    struct stat st {};
    // lstat looks at the directory entry itself and follows no link, so a save that had put a
    // regular file or a link there would show.
    ASSERT_EQ(::lstat(QFile::encodeName(ruta).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO was replaced";
}

}  // namespace
