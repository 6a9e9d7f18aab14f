// Reading and counting dates.

#include "platform/vb/fechas.h"
#include "tests/common/fechas_no_validas.h"

#include <QFileInfo>
#include <ctime>
#include <gtest/gtest.h>

using namespace vb;

// Checks how text becomes a date, how dates are added to, compared and built from parts, and how
// the process's time zone is set. IsDate and CDate run over one table and must agree on each text,
// whereas CDateDia and FechaTecleada give only the day. In the table, day comes first unless only
// the other order fits: "12/31/2020" is 31 December, but "13/13/2020" is no date. Two-digit years
// split between 29 (2029) and 30 (1930). The zone test changes TZ for the whole process, so it
// restores it at the end.
TEST(VbIsDate, TypedDates) {
    const int esteAno = QDate::currentDate().year();
    const struct {
        const char* texto;
        QDate fecha;  // invalid: no date
    } casos[] = {
        {"06/02/2017", QDate(2017, 2, 6)},  {"6/2/2017", QDate(2017, 2, 6)},   {"06-02-2017", QDate(2017, 2, 6)},
        {" 06/02/2017 ", QDate(2017, 2, 6)}, {"1/1/00", QDate(2000, 1, 1)},     {"1/1/29", QDate(2029, 1, 1)},
        {"1/1/30", QDate(1930, 1, 1)},      {"1/1/99", QDate(1999, 1, 1)},     {"29/02/2020", QDate(2020, 2, 29)},
        {"31/02/2020", QDate()},            {"29/02/2019", QDate()},           {"32/01/2020", QDate()},
        {"12/31/2020", QDate(2020, 12, 31)}, {"13/13/2020", QDate()},          {"2020-05-12", QDate(2020, 5, 12)},
        {"05/2020", QDate(2020, 5, 1)},     {"12/05", QDate(esteAno, 5, 12)},  {"", QDate()},
        {"abc", QDate()},                   {"06/02-2017", QDate()},           {"0/1/2020", QDate()},
        {"06.02.2017", QDate()},            {"20170206", QDate()},
    };
    for (const auto& c : casos) {
        const QString t = QString::fromUtf8(c.texto);
        EXPECT_EQ(IsDate(t), c.fecha.isValid()) << '"' << c.texto << '"';
        // Starts as the opposite of the expected result, so the check passes only if CDate writes
        // the flag, on success and on failure alike.
        bool ok = !c.fecha.isValid();
        const QDateTime r = CDate(t, &ok);
        EXPECT_EQ(ok, c.fecha.isValid()) << '"' << c.texto << '"';
        if (c.fecha.isValid()) {
            EXPECT_EQ(r, QDateTime(c.fecha, QTime(0, 0))) << '"' << c.texto << '"';
        }
    }
}

// A time without a day falls on 30 December 1899, day zero of Visual Basic's dates. An hour or
// minute out of range rejects the whole text, even when its day is good.
TEST(VbIsDate, Times) {
    EXPECT_EQ(CDate("06/02/2017 09:30"), QDateTime(QDate(2017, 2, 6), QTime(9, 30)));
    EXPECT_EQ(CDate("2017-02-06 09:30:15"), QDateTime(QDate(2017, 2, 6), QTime(9, 30, 15)));
    EXPECT_EQ(CDate("14:05"), QDateTime(QDate(1899, 12, 30), QTime(14, 5)));
    EXPECT_FALSE(IsDate("25:00"));
    EXPECT_FALSE(IsDate("06/02/2017 10:61"));
}

TEST(VbIsDate, TheDayOfAStoredDate) {
    // The form the database keeps, and what the general patterns give.
    EXPECT_EQ(CDateDia("2026-05-10 00:00:00"), QDate(2026, 5, 10));
    // The time is dropped, not rounded: one second before midnight is still the 10th. It must be
    // valid all the same, as 24:00:00 below shows.
    EXPECT_EQ(CDateDia("2026-05-10 23:59:59"), QDate(2026, 5, 10));
    EXPECT_FALSE(CDateDia("2026-02-30 00:00:00").isValid());
    EXPECT_FALSE(CDateDia("2026-05-10 24:00:00").isValid());
    EXPECT_FALSE(CDateDia("2026-05-1x 00:00:00").isValid());
    // A one-digit month does not fit the stored form but is still read.
    EXPECT_EQ(CDateDia("2026-5-10 00:00:00"), QDate(2026, 5, 10));
    EXPECT_EQ(CDateDia("10/05/2026"), QDate(2026, 5, 10));
    EXPECT_EQ(CDateDia("0099-05-10 00:00:00"), CDate("0099-05-10 00:00:00").date());
}

// The result runs from 1 to 7, counted from the first day given, Sunday by default; the same
// Sunday is 1 by default and 7 with vbMonday.
TEST(VbDates, WeekdayStartsOnSunday) {
    EXPECT_EQ(Weekday(QDate(2024, 3, 3)), 1);  // a Sunday
    EXPECT_EQ(Weekday(QDate(2024, 3, 4)), 2);
    EXPECT_EQ(Weekday(QDate(2024, 3, 9)), 7);
    EXPECT_EQ(Weekday(QDate(2024, 3, 4), vbMonday), 1);
    EXPECT_EQ(Weekday(QDate(2024, 3, 3), vbMonday), 7);
}

// A day that the target month lacks becomes its last day: 31 January plus one month is 29 February
// in 2020 and 28 in 2021. Days simply run on, so 1 February 2020 plus 30 is 2 March.
TEST(VbDates, DateAddClampsMonths) {
    EXPECT_EQ(DateAdd("m", 1, QDate(2020, 1, 31)), QDate(2020, 2, 29));
    EXPECT_EQ(DateAdd("m", 1, QDate(2021, 1, 31)), QDate(2021, 2, 28));
    EXPECT_EQ(DateAdd("m", -2, QDate(2021, 1, 15)), QDate(2020, 11, 15));
    EXPECT_EQ(DateAdd("d", 30, QDate(2020, 2, 1)), QDate(2020, 3, 2));
    EXPECT_EQ(DateAdd("yyyy", 1, QDate(2020, 2, 29)), QDate(2021, 2, 28));
    EXPECT_EQ(DateAdd("ww", 2, QDate(2020, 12, 25)), QDate(2021, 1, 8));
    // Clock hours are added: in much of Europe the clocks went forward that night, and 25 elapsed
    // hours would give 14:00 there.
    EXPECT_EQ(DateAdd("h", 25, QDateTime(QDate(2020, 3, 28), QTime(12, 0))),
              QDateTime(QDate(2020, 3, 29), QTime(13, 0)));
    // Minutes are "n", since "m" means months.
    EXPECT_EQ(DateAdd("n", -30, QDateTime(QDate(2020, 1, 1), QTime(0, 10))),
              QDateTime(QDate(2019, 12, 31), QTime(23, 40)));
}

// What counts is the limits crossed, not the time elapsed: 23:00 to 1:00 is one day, and 31
// December to 1 January one year. "ww" counts the Sundays reached, while "w" counts full weeks,
// none here. Reversed arguments give a negative count.
TEST(VbDates, DateDiffCountsBoundaries) {
    EXPECT_EQ(DateDiff("d", QDate(2020, 1, 1), QDate(2020, 3, 1)), 60);
    EXPECT_EQ(DateDiff("d", QDate(2020, 3, 1), QDate(2020, 1, 1)), -60);
    EXPECT_EQ(DateDiff("d", QDateTime(QDate(2020, 1, 1), QTime(23, 0)), QDateTime(QDate(2020, 1, 2), QTime(1, 0))), 1);
    EXPECT_EQ(DateDiff("m", QDate(2020, 1, 31), QDate(2020, 2, 1)), 1);
    EXPECT_EQ(DateDiff("yyyy", QDate(2020, 12, 31), QDate(2021, 1, 1)), 1);
    EXPECT_EQ(DateDiff("ww", QDate(2024, 3, 2), QDate(2024, 3, 3)), 1);  // Saturday to Sunday
    EXPECT_EQ(DateDiff("w", QDate(2024, 3, 2), QDate(2024, 3, 3)), 0);
    EXPECT_EQ(DateDiff("h", QDateTime(QDate(2020, 1, 1), QTime(10, 59)), QDateTime(QDate(2020, 1, 1), QTime(11, 0))), 1);
}

// Parts out of range carry over: month 13 is next January, month 0 the previous December, and day
// 0 the last day of the month before. Times wrap within the day, so 25 hours give 1:00 and minus
// one minute 23:59.
TEST(VbDates, DateSerialNormalises) {
    EXPECT_EQ(DateSerial(2020, 13, 1), QDate(2021, 1, 1));
    EXPECT_EQ(DateSerial(2020, 3, 0), QDate(2020, 2, 29));
    EXPECT_EQ(DateSerial(2020, 0, 1), QDate(2019, 12, 1));
    EXPECT_EQ(DateSerial(20, 5, 1), QDate(2020, 5, 1));
    EXPECT_EQ(DateSerial(95, 5, 1), QDate(1995, 5, 1));
    EXPECT_EQ(TimeSerial(25, 0, 0), QTime(1, 0));
    EXPECT_EQ(TimeSerial(0, -1, 0), QTime(23, 59));
}

// The zone is named once in TZ (so the C library reads its file once), to
// the same local times; a TZ the user set stays.
TEST(VbDates, TheSystemZoneIsReadOnce) {
    const QByteArray antes = qgetenv("TZ");
    // qgetenv gives an empty value both for an unset TZ and for an empty one, so this flag decides
    // how to restore it.
    const bool habia = qEnvironmentVariableIsSet("TZ");
    qunsetenv("TZ");
    // Makes the C library drop the zone it had taken from the old TZ, so the reference times below
    // use the system's.
    tzset();
    const qint64 sinTz = QDateTime(QDate(2026, 7, 1), QTime(12, 0)).toSecsSinceEpoch();
    // 2:30 on the night the clocks go forward in Europe.
    const QString sinTzTexto = QDateTime(QDate(2026, 3, 29), QTime(2, 30)).toString(Qt::ISODate);
    zonaHorariaLeidaUnaVez();
    if (QFileInfo::exists("/etc/localtime"))
        EXPECT_EQ(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    EXPECT_EQ(QDateTime(QDate(2026, 7, 1), QTime(12, 0)).toSecsSinceEpoch(), sinTz);
    EXPECT_EQ(QDateTime(QDate(2026, 3, 29), QTime(2, 30)).toString(Qt::ISODate), sinTzTexto);
    qputenv("TZ", "Europe/Madrid");
    zonaHorariaLeidaUnaVez();
    EXPECT_EQ(qgetenv("TZ"), QByteArray("Europe/Madrid"));
    // Unset and empty are different settings for the C library, so a TZ that was not there is
    // removed again, and tzset() applies the change.
    if (habia)
        qputenv("TZ", antes);
    else
        qunsetenv("TZ");
    tzset();
}

// Refused texts give nullopt, including a good day followed by a stray letter or an impossible
// time. With a valid time, only the day is returned.
TEST(VbFechaTecleada, OnlyADayTypedDayFirst) {
    for (const char* t : prueba::kFechasNoValidas)
        EXPECT_EQ(FechaTecleada(QString::fromUtf8(t)), std::nullopt) << '"' << t << '"';
    for (const char* t : {"", "   ", "12/05/2026x", "06/02/2017 10:61"})
        EXPECT_EQ(FechaTecleada(QString::fromUtf8(t)), std::nullopt) << '"' << t << '"';
    const struct {
        const char* texto;
        QDate fecha;
    } buenas[] = {
        {"06/02/2017", QDate(2017, 2, 6)}, {" 6-2-17 ", QDate(2017, 2, 6)},      {"29/02/2028", QDate(2028, 2, 29)},
        {"12/05", QDate(QDate::currentDate().year(), 5, 12)}, {"05/2020", QDate(2020, 5, 1)},
        {"2020-05-12", QDate(2020, 5, 12)}, {"06/02/2017 09:30", QDate(2017, 2, 6)},
    };
    for (const auto& c : buenas)
        EXPECT_EQ(FechaTecleada(QString::fromUtf8(c.texto)), c.fecha) << '"' << c.texto << '"';
    EXPECT_EQ(AvisoFecha(QStringLiteral("F. Garantía")), QStringLiteral("La fecha de «F. Garantía» no es válida."));
}
