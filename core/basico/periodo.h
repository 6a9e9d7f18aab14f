#pragma once
// A span of days, both included, as the query and report windows take it
// from their two date boxes (a day is invalid where its box held no date).

#include <QDate>

namespace Basico {

struct Periodo {
    QDate desde;
    QDate hasta;
};

}  // namespace Basico
