#pragma once
// ColumnaTextos: the texts of one grid column, packed. A grid of 100,000
// rows holds over a million cells; one QString each (24 bytes plus a heap
// block) would cost most of the memory, so a column keeps its texts as UTF-8
// in one buffer with an 8-byte place per cell. An empty cell costs only its
// place. Rewriting a text longer than before leaves its old bytes unused;
// they are reclaimed when they make up half the buffer.
//
// A text may come as UTF-16, Latin-1 or UTF-8 (QAnyStringView): the usual
// ones are written by hand in one pass, so filling a long list costs little
// more than copying its bytes.

#include <QAnyStringView>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <string>
#include <vector>

namespace grid {

class ColumnaTextos {
public:
    int size() const { return int(m_sitios.size()); }
    QString texto(int fila) const;
    // The same as stored, valid until the column changes.
    QUtf8StringView utf8(int fila) const {
        const Sitio s = m_sitios[size_t(fila)];
        return QUtf8StringView(m_datos.data() + s.inicio, qsizetype(s.largo));
    }
    bool vacio(int fila) const { return m_sitios[size_t(fila)].largo == 0; }
    void fija(int fila, QAnyStringView texto);

    // `n` empty texts at `fila` (which may be size()).
    void inserta(int fila, int n);
    void quita(int fila, int n);
    void redimensiona(int filas);
    // Room for `filas` rows and `bytes` of text in all, so that a long fill
    // grows nothing as it goes.
    void reserva(int filas, size_t bytes = 0);
    // Every text empty; the number of rows stays.
    void vacia();
    // The rows from `desde` on take the order `origen` gives: the new row
    // desde + i holds what row desde + origen[i] held.
    void reordena(int desde, const std::vector<int>& origen);

private:
    struct Sitio {
        std::uint32_t inicio = 0;
        std::uint32_t largo = 0;
    };
    void compacta();

    std::vector<Sitio> m_sitios;
    std::string m_datos;
    size_t m_sobrante = 0;  // bytes of m_datos no cell points at
};

}  // namespace grid
