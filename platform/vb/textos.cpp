/*
 * Carries the 1-based text functions over to QString's 0-based ones. Each function settles the
 * out-of-range arguments first, because Qt gives several of them another meaning, and then makes
 * one plain QString call. No state is kept, and the texts passed in are never changed.
 */
#include "platform/vb/textos.h"

#include "platform/vb/ansi.h"

namespace vb {

QString LTrim(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == u' ')
        ++i;
    return s.mid(i);
}

QString RTrim(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    return s.left(n);
}

QString Trim(const QString& s) {
    return LTrim(RTrim(s));
}

QString UCase(const QString& s) {
    return s.toUpper();
}

QString LCase(const QString& s) {
    return s.toLower();
}

int Len(const QString& s) {
    return int(s.size());
}

QString Mid(const QString& s, int inicio, int longitud) {
    if (inicio < 1)
        return QString();
    // Mid("abcd", 2, 2) becomes mid(1, 2), "bc".
    return s.mid(inicio - 1, longitud < 0 ? -1 : longitud);
}

QString Left(const QString& s, int n) {
    // Qt's left and right return the whole text for a negative count, hence the test here and in
    // Right.
    return n <= 0 ? QString() : s.left(n);
}

QString Right(const QString& s, int n) {
    return n <= 0 ? QString() : s.right(n);
}

int InStr(int inicio, const QString& s, const QString& buscado, Comparacion modo) {
    // size() + 1 is let through so that an empty `buscado` is found just after the text.
    if (inicio < 1 || inicio > s.size() + 1)
        return 0;
    if (buscado.isEmpty())
        return inicio;
    const auto cs = modo == Comparacion::Texto ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const qsizetype i = s.indexOf(buscado, inicio - 1, cs);
    return i < 0 ? 0 : int(i) + 1;
}

int InStr(const QString& s, const QString& buscado, Comparacion modo) {
    return InStr(1, s, buscado, modo);
}

QString Replace(const QString& s, const QString& buscado, const QString& nuevo, Comparacion modo) {
    // Qt would insert `nuevo` around every character for an empty `buscado`.
    if (buscado.isEmpty())
        return s;
    QString r = s;
    return r.replace(buscado, nuevo, modo == Comparacion::Texto ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

QString Space(int n) {
    return n <= 0 ? QString() : QString(n, u' ');
}

QString String(int n, QChar c) {
    return n <= 0 ? QString() : QString(n, c);
}

QString String(int n, const QString& s) {
    return s.isEmpty() ? QString() : String(n, s.at(0));
}

int Asc(const QString& s, bool* ok) {
    if (ok)
        *ok = !s.isEmpty();
    if (s.isEmpty())
        return 0;
    const int codigo = codigoAnsi(s.at(0));
    return codigo < 0 ? '?' : codigo;
}

QString Chr(int codigo) {
    const QChar c = caracterAnsi(codigo);
    // A null character stands for a code without one, except for code 0, whose character is the
    // null itself.
    return c.isNull() && codigo != 0 ? QString() : QString(c);
}

int AscW(const QString& s) {
    return s.isEmpty() ? 0 : s.at(0).unicode();
}

QString ChrW(int codigo) {
    // Larger codes would need two UTF-16 units, and one QChar holds a single unit.
    if (codigo < 0 || codigo > 0xFFFF)
        return QString();
    return QString(QChar(char16_t(codigo)));
}

QString fijo(const QString& texto, int n) {
    if (n <= 0)
        return QString();
    // fijo("ab", 4) is "ab" and two spaces; fijo("abcdef", 4) is "abcd".
    return texto.size() >= n ? texto.left(n) : texto + QString(n - texto.size(), u' ');
}

}  // namespace vb
