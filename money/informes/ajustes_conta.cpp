#include "money/informes/ajustes_conta.h"

#include "core/datos/rutas.h"
#include "platform/files/escritor_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/files/lector_ajustes.h"

namespace asientos {

namespace {

// The six values in the order of the file.
QList<QString*> valores(AjustesConta& a) {
    return {&a.cuentas.compras, &a.cuentas.ivaSoportado, &a.cuentas.ventas,
            &a.cuentas.ivaRepercutido, &a.cuentas.caja, &a.ruta};
}

}  // namespace

AjustesConta AjustesConta::carga() {
    AjustesConta a;
    ficheros::LectorAjustes l(Basico::Ruta_Fichero(kFicheroAjustes));
    for (QString* v : valores(a)) {
        if (l.fin())
            break;
        *v = l.leeLinea();
    }
    return a;
}

bool AjustesConta::creaSiFalta() {
    if (ficheros::existe(Basico::Ruta_Fichero(kFicheroAjustes)))
        return true;
    return AjustesConta().guarda();
}

bool AjustesConta::guarda() const {
    AjustesConta copia = *this;
    ficheros::EscritorAjustes e(Basico::Ruta_Fichero(kFicheroAjustes));
    for (const QString* v : valores(copia))
        e.imprime(*v);
    return e.cierra();
}

}  // namespace asientos
