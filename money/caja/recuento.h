#pragma once
// What the till counts: the one rule that the closing's rows and the
// banks' balances (saldos::Calculo) both read, so the money a closing lists
// is the money its balances add.
//
// Entries come from five sources of the year files, each read in a span of
// days [FIni, FFin) ("yyyymmdd"):
//  - an invoice counts when paid ("1" first), with neither maturities nor
//    collections of its own (those documents count through their
//    collections), for the bank of its payment text;
//  - a delivery note likewise, unless it was passed into an invoice (its
//    link text begins with "Fact");
//  - every ticket counts: for "Caja" when its payment text is at most the
//    flag, else for the bank of its payment text;
//  - every collection adds its amount for its own bank, a payment of a
//    purchase (Corrector -1) subtracts it; a collection lies in the year
//    file of its document, so every year file up to the span's last year is
//    read;
//  - every movement adds its amount for its own bank as an entry
//    (Entrada 0) and subtracts it as an exit (Entrada 1).
// Documents and movements are read in the year files of the span's years.
// Bank names match case aside; a payment text names its bank through
// formasPago::Devuelve_Banco.
//
// A source is read in one of two forms: the rows the closing lists, or sums
// grouped by payment text (documents) or bank (collections, movements).
// Both select the columns "Pago" and "Importe" (the signed amount); the
// rows add the columns the closing shows. The one difference between the
// forms: the closing lists a movement that is neither entry nor exit with
// its amount as it stands, the sums leave it out (the program never stores
// one).

#include "core/basico/anos_conexion.h"
#include "money/caja/formas_pago.h"

#include <QList>
#include <QString>

namespace recuento {

enum class Origen { Factura, Albaran, Ticket, Cobro, Movimiento };
inline constexpr Origen kOrigenes[] = {Origen::Factura, Origen::Albaran, Origen::Ticket, Origen::Cobro,
                                       Origen::Movimiento};
inline bool esDocumento(Origen o) {
    return o == Origen::Factura || o == Origen::Albaran || o == Origen::Ticket;
}

enum class Forma {
    Filas,  // one row per entry, in stored order, with the closing's columns
    Sumas,  // "Pago", "Importe" summed per "Pago"
};

// One statement on one year file.
struct Lectura {
    int ano = 0;
    Basico::AnosConexion::Sitio sitio;
    QString sql;
    db::Parametros parametros;
};

// Whether the year file `ano` holds entries of `o` of a span whose days lie
// from year `primero` to year `ultimo`.
bool enAno(Origen o, int ano, int primero, int ultimo);

// The statements that read the entries of `o` in [FIni, FFin), one per year
// file that may hold them, by year. The rows' columns besides "Pago" and
// "Importe": documents "Numero", "Cliente"; collections "ID", "Corrector",
// "Nombre_Form", "Serie"; movements "Numero", "Concepto", "Entrada".
QList<Lectura> lecturas(Basico::AnosConexion& anos, Origen o, const QString& FIni, const QString& FFin, Forma forma);

// Whether an entry of `o` whose "Pago" reads `pago` is money of `Banco`.
bool esDelBanco(const QList<formasPago::FormaPago>& metodos, Origen o, const QString& pago, const QString& Banco);

}  // namespace recuento
