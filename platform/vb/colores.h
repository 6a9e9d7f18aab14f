#pragma once
// Colours as the old runtime packs them: red + 256 green + 65536 blue.

#include <QColor>

namespace vb {

// The RGB colour of a packed value; only its low 24 bits count.
inline QColor colorDe(qint64 empaquetado) {
    return QColor(int(empaquetado & 0xFF), int((empaquetado >> 8) & 0xFF), int((empaquetado >> 16) & 0xFF));
}

}  // namespace vb
