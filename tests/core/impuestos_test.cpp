// The taxes in force: from orvi.ini, from the default series' row of
// Impuestos, and the amount formatter.

#include "tests/core/datos_prueba.h"

#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "platform/files/ficheros.h"

#include <cmath>

namespace {

using namespace Basico;

// Checks the taxes in force, which are shared variables in Basico: two names and rates, at indexes
// 1 and 2, and the withholding. A test writes orvi.ini or a row of Impuestos, runs a reader, and
// compares the variables joined into one line of text. The reader by series takes the row of the
// default series and turns to orvi.ini when the table has no such row. Values not read stay as
// they were, so tests set known ones beforehand where that matters. The rest checks how amounts
// are rounded and written with two decimals.
void escribeOrvi(const char* texto) {
    ASSERT_TRUE(ficheros::escribeTexto(prueba::ruta(QStringLiteral("orvi.ini")), QString::fromUtf8(texto)));
}

QString Numero_Texto(double v) {
    return QString::number(v);
}

// Index 0 of both lists is left out. An empty name still leaves its blank before the rate, so
// nothing in force reads as « 0 |  0 | 0».
QString impuestos() {
    return QStringLiteral("%1 %2 | %3 %4 | %5")
        .arg(Nombres_Impuestos[1], Numero_Texto(Tipos_Impuestos[1]), Nombres_Impuestos[2],
             Numero_Texto(Tipos_Impuestos[2]), Numero_Texto(Retencion_IRPF));
}

class Impuestos : public prueba::CarpetaEstado {
protected:
    // Ventas.mdb as the installation and the series step leave it: the
    // blank series is the default one.
    void creaVentas() {
        // The order counts: the series step changes a Ventas.mdb that Crea_Ventas must have made.
        ASSERT_TRUE(entorno::plantilla(QStringLiteral("ventas-series"), [] {
            ASSERT_TRUE(Crea_Ventas());
            db::Base b = prueba::abre(QStringLiteral("Ventas.mdb"));
            esquema::aplica(b, esquema::ventasSeries());
        }));
        db::Base b = prueba::abre(QStringLiteral("Ventas.mdb"));
        ASSERT_TRUE(b.existeTabla(QStringLiteral("Series")));
    }
    void ejecuta(const QString& sql, const db::Parametros& params = {}) {
        db::Base b = prueba::abre(QStringLiteral("Ventas.mdb"));
        ASSERT_TRUE(b.ejecuta(sql, params)) << b.ultimoError().toStdString();
    }
    void fila(const QVariant& serie, const QVariant& nom1, const QVariant& tipo1, const QVariant& nom2,
              const QVariant& tipo2, const QVariant& retencion) {
        ejecuta(QStringLiteral("INSERT INTO Impuestos (Serie, NomImp1, Tipo1, NomImp2, Tipo2, Retencion) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                {serie, nom1, tipo1, nom2, tipo2, retencion});
    }
};

TEST_F(Impuestos, Orvi_DaLosNombresYTipos) {
    // Five lines in a fixed order: name and rate of tax 1, name and rate of tax 2, withholding.
    escribeOrvi("IVA\r\n21\r\nRE\r\n5.2\r\n0\r\n");
    Lee_Impuestos(QStringLiteral("A"), 1);
    EXPECT_EQ(impuestos(), QStringLiteral("IVA 21 | RE 5.2 | 0"));
}

TEST_F(Impuestos, Orvi_TipoConComaDecimalYOtrasFormas) {
    struct Caso {
        const char* linea;
        double tipo;  // rate read; 99 = left as it was
    };
    const Caso casos[] = {
        {"21,5", 21.5}, {"21.5", 21.5},  {" 21 ", 21},      {"\"21,5\"", 21.5}, {"7", 7},
        {"", 0},        {"abc", 99},     {"10 %", 10},      {"-1,25", 99},
    };
    for (const Caso& c : casos) {
        // 99 stands for the rate in force before the read: «abc» and «-1,25» leave it, whereas an
        // empty line sets 0 and «10 %» is read as 10.
        Tipos_Impuestos[1] = 99;
        Nombres_Impuestos[2].clear();
        escribeOrvi(QStringLiteral("IVA\r\n%1\r\nRE\r\n4\r\n15\r\n").arg(QString::fromUtf8(c.linea)).toUtf8().constData());
        Lee_Impuestos();
        EXPECT_DOUBLE_EQ(Tipos_Impuestos[1], c.tipo) << c.linea;
        // The comma never shifts the lines after it.
        EXPECT_EQ(Nombres_Impuestos[2], QStringLiteral("RE")) << c.linea;
        EXPECT_EQ(Retencion_IRPF, 15) << c.linea;
    }
}

// A rate line beyond 0-100 (the withholding too) is not taken: the rate in
// force stays and the read says which line of orvi.ini holds it; 0 and 100
// themselves are rates.
TEST_F(Impuestos, Orvi_TasaFueraDeCeroACien_DejaLaQueHabiaYLoDice) {
    struct Caso {
        const char* fichero;
        const char* vigor;
        const char* aviso;
    };
    const Caso casos[] = {
        {"IVA\r\n1e20\r\nRE\r\n4\r\n15\r\n", "IVA 9 | RE 4 | 15",
         "El fichero orvi.ini, línea 2 (Tasa del impuesto 1): «1e20» ha de estar entre 0 y 100. "
         "Se sigue usando la tasa que había."},
        {"IVA\r\n21\r\nRE\r\n1e308\r\n15\r\n", "IVA 21 | RE 8 | 15",
         "El fichero orvi.ini, línea 4 (Tasa del impuesto 2): «1e308» ha de estar entre 0 y 100. "
         "Se sigue usando la tasa que había."},
        {"IVA\r\n-2147483649\r\nRE\r\n4\r\n-50\r\n", "IVA 9 | RE 4 | 7",
         "El fichero orvi.ini, línea 2 (Tasa del impuesto 1): «-2147483649» ha de estar entre 0 y 100. "
         "Se sigue usando la tasa que había.\n"
         "El fichero orvi.ini, línea 5 (Retención IRPF): «-50» ha de estar entre 0 y 100. "
         "Se sigue usando la tasa que había."},
        {"IVA\r\n100,01\r\nRE\r\n-0,01\r\n100.5\r\n", "IVA 9 | RE 8 | 7",
         "El fichero orvi.ini, línea 2 (Tasa del impuesto 1): «100,01» ha de estar entre 0 y 100. "
         "Se sigue usando la tasa que había.\n"
         "El fichero orvi.ini, línea 4 (Tasa del impuesto 2): «-0,01» ha de estar entre 0 y 100. "
         "Se sigue usando la tasa que había.\n"
         "El fichero orvi.ini, línea 5 (Retención IRPF): «100.5» ha de estar entre 0 y 100. "
         "Se sigue usando la tasa que había."},
        {"IVA\r\n100\r\nRE\r\n0\r\n100\r\n", "IVA 100 | RE 0 | 100", ""},
    };
    for (const Caso& c : casos) {
        // Three different earlier rates, so the result tells which one survived: in the first case
        // rate 1 stays at 9 while 4 and 15 are still taken from the lines after it.
        Tipos_Impuestos[1] = 9;
        Tipos_Impuestos[2] = 8;
        Retencion_IRPF = 7;
        escribeOrvi(c.fichero);
        // Filled beforehand to prove that a read without complaints empties it.
        QString aviso = QStringLiteral("sin leer");
        // A refused rate does not make the read fail; the result is still true and the notice
        // carries the complaint.
        EXPECT_TRUE(Lee_Impuestos_Fichero(true, &aviso)) << c.fichero;
        EXPECT_EQ(impuestos(), QString::fromUtf8(c.vigor)) << c.fichero;
        EXPECT_EQ(aviso, QString::fromUtf8(c.aviso)) << c.fichero;
    }
    // No file: nothing to say.
    QFile::remove(prueba::ruta(QStringLiteral("orvi.ini")));
    QString aviso = QStringLiteral("sin leer");
    EXPECT_FALSE(Lee_Impuestos_Fichero(true, &aviso));
    EXPECT_EQ(aviso, QString());
}

TEST_F(Impuestos, Orvi_QueFaltaOCorto_DejaLoQueHabia) {
    Nombres_Impuestos = {QString(), QStringLiteral("X"), QStringLiteral("Y")};
    Tipos_Impuestos = {0, 1, 2};
    Retencion_IRPF = 3;
    EXPECT_FALSE(Lee_Impuestos_Fichero());
    EXPECT_EQ(impuestos(), QStringLiteral("X 1 | Y 2 | 3"));

    // The file ends after two lines: tax 1 is replaced, while tax 2 and the withholding keep Y, 2
    // and 3.
    escribeOrvi("IGIC\r\n7\r\n");
    Lee_Impuestos();
    EXPECT_EQ(impuestos(), QStringLiteral("IGIC 7 | Y 2 | 3"));

    // The reload after the series row takes names and rates only.
    escribeOrvi("IVA\r\n21\r\nRE\r\n5.2\r\n19\r\n");
    // With false the withholding line is passed over: 3 stays although the file says 19.
    EXPECT_TRUE(Lee_Impuestos_Fichero(false));
    EXPECT_EQ(impuestos(), QStringLiteral("IVA 21 | RE 5.2 | 3"));
}

TEST_F(Impuestos, Orvi_SeReescribeTrasLeerlo) {
    escribeOrvi("IVA\r\n21\r\nRE\r\n5.2\r\n0\r\n");
    // Several reads first, so that a kept copy of the old contents would show after the rewrite.
    for (int i = 0; i < 3; ++i)
        Lee_Impuestos();
    escribeOrvi("IVA\r\n10\r\n\r\n0\r\n1\r\n");
    Lee_Impuestos();
    // A blank name line is a value and clears the name; it is not treated as missing.
    EXPECT_EQ(impuestos(), QStringLiteral("IVA 10 |  0 | 1"));
}

TEST_F(Impuestos, PasoDeLaActualizacion_LeeElFichero) {
    escribeOrvi("IVA\r\n21\r\nRE\r\n5.2\r\n0\r\n");
    registraPasoImpuestos();
    EXPECT_TRUE(esquema::pasoRegistrado(esquema::kPasoLeeImpuestos));
    esquema::ejecutaPaso(esquema::kPasoLeeImpuestos);
    EXPECT_EQ(impuestos(), QStringLiteral("IVA 21 | RE 5.2 | 0"));
}

TEST_F(Impuestos, SerieDefecto_LaFilaDeSuSerie) {
    creaVentas();
    // Clears the default mark of the blank series, leaving B as the only one marked.
    ejecuta(QStringLiteral("UPDATE Series SET Defecto = 0"));
    ejecuta(QStringLiteral("INSERT INTO Series (Serie, Defecto, Imprimir) VALUES ('B', 1, 1)"));
    fila(QString(), QStringLiteral("IVA"), 21, QStringLiteral("RE"), 5.2, 0);
    fila(QStringLiteral("B"), QStringLiteral("IGIC"), 7, QStringLiteral("AIEM"), 5, 15);
    // These values are in neither row, so finding them in the result would mean that the file had
    // been used.
    escribeOrvi("ORVI\r\n1\r\nORVI2\r\n2\r\n3\r\n");
    EXPECT_EQ(Serie_Defecto(), QStringLiteral("B"));
    Lee_Impuestos_Serie();
    EXPECT_EQ(impuestos(), QStringLiteral("IGIC 7 | AIEM 5 | 15"));

    // No series is the default: the row of the blank series.
    ejecuta(QStringLiteral("UPDATE Series SET Defecto = 0"));
    EXPECT_EQ(Serie_Defecto(), QString());
    Lee_Impuestos_Serie();
    EXPECT_EQ(impuestos(), QStringLiteral("IVA 21 | RE 5.2 | 0"));
}

TEST_F(Impuestos, FilaConNulos_DaIvaYDieciseis) {
    creaVentas();
    fila(QString(), db::nulo(), db::nulo(), db::nulo(), db::nulo(), db::nulo());
    // Known values are set first, since a null is treated by column: name 1 becomes IVA, rate 1
    // becomes 16, name 2 is emptied, and rate 2 and the withholding keep what they had.
    Tipos_Impuestos[2] = 4;
    Retencion_IRPF = 15;
    Nombres_Impuestos[2] = QStringLiteral("RE");
    Lee_Impuestos_Serie();
    EXPECT_EQ(impuestos(), QStringLiteral("IVA 16 |  4 | 15"));
}

TEST_F(Impuestos, SinFilaDeLaSerie_ElFichero_YSinTabla_Nada) {
    creaVentas();
    escribeOrvi("IVA\r\n21\r\nRE\r\n5.2\r\n1\r\n");
    Lee_Impuestos_Serie();
    EXPECT_EQ(impuestos(), QStringLiteral("IVA 21 | RE 5.2 | 1"));

    reiniciaEstado();
    // Without the table the reader takes nothing: orvi.ini is still there with its 21, but it is
    // not used in this case.
    ejecuta(QStringLiteral("DROP TABLE Impuestos"));
    Lee_Impuestos_Serie();
    EXPECT_EQ(impuestos(), QStringLiteral(" 0 |  0 | 0"));

    // Without Ventas.mdb, nothing either.
    QFile::remove(prueba::ruta(QStringLiteral("Ventas.mdb")));
    Lee_Impuestos_Serie();
    EXPECT_EQ(impuestos(), QStringLiteral(" 0 |  0 | 0"));
    // Reading must not create the database as a side effect of opening it.
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("Ventas.mdb"))));
}

TEST(FormatoImporte, DosDecimalesConPunto) {
    struct Caso {
        double importe;
        const char* texto;
    };
    // Halves round by their decimal reading: 2.675 is stored slightly below that value in binary,
    // yet gives 2.68 rather than 2.67. A small negative keeps its sign, as in «-0.00».
    const Caso casos[] = {
        {1234.5, "1234.50"}, {0, "0.00"},     {-7.25, "-7.25"}, {1000000, "1000000.00"},
        {10.5, "10.50"},     {3.456, "3.46"}, {2.675, "2.68"},  {0.005, "0.01"},
        {-0.004, "-0.00"},   {12345678.9, "12345678.90"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Formato_Importe(c.importe), QString::fromUtf8(c.texto)) << c.importe;
    EXPECT_EQ(Formato_Importe(2.675f), QStringLiteral("2.68"));
    EXPECT_EQ(Formato_Importe(7), QStringLiteral("7.00"));
    Moneda_Trabajo = QStringLiteral("2");
    EXPECT_EQ(Formato_Importe(1234.5), QStringLiteral("1234.50"));
    // This is a plain TEST without the fixture, so the currency changed above has to be reset by
    // hand.
    reiniciaEstado();
}

// The rounded amount is the number its two-decimal text reads back as, for
// halves of both signs, large amounts, tiny ones and no number at all; so
// is the number shown beside the text.
TEST(FormatoImporte, RedondeaComoSuTextoLeido) {
    const double casos[] = {0.0,      -0.0,          0.005,         -0.005,        0.015,   -0.015,
                            2.675,    -2.675,        1.005,         1.115,         0.125,   -0.125,
                            10.995,   -10.995,       1234.565,      99999999.995,  -0.001,  -0.0049,
                            1e-9,     123456789012.345, 999999999999999.0, 1e15, 1e16, 1e20,
                            -1e20,    1e300,         0.1 + 0.2,     1.0 / 3.0,     std::nan(""), INFINITY,
                            -INFINITY};
    for (const double v : casos) {
        // The text is the reference: reading it back gives the amount that Redondea_Importe must
        // match exactly, without a tolerance.
        const double leido = Formato_Importe(v).toDouble();
        // A NaN equals nothing, itself included, so that case passes only if its text reads back
        // as an ordinary number.
        EXPECT_EQ(Redondea_Importe(v), leido) << v;
        // 0.0 and -0.0 compare equal, so the sign bit is checked apart; it matters for small
        // negative amounts such as -0.001 that round to zero.
        EXPECT_EQ(std::signbit(Redondea_Importe(v)), std::signbit(leido)) << v;
        // Starts at 1, which is none of the results expected here, so a value left unwritten would
        // show.
        double mostrado = 1;
        EXPECT_EQ(Formato_Importe(v, &mostrado), Formato_Importe(v)) << v;
        EXPECT_EQ(mostrado, leido) << v;
        EXPECT_EQ(std::signbit(mostrado), std::signbit(leido)) << v;
    }
}

}  // namespace
