// Every check of a typed date of the appliance register, the movements, the
// receipts and the maturities against the one table of texts that are no
// day: each refuses every one of them, and still takes a good day.

#include "masters/aparatos/aparatos.h"
#include "money/caja/movimientos.h"
#include "money/deudas/edicion_vencimientos.h"
#include "money/recibos/recibos.h"
#include "tests/common/fechas_no_validas.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

struct CajaFecha {
    const char* caja;
    std::function<bool(const QString&)> admite;
};

const CajaFecha kCajasFecha[] = {
    {"aparato: revisión y garantía", [](const QString& t) { return aparatos::fechaGuardada(t).has_value(); }},
    {"movimiento: fecha",
     [](const QString& t) {
         return movimientos::comprueba({"7", t, "Caja", "Cambio", "12,50", 1}).foco != movimientos::Campo::Fecha;
     }},
    {"recibo: expedición",
     [](const QString& t) {
         return recibos::comprueba({"7", "", "1", t, "", "Factura", "", ""}).mensaje.indexOf(u"expedición") < 0;
     }},
    {"recibo: vencimiento",
     [](const QString& t) {
         return recibos::comprueba({"7", "", "1", "10/05/2026", t, "Factura", "", ""}).mensaje.indexOf(u"vencimiento") < 0;
     }},
    {"vencimiento: fecha",
     [](const QString& t) { return deudas::compruebaVencimiento(t, "10").foco != deudas::Caja::Fecha; }},
    {"cobro o pago: fecha",
     [](const QString& t) { return deudas::compruebaCobro(t, "Caja", "10").foco != deudas::Caja::Fecha; }},
};

TEST(FechasTecleadas, CadaCajaRechazaLoQueNoEsUnDia) {
    for (const CajaFecha& c : kCajasFecha) {
        for (const char* t : prueba::kFechasNoValidas)
            EXPECT_FALSE(c.admite(QString::fromUtf8(t))) << c.caja << ": \"" << t << '"';
        for (const char* t : {"10/05/2026", "29/02/2028", "1/5/26"})
            EXPECT_TRUE(c.admite(QString::fromUtf8(t))) << c.caja << ": \"" << t << '"';
    }
}

}  // namespace
