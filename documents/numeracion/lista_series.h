#pragma once
// The list the series dialog edits before saving it whole: the entries in
// display order and which one the edit box is replacing. Positions are
// 1-based, as the dialog counts them; `editada()` is -1 while the edit box
// holds a new series.

#include "documents/numeracion/series.h"

namespace series {

class ListaSeries {
public:
    enum class Resultado { Anadida, Duplicada, NombreNoSeguro };

    // The table's rows as they were read; back to a new, empty series.
    void carga(const QList<Entrada>& entradas);
    const QList<Entrada>& entradas() const { return m_entradas; }
    int cuenta() const { return int(m_entradas.size()); }
    const Entrada& entrada(int k) const { return m_entradas.at(k - 1); }

    int editada() const { return m_editada; }
    // The edit box holds a new series again.
    void nueva() { m_editada = -1; }
    // The edit box now replaces entry k.
    void edita(int k);

    // Adds the entry (replacing the edited one). A text equal, code for
    // code, to another entry is refused and so is a series that cannot be
    // part of a file name; either way the list stays as it was. The new
    // entry goes before the first entry whose text is greater in a plain
    // comparison of character codes. Marked as default, it takes the flag
    // from every other entry; unmarked, and no entry left marked, the
    // first entry becomes the default so that the list keeps one. After an
    // addition or a duplicate the edit box holds a new series.
    Resultado anade(const Entrada& nueva);

    // Removes entry k; no other entry becomes the default. The edit box
    // holds a new series.
    void borra(int k);

private:
    QList<Entrada> m_entradas;
    int m_editada = -1;
};

}  // namespace series
