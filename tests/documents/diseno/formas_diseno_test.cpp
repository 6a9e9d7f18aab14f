// The value forms of layout lines, as tables of cases.

#include "documents/diseno/formas_diseno.h"
#include "tests/core/datos_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace diseno;

// Each case splits a value in two: the number it starts with, rewritten plainly ("05.50" gives
// "5.5"), and the text left after it. Empty input counts as "0", while text that starts with no
// digit gives an empty number and comes back whole as the rest. A sign is not part of the number,
// so "-3" is all rest, and a comma ends it, so "4,5" splits into "4" and ",5".
TEST(FormasDiseno, ParteNumericaYRestoDelTexto) {
    struct Caso {
        const char* valor;
        const char* numero;
        const char* resto;
    };
    for (const Caso& c : {Caso{"05.50", "5.5", ""}, Caso{"", "0", ""}, Caso{"12.5Tfno.:", "12.5", "Tfno.:"},
                          Caso{"8.2@", "8.2", "@"}, Caso{"5.2@3.97", "5.2", "@3.97"}, Caso{"-3", "", "-3"},
                          Caso{"4,5", "4", ",5"}, Caso{"Nombre", "", "Nombre"}, Caso{"7", "7", ""}}) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(Devuelve_Parte_Numerica(QString::fromUtf8(c.valor)), QString::fromUtf8(c.numero));
        EXPECT_EQ(Devuelve_Resto_Texto(QString::fromUtf8(c.valor)), QString::fromUtf8(c.resto));
    }
}

// The value is taken in pieces between the @ signs, and a piece gets its decimal point only if the
// whole piece is a number. "1,5 kg" therefore keeps its comma, and in "4,5@" the empty second
// piece stays empty.
TEST(FormasDiseno, NormalizaSoloLasPartesQueSonNumeros) {
    struct Caso {
        const char* valor;
        const char* escrito;
    };
    for (const Caso& c : {Caso{"5,2@3,97", "5.2@3.97"}, Caso{"28,5", "28.5"}, Caso{"1,5", "1.5"},
                          Caso{"Tfno.:", "Tfno.:"}, Caso{"uno@dos@tres", "uno@dos@tres"},
                          Caso{"1,5@2,25@3,75", "1.5@2.25@3.75"}, Caso{"1,5 kg", "1,5 kg"}, Caso{"4,5@", "4.5@"},
                          Caso{"", ""}, Caso{"C/ Mayor, 1", "C/ Mayor, 1"}, Caso{"12", "12"}}) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(Normaliza_Numeros(QString::fromUtf8(c.valor)), QString::fromUtf8(c.escrito));
    }
}

// The carriage return ends a line and line feeds are dropped, so "AB\nCD" stays one line. A final
// "\r\n" leaves a line feed after the last cut, which yields one more empty line; a final "\r"
// leaves nothing and yields none.
TEST(FormasDiseno, CortaElTextoEnLineas) {
    struct Caso {
        const char* texto;
        QStringList lineas;
    };
    const Caso casos[] = {
        {"", {}},
        {"AB\r\nCD", {"AB", "CD"}},
        {"AB\r\nCD\r\n", {"AB", "CD", ""}},
        {"AB\nCD", {"ABCD"}},
        {"\r", {""}},
        {"AB\r", {"AB"}},
        {"A\r\n\r\nB", {"A", "", "B"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(cortaLineas(QString::fromUtf8(c.texto)), c.lineas);
    }
}

// The position of the last separator counts from 1, with 0 for none, and either slash will do.
// Without a separator the file name is empty too, not the whole text. The folder comes back
// without its separator, so "C:\a.bmp" gives "C:".
TEST(FormasDiseno, OperacionesDeRutas) {
    struct Caso {
        const char* cadena;
        int barra;
        const char* archivo;
        const char* carpeta;
    };
    for (const Caso& c : {Caso{"C:\\Logos\\Mi logo.bmp", 9, "Mi logo.bmp", "C:\\Logos"}, Caso{"C:\\a.bmp", 3, "a.bmp", "C:"},
                          Caso{"logo.bmp", 0, "", ""}, Caso{"C:\\Logos\\", 9, "", "C:\\Logos"},
                          Caso{"/srv/logos/a.bmp", 11, "a.bmp", "/srv/logos"}}) {
        SCOPED_TRACE(c.cadena);
        EXPECT_EQ(PosBarra(QString::fromUtf8(c.cadena)), c.barra);
        EXPECT_EQ(SoloArchivo(QString::fromUtf8(c.cadena)), QString::fromUtf8(c.archivo));
        EXPECT_EQ(SoloDirectorio(QString::fromUtf8(c.cadena)), QString::fromUtf8(c.carpeta));
    }
}

}  // namespace
