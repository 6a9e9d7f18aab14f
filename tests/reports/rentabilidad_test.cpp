// The sales volume per client and the profitability rankings on golden
// folders: days bound, the payment method's three forms, each sale once
// (a delivery note invoiced, an invoice collected by a receipt, an empty
// link), two clients of one name counted once in the total, each document's
// own tax rates, the threshold merging sales and cost into "Varios", shares
// when all sales are 0.

#include "tests/reports/estadisticas_prueba.h"

#include "reports/estadisticas/rentabilidad.h"

#include <utility>

namespace {

using estadisticas::FilaRenta;
using estadisticas::Parte;
using estadisticas::Periodo;

const Periodo kMayo{QDate(2026, 5, 1), QDate(2026, 5, 10)};

class Rentabilidad : public prueba::Estadisticas {
protected:
    static QStringList volumen(const estadisticas::FiltrosVolumen& f) {
        const estadisticas::Volumen v = estadisticas::volumen(f);
        EXPECT_TRUE(v.resultado) << v.resultado.completo().toStdString();
        QStringList r;
        for (const estadisticas::FilaVolumen& x : v.filas)
            r << x.nombre + u'|' + x.texto;
        r << v.textoTotal();
        return r;
    }
    static QStringList renta(const estadisticas::FiltrosRenta& f) {
        const estadisticas::Rentabilidad r = estadisticas::rentabilidad(f);
        EXPECT_TRUE(r.resultado) << r.resultado.completo().toStdString();
        QStringList t;
        for (const FilaRenta& x : r.filas)
            t << x.nombre + u'|' + estadisticas::textoRenta(x.importe) + u'|' + estadisticas::textoRenta(x.coste) +
                     u'|' + estadisticas::textoRenta(x.beneficio) + u'|' + estadisticas::textoRenta(x.porc);
        return t;
    }
};

TEST_F(Rentabilidad, Volumen_DiasPagoYEnlaces) {
    cliente(QStringLiteral("Ana"), "C2");
    cliente(QStringLiteral("Bea"), "C1");
    cliente(QStringLiteral("Bea"), "C3");  // two clients of one name
    cliente(QStringLiteral("Sin compras"), "C4");
    const struct {
        const char* tipo;
        qint64 numero;
        const char* dia;
        const char* cliente;
        QVariant envio;
        QVariant pago;
        double total;
    } docs[] = {
        {"Fact", 1, "2026-05-01", "Ana", QVariant(), QStringLiteral("1Tarjeta"), 10},
        {"Fact", 2, "2026-05-10", "Ana", QStringLiteral("Rec1"), QStringLiteral("Tarjeta"), 20},  // collected: counts
        {"Alb", 1, "2026-05-05", "Ana", QStringLiteral("Fact1"), QStringLiteral("0Tarjeta"), 10},  // invoiced: not
        {"Ticket", 1, "2026-05-05", "Ana", QString(""), QStringLiteral("0Tarjeta"), 5},  // empty link: counts
        {"Reps", 1, "2026-05-11", "Ana", QVariant(), QStringLiteral("Tarjeta"), 100},    // after the end
        {"Fact", 3, "2026-05-06", "bea", QVariant(), QStringLiteral("TarjetaX"), 7},
        {"Ticket", 2, "2026-05-07", "Bea", QVariant(), QStringLiteral("Efectivo"), 1},
    };
    for (const auto& d : docs)
        cabecera({d.tipo, d.numero, d.dia, QString::fromUtf8(d.cliente), d.envio, "", {}, d.total / 2, d.total, 0,
                  d.pago});
    cabecera({"Fact", 9, "", QStringLiteral("Ana"), {}, "", {}, 1.0, 1000, 0, {}, "2026.mdb"});  // no date: never
    estadisticas::FiltrosVolumen f;
    f.periodo = kMayo;
    EXPECT_EQ(volumen(f), (QStringList{"Ana|35.00", "Bea|8.00", "Bea|8.00", "43.00"}));
    f.pago = QStringLiteral("Tarjeta");
    EXPECT_EQ(volumen(f), (QStringList{"Ana|35.00", "35.00"}));
    f.pago.clear();
    f.base = true;
    EXPECT_EQ(volumen(f), (QStringList{"Ana|17.50", "Bea|4.00", "Bea|4.00", "21.50"}));
    f.base = false;
    f.orden = estadisticas::OrdenClientes::Codigo;
    EXPECT_EQ(volumen(f), (QStringList{"Bea|8.00", "Ana|35.00", "Bea|8.00", "43.00"}));
    f.periodo = {kMayo.hasta, kMayo.desde};
    EXPECT_EQ(volumen(f), (QStringList{"0.00"}));
}

TEST_F(Rentabilidad, TasasDelDocumento_ConYSinBase) {
    // A ticket's amounts include the first tax in force, whatever its header holds.
    const double antes = std::exchange(Basico::Tipos_Impuestos[1], 21);
    articuloFicha("A", "Artículo", QVariant(), QVariant(), 50, QStringLiteral("Prov"));
    cliente(QStringLiteral("Ana"), "C1");
    cabecera({"Ticket", 1, "2026-05-02", "Ana", {}, "", {}, {}, 121, 21});
    linea("2026.mdb", "Ticket", 1, "", "A", "0", "Artículo", "121");
    cabecera({"Fact", 1, "2026-05-03", "Ana", {}, "", {}, {}, 121, 21});
    linea("2026.mdb", "Fact", 1, "", "A", "1", "Artículo", "100");
    cabecera({"Fact", 2, "2026-05-04", "Ana", {}, "", {}, {}, 0, 0});  // rate 0: as stored
    linea("2026.mdb", "Fact", 2, "", "A", "1", "Artículo", "10");
    estadisticas::FiltrosRenta f;
    f.periodo = kMayo;
    f.base = true;
    EXPECT_EQ(renta(f), (QStringList{"Ana|210|100|110|100", "Varios|0|0|0|0"}));
    f.base = false;
    // Ticket 121 stays, the invoice's 100 becomes 121, its cost 50 becomes 60.5.
    EXPECT_EQ(renta(f), (QStringList{"Ana|252|110.5|141.5|100", "Varios|0|0|0|0"}));
    Basico::Tipos_Impuestos[1] = antes;
}

TEST_F(Rentabilidad, ElCodigoDeLaLineaHallaSuArticuloSinMirarMayusculas) {
    // Capitals aside, Spanish ones too; an accent counts.
    articuloFicha("ÁB-Ñ", "Artículo", QVariant(), QVariant(), 2, QStringLiteral("Prov"));
    cliente(QStringLiteral("Ana"), "C1");
    cabecera({"Fact", 1, "2026-05-03", "Ana", {}, "", {}, {}, 15, 0});
    linea("2026.mdb", "Fact", 1, "", QStringLiteral("áb-ñ"), "2", "Artículo", "10");
    linea("2026.mdb", "Fact", 1, "", QStringLiteral("AB-N"), "1", "Otro", "5");
    estadisticas::FiltrosRenta f;
    f.periodo = kMayo;
    EXPECT_EQ(renta(f), (QStringList{"Ana|15|4|11|100", "Varios|0|0|0|0"}));
    f.parte = Parte::Proveedores;
    EXPECT_EQ(renta(f), (QStringList{"Prov|10|4|6|66.66", "Varios|5|0|5|33.33"}));
}

TEST_F(Rentabilidad, Umbral_Varios_Porcentajes_YPartes) {
    articuloFicha("A", "Artículo", QVariant(), QVariant(), 1, QStringLiteral("Prov A"));
    articuloFicha("B", "Otro", QVariant(), QVariant(), 1, QStringLiteral(""));
    const struct {
        const char* tipo;
        qint64 numero;
        const char* cliente;
        const char* tecnico;
        QVariant envio;
        const char* codigo;
        const char* total;
    } docs[] = {{"Fact", 1, "A", "Luis", QVariant(), "A", "3"},
                {"Fact", 2, "B", "Luis", QVariant(), "A", "4"},
                {"Fact", 3, "C", "", QVariant(), "B", "12"},
                {"Alb", 1, "C", "Eva", QStringLiteral("Fact3"), "A", "12"}};
    for (const auto& d : docs) {
        cabecera({d.tipo, d.numero, "2026-05-02", QString::fromUtf8(d.cliente), d.envio, "", QString::fromUtf8(d.tecnico)});
        linea("2026.mdb", d.tipo, d.numero, "", QString::fromUtf8(d.codigo), "1", "x", QString::fromUtf8(d.total));
    }
    for (const char* c : {"A", "B", "C"})
        cliente(QString::fromUtf8(c), QString::fromUtf8(c));
    estadisticas::FiltrosRenta f;
    f.periodo = kMayo;
    f.umbral = QStringLiteral("10,5");  // reads 10
    f.orden = estadisticas::OrdenRenta::Nombre;
    // A (3) and B (4) go into "Varios" with their cost; profit and shares follow.
    EXPECT_EQ(renta(f), (QStringList{"C|12|1|11|63.15", "Varios|7|2|5|36.84"}));
    f.umbral.clear();
    // The delivery note invoiced counts once for every party, suppliers too.
    f.parte = Parte::Proveedores;
    EXPECT_EQ(renta(f), (QStringList{"Prov A|7|2|5|36.84", "Varios|12|1|11|63.15"}));
    f.parte = Parte::Dependientes;
    f.orden = estadisticas::OrdenRenta::Compras;
    EXPECT_EQ(renta(f), (QStringList{"Luis|7|2|5|36.84", "Varios|12|1|11|63.15"}));
    // Nothing sold: every share 0.
    f.periodo = {QDate(2026, 1, 1), QDate(2026, 1, 2)};
    EXPECT_EQ(renta(f), (QStringList{"Varios|0|0|0|0"}));
}

}  // namespace
