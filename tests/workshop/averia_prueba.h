#pragma once
// What the repair-data tests share: Ventas.mdb and CPostal.mdb by the real
// schema code (clients, counters), Aparatos.mdb by its creator and
// upgrades, and appliances written straight into the register.

#include "tests/masters/clientes_prueba.h"

#include "core/datos/esquema_aplica.h"
#include "platform/ui/ventanas.h"

namespace prueba {

class FicheroAveria : public FicheroClientes {
protected:
    void SetUp() override {
        FicheroClientes::SetUp();
        creaBase(QStringLiteral("Aparatos.mdb"), {esquema::aparatos()});
        db::Base a = abre(QStringLiteral("Aparatos.mdb"));
        esquema::aplica(a, esquema::aparatosActualiza());
        esquema::aplica(a, esquema::aparatosGarantia());
    }
    void TearDown() override {
        ui::destruyeTodas();
        FicheroClientes::TearDown();
    }
    // An appliance "Lavadora" "Bosch" "WX1"; an empty warranty is Null.
    static void aparato(const QString& cliente, const QString& serie, const QString& garantia) {
        db::Base a = abre(QStringLiteral("Aparatos.mdb"));
        ASSERT_TRUE(a.ejecuta(QStringLiteral("INSERT INTO Aparatos (Cliente, NSerie, Tipo, Marca, Modelo, FGarantia) "
                                             "VALUES (?, ?, 'Lavadora', 'Bosch', 'WX1', ?)"),
                              {cliente, serie, garantia.isEmpty() ? QVariant() : QVariant(garantia)}));
    }
};

}  // namespace prueba
