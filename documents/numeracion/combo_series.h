#pragma once
// The series chooser's combo box, filled as every window that offers the
// series fills it.

#include "documents/numeracion/series.h"

class QComboBox;

namespace series {

// The series in their order, with the marked one selected. A combo box
// selects its first item by itself; without a marked row nothing is
// selected (and the blank series is meant). No selection signal is sent.
void llenaCombo(QComboBox* combo, const Eleccion& eleccion);

}  // namespace series
