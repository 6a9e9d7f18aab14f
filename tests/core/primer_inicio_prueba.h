#pragma once
// A data folder as the program's own first start leaves it: the shipped
// files beside the program, Ventas.mdb made and upgraded by the login (its
// fixed rows: the payment methods, the banks, the "Movs" counter), the
// year file of today made by the main window's check. No row is written by
// hand: a test then acts as a shop would.

#include "core/datos/actualiza.h"
#include "core/datos/comprueba_bases.h"
#include "tests/core/datos_prueba.h"

namespace prueba {

class PrimerInicio : public CarpetaEstado {
protected:
    void SetUp() override {
        CarpetaEstado::SetUp();
        Basico::fijaHoy(QDate(2026, 5, 10));
        ASSERT_TRUE(entorno::plantilla(QStringLiteral("primer-inicio-2026"), [] {
            copiaFicherosEnviados();
            ASSERT_TRUE(Basico::aseguraVentas());
            esquema::Actualiza();
            Basico::Comprueba_Bases();
        }));
    }
};

}  // namespace prueba
