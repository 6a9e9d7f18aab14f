// Reading workbooks written by other programs, from small files kept with
// the tests (tests/platform/libros):
// - en_linea.xlsx: libxlsxwriter in its constant-memory mode, which writes
//   every text as an inline string of its cell;
// - ruta_absoluta.xlsx: a libxlsxwriter workbook whose relationship names
//   the sheet by the absolute part name "/xl/worksheets/sheet1.xml", as
//   openpyxl writes it;
// - fecha.ods: an OpenDocument sheet in the form LibreOffice Calc writes,
//   with a date cell styled by a date style.

#include "platform/spreadsheet/lector.h"
#include "tests/common/entorno_prueba.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QString libro(const char* nombre) {
    return entorno::fuente(QStringLiteral("tests/platform/libros/") + QLatin1String(nombre));
}

QString texto(const hoja::Fila& f, size_t c) {
    return c < f.size() ? f[c].texto() : QString();
}

TEST(HojaLectorAjeno, XlsxConTextosEnLineaYConRutaAbsolutaDeHoja) {
    for (const char* nombre : {"en_linea.xlsx", "ruta_absoluta.xlsx"}) {
        SCOPED_TRACE(nombre);
        std::vector<hoja::Fila> filas;
        QString error;
        ASSERT_TRUE(hoja::leeLibro(libro(nombre), &filas, &error)) << error.toStdString();
        ASSERT_EQ(filas.size(), 3u);
        EXPECT_EQ(texto(filas[0], 0), QStringLiteral("Código"));
        EXPECT_EQ(texto(filas[0], 2), QStringLiteral("Unidades"));
        EXPECT_EQ(texto(filas[1], 1), QStringLiteral("Tornillo de cabeza plana"));
        EXPECT_EQ(texto(filas[2], 1), QStringLiteral("Arandela ñ"));
        ASSERT_EQ(filas[2].size(), 3u);
        EXPECT_TRUE(filas[2][2].esNumero());
        EXPECT_EQ(filas[2][2].numero(), 2.5);
    }
}

TEST(HojaLectorAjeno, OdsConEstiloDeFecha) {
    std::vector<hoja::Fila> filas;
    QString error;
    ASSERT_TRUE(hoja::leeLibro(libro("fecha.ods"), &filas, &error)) << error.toStdString();
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(texto(filas[0], 0), QStringLiteral("Fecha"));
    ASSERT_EQ(filas[1].size(), 3u);
    EXPECT_EQ(texto(filas[1], 0), QStringLiteral("15/03/2024"));
    EXPECT_EQ(texto(filas[1], 1), QStringLiteral("Reparación lavadora"));
    EXPECT_EQ(filas[1][2].numero(), 45.5);
}

// A workbook cut short or damaged inside is refused with a Spanish
// message naming it, whatever the library meets: never a crash.
TEST(HojaLectorAjeno, UnLibroDanadoSeInformaSinRomper) {
    for (const char* nombre : {"en_linea.xlsx", "ruta_absoluta.xlsx", "fecha.ods"}) {
        QFile f(libro(nombre));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bueno = f.readAll();
        QByteArray volteado = bueno;
        for (qsizetype i = volteado.size() / 3; i < volteado.size() / 2; ++i)
            volteado[i] = char(volteado[i] ^ 0x5A);
        for (const QByteArray& malo : {bueno.left(bueno.size() / 2), bueno.left(bueno.size() - 30), volteado}) {
            SCOPED_TRACE(testing::Message() << nombre << " " << malo.size());
            const QString ruta = entorno::ruta(QStringLiteral("danado_") + QLatin1String(nombre));
            QFile d(ruta);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
            d.write(malo);
            d.close();
            std::vector<hoja::Fila> filas = {{"antes"}};
            QString error;
            EXPECT_FALSE(hoja::leeLibro(ruta, &filas, &error));
            EXPECT_TRUE(error.startsWith(QStringLiteral("No se pudo leer el libro ") + ruta) ||
                        error == ruta + QStringLiteral(" no es un libro de hojas de cálculo (.xlsx, .ods o .xls)."))
                << error.toStdString();
            EXPECT_EQ(filas.size(), 1u) << "left as it was";
        }
    }
}

}  // namespace

namespace {

// An .xlsx keeps a date as a number; its cell format tells it is one. A
// date format (built in or the workbook's own, whatever its letter case or
// time beside it) gives the day as "dd/mm/yyyy"; a time alone, a number
// format, and a "d" that is only a quoted or escaped text give the number.
TEST(HojaLectorXlsx, LasCeldasConFormatoDeFechaDanElDia) {
    const QString ruta = entorno::ruta(QStringLiteral("fechas.xlsx"));
    const hoja::Fila fila = {hoja::Celda(45366.0, "dd/mm/yyyy"),   hoja::Celda(45366.75, "mm-dd-yy"),
                             hoja::Celda(36525.0, "D MMMM YYYY"),  hoja::Celda(45366.5, "dd/mm/yyyy hh:mm"),
                             hoja::Celda(0.5, "hh:mm"),            hoja::Celda(0.25, "mm:ss"),
                             hoja::Celda(45366.0, "0.00"),         hoja::Celda(45366.0, "[Red]#,##0"),
                             hoja::Celda(45366.0, "\"d\"0"),       hoja::Celda(45366.0, "\\d0"),
                             hoja::Celda(45366.0),                 hoja::Celda(-1.0, "dd/mm/yyyy")};
    ASSERT_TRUE(hoja::escribeLibro(ruta, {fila}));
    std::vector<hoja::Fila> filas;
    QString error;
    ASSERT_TRUE(hoja::leeLibro(ruta, &filas, &error)) << error.toStdString();
    ASSERT_EQ(filas.size(), 1u);
    ASSERT_EQ(filas[0].size(), fila.size());
    const QStringList dias = {"15/03/2024", "15/03/2024", "31/12/1999", "15/03/2024"};
    for (size_t c = 0; c < fila.size(); ++c) {
        SCOPED_TRACE(fila[c].formato().toStdString());
        if (c < size_t(dias.size())) {
            EXPECT_EQ(texto(filas[0], c), dias[qsizetype(c)]);
        } else {
            EXPECT_TRUE(filas[0][c].esNumero());
            EXPECT_EQ(filas[0][c].numero(), fila[c].numero());
        }
    }
}

}  // namespace
