// Settings files written and read item by item.

#include "platform/files/escritor_ajustes.h"
#include "platform/files/lector_ajustes.h"

#include "tests/common/entorno_prueba.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace ficheros;

namespace {

// Writes settings files with EscritorAjustes, reads them back with LectorAjustes, and compares
// both the raw bytes on disk and the items returned. The two helpers go straight through QFile, so
// the bytes checked or planted do not depend on the classes under test. Reads move one cursor
// forward through the file, so the order of the calls in a test has to follow the order of the
// items. A written file is looked at after its writer is closed or destroyed.
QByteArray leeCrudoFilesAjustes(const QString& ruta) {
    QFile f(ruta);
    // A file that can't be opened gives the same empty array as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escribeCrudoFilesAjustes(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    // ASSERT_TRUE leaves just this helper on failure; the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

}  // namespace

TEST(FilesAjustes, PrintFormOnDisk) {
    const QString ruta = entorno::ruta("Conf_Gral.ini");
    {
        EscritorAjustes e(ruta);
        e.imprime(1);
        e.imprime(2);
        e.imprime(QString::fromUtf8("Autonumérico"));
        e.imprime(-3);
        e.imprime(12.5);
        e.imprime(0.25f);
        e.imprime("");
        // imprimeSeguido leaves the line open: " 1 " and " 2 " join as " 1  2 ", and finLinea then
        // ends it.
        e.imprimeSeguido(1);
        e.imprimeSeguido(2);
        e.finLinea();
        EXPECT_TRUE(e.cierra());
    }
    // A number takes a leading space or its minus sign, and a trailing space; text goes out bare,
    // in UTF-8.
    EXPECT_EQ(leeCrudoFilesAjustes(ruta), QByteArray(" 1 \r\n 2 \r\nAutonum\xC3\xA9rico\r\n-3 \r\n 12.5 \r\n 0.25 \r\n\r\n 1  2 \r\n"));

    LectorAjustes l(ruta);
    ASSERT_TRUE(l.abierto());
    EXPECT_EQ(l.leeEntero(), 1);
    EXPECT_EQ(l.leeEntero(), 2);
    EXPECT_EQ(l.leeTexto(), QString::fromUtf8("Autonumérico"));
    EXPECT_EQ(l.leeNumero(), -3);
    EXPECT_EQ(l.leeNumero(), 12.5);
    EXPECT_EQ(l.leeNumero(), 0.25);
    bool esNumero = false;
    EXPECT_EQ(l.leeNumero(&esNumero), 0);  // the empty line
    EXPECT_TRUE(esNumero);
    // leeLinea keeps the spaces that the item reads trim.
    EXPECT_EQ(l.leeLinea(), " 1  2 ");
    EXPECT_TRUE(l.fin());
    // Having consumed the last line isn't yet reading past it: pasadoDelFin turns true with the
    // extra read below.
    EXPECT_FALSE(l.pasadoDelFin());
    EXPECT_EQ(l.leeTexto(), "");
    EXPECT_TRUE(l.pasadoDelFin());
}

TEST(FilesAjustes, WriteFormRoundTrip) {
    const QString ruta = entorno::ruta("libreta.txt");
    const QString nombre = QString::fromUtf8("Peña, José María");
    {
        EscritorAjustes e(ruta);
        // An empty QVariant leaves nothing between its commas, while the empty text in the next
        // record is written as two quotes. The float goes out as 0.1, not with the longer digits
        // of its double value.
        e.escribe({nombre, 5, -2.5, true, false, QStringLiteral("línea 1\r\nlínea 2"), QVariant(), 0.1f});
        e.escribe({QDate(2024, 3, 4), QStringLiteral("")});
        EXPECT_TRUE(e.cierra());
    }
    EXPECT_EQ(leeCrudoFilesAjustes(ruta),
              QString::fromUtf8("\"Peña, José María\",5,-2.5,#TRUE#,#FALSE#,\"línea 1\r\nlínea 2\",,0.1\r\n"
                                "#2024-03-04#,\"\"\r\n")
                  .toUtf8());

    LectorAjustes l(ruta);
    EXPECT_EQ(l.leeTexto(), nombre);
    EXPECT_EQ(l.leeEntero(), 5);
    EXPECT_EQ(l.leeNumero(), -2.5);
    EXPECT_TRUE(l.leeLogico());
    EXPECT_FALSE(l.leeLogico());
    EXPECT_EQ(l.leeTexto(), QString::fromUtf8("línea 1\r\nlínea 2"));
    EXPECT_EQ(l.leeTexto(), "");
    EXPECT_FLOAT_EQ(float(l.leeNumero()), 0.1f);
    bool esFecha = false;
    EXPECT_EQ(l.leeFecha(&esFecha).date(), QDate(2024, 3, 4));
    EXPECT_TRUE(esFecha);
    EXPECT_EQ(l.leeTexto(), "");
    EXPECT_TRUE(l.fin());
}

TEST(FilesAjustes, ItemRules) {
    const struct {
        const char* texto;
        QStringList items;
    } casos[] = {
        {"Pérez, Juan\r\n", {"Pérez", "Juan"}},
        {"  IVA  \r\n21\r\n", {"IVA", "21"}},
        {"5,2\r\n", {"5", "2"}},
        {"\"a,b\"  ,c\r\n", {"a,b", "c"}},
        {"\"dice \"hola\" ya\"\r\n", {"dice "}},            // a quote inside cuts the text
        {"\"sin cierre\r\nsigue", {"sin cierre\r\nsigue"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\nb\rc", {"a", "b", "c"}},
        {"\ta\t,\tb", {"a", "b"}},
        {"a,\r\nb", {"a", "", "b"}},
        {"", {}},
    };
    for (const auto& c : casos) {
        // With "a,\r\nb" the comma ends "a" and the line end closes an empty item, so three items
        // come out; a line end after the last item adds none.
        EXPECT_EQ(LectorAjustes::deTexto(QString::fromUtf8(c.texto)).leeTextosHastaFin(), c.items)
            << c.texto;
    }
}

TEST(FilesAjustes, NumbersReadTheLeadingNumber) {
    LectorAjustes l = LectorAjustes::deTexto(" 2.5 \r\n1abc\r\nIVA\r\n10,5\r\n&HC0C0C0\r\n 1.0\r\n2.5\r\n3.5\r\n40000\r\n");
    bool esNumero = false;
    EXPECT_EQ(l.leeNumero(&esNumero), 2.5);
    EXPECT_TRUE(esNumero);
    EXPECT_EQ(l.leeNumero(&esNumero), 1);
    EXPECT_TRUE(esNumero);
    EXPECT_EQ(l.leeNumero(&esNumero), 0);
    EXPECT_FALSE(esNumero);
    EXPECT_EQ(l.leeNumero(), 10);  // the comma ends the item
    EXPECT_EQ(l.leeNumero(), 5);
    // &H marks hexadecimal: C0C0C0 is 192*65536 + 192*256 + 192 = 12632256.
    EXPECT_EQ(l.leeNumero(), 12632256);
    EXPECT_EQ(l.leeEntero(), 1);
    EXPECT_EQ(l.leeEntero(), 2);  // halves to even
    EXPECT_EQ(l.leeEntero(), 4);
    // 40000 is a well-formed number but more than leeEntero accepts: it gives 0 and clears the
    // flag.
    EXPECT_EQ(l.leeEntero(&esNumero), 0);
    EXPECT_FALSE(esNumero);
}

TEST(FilesAjustes, ReadsWindows1252Files) {
    const QString ruta = entorno::ruta("ConfImpRec.ini");
    // The literal is split after \xF1 because the "a" would be taken as another hex digit. F1
    // followed by "a" is not valid UTF-8, so the bytes are read as Windows-1252, where 80 is the
    // euro sign.
    escribeCrudoFilesAjustes(ruta, QByteArray("Pe\xF1" "a\r\nC/ Mayor, 5\r\n\x80", 20));
    LectorAjustes l(entorno::ruta("confimprec.INI"));
    ASSERT_TRUE(l.abierto());
    EXPECT_EQ(l.leeTexto(), QString::fromUtf8("Peña"));
    EXPECT_EQ(l.leeTexto(), "C/ Mayor");
    EXPECT_EQ(l.leeTexto(), "5");
    EXPECT_EQ(l.leeLinea(), QString::fromUtf8("€"));
    EXPECT_TRUE(l.fin());
}

TEST(FilesAjustes, MissingFileReadsAsEnded) {
    LectorAjustes l(entorno::ruta("orvi.ini"));
    EXPECT_FALSE(l.abierto());
    EXPECT_TRUE(l.fin());
    EXPECT_EQ(l.leeLinea(), "");
    EXPECT_TRUE(l.pasadoDelFin());
}

TEST(FilesAjustes, AppendKeepsWhatWasThere) {
    const QString ruta = entorno::ruta("pregs.ini");
    escribeCrudoFilesAjustes(ruta, QByteArray("Pe\xF1" "a\r\n", 6));  // an older single-byte file
    {
        EscritorAjustes e(entorno::ruta("PREGS.ini"), EscritorAjustes::Modo::Anade);
        e.imprime(QString::fromUtf8("¿Seguro?"));
        e.imprime("1");
    }  // closed by the destructor
    // Appending also converts what was there: the byte F1 becomes C3 B1, so the file ends up in
    // one encoding.
    EXPECT_EQ(leeCrudoFilesAjustes(ruta), QString::fromUtf8("Peña\r\n¿Seguro?\r\n1\r\n").toUtf8());
    {
        EscritorAjustes e(entorno::ruta("nuevo.ini"), EscritorAjustes::Modo::Anade);
        e.imprime("x");
    }
    EXPECT_EQ(leeCrudoFilesAjustes(entorno::ruta("nuevo.ini")), "x\r\n");
}

TEST(FilesAjustes, ReplaceIsAtomicAndDiscardable) {
    const QString ruta = entorno::ruta("orvi.ini");
    escribeCrudoFilesAjustes(ruta, "IVA\r\n");
    {
        EscritorAjustes e(entorno::ruta("ORVI.INI"));
        e.imprime("RE");
        e.descarta();
    }
    EXPECT_EQ(leeCrudoFilesAjustes(ruta), "IVA\r\n");
    {
        EscritorAjustes e(entorno::ruta("ORVI.INI"));
        e.imprime("RE");
        EXPECT_TRUE(e.cierra());
        // Closing again is allowed and repeats the success.
        EXPECT_TRUE(e.cierra());
    }
    EXPECT_EQ(leeCrudoFilesAjustes(ruta), "RE\r\n");
    EscritorAjustes sinCarpeta(entorno::ruta("falta/a.ini"));
    sinCarpeta.imprime("x");
    // With no folder to write into, the failure is reported by cierra; the constructor and imprime
    // return nothing to check.
    EXPECT_FALSE(sinCarpeta.cierra());
}
