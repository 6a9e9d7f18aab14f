#pragma once
// What the journal-entry export tests share: the document storage's data
// folder with the year files 2015 and 2016 as well, and a writer of sales
// and purchase invoice headers straight into a year file.

#include "tests/documents/almacen_prueba.h"

namespace prueba {

class Asientos : public Almacen {
protected:
    void SetUp() override {
        Almacen::SetUp();
        ASSERT_TRUE(entorno::plantilla(QStringLiteral("asientos"), [] {
            ASSERT_TRUE(Basico::Crea_Base_Ano(2015));
            ASSERT_TRUE(Basico::Crea_Base_Ano(2016));
        }));
    }

    // A header of GralFact (or GralCompras) dated "yyyy-mm-dd" (or Null).
    static void factura(bool compra, qint64 numero, const QVariant& dia, const QVariant& total,
                        const QVariant& base, const QVariant& iva = 16, const QVariant& recargo = 0, int ano = 0) {
        const int a = ano ? ano : dia.toString().left(4).toInt();
        ejecuta(QStringLiteral("INSERT INTO %1 (Numero, Fecha, Cliente, TotalMon1, TotalMon2, Importe, Iva, RecEq) "
                               "VALUES (?, ?, 'Cliente', ?, ?, ?, ?, ?)")
                    .arg(compra ? QStringLiteral("GralCompras") : QStringLiteral("GralFact")),
                {numero, dia.isNull() ? dia : QVariant(dia.toString() + QStringLiteral(" 00:00:00")), total, total,
                 base, iva, recargo},
                a);
    }
    static void venta(qint64 numero, const QString& dia, double total, double base, double iva = 16,
                      double recargo = 0) {
        factura(false, numero, dia, total, base, iva, recargo);
    }
    static void compra(qint64 numero, const QString& dia, double total, double base, double iva = 16,
                       double recargo = 0) {
        factura(true, numero, dia, total, base, iva, recargo);
    }
};

}  // namespace prueba
