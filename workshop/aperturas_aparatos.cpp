/*
 * Ties menu entries and other keys to the functions that open the appliance windows, so callers
 * need only the key. Registering opens nothing; each lambda does its work when its key is used.
 */
#include "workshop/aperturas_aparatos.h"

#include "core/datos/aperturas.h"
#include "core/principal/arranque.h"
#include "masters/aparatos/receptor_aparato.h"
#include "workshop/frmAvsRevs.h"
#include "workshop/frmHistorialAp.h"
#include "workshop/frmLocAparatos.h"
#include "workshop/frmRevisiones.h"
#include "workshop/frmSelAparato.h"
#include "workshop/localizador_aparatos.h"

namespace aperturasAparatos {

void registraAperturasAparatos() {
    aperturas::registra(QStringLiteral("mnuConfAvsRevs"), [] { frmAvsRevs::Entrar(); });
    aperturas::registra(kAbreLocalizador, [] { (void)frmLocAparatos::Abre(); });
    aperturas::registra(receptorAparato::kAbreSeleccion, [] {
        // The request is read when the opener runs, not at registration, so it must be in place
        // before the key is used. Without a receiver nothing opens.
        const receptorAparato::Peticion& p = receptorAparato::peticion();
        if (p.receptor)
            frmSelAparato::Entrar(p.cliente, *p.receptor);
    });
    aperturas::registra(QStringLiteral("mnuRevisiones"), [] { frmRevisiones::Entrar(false); });
    // Same window as the menu entry above, but true selects the start-up behaviour, which may show
    // nothing.
    aperturas::registra(arranque::kAbreRevisiones, [] { frmRevisiones::Entrar(true); });
    aperturas::registra(QStringLiteral("mnuHistorialApa"), [] { frmHistorialAp::Muestra(); });
    // The locator's history button hands over the selected row's serial.
    aperturas::registra(aparatosLocalizador::kAbreHistorial,
                        [] { frmHistorialAp::Localiza_Serie(aparatosLocalizador::serieHistorial()); });
}

}  // namespace aperturasAparatos
