// The one reading of a stored date's day, which every long read (reports,
// locators, the journal export, typed dates) shares: one table of cases,
// well-formed and malformed.

#include "platform/db/valores.h"
#include "platform/vb/fechas.h"

#include <cstdio>
#include <ctime>
#include <tuple>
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
        const std::optional<db::DiaGuardado> bytes = db::diaGuardado(QByteArrayView(c.guardado));
        ASSERT_EQ(bytes.has_value(), g.has_value()) << "its bytes read alike";
        if (bytes) {
            EXPECT_TRUE(bytes->dia == g->dia && bytes->medianoche == g->medianoche);
        }
        EXPECT_EQ(db::diaDe(t), c.dia);
        EXPECT_EQ(db::diaListado(t), QString::fromLatin1(c.listado));
        EXPECT_EQ(db::diaListado(c.dia), QString::fromLatin1(c.listado)) << "the day itself, written out alike";
        if (c.dia.isValid()) {
            EXPECT_EQ(vb::CDateDia(t), c.dia) << "a typed date box reads the stored form alike";
        }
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

// The machine's zone for the duration of a test, in POSIX form so that no
// zone file is read.
class ZonaHoraria {
public:
    explicit ZonaHoraria(const char* tz) : m_antes(qgetenv("TZ")), m_habia(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", tz);
        tzset();
    }
    ~ZonaHoraria() {
        if (m_habia)
            qputenv("TZ", m_antes);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_antes;
    bool m_habia;
};

// Every stored form, in a zone without summer time and in Spain's (its
// spring gap and autumn fold), reads to the same date and time, validity
// and offset from UTC as by the patterns alone, as every value was read
// before the stored form was read from its digits; and its day alike.
TEST(DbFechas, LaFechaGuardadaSeLeeComoPorLosPatrones) {
    const QVariant casos[] = {
        QStringLiteral("2026-05-10 13:45:07"), QStringLiteral("2026-05-10 00:00:00"), QStringLiteral("2026-05-10"),
        QStringLiteral("2026-01-10 23:59:59"), QStringLiteral("2024-02-29 12:00:00"), QStringLiteral("2026-02-29 00:00:00"),
        QStringLiteral("2026-05-10 24:00:00"), QStringLiteral("2026-05-10 23:59:60"), QStringLiteral("2026-5-10 00:00:00"),
        QStringLiteral("2026-05-10 0:00:00"),  QStringLiteral("2026-05-10T08:00:00"), QStringLiteral(" 2026-05-10 01:00:00"),
        QStringLiteral("2026-05-10 01:00:00 "), QStringLiteral("2026-05-10 01:00:00.5"), QStringLiteral("+026-05-10 01:00:00"),
        QStringLiteral("0050-01-01 10:00:00"), QStringLiteral("0099-12-31"), QStringLiteral("0100-01-01 00:00:00"),
        QStringLiteral("9999-12-31 23:59:59"), QStringLiteral("1900-01-01 00:30:00"), QStringLiteral("1970-01-01 00:00:00"),
        // Spain's spring gap (02:00 to 03:00 does not exist) and autumn fold.
        QStringLiteral("2024-03-31 01:59:59"), QStringLiteral("2024-03-31 02:00:00"), QStringLiteral("2024-03-31 02:30:00"),
        QStringLiteral("2024-03-31 03:00:00"), QStringLiteral("2024-03-31"), QStringLiteral("2024-10-27 02:30:00"),
        QStringLiteral("2024-10-27 03:00:00"), QStringLiteral("2039-03-27 02:30:00"),
        QStringLiteral(""), QStringLiteral("abc"), QStringLiteral("45000"), QStringLiteral("20260510"),
        QVariant(45000.5), QVariant(qlonglong(20260510)), QVariant(QDate(2026, 5, 10)),
        QVariant(QDateTime(QDate(2026, 5, 10), QTime(8, 30))), QVariant(QDate()), QVariant(),
    };
    for (const char* zona : {"UTC0", "CET-1CEST,M3.5.0,M10.5.0/3"}) {
        const ZonaHoraria z(zona);
        if (zona[0] == 'C') {
            ASSERT_EQ(QDateTime(QDate(2026, 7, 1), QTime(12, 0)).offsetFromUtc(), 7200) << "the zone is in force";
        }
        for (const QVariant& v : casos) {
            SCOPED_TRACE(std::string(zona) + " " + v.toString().toStdString());
            const QDateTime antes = db::fechaPorPatrones(v);
            const QDateTime ahora = db::fechaDe(v);
            ASSERT_EQ(ahora.isValid(), antes.isValid());
            EXPECT_EQ(ahora.date(), antes.date());
            EXPECT_EQ(ahora.time(), antes.time());
            EXPECT_EQ(ahora.timeSpec(), antes.timeSpec());
            if (antes.isValid()) {
                EXPECT_EQ(ahora.offsetFromUtc(), antes.offsetFromUtc());
                EXPECT_EQ(ahora.toMSecsSinceEpoch(), antes.toMSecsSinceEpoch());
            }
            // The day: the stored form's digits, else the general reading's
            // from the year 100.
            std::optional<db::DiaGuardado> g;
            if (v.typeId() == QMetaType::QString)
                g = db::diaGuardado(v.toString());
            const QDate dia = g ? g->dia : (antes.date().isValid() && antes.date().year() >= 100 ? antes.date() : QDate());
            EXPECT_EQ(db::diaDe(v), dia);
        }
    }
}

// Every day of 1900 to 2100, and one in 31 from the year 100 to 9999 (each
// day of the month and each month's end among them in turn), reads and
// writes as the calendar has it.
TEST(DbFechas, CadaDiaSeLeeYSeEscribeComoEnElCalendario) {
    const auto comprueba = [](const QDate& d) {
        char guardado[32];
        char listado[32];
        std::snprintf(guardado, sizeof guardado, "%04d-%02d-%02d 00:00:00", d.year(), d.month(), d.day());
        std::snprintf(listado, sizeof listado, "%02d/%02d/%04d", d.day(), d.month(), d.year());
        const std::optional<db::DiaGuardado> g = db::diaGuardado(QByteArrayView(guardado));
        return g && g->dia == d && db::diaListadoCorto(d).vista() == QLatin1String(listado);
    };
    int malos = 0;
    for (const auto& [desde, hasta, paso] : {std::tuple{QDate(1900, 1, 1), QDate(2100, 12, 31), 1},
                                             std::tuple{QDate(100, 1, 1), QDate(9999, 12, 31), 31}})
        for (QDate d = desde; d <= hasta && malos < 5; d = d.addDays(paso))
            if (!comprueba(d))
                ADD_FAILURE() << d.toString(Qt::ISODate).toStdString() << (++malos, "");
    for (const QDate& d : {QDate(9999, 12, 31), QDate(4000, 2, 29), QDate(3000, 3, 1)})
        EXPECT_TRUE(comprueba(d)) << d.toString(Qt::ISODate).toStdString();
    EXPECT_FALSE(db::diaGuardado(QByteArrayView("2100-02-29")).has_value());
    EXPECT_TRUE(db::diaGuardado(QByteArrayView("2000-02-29")).has_value());
    EXPECT_EQ(db::diaListadoCorto(QDate(99, 12, 31)).vista(), QLatin1String(""));
}

}  // namespace
