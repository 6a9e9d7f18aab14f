#pragma once
// A combo box whose list is long (every client's name) and seldom opened:
// it is filled the first time the user reaches for it (the box gets the
// focus, or its arrow is clicked), not when the window opens, so a window
// of a shop with twenty thousand clients opens as fast as an empty one's.
// What the box holds as text stays as it is.

#include <QStringList>
#include <functional>

class QComboBox;

namespace ui {

void llenaAlUsar(QComboBox* caja, std::function<QStringList()> lista);
// Fills it now when it has not been filled yet (a caller about to read the list).
void llenaYa(QComboBox* caja);
// Forgets what it was filled with: the next use reads the list again.
void vaciaDiferida(QComboBox* caja);

}  // namespace ui
