// Sorting the rows of a Rejilla below its fixed rows.

#include "platform/grid/modelo_rejilla.h"
#include "platform/grid/numeros_rejilla.h"
#include "platform/grid/rejilla.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>
#include <optional>

namespace {

// Texts are compared as the shop reads them: Spanish order, accents after
// their plain letter, "ñ" after "n".
QCollator cotejador(bool distingueMayusculas) {
    QCollator c(QLocale(QLocale::Spanish, QLocale::Spain));
    c.setCaseSensitivity(distingueMayusculas ? Qt::CaseSensitive : Qt::CaseInsensitive);
    c.setNumericMode(false);
    return c;
}

// One cell's sort key: its text and, when that reads as a number, its value. Keys are built once
// per cell before sorting, so no comparison has to parse a text again.
struct Clave {
    QString texto;
    std::optional<double> numero;
};

// Negative, zero or positive as a goes before, with or after b, ascending.
int compara(const Clave& a, const Clave& b, int orden, const QCollator& cot) {
    const bool numerico = orden == Rejilla::NumericoAscendente || orden == Rejilla::NumericoDescendente;
    const bool generico = orden == Rejilla::GenericoAscendente || orden == Rejilla::GenericoDescendente;
    // With two numbers the values decide, so 9 goes before 10, where text order would put "10"
    // first. A generic order with a text on either side falls through to the rules below.
    if (numerico || (generico && a.numero && b.numero)) {
        if (a.numero && b.numero)
            return *a.numero < *b.numero ? -1 : *a.numero > *b.numero ? 1 : 0;
        if (a.numero != b.numero)
            return a.numero ? 1 : -1;  // texts that are no number go first
        if (numerico)
            return 0;
    }
    if (generico && (a.numero.has_value() != b.numero.has_value()))
        return a.numero ? -1 : 1;  // numbers before texts
    return cot.compare(a.texto, b.texto);
}

}  // namespace

bool Rejilla::Sort(int orden) {
    if (orden < GenericoAscendente || orden > TextoDescendente)
        return false;
    // The selection may run leftwards: columns 4 to 2 sort as 2 to 4, with the leftmost as the
    // main key.
    const int desde = std::max(std::min(m_columna, m_columnaSel), 0);
    const int hasta = std::min(std::max(m_columna, m_columnaSel), Cols() - 1);
    if (desde > hasta)
        return false;

    // Even order values are taken as descending, so the numbering of the orders must keep that
    // parity.
    const bool descendente = orden % 2 == 0;
    const QCollator cot = cotejador(orden == TextoAscendente || orden == TextoDescendente);
    const int primera = FixedRows();
    const int filas = Rows() - primera;
    if (filas < 2)
        return true;

    std::vector<std::vector<Clave>> claves(static_cast<size_t>(filas));
    for (int i = 0; i < filas; ++i)
        for (int c = desde; c <= hasta; ++c) {
            const QString t = TextMatrix(primera + i, c);
            claves[size_t(i)].push_back({t, grid::valorNumerico(t)});
        }
    std::vector<int> sitio(static_cast<size_t>(filas));
    std::iota(sitio.begin(), sitio.end(), 0);
    // Positions are sorted, not rows: sitio[k] ends up holding the old offset, below the fixed
    // rows, of the row due at k. Descending flips each comparison instead of reversing the result,
    // so rows equal in all the sorted columns keep their order.
    std::stable_sort(sitio.begin(), sitio.end(), [&](int a, int b) {
        for (size_t k = 0; k < claves[size_t(a)].size(); ++k) {
            const int r = compara(claves[size_t(a)][k], claves[size_t(b)][k], orden, cot);
            if (r != 0)
                return descendente ? r > 0 : r < 0;
        }
        return false;
    });

    // Whole rows move, with their looks.
    m_modelo->reordena(primera, sitio);
    return true;
}

bool Rejilla::ordena(int columna, int orden) {
    if (columna < 0 || columna >= Cols())
        return false;
    // Sort takes its columns from the current selection, so columna is put there for the call and
    // the selection is restored whether it succeeds or not.
    const int fila = m_fila, columnaActual = m_columna, filaSel = m_filaSel, columnaSel = m_columnaSel;
    m_columna = m_columnaSel = columna;
    const bool hecho = Sort(orden);
    m_fila = fila;
    m_columna = columnaActual;
    m_filaSel = filaSel;
    m_columnaSel = columnaSel;
    return hecho;
}
