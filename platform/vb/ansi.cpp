/*
 * Converts between Windows-1252 bytes and Unicode text one character at a time. Codes 0x80 to 0x9F
 * go through a single table, indexed to decode and searched to encode, so both directions agree.
 * The other codes equal their Unicode value.
 */
#include "platform/vb/ansi.h"

namespace vb {

namespace {

// Unicode of the codes 0x80 to 0x9F.
constexpr char16_t kAlto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

QChar caracterAnsi(int codigo) {
    if (codigo < 0 || codigo > 255)
        return QChar();
    if (codigo >= 0x80 && codigo <= 0x9F)
        return QChar(kAlto[codigo - 0x80]);
    return QChar(char16_t(codigo));
}

int codigoAnsi(QChar c) {
    const char16_t u = c.unicode();
    // U+0080 to U+009F must go through the table: U+0080 is not in it and gives -1, since code
    // 0x80 is the euro sign.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kAlto[i] == u)
            return 0x80 + i;
    return -1;
}

QString desdeAnsi(const QByteArray& bytes) {
    QString texto;
    texto.reserve(bytes.size());
    // Without the unsigned cast, 0xE9 would be negative where char is signed and give a null
    // character.
    for (char b : bytes)
        texto.append(caracterAnsi(static_cast<unsigned char>(b)));
    return texto;
}

QByteArray aAnsi(const QString& texto) {
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        // A character outside the basic plane is one "?", not two.
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate())
            ++i;
        const int codigo = codigoAnsi(c);
        bytes.append(codigo < 0 ? '?' : char(codigo));
    }
    return bytes;
}

}  // namespace vb
