/*
 * Registers, under four keys, what opens the label windows, so that the menu and the buttons
 * elsewhere need only a key. The openers that need a grid or a document's lines look them up when
 * they run, not when they are registered.
 */
#include "reports/etiquetas/aperturas_etiquetas.h"

#include "core/datos/aperturas.h"
#include "core/dialogos/localizador_ventana.h"
#include "documents/ventana/frmUniversal.h"
#include "masters/articulos/localizador_articulos.h"
#include "masters/clientes/localizador_clientes.h"
#include "reports/etiquetas/frmEtiquetas.h"
#include "reports/etiquetas/frmEtiquetasClientes.h"
#include "reports/etiquetas/frmListaEtis.h"

namespace aperturasEtiquetas {

void registraAperturasEtiquetas() {
    aperturas::registra(QStringLiteral("mnuConfEts"), [] { frmListaEtis::Entrar(); });
    aperturas::registra(articulosLocalizador::kAbreEtiquetas, [] {
        // Without a grid handed over, nothing opens.
        if (const Rejilla* g = localizador::traspaso().rejilla)
            frmEtiquetas::Entrar(*g);
    });
    aperturas::registra(clientesLocalizador::kAbreEtiquetas, [] {
        if (const Rejilla* g = localizador::traspaso().rejilla)
            frmEtiquetasClientes::Entrar(*g);
    });
    aperturas::registra(frmUniversal::kAbreEtiquetas, [] {
        // The window's state is read only once it is known to be open.
        if (frmUniversal::abierta())
            frmEtiquetas::Entrar_Compras(frmUniversal::estado().documento.lineas);
    });
}

}  // namespace aperturasEtiquetas
