#pragma once
// The two currencies: the settings file money.jpg of the data folder (a
// plain text file despite its name), the currency globals of the run
// (Basico::Nombre_Moneda1 ... Simbolo_Moneda2) and the two money formatters
// every window shows, prints, stores and rounds amounts with.
//
// money.jpg holds ten lines: name of currency 1, name of currency 2, the
// working currency (" 1 " or " 2 "), the rate (units of currency 1 per unit
// of currency 2), the decimals of article and line prices of currency 1 and
// 2, the decimals of document totals of currency 1 and 2, the symbol of
// currency 1 and 2. Each line is one value, blanks around it dropped: a
// comma typed into a name stays in the name and never shifts the lines
// after it. An older file of exactly eight lines is rewritten in the
// ten-line layout before it is read (Actualiza).

#include "platform/files/fichero_monedas.h"

#include <QString>

namespace monedas {

inline const QString kFicheroMonedas = ficheros::kNombreFicheroMonedas;
// Decimals of a currency whose file or line is missing.
inline constexpr int kDecimalesDefecto = ficheros::kDecimalesMonedas;

struct AjustesMonedas {
    QString nombre1;
    QString nombre2;
    QString trabajo;  // the working-currency line's number ("1", "2"), "" when none
    double cambio = 0;
    int decimalesArticulo1 = kDecimalesDefecto;
    int decimalesArticulo2 = kDecimalesDefecto;
    int decimalesTotales1 = kDecimalesDefecto;
    int decimalesTotales2 = kDecimalesDefecto;
    QString simbolo1;
    QString simbolo2;
    int lineas = 0;  // lines the file held; 0 when there was none

    // Reads money.jpg; false, and the defaults above, when there is none
    // or it is not a plain file. Lines the file lacks keep their defaults;
    // a decimals line that is not a number or is beyond 100 is 0, a rate
    // beyond single precision 0, each named in `leida`.
    bool carga(ficheros::LecturaAjustes* leida = nullptr);
    // The same from a read already made.
    bool cargaDe(ficheros::LecturaAjustes r, ficheros::LecturaAjustes* leida = nullptr);
    // Writes the ten lines whole; false when the file could not be written,
    // or when `leida`, the read these values came from, failed (the old
    // file is then untouched).
    bool guarda(const ficheros::LecturaAjustes* leida = nullptr) const;

    // What the settings window writes: one currency for both, working
    // currency 2, rate 1.
    static AjustesMonedas deUnaMoneda(const QString& nombre, const QString& simbolo, int decimalesArticulo,
                                      int decimalesTotales);

    // The decimals of a currency: currency 1 when the numeric value of
    // `Tipo_Moneda` is 1, currency 2 for anything else ("", "0", "3").
    int decimalesArticulo(const QString& Tipo_Moneda) const;
    int decimalesTotales(const QString& Tipo_Moneda) const;
};

// A decimals line as a count: its numeric value rounded half to even; a
// line that is not a number, or that rounds below 1, is 0.
int leeDecimales(const QString& linea);
// The amount rounded (halves away from zero) to `decimales`, "." as the
// point on every locale, no grouping, "-" in front of a negative amount.
// `mostrado` gets the number that text reads back as.
QString formatea(double cantidad, int decimales, double* mostrado = nullptr);

// An eight-line money.jpg is rewritten in the ten-line layout (as the
// settings window would save it: the first name and symbol for both
// currencies, working currency 2, rate 1); any other file is left alone.
void Actualiza();

// The settings the formatters use: money.jpg as read at start-up
// (Establece_Valores), after this program saved it (guarda) or at the start
// of the current user action (relee); the first call reads it when none of
// these did. No amount looks at the file.
const AjustesMonedas& vigentes();
// Reads money.jpg again (after Actualiza) for the formatters. A user action
// that formats amounts (a load, a save, a print run, a report) calls it once
// at its start, so a file another station changed applies from its next
// action on.
const AjustesMonedas& relee();
// The next vigentes() reads the file again.
void olvida();

// Prices of articles and document lines, and document totals.
QString Formato_Moneda_Articulo(const QString& Tipo_Moneda, double Cantidad);
// `mostrado` gets the number the text reads back as (the amount shown).
QString Formato_Moneda_Final(const QString& Tipo_Moneda, double Cantidad, double* mostrado = nullptr);

// Start-up: Actualiza, then the six currency globals from money.jpg (and
// the formatters' copy, vigentes(), from the same read). The
// working currency is "1" when its line reads 1, else "2"; a file without
// the line (or no file at all) leaves the names and symbols empty, the
// working currency "2" and the rate 1. `leida` gets how the file was read.
void Establece_Valores(ficheros::LecturaAjustes* leida = nullptr);
// Whether the last Establece_Valores found the file.
bool valoresDeFichero();

}  // namespace monedas
