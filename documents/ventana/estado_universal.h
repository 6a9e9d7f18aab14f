#pragma once
// What the document window keeps between openings: the hand-over values
// an opener sets before showing it and the document it holds. The window
// reads and writes this object; the document's own data live only in
// `documento` (price level, breakdown, printed flag included), so nothing
// is kept twice.

#include "documents/documento/documento.h"

#include <QString>

namespace documentos {

struct EstadoUniversal {
    // A change of series renumbers a new document (off while the window
    // loads, so the default series chosen then changes no number).
    bool boActuaSerie = false;
    // The client box's text when it took the focus.
    QString Cliente_Entrada;
    // -1 a new document, -2 a new one that keeps what callers put in,
    // else the number to load.
    qint64 ID_Actual = -1;
    QString Nombre_Form = QStringLiteral("Fact");  // kind code
    int Corrector = 1;   // stock sign, the opener's choice
    int Ano_Actual = 0;  // year database of the document
    // -1 while another window writes into this one: the lookups run on
    // leaving a box are skipped.
    int Mostrando = 0;
    // Never set by the window; the main window keeps it false.
    bool boTicket = false;

    Documento documento;
    // The document as the window last showed it (new or loaded): what the
    // user typed since is what differs from it.
    Documento mostrado;

    // The menus' hand-over: a new document of the kind, the current year,
    // the kind's own stock sign.
    void preparaMenu(Tipo tipo, int ano);

    // What every display clears before it fills the window: the name and
    // address of the party (not its telephones), the lines, and the
    // appliance and its fault.
    void Nuevo_Documento();
    // A new empty document: everything of the previous one cleared, the
    // technician the logged-in user, the article prices of level 1, not
    // printed. The kind, sign, series, year and rates stay.
    void vaciaParaNuevo();
};

}  // namespace documentos
