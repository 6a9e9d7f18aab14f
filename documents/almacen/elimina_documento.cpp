// Deleting a stored document: its stock, rows and schedule, and the
// documents it was made from become pending again; one unit of work.

#include "documents/almacen/almacen_documento.h"

#include "core/basico/estado.h"
#include "core/basico/mdOnline.h"
#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "core/datos/unidad_trabajo.h"
#include "documents/almacen/almacen_interno.h"
#include "documents/documento/tablas_documento.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/db/base.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"

namespace almacen {

using documentos::Tipo;
using enlaces::Enlace;

namespace {

// Whether the lines give their stock back, by where the document went: not
// when it was passed into a document that took the stock over.
bool devuelveSegunDestino(const QVariant& envio) {
    // A document that was never passed on still holds its stock movement, so its lines may give it
    // back.
    if (!enlaces::pasado(envio))
        return true;
    const std::optional<Enlace> e = enlaces::leeEnvio(envio);
    // A receipt or an order does not take the stock over, so "Rec12" still allows the return. Any
    // other kind does, and a link text that cannot be read also counts as no.
    return e && (e->recibo || e->tipo == Tipo::Ped);
}

QString nombreOrigen(const Enlace& e) {
    return e.codigo + u'.' + e.numero + QStringLiteral(" (serie \"") + e.serie + QStringLiteral("\", año ") +
           QString::number(e.ano) + u')';
}

}  // namespace

// Works inside one unit of work: checks first, then the search for origins, the stock and the
// rows, the release of the origins, and the confirmation. Each failure returns before confirma,
// with the reason in e.resultado. Deletions are registered with mdOnline only after the
// confirmation.
Eliminado elimina(Tipo tipo, int Corrector, int ano, const QString& serie, qint64 numero) {
    Eliminado e;
    if (!frmVendedores::Tiene_Permiso(Basico::Perfil_Actual, frmVendedores::Permiso_Modificar_Documentos)) {
        e.resultado = db::Resultado::fallo(kSinPermiso);
        return e;
    }
    if (!Basico::existeEnDatos(Basico::nombreBaseAno(ano))) {
        e.resultado = db::Resultado::fallo(
            QStringLiteral("No existe la base de datos del año %1: no se ha eliminado nada.").arg(ano));
        return e;
    }
    QList<int> anos = {ano};
    QList<Basico::UnidadTrabajo::Adjunto> adjuntos = {Basico::UnidadTrabajo::ano(ano)};
    // A document may have been made from one of the year before, such as a January invoice from a
    // December delivery note, so that file is attached too when it exists. The document's own year
    // stays first in the list and so has precedence.
    if (Basico::existeEnDatos(Basico::nombreBaseAno(ano - 1))) {
        anos.append(ano - 1);
        adjuntos.append(Basico::UnidadTrabajo::ano(ano - 1));
    }
    Basico::UnidadTrabajo u(adjuntos);
    if (!u.activa()) {
        e.resultado = u.inicio();
        return e;
    }
    db::Base& b = u.base();
    if (auto r = interno::olvidaSaldos(b, nullptr, ano, tipo, numero); !r) { e.resultado = r; return e; }
    const QString kNoEliminado = QStringLiteral("No se ha eliminado el documento");
    const interno::Sitio sitio{tablas::alias(ano), tipo, numero, serie};
    // The column order matters: below, index 0 is Envio and index 1 is Signo.
    const db::Filas cab = interno::cabecera(b, sitio, QStringLiteral("Envio, Signo"));
    if (!cab.ok) {
        e.resultado = db::Resultado::de(b, kNoEliminado);
        return e;
    }
    // Without a header the document counts as not passed on, so lines left without one still give
    // back their stock and are deleted.
    bool devolver = devuelveSegunDestino(cab.isEmpty() ? QVariant() : cab.first().valor(0));
    // The lines give back what they took: by the sign the document was
    // saved with, whichever window opened it (an older header has none).
    if (!cab.isEmpty() && !cab.first().esNulo(1)) {
        const int guardado = int(cab.first().valor(1).toLongLong());
        // A value outside -1 to 1 is ignored and the caller's sign stays in force.
        if (guardado >= -1 && guardado <= 1)
            Corrector = guardado;
    }

    // Origins across series, tickets among them; the first year and kind
    // that holds any decides.
    QList<Tipo> tipos = enlaces::tiposOrigen();
    tipos.append(Tipo::Ticket);
    const enlaces::Origenes o = enlaces::buscaOrigenes(b, tipo, numero, anos, tipos);
    if (!o.resultado) {
        e.resultado = o.resultado;
        return e;
    }
    // The list comes ordered by year and then by kind, so its first entry sets the group. With a
    // quote and a delivery note of 2026 and another note of 2025, only the quote is kept, since
    // quotes are searched first.
    QList<Enlace> grupo;
    for (const Enlace& x : o.lista)
        if (grupo.isEmpty() || (x.ano == grupo.first().ano && x.tipo == grupo.first().tipo))
            grupo.append(x);
    QList<Enlace> mismaSerie;
    for (const Enlace& x : grupo)
        if (x.serie.compare(serie, Qt::CaseInsensitive) == 0)
            mismaSerie.append(x);
    // Origins in the document's own series are all released. Failing that, a single origin of
    // another series is clear enough to release; with two or more it is uncertain which one
    // belongs, so none is touched and the notice names them.
    if (!mismaSerie.isEmpty())
        e.origenesLiberados = mismaSerie;
    else if (grupo.size() == 1)
        e.origenesLiberados = grupo;
    else if (!grupo.isEmpty()) {
        QStringList nombres;
        for (const Enlace& x : grupo)
            nombres.append(nombreOrigen(x));
        e.aviso = QStringLiteral("El documento procede de varios documentos de otras series (%1); "
                                 "no se ha dejado pendiente ninguno de ellos.")
                      .arg(nombres.join(QStringLiteral(", ")));
    }
    // An origin that is neither a quote nor an order keeps the stock movement: deleting an invoice
    // made from a delivery note returns nothing. This can only withdraw the permission given
    // above, not grant it.
    if (devolver && !grupo.isEmpty())
        devolver = grupo.first().tipo == Tipo::Pres || grupo.first().tipo == Tipo::Ped;

    // Lines go first because their quantities are needed for the stock. The chain stops at the
    // first step that fails.
    if (!interno::devuelveLineas(b, sitio, Corrector, devolver) || !interno::borra(b, sitio, QStringLiteral("Obra")) ||
        !interno::borra(b, sitio, QStringLiteral("Gral")) || !interno::borraCalendario(b, sitio)) {
        e.resultado = db::Resultado::de(b, kNoEliminado);
        return e;
    }
    const QString enlace = enlaces::textoEnlace(tipo, numero);
    // An empty Envio makes the origin pending again. Link, number and series must all match, so an
    // origin that points elsewhere is left as it is.
    for (const Enlace& x : e.origenesLiberados)
        if (!b.ejecuta(QStringLiteral("UPDATE ") +
                           tablas::en(tablas::alias(x.ano), tablas::nombre(QStringLiteral("Gral"), *x.tipo)) +
                           QStringLiteral(" SET Envio = '' WHERE ") + db::expresionClave(QStringLiteral("Envio")) +
                           QStringLiteral(" = ? AND Envio = ? AND Numero = ? AND Serie = ?"),
                       {db::pliega(enlace), enlace, x.numero.toLongLong(), x.serie})) {
            e.resultado = db::Resultado::de(b, kNoEliminado);
            return e;
        }
    e.resultado = u.confirma();
    if (!e.resultado) {
        // Nothing was kept, so the caller must not be told of released origins or shown the
        // notice.
        e.origenesLiberados.clear();
        e.aviso.clear();
        return e;
    }
    e.stockDevuelto = devolver;
    const QString fichero = interno::ficheroAno(ano);
    const mdOnline::Claves claves = {{QStringLiteral("Numero"), numero}, {QStringLiteral("Serie"), serie}};
    // The registered table names carry the kind's code after the root, and the file is given by
    // name, not by the alias used in the unit.
    for (const char* raiz : {"Det", "Obra", "Gral"})
        mdOnline::Registra_Borrado(fichero, QString::fromLatin1(raiz) + documentos::codigo(tipo), claves);
    mdOnline::Registra_Borrado(fichero, QStringLiteral("Vencimientos"),
                               {{QStringLiteral("ID"), numero},
                                {QStringLiteral("Nombre_Form"), documentos::codigo(tipo)},
                                {QStringLiteral("Serie"), serie}});
    return e;
}

}  // namespace almacen
