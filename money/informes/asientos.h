#pragma once
// The journal entries of a period's sales and purchase invoices, as the
// accounting export hands them to its two writers (an Access-style table,
// asientos_access.h; a ContaPlus diary, asientos_contaplus.h).
//
// Each invoice gives two entry records: its own line, then its cash line.
// A sale (GralFact) gives S1 on the sales subaccount against the VAT
// charged, with the total in the credit and the base, VAT and surcharge of
// the invoice, and S2 on cash with the total in the debit; a purchase
// (GralCompras) gives C1 on the purchases subaccount against the VAT borne,
// the total in the debit, and C2 on cash with it in the credit. The euro
// amounts are the header's TotalMon2 and Importe as stored; the peseta ones
// those times 166.386. Null amounts and rates count 0.
//
// Order: year by year, from the year of the first date to that of the last;
// within a year the sales, then the purchases, each in the order they were
// stored. Every record takes the next entry number.

#include "core/basico/periodo.h"
#include "platform/db/resultado.h"
#include "platform/db/valores.h"

#include <QDate>
#include <QList>
#include <QString>

namespace asientos {

inline constexpr double kPesetasPorEuro = 166.386;
// The entry number has six digits in the diary: the highest one.
inline constexpr qint64 kUltimoAsiento = 999999;
inline constexpr int kAnchoCodigo = 12;
inline constexpr int kAnchoConcepto = 25;

// The accounting codes of the entries, as typed (free text).
struct Cuentas {
    QString compras = QStringLiteral("600");
    QString ivaSoportado = QStringLiteral("472");
    QString ventas = QStringLiteral("700");
    QString ivaRepercutido = QStringLiteral("477");
    QString caja = QStringLiteral("570");
    bool operator==(const Cuentas&) const = default;
};

// The header fields an invoice's entries take.
struct Factura {
    bool compra = false;
    qint64 numero = 0;
    QDate fecha;
    double total = 0;    // TotalMon2
    double base = 0;     // Importe
    double iva = 0;      // Iva (percent)
    double recargo = 0;  // RecEq (percent)
};

// One line of a journal entry.
struct Registro_Asiento {
    qint64 Asien = 0;
    QDate Fecha;
    QString SubCta;    // 12 characters
    QString Contra;    // 12 characters
    QString Concepto;  // 25 characters, blanks after the text
    double PtaDebe = 0;
    double EuroDebe = 0;
    double PtaHaber = 0;
    double EuroHaber = 0;
    double BaseImpo = 0;
    double BaseEuro = 0;
    double Iva = 0;
    double Recequiv = 0;
    qint64 Factura = 0;
    int MonedaUso = 2;
    // The side of the invoice it comes from, to name it in messages.
    bool compra = false;
};

// The text filled up to `ancho` with `relleno`, after it (`derecha`) or
// before it; a text as long or longer comes back unchanged.
QString Rellena_Cadena(const QString& texto, QChar relleno, int ancho, bool derecha);
// A code as the entries hold it: filled with "0" on the right and cut to 12.
QString codigoCuenta(const QString& codigo);
// "Factura Venta nº 12" or "Factura Compra nº 12", filled with blanks and
// cut to 25.
QString concepto(const Factura& f);

// The two records of one invoice, numbered `numero` and `numero + 1`.
QList<Registro_Asiento> registrosDeFactura(const Factura& f, const Cuentas& cuentas, qint64 numero);

// The first entry number as the box gives it: the leading number with "."
// as the decimal point, rounded to a whole number, halves to even.
double numeroInicial(const QString& texto);

using Periodo = Basico::Periodo;

struct Entradas {
    db::Resultado resultado;
    QList<Registro_Asiento> registros;
};

// Every entry record of the period's invoices, numbered from `inicio`, read
// from the year files of the data folder (read-only, one query per year and
// table). A year file that exists but cannot be read stops it, naming the
// file; a missing one gives nothing.
Entradas construye(const Periodo& p, const Cuentas& cuentas, qint64 inicio);

// The statement each year file is read with (table GralFact or GralCompras),
// and its values for a period.
QString sqlFacturas(const QString& tabla);
db::Parametros valoresPeriodo(const Periodo& p);

// Why the numbering does not fit the six digits of an entry number, or ""
// when it does: `cuantos` records from `inicio` (numeroInicial's).
QString numeracionFuera(double inicio, qint64 cuantos);

}  // namespace asientos
