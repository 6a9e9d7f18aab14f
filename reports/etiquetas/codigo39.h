#pragma once
// Code 39 as the labels print it: a text becomes the sequence of narrow
// modules of its symbol, or is refused whole.
//
// The text is upper-cased first; its characters must be among the 43 of
// Code 39 ("0"-"9", "A"-"Z", space, "-", ".", "$", "/", "+", "%"). A text
// with any other character ("*", "#", "Ñ") or an empty text is refused: a
// character left out of the bars would make "A*B" scan as "AB", which may be
// another article. No check character; start and stop "*"; a wide element
// is exactly two narrow ones; one narrow module of white before each
// character and two after the stop, so n characters take 13 n + 28 modules.

#include <QString>
#include <vector>

namespace codigo39 {

struct Codigo {
    QString texto;               // upper-cased, as printed under the bars
    std::vector<bool> modulos;   // true = black; empty when refused
    QString rechazados;          // the refused characters, each once, in order
    bool valido() const { return !modulos.empty(); }
};

Codigo codifica(const QString& texto);

// The bars and spaces of one character as nine widths (1 narrow, 2 wide),
// bar first; empty for a character outside the 43.
std::vector<int> elementos(QChar c);

// Modules of a text of n characters: 13 n + 28.
constexpr int modulosDe(int caracteres) { return 13 * caracteres + 28; }

}  // namespace codigo39
