/*
 * Converts numbers, dates, times and padded text by plain string work, with no shared state. Input
 * is mostly taken by position or leading number, so malformed text yields an odd or zero result,
 * not an error.
 */
#include "core/basico/conversiones.h"

#include "platform/vb/formato.h"
#include "platform/vb/textos.h"

#include <algorithm>
#include <charconv>

namespace Basico {

QString Numero_SQL(double valor) {
    return vb::CStrPunto(valor);
}

QString Numero_SQL(float valor) {
    return vb::CStrPunto(valor);
}

QString Numero_Con(qint64 numero, QStringView sufijo) {
    // The longest qint64 takes 20 characters with its sign, so the conversion cannot run out of
    // room.
    char cifras[24];
    const char* fin = std::to_chars(cifras, cifras + sizeof cifras, numero).ptr;
    const qsizetype n = fin - cifras;
    // Left uninitialised because the two copies below fill it exactly: 125 with "Fact" is 3 + 4
    // characters.
    QString r(n + sufijo.size(), Qt::Uninitialized);
    QChar* p = r.data();
    for (qsizetype i = 0; i < n; ++i)
        p[i] = QLatin1Char(cifras[i]);
    std::copy(sufijo.begin(), sufijo.end(), p + n);
    return r;
}

QString Fecha_Con_Barras(const QString& fecha) {
    return vb::Mid(fecha, 7, 2) + u'/' + vb::Mid(fecha, 5, 2) + u'/' + vb::Mid(fecha, 1, 4);
}

QString Une_Hora(const QString& hora) {
    return vb::Mid(hora, 1, 2) + u':' + vb::Mid(hora, 3, 2);
}

QString Normaliza_Hora(const QString& hora) {
    const int dosPuntos = hora.indexOf(u':');
    if (dosPuntos < 0)
        return QStringLiteral("0000");
    double horas = vb::Val(hora.left(dosPuntos));
    double minutos = vb::Val(hora.mid(dosPuntos + 1));
    // Hours and minutes are checked apart, so one bad part leaves the other: "24:30" gives "0030"
    // and "9:75" gives "0900".
    if (horas > 23 || horas < 0)
        horas = 0;
    if (minutos > 59 || minutos < 0)
        minutos = 0;
    return vb::Format(horas, QStringLiteral("00")) + vb::Format(minutos, QStringLiteral("00"));
}

QString Rellena_Texto(QString& texto, const QString& relleno, int longitud, bool izquierda) {
    // Counts copies, not characters: "7" padded to 4 with "0" gives "0007", but a two-character
    // filler would overshoot the length.
    const int faltan = longitud - int(texto.size());
    if (faltan <= 0)
        return texto;
    const QString copias = relleno.repeated(faltan);
    texto = izquierda ? copias + texto : texto + copias;
    return texto;
}

QString Rellena_Texto(const QString& texto, const QString& relleno, int longitud, bool izquierda) {
    // The copy must not be const, or the call below would pick this same overload and never end.
    QString copia = texto;
    return Rellena_Texto(copia, relleno, longitud, izquierda);
}

QString Quita_Espacios(const QString& texto) {
    QString r = texto;
    r.remove(u' ');
    return r;
}

QString Codifica_SQL(const QString& texto) {
    QString r;
    r.reserve(texto.size() + 8);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        // Looks back in the source, not the result, so text already in CR LF form comes out
        // unchanged.
        if (c == u'\n' && (i == 0 || texto.at(i - 1) != u'\r'))
            r += u'\r';
        r += c;
    }
    return r;
}

}  // namespace Basico
