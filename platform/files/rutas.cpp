/*
 * Turns stored paths into POSIX ones, tells full paths from relative ones, checks names meant as a
 * single path component and joins folder with name.
 */
#include "platform/files/rutas.h"

namespace ficheros {

namespace {

bool tieneUnidad(const QString& t) {
    return t.size() >= 2 && t.at(1) == u':' && t.at(0).isLetter() && t.at(0).unicode() < 128;
}

}  // namespace

QString aPosix(const QString& texto) {
    QString r = texto;
    // The separators of the whole text change, so "C:/a\b" also comes out uniform, as "/a/b".
    r.replace(u'\\', u'/');
    if (tieneUnidad(r))
        r.remove(0, 2);
    return r;
}

bool esRutaCompleta(const QString& texto) {
    if (texto.startsWith(u'/'))
        return true;
    return tieneUnidad(texto) && texto.size() >= 3 && (texto.at(2) == u'\\' || texto.at(2) == u'/');
}

bool nombreSeguro(const QString& texto) {
    // Two dots are refused anywhere, so "a..b" fails too.
    if (texto.isEmpty() || texto == u"." || texto.contains(QStringLiteral("..")))
        return false;
    for (QChar c : texto) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
        if (QStringLiteral("<>:\"|?*").contains(c))
            return false;
    }
    return true;
}

QString une(const QString& carpeta, const QString& nombre) {
    if (carpeta.isEmpty())
        return nombre;
    QString r = carpeta;
    // The size test keeps the root "/" whole: "/" and "a" give "/a".
    while (r.size() > 1 && r.endsWith(u'/'))
        r.chop(1);
    QString n = nombre;
    while (n.startsWith(u'/'))
        n.remove(0, 1);
    return r.endsWith(u'/') ? r + n : r + u'/' + n;
}

}  // namespace ficheros
