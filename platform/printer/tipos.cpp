/*
 * Gives paper sizes in twips and the names shown for them. A value outside the enumeration matches
 * no case and yields an invalid size or an empty name.
 */
#include "platform/printer/tipos.h"

namespace impresion {

QSizeF tamanoPapel(Papel papel, Orientacion orientacion) {
    QSizeF s;
    switch (papel) {
    case Papel::Carta: s = QSizeF(12240, 15840); break;
    case Papel::Legal: s = QSizeF(12240, 20160); break;
    case Papel::A3: s = QSizeF(16838, 23811); break;
    case Papel::A4: s = QSizeF(11906, 16838); break;
    case Papel::A5: s = QSizeF(8391, 11906); break;
    }
    // The table is portrait; landscape swaps the sides, so A4 becomes 16838 x 11906.
    return orientacion == Orientacion::Horizontal ? s.transposed() : s;
}

QString nombrePapel(Papel papel) {
    switch (papel) {
    case Papel::Carta: return QStringLiteral("Carta");
    case Papel::Legal: return QStringLiteral("Legal");
    case Papel::A3: return QStringLiteral("A3");
    case Papel::A4: return QStringLiteral("A4");
    case Papel::A5: return QStringLiteral("A5");
    }
    return QString();
}

}  // namespace impresion
