/*
 * Describes the ten lines of the currency file and works out decimals counts from what was read.
 * LineaMonedas ties it together: its number is the line's place in the file, and campoMonedas
 * turns it into the name under which the value is declared and later looked up. The declaration is
 * built once, on first use, and shared.
 */
#include "platform/files/fichero_monedas.h"

#include "platform/vb/numeros.h"

#include <limits>

namespace ficheros {

QString campoMonedas(LineaMonedas l) {
    // In the order of LineaMonedas, which starts at 1: Cambio is 4 and takes index 3. A line added
    // to one must be added to the other.
    static const QStringList campos = {
        QStringLiteral("Nombre de la moneda 1"),    QStringLiteral("Nombre de la moneda 2"),
        QStringLiteral("Moneda de trabajo"),        QStringLiteral("Cambio"),
        QStringLiteral("Decimales en artículos 1"), QStringLiteral("Decimales en artículos 2"),
        QStringLiteral("Decimales en totales 1"),   QStringLiteral("Decimales en totales 2"),
        QStringLiteral("Símbolo de la moneda 1"),   QStringLiteral("Símbolo de la moneda 2")};
    return campos.at(int(l) - 1);
}

const DeclaracionAjustes& declaracionMonedas() {
    static const DeclaracionAjustes d = [] {
        // The window's decimals boxes take two digits and a fraction, which
        // round to at most 100; the rate is a single-precision number.
        constexpr double kSencillo = std::numeric_limits<float>::max();
        const auto texto = [](LineaMonedas l) { return LineaDeclarada{campoMonedas(l), TipoAjuste::Texto, QString()}; };
        const auto decimales = [](LineaMonedas l) {
            // No lower bound: a negative count is accepted here and becomes 0 in decimalesDe.
            return LineaDeclarada{campoMonedas(l), TipoAjuste::Numero, 0.0,
                                  -std::numeric_limits<double>::infinity(), 100};
        };
        // Listed in the order of LineaMonedas, because decimalesMonedas compares a line's number
        // with the count of lines read.
        DeclaracionAjustes r{kNombreFicheroMonedas,
                             {texto(LineaMonedas::Nombre1), texto(LineaMonedas::Nombre2),
                              LineaDeclarada{campoMonedas(LineaMonedas::Trabajo), TipoAjuste::Numero, QVariant(),
                                             -std::numeric_limits<double>::infinity(),
                                             std::numeric_limits<double>::infinity(), false, true},
                              LineaDeclarada{campoMonedas(LineaMonedas::Cambio), TipoAjuste::Numero, 0.0, -kSencillo,
                                             kSencillo, false, true},
                              decimales(LineaMonedas::DecimalesArticulo1), decimales(LineaMonedas::DecimalesArticulo2),
                              decimales(LineaMonedas::DecimalesTotales1), decimales(LineaMonedas::DecimalesTotales2),
                              texto(LineaMonedas::Simbolo1), texto(LineaMonedas::Simbolo2)}};
        return r;
    }();
    return d;
}

int decimalesDe(double valor) {
    if (valor == 0)
        return 0;
    // A huge value would not fit an int; no amount has that many digits anyway.
    const double redondeado = vb::Round(qBound(-1000.0, valor, 1000.0));
    // 2.5 rounds to 2 and 3.5 to 4; 0.5 and -3 both end as 0.
    return redondeado < 1 ? 0 : int(redondeado);
}

int decimalesMonedas(const LecturaAjustes& r, LineaMonedas l) {
    // The count tells a missing line from one that holds 0. With five lines read,
    // DecimalesArticulo1 (5) is taken from the file and DecimalesArticulo2 (6) gets
    // kDecimalesMonedas.
    if (r.lineasLeidas < int(l))
        return kDecimalesMonedas;
    return decimalesDe(r.valores.numero(campoMonedas(l)));
}

}  // namespace ficheros
