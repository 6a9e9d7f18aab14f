#pragma once
// Passing a document into another kind ("Pasar a"): the targets each kind
// offers, the stock sign and caption of the new document, the new document
// made from the source as it stands in the document window, and its save
// with the source's link in one unit of work. Plain logic: the box
// (frmPasar) asks, this builds and stores, the window shows the result.
//
// The new document keeps the source's party, header, lines, labour and
// payment schedule and series; it takes today's date, the next number of
// its kind in that series and its own stock sign. A ticket passed into an
// invoice has its prices taken back to base at the current rates. The
// source is linked ("Fact125") only when it is stored, in its own year
// file and series, under the number the new document was stored with, and
// in the same transaction as that save: a failed save links nothing.

#include "documents/documento/documento.h"
#include "platform/db/resultado.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace pasar {

inline const QString kRecibo = QStringLiteral("Recibo");
inline const QString kSinTipo = QStringLiteral("Ha de seleccionar el tipo de documento.");
inline const QString kSinGuardar = QStringLiteral("¿ Está seguro de pasar el documento sin haberlo guardado ?");
inline const QString kPasado = QStringLiteral(
    "Los datos ya han sido pasados. Si añade o modifica datos no se olvide de pulsar OK para guardarlos.");
inline const QString kPasadoARecibo = QStringLiteral(
    "Los datos ya han sido pasados. Añada la fecha de vencimiento y no se olvide de pulsar OK para guardarlos.");
inline const QString kSinRecibos = QStringLiteral("Los recibos todavía no están disponibles.");

// One target of the list.
struct Destino {
    QString nombre;  // "Factura"
    std::optional<documentos::Tipo> tipo;  // none for "Recibo"
    QString caption;  // the document window's caption
};
// The target of exactly that name; none for any other text.
std::optional<Destino> destino(const QString& nombre);

// The targets a source kind offers, in their order, and the one
// preselected ("" none).
QStringList destinos(documentos::Tipo origen);
// The box's text at its load: the kind's preselection; with none and the
// invoices in use, "Factura", or "Recibo" for an invoice.
QString preseleccion(documentos::Tipo origen, bool facturasEnUso);

// The stock sign the new document takes.
int signo(documentos::Tipo destino, documentos::Tipo origen);

// The new document: the source as the window holds it, of kind `destino`
// with its sign, dated `hoy`, numbered `numero` (the proposal; the save
// takes the first free one from there), not printed, unlinked. `tasas`:
// the current rates of the first and second tax, for a ticket into an
// invoice.
documentos::Documento nuevoDesde(const documentos::Documento& origen, documentos::Tipo destino, const QDate& hoy,
                                 qint64 numero, const QString& numeroTexto, double tasa1, double tasa2,
                                 const QString& moneda);

// Where the source lives: its stored number (-1 never saved) and year.
struct Origen {
    documentos::Tipo tipo = documentos::Tipo::Fact;
    qint64 numero = -1;
    int ano = 0;
    QString serie;
};

struct Paso {
    db::Resultado resultado;
    qint64 numero = 0;  // the number the new document was stored under
    int ano = 0;        // the year file that holds it
    bool enlazado = false;
};
// Saves `nuevo` and links the source, in one unit of work.
Paso guarda(const documentos::Documento& nuevo, const Origen& origen);

// The receipt target: a later folder prefills a new receipt for the source
// as the window shows it (the receipt's own save writes the source's link
// on the document stored as `guardado` of year `ano`; -1: never saved, no
// link). True when the receipt window holds the prefill (false: the user
// kept what it held). While it is empty the target says kSinRecibos.
struct Enganches {
    std::function<bool(const documentos::Documento& origen, qint64 guardado, int ano)> pasaARecibo;
};
Enganches& enganches();

}  // namespace pasar
