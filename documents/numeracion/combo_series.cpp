/*
 * Refills a combo box from an Eleccion; the blocker silences clear, addItems and setCurrentIndex
 * until return.
 */
#include "documents/numeracion/combo_series.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace series {

void llenaCombo(QComboBox* combo, const Eleccion& eleccion) {
    const QSignalBlocker bloqueo(combo);
    combo->clear();
    combo->addItems(eleccion.lista);
    combo->setCurrentIndex(eleccion.seleccion);
}

}  // namespace series
