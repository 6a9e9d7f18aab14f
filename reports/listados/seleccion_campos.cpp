#include "reports/listados/seleccion_campos.h"

#include "core/datos/rutas.h"
#include "platform/files/escritor_ajustes.h"
#include "platform/files/lector_ajustes.h"

namespace listados {

QString SeleccionCampos::ruta(Clase clase) {
    return Basico::rutaExistente(QString::fromUtf8(datos(clase).fichero));
}

SeleccionCampos SeleccionCampos::lee(Clase clase) {
    const DatosClase& d = datos(clase);
    if (!Basico::existeEnDatos(QString::fromUtf8(d.fichero))) {
        SeleccionCampos todos;
        todos.valores.fill(1);
        // A folder that takes no file leaves the boxes unticked below.
        (void)todos.graba(clase);
    }
    SeleccionCampos s;
    ficheros::LectorAjustes f(ruta(clase));
    for (int k = 0; k < kCampos && !f.fin(); ++k) {
        bool esNumero = false;
        const int v = f.leeEntero(&esNumero);
        if (esNumero && v >= 0 && v <= 2)
            s.valores[size_t(k)] = v;
    }
    if (d.desmarcaOculto)
        for (int k = 0; k < kCampos; ++k)
            if (d.campos[size_t(k)].oculto)
                s.valores[size_t(k)] = 0;
    return s;
}

bool SeleccionCampos::graba(Clase clase) const {
    ficheros::EscritorAjustes f(ruta(clase));
    for (int v : valores)
        f.imprime(v);
    return f.cierra();
}

}  // namespace listados
