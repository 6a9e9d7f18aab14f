/*
 * Decides whether a document may be accepted and whether two states of it differ in what the user
 * types. comprueba answers the first check that fails, with the message, icon and focus for the
 * caller to show; hayTecleado compares two values field by field. Neither changes the document or
 * keeps any state.
 */
#include "documents/almacen/aceptacion_documento.h"

#include "documents/almacen/almacen_documento.h"
#include "platform/vb/fechas.h"

namespace aceptacion {

namespace {

// The client, a line, labour or the appliance: the date, the number and
// the remarks count for nothing.
bool tieneDatos(const documentos::Documento& d) {
    const documentos::DatosReparacion& r = d.reparacion;
    // Nothing is trimmed, so a name of one blank counts as data.
    return !d.tercero.Nombre.isEmpty() || !d.lineas.isEmpty() || !d.manoObra.isEmpty() || !r.NSerie.isEmpty() ||
           !r.Tipo.isEmpty() || !r.marca.isEmpty() || !r.Modelo.isEmpty() || !r.Reparacion.isEmpty() ||
           !r.Descripcion.isEmpty() || !r.Accesorios.isEmpty();
}

}  // namespace

Comprobacion comprueba(const documentos::Documento& doc, qint64 ID_Actual, bool permiso10) {
    if (!tieneDatos(doc))
        return {Rechazo::SinDatos, QStringLiteral("Ha de introducirse algún dato antes de Aceptar."), true, Foco::Cliente};
    if (doc.fecha.isEmpty())
        return {Rechazo::SinFecha, QStringLiteral("La fecha es necesaria."), true, Foco::Fecha};
    // Follows the test for an empty date, which has its own message.
    if (!vb::IsDate(doc.fecha))
        return {Rechazo::FechaNoValida, QStringLiteral("La fecha introducida no es correcta."), true, Foco::Fecha};
    // Any number from 0 up is a stored document; new ones, being negative, pass without the
    // permission.
    if (ID_Actual >= 0 && !permiso10)
        return {Rechazo::SinPermiso, almacen::kSinPermiso, false, Foco::Ninguno};
    return {};
}

// Only the fields listed here count, so a change of `numero` alone answers false. A new field the
// user can type must be added by hand.
bool hayTecleado(const documentos::Documento& a, const documentos::Documento& b) {
    return !(a.tercero.Nombre == b.tercero.Nombre && a.lineas == b.lineas && a.manoObra == b.manoObra &&
             a.reparacion == b.reparacion && a.garantia == b.garantia && a.observaciones == b.observaciones &&
             a.formaPago == b.formaPago && a.cuenta == b.cuenta && a.fecha == b.fecha &&
             a.codigoProveedor == b.codigoProveedor && a.cobrado == b.cobrado && a.calendario == b.calendario);
}

}  // namespace aceptacion
