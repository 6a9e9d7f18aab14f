// ConfImpRec.ini: what the dialog writes reads back unchanged, whole lines
// with their commas and quotes; a missing file is empty.

#include "tests/money/recibos_prueba.h"

#include "core/datos/rutas.h"
#include "money/recibos/ajustes_recibos.h"
#include "platform/files/ficheros.h"

namespace {

// Sends the receipt settings through guarda and carga and checks the layout on disk: the town on
// the first line, then the issuer's lines.
class AjustesRecibos : public prueba::Recibos {};

TEST_F(AjustesRecibos, IdaYVueltaSinCortarPorLasComas) {
    EXPECT_EQ(recibos::Ajustes::carga(), recibos::Ajustes{});
    struct Caso {
        const char* localidad;
        QStringList expedidor;
    } casos[] = {
        {"Alcalá de Henares, Madrid", {"Electrodomésticos Pérez, S.L.", "C/ Mayor, 5", "28801"}},
        {"\"Toledo\"", {"Una línea"}},
        {"Soria", {}},
        {"Soria", {"", "Tras una línea en blanco", "", "Y otra"}},
    };
    // Each case is saved over the one before, so leftovers of a longer one would show. Blank lines
    // inside the issuer must survive too.
    for (const Caso& c : casos) {
        const recibos::Ajustes a{QString::fromUtf8(c.localidad), c.expedidor};
        ASSERT_TRUE(a.guarda());
        EXPECT_EQ(recibos::Ajustes::carga(), a) << c.localidad;
    }
    ASSERT_TRUE((recibos::Ajustes{"Soria", {"A", "B"}}.guarda()));
    EXPECT_EQ(ficheros::leeTexto(Basico::Ruta_Fichero(recibos::kFicheroAjustes)), "Soria\r\nA\r\nB\r\n");
}

TEST_F(AjustesRecibos, LasLineasDeLaCaja) {
    // Empty text gives no lines, not one blank line. Both \r\n and a lone \n separate, while
    // textoExpedidor joins with \r\n and adds none at the end.
    EXPECT_EQ(recibos::Ajustes::lineas(""), QStringList{});
    EXPECT_EQ(recibos::Ajustes::lineas("A\r\nB\nC"), (QStringList{"A", "B", "C"}));
    EXPECT_EQ((recibos::Ajustes{"L", {"A", "B"}}.textoExpedidor()), "A\r\nB");
}

}  // namespace
