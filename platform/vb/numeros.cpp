#include "platform/vb/numeros.h"

#include "platform/vb/decimal.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace vb {

using detalle::Decimal;
using detalle::Redondeo;

namespace {

constexpr int kDigitosDouble = 15;
constexpr int kDigitosSingle = 7;

// "%.Ng" of a value that is the Double nearest a decimal of at most four
// places (an amount, a price, a quantity), written without the rounding to
// a precision: that decimal is what the rounding gives, as it has fewer
// than N digits and no other decimal of four places is as near the value
// (the Double's steps are far finer there). Its end in `buf`, or null for
// any other value (then the rounding decides).
const char* generalDecimal(double valor, int significativas, char* buf) {
    constexpr double kEscala = 10000;
    if (significativas < 15 || !(std::fabs(valor) >= 1e-4 && std::fabs(valor) < 1e10))
        return nullptr;
    const long long m = std::llround(valor * kEscala);
    if (double(m) / kEscala != valor)
        return nullptr;
    char* q = buf;
    unsigned long long a = m < 0 ? 0ULL - static_cast<unsigned long long>(m) : static_cast<unsigned long long>(m);
    if (m < 0)
        *q++ = '-';
    q = std::to_chars(q, q + 24, a / 10000).ptr;
    unsigned long long decimales = a % 10000;
    if (decimales == 0)
        return q;
    *q++ = '.';
    for (unsigned long long d = 1000; decimales != 0; d /= 10) {
        *q++ = char('0' + decimales / d);
        decimales %= d;
    }
    return q;
}

// A Single from 1 up to 10^7 in the general form by integer arithmetic,
// as to_chars writes it: its 7 significant digits are v * 10^d rounded half
// to even, d being 7 less its digits before the point. A Single holds 24
// bits and 10^d is at most 10^6 < 2^20, so that product is exact in a double
// and its rounding the correct one. False for any other value, or when the
// rounding carries to 10^7 (the exponent form).
bool generalSingle(double valor, char punto, db::TextoCorto* r) {
    const double absoluto = std::fabs(valor);
    if (!(absoluto >= 1.0 && absoluto < 1e7) || double(float(valor)) != valor)
        return false;
    static constexpr double kPotencias[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7};
    int enteras = 1;
    while (absoluto >= kPotencias[enteras])
        ++enteras;
    const double cifras = std::nearbyint(absoluto * kPotencias[7 - enteras]);
    if (cifras >= 1e7)
        return false;
    char digitos[7];
    for (auto n = std::uint32_t(cifras), i = 7u; i-- > 0; n /= 10)
        digitos[i] = char('0' + n % 10);
    int ultima = 7;
    while (ultima > enteras && digitos[ultima - 1] == '0')
        --ultima;
    char* q = r->letras;
    if (valor < 0)
        *q++ = '-';
    q = std::copy(digitos, digitos + enteras, q);
    if (ultima > enteras) {
        *q++ = punto;
        q = std::copy(digitos + enteras, digitos + ultima, q);
    }
    r->largo = int(q - r->letras);
    return true;
}

// The general number form: fixed digits, or d.dddE+XX when the exponent is
// below -4 or reaches the number of significant digits. That is printf's
// "%.Ng" (correctly rounded, trailing zeros dropped) with the runtime's
// exponent letter and point, in one call: lists write it for every row,
// without a text of its own.
db::TextoCorto formaGeneral(double valor, int significativas, char punto, bool ceroInicial) {
    db::TextoCorto r;
    if (!std::isfinite(valor) || valor == 0.0) {
        r.letras[r.largo++] = '0';
        return r;
    }
    // Amounts of a list, a Single a row, mostly lie there.
    if (significativas == kDigitosSingle && generalSingle(valor, punto, &r))
        return r;
    char buf[64];
    const char* fin = generalDecimal(valor, significativas, buf);
    if (!fin)
        fin = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::general, significativas).ptr;
    char* q = r.letras;
    for (const char* p = buf; p < fin; ++p) {
        const char c = *p;
        if (c == '.')
            *q++ = punto;
        else if (c == 'e')
            *q++ = 'E';
        else if (c == '0' && !ceroInicial && (p == buf || (p == buf + 1 && buf[0] == '-')) && p + 1 < fin &&
                 p[1] == '.')
            continue;  // " .5" without its leading zero
        else
            *q++ = c;
    }
    r.largo = int(q - r.letras);
    return r;
}

QString texto(const db::TextoCorto& t) {
    return QString(t.vista());
}

// CStr of a Double with `punto` for its point.
db::TextoCorto formaCStr(double valor, char punto) {
    // A whole number below 15 digits is its digits (counts, codes, stock).
    if (std::fabs(valor) < 1e15 && valor == std::trunc(valor)) {
        db::TextoCorto r;
        r.largo = int(std::to_chars(r.letras, r.letras + sizeof r.letras, qint64(valor)).ptr - r.letras);
        return r;
    }
    return formaGeneral(valor, kDigitosDouble, punto, true);
}

QString conSigno(const QString& general) {
    return general.startsWith(u'-') ? general : QLatin1Char(' ') + general;
}

bool esBlancoVal(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool esDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

int valorDigito(QChar c, int base) {
    int v = -1;
    if (c >= u'0' && c <= u'9')
        v = c.unicode() - u'0';
    else if (c >= u'a' && c <= u'f')
        v = c.unicode() - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        v = c.unicode() - u'A' + 10;
    return v < base ? v : -1;
}

// Digits of base 16 or 8 from position i; false on overflow beyond 32 bits.
// Up to &HFFFF (&O177777) the value is a 16-bit integer, as the old runtime
// typed such literals.
bool leeBase(const QString& s, qsizetype i, int base, bool todo, double* valor) {
    unsigned long long v = 0;
    qsizetype n = 0;
    for (; i < s.size(); ++i, ++n) {
        const int d = valorDigito(s.at(i), base);
        if (d < 0)
            break;
        v = v * base + d;
        if (v > 0xFFFFFFFFull)
            return false;
    }
    if (todo && (n == 0 || i != s.size()))
        return false;
    if (v <= 0xFFFF)
        *valor = double(static_cast<qint16>(static_cast<quint16>(v)));
    else
        *valor = double(static_cast<qint32>(static_cast<quint32>(v)));
    return true;
}

double desdeTexto(const std::string& texto, bool* ok) {
    double v = 0;
    const auto res = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    *ok = res.ec == std::errc() && std::isfinite(v);
    return *ok ? v : 0.0;
}

// The regional reading. Accepts: blanks around, a sign before (blanks may
// follow it) or after the number, or parentheses for a negative; digits with
// "." thousands separators; "," and decimals; an exponent E or D.
bool leeRegional(const QString& texto, double* valor) {
    const QString s = texto.trimmed();
    if (s.isEmpty())
        return false;
    if (s.startsWith(u'&')) {
        if (s.size() > 1 && (s.at(1) == u'H' || s.at(1) == u'h'))
            return leeBase(s, 2, 16, true, valor);
        if (s.size() > 1 && (s.at(1) == u'O' || s.at(1) == u'o'))
            return leeBase(s, 2, 8, true, valor);
        return leeBase(s, 1, 8, true, valor);
    }
    qsizetype i = 0;
    qsizetype fin = s.size();
    bool negativo = false;
    if (s.startsWith(u'(') && s.endsWith(u')')) {
        negativo = true;
        ++i;
        --fin;
    }
    auto saltaBlancos = [&] {
        while (i < fin && (s.at(i) == u' ' || s.at(i) == u'\t'))
            ++i;
    };
    saltaBlancos();
    if (i < fin && (s.at(i) == u'+' || s.at(i) == u'-')) {
        if (negativo)
            return false;
        negativo = s.at(i) == u'-';
        ++i;
        saltaBlancos();
    } else if (!negativo && fin - i > 1 && (s.at(fin - 1) == u'-' || s.at(fin - 1) == u'+')) {
        negativo = s.at(fin - 1) == u'-';
        --fin;
        while (fin > i && (s.at(fin - 1) == u' ' || s.at(fin - 1) == u'\t'))
            --fin;
    }
    std::string numero;
    int digitos = 0;
    for (; i < fin; ++i) {
        const QChar c = s.at(i);
        if (esDigito(c)) {
            numero.push_back(char(c.unicode()));
            ++digitos;
        } else if (c == u'.' && digitos > 0) {
            // thousands separator: no value of its own
        } else {
            break;
        }
    }
    if (i < fin && s.at(i) == u',') {
        numero.push_back('.');
        for (++i; i < fin && esDigito(s.at(i)); ++i) {
            numero.push_back(char(s.at(i).unicode()));
            ++digitos;
        }
    }
    if (digitos == 0)
        return false;
    if (i < fin && QStringLiteral("eEdD").contains(s.at(i))) {
        numero.push_back('e');
        ++i;
        if (i < fin && (s.at(i) == u'+' || s.at(i) == u'-'))
            numero.push_back(char(s.at(i++).unicode()));
        int exp = 0;
        for (; i < fin && esDigito(s.at(i)); ++i, ++exp)
            numero.push_back(char(s.at(i).unicode()));
        if (exp == 0)
            return false;
    }
    if (i != fin)
        return false;
    bool ok = false;
    const double v = desdeTexto(numero, &ok);
    if (!ok)
        return false;
    *valor = negativo ? -v : v;
    return true;
}

int aEntero(double valor, double minimo, double maximo, bool* ok) {
    const double r = std::nearbyint(valor);  // default mode: halves to even
    const bool dentro = std::isfinite(r) && r >= minimo && r <= maximo;
    if (ok)
        *ok = dentro;
    return dentro ? int(r) : 0;
}

// Up to 15 digits make a whole number exact in a double and their decimals
// a power of ten exact too, so one division is the correctly rounded
// reading, the one the general reading below makes.
template <typename Letra> std::optional<double> leeSencillo(const Letra* t, qsizetype n, bool coma) {
    static constexpr double kPotencias[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qsizetype i = n > 0 && t[0] == '-' ? 1 : 0;
    const bool negativo = i == 1;
    std::uint64_t numero = 0;
    int digitos = 0, decimales = 0;
    bool punto = false;
    for (; i < n; ++i) {
        const unsigned c = unsigned(t[i]);
        if (c >= '0' && c <= '9') {
            if (++digitos > kDigitosDouble)
                return std::nullopt;
            numero = numero * 10 + (c - '0');
            decimales += punto;
        } else if ((c == '.' || (coma && c == ',')) && !punto) {
            punto = true;
        } else {
            return std::nullopt;
        }
    }
    if (digitos == 0)
        return std::nullopt;
    const double v = double(numero) / kPotencias[decimales];
    return negativo ? -v : v;
}

}  // namespace

std::optional<double> decimalSencillo(QStringView texto, bool coma) {
    return leeSencillo(texto.utf16(), texto.size(), coma);
}

std::optional<double> decimalSencillo(QByteArrayView utf8, bool coma) {
    return leeSencillo(reinterpret_cast<const unsigned char*>(utf8.data()), utf8.size(), coma);
}

double Val(const QString& texto) {
    if (const std::optional<double> v = decimalSencillo(texto))  // the texts amounts are written in
        return *v;
    QString s;
    s.reserve(texto.size());
    for (QChar c : texto)
        if (!esBlancoVal(c))
            s.append(c);
    if (s.startsWith(u'&')) {
        double v = 0;
        bool bien;
        if (s.size() > 1 && (s.at(1) == u'H' || s.at(1) == u'h'))
            bien = leeBase(s, 2, 16, false, &v);
        else if (s.size() > 1 && (s.at(1) == u'O' || s.at(1) == u'o'))
            bien = leeBase(s, 2, 8, false, &v);
        else
            bien = leeBase(s, 1, 8, false, &v);
        return bien ? v : 0.0;
    }
    qsizetype i = 0;
    std::string numero;
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-')) {
        if (s.at(i) == u'-')
            numero.push_back('-');
        ++i;
    }
    int digitos = 0;
    for (; i < s.size() && esDigito(s.at(i)); ++i, ++digitos)
        numero.push_back(char(s.at(i).unicode()));
    if (i < s.size() && s.at(i) == u'.') {
        numero.push_back('.');
        for (++i; i < s.size() && esDigito(s.at(i)); ++i, ++digitos)
            numero.push_back(char(s.at(i).unicode()));
    }
    if (digitos == 0)
        return 0.0;
    if (i < s.size() && QStringLiteral("eEdD").contains(s.at(i))) {
        qsizetype j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s.at(j) == u'+' || s.at(j) == u'-'))
            exp.push_back(char(s.at(j++).unicode()));
        const qsizetype inicio = j;
        for (; j < s.size() && esDigito(s.at(j)); ++j)
            exp.push_back(char(s.at(j).unicode()));
        if (j > inicio)
            numero += exp;
    }
    if (numero.front() == '.' || (numero.front() == '-' && numero.size() > 1 && numero[1] == '.'))
        numero.insert(numero.front() == '-' ? 1 : 0, "0");
    bool ok = false;
    return desdeTexto(numero, &ok);
}

QString Str(double valor) {
    return conSigno(texto(formaGeneral(valor, kDigitosDouble, '.', false)));
}

QString Str(float valor) {
    return conSigno(texto(formaGeneral(valor, kDigitosSingle, '.', false)));
}

db::TextoCorto CStrCorto(double valor) {
    return formaCStr(valor, ',');
}

QString CStr(double valor) {
    return texto(CStrCorto(valor));
}

QString CStr(float valor) {
    return texto(formaGeneral(valor, kDigitosSingle, ',', true));
}

QString CStrPunto(double valor) {
    return texto(formaCStr(valor, '.'));
}

QString CStrPunto(float valor) {
    return texto(CStrPuntoCorto(valor));
}

db::TextoCorto CStrPuntoCorto(float valor) {
    return formaGeneral(valor, kDigitosSingle, '.', true);
}

bool IsNumeric(const QString& texto) {
    double v;
    return leeRegional(texto, &v);
}

double CDbl(const QString& texto, bool* ok) {
    double v = 0;
    const bool bien = leeRegional(texto, &v);
    if (ok)
        *ok = bien;
    return bien ? v : 0.0;
}

float CSng(const QString& texto, bool* ok) {
    bool bien = false;
    const double v = CDbl(texto, &bien);
    bien = bien && std::fabs(v) <= 3.402823466e38;
    if (ok)
        *ok = bien;
    return bien ? float(v) : 0.0f;
}

int CInt(double valor, bool* ok) {
    return aEntero(valor, -32768, 32767, ok);
}

int CLng(double valor, bool* ok) {
    return aEntero(valor, INT_MIN, INT_MAX, ok);
}

int CByte(double valor, bool* ok) {
    return aEntero(valor, 0, 255, ok);
}

int CInt(const QString& texto, bool* ok) {
    bool bien = false;
    const double v = CDbl(texto, &bien);
    const int r = CInt(v, ok);
    if (ok)
        *ok = *ok && bien;
    return r;
}

int CLng(const QString& texto, bool* ok) {
    bool bien = false;
    const double v = CDbl(texto, &bien);
    const int r = CLng(v, ok);
    if (ok)
        *ok = *ok && bien;
    return r;
}

double Round(double valor, int decimales) {
    if (!std::isfinite(valor))
        return valor;
    Decimal d = Decimal::de(valor, kDigitosDouble);
    d.redondea(std::max(0, decimales), Redondeo::AlPar);
    return d.aDouble() + 0.0;  // no negative zero
}

double Int(double valor) {
    return std::floor(valor);
}

double Fix(double valor) {
    return std::trunc(valor);
}

QString Hex(long long valor) {
    const quint64 v = valor < 0 ? quint64(quint32(qint32(valor))) : quint64(valor);
    return QString::number(v, 16).toUpper();
}

}  // namespace vb
