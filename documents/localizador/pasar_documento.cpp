/*
 * Decides what a document may be passed into, builds the new document and stores it. destinos()
 * and preseleccion() give names, destino() resolves a chosen name to a kind, nuevoDesde() makes
 * the document in memory, and guarda() writes it. The new document and the mark on its source
 * share one unit of work, and each failure in guarda() returns without a successful confirma().
 */
#include "documents/localizador/pasar_documento.h"

#include "core/basico/estado.h"
#include "core/datos/unidad_trabajo.h"
#include "documents/almacen/almacen_documento.h"
#include "documents/almacen/enlaces_documento.h"
#include "documents/documento/calculos_documento.h"
#include "platform/db/texto_es.h"

#include <algorithm>

namespace pasar {

using documentos::Tipo;

namespace {

struct FilaDestino {
    const char* nombre;
    std::optional<Tipo> tipo;
    const char* caption;
};

// Names are compared letter for letter, accents included, so those in destinos(), preseleccion()
// and kRecibo must stay equal to these or destino() finds nothing.
const FilaDestino kDestinos[] = {
    {"Presupuesto", Tipo::Pres, "Presupuestos"},
    {"Albarán", Tipo::Alb, "Albaranes"},
    {"Parte de Reparación", Tipo::Reps, "Partes de Reparación"},
    {"Factura", Tipo::Fact, "Facturas"},
    {"Albarán de Compra", Tipo::ACompra, "Albarán de compra"},
    {"Factura de Compra", Tipo::Compras, "Facturas de compra"},
    {"Recibo", std::nullopt, ""},
};

// The link column holds at most this many characters.
constexpr int kLargoEnlace = 15;

}  // namespace

std::optional<Destino> destino(const QString& nombre) {
    for (const FilaDestino& f : kDestinos)
        if (nombre == QString::fromUtf8(f.nombre))
            return Destino{nombre, f.tipo, QString::fromUtf8(f.caption)};
    return std::nullopt;
}

QStringList destinos(Tipo origen) {
    auto l = [](std::initializer_list<const char*> n) {
        QStringList r;
        for (const char* x : n)
            r.append(QString::fromUtf8(x));
        return r;
    };
    switch (origen) {
    case Tipo::Pres:
        return l({"Albarán", "Parte de Reparación", "Factura", "Recibo"});
    case Tipo::Alb:
        return l({"Presupuesto", "Parte de Reparación", "Factura", "Recibo"});
    case Tipo::Reps:
        return l({"Presupuesto", "Albarán", "Factura", "Recibo"});
    case Tipo::Ticket:
        return l({"Albarán", "Parte de Reparación", "Factura", "Recibo"});
    case Tipo::Fact:
        return l({"Recibo"});
    case Tipo::Ped:
        return l({"Albarán de Compra", "Factura de Compra"});
    case Tipo::ACompra:
        return l({"Factura de Compra"});
    // A purchase invoice offers no targets and gets the empty list.
    case Tipo::Compras:
        break;
    }
    return {};
}

QString preseleccion(Tipo origen, bool facturasEnUso) {
    switch (origen) {
    case Tipo::Pres:
    case Tipo::Alb:
    case Tipo::Reps:
    case Tipo::Ticket:
        return QStringLiteral("Factura");
    case Tipo::Fact:
        return kRecibo;
    case Tipo::Ped:
        return QStringLiteral("Albarán de Compra");
    case Tipo::ACompra:
        return QStringLiteral("Factura de Compra");
    case Tipo::Compras:
        break;
    }
    return facturasEnUso ? QStringLiteral("Factura") : QString();
}

// Only a quote turned into a delivery note or invoice gives 1, and only an order turned into a
// purchase note or purchase invoice gives -1; a ticket into an invoice gives 0.
int signo(Tipo destino, Tipo origen) {
    switch (destino) {
    case Tipo::Alb:
    case Tipo::Fact:
        return origen == Tipo::Pres ? 1 : 0;
    case Tipo::ACompra:
    case Tipo::Compras:
        return origen == Tipo::Ped ? -1 : 0;
    default:
        return 0;
    }
}

documentos::Documento nuevoDesde(const documentos::Documento& origen, Tipo destino, const QDate& hoy, qint64 numero,
                                 const QString& numeroTexto, double tasa1, double tasa2, const QString& moneda) {
    // Copies everything first, so a field not overwritten below carries over; anything added to
    // Documento that belongs to one document alone must be reset here.
    documentos::Documento d = origen;
    d.tipo = destino;
    d.Corrector = signo(destino, origen.tipo);
    d.numero = numero;
    d.numeroTexto = numeroTexto;
    d.ano = hoy.year();
    d.fecha = hoy.toString(QStringLiteral("dd/MM/yyyy"));
    // A new identity: the supplier's code, the printed flag and the links
    // go; the prices stay as they stand, at level 1 from now on; the
    // technician is the one at work.
    d.codigoProveedor.clear();
    d.boImpreso = false;
    d.NivelPrec = 1;
    d.reparacion.Tecnico = Basico::Usuario_Actual;
    d.Envio.clear();
    d.origen.clear();
    // The ticket's own rates are replaced along with the conversion of its lines, so lines and
    // totals use the same pair.
    if (origen.tipo == Tipo::Ticket && destino == Tipo::Fact) {
        d.porcIva = tasa1;
        d.porcRecargo = tasa2;
        documentos::Convierte_En_Base(d.lineas, tasa1, tasa2);
    }
    // Comes last because it reads the lines and rates that the conversion may just have changed.
    d.totales = documentos::Actualiza_Final(d.lineas, d.manoObra, d.porcIva, d.porcRecargo, d.porcRetencion, moneda);
    return d;
}

Paso guarda(const documentos::Documento& nuevo, const Origen& origen) {
    Paso p;
    QList<Basico::UnidadTrabajo::Adjunto> adjuntos;
    if (db::Resultado r = almacen::adjuntosNuevo(nuevo, &adjuntos); !r) {
        p.resultado = r;
        return p;
    }
    // A source never saved has number -1: the new document is stored all the same, with nothing to
    // mark.
    const bool enlaza = origen.numero >= 0;
    const Basico::UnidadTrabajo::Adjunto anoOrigen = Basico::UnidadTrabajo::ano(origen.ano);
    // When both documents live in the same year file its alias is already in the list, and adding
    // it again would list it twice.
    if (enlaza && std::none_of(adjuntos.cbegin(), adjuntos.cend(), [&](const Basico::UnidadTrabajo::Adjunto& a) {
            return a.alias == anoOrigen.alias;
        }))
        adjuntos.append(anoOrigen);
    Basico::UnidadTrabajo u(adjuntos);
    if (!u.activa()) {
        p.resultado = u.inicio();
        return p;
    }
    const almacen::Guardado g = almacen::guardaNuevoEn(u.base(), nuevo);
    if (!g.resultado) {
        p.resultado = g.resultado;
        return p;
    }
    if (enlaza) {
        // The link names the number the document was stored under.
        const QString texto = enlaces::textoEnlace(nuevo.tipo, g.numero);
        // Checked here because the number is known only after the save; leaving now also gives up
        // the new document, which is not yet confirmed. Fact with 11 digits just fits, with 12 it
        // does not.
        if (texto.size() > kLargoEnlace) {
            p.resultado = db::Resultado::fallo(
                QStringLiteral("El enlace «%1» no cabe en el documento de origen; no se ha pasado nada.").arg(texto));
            return p;
        }
        // Only the source in the window's series, in its own year file.
        const QString tabla = db::comillas(anoOrigen.alias) + u'.' +
                              db::comillas(QStringLiteral("Gral") + documentos::codigo(origen.tipo));
        if (!u.base().ejecuta(QStringLiteral("UPDATE ") + tabla +
                                  QStringLiteral(" SET \"Envio\" = ? WHERE \"Numero\" = ? AND COALESCE(\"Serie\", '') = ?"),
                              {texto, origen.numero, origen.serie})) {
            p.resultado = db::Resultado::de(u.base(), QStringLiteral("No se pudo marcar el documento de origen"));
            return p;
        }
        // No matching source row is no failure: the new document is still confirmed and enlazado
        // stays false.
        p.enlazado = u.base().cambios() > 0;
    }
    if (db::Resultado r = u.confirma(); !r) {
        p.resultado = r;
        // The update may have set this before the commit failed.
        p.enlazado = false;
        return p;
    }
    p.resultado = db::Resultado::bien();
    p.numero = g.numero;
    p.ano = g.ano;
    return p;
}

// One shared instance, so a hook set through this reference is seen by later callers.
Enganches& enganches() {
    static Enganches e;
    return e;
}

}  // namespace pasar
