// The agenda's arithmetic: durations, the three time boxes kept in step,
// the overlap rule and where an appointment falls in the two views.

#include "workshop/agenda/calculos_agenda.h"

#include <gtest/gtest.h>

namespace {

using namespace agenda;

TEST(AgendaDuraciones, TextosYMinutos) {
    for (const auto& [min, texto] : {std::pair{0, "0 mins"}, {55, "55 mins"}, {60, "1h"}, {90, "1h y 30 mins"},
                                     {45, "45 mins"}, {955, "15h y 55 mins"}})
        EXPECT_EQ(Texto_Duracion(min), QString::fromUtf8(texto)) << min;
    EXPECT_EQ(Minutos_Duracion(QStringLiteral("1h")), 60);
    EXPECT_EQ(Minutos_Duracion(QStringLiteral("45 mins")), 45);
    EXPECT_EQ(Minutos_Duracion(QStringLiteral("2h y 30 mins")), 150);
    EXPECT_EQ(Minutos_Duracion(QString()), 0);
    ASSERT_EQ(duraciones().size(), 192);
    EXPECT_EQ(duraciones().first(), QStringLiteral("0 mins"));
    EXPECT_EQ(duraciones().at(12), QStringLiteral("1h"));
    EXPECT_EQ(duraciones().at(13), QStringLiteral("1h y 5 mins"));
    for (int i = 0; i < duraciones().size(); ++i)
        EXPECT_EQ(Minutos_Duracion(duraciones().at(i)), i * 5) << duraciones().at(i).toStdString();
    EXPECT_EQ(horasDelDia().size(), 288);
    EXPECT_EQ(horasDelDia().last(), QStringLiteral("23:55"));
}

TEST(AgendaDuraciones, InicioFinYDuracionSeSiguen) {
    const QString d = QStringLiteral("1h y 30 mins");
    EXPECT_EQ(duracionEntre(QStringLiteral("09:00"), QStringLiteral("10:00")), QStringLiteral("1h"));
    EXPECT_EQ(horaInicio(QStringLiteral("08:00"), d), QStringLiteral("06:30"));
    EXPECT_EQ(horaInicio(QStringLiteral("09:00"), d), QStringLiteral("07:30"));
    EXPECT_EQ(horaFin(QStringLiteral("09:05"), QStringLiteral("1h")), QStringLiteral("10:05"));
    // No entry: the box keeps what it shows.
    EXPECT_EQ(horaFin(QStringLiteral("23:30"), QStringLiteral("1h")), std::nullopt);
    EXPECT_EQ(duracionEntre(QStringLiteral("06:00"), QStringLiteral("22:00")), std::nullopt);
    EXPECT_EQ(horaInicio(QStringLiteral("00:30"), QStringLiteral("1h")), std::nullopt);
    EXPECT_EQ(horaFin(QStringLiteral("0900"), QStringLiteral("1h")), std::nullopt);
}

TEST(AgendaSolape, EnMinutosDelDiaSinDarLaVuelta) {
    struct Caso {
        int s, d, s2, d2;
        bool solapa;
    };
    for (const Caso& c : {Caso{11 * 60, 60, 10 * 60, 60, false},         // touches only
                          Caso{10 * 60 + 30, 60, 10 * 60, 60, true},     // start inside
                          Caso{9 * 60, 180, 10 * 60, 60, true},          // the other inside
                          Caso{10 * 60, 60, 10 * 60, 60, true},          // the same start and end
                          Caso{23 * 60 + 45, 30, 23 * 60 + 30, 60, true},  // past midnight, unwrapped
                          Caso{9 * 60, 60, 10 * 60, 60, false}})
        EXPECT_EQ(seSolapan(c.s, c.d, c.s2, c.d2), c.solapa) << c.s << " " << c.d << " " << c.s2 << " " << c.d2;
}

TEST(AgendaVistas, FilasDiariasYSemanales) {
    struct Caso {
        const char* hora;
        int duracion;
        int rejilla, fila, filas;
        bool color;
        int filaSemana, filasSemana;
    };
    for (const Caso& c : {
             Caso{"0930", 30, 1, 43, 6, true, 39, 2},
             Caso{"1330", 60, 1, 91, 6, true, 55, 4},   // cut at 13:55; the week runs to 14:15
             Caso{"0907", 30, 1, 0, 0, true, 37, 2},    // off the 5-minute steps: only the week
             Caso{"0500", 60, 1, 0, 0, true, 21, 4},
             Caso{"2230", 60, 2, 0, 0, true, 91, 4},
             Caso{"1000", 10, 1, 49, 2, true, 41, 0},
             Caso{"1000", 2, 1, 49, 0, false, 41, 0},
             Caso{"1625", 5, 2, 30, 1, true, 66, 0},
         }) {
        const FilasDiarias d = filasDiarias(QString::fromLatin1(c.hora), c.duracion);
        EXPECT_EQ(d.rejilla, c.rejilla) << c.hora;
        EXPECT_EQ(d.fila, c.fila) << c.hora;
        EXPECT_EQ(d.filas, c.filas) << c.hora;
        EXPECT_EQ(d.avanzaColor, c.color) << c.hora;
        const FilasSemanales s = filasSemanales(QString::fromLatin1(c.hora), c.duracion);
        EXPECT_EQ(s.fila, c.filaSemana) << c.hora;
        EXPECT_EQ(s.filas, c.filasSemana) << c.hora;
    }
    EXPECT_EQ(etiquetaDiaria(1, 43), QStringLiteral("09:30 "));
    EXPECT_EQ(etiquetaDiaria(2, 30), QStringLiteral("16:25 "));
    EXPECT_EQ(horaSemanal(33), QStringLiteral("08:00"));
    EXPECT_EQ(horaSemanal(44), QStringLiteral("10:45"));
    EXPECT_EQ(abreviaturaDia(1), QStringLiteral("Lun"));
    EXPECT_EQ(abreviaturaDia(6), QStringLiteral("Sáb"));
}

TEST(AgendaVistas, ColoresEnTurnoYNombrePartido) {
    EXPECT_EQ(kColores[siguienteColor(1)], 33023);      // the day's first: orange
    EXPECT_EQ(kColores[siguienteColor(2)], 8454143);
    EXPECT_EQ(kColores[siguienteColor(3)], 16761024);
    // Ten units a character, a column of 35: three characters a row.
    const auto ancho = [](const QString& t) { return int(t.size()) * 10; };
    EXPECT_EQ(trozosNombre(QStringLiteral("Ana Pérez"), 2, 35, ancho), (QStringList{"Ana", " Pé"}));
    EXPECT_EQ(trozosNombre(QStringLiteral("Ana"), 3, 35, ancho), (QStringList{"Ana", "", ""}));
    EXPECT_EQ(trozosNombre(QStringLiteral("Ana"), 2, 5, ancho), (QStringList{"", ""}));
}

}  // namespace
