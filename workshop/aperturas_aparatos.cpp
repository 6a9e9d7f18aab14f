#include "workshop/aperturas_aparatos.h"

#include "core/datos/aperturas.h"
#include "core/principal/arranque.h"
#include "workshop/frmAvsRevs.h"
#include "workshop/frmHistorialAp.h"
#include "workshop/frmRevisiones.h"

namespace aperturasAparatos {

void registraAperturasAparatos() {
    aperturas::registra(QStringLiteral("mnuConfAvsRevs"), [] { frmAvsRevs::Entrar(); });
    aperturas::registra(QStringLiteral("mnuRevisiones"), [] { frmRevisiones::Entrar(false); });
    aperturas::registra(arranque::kAbreRevisiones, [] { frmRevisiones::Entrar(true); });
    aperturas::registra(QStringLiteral("mnuHistorialApa"), [] { frmHistorialAp::Muestra(); });
}

}  // namespace aperturasAparatos
