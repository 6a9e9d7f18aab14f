// The wizard's page checks and the cells as the preview and the run read them.

#include "importer/hoja_origen.h"
#include "importer/pasos.h"

#include "platform/spreadsheet/libro.h"
#include "tests/common/entorno_prueba.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using namespace vertula;

// Each case gives a folder, a typed name and the notice expected back; an empty notice means the
// name is accepted. The table relies on the two files and the subfolder made first, so a case that
// expects "does not exist" for the hidden file or the folder is about how the check treats them,
// not about their absence.
TEST(PaginasAsistente, ElFicheroHaDeSerUnoYExistir) {
    entorno::escribe(QStringLiteral("libro.xlsx"), "x");
    entorno::escribe(QStringLiteral(".oculto.xlsx"), "x");
    QDir(entorno::carpetaPrueba()).mkdir(QStringLiteral("carpeta"));
    const QString c = entorno::carpetaPrueba();
    struct Caso {
        QString carpeta;
        const char* nombre;
        QString aviso;
    };
    // Only a truly empty name gets the "no file" notice. Three spaces count as a name that is not
    // found, and the wildcards * and ? get a notice of their own before any question of existence.
    const QList<Caso> casos = {
        {c, "", kAvisoSinFichero},
        {c, "   ", kAvisoNoExiste},
        {c, "*.xlsx", kAvisoSinAcceso},  // a pattern is no file name
        {c, "libr?.xlsx", kAvisoSinAcceso},
        {c, "otro.xlsx", kAvisoNoExiste},
        {c, ".oculto.xlsx", kAvisoNoExiste},
        {c, "carpeta", kAvisoNoExiste},  // a folder is not found as a file
        {c, "libro.xlsx", QString()},
        {c + QStringLiteral("/"), "libro.xlsx", QString()},
    };
    for (const Caso& k : casos) {
        const Comprobacion r = Comprueba_Fichero(k.carpeta, QString::fromUtf8(k.nombre));
        EXPECT_EQ(r.aviso, k.aviso) << k.nombre;
    }
    // The folder's "/" is not doubled.
    EXPECT_EQ(Comprueba_Fichero(c + QStringLiteral("/"), QStringLiteral("libro.xlsx")).ruta,
              c + QStringLiteral("/libro.xlsx"));
}

// A field finds its column by name without regard to case ("cbarras" matches CBarras), and then
// its Tipo must suit the column's type. In these cases 0 passes on Long and VarChar, 1 on VarChar
// and Date but not Double, and 2 on Double but not VarChar or Date.
TEST(PaginasAsistente, CadaCampoSobreUnaColumnaDeSuClase) {
    auto col = [](const char* n, db::TipoJet t) { return ColumnaDestino{QString::fromUtf8(n), {QString::fromUtf8(n), t, 50}}; };
    const QList<ColumnaDestino> columnas = {col("CBarras", db::TipoJet::VarChar), col("Existencias", db::TipoJet::Double),
                                            col("UCFecha", db::TipoJet::Date), col("CInt", db::TipoJet::Long)};
    auto campo = [](const char* n, int tipo) {
        Campo_Definido f;
        f.Nombre = f.Descripcion = QString::fromUtf8(n);
        f.Tipo = tipo;
        return f;
    };
    struct Caso {
        Campo_Definido campo;
        bool bien;
    };
    const QList<Caso> casos = {
        {campo("cbarras", 1), true},  {campo("UCFecha", 1), true},     {campo("Existencias", 2), true},
        {campo("CInt", 0), true},     {campo("CBarras", 0), true},     {campo("Existencias", 1), false},
        {campo("CBarras", 2), false}, {campo("UCFecha", 2), false},    {campo("Falta", 1), false},
    };
    // One field is passed at a time, so an empty result speaks for that field alone.
    for (const Caso& k : casos)
        EXPECT_EQ(compruebaCamposEnTabla({k.campo}, columnas, QStringLiteral("Arts")).isEmpty(), k.bien)
            << k.campo.Nombre.toStdString() << " " << k.campo.Tipo;
    // The full sentence is compared, so a change to its wording must be made here too.
    EXPECT_EQ(compruebaCamposEnTabla({campo("Existencias", 1)}, columnas, QStringLiteral("Arts")),
              QStringLiteral("El campo Existencias es de texto y la columna Existencias de la tabla Arts es numérica."));
}

// Lee_Celda and Tiene_Datos_Fila count rows and columns from 1, while the literal lists them from
// 0: h.Lee_Celda(3, 3) reads the third cell of the third inner list.
TEST(HojaOrigen, CeldasComoLasMuestraLaHoja) {
    const Hoja_Origen h({{hoja::Celda(QStringLiteral("Código")), hoja::Celda(3.5), hoja::Celda()},
                         {},
                         {hoja::Celda(), hoja::Celda(), hoja::Celda(1234567.25)},
                         {hoja::Celda(QString())}});
    EXPECT_EQ(h.Lee_Celda(1, 1), QStringLiteral("Código"));
    EXPECT_EQ(h.Lee_Celda(1, 2), QStringLiteral("3,5"));
    EXPECT_EQ(h.Lee_Celda(3, 3), QStringLiteral("1234567,25"));  // no grouping
    EXPECT_EQ(h.Lee_Celda(1, 3), QString());
    // Positions past the last row or before the first give an empty string, so callers can ask
    // without checking bounds.
    EXPECT_EQ(h.Lee_Celda(99, 1), QString());
    EXPECT_EQ(h.Lee_Celda(0, 0), QString());
    EXPECT_TRUE(h.Tiene_Datos_Fila(1, 1));
    // The second argument is how many columns to look at, and it may exceed the row's length: row
    // 2 has no cells at all.
    EXPECT_FALSE(h.Tiene_Datos_Fila(2, 10));
    EXPECT_FALSE(h.Tiene_Datos_Fila(3, 2));  // beyond the columns looked at
    EXPECT_TRUE(h.Tiene_Datos_Fila(3, 3));
    // A cell holding an empty string counts as no data.
    EXPECT_FALSE(h.Tiene_Datos_Fila(4, 1));
    // With zero columns to look at the answer is false, although row 1 has values.
    EXPECT_FALSE(h.Tiene_Datos_Fila(1, 0));
}

TEST(HojaOrigen, UnLibroQueNoSeLeeDiceSuMotivo) {
    entorno::escribe(QStringLiteral("texto.xlsx"), "esto no es un libro\n");
    std::vector<hoja::Fila> filas = {{hoja::Celda(QStringLiteral("abc")), hoja::Celda(2.0)}};
    QString error;
    ASSERT_TRUE(hoja::escribeLibro(entorno::ruta(QStringLiteral("bien.xlsx")), filas, {}, &error)) << error.toStdString();
    QByteArray bytes = entorno::lee(QStringLiteral("bien.xlsx"));
    // An xlsx is a zip archive with its directory at the end, so the first half still starts like
    // a workbook but cannot be opened as one.
    entorno::escribe(QStringLiteral("cortado.xlsx"), bytes.left(bytes.size() / 2));
    for (const char* nombre : {"texto.xlsx", "cortado.xlsx", "falta.xlsx"}) {
        Hoja_Origen h;
        // Cleared on every pass so that a message left by the previous file cannot satisfy the
        // check below.
        error.clear();
        EXPECT_FALSE(h.lee(entorno::ruta(QString::fromUtf8(nombre)), &error)) << nombre;
        EXPECT_FALSE(error.isEmpty()) << nombre;
        EXPECT_EQ(h.filas(), 0);
    }
    Hoja_Origen h;
    // The uncut workbook must read, which ties the failure of cortado.xlsx to the cut and not to
    // the writer.
    ASSERT_TRUE(h.lee(entorno::ruta(QStringLiteral("bien.xlsx")), &error)) << error.toStdString();
    EXPECT_EQ(h.Lee_Celda(1, 1), QStringLiteral("abc"));
    EXPECT_EQ(h.Lee_Celda(1, 2), QStringLiteral("2"));
}

}  // namespace

namespace {

// A workbook saved by a spreadsheet program as .ods and as .xls (the
// grouping import's fixtures) reads alike, cell for cell.
TEST(HojaOrigen, OdsYXlsSeLeenIgual) {
    vertula::Hoja_Origen ods, xls;
    QString error;
    ASSERT_TRUE(ods.lee(entorno::fuente(QStringLiteral("tests/documents/agrupar/libros/ventas.ods")), &error))
        << error.toStdString();
    ASSERT_TRUE(xls.lee(entorno::fuente(QStringLiteral("tests/documents/agrupar/libros/ventas.xls")), &error))
        << error.toStdString();
    // Without this, two empty readings would agree and the loop would compare nothing.
    ASSERT_GT(ods.filas(), 1);
    EXPECT_EQ(ods.filas(), xls.filas());
    for (int f = 1; f <= ods.filas(); ++f)
        for (int c = 1; c <= 10; ++c)
            EXPECT_EQ(ods.Lee_Celda(f, c), xls.Lee_Celda(f, c)) << f << "," << c;
}

}  // namespace
