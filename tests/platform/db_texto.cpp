// Jet's text rules: LIKE pattern translation, case-insensitive comparison of
// Spanish letters, name quoting; on their own and inside SQL.

#include "platform/db/esquema.h"
#include "platform/db/fila.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/patron_like.h"
#include "platform/db/texto_es.h"
#include "tests/platform/db_ayuda.h"

#include <QStringList>
#include <algorithm>
#include <random>
#include <gtest/gtest.h>

namespace {

using prueba_db::columna;

TEST(DbTexto, PatronJet_SeTraduceALike) {
    const QList<QPair<QString, QString>> casos = {
        {"*", "%"},
        {"*ana*", "%ana%"},
        {"Pe?a", "Pe_a"},
        {"A#", "A_"},               // one digit in Jet: any one character here
        {"100%", "100\\%"},         // "%" and "_" are literal in Jet
        {"a_b*", "a\\_b%"},
        {"C:\\datos*", "C:\\\\datos%"},
        {"[*]*", "*%"},             // bracketed wildcards are literal
        {"[?]", "?"},
        {"[#]1", "#1"},
        {"[[]x", "[x"},
        {"[%]", "\\%"},
        {"[a-c]*", "_%"},           // classes: any one character
        {"[!x]", "_"},
        {"abc[", "abc["},           // unclosed bracket stays literal
        {"O'Brien*", "O'Brien%"},
        {"", ""},
    };
    for (const auto& [jet, sql] : casos)
        EXPECT_EQ(db::patronLike(jet), sql) << jet.toStdString();
}

TEST(DbTexto, Like_SinDistinguirMayusculasNiEnLetrasEspanolas) {
    struct Caso {
        const char* patron;
        const char* texto;
        bool coincide;
    };
    const QList<Caso> casos = {
        {"peña", "PEÑA", true},
        {"%ÑA", "peña", true},
        {"%áng%", "ÁNGEL", true},
        {"%ÇA", "Plaça", true},
        {"%ü%", "PINGÜINO", true},
        {"pena", "peña", false},     // accents and ñ stay significant
        {"jos_", "José", true},      // "_" is one character, also a multi-byte one
        {"j_sé", "JOSÉ", true},
        {"o'brien", "O'Brien", true},
        {"%a%b%", "xAyBz", true},
        {"%a%b%", "xbya", false},
        {"a%", "", false},
        {"%", "", true},
        {"", "", true},
        {"_", "", false},
        {"abc", "abcd", false},
        {"%%c", "abc", true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(db::coincideLike(QString::fromUtf8(c.patron), QString::fromUtf8(c.texto)), c.coincide)
            << c.patron << " / " << c.texto;

    // With an escape, "%" and "_" can be literal; a lone trailing escape matches nothing.
    EXPECT_TRUE(db::coincideLike(QStringLiteral("100\\%"), QStringLiteral("100%"), QLatin1Char('\\')));
    EXPECT_FALSE(db::coincideLike(QStringLiteral("100\\%"), QStringLiteral("1000"), QLatin1Char('\\')));
    EXPECT_FALSE(db::coincideLike(QStringLiteral("a\\_b"), QStringLiteral("axb"), QLatin1Char('\\')));
    EXPECT_FALSE(db::coincideLike(QStringLiteral("abc\\"), QStringLiteral("abc\\"), QLatin1Char('\\')));
}

TEST(DbTexto, Comparacion_IgnoraMayusculasYOrdenaComoEnEspanol) {
    EXPECT_EQ(db::comparaTexto(QStringLiteral("PEÑA"), QStringLiteral("peña")), 0);
    EXPECT_EQ(db::comparaTexto(QStringLiteral("ÁLVAREZ"), QStringLiteral("álvarez")), 0);
    EXPECT_EQ(db::comparaTexto(QStringLiteral("o'brien"), QStringLiteral("O'BRIEN")), 0);
    EXPECT_NE(db::comparaTexto(QStringLiteral("Pena"), QStringLiteral("Peña")), 0);
    EXPECT_NE(db::comparaTexto(QStringLiteral("Jose"), QStringLiteral("José")), 0);

    // Accented letters sit beside their base letter, ñ between n and o.
    QStringList nombres = {"zapata", "Ñu", "oca", "Álvarez", "nzeta", "beatriz", "ÁNGEL", "ana", "Núñez", "nuñez", "Nunez"};
    std::sort(nombres.begin(), nombres.end(),
              [](const QString& a, const QString& b) { return db::comparaTexto(a, b) < 0; });
    const QStringList esperado = {"Álvarez", "ana", "ÁNGEL", "beatriz", "Nunez", "nuñez", "Núñez", "nzeta", "Ñu", "oca", "zapata"};
    EXPECT_EQ(nombres, esperado);

    // A consistent order: antisymmetric over every pair.
    for (const QString& a : esperado)
        for (const QString& b : esperado)
            EXPECT_EQ(db::comparaTexto(a, b), -db::comparaTexto(b, a)) << a.toStdString() << " " << b.toStdString();
}

// Latin letters beyond Latin-1 sit beside their base letter, after it when
// all else is equal, as an accented Spanish letter does; Latin-1 keeps its
// order ("ø" has no base letter there).
TEST(DbTexto, LetrasLatinasFueraDeLatin1_JuntoASuLetraBase) {
    const struct {
        const char* a;
        const char* b;
        int signo;
    } casos[] = {
        {"Łukasz", "Zapata", -1}, {"Şahin", "Zapata", -1}, {"Łukasz", "Lyon", -1}, {"Lucas", "Łukasz", -1},
        {"Lukasz", "Łukasz", -1}, {"Şahin", "Sanz", -1},   {"Sahin", "Şahin", -1}, {"ŁUKASZ", "łukasz", 0},
        {"ŞAHIN", "şahin", 0},    {"Dvořák", "Dvorak", 1},  {"Dvořák", "Dvoraz", -1}, {"Nguyễn", "Nguyez", -1},
        {"Đorđe", "Dora", 1},     {"Đorđe", "Dorz", -1},    {"Ńa", "Ña", -1},        {"Zapata", "Ødegaard", -1},
    };
    for (const auto& c : casos) {
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(db::comparaTexto(a, b), c.signo) << c.a << " " << c.b;
        EXPECT_EQ(db::comparaTexto(b, a), -c.signo) << c.b << " " << c.a;
        const QByteArray ua = a.toUtf8();
        const QByteArray ub = b.toUtf8();
        EXPECT_EQ(db::comparaNocase(ua.constData(), int(ua.size()), ub.constData(), int(ub.size())), c.signo)
            << c.a << " " << c.b;
    }
}

TEST(DbTexto, ComparacionUtf8_LaMismaQueLaDeTexto) {
    // Every pair of letters of Latin-1 (the table the UTF-8 comparison keeps),
    // then texts where they differ after a common start, where one is the
    // start of the other, and beside letters beyond Latin-1 (the slow way).
    QStringList textos;
    for (int c = 1; c < 256; ++c)
        textos.append(QString(QChar(char16_t(c))));
    auto compara = [](const QString& a, const QString& b) {
        const QByteArray ua = a.toUtf8();
        const QByteArray ub = b.toUtf8();
        return db::comparaTextoUtf8(ua.constData(), int(ua.size()), ub.constData(), int(ub.size()));
    };
    for (const QString& a : textos)
        for (const QString& b : textos)
            ASSERT_EQ(compara(a, b), db::comparaTexto(a, b)) << a.toStdString() << " " << b.toStdString();
    const QStringList otros = {"", "n", "ñ", "Ñandú", "nandu", "Núñez", "NUNEZ", "nuñez", "Lámpara de pie", "Llave",
                               "lampara", "LÁMPARA", "ß", "ss", "µ", "Μ", "straße", "Ωmega", "ÿ", "Ÿ", "ǅ", "a\u00e1",
                               "aΩ", "bΩ", "AΩ", "Łukasz", "LUKASZ", "lukasz", "Ñuñoa", "ñuÑoaŁ", "nuñoa", "Peña\u0301"};
    for (const QString& a : otros)
        for (const QString& b : otros)
            EXPECT_EQ(compara(a, b), db::comparaTexto(a, b)) << a.toStdString() << " " << b.toStdString();

    // The sort key orders as the comparison wherever both texts have one:
    // every letter alone and after "n" (where "ñ"'s key goes beyond every
    // other letter's), and the texts above. Every Spanish letter has one.
    QStringList conClave = textos + otros;
    for (int c = 1; c < 256; ++c)
        conClave.append(QStringLiteral("n") + QChar(char16_t(c)));
    std::vector<std::pair<QString, std::string>> claves;
    for (const QString& t : conClave) {
        const QByteArray u = t.toUtf8();
        std::string k = "previo";
        if (db::claveUtf8(u.constData(), int(u.size()), k))
            claves.emplace_back(t, k.substr(6));
        else
            EXPECT_EQ(k, "previo") << t.toStdString();
    }
    for (const char* letras : {"abcdefghijklmnñopqrstuvwxyzáéíóúüç", "ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜÇ", "0123456789 .,-/ºª"})
        for (const QChar c : QString::fromUtf8(letras)) {
            const QByteArray u = QString(c).toUtf8();
            std::string k;
            EXPECT_TRUE(db::claveUtf8(u.constData(), int(u.size()), k)) << QString(c).toStdString();
        }
    const auto signo = [](int r) { return r < 0 ? -1 : (r > 0 ? 1 : 0); };
    for (const auto& [a, ka] : claves)
        for (const auto& [b, kb] : claves)
            ASSERT_EQ(signo(ka.compare(kb)), db::comparaTexto(a, b)) << a.toStdString() << " " << b.toStdString();
}

TEST(DbTexto, Comillas_DeNombresConBlancosOAcentos) {
    const QList<QPair<QString, QString>> casos = {
        {"Población", "\"Población\""},
        {"[Datos Bancarios]", "\"Datos Bancarios\""},
        {"Datos Bancarios", "\"Datos Bancarios\""},
        {"\"Ya\"", "\"Ya\""},
        {"Raro\"x", "\"Raro\"\"x\""},
        {"\"Raro\"\"x\"", "\"Raro\"\"x\""},
    };
    for (const auto& [nombre, citado] : casos)
        EXPECT_EQ(db::comillas(nombre), citado) << nombre.toStdString();
    EXPECT_EQ(db::nombreSinComillas(QStringLiteral("[Datos Bancarios]")), QStringLiteral("Datos Bancarios"));
}

// The same rules inside the database: "=", ORDER BY and LIKE on a text column
// of the catalogue.
class DbTextoEnSql : public ::testing::Test {
protected:
    void SetUp() override {
        base = prueba_db::nueva();
        const db::Tabla clientes{QStringLiteral("Clientes"), db::columnasJet(QStringLiteral(
                                                                  "Codigo Long, Nombre VarChar(100), Población VarChar(50), "
                                                                  "[Datos Bancarios] Memo"))};
        ASSERT_TRUE(db::crearTabla(base, clientes).isEmpty());
        int codigo = 0;
        for (const char* nombre : {"peña", "O'Brien", "Zapata", "Álvarez", "ana", "Ñu", "Nuñez", "Pena", "100% Hogar"})
            ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre) VALUES (?, ?)"),
                                     {++codigo, QString::fromUtf8(nombre)}));
    }
    QStringList nombres(const QString& condicion, const db::Parametros& params) {
        return columna(base, QStringLiteral("SELECT Nombre FROM Clientes WHERE ") + condicion + QStringLiteral(" ORDER BY Codigo"),
                       params);
    }
    db::Base base;
};

TEST_F(DbTextoEnSql, Igual_EncuentraSinDistinguirMayusculas) {
    EXPECT_EQ(nombres("Nombre = ?", {QStringLiteral("PEÑA")}), QStringList{"peña"});
    EXPECT_EQ(nombres("? = Nombre", {QStringLiteral("PEÑA")}), QStringList{"peña"});
    EXPECT_EQ(nombres("Nombre = ?", {QStringLiteral("o'brien")}), QStringList{"O'Brien"});
    EXPECT_EQ(nombres("Nombre = ?", {QStringLiteral("álvarez")}), QStringList{"Álvarez"});
    EXPECT_EQ(nombres("Nombre IN (?, ?)", {QStringLiteral("ZAPATA"), QStringLiteral("ñu")}), (QStringList{"Zapata", "Ñu"}));
    EXPECT_EQ(nombres("Nombre = ?", {QStringLiteral("pena")}), QStringList{"Pena"});  // not "peña"
}

TEST_F(DbTextoEnSql, Like_ConPatronJet) {
    auto like = [this](const QString& jet) {
        return nombres(QStringLiteral("Nombre LIKE ?") + db::kEscapeLike, {db::patronLike(jet)});
    };
    EXPECT_EQ(like("*PEÑ*"), QStringList{"peña"});
    EXPECT_EQ(like("o'b*"), QStringList{"O'Brien"});
    EXPECT_EQ(like("*ÑU*"), QStringList{"Ñu"});
    EXPECT_EQ(like("*u?ez"), QStringList{"Nuñez"});
    EXPECT_EQ(like("100%*"), QStringList{"100% Hogar"});
    EXPECT_EQ(like("*0%*"), QStringList{"100% Hogar"});
    EXPECT_TRUE(like("1000*").isEmpty());
    // Plain LIKE without ESCAPE also ignores case.
    EXPECT_EQ(nombres("Nombre LIKE 'ÁL%'", {}), QStringList{"Álvarez"});
    // Null never matches.
    EXPECT_TRUE(columna(base, QStringLiteral("SELECT Codigo FROM Clientes WHERE Población LIKE '%'")).isEmpty());
}

// A pattern or an escape that changes from row to row is matched as that
// row has it: a pattern compiled for earlier rows serves only while both
// stay the same.
TEST_F(DbTextoEnSql, Like_PatronOEscapeQueCambianDeUnaFilaAOtra) {
    EXPECT_EQ(columna(base, QStringLiteral(
                                "WITH p(orden, patron, esc) AS (VALUES (1, '%PEÑ%', '\\'), (2, '100!%%', '!'), "
                                "(3, '100!%%', '\\'), (4, '%0\\%%', '\\'), (5, '%0\\%%', '!')) "
                                "SELECT p.orden || ':' || coalesce(group_concat(c.Nombre, ','), '') FROM p "
                                "LEFT JOIN Clientes c ON c.Nombre LIKE p.patron ESCAPE p.esc "
                                "GROUP BY p.orden ORDER BY p.orden")),
              (QStringList{"1:peña", "2:100% Hogar", "3:", "4:100% Hogar", "5:"}));
    // The same pattern each row, its escape not: "!" makes "!%" a percent sign.
    EXPECT_EQ(columna(base, QStringLiteral(
                                "WITH e(orden, esc) AS (VALUES (1, '!'), (2, '\\'), (3, '!')) "
                                "SELECT e.orden || ':' || coalesce((SELECT group_concat(Nombre, ',') FROM Clientes "
                                "WHERE Nombre LIKE '100!%%' ESCAPE e.esc), '') FROM e ORDER BY e.orden")),
              (QStringList{"1:100% Hogar", "2:", "3:100% Hogar"}));
}

TEST_F(DbTextoEnSql, OrderBy_SinDistinguirMayusculas) {
    EXPECT_EQ(columna(base, QStringLiteral("SELECT Nombre FROM Clientes WHERE Codigo < 9 ORDER BY Nombre")),
              (QStringList{"Álvarez", "ana", "Nuñez", "Ñu", "O'Brien", "Pena", "peña", "Zapata"}));
    EXPECT_EQ(columna(base, QStringLiteral("SELECT upper(Nombre) || '/' || lower(Nombre) FROM Clientes WHERE Codigo = 6")),
              QStringList{"ÑU/ñu"});
    EXPECT_EQ(columna(base, QStringLiteral("SELECT count(DISTINCT Nombre) FROM Clientes WHERE Nombre IN ('PEÑA', 'peña')")),
              QStringList{"1"});
}

// The database's ORDER BY under our collation puts them there too.
TEST_F(DbTextoEnSql, OrderBy_LetrasFueraDeLatin1JuntoASuLetraBase) {
    ASSERT_TRUE(base.ejecuta(QStringLiteral("DELETE FROM Clientes")));
    int codigo = 0;
    for (const char* nombre : {"Zapata", "Şahin", "Łukasz", "Sanz", "Lyon", "Lucas", "Álvarez"})
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre) VALUES (?, ?)"),
                                 {++codigo, QString::fromUtf8(nombre)}));
    EXPECT_EQ(columna(base, QStringLiteral("SELECT Nombre FROM Clientes ORDER BY Nombre")),
              (QStringList{"Álvarez", "Lucas", "Łukasz", "Lyon", "Şahin", "Sanz", "Zapata"}));
}

TEST_F(DbTextoEnSql, ColumnasConBlancosYAcentos) {
    ASSERT_TRUE(base.ejecuta(
        QStringLiteral("UPDATE Clientes SET Población = ?, [Datos Bancarios] = ? WHERE Nombre = ?"),
        {QStringLiteral("A Coruña"), QStringLiteral("Transferencia"), QStringLiteral("zapata")}));
    const db::Filas filas = base.consulta(
        QStringLiteral("SELECT Población, [Datos Bancarios] FROM Clientes WHERE Población = ?"), {QStringLiteral("A CORUÑA")});
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0].texto(QStringLiteral("población")), QStringLiteral("A Coruña"));
    EXPECT_EQ(filas[0].texto(QStringLiteral("[datos bancarios]")), QStringLiteral("Transferencia"));
    EXPECT_EQ(base.nombreColumna(QStringLiteral("clientes"), QStringLiteral("[DATOS BANCARIOS]")),
              QStringLiteral("Datos Bancarios"));
    EXPECT_EQ(base.nombreColumna(QStringLiteral("Clientes"), QStringLiteral("POBLACIÓN")), QStringLiteral("Población"));
    EXPECT_TRUE(base.nombreColumna(QStringLiteral("Clientes"), QStringLiteral("Poblacion")).isEmpty());
}

}  // namespace

// The row-by-row forms the database calls (UTF-8 text, a compiled pattern,
// the collation passing over an equal start) answer as the plain rules do.
TEST(DbTextoRapido, LikeSobreUtf8_ComoLaRegla) {
    const QStringList textos = {"Tornillo allen M4 Peñalara", "LÁMPARA de techo", "lámpara", "Straße", "ſeda",
                                "KELVIN \u212A", "", "100% Hogar", "a_b", "ÑUÑU", "\U0001F600 cara", "tornillo"};
    const QStringList patrones = {"%tornillo%", "%LÁMPARA%", "%peñ%", "%strasse%", "%seda%", "%k%", "%",
                                  "%0\\%%", "a\\_b", "ñ_ñu", "%cara", "_", "%llo", "t%o", "%%"};
    for (const QString& p : patrones) {
        const db::PatronLike compilado(p, QLatin1Char('\\'));
        for (const QString& t : textos) {
            const QByteArray utf8 = t.toUtf8();
            EXPECT_EQ(compilado.coincideUtf8(utf8.constData(), utf8.size()), db::coincideLike(p, t, QLatin1Char('\\')))
                << p.toStdString() << " ~ " << t.toStdString();
        }
    }
    // A byte sequence that is not UTF-8 reads as the QString reading gives it.
    const db::PatronLike todo(QStringLiteral("%"), QChar());
    EXPECT_TRUE(todo.coincideUtf8("\xC3", 1));
}

TEST_F(DbTextoEnSql, OrderBy_ConComienzosIguales) {
    ASSERT_TRUE(base.ejecuta(QStringLiteral("DELETE FROM Clientes")));
    const QStringList nombres = {"Lámpara de techo B", "LÁMPARA de techo a", "lámpara", "Lampara", "Lámparas",
                                 "Peña Alta", "PEÑA alta", "Pena", "Peñalara", "Pe", "pe"};
    int codigo = 0;
    for (const QString& n : nombres)
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre) VALUES (?, ?)"), {++codigo, n}));
    QStringList esperado = nombres;
    std::stable_sort(esperado.begin(), esperado.end(),
                     [](const QString& a, const QString& b) { return db::comparaTexto(a, b) < 0; });
    const QStringList ordenados = columna(base, QStringLiteral("SELECT Nombre FROM Clientes ORDER BY Nombre, Codigo"));
    ASSERT_EQ(ordenados.size(), esperado.size());
    for (int i = 0; i < ordenados.size(); ++i)
        EXPECT_EQ(db::comparaTexto(ordenados.at(i), esperado.at(i)), 0) << i;
    EXPECT_EQ(columna(base, QStringLiteral("SELECT count(*) FROM Clientes WHERE Nombre = 'peña alta'")), QStringList{"2"});
}

// The collation's byte-wise start and its Latin-1 table answer exactly as the
// rule on decoded text, for every kind of pair a file can hold: ASCII that
// differs only in case, accents, "ñ", composed and decomposed letters,
// letters beyond Latin-1 and the BMP, bytes that are not UTF-8, zero bytes,
// and one text the start of the other.
TEST(DbTextoRapido, ColacionSobreUtf8_ComoLaReglaEnCadaClaseDePar) {
    const auto regla = [](const QByteArray& a, const QByteArray& b) {
        return db::comparaTexto(QString::fromUtf8(a), QString::fromUtf8(b));
    };
    const auto colacion = [](const QByteArray& a, const QByteArray& b) {
        return db::comparaNocase(a.constData(), int(a.size()), b.constData(), int(b.size()));
    };
    const QList<QByteArray> piezas = {
        "a", "A", "z", "Z", "n", "N", "o", " ", "0", "_", "[", "`", "{", "~", "\x7F", QByteArray("\0", 1),
        "\xC3\xA1", "\xC3\x81", "\xC3\xB1", "\xC3\x91", "\xC3\xBF", "\xC5\xB8", "\xC3\x9F",  // á Á ñ Ñ ÿ Ÿ ß
        "a\xCC\x81", "n\xCC\x83", "N\xCC\x83",                                           // á ñ Ñ decomposed
        "\xC5\x81", "\xC5\x82", "\xE2\x84\xAA", "\xC5\xBF", "\xCE\xA9", "\xF0\x9F\x98\x80",  // Ł ł K ſ Ω 😀
        "\xC3", "\xA1", "\x80", "\xE2\x84", "\xED\xA0\x80", "\xC0\xAF", "\xF8\x88\x80\x80\x80", "\xFF",  // not UTF-8
    };
    // Every pair of single pieces, and the same after an equal start (the
    // same bytes or the same letters in another case) and before a tail.
    const QList<QPair<QByteArray, QByteArray>> comienzos = {
        {"", ""}, {"Pe", "pE"}, {"\xC3\xB1", "\xC3\xB1"}, {"\xC3", "\xC3"}, {"a\xCC\x81", "A\xCC\x81"},
        {"Construcciones ", "Construcciones "}, {"Mart\xC3\xADnez Pe\xC3\xB1", "MART\xC3\xADNEZ PE\xC3\xB1"},
        {"Alonso Fern\xC3\xA1ndez, \xC3", "alonso fern\xC3\xA1ndez, \xC3"}};
    for (const auto& [ca, cb] : comienzos)
        for (const QByteArray& x : piezas)
            for (const QByteArray& y : piezas)
                for (const QByteArray& cola : {QByteArray(), QByteArray("b"), QByteArray("\xC3\xA9")}) {
                    const QByteArray a = ca + x + cola;
                    const QByteArray b = cb + y;
                    ASSERT_EQ(colacion(a, b), regla(a, b)) << a.toHex().toStdString() << " " << b.toHex().toStdString();
                    ASSERT_EQ(colacion(b, a), regla(b, a)) << b.toHex().toStdString() << " " << a.toHex().toStdString();
                }
    // Random texts of those pieces, often sharing a start, compared both ways.
    std::mt19937 azar(20261219);
    const auto texto = [&](int largo) {
        QByteArray t;
        for (int i = 0; i < largo; ++i)
            t += piezas.at(int(azar() % piezas.size()));
        return t;
    };
    for (int vez = 0; vez < 200000; ++vez) {
        const QByteArray comun = texto(int(azar() % 12));
        QByteArray a = comun + texto(int(azar() % 4));
        QByteArray b = comun + texto(int(azar() % 4));
        if (azar() % 2)
            b = b.toUpper();  // ASCII letters in the other case
        ASSERT_EQ(colacion(a, b), regla(a, b)) << a.toHex().toStdString() << " " << b.toHex().toStdString();
    }
}

// A row finds its column by any spelling of the name, and the first of two
// that differ only in case, whether asked first as spelt or otherwise.
TEST(DbFila, ColumnaPorNombre_SinDistinguirMayusculasLaPrimeraDeEseNombre) {
    const QStringList nombres = {"Código", "Nombre", "NOMBRE", "Datos Bancarios", "[x]", "nombre"};
    const struct {
        const char* pedido;
        int indice;
    } casos[] = {{"Código", 0}, {"CÓDIGO", 0}, {"código", 0}, {"Codigo", -1},       {"NOMBRE", 1},
                 {"nombre", 1}, {"Nombre", 1}, {"[Nombre]", 1}, {"\"NOMBRE\"", 1}, {"[datos bancarios]", 3},
                 {"Datos Bancarios", 3}, {"[x]", 4}, {"x", 4},    {"X", 4},          {"", -1}, {"otra", -1}};
    for (bool primeroPlegado : {false, true}) {
        const auto cabecera = QSharedPointer<const db::Cabecera>::create(nombres);
        const db::Fila fila(cabecera, {1, 2, 3, 4, 5, 6});
        if (primeroPlegado)
            EXPECT_EQ(fila.indice(QStringLiteral("nOmBrE")), 1);
        for (const auto& c : casos) {
            EXPECT_EQ(fila.indice(QString::fromUtf8(c.pedido)), c.indice) << c.pedido;
            EXPECT_EQ(fila.valor(QString::fromUtf8(c.pedido)), c.indice < 0 ? QVariant() : QVariant(c.indice + 1)) << c.pedido;
        }
    }
}

// The fold through the Latin-1 table is Qt's case folding, unit for unit:
// every pair of Latin-1 letters (with "ß", "µ" and "ÿ", whose folds are not
// Latin-1 ones), and texts with letters beyond it.
TEST(DbTextoRapido, PliegueLatin1_ElDeQt) {
    const auto igual = [](const QString& t) {
        const QString p = db::pliega(t);
        return p == t.toCaseFolded() && p.isNull() == t.toCaseFolded().isNull();
    };
    EXPECT_TRUE(igual(QString()));
    EXPECT_TRUE(igual(QStringLiteral("")));
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            const QString t = QString(QChar(char16_t(a))) + QChar(char16_t(b));
            ASSERT_TRUE(igual(t)) << a << " " << b;
        }
    for (const char* t : {"Martínez PEÑA, Iñaki", "martinez pena", "STRAßE", "µ", "ÀÉÎÕÜÝÞ×÷", "Łukasz", "ǅ",
                          "Ωmega Ñ", "\xF0\x9F\x98\x80 CARA", "abc\xE2\x84\xAA"})
        EXPECT_TRUE(igual(QString::fromUtf8(t))) << t;
}

// A search for ASCII text anywhere (the usual filter), on UTF-8 bytes, finds
// what the rule on decoded text finds: letters that fold into ASCII (the
// Kelvin sign, the long s), "ß", accents, broken sequences and zero bytes
// around or inside the text sought, over random texts of those pieces.
TEST(DbTextoRapido, ContieneSobreUtf8_ComoLaReglaEnTextosAlAzar) {
    const QList<QByteArray> piezas = {"t", "T", "o", "R", "n", "i", "l", "L", " ", "%", QByteArray("\0", 1),
                                      "@", "A", "Z", "[", "`", "a", "z", "{", "\x7F", "Tornillo M8 ZAPATA",
                                      "\xC3\xB1", "\xC3\x91", "\xC3\xA1", "\xC3\x9F", "\xE2\x84\xAA", "\xC5\xBF",
                                      "\xCE\xA9", "\xF0\x9F\x98\x80", "\xC3", "\xC3" "A", "\xE2\x84", "\xA1", "\xC0\xAF",
                                      "\xED\xA0\x80", "\xFF"};
    const QStringList patrones = {"%tornillo%", "%nil%", "%t%", "%k%", "%s%", "%ss%", "%l l%", "%o\\%%", "%a%",
                                  "%`%", "%{%", "%z%", "%@%", "%[%", "%m8 zap%"};
    std::mt19937 azar(19122026);
    for (const QString& p : patrones) {
        const db::PatronLike compilado(p, QLatin1Char('\\'));
        for (int vez = 0; vez < 20000; ++vez) {
            QByteArray t;
            for (int i = int(azar() % 14); i > 0; --i)
                t += piezas.at(int(azar() % piezas.size()));
            if (azar() % 3 == 0)
                t.insert(int(azar() % (t.size() + 1)), "TorNILlo");
            ASSERT_EQ(compilado.coincideUtf8(t.constData(), t.size()),
                      db::coincideLike(p, QString::fromUtf8(t), QLatin1Char('\\')))
                << p.toStdString() << " ~ " << t.toHex().toStdString();
        }
    }
}
