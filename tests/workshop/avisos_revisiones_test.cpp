#include "tests/core/datos_prueba.h"

#include "workshop/aparatos/avisos_revisiones.h"

namespace {

using prueba::CarpetaDatos;

class AvisosRevisiones : public CarpetaDatos {};

TEST_F(AvisosRevisiones, SinFicheroTreintaDiasYAvisa) {
    EXPECT_EQ(avisosRevisiones::Dias_Avisos(), 30);
    EXPECT_TRUE(avisosRevisiones::Avisar_Al_Inicio());
    const avisosRevisiones::Ajustes a = avisosRevisiones::lee();
    EXPECT_EQ(a.dias, QStringLiteral("30"));
    EXPECT_TRUE(a.avisar);
}

TEST_F(AvisosRevisiones, LecturaDelFichero) {
    struct Caso {
        const char* contenido;
        int dias;
        bool avisar;
    };
    for (const Caso& c : {Caso{"7.5\r\n1\r\n", 8, true}, Caso{"6.5\r\n 1 \r\n", 6, true}, Caso{"  12 \r\n 0 \r\n", 12, false},
                          Caso{"\r\n\r\n", 0, false}, Caso{"abc\r\nx\r\n", 0, false}, Caso{"99999\r\n2\r\n", 0, false},
                          Caso{"15", 15, false}}) {
        ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("Avs_Revs.ini"), c.contenido));
        EXPECT_EQ(avisosRevisiones::Dias_Avisos(), c.dias) << c.contenido;
        EXPECT_EQ(avisosRevisiones::Avisar_Al_Inicio(), c.avisar) << c.contenido;
    }
}

TEST_F(AvisosRevisiones, GrabaQuinceSinAvisar) {
    ASSERT_TRUE(avisosRevisiones::graba({QStringLiteral("15"), false}));
    EXPECT_EQ(avisosRevisiones::Dias_Avisos(), 15);
    EXPECT_FALSE(avisosRevisiones::Avisar_Al_Inicio());
    const avisosRevisiones::Ajustes a = avisosRevisiones::lee();
    EXPECT_EQ(a.dias, QStringLiteral("15"));
    EXPECT_FALSE(a.avisar);
    ASSERT_TRUE(avisosRevisiones::graba({QString(), true}));
    EXPECT_EQ(avisosRevisiones::Dias_Avisos(), 0);
    EXPECT_TRUE(avisosRevisiones::Avisar_Al_Inicio());
}

}  // namespace
