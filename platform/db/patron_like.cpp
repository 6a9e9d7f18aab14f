#include "platform/db/patron_like.h"

#include "platform/db/texto_es.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace db {

namespace {

constexpr uint kVarios = 0xFFFFFFFFu;  // folds to more than one code point

// The fold of every code point of the Basic Multilingual Plane, as pliega()
// gives it for that character alone (kVarios where it gives more than one).
const std::vector<uint>& tablaPliegue() {
    static const std::vector<uint> tabla = [] {
        std::vector<uint> t(0x10000);
        for (uint c = 0; c < 0x10000; ++c) {
            if (c >= 0xD800 && c < 0xE000) {
                t[c] = c;
                continue;
            }
            const QString f = pliega(QString(QChar(char16_t(c))));
            t[c] = f.size() == 1 ? f.at(0).unicode() : kVarios;
        }
        return t;
    }();
    return tabla;
}

// Whether a code point outside ASCII folds to something that holds ASCII
// (the Kelvin sign to "k", the long s to "s") or to more than one letter:
// where a byte search for an ASCII text would go wrong.
const std::vector<bool>& pliegaAAscii() {
    static const std::vector<bool> tabla = [] {
        const std::vector<uint>& t = tablaPliegue();
        std::vector<bool> r(0x10000);
        for (uint c = 0x80; c < 0x10000; ++c)
            r[c] = t[c] == kVarios || t[c] < 0x80;
        return r;
    }();
    return tabla;
}

// Decodes and folds UTF-8 into `salida`; false for what needs the slow
// path: invalid UTF-8, a code point outside the BMP, one that folds to more.
bool pliegaUtf8(const unsigned char* p, qsizetype n, std::vector<uint>& salida) {
    const std::vector<uint>& tabla = tablaPliegue();
    if (salida.size() < size_t(n))
        salida.resize(size_t(n));
    uint* out = salida.data();
    size_t k = 0;
    for (qsizetype i = 0; i < n;) {
        const unsigned char b = p[i];
        uint c;
        if (b < 0x80) {
            out[k++] = b >= 'A' && b <= 'Z' ? uint(b) + 32 : uint(b);
            ++i;
            continue;
        }
        if ((b & 0xE0) == 0xC0 && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
            c = (uint(b & 0x1F) << 6) | (p[i + 1] & 0x3F);
            if (c < 0x80)
                return false;
            i += 2;
        } else if ((b & 0xF0) == 0xE0 && i + 2 < n && (p[i + 1] & 0xC0) == 0x80 && (p[i + 2] & 0xC0) == 0x80) {
            c = (uint(b & 0x0F) << 12) | (uint(p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F);
            if (c < 0x800 || (c >= 0xD800 && c < 0xE000))
                return false;
            i += 3;
        } else {
            return false;
        }
        const uint f = tabla[c];
        if (f == kVarios)
            return false;
        out[k++] = f;
    }
    salida.resize(k);
    return true;
}

// Whether `t` holds the bytes of `b` (not empty): each place its first byte
// is (the library's vector scan), the rest compared there. A row's text is
// short, and memmem's set-up for every row cost more than the search.
bool contieneBytes(const unsigned char* t, size_t n, const QByteArray& b) {
    const size_t m = size_t(b.size());
    if (m > n)
        return false;
    const auto* a = reinterpret_cast<const unsigned char*>(b.constData());
    const unsigned char* const fin = t + (n - m) + 1;  // one past the last place it can start
    for (const unsigned char* p = t; p < fin; ++p) {
        p = static_cast<const unsigned char*>(std::memchr(p, a[0], size_t(fin - p)));
        if (!p)
            return false;
        if (std::memcmp(p + 1, a + 1, m - 1) == 0)
            return true;
    }
    return false;
}

// An ASCII text (folded) inside UTF-8 bytes, letters compared without case.
// Nothing but ASCII bytes can equal its bytes, so this is exact as long as
// no letter of the bytes folds into ASCII (pliegaAAscii): nothing when one
// does, or when the bytes are not plain UTF-8. One pass folds the ASCII
// letters into a copy (every other byte made 0x80, which the text never
// holds) and checks the others; contieneBytes then finds the text.
std::optional<bool> contieneAscii(const unsigned char* p, qsizetype n, const QByteArray& buscado) {
    // No code point folds to more ASCII letters than its UTF-8 bytes ("ﬃ",
    // three bytes, to "ffi"), so a text of fewer bytes cannot hold it.
    if (n < buscado.size())
        return false;
    const std::vector<bool>& peligro = pliegaAAscii();
    thread_local std::string plegado;
    if (plegado.size() < size_t(n))
        plegado.resize(size_t(n));
    auto* out = reinterpret_cast<unsigned char*>(plegado.data());
    const auto continua = [](unsigned char c) { return (c & 0xC0) == 0x80; };
    constexpr std::uint64_t kAltos = 0x8080808080808080u;
    for (qsizetype i = 0; i < n;) {
        // Eight ASCII bytes folded at once: a byte's high bit after adding
        // 0x3F says it is at least "A", after adding 0x25 above "Z"; bytes
        // below 0x80 never carry into the next one.
        if (i + 8 <= n) {
            std::uint64_t w;
            std::memcpy(&w, p + i, 8);
            if ((w & kAltos) == 0) {
                const std::uint64_t mayuscula = (w + 0x3F3F3F3F3F3F3F3Fu) & ~(w + 0x2525252525252525u) & kAltos;
                w |= mayuscula >> 2;
                std::memcpy(out + i, &w, 8);
                i += 8;
                continue;
            }
        }
        const unsigned char b = p[i];
        if (b < 0x80) {
            out[i++] = b >= 'A' && b <= 'Z' ? static_cast<unsigned char>(b + 32) : b;
            continue;
        }
        int largo;
        uint c;
        if ((b & 0xE0) == 0xC0 && i + 1 < n && continua(p[i + 1])) {
            largo = 2;
            c = (uint(b & 0x1F) << 6) | (p[i + 1] & 0x3F);
        } else if ((b & 0xF0) == 0xE0 && i + 2 < n && continua(p[i + 1]) && continua(p[i + 2])) {
            largo = 3;
            c = (uint(b & 0x0F) << 12) | (uint(p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F);
        } else {
            return std::nullopt;
        }
        if (peligro[c])
            return std::nullopt;
        std::memset(out + i, 0x80, size_t(largo));
        i += largo;
    }
    return contieneBytes(out, size_t(n), buscado);
}

}  // namespace

PatronLike::PatronLike(const QString& patron, QChar escape) : m_patron(patron), m_utf8(patron.toUtf8()), m_escape(escape) {
    const QList<uint> letras = pliega(patron).toUcs4();
    const uint esc = escape.isNull() ? 0xFFFFFFFFu : pliega(QString(escape)).toUcs4().value(0);
    m_piezas.reserve(letras.size());
    for (qsizetype i = 0; i < letras.size(); ++i) {
        const uint c = letras.at(i);
        if (c == esc) {
            if (i + 1 >= letras.size()) {
                m_invalido = true;
                return;
            }
            m_piezas.push_back({Clase::Literal, char32_t(letras.at(++i))});
        } else if (c == '%') {
            if (m_piezas.empty() || m_piezas.back().clase != Clase::Cualquiera)
                m_piezas.push_back({Clase::Cualquiera, 0});
        } else if (c == '_') {
            m_piezas.push_back({Clase::Uno, 0});
        } else {
            m_piezas.push_back({Clase::Literal, char32_t(c)});
        }
    }
    const size_t m = m_piezas.size();
    if (m >= 3 && m_piezas.front().clase == Clase::Cualquiera && m_piezas.back().clase == Clase::Cualquiera) {
        m_esContiene = std::all_of(m_piezas.begin() + 1, m_piezas.end() - 1,
                                   [](const Pieza& p) { return p.clase == Clase::Literal; });
        if (m_esContiene)
            for (size_t i = 1; i + 1 < m; ++i)
                m_contiene.push_back(uint(m_piezas[i].letra));
        if (m_esContiene && std::all_of(m_contiene.begin(), m_contiene.end(), [](uint c) { return c < 0x80; }))
            for (uint c : m_contiene)
                m_contieneAscii.append(char(c));
    }
}

bool PatronLike::coincide(const QString& texto) const {
    if (m_invalido)
        return false;
    const QList<uint> s = pliega(texto).toUcs4();
    return casa(s.constData(), size_t(s.size()));
}

bool PatronLike::coincideUtf8(const char* texto, qsizetype bytes) const {
    if (m_invalido)
        return false;
    const auto* bytes8 = reinterpret_cast<const unsigned char*>(texto);
    if (!m_contieneAscii.isEmpty())
        if (const std::optional<bool> r = contieneAscii(bytes8, bytes, m_contieneAscii))
            return *r;
    thread_local std::vector<uint> s;
    if (!pliegaUtf8(reinterpret_cast<const unsigned char*>(texto), bytes, s))
        return coincide(QString::fromUtf8(texto, bytes));
    return casa(s.data(), s.size());
}

bool PatronLike::casa(const uint* s, size_t n) const {
    if (m_esContiene)
        return std::search(s, s + n, m_contiene.begin(), m_contiene.end()) != s + n;
    const size_t m = m_piezas.size();
    size_t p = 0;
    size_t t = 0;
    size_t comodinP = size_t(-1);  // last "%" seen, and where its run began
    size_t comodinT = 0;
    // Greedy matching that backtracks to the last "%": enough for LIKE,
    // whose only repetition is "%".
    while (t < n) {
        if (p < m && (m_piezas[p].clase == Clase::Uno ||
                      (m_piezas[p].clase == Clase::Literal && m_piezas[p].letra == s[t]))) {
            ++p;
            ++t;
        } else if (p < m && m_piezas[p].clase == Clase::Cualquiera) {
            comodinP = p++;
            comodinT = t;
        } else if (comodinP != size_t(-1)) {
            p = comodinP + 1;
            t = ++comodinT;
        } else {
            return false;
        }
    }
    while (p < m && m_piezas[p].clase == Clase::Cualquiera)
        ++p;
    return p == m;
}

}  // namespace db
