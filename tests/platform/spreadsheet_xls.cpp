// The .xls reader on workbooks written here, record by record, as Excel
// and LibreOffice write them (formulas with the values they last showed,
// shared texts split over CONTINUE records, dates by their formats), and on
// crafted and damaged ones: each refused whole with its reason, naming the
// cell when one is at fault, quickly and without growing memory first.

#include "platform/spreadsheet/lector.h"
#include "tests/common/entorno_prueba.h"
#include "tests/platform/bytes_prueba.h"

#include <QFile>
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

const auto p16 = bytesPrueba::pon16;
const auto p32 = bytesPrueba::pon32;
void pd(QByteArray& b, double v) {
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    p32(b, quint32(bits));
    p32(b, quint32(bits >> 32));
}

QByteArray reg(quint16 tipo, const QByteArray& datos) {
    QByteArray r;
    p16(r, tipo);
    p16(r, quint32(datos.size()));
    return r + datos;
}

// A part's start: BIFF8's, or BIFF5's (Excel 5.0 and 95, 8 bytes).
QByteArray bof(quint16 clase, bool biff5 = false) {
    QByteArray d;
    p16(d, biff5 ? 0x0500 : 0x0600);
    p16(d, clase);
    p16(d, 0x0DBB);
    p16(d, 0x07CC);
    if (!biff5) {
        p32(d, 0);
        p32(d, 6);
    }
    return reg(0x0809, d);
}

// An XLUnicodeString of UTF-16 characters, its count in two bytes.
QByteArray texto16(const QString& t) {
    QByteArray d;
    p16(d, quint32(t.size()));
    d.append(char(1));
    for (QChar c : t)
        p16(d, c.unicode());
    return d;
}

// A text of one byte a character (Windows-1252), as Excel 5.0 and 95 keep
// it: its count in two bytes, or in one (`corto`: a number format's).
QByteArray texto8(const QByteArray& t, bool corto = false) {
    QByteArray d;
    if (corto)
        d.append(char(t.size()));
    else
        p16(d, quint32(t.size()));
    return d + t;
}

QByteArray rc(quint16 f, quint16 c, quint16 xf) {
    QByteArray d;
    p16(d, f);
    p16(d, c);
    p16(d, xf);
    return d;
}

QByteArray numero(quint16 f, quint16 c, double v, quint16 xf = 15) {
    QByteArray d = rc(f, c, xf);
    pd(d, v);
    return reg(0x0203, d);
}

QByteArray textoCompartido(quint16 f, quint16 c, quint32 i) {
    QByteArray d = rc(f, c, 15);
    p32(d, i);
    return reg(0x00FD, d);
}

// A formula's record: its cached result (8 bytes), flags, and the formula
// itself (a constant 1, which no reading runs).
QByteArray formula(quint16 f, quint16 c, const QByteArray& resultado, quint16 xf = 15) {
    QByteArray d = rc(f, c, xf) + resultado;
    p16(d, 0);
    p32(d, 0);
    p16(d, 3);
    d += QByteArray("\x1E\x01\x00", 3);
    return reg(0x0006, d);
}
QByteArray resultadoNumero(double v) {
    QByteArray d;
    pd(d, v);
    return d;
}
// A result of a kind (0 text, 1 boolean, 2 error, 3 empty text).
QByteArray resultadoDe(quint8 clase, quint8 valor) {
    QByteArray d(8, '\0');
    d[0] = char(clase);
    d[2] = char(valor);
    d[6] = d[7] = char(0xFF);
    return d;
}

// The workbook stream: globals (with the formats given and a date and a
// time cell format, 16 and 17), the shared texts as given, the first sheet
// of `filas` x `columnas` holding `celdas`, and `hojas` sheet records that
// name it (more than one: damage). `biff5`: as Excel 5.0 and 95 write it,
// its code page record when `paginaCodigos` is one.
struct Flujo {
    QByteArray textos;  // the SST record and its CONTINUE records
    QByteArray celdas;
    quint32 filas = 10, columnas = 10;
    int hojas = 1;
    bool desde1904 = false;
    bool biff5 = false;
    int paginaCodigos = -1;
    QByteArray hoja() const {
        QByteArray dim;
        if (biff5) {
            p16(dim, 0);
            p16(dim, filas);
        } else {
            p32(dim, 0);
            p32(dim, filas);
        }
        p16(dim, 0);
        p16(dim, columnas);
        p16(dim, 0);
        return bof(0x0010, biff5) + reg(0x0200, dim) + celdas + reg(0x000A, {});
    }
    QByteArray operator()() const {
        QByteArray g = bof(0x0005, biff5);
        if (paginaCodigos >= 0) {
            QByteArray pagina;
            p16(pagina, quint32(paginaCodigos));
            g += reg(0x0042, pagina);
        }
        QByteArray modo;
        p16(modo, desde1904 ? 1 : 0);
        g += reg(0x0022, modo);
        QByteArray fmt;
        p16(fmt, 164);
        g += reg(0x041E, fmt + (biff5 ? texto8("dd/mm/yyyy", true) : texto16(QStringLiteral("dd/mm/yyyy"))));
        auto xf = [this](quint16 formato) {
            QByteArray d;
            p16(d, 0);
            p16(d, formato);
            return reg(0x00E0, d + QByteArray(biff5 ? 12 : 16, '\0'));
        };
        for (int i = 0; i < 16; ++i)
            g += xf(0);
        g += xf(164) + xf(21);
        // "Hoja1": its count and flags and UTF-16 characters, or its count
        // and bytes.
        const QByteArray nombre = biff5 ? QByteArray("\x05Hoja1", 6) : QByteArray("\x05\x01H\0o\0j\0a\0" "1\0", 12);
        const qsizetype registroHoja = 4 + 6 + nombre.size();
        const quint32 inicio = quint32(g.size() + registroHoja * hojas + textos.size() + 4);
        for (int i = 0; i < hojas; ++i) {
            QByteArray d;
            p32(d, inicio);
            p16(d, 0);
            g += reg(0x0085, d + nombre);
        }
        return g + textos + reg(0x000A, {}) + hoja();
    }
};

QByteArray sst(const QList<QString>& t) {
    QByteArray d;
    p32(d, quint32(t.size()));
    p32(d, quint32(t.size()));
    for (const QString& s : t)
        d += texto16(s);
    return reg(0x00FC, d);
}

// A compound file of 512-byte sectors holding `flujo` as its stream of
// that name ("Workbook"; "Book" in Excel 5.0 and 95) (padded to 4,096 bytes, so that it needs no mini stream): its
// allocation sectors first, then the directory, then the stream.
QByteArray compuesto(QByteArray flujo, const QString& nombreFlujo = QStringLiteral("Workbook")) {
    flujo += QByteArray(std::max<qsizetype>(4096, (flujo.size() + 511) / 512 * 512) - flujo.size(), '\0');
    const quint32 n = quint32(flujo.size() / 512);
    quint32 k = 1;  // allocation sectors
    while (k * 128 < k + 1 + n)
        ++k;
    QByteArray r = QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(16, '\0');
    for (quint32 v : {0x003Eu, 0x0003u, 0xFFFEu, 9u, 6u})
        p16(r, v);
    r += QByteArray(6, '\0');
    for (quint32 v : {0u, k, k, 0u, 4096u, 0xFFFFFFFEu, 0u, 0xFFFFFFFEu, 0u})
        p32(r, v);
    for (quint32 i = 0; i < 109; ++i)
        p32(r, i < k ? i : 0xFFFFFFFF);
    QByteArray fat;
    for (quint32 i = 0; i < k; ++i)
        p32(fat, 0xFFFFFFFD);
    p32(fat, 0xFFFFFFFE);
    for (quint32 i = 0; i + 1 < n; ++i)
        p32(fat, k + 2 + i);
    p32(fat, 0xFFFFFFFE);
    while (fat.size() < qsizetype(k) * 512)
        p32(fat, 0xFFFFFFFF);
    auto entrada = [](const QString& nombre, quint8 tipo, quint32 hijo, quint32 inicio, quint32 largo) {
        QByteArray e;
        for (QChar c : nombre)
            p16(e, c.unicode());
        if (!nombre.isEmpty())
            p16(e, 0);
        const quint32 l = quint32(e.size());
        e += QByteArray(64 - e.size(), '\0');
        p16(e, l);
        e.append(char(tipo));
        e.append(char(tipo ? 1 : 0));
        p32(e, 0xFFFFFFFF);
        p32(e, 0xFFFFFFFF);
        p32(e, hijo);
        e += QByteArray(36, '\0');
        p32(e, inicio);
        p32(e, largo);
        p32(e, 0);
        return e;
    };
    QByteArray dir = entrada(QStringLiteral("Root Entry"), 5, 1, 0xFFFFFFFE, 0) +
                     entrada(nombreFlujo, 2, 0xFFFFFFFF, k + 1, quint32(flujo.size()));
    dir += entrada({}, 0, 0xFFFFFFFF, 0, 0).repeated(2);
    return r + fat + dir + flujo;
}

QString rutaRepo(const char* nombre) { return entorno::fuente(QLatin1String(nombre)); }
QByteArray leeRepo(const char* nombre) {
    QFile f(rutaRepo(nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool lee(const QByteArray& datos, std::vector<hoja::Fila>* filas, QString* error) {
    QFile::remove(entorno::ruta(QStringLiteral("libro.xls")));
    entorno::escribe(QStringLiteral("libro.xls"), datos);
    return hoja::leeLibro(entorno::ruta(QStringLiteral("libro.xls")), filas, error);
}

QByteArray rkDe(quint16 fila, quint16 col, quint32 v) {
    QByteArray d = rc(fila, col, 15);
    p32(d, v);
    return reg(0x027E, d);
}

// The RK numbers 1, 2 and 3 in one record, from (fila, col) rightwards.
QByteArray mulrk(quint16 fila, quint16 col) {
    QByteArray mul;
    p16(mul, fila);
    p16(mul, col);
    for (quint32 v : {1u, 2u, 3u}) {
        p16(mul, 15);
        p32(mul, v << 2 | 2);
    }
    p16(mul, col + 2);
    return reg(0x00BD, mul);
}

// Rows 3 and 4 of the workbooks below: a formula's number (a price), its
// text, boolean and error, a BOOLERR's false and error; a date, a time and
// a formula's date.
void compruebaFormulasYFechas(const std::vector<hoja::Fila>& filas, const QString& textoFormula) {
    ASSERT_GE(filas.size(), 4u);
    auto celda = [&](size_t r, size_t c) { return c < filas[r].size() ? filas[r][c] : hoja::Celda(); };
    EXPECT_TRUE(celda(2, 0).esNumero());
    EXPECT_EQ(celda(2, 0).numero(), 7.25);
    EXPECT_EQ(celda(2, 1).texto(), textoFormula);
    EXPECT_EQ(celda(2, 2).numero(), 1);
    EXPECT_EQ(celda(2, 3).texto(), QStringLiteral("#DIV/0!"));
    EXPECT_TRUE(celda(2, 4).esNumero());
    EXPECT_EQ(celda(2, 4).numero(), 0);
    EXPECT_EQ(celda(2, 5).texto(), QStringLiteral("#N/A"));
    EXPECT_EQ(celda(3, 0).texto(), QStringLiteral("15/03/2024"));
    EXPECT_EQ(celda(3, 1).texto(), QStringLiteral("12:00:00"));
    EXPECT_EQ(celda(3, 2).texto(), QStringLiteral("29/02/2024"));
}

// Every kind of cell record, a formula's cached result of each kind among
// them, reads as the sheet showed it.
TEST(HojaLectorXls, CadaCeldaYCadaResultadoDeFormulaSeLeenComoSeMostraban) {
    Flujo f;
    // The second text split over a CONTINUE record in mid-character run,
    // its rest in one-byte characters (the flag byte the CONTINUE starts with).
    {
        QByteArray d;
        p32(d, 2);
        p32(d, 2);
        d += texto16(QStringLiteral("Código"));
        p16(d, 7);
        d.append(char(1));
        for (QChar c : QStringLiteral("Lám"))
            p16(d, c.unicode());
        f.textos = reg(0x00FC, d) + reg(0x003C, QByteArray("\x00para", 5));
    }
    QByteArray label = rc(2, 6, 15) + texto16(QStringLiteral("propio"));
    QByteArray logico = rc(2, 4, 15) + QByteArray("\x00\x00", 2), error = rc(2, 5, 15) + QByteArray("\x2A\x01", 2);
    f.celdas = textoCompartido(0, 0, 0) + textoCompartido(0, 1, 1) + numero(1, 0, 2.5) + rkDe(1, 2, 7u << 2 | 2) +
               rkDe(1, 3, 123u << 2 | 3) + mulrk(1, 4) + formula(2, 0, resultadoNumero(7.25)) +
               formula(2, 1, resultadoDe(0, 0)) + reg(0x0207, texto16(QStringLiteral("A-1 Tornillo"))) +
               formula(2, 2, resultadoDe(1, 1)) + formula(2, 3, resultadoDe(2, 0x07)) + reg(0x0205, logico) +
               reg(0x0205, error) + reg(0x0204, label) + formula(2, 7, resultadoDe(3, 0)) +
               numero(3, 0, 45366, 16) + numero(3, 1, 0.5, 17) + formula(3, 2, resultadoNumero(45351.75), 16);
    std::vector<hoja::Fila> filas;
    QString error2;
    ASSERT_TRUE(lee(compuesto(f()), &filas, &error2)) << error2.toStdString();
    ASSERT_EQ(filas.size(), 4u);
    auto celda = [&](size_t r, size_t c) { return c < filas[r].size() ? filas[r][c] : hoja::Celda(); };
    EXPECT_EQ(celda(0, 0).texto(), QStringLiteral("Código"));
    EXPECT_EQ(celda(0, 1).texto(), QStringLiteral("Lámpara"));
    EXPECT_EQ(celda(1, 0).numero(), 2.5);
    EXPECT_EQ(celda(1, 2).numero(), 7);
    EXPECT_EQ(celda(1, 3).numero(), 1.23);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(celda(1, size_t(4 + k)).numero(), k + 1) << k;
    compruebaFormulasYFechas(filas, QStringLiteral("A-1 Tornillo"));
    EXPECT_EQ(celda(2, 6).texto(), QStringLiteral("propio"));
    EXPECT_TRUE(celda(2, 7).vacia());
}

// The .xls LibreOffice saved of the import's articles: its price of A-001
// is a formula, read as 7.25.
TEST(HojaLectorXls, ElPrecioQueEsUnaFormulaSeLee) {
    std::vector<hoja::Fila> filas;
    QString error;
    ASSERT_TRUE(hoja::leeLibro(rutaRepo("tests/importer/libros/articulos.xls"), &filas, &error)) << error.toStdString();
    ASSERT_GE(filas.size(), 2u);
    ASSERT_GE(filas[1].size(), 4u);
    EXPECT_TRUE(filas[1][3].esNumero());
    EXPECT_EQ(filas[1][3].numero(), 7.25);
}

// A workbook of Excel 5.0 or 95 (BIFF5, BIFF7): each kind of cell, texts of
// one byte a character in its code page, a formula's cached result of each
// kind, dates by their formats. Windows-1252 is the code page when the
// workbook names none, and by each of its numbers.
TEST(HojaLectorXls, UnLibroDeExcel95SeLeeEnSuPaginaDeCodigos) {
    Flujo f;
    f.biff5 = true;
    QByteArray rico = rc(0, 1, 15) + texto8("L\xE1mpara 5 \x80");
    rico += QByteArray("\x01\x00\x00", 3);  // one formatting run
    f.celdas = reg(0x0204, rc(0, 0, 15) + texto8("C\xF3" "digo")) + reg(0x00D6, rico) + numero(1, 0, 2.5) +
               rkDe(1, 1, 7u << 2 | 2) + mulrk(1, 2) + formula(2, 0, resultadoNumero(7.25)) +
               formula(2, 1, resultadoDe(0, 0)) + reg(0x0207, texto8("A-1 Tornillo \xF1")) +
               formula(2, 2, resultadoDe(1, 1)) + formula(2, 3, resultadoDe(2, 0x07)) +
               reg(0x0205, rc(2, 4, 15) + QByteArray("\x00\x00", 2)) +
               reg(0x0205, rc(2, 5, 15) + QByteArray("\x2A\x01", 2)) + numero(3, 0, 45366, 16) +
               numero(3, 1, 0.5, 17) + formula(3, 2, resultadoNumero(45351.75), 16);
    for (const int pagina : {-1, 1252, 32769, 367}) {
        SCOPED_TRACE(pagina);
        f.paginaCodigos = pagina;
        std::vector<hoja::Fila> filas;
        QString error;
        ASSERT_TRUE(lee(compuesto(f(), QStringLiteral("Book")), &filas, &error)) << error.toStdString();
        ASSERT_EQ(filas.size(), 4u);
        auto celda = [&](size_t r, size_t c) { return c < filas[r].size() ? filas[r][c] : hoja::Celda(); };
        EXPECT_EQ(celda(0, 0).texto(), QStringLiteral("Código"));
        EXPECT_EQ(celda(0, 1).texto(), QStringLiteral("Lámpara 5 €"));
        EXPECT_EQ(celda(1, 0).numero(), 2.5);
        EXPECT_EQ(celda(1, 1).numero(), 7);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(celda(1, size_t(2 + k)).numero(), k + 1) << k;
        compruebaFormulasYFechas(filas, QStringLiteral("A-1 Tornillo ñ"));
    }
}

struct Caso {
    const char* nombre;
    std::function<QByteArray()> hace;
    QString motivo;  // what the reason holds
};

const QString kGrandeXls = QStringLiteral("es demasiado grande para leerlo: ");

// A compound file of 4,096-byte sectors whose header names 109 allocation
// sectors, all sector 0, the directory at sector 0 too, and `difat`
// sectors of 1,023 more ids 0 chained after it.
QByteArray tablaRepetida(int difat) {
    QByteArray r = QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(16, '\0');
    for (quint32 v : {0x003Eu, 0x0004u, 0xFFFEu, 12u, 6u})
        p16(r, v);
    r += QByteArray(6, '\0');
    for (quint32 v : {0u, 109u + difat * 1023u, 0u, 0u, 4096u, 0xFFFFFFFEu, 0u, difat ? 1u : 0xFFFFFFFEu,
                      quint32(difat)})
        p32(r, v);
    for (int i = 0; i < 109; ++i)
        p32(r, 0);
    r += QByteArray(4096 - r.size(), '\0');
    r += QByteArray(4096, '\0');  // sector 0
    for (int k = 0; k < difat; ++k) {
        QByteArray s;
        for (int i = 0; i < 1023; ++i)
            p32(s, 0);
        p32(s, k + 1 < difat ? quint32(k + 2) : 0xFFFFFFFE);
        r += s;
    }
    return r;
}

TEST(HojaLectorXls, CadaXlsHostilSeRechazaConSuMotivo) {
    auto conCeldas = [](const QByteArray& celdas, int hojas = 1) {
        Flujo f;
        f.textos = sst({QStringLiteral("A")});
        f.celdas = celdas;
        f.hojas = hojas;
        return compuesto(f());
    };
    auto fecha = [&](double v) { return conCeldas(numero(0, 0, 1) + numero(1, 1, v, 16)); };
    // Excel 5.0 and 95, through the same walker and bounds.
    auto conCeldas5 = [](const QByteArray& celdas, int hojas = 1, int pagina = -1) {
        Flujo f;
        f.biff5 = true;
        f.celdas = celdas;
        f.hojas = hojas;
        f.paginaCodigos = pagina;
        return compuesto(f(), QStringLiteral("Book"));
    };
    std::vector<Caso> casos = {
        // A formula whose text result is not there: no value to read.
        {"formula_sin_su_texto", [&] { return conCeldas(formula(1, 1, resultadoDe(0, 0)) + numero(2, 0, 1)); },
         QStringLiteral("no se puede leer el resultado de la fórmula de la celda B2")},
        {"formula_de_clase_desconocida", [&] { return conCeldas(formula(2, 0, resultadoDe(9, 0))); },
         QStringLiteral("no se puede leer el resultado de la fórmula de la celda A3")},
        {"formula_que_no_da_un_numero",
         [&] { return conCeldas(formula(0, 2, resultadoNumero(std::numeric_limits<double>::infinity()))); },
         QStringLiteral("la celda C1 no tiene un número válido")},
        {"error_desconocido", [&] { return conCeldas(reg(0x0205, rc(0, 0, 15) + QByteArray("\x55\x01", 2))); },
         QStringLiteral("la celda A1 no tiene un valor válido")},
        // Dates no sheet holds.
        {"fecha_1e300", [&] { return fecha(1e300); }, QStringLiteral("la fecha de la celda B2 no está entre")},
        {"fecha_negativa", [&] { return fecha(-1000); }, QStringLiteral("la fecha de la celda B2 no está entre")},
        {"fecha_nan", [&] { return fecha(std::nan("")); }, QStringLiteral("la celda B2 no tiene un número válido")},
        {"fecha_infinita", [&] { return fecha(std::numeric_limits<double>::infinity()); },
         QStringLiteral("la celda B2 no tiene un número válido")},
        {"fecha_del_ano_10113", [&] { return fecha(3e6); }, QStringLiteral("la fecha de la celda B2 no está entre")},
        // Damage read as good.
        {"dos_registros_para_una_celda", [&] { return conCeldas(numero(0, 0, 1) + numero(0, 0, 2)); },
         QStringLiteral("la celda A1 tiene dos registros")},
        {"dos_hojas_que_son_una", [&] { return conCeldas(numero(0, 0, 1), 2); },
         QStringLiteral("dos de sus hojas son la misma parte del libro")},
        {"cuarenta_hojas_que_son_una", [&] { return conCeldas(numero(0, 0, 1), 40); },
         QStringLiteral("dos de sus hojas son la misma parte del libro")},
        {"hoja_dentro_de_los_globales",
         [&] {
             QByteArray d = conCeldas(numero(0, 0, 1));
             const qsizetype i = d.indexOf(QByteArray("\x85\x00\x12\x00", 4));
             d.replace(i + 4, 4, QByteArray(4, '\0'));
             return d;
         },
         QStringLiteral("la parte de una de sus hojas está dentro de otra")},
        {"hoja_fuera_del_libro",
         [&] {
             QByteArray d = conCeldas(numero(0, 0, 1));
             const qsizetype i = d.indexOf(QByteArray("\x85\x00\x12\x00", 4));
             d.replace(i + 4, 4, QByteArray("\x00\xFF\xFF\x7F", 4));
             return d;
         },
         QStringLiteral("su libro está cortado")},
        {"un_bit_del_articulo_mueve_su_celda",
         [] {
             QByteArray d = leeRepo("tests/importer/libros/articulos.xls");
             d[4162] = char(d[4162] ^ 0x02);
             return d;
         },
         QStringLiteral("tiene dos registros")},
        // What the file names, not what it holds.
        {"cien_mil_hojas_en_la_posicion_0", [&] { return conCeldas(numero(0, 0, 1), 100000); },
         kGrandeXls + QStringLiteral("tiene más de 10.000 hojas")},
        {"tabla_de_109_sectores_0", [] { return tablaRepetida(0); },
         QStringLiteral("su tabla de sectores nombra un sector dos veces")},
        {"difat_de_sectores_0", [] { return tablaRepetida(1); },
         QStringLiteral("su tabla de sectores nombra un sector dos veces")},
        {"difat_de_16_sectores_0", [] { return tablaRepetida(16); },
         QStringLiteral("su tabla de sectores nombra un sector dos veces")},
        // Excel 5.0 and 95.
        {"excel95_en_otra_pagina_de_codigos", [&] { return conCeldas5(numero(0, 0, 1), 1, 850); },
         QStringLiteral("sus textos están escritos en la página de códigos 850, que no se lee")},
        {"excel95_dos_registros_para_una_celda", [&] { return conCeldas5(numero(0, 0, 1) + numero(0, 0, 2)); },
         QStringLiteral("la celda A1 tiene dos registros")},
        {"excel95_fecha_1e300", [&] { return conCeldas5(numero(1, 1, 1e300, 16)); },
         QStringLiteral("la fecha de la celda B2 no está entre")},
        {"excel95_formula_sin_su_texto",
         [&] { return conCeldas5(formula(1, 1, resultadoDe(0, 0)) + numero(2, 0, 1)); },
         QStringLiteral("no se puede leer el resultado de la fórmula de la celda B2")},
        {"excel95_texto_cortado", [&] { return conCeldas5(reg(0x0204, rc(0, 0, 15) + texto8("abc").left(4))); },
         QStringLiteral("un texto está cortado")},
        {"excel95_celda_fuera_de_su_hoja", [&] { return conCeldas5(numero(10, 0, 1)); },
         QStringLiteral("una celda está fuera de su hoja")},
        {"excel95_cien_mil_hojas", [&] { return conCeldas5(numero(0, 0, 1), 100000); },
         kGrandeXls + QStringLiteral("tiene más de 10.000 hojas")},
        {"excel95_dos_hojas_que_son_una", [&] { return conCeldas5(numero(0, 0, 1), 2); },
         QStringLiteral("dos de sus hojas son la misma parte del libro")},
        // A size of Excel 95's form in a later workbook is cut short.
        {"tamano_de_excel95_en_un_libro_posterior",
         [&] {
             Flujo f;
             f.celdas = numero(0, 0, 1);
             QByteArray d = f();
             const qsizetype i = d.indexOf(QByteArray("\x00\x02\x0E\x00", 4));
             d.replace(i, 18, QByteArray("\x00\x02\x0A\x00", 4) + QByteArray("\0\0\x0A\0\0\0\x0A\0\0\0", 10));
             return compuesto(d);
         },
         QStringLiteral("el tamaño de una hoja está roto")},
        // Excel 4 and older: records with no compound file.
        {"excel4", [] { return QByteArray("\x09\x04\x06\x00\x00\x00\x10\x00\x00\x00", 10) + QByteArray(600, '\0'); },
         QStringLiteral("es un libro de Excel 4 o anterior, que no se lee")},
        {"excel2", [] { return QByteArray("\x09\x00\x04\x00\x02\x00\x10\x00", 8) + QByteArray(600, '\0'); },
         QStringLiteral("es un libro de Excel 4 o anterior, que no se lee")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<hoja::Fila> filas = {{"antes"}};
        QString error;
        EXPECT_FALSE(lee(c.hace(), &filas, &error));
        EXPECT_TRUE(error.contains(c.motivo)) << error.toStdString();
        EXPECT_EQ(filas.size(), 1u) << "left as it was";
    }
}

// A directory entry's name length of 0xFFFF (the Root Entry's of the sales
// workbook): the name is only compared, never read past its 64 bytes.
TEST(HojaLectorXls, UnNombreDeEntradaDemasiadoLargoNoLeeFueraDeEl) {
    QByteArray d = leeRepo("tests/documents/agrupar/libros/ventas.xls");
    ASSERT_FALSE(d.isEmpty());
    std::vector<hoja::Fila> bien, mal;
    ASSERT_TRUE(lee(d, &bien, nullptr));
    d[0x440] = d[0x441] = char(0xFF);
    QString error;
    ASSERT_TRUE(lee(d, &mal, &error)) << error.toStdString();
    EXPECT_EQ(mal.size(), bien.size());
}

}  // namespace
