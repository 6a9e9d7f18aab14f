#include "reports/listados/seleccion_campos.h"

#include "core/datos/rutas.h"

namespace listados {

namespace {

QString campoSeleccion(int k) {
    return QStringLiteral("Campo %1").arg(k + 1);
}

// Eleven box states as the print statement writes them, read item by item;
// one beyond 0 to 2 or no number leaves its box unticked.
const ficheros::DeclaracionAjustes& declaracionSeleccion(Clase clase) {
    const auto hazDeclaracion = [](Clase c) {
        ficheros::DeclaracionAjustes d{QString::fromUtf8(datos(c).fichero), {}};
        d.porElementos = true;  // "1,1" is two boxes
        for (int k = 0; k < kCampos; ++k)
            d.lineas.append({campoSeleccion(k), ficheros::TipoAjuste::Entero, 0, 0, 2, false, true});
        return d;
    };
    // In the order of Clase.
    static const std::array<ficheros::DeclaracionAjustes, 4> todas = {
        hazDeclaracion(Clase::Proveedores), hazDeclaracion(Clase::Articulos), hazDeclaracion(Clase::Clientes),
        hazDeclaracion(Clase::Tecnicos)};
    return todas[size_t(clase)];
}

}  // namespace

QString SeleccionCampos::ruta(Clase clase) {
    return Basico::rutaExistente(QString::fromUtf8(datos(clase).fichero));
}

SeleccionCampos SeleccionCampos::lee(Clase clase, ficheros::LecturaAjustes* leida) {
    const DatosClase& d = datos(clase);
    if (!Basico::existeEnDatos(QString::fromUtf8(d.fichero))) {
        SeleccionCampos todos;
        todos.valores.fill(1);
        // A folder that takes no file leaves the boxes unticked below.
        (void)todos.graba(clase);
    }
    ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracionSeleccion(clase), ruta(clase));
    SeleccionCampos s;
    for (int k = 0; k < kCampos; ++k)
        s.valores[size_t(k)] = r.valores.entero(campoSeleccion(k));
    if (d.desmarcaOculto)
        for (int k = 0; k < kCampos; ++k)
            if (d.campos[size_t(k)].oculto)
                s.valores[size_t(k)] = 0;
    if (leida)
        *leida = std::move(r);
    return s;
}

bool SeleccionCampos::graba(Clase clase, const ficheros::LecturaAjustes* leida) const {
    ficheros::ValoresAjustes v;
    for (int k = 0; k < kCampos; ++k)
        v.fija(campoSeleccion(k), valores[size_t(k)]);
    return !ficheros::grabaAjustes(declaracionSeleccion(clase), v, ruta(clase), leida);
}

}  // namespace listados
