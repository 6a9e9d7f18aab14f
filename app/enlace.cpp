/*
 * Connects the start-up and main window code in core to the windows and services of the other
 * folders, so that core calls them through stored functions instead of including their headers.
 * Openers go into a table under a key, while the login and load steps are assigned to the one
 * hooks object that arranque hands out. Nothing is opened or checked here; the stored functions
 * run later, when their key or hook is used. programa::prepara() therefore runs this before its
 * callers reach arranque::inicia().
 */
#include "app/enlace.h"

#include "core/principal/MDIPrinc.h"
#include "core/datos/aperturas.h"
#include "core/ajustes/aperturas_dialogos.h"
#include "core/principal/aperturas_utilidades.h"
#include "core/principal/arranque.h"
#include "core/ajustes/frmConfGral.h"
#include "documents/ventana/aperturas_documentos.h"
#include "documents/agrupar/aperturas_agrupar.h"
#include "documents/impresion/aperturas_impresion.h"
#include "documents/localizador/aperturas_localizador.h"
#include "documents/numeracion/menu_numeracion.h"
#include "documents/tickets/aperturas_tickets.h"
#include "masters/articulos/localizador_articulos.h"
#include "masters/articulos/aperturas_articulos.h"
#include "masters/clientes/aperturas_clientes.h"
#include "masters/articulos/aperturas_localizador.h"
#include "masters/aparatos/aperturas_mano_obra.h"
#include "masters/tecnicos/aperturas_tecnicos.h"
#include "masters/comun/frmImpu.h"
#include "masters/comun/frmMonedas.h"
#include "masters/tecnicos/perfiles.h"
#include "money/caja/aperturas_caja.h"
#include "money/recibos/aperturas_recibos.h"
#include "money/recibos/frmRec.h"
#include "documents/localizador/pasar_documento.h"
#include "reports/etiquetas/aperturas_etiquetas.h"
#include "reports/listados/aperturas_listados.h"
#include "reports/estadisticas/aperturas_estadisticas.h"
#include "money/deudas/aperturas_deudas.h"
#include "money/informes/aperturas_informes.h"
#include "money/informes/aperturas_asientos.h"
#include "reports/existencias/aperturas_existencias.h"
#include "ribbon/aperturas_cinta.h"
#include "workshop/agenda/aperturas_agenda.h"
#include "workshop/aparatos/aperturas_aparatos.h"
#include "workshop/reparaciones/aperturas_reparaciones.h"

namespace enlace {

void enlazaCarpetas() {
    // The key constants belong to arranque, so the code that asks for one of these windows needs
    // the key alone. The lambdas capture nothing, so they can be kept for the whole run without
    // any lifetime to watch.
    aperturas::registra(arranque::kAbreConfGral, [] { frmConfGral::Abre(); });
    aperturas::registra(arranque::kAbreMonedas, [] { frmMonedas::Entrar(); });
    aperturas::registra(arranque::kAbreImpuestos, [] { frmImpu::Entrar(); });
    // From here each folder registers its own keys. A new folder needs its call in this list,
    // since leaving it out still compiles but its openers are never registered.
    documentos::registraAperturasNumeracion();
    documentos::registraAperturasDisenos();
    documentos::registraAperturasDocumentos();
    tickets::registraAperturasTickets();
    aperturasLocalizador::registra();
    registraAperturasArticulos();
    maestros::registraAperturasLocalizadorArticulos();
    // Utilities, help, the start-up windows and the background picture.
    aperturas::registraUtilidades();
    registraAperturasDialogosComunes();
    aperturasClientes::registraAperturasClientes();
    aperturasAparatos::registraAperturasAparatos();
    aperturasReparaciones::registraAperturasReparaciones();
    aperturasAgenda::registraAperturasAgenda();
    aperturasTecnicos::registraAperturasTecnicos();
    aperturasManoObra::registraAperturasManoObra();
    aperturasCaja::registraAperturasCaja();
    aperturasRecibos::registraAperturasRecibos();
    aperturasDeudas::registraAperturasDeudas();
    aperturasInformes::registraAperturasInformes();
    aperturasAsientos::registraAperturasAsientos();
    aperturasExistencias::registraAperturasExistencias();
    aperturasAgrupar::registraAperturasAgrupar();
    aperturasEtiquetas::registraAperturasEtiquetas();
    aperturasListados::registraAperturasListados();
    aperturasEstadisticas::registraAperturasEstadisticas();
    aperturasCinta::registraAperturasCinta();

    // Must be a reference: with a copy, the assignments below would be lost when this function
    // returns.
    arranque::Enganches& e = arranque::enganches();
    e.compruebaAcceso = [](const QString& nombre, const QString& tecleado) {
        const frmVendedores::ResultadoAcceso r = frmVendedores::compruebaAcceso(nombre, tecleado);
        // Translates the login's result into core's own type, so arranque does not depend on
        // frmVendedores. The braces fill Acceso by position: the accepted flag first, then the
        // profile.
        return arranque::Acceso{r.aceptado, r.perfil};
    };
    e.iniciaSinUsuarios = [] { frmVendedores::iniciaSinUsuarios(); };
    // The second text is the profile, not the typed password text that compruebaAcceso takes; both
    // are QString, so the compiler would not notice a mix-up.
    e.iniciaSesion = [](const QString& nombre, const QString& perfil) { frmVendedores::iniciaSesion(nombre, perfil); };
    e.estableceMonedas = [] { frmMonedas::Establece_Valores(); };
    e.enReposo = [] { articulosLocalizador::preparaPrimeraBusqueda(); };

    // Passing a document into a receipt: the receipt window's prefill.
    pasar::enganches().pasaARecibo = &frmRec::Nuevo_Desde_Documento;

    // Handed over as a plain function pointer, so MDIPrinc can ask about permissions without
    // including the technicians' headers.
    MDIPrinc::fijaPermiso(&frmVendedores::Tiene_Permiso);
}

}  // namespace enlace
