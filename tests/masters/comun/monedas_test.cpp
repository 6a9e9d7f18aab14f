// The currency settings file, the currency globals and the two money
// formatters.

#include "tests/core/datos_prueba.h"

#include "core/basico/estado.h"
#include "masters/comun/monedas.h"
#include "platform/files/ficheros.h"

#include <QLocale>

namespace {

using namespace monedas;

// Writes past the module, as another program would. Settings already read stay in use until relee
// or another call that reads the file again.
void escribeMonedas(const QString& texto) {
    ASSERT_TRUE(ficheros::escribeTexto(prueba::ruta(kFicheroMonedas), texto));
}

// Gives the stored text, which also shows whether a call that looks like plain reading has
// rewritten the file.
QString leeMonedasMonedas() {
    return ficheros::leeTexto(prueba::ruta(kFicheroMonedas));
}

// Ten lines as the window writes them, with different decimals per line so
// a test sees which line a formatter took.
QString diezLineas(const char* art1, const char* art2, const char* tot1, const char* tot2) {
    return QStringLiteral("Euro\r\nPeseta\r\n 1 \r\n 166.386 \r\n%1\r\n%2\r\n%3\r\n%4\r\n€\r\nPta\r\n")
        .arg(QString::fromUtf8(art1), QString::fromUtf8(art2), QString::fromUtf8(tot1), QString::fromUtf8(tot2));
}

// Two things outlive a test here: the settings the module remembers and Qt's default locale. Both
// are put back on the way out.
class Monedas : public prueba::CarpetaEstado {
protected:
    void SetUp() override {
        CarpetaEstado::SetUp();
        olvida();
    }
    void TearDown() override {
        // QLocale::setDefault holds for the whole process, so the last locale of the formatter
        // test would otherwise reach the tests that follow.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        olvida();
        CarpetaEstado::TearDown();
    }
};

TEST_F(Monedas, Formateadores_DecimalesDeCadaMonedaYLocale) {
    escribeMonedas(diezLineas("2", "3", "0", "1"));
    struct Caso {
        bool final;  // Formato_Moneda_Final, else Formato_Moneda_Articulo
        const char* tipo;
        double cantidad;
        const char* texto;
    };
    // Type "1" takes currency 1, also as " 1" or "1.0"; "", "0" and "3" fall to currency 2 with
    // its 3 decimals. Halves go away from zero: 12.5 gives 13 and -12.5 gives -13. 2.675 gives
    // 2.68 although its stored binary value lies slightly below the half.
    const Caso casos[] = {
        {false, "1", 12.345, "12.35"},   {false, "1", -3.1, "-3.10"},    {true, "1", 12.5, "13"},
        {true, "1", -12.5, "-13"},       {false, "1", 1234567.891, "1234567.89"}, {false, "2", 12.3456, "12.346"},
        {true, "2", 0.05, "0.1"},        {false, "", 1, "1.000"},         {false, "0", 1, "1.000"},
        {false, "3", 1, "1.000"},        {false, " 1", 1, "1.00"},        {false, "1.0", 1, "1.00"},
        {true, "1", 0, "0"},             {false, "1", 0, "0.00"},        {false, "1", 2.675, "2.68"},
    };
    // Spanish and German write a decimal comma and group thousands, C does not. The same expected
    // texts for the three show that amounts keep the point and have no grouping.
    for (const QLocale& locale : {QLocale(QLocale::Spanish, QLocale::Spain), QLocale::c(),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        for (const Caso& c : casos) {
            const QString tipo = QString::fromUtf8(c.tipo);
            const QString r = c.final ? Formato_Moneda_Final(tipo, c.cantidad) : Formato_Moneda_Articulo(tipo, c.cantidad);
            EXPECT_EQ(r, QString::fromUtf8(c.texto))
                << locale.name().toStdString() << " " << (c.final ? "final " : "articulo ") << c.tipo << " "
                << c.cantidad;
        }
    }
}

TEST_F(Monedas, LineaDeDecimales) {
    struct Caso {
        const char* linea;
        int decimales;
    };
    // The count itself rounds halves to the even number, unlike the amounts: 2.5 gives 2 and 3.5
    // gives 4. Spaces around it do not matter; words, empty lines and negative numbers give 0.
    const Caso casos[] = {{"2", 2},  {" 3 ", 3}, {"2.5", 2},  {"3.5", 4},  {"dos", 0},  {"", 0},
                          {"0.4", 0}, {"-1", 0},  {"10,5", 10}, {"0", 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(leeDecimales(QString::fromUtf8(c.linea)), c.decimales) << c.linea;
    // No trailing point when the count rounds to nothing.
    escribeMonedas(diezLineas("0.4", "x", "-2", ""));
    // The four lines read as 0 in different ways: 0.4 by rounding, "x" as no number, -2 as
    // negative and the last one as empty. So 12.5 becomes "13" in each of the four calls.
    EXPECT_EQ(Formato_Moneda_Articulo(QStringLiteral("1"), 12.5), QStringLiteral("13"));
    EXPECT_EQ(Formato_Moneda_Articulo(QStringLiteral("2"), 12.5), QStringLiteral("13"));
    EXPECT_EQ(Formato_Moneda_Final(QStringLiteral("1"), 12.5), QStringLiteral("13"));
    EXPECT_EQ(Formato_Moneda_Final(QStringLiteral("2"), 12.5), QStringLiteral("13"));
}

TEST_F(Monedas, SinFicheroODecimalesDosDecimales) {
    EXPECT_EQ(Formato_Moneda_Final(QStringLiteral("1"), 2.5), QStringLiteral("2.50"));
    EXPECT_EQ(Formato_Moneda_Articulo(QStringLiteral("2"), 7), QStringLiteral("7.00"));
    EXPECT_FALSE(QFile::exists(prueba::ruta(kFicheroMonedas))) << "no file is made";
    escribeMonedas(QStringLiteral("Euro\r\nEuro\r\n 2 \r\n 1 \r\n3\r\n3\r\n"));
    // The formatters have already run without a file and go on with that result until they are
    // told to read again.
    relee();  // the next action
    EXPECT_EQ(Formato_Moneda_Articulo(QStringLiteral("2"), 7), QStringLiteral("7.000"));
    EXPECT_EQ(Formato_Moneda_Final(QStringLiteral("2"), 7), QStringLiteral("7.00")) << "line 8 missing";
}

// Our own save applies to the very next amount; a file another station
// wrote applies from the next action on (relee), never in the middle of one.
TEST_F(Monedas, UnCambioDelFicheroValeEnLaSiguienteAccion) {
    escribeMonedas(diezLineas("2", "2", "2", "2"));
    EXPECT_EQ(Formato_Moneda_Final(QStringLiteral("2"), 1.5), QStringLiteral("1.50"));
    // One decimal for articles and four for totals. Saving through the module also renews what it
    // remembers, so the next two lines see the change without relee.
    AjustesMonedas::deUnaMoneda(QStringLiteral("Euro"), QStringLiteral("€"), 1, 4).guarda();
    EXPECT_EQ(Formato_Moneda_Final(QStringLiteral("2"), 1.5), QStringLiteral("1.5000"));
    EXPECT_EQ(Formato_Moneda_Articulo(QStringLiteral("1"), 1.55), QStringLiteral("1.6"));
    // Written by someone else (another station on the shared folder).
    escribeMonedas(diezLineas("0", "0", "3", "3"));
    EXPECT_EQ(Formato_Moneda_Final(QStringLiteral("2"), 1.5), QStringLiteral("1.5000")) << "within the action";
    relee();
    EXPECT_EQ(Formato_Moneda_Final(QStringLiteral("2"), 1.5), QStringLiteral("1.500"));
    // Removing the file is treated like changing it: the three decimals last until relee, and then
    // the default of two applies.
    QFile::remove(prueba::ruta(kFicheroMonedas));
    EXPECT_EQ(Formato_Moneda_Final(QStringLiteral("2"), 1.5), QStringLiteral("1.500"));
    relee();
    EXPECT_EQ(Formato_Moneda_Final(QStringLiteral("2"), 1.5), QStringLiteral("1.50"));
}

TEST_F(Monedas, FicheroDeOchoLineasPasaADiez) {
    escribeMonedas(QStringLiteral("Pesetas\r\nx\r\n1\r\n166\r\n0\r\n2\r\n1\r\n2\r\n"));
    EXPECT_EQ(Formato_Moneda_Articulo(QStringLiteral("2"), 3.14159), QStringLiteral("3"));
    // Currency 1 is copied over currency 2: its name, its 0 for articles and its 1 for totals. The
    // working currency becomes 2, the rate 1, and the two symbol lines are added empty.
    EXPECT_EQ(leeMonedasMonedas(),
              QStringLiteral("Pesetas\r\nPesetas\r\n 2 \r\n 1 \r\n0\r\n0\r\n1\r\n1\r\n\r\n\r\n"));
    const QString diez = leeMonedasMonedas();
    Actualiza();
    EXPECT_EQ(leeMonedasMonedas(), diez) << "once only";

    // Files of nine, eleven and three lines stay as they are, so just the count of eight is
    // converted.
    for (const char* texto : {"a\r\nb\r\n 1 \r\n 1 \r\n2\r\n2\r\n2\r\n2\r\n€\r\n",
                              "a\r\nb\r\n 1 \r\n 1 \r\n2\r\n2\r\n2\r\n2\r\n€\r\n€\r\nextra\r\n",
                              "a\r\nb\r\n 1 \r\n"}) {
        escribeMonedas(QString::fromUtf8(texto));
        Actualiza();
        EXPECT_EQ(leeMonedasMonedas(), QString::fromUtf8(texto)) << texto;
    }
}

TEST_F(Monedas, EstableceValores) {
    struct Caso {
        const char* fichero;  // nullptr: no file
        const char* globales;
    };
    // A working currency that is neither 1 nor 2 becomes 2, as with " 7 ". A missing rate line
    // gives 1, and missing names or symbols are empty.
    const Caso casos[] = {
        {"Euro\r\nPeseta\r\n 1 \r\n 166.386 \r\n2\r\n0\r\n2\r\n0\r\n€\r\nPta\r\n", "Euro|Peseta|1|166.386|€|Pta"},
        {"Euro\r\nEuro\r\n 2 \r\n 1 \r\n2\r\n2\r\n2\r\n2\r\n€\r\n€\r\n", "Euro|Euro|2|1|€|€"},
        // A comma stays inside its line.
        {"Euro, moneda\r\nEuro, moneda\r\n 2 \r\n 1 \r\n2\r\n2\r\n2\r\n2\r\n€\r\n€\r\n",
         "Euro, moneda|Euro, moneda|2|1|€|€"},
        {"Euro\r\nDólar\r\n 7 \r\n 0.9 \r\n", "Euro|Dólar|2|0.9||"},
        {"Euro\r\nDólar\r\n", "Euro|Dólar|2|1||"},
        {nullptr, "||2|1||"},
    };
    for (const Caso& c : casos) {
        // The globals are cleared for each pass, so a value left by the previous file cannot pass
        // for the default of a short or missing one.
        Basico::reiniciaEstado();
        QFile::remove(prueba::ruta(kFicheroMonedas));
        if (c.fichero)
            escribeMonedas(QString::fromUtf8(c.fichero));
        Establece_Valores();
        const QString r = QStringList{Basico::Nombre_Moneda1,
                                      Basico::Nombre_Moneda2,
                                      Basico::Moneda_Trabajo,
                                      QString::number(Basico::Cambio_Monedas),
                                      Basico::Simbolo_Moneda1,
                                      Basico::Simbolo_Moneda2}
                              .join(u'|');
        EXPECT_EQ(r, QString::fromUtf8(c.globales)) << (c.fichero ? c.fichero : "(no file)");
        // Even the file with two lines counts as a source of the values; it is the absence of the
        // file that makes this false.
        EXPECT_EQ(valoresDeFichero(), c.fichero != nullptr);
    }
    // The decimals of a name with a comma are still its own.
    escribeMonedas(QStringLiteral("Euro, moneda\r\nEuro, moneda\r\n 2 \r\n 1 \r\n3\r\n3\r\n1\r\n1\r\n€\r\n€\r\n"));
    // Reads the file again by itself: the last case ran without one, and no relee is needed for
    // the formatters to find 3 and 1 decimals.
    Establece_Valores();
    EXPECT_EQ(Formato_Moneda_Articulo(QStringLiteral("2"), 1), QStringLiteral("1.000"));
    EXPECT_EQ(Formato_Moneda_Final(QStringLiteral("2"), 1), QStringLiteral("1.0"));
}

TEST_F(Monedas, GuardaDiezLineas) {
    ASSERT_TRUE(AjustesMonedas::deUnaMoneda(QStringLiteral("Euro"), QStringLiteral("€"), 3, 2).guarda());
    EXPECT_EQ(leeMonedasMonedas(), QStringLiteral("Euro\r\nEuro\r\n 2 \r\n 1 \r\n3\r\n3\r\n2\r\n2\r\n€\r\n€\r\n"));
    // A fresh object is loaded, so the checks below see what went through the file and not the
    // values that were passed in.
    AjustesMonedas a;
    ASSERT_TRUE(a.carga());
    EXPECT_EQ(a.lineas, 10);
    // The file pads this value as " 2 "; loading strips the spaces.
    EXPECT_EQ(a.trabajo, QStringLiteral("2"));
    EXPECT_EQ(a.cambio, 1.0);
    // Asked for currency 1 here and for currency 2 in the next check, since the one set of
    // decimals was stored for both.
    EXPECT_EQ(a.decimalesArticulo(QStringLiteral("1")), 3);
    EXPECT_EQ(a.decimalesTotales(QStringLiteral("2")), 2);
}

}  // namespace
