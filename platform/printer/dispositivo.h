#pragma once
// What a printer backend supplies to the printer object: the installed
// printers, which font families it takes, text metrics, the printable area,
// and the delivery of a finished document. The object itself (Impresora)
// keeps the state and records the operations. A backend gets a document
// whole at EndDoc (entrega), or, when it takes that document page by page
// (a printer, a PDF file), each page as soon as the print has finished it,
// so that a long run holds one page at a time.

#include "platform/printer/documento.h"

#include <QMarginsF>
#include <QStringList>

namespace impresion {

class Dispositivo {
public:
    virtual ~Dispositivo() = default;

    // Device names of the installed printers, in the platform's order.
    virtual QStringList impresoras() const = 0;
    // The system's default printer; empty when there is none.
    virtual QString impresoraPredeterminada() const = 0;
    // What the system says of an installed printer (its description);
    // empty when it says nothing.
    virtual QString descripcion(const QString& impresora) const { return QString(); }

    // Whether a font family can be set on the printer.
    virtual bool conoceFuente(const QString& familia) const = 0;
    // Width in twips of one line of text (no line breaks) in the font.
    virtual double anchoTexto(const Fuente& fuente, const QString& linea) const = 0;
    // Height in twips of one line in the font.
    virtual double altoLinea(const Fuente& fuente) const = 0;

    // The unprintable border, in twips, of a page sent to this destination.
    virtual QMarginsF margenes(Destino destino, const QString& impresora, Papel papel,
                               Orientacion orientacion) const = 0;
    // Dots per inch of a page sent to this destination: what barcodes snap
    // their bars to. A PDF file, the preview and the recording backend
    // count 300.
    virtual double puntosPorPulgada(Destino destino, const QString& impresora) const {
        (void)destino;
        (void)impresora;
        return 300.0;
    }

    // Prints, writes or shows the document; false when it could not.
    virtual bool entrega(const Documento& documento) = 0;
    // Why the last delivery that answered false failed, in Spanish, lower
    // case, without a final stop; empty when the user called it off.
    virtual QString motivoFallo() const { return QStringLiteral("la impresora no admitió el trabajo"); }

    // Whether the document `cabecera` (its destination, printer, file and
    // copies; no pages yet) goes page by page: then the printer object
    // calls empiezaEntrega once before the first page, entregaPagina for
    // each finished page in order (trailing pages with nothing on them are
    // not sent), and terminaEntrega at EndDoc, or abandonaEntrega when the
    // document is dropped or a call failed; entrega is not called.
    virtual bool entregaPorPaginas(const Documento& cabecera) const {
        (void)cabecera;
        return false;
    }
    virtual bool empiezaEntrega(const Documento& cabecera) {
        (void)cabecera;
        return false;
    }
    virtual bool entregaPagina(const Pagina& pagina) {
        (void)pagina;
        return false;
    }
    // The job done: printed or written. False when it could not be.
    virtual bool terminaEntrega() { return false; }
    // Nothing of the job is left behind (no file, no printout).
    virtual void abandonaEntrega() {}
};

}  // namespace impresion
