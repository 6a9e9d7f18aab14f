#pragma once
// What the labour type tests share: Ventas.mdb by the real schema code,
// money.jpg with two price decimals in both currencies, taxes 21 and 0 and
// an exchange rate of 2, and rows written straight into MObra.

#include "tests/masters/clientes_prueba.h"

#include "masters/comun/monedas.h"
#include "platform/files/ficheros.h"
#include "platform/ui/ventanas.h"

namespace prueba {

class FicheroManoObra : public FicheroClientes {
protected:
    void SetUp() override {
        FicheroClientes::SetUp();
        ASSERT_TRUE(ficheros::escribeTexto(ruta(monedas::kFicheroMonedas),
                                           QStringLiteral("Euro\r\nDólar\r\n 1 \r\n 2 \r\n2\r\n2\r\n2\r\n2\r\n€\r\n$\r\n")));
        monedas::olvida();
        Basico::Nombre_Moneda1 = QStringLiteral("Euro");
        Basico::Nombre_Moneda2 = QStringLiteral("Dólar");
        Basico::Moneda_Trabajo = QStringLiteral("1");
        Basico::Cambio_Monedas = 2;
        Basico::Tipos_Impuestos = {0, 21, 0};
    }
    void TearDown() override {
        ui::destruyeTodas();
        monedas::olvida();
        FicheroClientes::TearDown();
    }

    static void tipo(qint64 id, const QString& nombre, double pvp1, double pvp2) {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO MObra (ID, Nombre, PVP1Hora, PVP2Hora, PVP1HoraIva, "
                                             "PVP2HoraIva) VALUES (?, ?, ?, ?, ?, ?)"),
                              {id, nombre, pvp1, pvp2, pvp1 * 1.21, pvp2 * 1.21}))
            << v.ultimoError().toStdString();
    }
    // ID|Nombre|PVP1Hora|PVP2Hora|PVP1HoraIva|PVP2HoraIva of every row, by ID.
    static QStringList filas() {
        db::Base b = ventas();
        return textos(b, QStringLiteral("SELECT ID || '|' || Nombre || '|' || PVP1Hora || '|' || PVP2Hora || '|' || "
                                        "PVP1HoraIva || '|' || PVP2HoraIva FROM MObra ORDER BY ID"));
    }
};

}  // namespace prueba
