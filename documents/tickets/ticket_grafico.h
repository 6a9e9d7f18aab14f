#pragma once
// The graphic ticket: the till ticket of a document drawn on an installed
// printer (our printer layer, in centimetres), with the series' logo, a
// font of its own for each printed element (the series' Fuentes_Ticket)
// and every position worked out from printed widths: company lines, number
// and date, the client block, the article table, the totals (with the tax
// breakdown when the document asks for it), tendered and change, the
// attendant line and the final message, and the feed lines.
//
// The ticket width is the width of "A" in the article lines' font times
// the series' characters per line; most lines start behind the margin
// text (as many blanks as the series' left margin, none below 0).

#include "documents/documento/documento.h"
#include "documents/tickets/ajustes_ticket.h"
#include "documents/tickets/logo_ticket.h"
#include "documents/tickets/texto_ticket.h"
#include "platform/ports/puertos.h"

#include <QString>

namespace tickets {

// What the article table needs of the ticket.
struct TablaGrafica {
    QString margen;      // the margin text
    double ancho = 0;    // the ticket width W
    bool ampliado = false;   // concept row across the ticket, figures below
    bool conCodigo = false;  // the article code in front of the concept
    FuentesTicket fuentes;   // the series' element fonts
};

// The column headings (element 5, bold) and one entry per document line
// (element 6) at the printer's current position, then a blank line.
// Answers what the lines add to the base of the tax breakdown (line totals
// without tax, unrounded; nothing unless the document breaks tax down).
double Imprime_Tabla_Grafica(const documentos::Documento& doc, const AjustesTicket& ajustes,
                             const TablaGrafica& tabla);

// The client block at the printer's current position in its current font:
// the name wrapped by printed width at `caracteres` characters, then, when
// the client is on file and its data are printed (always outside tickets),
// tax number, street, postcode-town and province, each line after three
// blanks; nothing when the client file could not be read.
void Imprime_Datos_Clientes_Grafico(const ClienteTicket& cliente, int caracteres);

// The whole ticket on the installed printer of exactly this name (the one
// in force when there is none); the printer in force and its output choice
// come back afterwards. The job has ended when it returns.
puertos::Resultado Imprimir_Ticket_Grafico(const documentos::Documento& doc, const FigurasVenta& figuras,
                                           const AjustesSerie& ajustes, const ClienteTicket& cliente,
                                           const QString& impresora);

}  // namespace tickets
