#pragma once
// TextoCorto: a short text (a day, a number) written into room of its own,
// without a QString: a list that writes one for each of its rows hands it
// on as it is (the grid takes it as Latin-1).

#include <QLatin1StringView>

namespace db {

struct TextoCorto {
    char letras[40];
    int largo = 0;
    QLatin1StringView vista() const { return QLatin1StringView(letras, largo); }
};

}  // namespace db
