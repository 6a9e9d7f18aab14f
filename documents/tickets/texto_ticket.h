#pragma once
// The text ticket: the whole ticket of a document as fixed-width lines
// (the series' characters per line), composed from the document value and
// the sale's figures, never from a window: company lines, number and date,
// the client lines, a caption line of three columns, the document lines,
// the totals (with the tax breakdown when the document asks for it), the
// amount tendered and the change, the final message and the feed lines.
//
// It goes out through one of two channels: a printer installed in the
// system (our printer layer, Courier New 10) or a printer port, where each
// line is one record behind the left margin, the default series'
// initialisation bytes in front of the first line, text as Windows-1252
// and control bytes raw.

#include "documents/documento/documento.h"
#include "documents/tickets/ajustes_ticket.h"
#include "platform/db/fila.h"
#include "platform/ports/puertos.h"
#include "platform/printer/tipos.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace db {
class Base;
}

namespace tickets {

// What the end of a sale adds to the document.
struct FigurasVenta {
    double entregado = 0;       // 0: no tendered and change lines
    std::optional<QString> total;  // the total the cashier saw; else the document's
    QString cambio;             // the change shown
};

struct TicketTexto {
    QString texto;   // lines joined by CR LF, ending with CR LF
    int opcion = 0;  // printer kind: 1 installed printer, else a port
    QString impresora;  // the printer entry (device name or port choice)
    QString serieDefecto;  // read once for the whole print
};

// The client of a ticket, found once by the print's caller and drawn by
// either ticket: nothing at all when the client file could not be read;
// the name alone for a name no client has, or when a ticket of the default
// series prints no client data; else the first client of that name (case
// aside, through the name index) with its columns as stored.
struct ClienteTicket {
    QString nombre;
    bool leido = false;             // the client file could be read
    std::optional<db::Fila> datos;  // the client's row, when its data print
};
ClienteTicket buscaClienteTicket(db::Base& ventas, const QString& nombre, const QString& tipo,
                                 const AjustesSerie& ajustes);

// The text ticket's client lines: the name in pieces of `caracteres`, then
// the client's tax number, street, postal line and province; "" when the
// client file could not be read.
QString lineasClienteTexto(const ClienteTicket& cliente, int caracteres);

// The ticket of the document from its series' settings (ajustes.serie is
// the document's series) and its client; none without a settings file.
// Opens nothing.
std::optional<TicketTexto> componeTicket(const documentos::Documento& doc, const FigurasVenta& figuras,
                                         const AjustesSerie& ajustes, const ClienteTicket& cliente);

// The port channel's bytes: one record per line (margin, line, CR LF), the
// initialisation bytes after the first record's margin.
QByteArray registrosPuerto(const QString& texto, int margen, const QByteArray& inicio);

// The two channels (the margin of the ticket's series; the initialisation
// of the default series, whose files are made first, read when not given).
puertos::Resultado Imprime_LPT1(const QString& texto, const QString& puerto, const AjustesSerie& ajustes,
                                const std::optional<QString>& serieDefecto = std::nullopt);
// The installed printer of exactly this name made the one in force for one
// ticket (the one in force stays when there is none); the printer and the
// main window's output choice before it come back when this goes.
class ImpresoraDeTicket {
public:
    explicit ImpresoraDeTicket(const QString& nombre);
    ~ImpresoraDeTicket();
    ImpresoraDeTicket(const ImpresoraDeTicket&) = delete;
    ImpresoraDeTicket& operator=(const ImpresoraDeTicket&) = delete;

private:
    QString m_antes;
    impresion::Destino m_destino;
    QString m_pdf;
};

puertos::Resultado Imprime_Printer_Windows(const QString& texto, const QString& impresora, const AjustesSerie& ajustes);

}  // namespace tickets
