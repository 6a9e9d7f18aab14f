// The receipt search over the year files: the period's order and both of
// its ends, one payer, the amounts' form.

#include "tests/money/recibos_prueba.h"

#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "money/recibos/localiza_recibos.h"

#include <QFile>

namespace {

class LocalizaRecibos : public prueba::Recibos {
protected:
    static QStringList lista(const localizaRecibos::Resultado& r) {
        QStringList l;
        for (const localizaRecibos::Fila& f : r.filas)
            l.append(QStringLiteral("%1|%2|%3|%4|%5").arg(f.ano).arg(f.numero(), f.expedicion(), f.pagador(), f.importe()));
        return l;
    }
};

TEST_F(LocalizaRecibos, DeDiciembreAEneroConAmbosExtremos) {
    recibo(9, "2026-01-15", 12.5, "Ana López");
    recibo(2, "2026-01-03", 100, "Luis");
    recibo(1, "2026-01-16", 1, "Ana López");   // past the end
    recibo(40, "2025-12-15", 7.25, "Ana López");
    recibo(38, "2025-12-20", 3, "O'Brien");
    recibo(30, "2025-12-14", 1, "Luis");       // before the start
    const localizaRecibos::Resultado r = localizaRecibos::busca(QDate(2025, 12, 15), QDate(2026, 1, 15), QString());
    ASSERT_TRUE(r.resultado) << r.resultado.completo().toStdString();
    EXPECT_EQ(lista(r), (QStringList{"2025|38|20/12/2025|O'Brien|3", "2025|40|15/12/2025|Ana López|7.25",
                                     "2026|2|03/01/2026|Luis|100", "2026|9|15/01/2026|Ana López|12.5"}));
    struct Caso {
        const char* pagador;
        QStringList numeros;
    } casos[] = {{"Ana López", {"40", "9"}}, {"O'Brien", {"38"}}, {"Ana López ", {}}};
    for (const Caso& c : casos) {
        QStringList n;
        for (const localizaRecibos::Fila& f : localizaRecibos::busca(QDate(2025, 12, 15), QDate(2026, 1, 15),
                                                                     QString::fromUtf8(c.pagador))
                                                 .filas)
            n.append(f.numero());
        EXPECT_EQ(n, c.numeros) << c.pagador;
    }
    EXPECT_TRUE(localizaRecibos::busca(QDate(2026, 1, 15), QDate(2025, 12, 15), QString()).filas.isEmpty());
    // A year without its file is passed over.
    EXPECT_EQ(localizaRecibos::busca(QDate(2024, 1, 1), QDate(2025, 12, 31), QString()).filas.size(), 3);
}

// A year the period takes whole is read through its table and sorted, not
// through an index with a seek per row; the rows are the same.
TEST_F(LocalizaRecibos, UnAnoEnteroSeLeePorSuTablaConLasMismasFilas) {
    recibo(3, "2025-03-01", 5, "Luis");
    recibo(1, "2025-12-31", 2.5, "Ana López");
    recibo(2, "2025-01-01", 1, "Luis");
    recibo(1, "2026-01-10", 4, "Luis");
    ejecuta(QStringLiteral("INSERT INTO Recibos (Numero, Importe, Pagador) VALUES (7, 1, 'Sin fecha')"), {}, 2025);
    const localizador::Sentencia entero = localizaRecibos::sentencia(QDate(2025, 1, 1), QDate(2026, 1, 10), QString(), 2025);
    const localizador::Sentencia ultimo = localizaRecibos::sentencia(QDate(2025, 1, 1), QDate(2026, 1, 10), QString(), 2026);
    EXPECT_NE(entero.sql, ultimo.sql);
    db::Base b = Basico::abreBase(Basico::nombreBaseAno(2025));
    const db::Filas plan = b.consulta(QStringLiteral("EXPLAIN QUERY PLAN ") + entero.sql, entero.valores);
    ASSERT_TRUE(plan.ok);
    ASSERT_FALSE(plan.isEmpty());
    for (const db::Fila& f : plan)
        EXPECT_FALSE(f.texto(QStringLiteral("detail")).contains(QStringLiteral("INDEX"))) << qPrintable(f.texto(QStringLiteral("detail")));
    const localizaRecibos::Resultado r = localizaRecibos::busca(QDate(2025, 1, 1), QDate(2026, 1, 10), QString());
    ASSERT_TRUE(r.resultado);
    EXPECT_EQ(lista(r), (QStringList{"2025|1|31/12/2025|Ana López|2.5", "2025|2|01/01/2025|Luis|1",
                                     "2025|3|01/03/2025|Luis|5", "2026|1|10/01/2026|Luis|4"}));
}

// The rows of a year come in the order the statement's ORDER BY gives them
// in the database, whatever kind of number a row holds, rows of one number
// in the order they were written.
TEST_F(LocalizaRecibos, CadaAnoEnElOrdenDeLaBase) {
    recibo(4, "2025-03-01", 5, "Luis");
    recibo(2, "2025-04-01", 1, "Ana López");
    recibo(4, "2025-02-01", 2, "O'Brien");
    for (const char* numero : {"'10'", "NULL", "3.5", "x'31'", "-1", "'9'"})
        ejecuta(QStringLiteral("INSERT INTO Recibos (Numero, Importe, Expedicion, Pagador) VALUES (%1, 1, '2025-05-01', 'Otro')")
                    .arg(QLatin1String(numero)),
                {}, 2025);
    recibo(1, "2026-01-10", 4, "Luis");
    const localizador::Sentencia s = localizaRecibos::sentencia(QDate(2025, 1, 1), QDate(2025, 12, 31), QString(), 2025);
    ASSERT_TRUE(s.sql.contains(QStringLiteral("ORDER BY")));
    db::Base b = Basico::abreBase(Basico::nombreBaseAno(2025));
    QStringList esperadas;
    ASSERT_TRUE(b.paraCada(s.sql, s.valores, [&](const db::Cursor& c) {
        esperadas.append(localizador::textoCelda(c, 0) + u'|' + c.texto(1));
    }));
    ASSERT_EQ(esperadas.size(), 9);
    QStringList halladas;
    for (const localizaRecibos::Fila& f : localizaRecibos::busca(QDate(2025, 1, 1), QDate(2025, 12, 31), QString()).filas)
        halladas.append(f.numero() + u'|' + f.pagador());
    EXPECT_EQ(halladas, esperadas);
    EXPECT_EQ(halladas.mid(3, 3), (QStringList{"3,5|Otro", "4|Luis", "4|O'Brien"}));
}

// Each cell as the list shows it, whatever form the file holds (the shell
// or an older program may have written any of them).
TEST_F(LocalizaRecibos, CadaCeldaComoLaMuestraLaLista) {
    const struct {
        const char* numero;
        const char* importe;
        const char* expedicion;
        const char* pagador;
    } filas[] = {
        {"4", "12.5", "'2025-06-01 08:30:00'", "'Peña Ibáñez'"},
        {"5.0", "'12,75'", "'2025-06-02'", "NULL"},
        {"6", "NULL", "'2025-06-03 00:00:00'", "''"},
        {"7", "1e3", "'2025-06-04 00:00:00'", "'O''Brien'"},
        {"8", "0.1", "'2025-13-04 00:00:00'", "'Fecha mala'"},
        {"9", "-3", "'2026-01-05 00:00:00'", "'Luis'"},
    };
    for (const auto& f : filas) {
        const int ano = QString::fromLatin1(f.expedicion).mid(1, 4).toInt();
        ejecuta(QStringLiteral("INSERT INTO Recibos (Numero, Importe, Expedicion, Pagador) VALUES (%1, %2, %3, %4)")
                    .arg(QString::fromLatin1(f.numero), QString::fromLatin1(f.importe), QString::fromLatin1(f.expedicion),
                         QString::fromUtf8(f.pagador)),
                {}, ano);
    }
    const localizaRecibos::Resultado r = localizaRecibos::busca(QDate(2025, 1, 1), QDate(2026, 12, 31), QString());
    ASSERT_TRUE(r.resultado) << r.resultado.completo().toStdString();
    // "2025-13-04" is no day: listed (it lies in the range as text) with an
    // empty date.
    EXPECT_EQ(lista(r), (QStringList{"2025|4|01/06/2025|Peña Ibáñez|12.5", "2025|5|02/06/2025||12.75",
                                     "2025|6|03/06/2025||", "2025|7|04/06/2025|O'Brien|1000",
                                     "2025|8||Fecha mala|0.1", "2026|9|05/01/2026|Luis|-3"}));
}

// A search again after the files changed lists what they hold then: a
// receipt written since, one taken out, a year file replaced by another.
TEST_F(LocalizaRecibos, OtraBusquedaVeLosCambiosDeLosFicheros) {
    recibo(1, "2025-02-01", 1, "Luis");
    recibo(1, "2026-02-01", 2, "Ana");
    auto numeros = [] {
        QStringList l;
        for (const localizaRecibos::Fila& f : localizaRecibos::busca(QDate(2025, 1, 1), QDate(2026, 12, 31), QString()).filas)
            l.append(QStringLiteral("%1/%2").arg(f.ano).arg(f.numero()));
        return l;
    };
    EXPECT_EQ(numeros(), (QStringList{"2025/1", "2026/1"}));
    recibo(2, "2025-03-01", 3, "Luis");
    ejecuta(QStringLiteral("DELETE FROM Recibos WHERE Numero = 1"), {}, 2026);
    EXPECT_EQ(numeros(), (QStringList{"2025/1", "2025/2"}));
    // 2025.mdb replaced by a copy of 2026.mdb with one receipt of its own.
    recibo(5, "2026-04-01", 4, "Eva");
    const QString ruta2025 = Basico::rutaExistente(Basico::nombreBaseAno(2025));
    const QString ruta2026 = Basico::rutaExistente(Basico::nombreBaseAno(2026));
    ASSERT_TRUE(QFile::remove(ruta2025));
    ASSERT_TRUE(QFile::copy(ruta2026, ruta2025));
    EXPECT_EQ(numeros(), (QStringList{"2025/5", "2026/5"}));
}

TEST_F(LocalizaRecibos, LaSentenciaLlevaLosValoresAparte) {
    const localizador::Sentencia s = localizaRecibos::sentencia(QDate(2026, 1, 1), QDate(2026, 1, 31), "O'Brien");
    EXPECT_FALSE(s.sql.contains("O'Brien"));
    EXPECT_TRUE(s.valores.contains(QVariant("O'Brien")));
    EXPECT_TRUE(s.conLiterales().contains("'O''Brien'"));
}

}  // namespace
