#pragma once
// Links between documents. A header's Envio names the document it was
// passed into: the target's full kind code followed by its number ("Fact120",
// "ACompra5", "Rec3" for a receipt). A document of kind k and number n has as
// origins the headers whose Envio is k followed by n. This is the one place
// that reads those texts: the display's link buttons, the deletion and the
// buttons' clicks all take what it answers, never a caption.

#include "documents/documento/documento.h"
#include "platform/db/resultado.h"

#include <QList>
#include <QString>
#include <optional>

namespace db {
class Base;
}

namespace enlaces {

// Where a link leads: a document kind, or a receipt (no kind of this window).
struct Enlace {
    std::optional<documentos::Tipo> tipo;  // none for a receipt or an unknown code
    bool recibo = false;                   // "Rec": shown, opens nothing
    QString codigo;                        // the code as stored ("Fact", "Rec", ...)
    QString numero;                        // trailing digits; "" when there are none
    int ano = 0;                           // year whose database holds it; 0 unknown
    QString serie;                         // known only for origins found in a header

    bool abre() const { return tipo.has_value() && !numero.isEmpty(); }
    bool operator==(const Enlace&) const = default;
};

// The link text a source's Envio holds for a document: code and number.
QString textoEnlace(documentos::Tipo tipo, qint64 numero);

// Whether a stored Envio says the document was passed on: not Null, and
// trimmed neither empty nor "0".
bool pasado(const QVariant& envio);
// Envio read by its full kind code (the leading letters, compared as stored
// and case aside) and the digits at its end. Nothing when not passed on or
// when its code names neither a kind nor a receipt.
std::optional<Enlace> leeEnvio(const QVariant& envio);

// The destination button of a passed-on document: "Pasado a Fact.120" with
// "Ver Factura 120". Sale kinds keep their short words (Alb, Pres, Fact, Rep,
// Rec); purchase kinds and tickets are named by their own codes.
struct Boton {
    QString rotulo;
    QString ayuda;  // "" for a receipt
};
Boton botonDestino(const Enlace& destino);
// The origin button: "Origen: Alb.7" with "Ver documento origen: Alb.7".
Boton botonOrigen(const Enlace& origen);

// The origin kinds, in the order they are probed.
const QList<documentos::Tipo>& tiposOrigen();

// Every header of the kinds `tipos` (in that order) whose Envio is the link
// text of (tipo, numero), in the years `anos` (in that order; a year whose
// file is not attached as "a<yyyy>" is skipped), any series. Each origin
// carries its own year and series.
struct Origenes {
    db::Resultado resultado;
    QList<Enlace> lista;
};
Origenes buscaOrigenes(db::Base& base, documentos::Tipo tipo, qint64 numero, const QList<int>& anos,
                       const QList<documentos::Tipo>& tipos);

// The origin the display names: the years from `ano` back to ano - 3, the
// first year with any; within it the last kind of the origin kinds (series
// aside, tickets never). Opens each year's file on its own; a missing one
// yields nothing. `delAno`, already open on the year `ano`, serves that year.
std::optional<Enlace> origenMostrado(db::Base& delAno, documentos::Tipo tipo, qint64 numero, int ano);

// Where the destination of a link is: a later document, so the first year
// from `anoOrigen` to this year whose header of that kind and number is
// dated on or after the source's date (`fechaOrigen`, "dd/mm/yyyy"); that
// header's year and series go into `destino`. False, and `destino`
// unchanged, when no year holds one (or the link opens nothing).
bool ubicaDestino(Enlace& destino, int anoOrigen, const QString& fechaOrigen);

}  // namespace enlaces
