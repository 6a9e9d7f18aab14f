#pragma once
// The tip of the day: confcon.txt of the data folder (whether tips show at
// start-up, the tip to show next, how many tips there are) and the tips of
// consejos.txt (a title and a text each, read as settings items, so a text
// in double quotes may hold commas). The count is not worked out from the
// tips: it ships with them and is written back unchanged.

#include <QString>

namespace ficheros {
struct LecturaAjustes;
}

namespace consejos {

inline const QString kFicheroEstado = QStringLiteral("confcon.txt");
inline const QString kFicheroConsejos = QStringLiteral("consejos.txt");

struct Estado {
    bool mostrar = false;  // line 1 is 1
    int numero = 0;        // the tip to show next, from 1
    int cuenta = 0;        // tips in consejos.txt
    bool operator==(const Estado&) const = default;
};

// A missing file: no tip at start-up, tip 0 of 0. A line that is no
// number or out of range reads as 0 and is named in the read's messages;
// a file that is not a plain file reads as missing, its message said there.
Estado Lee_Estado(ficheros::LecturaAjustes* leida = nullptr);
// Line 1 "1" or "0", then the number and the count; false, and why in
// `error`, when it was not written: a failed `leida` (the read the state
// came from) or a file that is not a plain file is never replaced.
bool Graba_Estado(const Estado& estado, const ficheros::LecturaAjustes* leida = nullptr, QString* error = nullptr);

struct Consejo {
    QString titulo;
    QString texto;
    bool operator==(const Consejo&) const = default;
};
// The last tip read when reading up to tip `numero`: tip `numero` itself,
// or the last there is when the file has fewer, or empty texts. A
// consejos.txt that is not a plain file reads as none, said in `aviso`.
Consejo Lee_Consejo(int numero, QString* aviso = nullptr);

// The tip after `numero`, back to 1 past the count.
int siguiente(int numero, int cuenta);

}  // namespace consejos
