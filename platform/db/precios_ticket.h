#pragma once
// The till prices of the articles (Arts.PVPTickets1, PVPTickets2): each sale
// price (PVPMon1, PVPMon2) plus the article's own tax (Iva, a rate in %),
// rounded to the article-price decimals of its currency. Both programs
// write them where they write sale prices: the mass price update and the
// import of articles. The rounding of a till price (redondeaTicket) is the
// one every writer of till prices uses, this program's card and login too.

#include "platform/db/resultado.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace db {
class Base;
}

namespace preciosTicket {

// The article's prices held once per currency: the card writes each pair
// with the one amount it is given, converting nothing (the till prices,
// PVPTickets1 and PVPTickets2, follow each sale price below).
inline constexpr std::pair<const char*, const char*> kParesMoneda[] = {
    {"PVPMon1", "PVPMon2"}, {"PUCMon1", "PUCMon2"}, {"PUCMon1Iva", "PUCMon2Iva"}};

// The article-price decimals of the two currencies.
struct DecimalesArticulo {
    int moneda1 = 2;
    int moneda2 = 2;
};

// A decimals line of the currency settings (money.jpg) as a count: its
// numeric value rounded half to even; a line that is not a number, or that
// rounds below 1, is 0.
int leeDecimales(const QString& linea);
// The article decimals of a money.jpg file, its fifth and sixth lines (2
// where a line or the file is missing).
DecimalesArticulo decimalesArticuloDe(const QString& rutaMonedas);

// Every till price, whichever path writes it (the card's save, the login's
// fill, Vertula, the mass update), is its price with taxes taken to single
// precision and rounded as the article-price formatter writes a Single: on
// its 7 significant digits, halves away from zero. So 2.675 gives 2.68 (the
// Single 2.67499995 writes 2.675), and 123456.785 gives 123456.8 (a Single
// holds no cents there). The text is what the card shows; the number is
// what is stored, from the same digits.
double redondeaTicket(double precio, int decimales);
QString textoTicket(double precio, int decimales);
// The price with taxes of a sale price at one tax rate (%), as the article
// card works it out: price x rate / 100 + price, in double precision.
double conImpuestos(double venta, double iva);
// The till price of a sale price at one tax rate: conImpuestos, then
// redondeaTicket; nothing for a missing sale price.
std::optional<double> precioTicket(std::optional<double> venta, double iva, int decimales);

// The till prices of the articles `filas` (rowids of Arts) worked out again
// from their sale prices, on the caller's connection and inside its
// transaction; a Null sale price leaves its till price alone, and only the
// rows whose till price changes are written. `cambiado` (when given) hears
// the code (CBarras) of each row written.
db::Resultado ponPreciosTicket(db::Base& base, const QList<qint64>& filas, const DecimalesArticulo& decimales,
                               const std::function<void(const QString& codigo)>& cambiado = {});

}  // namespace preciosTicket
