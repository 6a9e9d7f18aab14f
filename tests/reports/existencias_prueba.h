#pragma once
// What the stock query tests share: the document storage's data folder
// (Ventas.mdb, the years 2025 and 2026, today 10/05/2026) with the years
// 2022 to 2024 too, money with two decimals, and writers of articles and of
// document rows as another program would leave them.

#include "masters/comun/monedas.h"
#include "tests/documents/almacen_prueba.h"

namespace prueba {

class Existencias : public Almacen {
protected:
    void SetUp() override {
        Almacen::SetUp();
        ASSERT_TRUE(entorno::plantilla(QStringLiteral("existencias"), [] {
            for (int ano : {2022, 2023, 2024})
                ASSERT_TRUE(Basico::Crea_Base_Ano(ano));
        }));
        monedas::AjustesMonedas m =
            monedas::AjustesMonedas::deUnaMoneda(QStringLiteral("Euro"), QStringLiteral("€"), 2, 2);
        m.trabajo = QStringLiteral("1");
        ASSERT_TRUE(m.guarda());
        monedas::olvida();
        Basico::Moneda_Trabajo = QStringLiteral("1");
    }
    void TearDown() override {
        monedas::olvida();
        Almacen::TearDown();
    }

    // A header of `tipo` ("Alb", "GralAlb" without the prefix) in the year
    // of its date ("yyyy-MM-dd").
    static void cabecera(const QString& tipo, qint64 numero, const QString& fecha, const QString& cliente,
                         const QVariant& iva = 21, const QVariant& envio = QVariant(), const QString& serie = "") {
        const int ano = fecha.left(4).toInt();
        ejecuta(QStringLiteral("INSERT INTO Gral%1 (Numero, Fecha, Cliente, Iva, Envio, Serie) VALUES (?, ?, ?, ?, ?, ?)")
                    .arg(tipo),
                {numero, fecha + QStringLiteral(" 00:00:00"), cliente, iva, envio, serie}, ano);
    }
    static void linea(const QString& tipo, int ano, qint64 numero, const QString& concepto, const QVariant& cantidad,
                      const QVariant& total, const QString& serie = "") {
        ejecuta(QStringLiteral("INSERT INTO Det%1 (Numero, Concepto, Cantidad, TotalMon1, TotalMon2, Serie) "
                               "VALUES (?, ?, ?, ?, ?, ?)")
                    .arg(tipo),
                {numero, concepto, cantidad, total, total, serie}, ano);
    }
    // A document of one line.
    static void documento(const QString& tipo, qint64 numero, const QString& fecha, const QString& concepto,
                          const QVariant& cantidad, const QVariant& total, const QVariant& envio = QVariant(),
                          const QString& cliente = QStringLiteral("Cliente")) {
        cabecera(tipo, numero, fecha, cliente, 21, envio);
        linea(tipo, fecha.left(4).toInt(), numero, concepto, cantidad, total);
    }
    static void articuloCompleto(const QString& codigo, const QString& concepto, const QString& proveedor,
                                 const QVariant& existencias, const QVariant& minimas, const QVariant& maximas,
                                 const QVariant& coste = 10.0) {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, CBarras, Concepto, Proveedor, Existencias, "
                                             "E_Minimas, E_Maximas, PUCMon1, PUCMon2, PVPMon1, PVPMon2, calmacen) "
                                             "VALUES ((SELECT COUNT(*) + 1 FROM Arts), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"),
                              {codigo, concepto, proveedor, existencias, minimas, maximas, coste, coste, 99.0, 99.0}))
            << v.ultimoError().toStdString();
    }
};

}  // namespace prueba
