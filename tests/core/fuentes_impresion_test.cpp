// The print fonts file of a kind and series: its entries, defaults, save
// and reading, and the lookup the printing makes.

#include "core/basico/estado.h"
#include "core/basico/fuentes_impresion.h"
#include "platform/files/ficheros.h"
#include "platform/printer/impresora_prueba.h"
#include "tests/common/entorno_prueba.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using fuentesImpresion::Entrada;
using fuentesImpresion::Letra_Elemento;

// Checks the print font entries both as raw file text and through the reader. An entry is a
// caption plus a font, stored as seven lines: caption, family, size, bold, italic, underline and
// colour. Entries go from the built-in values to the file, back through the reader, into the
// lookup by section and element, and finally onto a recording printer. The lookup also leaves its
// result in Basico::Letra_Impresion, which the tests share, and a test that wants a file has to
// write it before looking anything up.
const QString kFact = QStringLiteral("tlConfImpFactA.ini");

// Reads the file as plain text, past the reader under test, so that line ends and the blanks
// around numbers can be compared exactly.
QString leidoFuentesImpresion(const QString& nombre) { return ficheros::leeTexto(entorno::ruta(nombre)); }

// A file whose entry n has size n, so a lookup tells which entry it found.
void escribeNumerado(const QString& nombre, QList<Entrada> entradas = fuentesImpresion::Valores_Iniciales()) {
    // Sizes count from 1 like the entry numbers, so entry 35 gets size 35. Entry 10 gets 10, which
    // is also the size of a miss; the cases below can share it because that entry is a marker they
    // do not look for.
    for (qsizetype i = 0; i < entradas.size(); ++i)
        entradas[i].letra.Tamano = double(i + 1);
    ASSERT_TRUE(fuentesImpresion::Graba_Fuentes(nombre, entradas));
}

TEST(FuentesImpresion, SesentaYSeisEntradasConSusMarcadores) {
    const QStringList& t = fuentesImpresion::textosEntradas();
    ASSERT_EQ(t.size(), 66);
    struct Marcador {
        int numero;
        const char* nombre;
        // Characters, not UTF-8 bytes: the í of «Datos líneas» counts once in the 67.
        int largo;
    } marcadores[] = {{3, "Datos documento", 64}, {10, "Datos cliente", 66}, {24, "Datos líneas", 67},
                      {39, "Datos tecnicos", 69}, {52, "Datos final", 66}};
    for (const Marcador& m : marcadores) {
        const QString& texto = t[m.numero - 1];
        EXPECT_EQ(texto.size(), m.largo) << m.nombre;
        EXPECT_TRUE(texto.startsWith(QStringLiteral("---- ") + QString::fromUtf8(m.nombre))) << m.nombre;
        EXPECT_TRUE(texto.endsWith(QStringLiteral("---"))) << m.nombre;
    }
    // Here the dashes follow the name without a blank, so code that matches section names cannot
    // count on one after them.
    EXPECT_TRUE(t[38].startsWith(QStringLiteral("---- Datos tecnicos-")));
    int marcadas = 0;
    for (const QString& s : t)
        marcadas += fuentesImpresion::esMarcador(s) ? 1 : 0;
    EXPECT_EQ(marcadas, 5);
    EXPECT_EQ(t[4], QStringLiteral("Nombre(reseña)"));
    EXPECT_EQ(t[40], QStringLiteral("Tipo(reseña)"));
    // «Total» stands twice, as entries 35 and 61, so a caption alone does not identify an entry
    // and the lookup needs its section.
    EXPECT_EQ(t[34], QStringLiteral("Total"));
    EXPECT_EQ(t[60], QStringLiteral("Total"));
}

TEST(FuentesImpresion, ValoresInicialesDeLaVentana) {
    const QList<Entrada> e = fuentesImpresion::Valores_Iniciales();
    ASSERT_EQ(e.size(), 66);
    struct Caso {
        int numero;
        const char* familia;
        double tamano;
        bool negrita;
        const char* color;
    } casos[] = {
        {4, "Arial Black", 18, false, "16711680"},  // the document's name
        {5, "Arial", 10, true, "000000"},           // Nombre(reseña)
        {11, "Arial", 12, true, "000000"},          // the client's name and its caption
        {12, "Arial", 12, true, "000000"},
        {23, "Arial", 10, false, "000000"},  // "Reseña datos cliente": no "(reseña)"
        {35, "Arial", 10, false, "000000"},  // lines' Total
        {38, "Arial", 10, false, "&HC0C0C0"},
        {40, "Arial", 10, false, "000000"},  // Tipo
        {48, "Arial", 10, true, "000000"},   // Desc.Averia
        {61, "Arial", 10, false, "000000"},  // the closing Total
        {3, "Arial", 10, false, "000000"},   // a marker
    };
    for (const Caso& c : casos) {
        const Letra_Elemento& l = e[c.numero - 1].letra;
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(l.Nombre, QString::fromUtf8(c.familia));
        EXPECT_EQ(l.Tamano, c.tamano);
        EXPECT_EQ(l.Negrita, c.negrita);
        EXPECT_EQ(l.Color, QString::fromUtf8(c.color));
        EXPECT_FALSE(l.Cursiva);
        EXPECT_FALSE(l.Subrayada);
    }
}

TEST(FuentesImpresion, GrabarEnSeguidaEscribe462LineasYSeReleeIgual) {
    // Starts as true so that the false expected below must have been written by the reader.
    bool existia = true;
    const QList<Entrada> iniciales = fuentesImpresion::Lee_Fuentes(kFact, &existia);
    EXPECT_FALSE(existia);
    ASSERT_TRUE(fuentesImpresion::Graba_Fuentes(kFact, iniciales));
    const QString texto = leidoFuentesImpresion(kFact);
    // 66 entries of 7 lines make 462, and the last line ends in CR LF as well.
    EXPECT_EQ(texto.count(QStringLiteral("\r\n")), 462);
    EXPECT_TRUE(texto.endsWith(QStringLiteral("\r\n")));
    const QStringList lineas = texto.split(QStringLiteral("\r\n"));
    // Entry 4 starts at line index 3 * 7 = 21. Its size is written with a blank on both sides, and
    // the flags follow as 0 for off.
    EXPECT_EQ(lineas.mid(21, 7),
              (QStringList{QStringLiteral("Nombre"), QStringLiteral("Arial Black"), QStringLiteral(" 18 "),
                           QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("16711680")}));
    EXPECT_EQ(lineas[37 * 7 + 6], QStringLiteral("&HC0C0C0"));
    EXPECT_EQ(fuentesImpresion::Lee_Fuentes(kFact, &existia), iniciales);
    EXPECT_TRUE(existia);
}

TEST(FuentesImpresion, LecturaDeTamanosBanderasYRegistroCortado) {
    // The first record tries the odd forms: a size with a fraction, blanks around numbers, and
    // flags 1, 2 and x, of which only the 1 counts as on. The second stops after its size, three
    // lines into the seven.
    ficheros::escribeTexto(entorno::ruta(kFact), QStringLiteral("Uno\r\nTahoma\r\n 10.5 \r\n 1 \r\n2\r\nx\r\n255\r\n"
                                                                  "Dos\r\nVerdana\r\n 10 \r\n"));
    const QList<Entrada> e = fuentesImpresion::Lee_Fuentes(QStringLiteral("TLCONFIMPFACTA.INI"));
    ASSERT_EQ(e.size(), 2);
    EXPECT_EQ(e[0].texto, QStringLiteral("Uno"));
    // The struct has the three flags before the size, whereas the file has the size first; mind
    // this when adding a case.
    EXPECT_EQ(e[0].letra, (Letra_Elemento{QStringLiteral("Tahoma"), true, false, false, 10.5, QStringLiteral("255")}));
    // The lines a cut record lacks keep the defaults.
    EXPECT_EQ(e[1].letra, (Letra_Elemento{QStringLiteral("Verdana"), false, false, false, 10, QStringLiteral("000000")}));
}

TEST(FuentesImpresion, MasDeCienRegistrosSeQuedanEnCien) {
    QList<Entrada> muchas;
    for (int i = 0; i < 120; ++i)
        muchas.append({QStringLiteral("E%1").arg(i), {}});
    // Saving 120 entries succeeds; after reading back, E0 to E99 remain and the 20 after them are
    // gone.
    ASSERT_TRUE(fuentesImpresion::Graba_Fuentes(kFact, muchas));
    const QList<Entrada> e = fuentesImpresion::Lee_Fuentes(kFact);
    ASSERT_EQ(e.size(), 100);
    EXPECT_EQ(e.back().texto, QStringLiteral("E99"));
}

TEST(FuentesImpresion, BusquedaDeUnElementoEnElFichero) {
    escribeNumerado(QStringLiteral("tlConfImpFact.ini"));
    struct Caso {
        const char* seccion;
        const char* elemento;
        double entrada;  // the entry found (its size), 10 for none
    } casos[] = {
        {"Datos líneas", "Total", 35},
        {"Datos final", "Total", 61},
        {"", "Datos empresa", 1},
        {"", "Pie de página", 2},
        {"", "Nombre", 4},
        {"Datos cliente", "Nombre", 11},
        {"Datos cliente", "Total", 35},  // the client section lacks it: the next one holds it
        {"Datos tecnicos", "Tipo(reseña)", 41},
        {"Datos  cliente", "Nombre", 11},  // blanks of the section do not count
        {"datos cliente", "Nombre", 10},   // capitals do
        {"Datos final", "Nombre", 10},
        {"Datos final", "total", 10},
        {"Otra sección", "Total", 10},
    };
    for (const Caso& c : casos) {
        QString color = QStringLiteral("sin tocar");
        // The search starts at the section's marker, or at the first entry when the section is
        // empty, and takes the first equal caption. It runs past the next marker: «Total» from
        // «Datos cliente» (entry 10) ends at 35. It does not wrap round, so «Nombre» from «Datos
        // final» is a miss although entry 4 has it.
        const Basico::Tipo_Letra l = fuentesImpresion::Devuelve_Letra_Impresion(
            color, QString::fromUtf8(c.seccion), QString::fromUtf8(c.elemento), QStringLiteral("Fact"), QString());
        SCOPED_TRACE(std::string(c.seccion) + " / " + c.elemento);
        EXPECT_EQ(l.Tamano, c.entrada);
        EXPECT_EQ(Basico::Letra_Impresion, l);
        if (c.entrada == 10) {
            EXPECT_EQ(l, (Basico::Tipo_Letra{QStringLiteral("Arial"), false, false, false, 10}));
            EXPECT_EQ(color, QStringLiteral("000000"));
        }
    }
}

// With no file the lookup answers from defaults that differ from the window's initial entries: the
// client's «Nombre» is plain 10 here but bold 12 there, and the «Total» of «Datos final» is bold
// here but plain there. One set cannot stand in for the other.
TEST(FuentesImpresion, SinFicheroLosDefectosDeImpresion) {
    struct Caso {
        const char* seccion;
        const char* elemento;
        const char* familia;
        double tamano;
        bool negrita;
        const char* color;
    } casos[] = {
        {"Datos documento", "Nombre", "Arial Black", 18, false, "16711680"},
        {"Datos documento", "Nombre(reseña)", "Arial", 10, true, "000000"},
        {"Datos cliente", "Nombre", "Arial", 10, false, "000000"},
        {"Datos cliente", "Nombre (reseña", "Arial", 10, true, "000000"},
        {"Datos cliente", "Reseña datos cliente", "Arial", 10, false, "000000"},
        {"Datos tecnicos", "Tipo", "Arial", 10, true, "000000"},
        {"Datos final", "Total", "Arial", 10, true, "000000"},
        {"Datos líneas", "Total", "Arial", 10, false, "000000"},
        {"Datos líneas", "Sombreado de la tabla", "Arial", 10, false, "&HC0C0C0"},
        {"", "Datos empresa", "Arial", 10, false, "000000"},
    };
    for (const Caso& c : casos) {
        QString color;
        const Basico::Tipo_Letra l = fuentesImpresion::Devuelve_Letra_Impresion(
            color, QString::fromUtf8(c.seccion), QString::fromUtf8(c.elemento), QStringLiteral("Fact"),
            QStringLiteral("B"));
        SCOPED_TRACE(std::string(c.seccion) + " / " + c.elemento);
        // Italic and underline are off in these defaults. «Nombre (reseña», without its closing
        // parenthesis, still turns bold, whereas the bare word in «Reseña datos cliente» does not.
        EXPECT_EQ(l, (Basico::Tipo_Letra{QString::fromUtf8(c.familia), c.negrita, false, false, c.tamano}));
        EXPECT_EQ(color, QString::fromUtf8(c.color));
    }
}

TEST(FuentesImpresion, NombresDeFicheroSeguros) {
    struct Caso {
        const char* tipo;
        const char* serie;
        // Empty when the kind or series is refused: for a slash, a backslash, a colon or «..», or
        // for an empty kind. An empty series is accepted and adds nothing.
        const char* nombre;
    } casos[] = {
        {"Fact", "A", "tlConfImpFactA.ini"},
        {"Fact", "", "tlConfImpFact.ini"},
        {"ACompra", "2024", "tlConfImpACompra2024.ini"},
        {"Fact", "../x", ""},
        {"Fact", "a/b", ""},
        {"Fact", "a\\b", ""},
        {"Fact", "..", ""},
        {"Fact", "a:b", ""},
        {"../Fact", "", ""},
        {"", "A", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(fuentesImpresion::nombreFichero(QString::fromUtf8(c.tipo), QString::fromUtf8(c.serie)),
                  QString::fromUtf8(c.nombre))
            << c.tipo << " " << c.serie;
    // The window is opened with a name lacking its «tl», which is put in front here; a name with a
    // folder in it gives an empty text.
    EXPECT_EQ(fuentesImpresion::nombreDeConfiguracion(QStringLiteral("ConfImpFactA.ini")), kFact);
    EXPECT_EQ(fuentesImpresion::nombreDeConfiguracion(QStringLiteral("../ConfImpFact.ini")), QString());
}

TEST(FuentesImpresion, UnaSerieQueSaleDeLaCarpetaNoLeeNada) {
    // A file one folder up, which "tlConfImpFact" + "/../../tlConfImpFactX"
    // + ".ini" would reach from the data folder "datos".
    QDir(entorno::carpetaPrueba()).mkpath(QStringLiteral("datos/tlConfImpFact"));
    // Its first entry has size 1, so reading this file would show as 1 instead of 10.
    escribeNumerado(QStringLiteral("tlConfImpFactX.ini"));
    // Relative names resolve from the current folder, which is why it moves to «datos» for the
    // call and moves back before the check.
    QDir::setCurrent(entorno::ruta(QStringLiteral("datos")));
    QString color;
    const Basico::Tipo_Letra l = fuentesImpresion::Devuelve_Letra_Impresion(
        color, QString(), QStringLiteral("Datos empresa"), QStringLiteral("Fact"), QStringLiteral("/../../tlConfImpFactX"));
    QDir::setCurrent(entorno::carpetaPrueba());
    EXPECT_EQ(l.Tamano, 10);
}

TEST(FuentesImpresion, ColoresComoTexto) {
    struct Caso {
        const char* texto;
        qint64 valor;  // -1: no number
    } casos[] = {{"&HC0C0C0", 12632256}, {"16711680", 16711680}, {"000000", 0}, {"255", 255},
                 {"&hff", 255},          {"rojo", -1},           {"", -1}};
    for (const Caso& c : casos) {
        const auto v = fuentesImpresion::colorDeTexto(QString::fromUtf8(c.texto));
        // A missing number is folded to -1, which keeps it apart from a real 0 such as «000000».
        // «&HC0C0C0» is 192 * 65536 + 192 * 256 + 192 = 12632256.
        EXPECT_EQ(v.value_or(-1), c.valor) << c.texto;
    }
}

TEST(FuentesImpresion, FijaLaLetraEnLaImpresora) {
    impresion::ImpresoraDePrueba prueba;
    prueba.grabacion().anadeFuente(QStringLiteral("Arial Black"));
    impresion::Impresora& p = prueba.impresora();
    // Turned off first, so that the true expected below has to come from the call.
    p.setFontTransparent(false);
    fuentesImpresion::Fija_Letra_Impresion(QStringLiteral("Datos documento"), QStringLiteral("Nombre"),
                                           QStringLiteral("Fact"), QString());
    EXPECT_EQ(p.FontName(), QStringLiteral("Arial Black"));
    EXPECT_EQ(p.FontSize(), 18);
    EXPECT_FALSE(p.FontBold());
    EXPECT_EQ(p.ForeColor(), 16711680);
    EXPECT_TRUE(p.FontTransparent());

    // A family the printer lacks, a size it refuses, a colour that is no
    // number: Arial, 8 points and black.
    ficheros::escribeTexto(entorno::ruta(QStringLiteral("tlConfImpFact.ini")),
                           QStringLiteral("Datos empresa\r\nNo Existe\r\n0\r\n1\r\n1\r\n1\r\nazul\r\n"));
    fuentesImpresion::Fija_Letra_Impresion(QString(), QStringLiteral("Datos empresa"), QStringLiteral("Fact"),
                                           QString());
    EXPECT_EQ(p.FontName(), QStringLiteral("Arial"));
    // The fallbacks replace what the first call left: Arial Black, 18 points and blue must not
    // linger. The three flags do come from the file.
    EXPECT_EQ(p.FontSize(), 8);
    EXPECT_TRUE(p.FontBold());
    EXPECT_TRUE(p.FontItalic());
    EXPECT_TRUE(p.FontUnderline());
    EXPECT_EQ(p.ForeColor(), 0);
}

}  // namespace
