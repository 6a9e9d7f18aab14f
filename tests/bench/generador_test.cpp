// The generated data folder the benchmarks measure on holds documents as the
// program stores them: a year's bases are its lines' totals, its totals the
// bases plus tax at the stored rates, and a generated document loads back
// as the document it was made from.

#include "bench/generador.h"
#include "bench/generador_caja.h"

#include "tests/common/entorno_prueba.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "documents/almacen/almacen_documento.h"
#include "masters/comun/monedas.h"
#include "money/deudas/deudas.h"
#include "platform/db/base.h"
#include "platform/db/transaccion.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kArticulos = 60;
constexpr int kClientes = 25;
constexpr int kProveedores = 12;
constexpr int kFacturas = 40;
constexpr int kCompras = 9;
constexpr int kAnos = 2;

// A folder of kAnos years filled as `ostrevane-bench datos` fills one.
class GeneradorDatos : public ::testing::Test {
protected:
    void SetUp() override {
        generador::usaCarpeta(entorno::carpetaPrueba());
        QString fallo;
        ASSERT_TRUE(generador::preparaCarpeta(kAnos, &fallo)) << qPrintable(fallo);
        monedas::Establece_Valores();
        {
            db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
            db::Transaccion tr(ventas);
            ASSERT_TRUE(generador::llenaArticulos(ventas, kArticulos, &fallo)) << qPrintable(fallo);
            ASSERT_TRUE(generador::llenaClientes(ventas, kClientes, &fallo)) << qPrintable(fallo);
            ASSERT_TRUE(generador::llenaProveedores(ventas, kProveedores, &fallo)) << qPrintable(fallo);
            ASSERT_TRUE(tr.commit());
        }
        for (int ano : anos()) {
            const QDate hasta(ano, 12, 31);
            db::Base base = Basico::abreBase(Basico::nombreBaseAno(ano));
            db::Transaccion tr(base);
            ASSERT_TRUE(generador::llenaDocumentos(
                base, kFacturas,
                [&](int n) { return generador::facturaDelAno(ano, n, kFacturas, hasta, kClientes, kArticulos); },
                &fallo))
                << qPrintable(fallo);
            ASSERT_TRUE(generador::llenaDocumentos(
                base, kCompras,
                [&](int n) { return generador::compraDelAno(ano, n, kCompras, hasta, kProveedores, kArticulos); },
                &fallo))
                << qPrintable(fallo);
            ASSERT_TRUE(tr.commit());
        }
    }

    static QList<int> anos() {
        const int actual = Basico::anoActual();
        return {actual - 1, actual};
    }
};

TEST_F(GeneradorDatos, CadaAno_BasesSonSusLineasYTotalesLaBaseMasElImpuestoAlTipoGuardado) {
    for (int ano : anos()) {
        db::Base base = Basico::abreBase(Basico::nombreBaseAno(ano));
        for (const auto& [tipo, cuantos] : {std::pair{QStringLiteral("Fact"), kFacturas},
                                             std::pair{QStringLiteral("Compras"), kCompras}}) {
            SCOPED_TRACE(qPrintable(tipo + u' ' + QString::number(ano)));
            const QString gral = QStringLiteral("Gral") + tipo;
            const QString det = QStringLiteral("Det") + tipo;
            EXPECT_EQ(base.consultaValor(QStringLiteral("SELECT COUNT(*) FROM ") + gral).toInt(), cuantos);
            // The rate, not an amount: every generated document is at 21 %,
            // every tenth number with the surcharge too.
            EXPECT_EQ(base.consultaValor(QStringLiteral("SELECT COUNT(*) FROM ") + gral +
                                         QStringLiteral(" WHERE Iva <> 21 OR Retencion <> 0 OR "
                                                        "RecEq <> CASE WHEN Numero % 10 = 0 THEN 5.2 ELSE 0 END"))
                          .toInt(),
                      0);
            EXPECT_EQ(base.consultaValor(QStringLiteral("SELECT COUNT(*) FROM ") + gral +
                                         QStringLiteral(" WHERE RecEq = 5.2"))
                          .toInt(),
                      cuantos / 10);
            const double bases =
                base.consultaValor(QStringLiteral("SELECT SUM(Importe) FROM ") + gral).toDouble();
            const double lineas =
                base.consultaValor(QStringLiteral("SELECT SUM(CAST(TotalMon1 AS REAL)) FROM ") + det).toDouble();
            EXPECT_GT(bases, 0);
            EXPECT_NEAR(bases, lineas, 1e-6);
            const double totales =
                base.consultaValor(QStringLiteral("SELECT SUM(TotalMon1) FROM ") + gral).toDouble();
            const double conImpuesto =
                base.consultaValor(QStringLiteral("SELECT SUM(Importe * (1 + (Iva + RecEq) / 100.0)) FROM ") + gral)
                    .toDouble();
            // Each document's tax is rounded to the cent.
            EXPECT_NEAR(totales, conImpuesto, 0.005 * cuantos + 1e-6);
            EXPECT_GT(totales, bases);
        }
    }
}

TEST_F(GeneradorDatos, LasComprasSonDeProveedoresDelFicheroConSuCodigoDeFactura) {
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    EXPECT_EQ(ventas.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Proveedores")).toInt(), kProveedores);
    // The names the articles give their suppliers are suppliers of the file.
    EXPECT_EQ(ventas.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Arts WHERE Proveedor NOT IN "
                                                  "(SELECT Proveedor FROM Proveedores)"))
                  .toInt(),
              0);
    db::Base ano = Basico::abreBase(Basico::nombreBaseAno(Basico::anoActual()));
    const db::Filas compras = ano.consulta(QStringLiteral("SELECT Cliente, CProv FROM GralCompras"));
    ASSERT_TRUE(compras.ok);
    ASSERT_EQ(compras.size(), kCompras);
    for (const db::Fila& c : compras) {
        EXPECT_FALSE(c.texto(QStringLiteral("CProv")).isEmpty());
        EXPECT_EQ(ventas.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Proveedores WHERE Proveedor = ?"),
                                       {c.texto(QStringLiteral("Cliente"))})
                      .toInt(),
                  1);
    }
}

TEST_F(GeneradorDatos, UnDocumentoGeneradoSeCargaComoElQueSeHizo) {
    const int ano = Basico::anoActual();
    const QDate hasta(ano, 12, 31);
    for (const auto& hecho : {generador::facturaDelAno(ano, 7, kFacturas, hasta, kClientes, kArticulos),
                              generador::compraDelAno(ano, 3, kCompras, hasta, kProveedores, kArticulos)}) {
        SCOPED_TRACE(qPrintable(documentos::codigo(hecho.tipo)));
        const almacen::Carga c = almacen::carga(hecho.tipo, 1, ano, QString(""), hecho.numero);
        ASSERT_TRUE(c.resultado);
        ASSERT_TRUE(c.encontrado);
        EXPECT_EQ(c.doc.fecha, hecho.fecha);
        EXPECT_EQ(c.doc.tercero.Nombre, hecho.tercero.Nombre);
        EXPECT_EQ(c.doc.codigoProveedor, hecho.codigoProveedor);
        EXPECT_EQ(c.doc.porcIva, hecho.porcIva);
        ASSERT_EQ(c.doc.lineas.size(), hecho.lineas.size());
        for (qsizetype i = 0; i < hecho.lineas.size(); ++i) {
            EXPECT_EQ(c.doc.lineas[i].codigo, hecho.lineas[i].codigo);
            EXPECT_DOUBLE_EQ(c.doc.lineas[i].totalValor(), hecho.lineas[i].totalValor());
        }
        EXPECT_NEAR(c.doc.totales.total, hecho.totales.total, 1e-9);
    }
}

// The money data give the debts benchmark something on either side: two
// halves per unpaid invoice of a fifth with a third collected, unpaid
// delivery notes, purchases in two halves and purchase delivery notes.
TEST_F(GeneradorDatos, ElDineroDejaDeudasDeClientesYAProveedores) {
    QString fallo;
    {
        db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        ASSERT_TRUE(generador::llenaBancos(ventas, &fallo)) << qPrintable(fallo);
    }
    const QDate hoy = Basico::hoy();
    for (int ano : anos()) {
        db::Base base = Basico::abreBase(Basico::nombreBaseAno(ano));
        ASSERT_TRUE(generador::llenaCaja(base, ano, ano == hoy.year() ? hoy : QDate(ano, 12, 31), &fallo))
            << qPrintable(fallo);
    }
    db::Base pasado = Basico::abreBase(Basico::nombreBaseAno(anos().first()));
    // Each unpaid invoice of that fifth owes its total in exactly two halves.
    EXPECT_EQ(pasado
                  .consultaValor(QStringLiteral(
                      "SELECT COUNT(*) FROM GralFact g WHERE g.Numero % 5 = 2 AND g.Pago GLOB '0*' AND "
                      "(SELECT COUNT(*) || '|' || round(SUM(Importe), 2) FROM Vencimientos v WHERE v.ID = g.Numero "
                      "AND v.Nombre_Form = 'Fact') <> '2|' || round(g.TotalMon1, 2)"))
                  .toInt(),
              0);
    const deudas::Deudas clientes = deudas::calculaDeudas(1, QString(), hoy);
    EXPECT_TRUE(clientes.resultado.ok) << qPrintable(clientes.resultado.completo());
    EXPECT_FALSE(clientes.vencimientos.isEmpty());
    EXPECT_TRUE(std::any_of(clientes.documentos.cbegin(), clientes.documentos.cend(),
                            [](const deudas::DocumentoPendiente& d) { return d.numero.endsWith(u"Alb"); }));
    EXPECT_FALSE(clientes.deudores.isEmpty());
    const deudas::Deudas proveedores = deudas::calculaDeudas(-1, QString(), hoy);
    EXPECT_FALSE(proveedores.vencimientos.isEmpty());
    EXPECT_TRUE(std::any_of(proveedores.documentos.cbegin(), proveedores.documentos.cend(),
                            [](const deudas::DocumentoPendiente& d) { return d.numero.endsWith(u"Alb"); }));
    // A folder filled before is left as it is.
    const qlonglong filas = pasado.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Vencimientos")).toLongLong();
    ASSERT_TRUE(generador::llenaCaja(pasado, anos().first(), QDate(anos().first(), 12, 31), &fallo));
    EXPECT_EQ(pasado.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Vencimientos")).toLongLong(), filas);
}

}  // namespace
