/*
 * Stores a column's texts as UTF-8 in one shared buffer, with a start and a length per row.
 * Writing a cell appends its new bytes and counts the old ones as unused; inserting, removing and
 * reordering rows touch only the places. The lengths of all places plus m_sobrante add up to the
 * buffer's size, and compacta relies on that sum to decide when to copy and how much to reserve.
 */
#include "platform/grid/columna_textos.h"

#include <QStringEncoder>
#include <algorithm>
#include <cstring>
#include <type_traits>

namespace grid {

// Decodes a fresh QString at each call; an empty cell gives a null one.
QString ColumnaTextos::texto(int fila) const {
    const Sitio s = m_sitios[size_t(fila)];
    return s.largo ? QString::fromUtf8(m_datos.data() + s.inicio, qsizetype(s.largo)) : QString();
}

namespace {

// Qt's own encoder, for text with a lone surrogate (it writes the
// replacement character in its place).
void anadeConQt(std::string& datos, QStringView texto) {
    // Stateless, so a high surrogate at the end of the text is not held back for a following call.
    QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    const size_t antes = datos.size();
    // requiredSpace is an upper bound; the buffer is cut to the bytes really written below.
    datos.resize(antes + size_t(utf8.requiredSpace(texto.size())));
    char* fin = utf8.appendToBuffer(datos.data() + antes, texto);
    datos.resize(size_t(fin - datos.data()));
}

// UTF-16 as UTF-8: its length counted first, then written in place. The
// ASCII start of it (most of a list's texts) is counted four units at once.
void anadeUtf16(std::string& datos, QStringView texto) {
    const char16_t* p = texto.utf16();
    const qsizetype n = texto.size();
    qsizetype i = 0;
    for (std::uint64_t cuatro; i + 4 <= n; i += 4) {
        // memcpy reads four units without asking for 8-byte alignment.
        std::memcpy(&cuatro, p + i, sizeof cuatro);
        // The mask covers bits 7 to 15 of each unit, so any unit of 0x80 or more stops the run:
        // 0xE9 leaves 0x80.
        if (cuatro & 0xFF80FF80FF80FF80u)
            break;
    }
    // Each unit passed so far is ASCII and takes one byte.
    size_t largo = size_t(i);
    for (; i < n; ++i) {
        const char16_t c = p[i];
        if (c < 0x80) {
            largo += 1;
        } else if (c < 0x800) {
            largo += 2;
        } else if (!QChar::isSurrogate(c)) {
            largo += 3;
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            // A pair is two units but one character of four bytes, so its low half is skipped.
            largo += 4;
            ++i;
        } else {
            // Nothing has been written yet, so the whole text can go to Qt's encoder.
            anadeConQt(datos, texto);
            return;
        }
    }
    const size_t antes = datos.size();
    datos.resize(antes + largo);
    auto* q = reinterpret_cast<unsigned char*>(datos.data() + antes);
    // Any unit that is not ASCII adds more than one byte, so equal counts mean pure ASCII.
    if (largo == size_t(n)) {
        for (qsizetype i = 0; i < n; ++i)
            q[i] = static_cast<unsigned char>(p[i]);
        return;
    }
    // The count has already turned away lone surrogates, so a surrogate met here has its partner
    // at i + 1. The bytes written must match the count exactly: 0x20AC becomes E2 82 AC.
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t c = p[i];
        if (c < 0x80) {
            *q++ = static_cast<unsigned char>(c);
        } else if (c < 0x800) {
            *q++ = static_cast<unsigned char>(0xC0 | (c >> 6));
            *q++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else if (!QChar::isSurrogate(c)) {
            *q++ = static_cast<unsigned char>(0xE0 | (c >> 12));
            *q++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            *q++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else {
            const char32_t u = QChar::surrogateToUcs4(p[i], p[i + 1]);
            ++i;
            *q++ = static_cast<unsigned char>(0xF0 | (u >> 18));
            *q++ = static_cast<unsigned char>(0x80 | ((u >> 12) & 0x3F));
            *q++ = static_cast<unsigned char>(0x80 | ((u >> 6) & 0x3F));
            *q++ = static_cast<unsigned char>(0x80 | (u & 0x3F));
        }
    }
}

void anadeLatin1(std::string& datos, QLatin1StringView texto) {
    size_t largo = size_t(texto.size());
    // A byte of 0x80 or more takes two in UTF-8, and its top bit adds that one: 0xF1 becomes C3
    // B1.
    for (const char c : texto)
        largo += static_cast<unsigned char>(c) >> 7;
    if (largo == size_t(texto.size())) {
        datos.append(texto.data(), size_t(texto.size()));
        return;
    }
    const size_t antes = datos.size();
    datos.resize(antes + largo);
    auto* q = reinterpret_cast<unsigned char*>(datos.data() + antes);
    for (const char letra : texto) {
        const auto c = static_cast<unsigned char>(letra);
        if (c < 0x80) {
            *q++ = c;
        } else {
            *q++ = static_cast<unsigned char>(0xC0 | (c >> 6));
            *q++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        }
    }
}

}  // namespace

void ColumnaTextos::fija(int fila, QAnyStringView texto) {
    Sitio& s = m_sitios[size_t(fila)];
    // The old bytes are left behind even when the new text is shorter or the same.
    m_sobrante += s.largo;
    s = Sitio();
    if (texto.isEmpty()) {
        compacta();
        return;
    }
    const size_t antes = m_datos.size();
    // UTF-8 input is copied as it comes, without a check of its validity.
    texto.visit([this](auto v) {
        using Vista = decltype(v);
        if constexpr (std::is_same_v<Vista, QStringView>)
            anadeUtf16(m_datos, v);
        else if constexpr (std::is_same_v<Vista, QLatin1StringView>)
            anadeLatin1(m_datos, v);
        else
            m_datos.append(reinterpret_cast<const char*>(v.data()), size_t(v.size()));
    });
    // Places are 32 bits wide, so a column's buffer has to stay under 4 GiB.
    s.inicio = std::uint32_t(antes);
    s.largo = std::uint32_t(m_datos.size() - antes);
    // Only after the place is set: compacta keeps just the bytes that places point at, and would
    // drop the new text otherwise.
    compacta();
}

void ColumnaTextos::inserta(int fila, int n) {
    if (fila == size() && n == 1)
        m_sitios.emplace_back();  // a fill row by row
    else if (fila == size())
        m_sitios.resize(m_sitios.size() + size_t(n));
    else
        m_sitios.insert(m_sitios.begin() + fila, size_t(n), Sitio());
}

void ColumnaTextos::quita(int fila, int n) {
    const auto desde = m_sitios.begin() + fila;
    // The lengths are needed before the places go.
    for (auto it = desde; it != desde + n; ++it)
        m_sobrante += it->largo;
    m_sitios.erase(desde, desde + n);
    compacta();
}

void ColumnaTextos::redimensiona(int filas) {
    if (filas < size())
        quita(filas, size() - filas);
    else
        m_sitios.resize(size_t(filas));
}

void ColumnaTextos::reserva(int filas, size_t bytes) {
    m_sitios.reserve(size_t(filas));
    m_datos.reserve(bytes);
}

void ColumnaTextos::vacia() {
    std::fill(m_sitios.begin(), m_sitios.end(), Sitio());
    m_datos.clear();
    // clear alone would keep the capacity of a long list.
    m_datos.shrink_to_fit();
    m_sobrante = 0;
}

void ColumnaTextos::reordena(int desde, const std::vector<int>& origen) {
    // Built aside, since a place may be needed after its row has been overwritten. With desde 1
    // and origen {2, 0, 1}, row 1 takes what row 3 held.
    std::vector<Sitio> nuevos(origen.size());
    for (size_t i = 0; i < origen.size(); ++i)
        nuevos[i] = m_sitios[size_t(desde + origen[i])];
    std::copy(nuevos.begin(), nuevos.end(), m_sitios.begin() + desde);
}

// Copies the texts in use to a new buffer once half the old one is unused
// (and that half is worth the copy), so rewriting cells cannot grow it
// without bound.
void ColumnaTextos::compacta() {
    constexpr size_t kMinimo = 64 * 1024;
    // With 100 KiB unused of 250 nothing happens; with 150 of 250 the other 100 KiB are copied.
    if (m_sobrante < kMinimo || m_sobrante * 2 < m_datos.size())
        return;
    std::string nuevos;
    nuevos.reserve(m_datos.size() - m_sobrante);
    for (Sitio& s : m_sitios) {
        if (!s.largo)
            continue;
        const auto inicio = std::uint32_t(nuevos.size());
        // The texts end up in row order, whatever order they were written in.
        nuevos.append(m_datos, s.inicio, s.largo);
        s.inicio = inicio;
    }
    m_datos = std::move(nuevos);
    m_sobrante = 0;
}

}  // namespace grid
