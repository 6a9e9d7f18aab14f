/*
 * Ties four opening keys to the windows that print listings of articles, clients, suppliers and
 * technicians. registraAperturasListados() has to run before a key is used; its actions all go
 * through abre(), which checks the file of ticked fields, takes the locator's handover and shows
 * the window as a modal.
 */
#include "reports/listados/aperturas_listados.h"

#include "core/datos/aperturas.h"
#include "core/dialogos/localizador_ventana.h"
#include "core/dialogos/modal_unico.h"
#include "masters/articulos/localizador_articulos.h"
#include "masters/clientes/localizador_clientes.h"
#include "masters/clientes/localizador_proveedores.h"
#include "masters/tecnicos/aperturas_tecnicos.h"
#include "reports/listados/frmSelImpArts.h"
#include "reports/listados/frmSelImpClis.h"
#include "reports/listados/frmSelImpProvs.h"
#include "reports/listados/seleccion_campos.h"
#include "platform/ui/ventanas.h"

namespace aperturasListados {

namespace {

template <class T>
void abre(listados::Clase clase) {
    // Printing writes the ticks back whole: an unread file stays unwritten.
    if (!ui::ficherosLegibles(nullptr, {listados::SeleccionCampos::ruta(clase)}))
        return;
    const localizador::Traspaso& t = localizador::traspaso();
    (void)modalUnico::muestra<T>(QString::fromUtf8(listados::datos(clase).ventana), [&t, clase](T& w) {
        // frmSelImpClis serves both clients and technicians, so the window's class is brought into
        // line with the request before the handover goes in.
        if (w.clase() != clase)
            w.fijaClase(clase);
        // Only the number of filters is passed on, not the filters themselves.
        w.fijaTraspaso(t.rejilla, t.cabecera, int(t.filtros.size()));
    });
}

}  // namespace

void registraAperturasListados() {
    using listados::Clase;
    aperturas::registra(articulosLocalizador::kAbreListado, [] { abre<frmSelImpArts>(Clase::Articulos); });
    aperturas::registra(clientesLocalizador::kAbreListado, [] { abre<frmSelImpClis>(Clase::Clientes); });
    aperturas::registra(proveedoresLocalizador::kAbreListado, [] { abre<frmSelImpProvs>(Clase::Proveedores); });
    aperturas::registra(aperturasTecnicos::kListadoTecnicos, [] { abre<frmSelImpClis>(Clase::Tecnicos); });
}

}  // namespace aperturasListados
