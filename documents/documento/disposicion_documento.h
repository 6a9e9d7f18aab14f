#pragma once
// Where the document window puts its entry row, grid and bottom-panel
// rows, in twips, from the window's width and the kind's print layout. The
// window applies the numbers; it does not work them out.

#include "documents/documento/documento.h"
#include "documents/diseno/fichero_diseno.h"

#include <array>

namespace documentos {

// The entry row tiled over the grid: each grid column under the box that
// feeds it, the concept box taking what is left.
struct AnchosRejilla {
    // Design widths of the entry row's boxes and buttons.
    int codigo = 2055, localizador = 375, unidades = 615, precio = 1050, quitaImpuestos = 375, descuento = 495,
        total = 1215, introducir = 255, reparacion = 2850;
    int izquierdaRejilla = 60, izquierdaConcepto = 2100, anchoStock = 615;

    // Worked out by calcula().
    int anchoRejilla = 0;
    int anchoConcepto = 0;
    int anchoSerie = 0;
    int anchoEtiquetaConcepto = 0;
    int izquierdaStock = 0;
    int izquierdaLocalizador = 0;
    int izquierdaUnidades = 0;
    int izquierdaPrecio = 0;
    int izquierdaQuitaImpuestos = 0;
    int izquierdaDescuento = 0;
    int izquierdaTotal = 0;
    int izquierdaIntroducir = 0;
    int izquierdaReparacion = 0;
    std::array<int, 8> columnas{};  // grid column widths; 7 (serial) is 0

    void calcula(int anchoVentana);
};

// The five rows of the totals, left to right.
enum class FilaTotales { Base, Iva, Recargo, Retencion, Total };

struct PanelFinales {
    // Design widths that enter the packing.
    int anchoPanel = 10815, anchoManoObra = 1290, anchoBase = 1332, anchoIva = 1680, anchoRecargo = 1575,
        anchoRetencion = 1575, anchoTotal = 1335, anchoIntroducir = 255, anchoPorcentaje = 360;

    // Worked out by calcula().
    bool ticket = false;
    bool observaciones = true;  // the remarks and payment-method rows
    int izquierdaManoObra = 0;
    std::array<bool, 5> visible{true, true, true, true, true};
    std::array<int, 5> izquierda{};  // caption, percentage and rate boxes
    int fin = 0;                     // right edge of the group

    // A row's amount box, right of its "%" caption (base and total: the row).
    int izquierdaImporte(FilaTotales f) const;
    bool muestra(FilaTotales f) const { return visible[size_t(f)]; }
    int izquierdaDe(FilaTotales f) const { return izquierda[size_t(f)]; }

    // A ticket moves nothing and hides the base and tax rows; any other kind
    // shows the rows whose "No Mostrar" flag of the layout reads 0 (a line
    // the layout lacks shows its row) and packs them against the right.
    void calcula(Tipo tipo, const diseno::LineasDiseno& diseno);
};

}  // namespace documentos
