#pragma once
// Printing invoices in series, apart from its window: the last number
// proposed, the stored invoices of a range of one year and series, and the
// print of each (one print job, or one PDF file, per invoice). Only stored
// invoices are printed: a number of the range that has none is named, never
// printed as an empty invoice.

#include <QList>
#include <QString>
#include <functional>

namespace facturasSerie {

inline const QString kNingunaFactura = QStringLiteral("No hay facturas en ese intervalo.");

// The highest invoice number stored in the year (any series when `serie`
// is none); 0 when the year has no file or no invoice.
qint64 ultimaFactura(int ano, const QString* serie = nullptr);

// A typed number as the boxes read it: its leading number, "." as the
// decimal point, blanks skipped, rounded half to even (12.5 is 12, 13.5 is
// 14); 0 when there is none or it passes a Long.
qint64 leeNumero(const QString& texto);

struct Intervalo {
    QString mensaje;        // "" when all went well
    QList<qint64> numeros;  // stored invoices in the range, ascending
};
// The stored invoices from `desde` to `hasta` of the series in the year.
// A gap or a missing year is named in `mensaje`; none at all:
// kNingunaFactura.
Intervalo facturasDe(int ano, const QString& serie, qint64 desde, qint64 hasta);

// "3, 7 a 9" for the numbers of [desde, hasta] missing from `numeros`
// (ascending); at most `maximo` pieces, then "...".
QString huecos(const QList<qint64>& numeros, qint64 desde, qint64 hasta, int maximo = 20);

// The PDF file of one document when a run asked for one path: that path's
// name with "-<number>" before ".pdf" ("/x/Facturas.pdf", 12: "/x/Facturas-12.pdf").
QString rutaPdfDe(const QString& ruta, const QString& sufijo);

// Before a run of several documents: the main window's output choice put
// on the printer and, when it is "Generar fichero PDF", the path asked once
// (each document then gets its own file, rutaPdfDe). False when the user
// cancelled the path: nothing is to be printed.
bool preparaSalida(QString* rutaPdf);

// The print of every invoice listed: each loaded and printed on its own
// (through `imprime`, the print run in the program). Answers the message for
// the user ("" when every invoice printed) and what the printed ones warn
// of, each line once over the run (what the layout file holds out of its
// range is said once, not per invoice).
struct Impresion {
    int impresas = 0;
    QString mensaje;
    QString aviso;
};
Impresion imprime(int ano, const QString& serie, const QList<qint64>& numeros, const QString& rutaPdf);

}  // namespace facturasSerie
