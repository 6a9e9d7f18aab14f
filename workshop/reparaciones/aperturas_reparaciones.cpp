#include "workshop/reparaciones/aperturas_reparaciones.h"

#include "core/basico/estado.h"
#include "core/datos/aperturas.h"
#include "documents/ventana/cabecera_universal.h"
#include "documents/ventana/frmUniversal.h"
#include "workshop/reparaciones/frmAveria.h"
#include "workshop/reparaciones/frmInsObra.h"

#include <QComboBox>

namespace aperturasReparaciones {

namespace {

void abreDatosAveria() {
    frmUniversal* w = frmUniversal::abierta();
    if (!w)
        return;
    documentos::Documento& doc = frmUniversal::estado().documento;
    // The technician default stays even when the dialog is left.
    if (doc.reparacion.Tecnico.isEmpty())
        doc.reparacion.Tecnico = Basico::Usuario_Actual;
    datosAveria::Averia a = datosAveria::deDocumento(doc);
    // The document's copy of the client is that of clienteAplicado; the
    // name in the box alone may be a client typed and never copied.
    a.tercero = datosAveria::bloqueInicial(w->cabecera().cmbClientes->currentText(), doc.tercero, doc.clienteAplicado);
    if (const std::optional<frmAveria::Resultado> r = frmAveria::Entrar(a, doc.clienteAplicado)) {
        datosAveria::aDocumento(r->datos, doc);
        w->Muestra_Datos_Averia(r->Cliente_Prov);
    }
}

void abreManoObra() {
    frmUniversal* w = frmUniversal::abierta();
    if (!w)
        return;
    documentos::Documento& doc = frmUniversal::estado().documento;
    if (const std::optional<QList<Basico::Linea_Obra>> l = frmInsObra::Entrar(doc.manoObra)) {
        doc.manoObra = *l;
        w->Muestra_Mano_Obra();
    }
}

}  // namespace

void registraAperturasReparaciones() {
    aperturas::registra(frmUniversal::kAbreDatosReparacion, &abreDatosAveria);
    aperturas::registra(frmUniversal::kAbreManoObra, &abreManoObra);
}

}  // namespace aperturasReparaciones
