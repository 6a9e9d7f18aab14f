#include "workshop/aperturas_aparatos.h"

#include "core/datos/aperturas.h"
#include "masters/receptor_aparato.h"
#include "workshop/frmAvsRevs.h"
#include "workshop/frmLocAparatos.h"
#include "workshop/frmSelAparato.h"

namespace aperturasAparatos {

void registraAperturasAparatos() {
    aperturas::registra(QStringLiteral("mnuConfAvsRevs"), [] { frmAvsRevs::Entrar(); });
    aperturas::registra(kAbreLocalizador, [] { (void)frmLocAparatos::Abre(); });
    aperturas::registra(receptorAparato::kAbreSeleccion, [] {
        const receptorAparato::Peticion& p = receptorAparato::peticion();
        if (p.receptor)
            frmSelAparato::Entrar(p.cliente, *p.receptor);
    });
}

}  // namespace aperturasAparatos
