#pragma once
// The end of a sale, under the thin dialog frmTicket: its settings file
// (boImprimeTicket.ini: print the ticket, print the tax breakdown), the
// change, and the acceptance in its order: the options file, the drawer,
// the save (the window shows storage's answer), then the print of the
// stored document with its stored number, then (3 s later) the cut. A
// failed save prints nothing and leaves the ticket on screen; a failed
// print says why once the sale is saved.

#include "documents/documento/documento.h"
#include "platform/files/declaracion_ajustes.h"

#include <QString>
#include <functional>
#include <optional>

namespace tickets {

// What outlives the dialog.
struct EstadoFinVenta {
    bool boImprimir = true;
    bool boDesglosa = false;
};
EstadoFinVenta& finVenta();

inline const QString kOpcionesTicket = QStringLiteral("boImprimeTicket.ini");

// The two boxes' last choices, read once as a document window opens:
// without a file, print and no breakdown; a line the file lacks or that is
// no number, unticked; any other number but 0, ticked. A number beyond 0
// or 1 (the box writes nothing else) or no number is named with its line
// in `leida`, and a file that is not a plain file reads as no file and is
// said there.
struct OpcionesFinVenta {
    bool imprimir = true;
    bool desglose = false;
};
OpcionesFinVenta Lee_Opciones(ficheros::LecturaAjustes* leida = nullptr);
// Both lines written whole; the message when they could not be (something
// not a plain file there is never replaced).
std::optional<QString> Graba_Opciones(bool imprimir, bool desglose);

// The change of a typed amount (read as typed: "20,50" is 20.50) against
// the total shown: two decimals, or "" when it does not cover the total or
// is no amount ("5x0").
QString Calcula_Cambio(const QString& entregado, const QString& total);

// What the document window lends the acceptance.
struct Venta {
    documentos::Documento* documento = nullptr;
    // Saves the document; the stored document as storage holds it, or none
    // when the save failed (the window has said why).
    std::function<std::optional<documentos::Documento>()> guarda;
};

struct Eleccion {
    QString entregado;  // as typed
    QString total;      // as shown
    QString cambio;     // as shown
    QString pago;
    bool imprimir = true;
    bool desglose = false;
};

// The acceptance; true when the sale was saved.
bool Finaliza_Venta(const Venta& venta, const Eleccion& eleccion);

}  // namespace tickets
