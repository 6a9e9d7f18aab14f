#pragma once
// The printed client card: a title line with a rule, then one line per
// field that holds text, a bold label followed by its value. It prints what
// the card shows, saved or not, and reads no database.

#include <QDate>
#include <QList>
#include <QString>

namespace impresion {
class Impresora;
}

namespace fichaCliente {

// The texts of the card's boxes as shown.
struct Textos {
    QString codigo, nombre, nif, calle, cpostal, poblacion, provincia, tfno1, tfno2, movil, fax, email;
    QString formaPago;
    QString nivelPrecios;
    bool nivelVisible = false;  // the price-level list is shown on the card
    QString cuenta;             // the five parts joined by "/"
    QString banco, codProv, observaciones;
};

struct Linea {
    QString etiqueta;
    QString valor;
    bool operator==(const Linea&) const = default;
};

// The lines printed, in order: an empty field gives none; the price level
// only while its list is shown; the account unless all its parts are empty.
QList<Linea> lineas(const Textos& t);

// Prints on the printer in force (already set to the output choice):
// "Courier New" 10, transparent text, twips; the title "Ostrevane - " +
// caption + " - " + the date through Imprime_Cabecera, an empty line, then
// each line at 300 twips, the value right after its bold label; a value of
// several lines keeps that left edge. Ends the job.
void imprime(const Textos& t, const QString& caption, const QDate& fecha);

}  // namespace fichaCliente
