#include "platform/grid/columna_textos.h"

#include <QStringEncoder>
#include <algorithm>

namespace grid {

QString ColumnaTextos::texto(int fila) const {
    const Sitio s = m_sitios[size_t(fila)];
    return s.largo ? QString::fromUtf8(m_datos.data() + s.inicio, qsizetype(s.largo)) : QString();
}

void ColumnaTextos::fija(int fila, QStringView texto) {
    Sitio& s = m_sitios[size_t(fila)];
    m_sobrante += s.largo;
    s = Sitio();
    if (texto.isEmpty()) {
        compacta();
        return;
    }
    QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    const size_t antes = m_datos.size();
    m_datos.resize(antes + size_t(utf8.requiredSpace(texto.size())));
    char* fin = utf8.appendToBuffer(m_datos.data() + antes, texto);
    m_datos.resize(size_t(fin - m_datos.data()));
    s.inicio = std::uint32_t(antes);
    s.largo = std::uint32_t(m_datos.size() - antes);
    compacta();
}

void ColumnaTextos::inserta(int fila, int n) {
    m_sitios.insert(m_sitios.begin() + fila, size_t(n), Sitio());
}

void ColumnaTextos::quita(int fila, int n) {
    const auto desde = m_sitios.begin() + fila;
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

void ColumnaTextos::vacia() {
    std::fill(m_sitios.begin(), m_sitios.end(), Sitio());
    m_datos.clear();
    m_datos.shrink_to_fit();
    m_sobrante = 0;
}

void ColumnaTextos::reordena(int desde, const std::vector<int>& origen) {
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
    if (m_sobrante < kMinimo || m_sobrante * 2 < m_datos.size())
        return;
    std::string nuevos;
    nuevos.reserve(m_datos.size() - m_sobrante);
    for (Sitio& s : m_sitios) {
        if (!s.largo)
            continue;
        const auto inicio = std::uint32_t(nuevos.size());
        nuevos.append(m_datos, s.inicio, s.largo);
        s.inicio = inicio;
    }
    m_datos = std::move(nuevos);
    m_sobrante = 0;
}

}  // namespace grid
