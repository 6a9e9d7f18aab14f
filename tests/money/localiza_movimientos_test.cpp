// The movement search over the year files of a date range.

#include "tests/money/caja_prueba.h"

#include "money/caja/localiza_movimientos.h"

#include <QFile>

namespace {

using localizaMovimientos::Sentido;

// Checks the search of cash movements over a span of dates that crosses from one year's file into
// the next. The tests write movements with the fixture and call busca with both dates, a bank, a
// concept and a direction, where empty texts do not filter. The answer carries a status, the rows
// and a total, and the status has to be looked at first: a year that cannot be read gives a
// failure with no rows.
class LocalizaMovimientos : public prueba::Caja {
protected:
    // Joins each row into one text so that a whole result is compared at once; the year comes last
    // and tells which file the row belongs to.
    static QStringList lineas(const localizaMovimientos::Resultado& r) {
        QStringList l;
        for (const localizaMovimientos::Fila& f : r.filas)
            l.append(f.numero + u'|' + f.fecha + u'|' + f.banco + u'|' + f.concepto + u'|' + f.importe + u'|' +
                     QString::number(f.ano));
        return l;
    }
};

TEST_F(LocalizaMovimientos, AnosDelRangoFiltrosYTotal) {
    // Movements 1 and 5 fall one day outside the range, 2 and 4 on its two ends, which count as
    // inside.
    movimiento("20251214", "Caja", 1, 0, 1, "Antes del rango");
    movimiento("20251215", "Caja", 100, 0, 2, "Entrada 100% [*]");
    movimiento("20260115", "Banco Norte", 30, 1, 3, "Salida d'Ana");
    movimiento("20260115", "caja", -5, 0, 4, "Negativa");
    movimiento("20260116", "Caja", 7, 1, 5, "Después del rango");
    const QDate desde(2025, 12, 15), hasta(2026, 1, 15);
    localizaMovimientos::Resultado r = localizaMovimientos::busca({desde, hasta, "", "", Sentido::Todos});
    ASSERT_TRUE(r.resultado) << r.resultado.completo().toStdString();
    EXPECT_EQ(lineas(r), (QStringList{"2|15/12/2025|Caja|Entrada 100% [*]|100.00|2025",
                                      "3|15/01/2026|Banco Norte|Salida d'Ana|-30.00|2026",
                                      "4|15/01/2026|caja|Negativa|-5.00|2026"}));
    // Outgoing amounts subtract and a negative entry keeps its sign: 100 - 30 - 5 = 65.
    EXPECT_EQ(r.total, "65.00");

    // The direction follows the movement's kind, not its sign, so number 4, at -5, is still an
    // entry. Taken as a wildcard, "_" would match any concept.
    struct Caso {
        QString banco, concepto;
        Sentido sentido;
        QStringList numeros;
    } casos[] = {
        {"Caja", "", Sentido::Todos, {"2", "4"}},          // the bank case aside
        {"", "100%", Sentido::Todos, {"2"}},               // "%" as itself
        {"", "[*]", Sentido::Todos, {"2"}},                // Jet's wildcards as themselves
        {"", "0%", Sentido::Todos, {"2"}},
        {"", "_", Sentido::Todos, {}},
        {"", "d'Ana", Sentido::Todos, {"3"}},              // a quote searched as typed
        {"", "", Sentido::Salidas, {"3"}},
        {"", "", Sentido::Entradas, {"2", "4"}},
        {"Nadie", "", Sentido::Todos, {}},
    };
    for (const Caso& c : casos) {
        const auto x = localizaMovimientos::busca({desde, hasta, c.banco, c.concepto, c.sentido});
        QStringList n;
        for (const auto& f : x.filas)
            n.append(f.numero);
        EXPECT_EQ(n, c.numeros) << c.banco.toStdString() << '/' << c.concepto.toStdString();
    }
    // Amounts with cents (the locator hands reals over as "12,5").
    movimiento("20260115", "Caja", 12.5, 0, 6, "Con céntimos");
    // A range of a single day is valid, and the concept leaves out movements 3 and 4 of that same
    // day.
    const auto c = localizaMovimientos::busca({hasta, hasta, "", "céntimos", Sentido::Todos});
    ASSERT_EQ(c.filas.size(), 1);
    EXPECT_EQ(c.filas.at(0).importe, "12.50");
    EXPECT_EQ(c.total, "12.50");
    // A start after the end lists nothing.
    EXPECT_TRUE(localizaMovimientos::busca({hasta, desde, "", "", Sentido::Todos}).filas.isEmpty());
}

TEST_F(LocalizaMovimientos, AnoQueFaltaSeSaltaYElIlegibleParaConSuNombre) {
    movimiento("20260115", "Caja", 3, 0);
    ASSERT_TRUE(QFile::remove(prueba::ruta("2025.mdb")));
    auto r = localizaMovimientos::busca({QDate(2025, 12, 1), QDate(2026, 1, 31), "", "", Sentido::Todos});
    ASSERT_TRUE(r.resultado);
    EXPECT_EQ(r.filas.size(), 1);
    EXPECT_EQ(r.filas.first().ano, 2026);

    // Now the file exists but is no database, which must not pass for a missing year: the search
    // fails and even 2026's good row is withheld.
    ASSERT_TRUE(prueba::escribeFichero("2025.mdb", "esto no es una base de datos"));
    r = localizaMovimientos::busca({QDate(2025, 12, 1), QDate(2026, 1, 31), "", "", Sentido::Todos});
    EXPECT_FALSE(r.resultado);
    EXPECT_TRUE(r.resultado.texto.contains("2025.mdb")) << r.resultado.texto.toStdString();
    EXPECT_TRUE(r.filas.isEmpty());
}

}  // namespace
