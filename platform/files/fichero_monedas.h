#pragma once
// The currency settings file money.jpg, declared once for both programs:
// the shop's currency settings and the import's till prices read it.
// Ten lines, each one value: the names of currency 1 and 2, the working
// currency (" 2 "), the rate (" 1 "), the decimals of article prices of
// currency 1 and 2, the decimals of document totals of currency 1 and 2,
// the symbols of currency 1 and 2. Names and symbols are whole lines (a
// comma stays inside), the blanks around them dropped by the reader.

#include "platform/files/declaracion_ajustes.h"

#include <QString>

namespace ficheros {

inline const QString kNombreFicheroMonedas = QStringLiteral("money.jpg");
// Decimals of a currency whose file or line is missing.
inline constexpr int kDecimalesMonedas = 2;

enum class LineaMonedas {
    Nombre1 = 1,
    Nombre2,
    Trabajo,
    Cambio,
    DecimalesArticulo1,
    DecimalesArticulo2,
    DecimalesTotales1,
    DecimalesTotales2,
    Simbolo1,
    Simbolo2
};

const DeclaracionAjustes& declaracionMonedas();
// The field of a line, as the read's values name it.
QString campoMonedas(LineaMonedas l);

// A decimals count from its line's number: rounded half to even; one that
// rounds below 1 is 0.
int decimalesDe(double valor);
// The decimals of a line as read: 2 when the file lacks the line, 0 when
// it is not a number or is beyond the settings window's 100 (the read
// names it).
int decimalesMonedas(const LecturaAjustes& r, LineaMonedas l);

}  // namespace ficheros
