// Stored Windows paths and names built from user text.

#include "platform/files/rutas.h"

#include <gtest/gtest.h>

using namespace ficheros;

// The drive is dropped and backslashes turn into slashes, so C:\Prog and D:\Prog would give the
// same path. C:a.ini has no slash after its drive and stays relative; a server path keeps its two
// leading slashes.
TEST(FilesRutas, APosix) {
    const struct {
        const char* texto;
        const char* posix;
    } casos[] = {
        {"C:\\Prog\\Ventas.mdb", "/Prog/Ventas.mdb"},
        {"D:\\", "/"},
        {"c:/datos/a.ini", "/datos/a.ini"},
        {"C:a.ini", "a.ini"},
        {"\\\\srv\\dat\\a.ini", "//srv/dat/a.ini"},
        {"datos\\a.ini", "datos/a.ini"},
        {"/home/tienda/Ventas.mdb", "/home/tienda/Ventas.mdb"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(aPosix(QString::fromUtf8(c.texto)), QString::fromUtf8(c.posix)) << c.texto;
}

// Complete means a leading slash, or a letter, a colon and either slash. A single leading
// backslash or a server path does not count, nor does a digit as drive.
TEST(FilesRutas, EsRutaCompleta) {
    const struct {
        const char* texto;
        bool completa;
    } casos[] = {
        {"/home/a.ini", true}, {"C:\\Otro\\a.ini", true}, {"c:/x", true},        {"D:\\", true},
        {"C:a.ini", false},    {"\\Fondo.ini", false},    {"\\\\srv\\a", false}, {"Ventas.mdb", false},
        {"", false},           {"1:\\x", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(esRutaCompleta(QString::fromUtf8(c.texto)), c.completa) << c.texto;
}

// Accepts one plain name, accents and spaces included. Two dots together are refused even inside a
// name, as in a..b.
TEST(FilesRutas, NombreSeguro) {
    const struct {
        const char* texto;
        bool seguro;
    } casos[] = {
        {"A", true},          {"Serie 2024", true},  {"Peña", true},   {"ConfImpFactA.ini", true},
        {"", false},          {".", false},          {"..", false},    {"a/b", false},
        {"a\\b", false},      {"../Ventas", false},  {"a..b", false},  {"tab\there", false},
        {"line\nbreak", false}, {"a:b", false},       {"a*", false},    {"\"x\"", false},
        {"a<b>", false},      {"a|b", false},        {"a?", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(nombreSeguro(QString::fromUtf8(c.texto)), c.seguro) << c.texto;
    // A NUL cannot go in the table, where it would end the C string before the a.
    EXPECT_FALSE(nombreSeguro(QString(QChar(0)) + "a"));
    EXPECT_FALSE(nombreSeguro(QStringLiteral("a") + QChar(0x7F)));
}

// Leaves one slash at the join, however many either side brings.
TEST(FilesRutas, Une) {
    EXPECT_EQ(une("/datos", "a.ini"), "/datos/a.ini");
    EXPECT_EQ(une("/datos/", "a.ini"), "/datos/a.ini");
    EXPECT_EQ(une("/datos//", "/a.ini"), "/datos/a.ini");
    EXPECT_EQ(une("/", "a.ini"), "/a.ini");
    EXPECT_EQ(une("", "a.ini"), "a.ini");
}
