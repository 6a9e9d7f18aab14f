// The pieces of the import run, each on its own: the plan's statements, the
// counters, the batch of new records with its halving retry, and the reading
// of one row.

#include "importer/contadores_importacion.h"
#include "importer/hoja_origen.h"
#include "importer/lectura_fila.h"
#include "importer/lote_altas.h"
#include "importer/plan_importacion.h"

#include "platform/db/esquema.h"
#include "platform/db/texto_es.h"
#include "tests/importer/campos_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace vertula;


QList<ColumnaDestino> columnasArts() {
    QList<ColumnaDestino> r;
    for (const db::Columna& c : db::columnasJet(QStringLiteral(
             "CInt Long, CBarras VarChar(50), Concepto VarChar(255), Existencias Double, PVPMon1 Double")))
        r.append({c.nombre, c});
    return r;
}

// CInt a counter, CBarras the key, Concepto a text, Existencias added,
// PVPMon1 replaced.
const QList<Campo_Definido>& camposArts() {
    static const QList<Campo_Definido> c = {prueba::campo("CInt", 0, 0, 0, 0, -1), prueba::campo("cbarras", 1, 0, 1, 1, 1),
                                            prueba::campo("Concepto", 1, 0, 0, 0, 2), prueba::campo("Existencias", 2, 2, 0, 0, 3),
                                            prueba::campo("PVPMon1", 2, 1, 0, 0, 4)};
    return c;
}

TEST(PlanImportacion, SentenciasDeAltaBusquedaYCambio) {
    Plan_Importacion plan(camposArts(), {}, QStringLiteral("Arts"), columnasArts(),
                          {QStringLiteral("CBarras"), QStringLiteral("Concepto")});
    EXPECT_EQ(plan.destinos().at(1).nombre, QStringLiteral("CBarras"));  // as the file spells it
    EXPECT_TRUE(plan.destinos().at(1).claveIndexada);
    EXPECT_EQ(plan.claves(), QList<int>{1});
    EXPECT_EQ(plan.cambiables(), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(plan.columnaMaxima(), 4);
    EXPECT_EQ(plan.lote(), 4096);
    EXPECT_FALSE(plan.conTicket());
    EXPECT_TRUE(plan.cambiaPrecio());
    EXPECT_EQ(plan.sqlAlta(2),
              QStringLiteral("INSERT INTO \"Arts\" (\"CInt\",\"CBarras\",\"Concepto\",\"Existencias\",\"PVPMon1\","
                             "\"CBarras_clave\",\"Concepto_clave\") VALUES (?,?,?,?,?,?,?),(?,?,?,?,?,?,?)"));
    // A large batch waits in a TEMP table of as many untyped columns, and
    // goes into the table by the same columns in one statement.
    EXPECT_EQ(plan.sqlCreaEspera(),
              QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS temp.\"importacion_altas_en_espera\" "
                             "(v1,v2,v3,v4,v5,v6,v7)"));
    EXPECT_EQ(plan.sqlEspera(2), QStringLiteral("INSERT INTO temp.\"importacion_altas_en_espera\" VALUES "
                                                "(?,?,?,?,?,?,?),(?,?,?,?,?,?,?)"));
    EXPECT_EQ(plan.sqlVuelcaEspera(),
              QStringLiteral("INSERT INTO \"Arts\" (\"CInt\",\"CBarras\",\"Concepto\",\"Existencias\",\"PVPMon1\","
                             "\"CBarras_clave\",\"Concepto_clave\") SELECT * FROM "
                             "temp.\"importacion_altas_en_espera\" ORDER BY rowid"));
    EXPECT_EQ(plan.sqlBusqueda(1),
              QStringLiteral("SELECT rowid, \"CBarras\", \"CBarras_clave\", \"Concepto\", \"Concepto_clave\", "
                             "\"PVPMon1\" FROM \"Arts\" WHERE \"CBarras_clave\" = ? LIMIT 1"));
    EXPECT_EQ(plan.sqlCambio(0b1100),
              QStringLiteral("UPDATE \"Arts\" SET \"Existencias\" = COALESCE(\"Existencias\", 0) + ?, \"PVPMon1\" = ? "
                             "WHERE rowid = ?"));
    EXPECT_TRUE(plan.avisos().isEmpty());
}

// Articles: a new record's till prices go in its insert, worked out from
// the sale price and tax fields; an import that writes them itself is left
// to do so.
TEST(PlanImportacion, ArticulosConPreciosDeTicket) {
    QList<ColumnaDestino> columnas = columnasArts();
    for (const db::Columna& c :
         db::columnasJet(QStringLiteral("PVPMon2 Double, Iva Double, PVPTickets1 Double, PVPTickets2 Double")))
        columnas.append({c.nombre, c});
    QList<Campo_Definido> campos = camposArts();
    campos << prueba::campo("IVA", 2, 1, 0, 0, 5);
    Plan_Importacion plan(campos, {}, QStringLiteral("Arts"), columnas, {QStringLiteral("CBarras")});
    EXPECT_TRUE(plan.conTicket());
    EXPECT_EQ(plan.origenTicket().venta1, 4);
    EXPECT_EQ(plan.origenTicket().venta2, 6);  // the other currency's price follows the sale price
    EXPECT_EQ(plan.origenTicket().iva, 5);
    EXPECT_EQ(plan.sqlAlta(1), QStringLiteral("INSERT INTO \"Arts\" (\"CInt\",\"CBarras\",\"Concepto\",\"Existencias\","
                                              "\"PVPMon1\",\"Iva\",\"PVPMon2\",\"CBarras_clave\",\"PVPTickets1\","
                                              "\"PVPTickets2\") VALUES (?,?,?,?,?,?,?,?,?,?)"));
    EXPECT_EQ(plan.lote(), 30000 / 10);
    campos << prueba::campo("PVPTickets1", 2, 1, 0, 0, 6);
    EXPECT_FALSE(Plan_Importacion(campos, {}, QStringLiteral("Arts"), columnas, {}).conTicket());
    EXPECT_FALSE(Plan_Importacion(camposArts(), {QStringLiteral("PVPTickets2 = 0")}, QStringLiteral("Arts"), columnas, {})
                     .conTicket());
}

// The assignments go in the statements themselves: a new record's values
// (a column no field writes is one more value), and a found record's
// change, where a field's column is what the statement writes into it.
TEST(PlanImportacion, AsignacionesEnLasMismasSentencias) {
    Plan_Importacion plan(camposArts(),
                          {QStringLiteral("Existencias = PVPMon1"), QStringLiteral("Marca = 2,5"),
                           QStringLiteral("NoHay = 1"), QStringLiteral("Concepto = texto"), QStringLiteral("sin igual"),
                           QStringLiteral("PUCMon1 = Existencias")},
                          QStringLiteral("Arts"),
                          columnasArts() << ColumnaDestino{QStringLiteral("Marca"), {QStringLiteral("Marca"), db::TipoJet::Double}}
                                         << ColumnaDestino{QStringLiteral("PUCMon1"), {QStringLiteral("PUCMon1"), db::TipoJet::Double}},
                          {});
    EXPECT_EQ(plan.avisos(), QStringList{QStringLiteral(
                                 "La asignación «NoHay = 1» no se aplicó: la tabla Arts no tiene la columna NoHay.")});
    EXPECT_EQ(plan.valores(), 7);
    EXPECT_EQ(plan.sqlAlta(1), QStringLiteral("INSERT INTO \"Arts\" (\"CInt\",\"CBarras\",\"Concepto\",\"Existencias\","
                                              "\"PVPMon1\",\"Marca\",\"PUCMon1\") VALUES (?,?,?,?,?,?,?)"));
    QList<QVariant> nuevo{7, QStringLiteral("A1"), QStringLiteral("Tuerca"), 3.0, 1.5, QVariant(), QVariant()};
    plan.aplicaAsignaciones(nuevo);
    EXPECT_EQ(nuevo, (QList<QVariant>{7, QStringLiteral("A1"), QStringLiteral("Tuerca"), 1.5, 1.5, 2.5, 1.5}));

    // Existencias added and PVPMon1 replaced in the statement: the
    // assignments take what it writes; nothing paired changes: the columns.
    EXPECT_EQ(plan.sqlCambio(0b1100),
              QStringLiteral("UPDATE \"Arts\" SET \"Existencias\" = COALESCE(\"Existencias\", 0) + ?, \"PVPMon1\" = ?, "
                             "\"Existencias\" = ?, \"Marca\" = ?, \"PUCMon1\" = ? WHERE rowid = ?"));
    db::Parametros p;
    plan.parametrosCambio(0b1100, {QVariant(), QStringLiteral("A1"), QStringLiteral("Tuerca"), 3.0, 1.5}, p);
    EXPECT_EQ(p, (db::Parametros{3.0, 1.5, 1.5, 2.5, 1.5}));
    EXPECT_EQ(plan.sqlCambio(0), QStringLiteral("UPDATE \"Arts\" SET \"Existencias\" = \"PVPMon1\", \"Marca\" = ?, "
                                                "\"PUCMon1\" = \"PVPMon1\" WHERE rowid = ?"));
    Plan_Importacion sin(camposArts(), {}, QStringLiteral("Arts"), columnasArts(), {});
    EXPECT_TRUE(sin.sqlCambio(0).isEmpty());
    // One that writes a key's column: each new record is written before
    // the next lookup.
    EXPECT_GT(plan.lote(), 1);
    EXPECT_EQ(Plan_Importacion(camposArts(), {QStringLiteral("CBarras = Concepto")}, QStringLiteral("Arts"),
                               columnasArts(), {})
                  .lote(),
              1);
}

TEST(ContadoresImportacion, NumeranEnOrdenYDevuelvenLoNoGuardado) {
    Contadores_Importacion c({true, false, true}, {5, 0, 41});
    c.siguiente();
    EXPECT_EQ(c.valor(0), 6);
    EXPECT_EQ(c.valor(1), 0);
    EXPECT_EQ(c.valor(2), 42);
    const QList<qint64> antes = c.estado();
    c.siguiente();
    c.siguiente();
    c.restaura(antes);
    c.siguiente();
    c.devuelve();
    EXPECT_EQ(c.estado(), (QList<qint64>{6, 0, 42}));
    struct Caso {
        QVariant guardado;
        std::optional<qint64> numero;
    };
    const QList<Caso> casos = {{QStringLiteral("12"), 12},   {QStringLiteral("A7"), 0},
                               {QStringLiteral("9B"), 9},    {QStringLiteral("2.5"), 2},
                               {QStringLiteral("99999999999"), std::nullopt}, {QVariant(), std::nullopt},
                               {QVariant(7.5), 8}};
    for (const Caso& k : casos)
        EXPECT_EQ(Contadores_Importacion::numeroDeTexto(k.guardado), k.numero) << k.guardado.toString().toStdString();
}

TEST(LoteAltas, EsperaPorSusClavesYReintentaFilaAFila) {
    Lote_Altas lote(4);
    EXPECT_FALSE(lote.esperaPor(1, QStringLiteral("a")));
    for (int n = 1; n <= 3; ++n)
        lote.anade({n, {}}, 1, QStringLiteral("k%1").arg(n));
    EXPECT_TRUE(lote.esperaPor(1, QStringLiteral("k2")));   // could find a row waiting
    EXPECT_FALSE(lote.esperaPor(1, QStringLiteral("k9")));
    EXPECT_TRUE(lote.esperaPor(2, QStringLiteral("k9")));   // another set of keys
    EXPECT_FALSE(lote.esperaPor(0, QString()));             // no key: no lookup
    EXPECT_TRUE(lote.admite(1));
    EXPECT_FALSE(lote.admite(0));
    for (int n = 4; n <= 7; ++n)
        lote.anade({n, {}}, 1, QStringLiteral("k%1").arg(n));
    EXPECT_TRUE(lote.lleno());

    // Row 3 is refused: its run of four is written again one by one; then a
    // run of two and the last alone.
    QStringList llamadas;
    const bool bien = lote.escribe(
        [&](const Alta* altas, int n) {
            QStringList filas;
            bool rehusa = false;
            for (int k = 0; k < n; ++k) {
                filas << QString::number(altas[k].fila);
                rehusa = rehusa || altas[k].fila == 3;
            }
            llamadas << filas.join(u',');
            return rehusa ? Lote_Altas::Escritura::RehusaFilas : Lote_Altas::Escritura::Bien;
        },
        [&](const Alta& a) {
            llamadas << QString::number(a.fila);
            return true;
        });
    EXPECT_TRUE(bien);
    EXPECT_EQ(llamadas, (QStringList{"1,2,3,4", "1", "2", "3", "4", "5,6", "7"}));
    EXPECT_TRUE(lote.vacio());

    // Rows set apart keep only their sheet rows, and come back read again
    // before those still in memory.
    lote.anade({10, {QStringLiteral("a")}}, 1, QStringLiteral("k10"));
    lote.anade({11, {QStringLiteral("b")}}, 1, QStringLiteral("k11"));
    lote.aparta();
    EXPECT_TRUE(lote.altas().isEmpty());
    EXPECT_EQ(lote.apartadas(), (QList<int>{10, 11}));
    EXPECT_FALSE(lote.vacio());
    EXPECT_TRUE(lote.esperaPor(1, QStringLiteral("k11")));  // still waiting
    lote.anade({12, {QStringLiteral("c")}}, 1, QStringLiteral("k12"));
    lote.recupera([](int fila) { return QList<QVariant>{QStringLiteral("r%1").arg(fila)}; });
    EXPECT_TRUE(lote.apartadas().isEmpty());
    QStringList vueltas;
    for (const Alta& a : lote.altas())
        vueltas << QStringLiteral("%1=%2").arg(a.fila).arg(a.valores.value(0).toString());
    EXPECT_EQ(vueltas, (QStringList{"10=r10", "11=r11", "12=c"}));
    lote.vacia();
    EXPECT_TRUE(lote.vacio());
    EXPECT_FALSE(lote.esperaPor(1, QStringLiteral("k11")));

    // A failure of the whole run stops it there.
    lote.anade({8, {}}, 1, QStringLiteral("k8"));
    lote.anade({9, {}}, 1, QStringLiteral("k9"));
    EXPECT_FALSE(lote.escribe([](const Alta*, int) { return Lote_Altas::Escritura::Falla; },
                              [](const Alta&) { return true; }));
}

TEST(LecturaFila, ValoresClavesYMotivoDelRechazo) {
    Plan_Importacion plan(camposArts(), {}, QStringLiteral("Arts"), columnasArts(), {QStringLiteral("CBarras")});
    const Hoja_Origen hoja({{hoja::Celda("ÑA-1"), hoja::Celda("Tuerca"), hoja::Celda("3,5"), hoja::Celda(2.0)},
                            {hoja::Celda(""), hoja::Celda("Sin código")},
                            {hoja::Celda("B2"), hoja::Celda(""), hoja::Celda("mucho")}});
    const Fila_Leida a = leeFila(hoja, 1, plan);
    EXPECT_FALSE(a.rechazada());
    EXPECT_EQ(a.valores, (QList<QVariant>{QVariant(), QStringLiteral("ÑA-1"), QStringLiteral("Tuerca"), 3.5, 2.0}));
    EXPECT_EQ(a.mascara, 1u);
    EXPECT_EQ(a.claves, db::Parametros{db::pliega(QStringLiteral("ÑA-1"))});
    EXPECT_EQ(a.tupla, db::pliega(QStringLiteral("ña-1")) + QChar(0x1f));

    EXPECT_EQ(leeFila(hoja, 2, plan).rechazo,
              QStringLiteral("El registro 2 no fue importado porque el campo cbarras estaba vacío."));
    EXPECT_EQ(leeFila(hoja, 3, plan).rechazo,
              QStringLiteral("El registro 3 no fue importado porque el valor «mucho» del campo Existencias no es un "
                             "número."));
    // A paired empty text is a blank; an unpaired or empty number is 0.
    const Fila_Leida c = leeFila(Hoja_Origen({{hoja::Celda("C3")}}), 1, plan);
    EXPECT_EQ(c.valores.at(2), QVariant(QStringLiteral(" ")));
    EXPECT_EQ(c.valores.at(3), QVariant(0.0));
}

}  // namespace
