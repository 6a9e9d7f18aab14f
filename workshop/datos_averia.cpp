/*
 * Copies a document's repair data to and from a plain structure and answers the lookups made while
 * that copy is edited: warranty by date, appliance by serial number, client by name. Lookup and
 * filling are separate steps: the answer of buscaSerie goes to aplicaSerie, and that of
 * buscaCliente to aplicaCliente, which only change the structure passed in. The lookups open their
 * own database and keep no state between calls.
 */
#include "workshop/datos_averia.h"

#include "core/basico/mdOnline.h"
#include "core/datos/bases.h"
#include "documents/contadores.h"
#include "platform/db/base.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/vb/fechas.h"

namespace datosAveria {

namespace {

// Year first and zero-padded, so text order is date order: 9 March 2024 gives "20240309", which
// sorts before "20241001".
QString hoyGuardado(const QDate& hoy) {
    return hoy.toString(QStringLiteral("yyyyMMdd"));
}

}  // namespace

Averia deDocumento(const documentos::Documento& d) {
    return {d.tercero, d.reparacion, d.garantia};
}

void aDocumento(const Averia& a, documentos::Documento& d) {
    d.tercero = a.tercero;
    d.reparacion = a.reparacion;
    d.garantia = a.garantia;
}

bool enGarantiaGuardada(const QString& guardada, const QDate& hoy) {
    // Strictly greater: with `hoy` at 9 March 2024, "20240309" gives false and "20240310" gives
    // true.
    return guardada > hoyGuardado(hoy);
}

bool enGarantia(const QString& fGarantia, const QDate& hoy) {
    // The date test runs first, so CDate only receives text that IsDate accepts.
    if (fGarantia.trimmed().isEmpty() || !vb::IsDate(fGarantia))
        return false;
    return enGarantiaGuardada(vb::CDate(fGarantia).date().toString(QStringLiteral("yyyyMMdd")), hoy);
}

Busqueda buscaSerie(const QString& serie) {
    Busqueda r;
    if (serie.isEmpty())
        return r;
    db::Base b = Basico::abreBase(aparatos::kFichero);
    if (!b.estaAbierta()) {
        r.resultado = db::Resultado::de(b, QStringLiteral("No se pudo abrir Aparatos.mdb"));
        return r;
    }
    // Two rows are enough to know it is not exactly one.
    const db::Filas f = b.consulta(QStringLiteral("SELECT * FROM Aparatos WHERE ") +
                                       db::expresionClave(QStringLiteral("NSerie")) +
                                       QStringLiteral(" = ? ORDER BY rowid LIMIT 2"),
                                   {db::pliega(serie)});
    if (!f.ok) {
        r.resultado = db::Resultado::de(b, QStringLiteral("No se pudo buscar el aparato"));
        return r;
    }
    // The query stops at two rows, so a size of 2 means "several"; the caller sees the same empty
    // aparato as for none.
    if (f.size() == 1)
        r.aparato = aparatos::deFila(f.first());
    return r;
}

void aplicaSerie(Edicion& e, const std::optional<aparatos::Aparato>& aparato, const QDate& hoy) {
    if (!aparato) {
        // Only the client goes; the type, brand and model already typed stay.
        e.Cliente_Prov.clear();
        return;
    }
    documentos::DatosReparacion& r = e.reparacion;
    r.Tipo = aparato->Tipo;
    r.marca = aparato->Marca;
    r.Modelo = aparato->Modelo;
    e.Cliente_Prov = aparato->Cliente;
    // Date and tick change together: a stored "20251231" seen on 1 June 2025 fills the box and
    // sets the tick to 1.
    if (!aparato->FGarantia.isEmpty()) {
        r.FGarantia = aparatos::fechaFicha(aparato->FGarantia);
        r.EsGarantia = enGarantiaGuardada(aparato->FGarantia, hoy) ? 1 : 0;
    }
}

Comprobacion compruebaCliente(const QString& nombre) {
    Comprobacion c;
    if (nombre.isEmpty())
        return c;
    db::Base b = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    // On failure `alta` stays Ninguna, so a client that could not be looked up is not taken for a
    // new one.
    if (!b.estaAbierta()) {
        c.resultado = db::Resultado::de(b, QStringLiteral("No se pudo abrir Ventas.mdb"));
        return c;
    }
    const db::Filas f = b.consulta(QStringLiteral("SELECT 1 FROM Clientes WHERE ") +
                                       db::expresionClave(QStringLiteral("Nombre")) + QStringLiteral(" = ? LIMIT 1"),
                                   {db::pliega(nombre)});
    if (!f.ok) {
        c.resultado = db::Resultado::de(b, QStringLiteral("No se pudo buscar el cliente"));
        return c;
    }
    c.alta = f.isEmpty() ? Alta::Nueva : Alta::Ninguna;
    return c;
}

std::optional<clientes::Cliente> buscaCliente(const QString& nombre) {
    if (nombre.isEmpty())
        return std::nullopt;
    db::Base b = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    // A database that does not open looks like a client not found; aplicaCliente then empties the
    // details.
    if (!b.estaAbierta())
        return std::nullopt;
    return clientes::porNombre(b, nombre);
}

void aplicaCliente(documentos::Tercero& t, const std::optional<clientes::Cliente>& c) {
    // The empty client lets one list of assignments serve both cases. It must outlive the
    // reference `f` bound to it.
    const clientes::Cliente vacio;
    const clientes::Cliente& f = c ? *c : vacio;
    t.Calle = f.Calle;
    t.Poblacion = f.Poblacion;
    t.Provincia = f.Provincia;
    t.CPostal = f.CPostal;
    t.DNI = f.Dni;
    t.Tfno = f.Tfno1;
    t.Tfno2 = f.Tfno2;
    t.Movil = f.Movil;
}

documentos::Tercero bloqueInicial(const QString& cajaCliente, const documentos::Tercero& delDocumento) {
    if (cajaCliente.isEmpty())
        return {};
    // Exact comparison: a name that differs only in case goes to the lookup instead.
    if (cajaCliente == delDocumento.Nombre)
        return delDocumento;
    documentos::Tercero t;
    t.Nombre = cajaCliente;
    aplicaCliente(t, buscaCliente(cajaCliente));
    return t;
}

db::Resultado anadeCliente(const documentos::Tercero& t) {
    clientes::Cliente c;
    c.Nombre = t.Nombre;
    c.Calle = t.Calle;
    c.Poblacion = t.Poblacion;
    c.Provincia = t.Provincia;
    c.CPostal = t.CPostal;
    c.Dni = t.DNI;
    c.Tfno1 = t.Tfno;
    c.Tfno2 = t.Tfno2;
    c.Movil = t.Movil;
    // The change is recorded only after a successful insert, because it needs the code that insert
    // returned.
    const clientes::Alta a = clientes::anadeRapido(c);
    if (a.resultado)
        mdOnline::Registra_Cambio(QStringLiteral("Ventas.mdb"), clientes::kTabla, {{QStringLiteral("Codigo"), a.codigo}});
    return a.resultado;
}

QString propuestaRMA() {
    // With the counter at 41 this gives "42", and gives it again until the counter moves.
    return QString::number(contadores::ultimoNumero(QStringLiteral("RMA"), QString()) + 1);
}

}  // namespace datosAveria
