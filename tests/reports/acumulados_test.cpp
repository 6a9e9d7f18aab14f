// The accumulation the document and article statistics share (the key, the
// zero-quantity rule, numbers with a point or a comma, the four orders with
// their ties), and the one link rule for sales, in C++ and in SQL alike.

#include "reports/estadisticas/acumulados.h"
#include "platform/vb/numeros.h"

#include "tests/common/entorno_prueba.h"

#include "platform/db/base.h"
#include "platform/db/texto_es.h"

#include <gtest/gtest.h>

namespace {

using estadisticas::Acumulados;
using estadisticas::Clave;

QStringList conceptos(const Acumulados& a, estadisticas::Orden o) {
    QStringList r;
    for (int i : estadisticas::ordenArticulos(a.articulos(), o))
        r << a.articulos().at(i).concepto;
    return r;
}

TEST(Acumulados, NumerosDeLinea) {
    const struct {
        const char* texto;
        double valor;
    } casos[] = {{"0.5", 0.5}, {"0,5", 0.5}, {" 2 ", 2}, {"", 0}, {"abc", 0}, {"3x", 3}, {"-1,25", -1.25}, {"1 0", 10},
                 {".5", 0.5}, {"7.", 7}, {"-", 0}, {"+4", 4}, {"1e3", 1000}, {"1.2.3", 1.2}};
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(estadisticas::numeroLinea(QString::fromUtf8(c.texto)), c.valor) << c.texto;
    // The amounts and units the program writes read exactly as Val reads them.
    for (qint64 n = -200000; n <= 200000; n += 7) {
        for (const QString& t : {QString::number(n), QString::number(double(n) / 100, 'f', 2),
                                 QString::number(double(n) / 1000, 'f', 3), QString::number(double(n) * 3.1, 'f', 1)}) {
            QString conPunto = t;
            conPunto.replace(u',', u'.');
            ASSERT_EQ(estadisticas::numeroLinea(t), vb::Val(conPunto)) << qPrintable(t);
        }
    }
    EXPECT_EQ(estadisticas::numeroLinea(QStringLiteral("1234567890123,45")), vb::Val(QStringLiteral("1234567890123.45")));
    // The bytes of a cell read as its text does, those of a plain decimal
    // and of anything else.
    for (const auto& c : casos)
        EXPECT_EQ(estadisticas::numeroLinea(QByteArrayView(c.texto)), estadisticas::numeroLinea(QString::fromUtf8(c.texto)))
            << c.texto;
    for (const char* t : {"12.005", "-0.125", "1234567890123456", "123456789012345", "0,000001", "½", "1\xC2\xA0" "5", "\xff" "3"})
        EXPECT_EQ(estadisticas::numeroLinea(QByteArrayView(t)), estadisticas::numeroLinea(QString::fromUtf8(t))) << t;
}

// Lines keyed on the bytes the database hands over make the entries that
// keying on the texts they decode to made: malformed sequences (each a
// replacement character), a leading byte-order mark (dropped), an embedded
// zero, composed and decomposed letters, noncharacters. Each entry's texts
// are those of the first line met; the quantities add up per text.
TEST(Acumulados, LasLineasSeAgrupanPorElTextoQueDicenSusBytes) {
    const QByteArray textos[] = {
        "A", "a", "\xEF\xBB\xBF" "A", "\xEF\xBB\xBF", "", "\xff", "\xfe", "\xEF\xBF\xBD", "\xC0\x80",
        "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xC3", "\xC3\xB1", "n\xCC\x83", QByteArray("A\0B", 3), QByteArray("A\0", 2),
        "\xEF\xBF\xBF", "\xEF\xBF\xBE", "A\xEF\xBB\xBF", "\xEF\xBB\xBF\xEF\xBB\xBF" "A", "Motor", "MOTOR", "\xE2\x82\xAC",
    };
    for (const Clave clave : {Clave::Codigo, Clave::CodigoConcepto}) {
        SCOPED_TRACE(clave == Clave::Codigo ? "code" : "code and concept");
        Acumulados a(clave);
        // The entries as the texts make them: key, then units and first texts.
        QList<QString> claves;
        QList<estadisticas::Articulo> esperados;
        double u = 1;
        for (const QByteArray& codigo : textos)
            for (const QByteArray& concepto : {QByteArray("x"), QByteArray("\xff"), QByteArray("\xfe"), codigo}) {
                const QString c = QString::fromUtf8(codigo), n = QString::fromUtf8(concepto);
                const QString k = clave == Clave::Codigo ? c : c + QChar(0) + n;
                const QByteArray unidades = QByteArray::number(u);
                a.anadeArticulo({codigo, unidades, concepto, "1", "2"});
                if (const qsizetype i = claves.indexOf(k); i >= 0) {
                    esperados[i].unidades += u;
                } else {
                    claves << k;
                    esperados.append({c, n, {}, {}, {}, u, 1, 2});
                }
                u += 1;
            }
        ASSERT_EQ(a.articulos().size(), esperados.size());
        for (qsizetype i = 0; i < esperados.size(); ++i) {
            SCOPED_TRACE(esperados.at(i).codigo.toStdString());
            EXPECT_EQ(a.articulos().at(i).codigo, esperados.at(i).codigo);
            EXPECT_EQ(a.articulos().at(i).concepto, esperados.at(i).concepto);
            EXPECT_EQ(a.articulos().at(i).unidades, esperados.at(i).unidades);
        }
    }
    // Thousands of codes, met again in the other order, as the index grows.
    Acumulados muchos(Clave::Codigo);
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (int i = 0; i < 5000; ++i) {
            const QByteArray codigo = QByteArray::number(vuelta == 0 ? i : 4999 - i);
            muchos.anadeArticulo({codigo, "1", codigo, "1", "1"});
        }
    ASSERT_EQ(muchos.articulos().size(), 5000);
    for (int i = 0; i < 5000; ++i) {
        ASSERT_EQ(muchos.articulos().at(i).codigo, QString::number(i));
        ASSERT_EQ(muchos.articulos().at(i).unidades, 2);
    }
}

TEST(Acumulados, CeroUnidadesYClave) {
    // By code: a line of 0 units whose code has no entry adds nothing; once
    // the entry exists, such lines add their amounts; the first concept stays.
    Acumulados a(Clave::Codigo);
    a.anadeArticulo("A", "0", "Nada", "99", "99");
    a.anadeArticulo("A", "0,5", "Medio", "10", "20");
    a.anadeArticulo("A", "0", "Otro", "5", "7");
    a.anadeArticulo("A", "1", "Otro", "1", "1");
    a.anadeArticulo("", "2", "Sin código", "4", "4");
    a.anadeArticulo("", "1", "Otro sin código", "4", "4");
    ASSERT_EQ(a.articulos().size(), 2);
    EXPECT_EQ(a.articulos().at(0).concepto, QStringLiteral("Medio"));
    EXPECT_DOUBLE_EQ(a.articulos().at(0).unidades, 1.5);
    EXPECT_DOUBLE_EQ(a.articulos().at(0).importe1, 16);
    EXPECT_DOUBLE_EQ(a.articulos().at(0).importe2, 28);
    EXPECT_DOUBLE_EQ(a.articulos().at(1).unidades, 3);

    // By code and concept: one article under two concepts gives two rows.
    Acumulados b(Clave::CodigoConcepto);
    b.anadeArticulo("A", "1", "Motor", "1", "1");
    b.anadeArticulo("A", "1", "Motor grande", "1", "1");
    b.anadeArticulo("A", "1", "Motor", "1", "1");
    EXPECT_EQ(b.articulos().size(), 2);

    // Labour: by name exactly; a first row without hours adds nothing.
    a.anadeManoObra(0, "Visita", 30);
    a.anadeManoObra(1.5, "Visita", 15);
    a.anadeManoObra(2, "visita", 20);
    ASSERT_EQ(a.manoObra().size(), 2);
    EXPECT_DOUBLE_EQ(a.manoObra().at(0).importe, 15);
}

TEST(Acumulados, OrdenesEstablesConElUltimoPrimero) {
    Acumulados a(Clave::Codigo);
    const struct {
        const char *codigo, *unidades, *concepto;
    } lineas[] = {{"1", "2", "b"}, {"2", "5", "B"}, {"3", "2", "á"}, {"4", "2", "a"}, {"5", "1", "b"}};
    for (const auto& l : lineas)
        a.anadeArticulo(l.codigo, l.unidades, QString::fromUtf8(l.concepto), "1", "1");
    // Equal quantities: the entry met later comes first.
    EXPECT_EQ(conceptos(a, estadisticas::Orden::Cantidad), (QStringList{"B", "a", "á", "b", "b"}));
    // Character codes: capitals first, accented letters after the small z;
    // equal concepts, the later first.
    QStringList porConcepto;
    for (int i : estadisticas::ordenArticulos(a.articulos(), estadisticas::Orden::Concepto))
        porConcepto << a.articulos().at(i).codigo;
    EXPECT_EQ(porConcepto, (QStringList{"2", "4", "5", "1", "3"}));
}

// A name's bytes fold to the bytes of its folded text, and a code's to the
// bytes of its case-folded text: every Latin-1 letter among capitals and
// small ones, letters beyond it, malformed and cut sequences, a byte-order
// mark.
TEST(Acumulados, UnNombreSePliegaEnSusBytesComoSuTexto) {
    QList<QByteArray> nombres;
    for (char16_t u = 0; u < 0x100; ++u)
        nombres << (QStringLiteral("Aa") + QChar(u) + QStringLiteral("Zz")).toUtf8() << QString(QChar(u)).toUtf8();
    for (const char* n : {"López Jiménez, Rosa", "PEÑA", "ÁLVAREZ ÑÚÑEZ", "Łukasz", "ŞAHİN", "ẞ", "ΣΊΣΥΦΟΣ", "€uro",
                          "\xEF\xBB\xBF" "Ana", "\xff" "Ana", "Ana\xC3", "\xC3" "A", "\xC0\x80", "\xED\xA0\x80", ""})
        nombres << QByteArray(n);
    nombres << QByteArray("A\0B", 3);
    QByteArray pliegue;
    for (const QByteArray& n : nombres) {
        estadisticas::pliegaUtf8(n, &pliegue);
        EXPECT_EQ(pliegue, db::pliega(QString::fromUtf8(n)).toUtf8()) << n.toHex().toStdString();
        QByteArray copia;
        EXPECT_EQ(estadisticas::claveCodigo(n, &copia).toByteArray(), QString::fromUtf8(n).toCaseFolded().toUtf8())
            << n.toHex().toStdString();
    }
    for (const char* codigo : {"ab-12", "AB-12", "Ab/9 z", "ZZ@[`{"}) {
        QByteArray copia;
        EXPECT_EQ(estadisticas::claveCodigo(codigo, &copia).toByteArray(),
                  QString::fromLatin1(codigo).toCaseFolded().toUtf8());
    }
}

TEST(Acumulados, TotalesVacios) {
    const estadisticas::Totales t = estadisticas::totales(Acumulados{}, QStringLiteral("1"));
    EXPECT_EQ(t.textoUnidades(), QStringLiteral("0"));
    EXPECT_EQ(t.textoArticulos(), QString());
    EXPECT_EQ(t.textoHoras(), QString());
    EXPECT_EQ(t.textoObra(), QString());
}

TEST(Enlaces, TipoEnvioF) {
    const struct {
        QVariant envio;
        bool cuenta;
    } casos[] = {{QVariant(), true},         {QString(""), true},          {QStringLiteral("Alb3"), true},
                 {QStringLiteral("fact12"), false}, {QStringLiteral("FACT3"), false}, {QStringLiteral("Rec4"), true}};
    for (const auto& c : casos)
        EXPECT_EQ(estadisticas::cuentaTipoEnvio(c.envio, QStringLiteral("F")), c.cuenta) << c.envio.toString().toStdString();
    EXPECT_TRUE(estadisticas::cuentaTipoEnvio(QStringLiteral("Fact1"), QString()));
}

TEST(Enlaces, UnaVentaUnaVez_EnCyEnSql) {
    const struct {
        QVariant envio;
        bool cuenta;
    } casos[] = {
        {QVariant(), true},                 {QString(""), true},          {QStringLiteral(" "), true},
        {QStringLiteral("0"), true},        {QStringLiteral(" 0 "), true}, {QStringLiteral("Rec3"), true},
        {QStringLiteral("rec 12"), true},   {QStringLiteral("REC"), true}, {QStringLiteral("Fact12"), false},
        {QStringLiteral("Alb3"), false},    {QStringLiteral("Recibo3"), false}, {QStringLiteral("Rec3x"), false},
        {QStringLiteral("Ticket7"), false},
    };
    db::Base b = db::Base::crea(entorno::ruta(QStringLiteral("enlaces.db")));
    ASSERT_TRUE(b.estaAbierta());
    ASSERT_TRUE(b.ejecuta(QStringLiteral("CREATE TABLE T (N INTEGER, Envio TEXT)")));
    int n = 0;
    for (const auto& c : casos) {
        EXPECT_EQ(estadisticas::cuentaVenta(c.envio), c.cuenta) << c.envio.toString().toStdString();
        ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO T VALUES (?, ?)"), {n++, c.envio}));
    }
    QList<int> enSql;
    ASSERT_TRUE(b.paraCada(QStringLiteral("SELECT N FROM T WHERE ") + estadisticas::sqlCuentaVenta("Envio") +
                               QStringLiteral(" ORDER BY N"),
                           {}, [&enSql](const db::Cursor& c) { enSql << int(c.entero(0)); }));
    QList<int> esperados;
    for (int i = 0; i < n; ++i)
        if (casos[i].cuenta)
            esperados << i;
    EXPECT_EQ(enSql, esperados);
}

}  // namespace
