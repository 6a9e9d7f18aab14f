#pragma once
// What the calendar shows and answers, free of widgets: the date it opens
// on, the 42 day cells of a month (Monday first) and the "dd/mm/yyyy" text
// it hands back.

#include <QDate>
#include <QString>
#include <array>

namespace calendario {

// The day selected and the month and year on display. The day may not exist
// in the month shown (the 31st while April is shown): then no cell is
// highlighted.
struct Seleccion {
    int dia = 1;
    int mes = 1;
    int ano = 2000;

    bool operator==(const Seleccion&) const = default;
};

// The date of the text when it reads as one (day before month), else today.
Seleccion inicial(const QString& fecha, const QDate& hoy);

// "dd/mm/yyyy" of the three numbers, as they are.
QString texto(const Seleccion& s);

struct Celda {
    QString texto;       // the day number, empty for a cell outside the month
    bool elegida = false;  // yellow ground: the selected day
    bool domingo = false;  // red text (every other day is blue)
};

// Cells 1 to 42 (element 0 unused), six rows of seven from Monday.
using Mes = std::array<Celda, 43>;
Mes celdas(const Seleccion& s);

// Captions of the day-name header and the month labels, 1-based.
inline const std::array<const char*, 8> kNombresDia = {"", "L", "M", "X", "J", "V", "S", "D"};
inline const std::array<const char*, 13> kNombresMes = {"",    "Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                                        "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};

}  // namespace calendario
