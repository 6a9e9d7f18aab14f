// The run state starts empty and comes back to that after a reset.

#include "core/basico/estado.h"

#include <gtest/gtest.h>

namespace {

using namespace Basico;

// Sets globals of several kinds, plain texts, fixed arrays, a resizable list and a struct, to
// values unlike their start values, so that one missed by reiniciaEstado shows up.
TEST(EstadoBasico, ReiniciaVuelveAlEstadoDeArranque) {
    Usuario_Actual = QStringLiteral("Ana");
    Perfil_Actual = QStringLiteral("1111100000");
    Moneda_Trabajo = QStringLiteral("2");
    Tipos_Impuestos[1] = 21;
    Nombres_Impuestos[1] = QStringLiteral("IVA");
    Serie_Actual = QStringLiteral("A");
    Num_Venc = 1;
    // The argument is the highest index, not the size: 1 makes elements 0 and 1, which is what
    // allows writing to index 1 next.
    dimensiona(Fechas_Venc, 1);
    Fechas_Venc[1] = QStringLiteral("01/02/2026");
    Campos_Listado[3] = QStringLiteral("Precio");
    Letras_Ticket[2].Negrita = true;
    Valores_ConfGen[2] = 1;

    reiniciaEstado();

    EXPECT_TRUE(Usuario_Actual.isEmpty());
    EXPECT_TRUE(Perfil_Actual.isEmpty());
    EXPECT_TRUE(Moneda_Trabajo.isEmpty());
    EXPECT_EQ(Tipos_Impuestos[1], 0);
    EXPECT_TRUE(Nombres_Impuestos[1].isEmpty());
    // The blank series, not a text of NUL characters.
    EXPECT_EQ(Serie_Actual, QString());
    EXPECT_EQ(Num_Venc, 0);
    EXPECT_TRUE(Fechas_Venc.isEmpty());
    EXPECT_TRUE(Campos_Listado[3].isEmpty());
    EXPECT_EQ(Letras_Ticket[2], Tipo_Letra());
    EXPECT_EQ(Valores_ConfGen[2], 0);
    EXPECT_EQ(Fuente_Elegida.Tamano, 0);
}

// Sizes follow the upper bound plus one: 2 gives three elements, 3 gives four and 0 gives one.
// Growing must keep the values already stored.
TEST(EstadoBasico, DimensionaGuardaElElementoCeroYElContenido) {
    QList<double> importes;
    dimensiona(importes, 2);
    ASSERT_EQ(importes.size(), 3);
    importes[1] = 10.5;
    importes[2] = 3.46;
    dimensiona(importes, 3);
    ASSERT_EQ(importes.size(), 4);
    EXPECT_EQ(importes[1], 10.5);
    EXPECT_EQ(importes[2], 3.46);
    dimensiona(importes, 0);
    EXPECT_EQ(importes.size(), 1);  // element 0 only: readers looping 1..0 do nothing
}

}  // namespace
