// The one reading of a stored date's day, which every long read (reports,
// locators, the journal export, typed dates) shares: one table of cases,
// well-formed and malformed.

#include "platform/db/valores.h"
#include "platform/vb/fechas.h"

#include <gtest/gtest.h>

namespace {

TEST(DbFechas, ElDiaGuardadoSeLeeDeUnaSolaManera) {
    const struct {
        const char* guardado;
        QDate dia;          // invalid: no stored date
        const char* listado;
        bool medianoche;
    } casos[] = {
        {"2026-05-10 00:00:00", {2026, 5, 10}, "10/05/2026", true},
        {"2026-05-10 13:45:07", {2026, 5, 10}, "10/05/2026", false},
        {"2026-05-10", {2026, 5, 10}, "10/05/2026", true},
        {"2024-02-29 00:00:00", {2024, 2, 29}, "29/02/2024", true},
        {"2026-02-29 00:00:00", {}, "", true},   // no such day
        {"2026-13-01 00:00:00", {}, "", true},
        {"2026-05-10 25:00:00", {}, "", true},   // no such hour
        {"2026-5-10 00:00:00", {}, "", true},    // not the stored form
        {"2026/05/10 00:00:00", {}, "", true},
        {"2026-05-1x 00:00:00", {}, "", true},
        {"2026-05-10 00:00", {}, "", true},
        {"0099-05-10 00:00:00", {}, "", true},  // before the year 100, as a typed date
        {"0100-05-10 00:00:00", {100, 5, 10}, "10/05/0100", true},
        {"", {}, "", true},
        {"abc", {}, "", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guardado);
        const QString t = QString::fromLatin1(c.guardado);
        const std::optional<db::DiaGuardado> g = db::diaGuardado(t);
        EXPECT_EQ(g.has_value(), c.dia.isValid());
        if (g) {
            EXPECT_EQ(g->dia, c.dia);
            EXPECT_EQ(g->medianoche, c.medianoche);
        }
        EXPECT_EQ(db::diaDe(t), c.dia);
        EXPECT_EQ(db::diaListado(t), QString::fromLatin1(c.listado));
        EXPECT_EQ(db::diaListado(c.dia), QString::fromLatin1(c.listado)) << "the day itself, written out alike";
        if (c.dia.isValid())
            EXPECT_EQ(vb::CDateDia(t), c.dia) << "a typed date box reads the stored form alike";
    }
    // Other forms of a value still read through the general reading.
    EXPECT_EQ(db::diaDe(QStringLiteral("2026-05-10T08:00:00")), QDate(2026, 5, 10));
    EXPECT_EQ(db::diaDe(QDate(2026, 5, 10)), QDate(2026, 5, 10));
    EXPECT_FALSE(db::diaDe(QVariant()).isValid());
    EXPECT_EQ(db::diaListado(QVariant()), QString());
    EXPECT_EQ(db::diaListado(QDate(99, 12, 31)), QString());
    EXPECT_EQ(db::diaListado(QDate(12026, 1, 2)), QStringLiteral("02/01/12026"));
    EXPECT_EQ(db::diaListado(QDate(2026, 1, 2)), QStringLiteral("02/01/2026"));
}

}  // namespace
