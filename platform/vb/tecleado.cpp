/*
 * Reads the amounts and document numbers typed into boxes, and writes numbers back as plain text.
 * Amounts go through lee, which yields the leading number and whether the whole text was used up;
 * the public readers differ in what they make of those two answers. LeeTecleado adds the rules for
 * empty and oversized input, and the range and discount readers build on it. Document numbers take
 * a stricter path of their own that admits digits only.
 */
#include "platform/vb/tecleado.h"

#include <charconv>
#include <cmath>
#include <string>

namespace vb {

namespace {

bool esBlanco(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool esSeparador(QChar c) {
    return c == u',' || c == u'.';
}

struct Lectura {
    double valor = 0;
    bool completa = false;  // the whole text was the number
};

// A partly read text still carries its leading number: "1,2,3" gives 1.2 with completa false,
// which ValTecleado returns and LeeTecleado refuses. Without a digit, or when the number does not
// fit a double, the result stays 0 and not complete.
Lectura lee(const QString& texto) {
    QString s;
    s.reserve(texto.size());
    for (QChar c : texto)
        if (!esBlanco(c))
            s.append(c);

    qsizetype i = 0;
    bool negativo = false;
    if (i < s.size() && (s.at(i) == u'-' || s.at(i) == u'+'))
        negativo = s.at(i++) == u'-';
    // The longest run of digits and separators, then which separator is the
    // decimal point within it.
    const qsizetype inicio = i;
    qsizetype fin = i;
    while (fin < s.size() && ((s.at(fin).isDigit() && s.at(fin).unicode() < 128) || esSeparador(s.at(fin))))
        ++fin;
    const QStringView tramo = QStringView(s).mid(inicio, fin - inicio);
    const bool hayComa = tramo.contains(u',');
    const bool hayPunto = tramo.contains(u'.');

    std::string numero;
    bool conDigitos = false;
    qsizetype leidos = 0;
    if (hayComa && hayPunto) {
        // In "1.234,56" the comma at index 5 lies after the point at 1, so the point is dropped
        // and "1234.56" is parsed.
        const qsizetype decimal = tramo.lastIndexOf(u',') > tramo.lastIndexOf(u'.') ? tramo.lastIndexOf(u',')
                                                                                      : tramo.lastIndexOf(u'.');
        for (qsizetype k = 0; k < tramo.size(); ++k) {
            const QChar c = tramo.at(k);
            if (k == decimal)
                numero.push_back('.');
            else if (!esSeparador(c)) {
                numero.push_back(char(c.unicode()));
                conDigitos = true;
            }
        }
        leidos = tramo.size();
    } else {
        bool punto = false;
        for (; leidos < tramo.size(); ++leidos) {
            const QChar c = tramo.at(leidos);
            if (esSeparador(c)) {
                if (punto)
                    break;
                punto = true;
                numero.push_back('.');
            } else {
                numero.push_back(char(c.unicode()));
                conDigitos = true;
            }
        }
    }

    Lectura r;
    if (!conDigitos)
        return r;
    double v = 0;
    const auto res = std::from_chars(numero.data(), numero.data() + numero.size(), v);
    if (res.ec != std::errc() || !std::isfinite(v))
        return r;
    r.valor = negativo ? -v : v;
    r.completa = inicio + leidos == s.size();
    return r;
}

}  // namespace

double ValTecleado(const QString& texto) {
    return lee(texto).valor;
}

bool EsNumeroTecleado(const QString& texto) {
    return lee(texto).completa;
}

std::optional<double> LeeTecleado(const QString& texto, std::optional<double> vacio) {
    // Tested before lee, whose result for an empty text is the same as for "abc".
    if (texto.trimmed().isEmpty())
        return vacio;
    const Lectura l = lee(texto);
    if (!l.completa || !std::isfinite(l.valor) || std::abs(l.valor) >= kMaximoTecleado)
        return std::nullopt;
    return l.valor;
}

std::optional<double> LeeTecleadoEntre(const QString& texto, double minimo, double maximo,
                                       std::optional<double> vacio) {
    const std::optional<double> v = LeeTecleado(texto, vacio);
    // The range holds for `vacio` too: an empty box with the default 0 is refused when minimo is
    // 1.
    if (!v || *v < minimo || *v > maximo)
        return std::nullopt;
    return v;
}

std::optional<double> LeeDescuento(const QString& texto) {
    return LeeTecleadoEntre(texto, 0, 100);
}

std::optional<qint64> LeeNumeroDocumento(const QString& texto) {
    QString s;
    for (QChar c : texto)
        if (!esBlanco(c))
            s.append(c);
    // 2147483647 has ten digits, and ten digits cannot overflow the qint64 read below. Leading
    // zeros count towards the ten.
    if (s.isEmpty() || s.size() > 10)
        return std::nullopt;
    for (QChar c : s)
        if (!(c.isDigit() && c.unicode() < 128))
            return std::nullopt;
    const qint64 n = s.toLongLong();
    if (n < 1 || n > kMaximoNumeroDocumento)
        return std::nullopt;
    return n;
}

QString AvisoTecleado(const QString& caja) {
    return QStringLiteral("El valor de «%1» no es un número válido.").arg(caja);
}

QString NumeroPlano(double valor) {
    QString t = QString::number(valor, 'f', 6);
    // Zeros go only while a point is left, so "100.000000" ends as "100" and not "1".
    while (t.contains(u'.') && (t.endsWith(u'0') || t.endsWith(u'.')))
        t.chop(1);
    // A tiny negative such as -0.0000001 rounds to "-0.000000" and is cut to "-0".
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

}  // namespace vb
