// The document window's layout arithmetic.

#include "documents/documento/disposicion_documento.h"

#include "platform/vb/numeros.h"

namespace documentos {

// Widths come before positions, since each left edge builds on the one before it. With a window of
// 12000 the grid is 11820 wide, the fixed boxes take 6435, the concept box gets 5385, and the
// units box starts at 2100 + 5385 + 375 = 7860.
void AnchosRejilla::calcula(int anchoVentana) {
    anchoRejilla = anchoVentana - 3 * izquierdaRejilla;
    anchoConcepto = anchoRejilla - (codigo + localizador + unidades + precio + descuento + total + introducir +
                                    quitaImpuestos);
    anchoSerie = anchoConcepto + localizador;
    izquierdaLocalizador = izquierdaConcepto + anchoConcepto;
    anchoEtiquetaConcepto = anchoConcepto + localizador - anchoStock;
    izquierdaStock = izquierdaConcepto + anchoEtiquetaConcepto;
    izquierdaUnidades = izquierdaLocalizador + localizador;
    izquierdaPrecio = izquierdaUnidades + unidades;
    izquierdaQuitaImpuestos = izquierdaPrecio + precio;
    izquierdaDescuento = izquierdaPrecio + precio + quitaImpuestos;
    izquierdaTotal = izquierdaDescuento + descuento;
    izquierdaIntroducir = izquierdaTotal + total;
    izquierdaReparacion = anchoRejilla - reparacion - 300;
    // The first two columns share the width of the code box, and the seven non-zero ones add up to
    // the grid width less the enter button: 11820 - 255 = 11565.
    columnas = {300, codigo - 300, anchoConcepto + localizador, unidades, precio + quitaImpuestos, descuento, total,
                0};
}

int PanelFinales::izquierdaImporte(FilaTotales f) const {
    const int x = izquierdaDe(f);
    return f == FilaTotales::Base || f == FilaTotales::Total ? x : x + anchoPorcentaje;
}

// A ticket returns before the packing, so its left edges and fin keep whatever they held.
void PanelFinales::calcula(Tipo tipo, const diseno::LineasDiseno& diseno) {
    ticket = tipo == Tipo::Ticket;
    observaciones = !ticket;
    if (ticket) {
        visible = {false, false, false, false, true};
        return;
    }
    const int c = diseno.n() + diseno.m();
    const std::array<int, 5> anchos{anchoBase, anchoIva, anchoRecargo, anchoRetencion, anchoTotal};
    int x = anchoManoObra;
    for (size_t i = 0; i < 5; ++i) {
        // The flags sit three lines apart: offsets 73, 76, 79, 82 and 85 after n + m, in
        // FilaTotales order.
        const int posicion = c + 73 + 3 * int(i);
        visible[i] = !diseno.existe(posicion) || vb::Val(diseno.texto(posicion)) == 0;
        // A hidden row still gets a position, the one the next visible row will take, because it
        // adds no width.
        izquierda[i] = x;
        if (visible[i])
            x += anchos[i];
    }
    // The group is laid out from 0, then shifted as a block. With five rows shown x ends at 8787,
    // the shift is 1773 and fin is 10560; hiding rows enlarges the shift but leaves fin the same.
    const int desplazamiento = anchoPanel - x - anchoIntroducir;
    izquierdaManoObra = desplazamiento;
    for (int& i : izquierda)
        i += desplazamiento;
    fin = x + desplazamiento;
}

}  // namespace documentos
