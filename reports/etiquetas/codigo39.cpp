/*
 * Turns a text into the black and white modules of its Code 39 symbol. codifica looks up the
 * widths of each upper-cased character through elementos, and lays them down with anade between a
 * start and a stop only when none was refused.
 */
#include "reports/etiquetas/codigo39.h"

namespace codigo39 {

namespace {

// The published Code 39 table: nine elements, bar first, N narrow, W wide.
struct Patron {
    char caracter;
    const char* elementos;
};
constexpr Patron kPatrones[] = {
    {'0', "NNNWWNWNN"}, {'1', "WNNWNNNNW"}, {'2', "NNWWNNNNW"}, {'3', "WNWWNNNNN"}, {'4', "NNNWWNNNW"},
    {'5', "WNNWWNNNN"}, {'6', "NNWWWNNNN"}, {'7', "NNNWNNWNW"}, {'8', "WNNWNNWNN"}, {'9', "NNWWNNWNN"},
    {'A', "WNNNNWNNW"}, {'B', "NNWNNWNNW"}, {'C', "WNWNNWNNN"}, {'D', "NNNNWWNNW"}, {'E', "WNNNWWNNN"},
    {'F', "NNWNWWNNN"}, {'G', "NNNNNWWNW"}, {'H', "WNNNNWWNN"}, {'I', "NNWNNWWNN"}, {'J', "NNNNWWWNN"},
    {'K', "WNNNNNNWW"}, {'L', "NNWNNNNWW"}, {'M', "WNWNNNNWN"}, {'N', "NNNNWNNWW"}, {'O', "WNNNWNNWN"},
    {'P', "NNWNWNNWN"}, {'Q', "NNNNNNWWW"}, {'R', "WNNNNNWWN"}, {'S', "NNWNNNWWN"}, {'T', "NNNNWNWWN"},
    {'U', "WWNNNNNNW"}, {'V', "NWWNNNNNW"}, {'W', "WWWNNNNNN"}, {'X', "NWNNWNNNW"}, {'Y', "WWNNWNNNN"},
    {'Z', "NWWNWNNNN"}, {'-', "NWNNNNWNW"}, {'.', "WWNNNNWNN"}, {' ', "NWWNNNWNN"}, {'$', "NWNWNWNNN"},
    {'/', "NWNWNNNWN"}, {'+', "NWNNNWNWN"}, {'%', "NNNWNWNWN"},
};
constexpr const char* kInicioFin = "NWNNWNWNN";  // "*"

// 'A', "WNNNNWNNW", gives 2 1 1 1 1 2 1 1 2, which is 12 modules.
std::vector<int> deTexto(const char* e) {
    std::vector<int> r;
    for (const char* p = e; *p; ++p)
        r.push_back(*p == 'W' ? 2 : 1);
    return r;
}

// Even positions are bars and odd ones spaces, so the colour comes from the index alone. With its
// gap a character takes 13 modules.
void anade(std::vector<bool>& m, const std::vector<int>& e) {
    m.push_back(false);  // the gap before the character
    for (size_t i = 0; i < e.size(); ++i)
        for (int k = 0; k < e[i]; ++k)
            m.push_back(i % 2 == 0);
}

}  // namespace

std::vector<int> elementos(QChar c) {
    for (const Patron& p : kPatrones)
        if (c == QLatin1Char(p.caracter))
            return deTexto(p.elementos);
    return {};
}

Codigo codifica(const QString& texto) {
    Codigo r;
    r.texto = texto.toUpper();
    std::vector<std::vector<int>> caracteres;
    for (const QChar c : r.texto) {
        std::vector<int> e = elementos(c);
        if (e.empty()) {
            // The loop goes on after a refusal, so that one pass collects every refused character.
            if (!r.rechazados.contains(c))
                r.rechazados += c;
        } else {
            caracteres.push_back(std::move(e));
        }
    }
    // The modules are still empty here, which is what makes valido() false.
    if (r.texto.isEmpty() || !r.rechazados.isEmpty())
        return r;
    const std::vector<int> extremo = deTexto(kInicioFin);
    // Start, stop and n characters take 13 (n + 2), and the two white modules below make 13 n +
    // 28: "A1" takes 54.
    r.modulos.reserve(size_t(modulosDe(int(r.texto.size()))));
    anade(r.modulos, extremo);
    for (const std::vector<int>& e : caracteres)
        anade(r.modulos, e);
    anade(r.modulos, extremo);
    r.modulos.push_back(false);  // the white module after the stop
    r.modulos.push_back(false);  // and one more width of background
    return r;
}

}  // namespace codigo39
