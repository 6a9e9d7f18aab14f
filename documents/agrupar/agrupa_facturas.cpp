/*
 * Sorts the chosen documents into one group per client and makes an invoice of each group.
 * haceFactura builds the invoice in memory, then opens a unit of work in which it reads the
 * sources, saves the invoice and writes its link into each source. The order matters: totals need
 * all the lines copied, and the link needs the number given by the save. agrupa runs the groups
 * one after another and words the result for the user.
 */
#include "documents/agrupar/agrupa_facturas.h"

#include "core/basico/estado.h"
#include "core/datos/unidad_trabajo.h"
#include "core/ajustes/frmConfGral.h"
#include "documents/agrupar/copia_factura.h"
#include "documents/almacen/almacen_documento.h"
#include "documents/almacen/enlaces_documento.h"
#include "documents/documento/calculos_documento.h"
#include "documents/documento/tablas_documento.h"
#include "documents/documento/tercero_documento.h"
#include "platform/db/base.h"

namespace agrupar {

using documentos::Tipo;

// Only the ends of the list are named, so a single invoice 5 reads "5 a 5".
QString mensajeHechas(const QList<qint64>& f) {
    if (f.isEmpty())
        return QString();
    return QStringLiteral("Los datos ya han sido pasados. Se generaron las facturas: %1 a %2").arg(f.first()).arg(f.last());
}

namespace {

struct Grupo {
    QString cliente;
    QList<Pendiente> filas;
};

// Names a document inside an error message, for example "la reparación 12 de la serie A"; a blank
// series is left out.
QString nombreDe(const Pendiente& p, bool compra) {
    const Tipo t = tipoDe(p, compra);
    return QStringLiteral("%1 %2%3")
        .arg(t == Tipo::Reps ? QStringLiteral("la reparación") : QStringLiteral("el albarán"))
        .arg(p.numero)
        .arg(p.serie.trimmed().isEmpty() ? QString() : QStringLiteral(" de la serie ") + p.serie.trimmed());
}

// One invoice for one client, in one unit; the stored number in *numero.
// `repiteNombres`: the settings allow two clients (suppliers) of one name.
db::Resultado haceFactura(const Grupo& g, const Peticion& p, const Rotulos& rotulos, bool repiteNombres,
                          qint64* numero, int* ano) {
    const Tipo tipoFactura = p.compra ? Tipo::Compras : Tipo::Fact;
    // Invoices made here move no stock: the sources already did.
    documentos::Documento f = almacen::nuevo(tipoFactura, 0, p.serieFactura);
    f.boImpreso = true;
    // The client as if typed into the client box: its level, payment method
    // and account now, its address block by the save (looked up by name).
    f.tercero.Nombre = g.cliente;
    f.clienteAplicado.clear();
    const terceroDocumento::Busqueda b = terceroDocumento::busca(p.compra, g.cliente, repiteNombres);
    const terceroDocumento::Aplicado a = terceroDocumento::aplica(b, f.NivelPrec, f.formaPago, f.cuenta);
    f.NivelPrec = a.NivelPrec;
    f.formaPago = a.forma;
    f.cuenta = a.cuenta;

    QList<Basico::UnidadTrabajo::Adjunto> adjuntos;
    if (auto r = almacen::adjuntosNuevo(f, &adjuntos); !r)
        return r;
    // The unit is given all its databases when it is built, so the year of the sources must be in
    // the list too. When the invoice already brings that year in, its alias is found and not added
    // twice.
    const Basico::UnidadTrabajo::Adjunto fuentes = Basico::UnidadTrabajo::ano(p.ano);
    bool esta = false;
    for (const auto& x : adjuntos)
        esta = esta || x.alias == fuentes.alias;
    if (!esta)
        adjuntos.append(fuentes);
    Basico::UnidadTrabajo u(adjuntos);
    if (!u.activa())
        return u.inicio();
    db::Base& base = u.base();
    const QString esquema = tablas::alias(p.ano);
    // The sources are read on the unit's own connection, and none of the early returns from here
    // on reaches confirma, the call that commits.
    for (const Pendiente& fila : g.filas) {
        Origen o;
        if (!leeOrigen(base, esquema, tipoDe(fila, p.compra), fila.numero, fila.serie, &o))
            return db::Resultado::de(base, QStringLiteral("No se pudo leer %1").arg(nombreDe(fila, p.compra)));
        // The list on screen may be old, so each document is checked again here; one that is gone
        // or already linked fails the whole invoice.
        if (!o.encontrado || !o.pendiente)
            return db::Resultado::fallo(
                QStringLiteral("%1 ya no está pendiente de facturar (otro puesto lo ha pasado o eliminado)")
                    .arg(nombreDe(fila, p.compra)));
        copiaEnFactura(f, o, fila, p.compra, p.ajustes, rotulos);
    }
    // copiaEnFactura leaves the totals alone, so they are worked out once, after the last source
    // and before the save.
    f.totales = documentos::Actualiza_Final(f.lineas, f.manoObra, f.porcIva, f.porcRecargo, f.porcRetencion,
                                            Basico::Moneda_Trabajo);
    const almacen::Guardado gu = almacen::guardaNuevoEn(base, f);
    if (!gu.resultado)
        return gu.resultado;
    // The link text carries the stored number, so it cannot be made before guardaNuevoEn has
    // answered.
    const QString enlace = enlaces::textoEnlace(tipoFactura, gu.numero);
    for (const Pendiente& fila : g.filas) {
        const QString gral = tablas::en(esquema, tablas::nombre(QStringLiteral("Gral"), tipoDe(fila, p.compra)));
        // The condition repeats the pending test (Null, blank or "0"), so a link that is already
        // there is not overwritten.
        if (!base.ejecuta(QStringLiteral("UPDATE ") + gral +
                              QStringLiteral(" SET Envio = ? WHERE Numero = ? AND Serie = ? AND "
                                             "(Envio IS NULL OR TRIM(Envio) = '' OR TRIM(Envio) = '0')"),
                          {enlace, fila.numero, fila.serie}))
            return db::Resultado::de(base, QStringLiteral("No se pudo marcar %1").arg(nombreDe(fila, p.compra)));
        // No row changed means the document is no longer pending, and the invoice is given up.
        // Several header rows with the same number and series are all marked and accepted.
        if (base.cambios() < 1)
            return db::Resultado::fallo(QStringLiteral("%1 ya no está pendiente de facturar").arg(nombreDe(fila, p.compra)));
    }
    // The caller's number and year are written only after the commit; on failure they keep the
    // values they came in with.
    if (auto r = u.confirma(); !r)
        return r;
    *numero = gu.numero;
    *ano = gu.ano;
    return db::Resultado::bien();
}

}  // namespace

Agrupacion agrupa(const QList<Pendiente>& elegidos, const Peticion& p) {
    Agrupacion r;
    if (elegidos.isEmpty()) {
        r.mensaje = kNadaQueFacturar;
        return r;
    }
    QList<Grupo> grupos;
    QStringList clientes;
    for (const Pendiente& e : elegidos) {
        // clientes and grupos grow together, so one index serves both. Clients A, B, A give two
        // groups: A with the first and third documents, B with the second.
        const int i = Indice_Cliente(clientes, e.cliente);
        if (i < 0) {
            clientes.append(e.cliente);
            grupos.append({e.cliente, {e}});
        } else {
            grupos[i].filas.append(e);
        }
    }
    // The settings once for the whole run, not once an invoice. Captions
    // that cannot be read leave the appliance lines without them, and the
    // user is told.
    QString sinRotulos;
    const Rotulos rotulos = leeRotulos(p.compra, &sinRotulos);
    const auto conAviso = [&sinRotulos](const QString& m) { return sinRotulos.isEmpty() ? m : m + u'\n' + sinRotulos; };
    const bool repiteNombres = p.compra ? frmConfGral::boRepite_Proveedores() : frmConfGral::boRepite_Clientes();
    // Each turn commits its own invoice. After a failure ok stays false, but facturas and ano
    // still tell what was made before it, so a caller must not read a false ok as "nothing done".
    for (const Grupo& g : grupos) {
        qint64 numero = 0;
        int ano = 0;
        const db::Resultado hecho = haceFactura(g, p, rotulos, repiteNombres, &numero, &ano);
        if (!hecho) {
            QString m = QStringLiteral("No se pudo hacer la factura de %1: %2.")
                            .arg(g.cliente.isEmpty() ? QStringLiteral("los documentos sin cliente") : g.cliente,
                                 hecho.completo());
            if (r.facturas.isEmpty())
                m += QStringLiteral(" No se ha generado ninguna factura; los documentos siguen pendientes.");
            else
                m += QStringLiteral(" Se generaron las facturas: %1; los demás documentos siguen pendientes.")
                         .arg([&] {
                             QStringList n;
                             for (qint64 x : r.facturas)
                                 n.append(QString::number(x));
                             return n.join(QStringLiteral(", "));
                         }());
            r.mensaje = conAviso(m);
            return r;
        }
        r.facturas.append(numero);
        r.ano = ano;
    }
    r.ok = true;
    r.mensaje = conAviso(mensajeHechas(r.facturas));
    return r;
}

}  // namespace agrupar
