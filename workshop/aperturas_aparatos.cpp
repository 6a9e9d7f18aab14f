#include "workshop/aperturas_aparatos.h"

#include "core/datos/aperturas.h"
#include "workshop/frmAvsRevs.h"

namespace aperturasAparatos {

void registraAperturasAparatos() {
    aperturas::registra(QStringLiteral("mnuConfAvsRevs"), [] { frmAvsRevs::Entrar(); });
}

}  // namespace aperturasAparatos
