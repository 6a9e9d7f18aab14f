#pragma once
// The check of the boxes a shop types an amount or a date into, at the
// acceptance of a window: the first box whose text is refused gets the
// message naming it and the focus, and the window stays as it is.

#include <QString>
#include <initializer_list>

class QLineEdit;

namespace cajasTecleadas {

struct Caja {
    QLineEdit* caja;
    QString nombre;  // as the message names it: "Entregado"
};

// Amounts: an empty box is 0, any other text must be a whole number
// (vb::LeeTecleado).
bool importesValidos(std::initializer_list<Caja> cajas);
// Dates: an empty box passes, any other text must be a day
// (vb::FechaTecleada).
bool fechasValidas(std::initializer_list<Caja> cajas);

}  // namespace cajasTecleadas
