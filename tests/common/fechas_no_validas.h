#pragma once
// The texts a shop may type into a date box that are no day: every date box
// is swept with this one table.

#include <array>

namespace prueba {

inline constexpr std::array<const char*, 8> kFechasNoValidas = {
    "31/02/2026",  // a day the month has not
    "29/02/2025",  // 29 February of a year that is not a leap year
    "00/01/2026",  // day zero
    "15/00/2026",  // month zero
    "1/13",        // month thirteen, this year
    "01/13/2026",  // month thirteen, not read the other way round
    "mañana",      // letters
    "10:30",       // a time without its day
};

}  // namespace prueba
