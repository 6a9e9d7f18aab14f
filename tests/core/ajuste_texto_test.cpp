// Fitting text to printed widths, on the recording printer in Courier New
// 10: every character 120 twips wide, every line 240 high.

#include "core/basico/ajuste_texto.h"
#include "platform/printer/impresora_actual.h"
#include "platform/printer/impresora_prueba.h"

#include <gtest/gtest.h>

namespace {

using impresion::Operacion;
using impresion::TipoOperacion;

class AjusteTexto : public ::testing::Test {
protected:
    void SetUp() override {
        imp().setFontName(QStringLiteral("Courier New"));
        imp().setFontSize(10);
        imp().setCurrentY(1000);
    }
    static impresion::Impresora& imp() { return impresion::impresora(); }
    // Each printed line as "x,y:text", in order.
    QStringList impreso() {
        QStringList r;
        for (const Operacion& o : imp().documentoEnCurso().paginas.empty()
                                      ? std::vector<Operacion>()
                                      : imp().documentoEnCurso().paginas.back().operaciones)
            if (o.tipo == TipoOperacion::Texto)
                r << QStringLiteral("%1,%2:%3").arg(o.x).arg(o.y).arg(o.texto);
        return r;
    }
    impresion::ImpresoraDePrueba prueba;
};

TEST_F(AjusteTexto, TextoVacio) {
    EXPECT_EQ(Basico::Parte_Texto(QString(), 1200, 500), 1);
    EXPECT_DOUBLE_EQ(imp().CurrentY(), 1240);  // one empty line
    EXPECT_EQ(Basico::Imprime_Texto_Recuadro(QString(), 1200, 500), 1);
    EXPECT_DOUBLE_EQ(imp().CurrentY(), 1480);
    EXPECT_EQ(Basico::Imprime_Texto_Ajustado(QString(), 1200, 500), 1);
    EXPECT_DOUBLE_EQ(imp().CurrentY(), 1480);  // counting prints nothing
    Basico::Imprime_En_Posicion(700, 3000, QString());
    EXPECT_DOUBLE_EQ(imp().CurrentY(), 3000);
    for (const QString& l : impreso())
        EXPECT_TRUE(l.section(u':', 1).trimmed().isEmpty()) << l.toStdString();
}

TEST_F(AjusteTexto, SaltosDeLinea) {
    EXPECT_EQ(Basico::Parte_Texto(QStringLiteral("uno\ndos"), 2400, 500), 2);
    EXPECT_EQ(impreso(), (QStringList{"500,1000:uno", "500,1240:dos "}));
    EXPECT_EQ(Basico::Parte_Texto(QStringLiteral("uno\r\n"), 2400, 500), 2);
    EXPECT_DOUBLE_EQ(imp().CurrentY(), 1960);  // "uno" and a last empty line
    EXPECT_EQ(Basico::Imprime_Texto_Ajustado(QStringLiteral("a\nb\nc"), 2400, 0), 3);
}

TEST_F(AjusteTexto, PalabraMasAnchaQueLaColumna) {
    // Parte_Texto cuts it in pieces narrower than the column (600: four
    // characters and a blank reach it, so pieces hold three).
    EXPECT_EQ(Basico::Parte_Texto(QStringLiteral("abcdefghij"), 600, 100), 4);
    EXPECT_EQ(impreso(), (QStringList{"100,1000:abc ", "100,1240:def ", "100,1480:ghi ", "100,1720:j "}));
    for (const Operacion& o : imp().documentoEnCurso().paginas.back().operaciones)
        EXPECT_LT(o.ancho, 600);
    // Imprime_Texto_Recuadro prints it whole, with no empty line before it.
    imp().setCurrentY(5000);
    EXPECT_EQ(Basico::Imprime_Texto_Recuadro(QStringLiteral("abcdefghij"), 600, 100), 1);
    EXPECT_EQ(impreso().last(), QStringLiteral("100,5000:abcdefghij "));
}

TEST_F(AjusteTexto, Parte_CortesEnElLimiteDelAncho) {
    // 600 is five characters: a word reaching it with its blank is cut, one
    // a character shorter fits whole; a line break inside a word is measured
    // as lines.
    struct Caso {
        const char* texto;
        double ancho;
        QStringList lineas;
    };
    const Caso casos[] = {
        {"abcd efgh", 600, {"abc ", "d ", "efg ", "h "}},
        {"abc defg", 600, {"abc ", "def ", "g "}},
        {"ab  cd", 600, {"ab  ", "cd "}},
        {" ab", 600, {" ab "}},
        {"abcd\nx yz", 600, {"abc d", "x ", "yz "}},
        {"ab\rcd efghijk", 600, {"abcd ", "efg ", "hij ", "k "}},
        {"uno dos tres", 3000, {"uno dos tres "}},
    };
    for (const Caso& c : casos) {
        imp().KillDoc();
        imp().setCurrentY(1000);
        EXPECT_EQ(Basico::Parte_Texto(QString::fromUtf8(c.texto), c.ancho, 0), c.lineas.size()) << c.texto;
        QStringList textos;
        for (const QString& l : impreso())
            textos << l.section(u':', 1);
        EXPECT_EQ(textos, c.lineas) << c.texto;
    }
}

TEST_F(AjusteTexto, Parte_MideCadaPalabraQueCabeUnaVez) {
    // Seven words in three lines: each word measured as it is taken and as
    // the line is built, each line as it is printed; not every beginning of
    // every word (55 characters).
    const qint64 antes = prueba.grabacion().medidas();
    EXPECT_EQ(Basico::Parte_Texto(QStringLiteral("Aire acondicionado split 3000 frigorías profesional Nevada"),
                                  3350, 0),
              3);
    EXPECT_LE(prueba.grabacion().medidas() - antes, 2 * 7 + 3);
}

TEST_F(AjusteTexto, Ajuste_PartesYJustificado) {
    // 1200 is ten characters.
    EXPECT_EQ(Basico::Parte_Texto(QStringLiteral("uno dos tres cuatro"), 1200, 0), 3);
    EXPECT_EQ(impreso(), (QStringList{"0,1000:uno dos ", "0,1240:tres ", "0,1480:cuatro "}));
    imp().setCurrentY(4000);
    EXPECT_EQ(Basico::Imprime_Texto_Recuadro(QStringLiteral("uno dos tres cuatro"), 1200, 0), 3);
    // Broken lines justified to the width; a lone word stays as it is; the
    // last line plain.
    EXPECT_EQ(impreso().mid(3), (QStringList{"0,4000:uno    dos", "0,4240:tres", "0,4480:cuatro "}));
}

TEST_F(AjusteTexto, Cuenta_PuedeDiferirDelRecuadro) {
    // "efghij" fits after "abcd " without its blank (1320 < 1400) but not
    // with it (1440): the box prints one line, the count says two.
    EXPECT_EQ(Basico::Imprime_Texto_Recuadro(QStringLiteral("abcd efghij"), 1400, 0), 1);
    EXPECT_EQ(Basico::Imprime_Texto_Ajustado(QStringLiteral("abcd efghij"), 1400, 0), 2);
    EXPECT_EQ(Basico::Parte_Texto(QStringLiteral("abcd efghij"), 1400, 0), 2);
}

TEST_F(AjusteTexto, LineaJustificada) {
    struct Caso {
        const char* linea;
        double ancho;
        const char* impreso;
    };
    const Caso casos[] = {
        {"a b c ", 840, "a  b  c"},       // widened one gap at a time from the left
        {"a b c ", 720, "a  b c"},
        {"a b c ", 600, "a b c"},          // already as wide: single blanks
        {"hola mundo ", 600, "hola mundo"},
        {"a  b ", 480, "a  b"},            // two blanks keep an empty word between them
        {"palabra ", 2000, "palabra"},
        {"", 1000, ""},
        {"sin blanco", 2000, "sin"},       // a run with no blank after it is no word
    };
    for (const Caso& c : casos) {
        imp().setCurrentX(300);
        const double y = imp().CurrentY();
        Basico::Imprime_Linea_Justificada(QString::fromUtf8(c.linea), c.ancho);
        const auto& ops = imp().documentoEnCurso().paginas.back().operaciones;
        const QString impresoAhora = !ops.empty() && ops.back().y == y ? ops.back().texto : QString();
        EXPECT_EQ(impresoAhora, QString::fromUtf8(c.impreso)) << c.linea << " / " << c.ancho;
        EXPECT_DOUBLE_EQ(imp().CurrentY(), y + 240) << c.linea;
    }
}

TEST_F(AjusteTexto, ImprimeEnPosicion) {
    Basico::Imprime_En_Posicion(700, 3000, QStringLiteral("A\r\nB"));
    Basico::Imprime_En_Posicion(900, 6000, QStringLiteral("C\r\n"));
    Basico::Imprime_En_Posicion(100, 8000, QStringLiteral("D\nE\rF"));
    EXPECT_EQ(impreso(), (QStringList{"700,3000:A", "700,3240:B", "900,6000:C", "100,8000:D", "100,8240:E",
                                      "100,8480:F"}));
    EXPECT_DOUBLE_EQ(imp().CurrentY(), 8720);
}

TEST_F(AjusteTexto, RecortaYAjusta) {
    struct Caso {
        const char* texto;
        double ancho;
        int derecha;  // -1: Recorta_A_Ancho
        const char* resultado;
    };
    const Caso casos[] = {
        {"abcdef", 400, -1, "abc"},  {"abc", 360, -1, "abc"},      {"abc", 0, -1, ""},
        {"abc", -5, -1, ""},         {"12,50", 1000, 1, "    12,50"}, {"12,50", 1000, 0, "12,50    "},
        {"12,50", 600, 1, "12,50"},  {"123456", 600, 1, "12345"},    {"", 300, 0, "   "},
    };
    for (const Caso& c : casos) {
        QString variable = QString::fromUtf8(c.texto);
        const QString r = c.derecha < 0 ? Basico::Recorta_A_Ancho(variable, c.ancho)
                                        : Basico::Ajusta_A_Ancho(variable, c.ancho, c.derecha);
        EXPECT_EQ(r, QString::fromUtf8(c.resultado)) << c.texto << " / " << c.ancho;
        EXPECT_EQ(variable, r) << "the caller's variable takes the result";
    }
}

}  // namespace
