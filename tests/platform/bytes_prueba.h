#pragma once
// Little-endian integers appended to a byte array, as the zip and the
// compound file formats the workbook tests write keep them.

#include <QByteArray>

namespace bytesPrueba {

inline void pon16(QByteArray& b, quint32 v) {
    b.append(char(v & 0xFF));
    b.append(char(v >> 8 & 0xFF));
}
inline void pon32(QByteArray& b, quint32 v) {
    pon16(b, v & 0xFFFF);
    pon16(b, v >> 16);
}

}  // namespace bytesPrueba
