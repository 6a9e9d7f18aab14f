#pragma once
// The closing block of a full-page document print, after the article and
// labour tables: the totals, either as a row of framed cells hanging from
// the bottom of the line table's frame and ending at its right edge, or
// one under another when the layout asks for it; the total in the other
// currency; then the payment text (method, collections or payments,
// maturities, bank account) and the remarks, each wrapped beside its
// caption.
//
// It draws on the printer in force (impresion::impresora(), in
// centimetres), as the font and text routines it uses do. Fonts come from
// the font settings of the document's kind and series. Every position is
// the layout's own and no page is added: what passes the page bottom is
// cut there (a text line whole, never half drawn) and told in the answer.

#include "documents/documento/documento.h"

#include <QString>

namespace diseno {
class ValoresDiseno;
}

namespace fuentesImpresion {
class Fuentes;
}

namespace cierreImpresion {

inline const QString kNoCabe =
    QStringLiteral("Los totales del documento no caben en la página; revise el diseño de impresión.");

struct Entrada {
    const documentos::Documento& doc;
    const diseno::ValoresDiseno& diseno;  // the layout of this print (ValoresDiseno::deFichero)
    double izquierdaTabla = 0;            // the line table's left edge (cm)
    double anchoTabla = 0;                // and its width
    // The run's fonts; nullptr: the block reads the kind and series' own.
    const fuentesImpresion::Fuentes* fuentes = nullptr;
};

struct Salida {
    double altura = 0;  // the position after the remarks
    QString aviso;      // what did not fit ("" when all did), for the window to show
};

// Prints the whole block on the current page. Every
// step places itself, so where the tables left the position does not
// matter.
Salida Imprime_Finales(const Entrada& e);

// The payment text, lines joined by CR LF: the payment method; the
// collections (payments on the purchase side) and the maturities of an
// invoice or delivery note of either side; the bank account.
QString textoPago(const documentos::Documento& doc);

}  // namespace cierreImpresion
