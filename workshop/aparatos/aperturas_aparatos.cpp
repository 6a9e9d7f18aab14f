/*
 * Ties the keys of menu entries and buttons to the code that opens each appliance window, so
 * callers need only the key. Two openers take their data from shared state, the request of
 * receptorAparato and the serial of aparatosLocalizador, which must be set before the key is used.
 */
#include "workshop/aparatos/aperturas_aparatos.h"

#include "core/datos/aperturas.h"
#include "core/principal/arranque.h"
#include "masters/aparatos/receptor_aparato.h"
#include "workshop/aparatos/frmAvsRevs.h"
#include "workshop/aparatos/frmHistorialAp.h"
#include "workshop/aparatos/frmLocAparatos.h"
#include "workshop/aparatos/frmRevisiones.h"
#include "workshop/aparatos/frmSelAparato.h"
#include "workshop/aparatos/localizador_aparatos.h"

namespace aperturasAparatos {

void registraAperturasAparatos() {
    aperturas::registra(QStringLiteral("mnuConfAvsRevs"), [] { frmAvsRevs::Entrar(); });
    aperturas::registra(kAbreLocalizador, [] { (void)frmLocAparatos::Abre(); });
    aperturas::registra(receptorAparato::kAbreSeleccion, [] {
        // Read when the opener runs, not when it is registered, so it sees the current request;
        // without a receiver no window opens.
        const receptorAparato::Peticion& p = receptorAparato::peticion();
        if (p.receptor)
            frmSelAparato::Entrar(p.cliente, *p.receptor);
    });
    aperturas::registra(QStringLiteral("mnuRevisiones"), [] { frmRevisiones::Entrar(false); });
    aperturas::registra(arranque::kAbreRevisiones, [] { frmRevisiones::Entrar(true); });
    aperturas::registra(QStringLiteral("mnuHistorialApa"), [] { frmHistorialAp::Muestra(); });
    // The locator's history button hands over the selected row's serial.
    aperturas::registra(aparatosLocalizador::kAbreHistorial,
                        [] { frmHistorialAp::Localiza_Serie(aparatosLocalizador::serieHistorial()); });
}

}  // namespace aperturasAparatos
