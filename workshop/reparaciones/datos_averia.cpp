/*
 * Holds the logic of two repair dialogs on plain structures, without widgets. One works on Averia
 * and Edicion; the other goes from abre through buscaAparato and limpia, all on one Estado, to
 * acepta, which lays the boxes over the original values. Both look a serial up with buscaSerie but
 * apply the answer differently: aplicaSerie overwrites type, brand and model, while buscaAparato
 * skips those the register leaves empty. No state is kept here between calls; the user, the
 * technicians and their number are read from Basico.
 */
#include "workshop/reparaciones/datos_averia.h"

#include "core/basico/estado.h"
#include "core/basico/mdOnline.h"
#include "core/datos/bases.h"
#include "documents/numeracion/contadores.h"
#include "masters/aparatos/aparatos.h"
#include "masters/comun/tablas_nombres.h"
#include "platform/db/base.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/vb/fechas.h"

namespace datosAveria {


namespace {

// The same layout as the stored dates, so that comparing text compares dates: "20241231" sorts
// before "20250101".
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
    return guardada > hoyGuardado(hoy);
}

bool enGarantia(const QString& fGarantia, const QDate& hoy) {
    // Blank text and text that is no date end here, before the conversion below.
    if (fGarantia.trimmed().isEmpty() || !vb::IsDate(fGarantia))
        return false;
    // The typed date takes the stored form so that one comparison rule serves both: 25/12/2024
    // becomes "20241225".
    return enGarantiaGuardada(vb::CDate(fGarantia).date().toString(QStringLiteral("yyyyMMdd")), hoy);
}

Busqueda buscaSerie(const QString& serie) {
    Busqueda r;
    if (serie.isEmpty())
        return r;
    const aparatos::DeCliente d = aparatos::conSerie(serie);
    r.resultado = d.resultado;
    // Both conditions count: a failed read gives no appliance whatever the list holds, and two
    // appliances with one serial give none because the choice would be arbitrary.
    if (d.resultado && d.aparatos.size() == 1)
        r.aparato = d.aparatos.first().aparato;
    return r;
}

void aplicaSerie(Edicion& e, const std::optional<aparatos::Aparato>& aparato, const QDate& hoy) {
    if (!aparato) {
        e.Cliente_Prov.clear();
        return;
    }
    documentos::DatosReparacion& r = e.reparacion;
    // These three are overwritten even when the register holds them empty; buscaAparato keeps the
    // typed text in that case.
    r.Tipo = aparato->Tipo;
    r.marca = aparato->Marca;
    r.Modelo = aparato->Modelo;
    e.Cliente_Prov = aparato->Cliente;
    if (!aparato->FGarantia.isEmpty()) {
        r.FGarantia = aparatos::fechaFicha(aparato->FGarantia);
        r.EsGarantia = enGarantiaGuardada(aparato->FGarantia, hoy) ? 1 : 0;
    }
}

Comprobacion compruebaCliente(const QString& nombre) {
    const clientes::NombreNuevo n = clientes::esNombreNuevo(nombre);
    // The result travels with the answer, so the caller must look at it before trusting `alta`.
    return {n.resultado, n.nuevo ? Alta::Nueva : Alta::Ninguna};
}

std::optional<clientes::Cliente> buscaCliente(const QString& nombre) {
    if (nombre.isEmpty())
        return std::nullopt;
    db::Base b = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!b.estaAbierta())
        return std::nullopt;
    return clientes::porNombre(b, nombre);
}

void aplicaCliente(documentos::Tercero& t, const std::optional<clientes::Cliente>& c) {
    const clientes::Cliente vacio;
    const clientes::Cliente& f = c ? *c : vacio;
    // Nombre is not assigned, so the typed name survives whether or not a client was found.
    t.Calle = f.Calle;
    t.Poblacion = f.Poblacion;
    t.Provincia = f.Provincia;
    t.CPostal = f.CPostal;
    t.DNI = f.Dni;
    t.Tfno = f.Tfno1;
    t.Tfno2 = f.Tfno2;
    t.Movil = f.Movil;
}

documentos::Tercero bloqueInicial(const QString& cajaCliente, const documentos::Tercero& delDocumento,
                                  const QString& nombreCopia) {
    if (cajaCliente.isEmpty())
        return {};
    if (cajaCliente == nombreCopia) {
        documentos::Tercero t = delDocumento;
        // The box's text wins over the name inside the copy, which may differ from `nombreCopia`.
        t.Nombre = cajaCliente;
        return t;
    }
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
    const clientes::Alta a = clientes::anadeRapido(c);
    if (a.resultado)
        mdOnline::Registra_Cambio(QStringLiteral("Ventas.mdb"), clientes::kTabla, {{QStringLiteral("Codigo"), a.codigo}});
    return a.resultado;
}

QString propuestaRMA() {
    return QString::number(contadores::ultimoNumero(QStringLiteral("RMA"), QString()) + 1);
}

// --- The extended repair-data dialog -------------------------------------------


Estado abre(const Valores& valores) {
    // The whole of `reparacion` is copied, including the fields acepta does not write back.
    return {valores.reparacion, QString()};
}

Listas listas() {
    Listas l;
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!ventas.estaAbierta())
        return l;
    l.marcas = nombres::lista(ventas, nombres::Tabla::Marca, true).nombres;
    l.familias = nombres::lista(ventas, nombres::Tabla::Familia, true).nombres;
    return l;
}

QStringList tecnicos() {
    QStringList r;
    // Entry 0 is skipped, and both limits apply: with Num_Tecnicos at 3 and a list of size 3, only
    // entries 1 and 2 are returned.
    for (int i = 1; i <= Basico::Num_Tecnicos && i < Basico::Nombres_Tecnicos.size(); ++i)
        r << Basico::Nombres_Tecnicos.at(i);
    return r;
}

db::Resultado buscaAparato(Estado& estado) {
    // Returns before touching the state, so Cliente_Prov also stays as it was.
    if (estado.cajas.NSerie.isEmpty())
        return {};
    const Busqueda b = buscaSerie(estado.cajas.NSerie);
    // Reached for none, several or a failed read; only the returned result tells the failure
    // apart.
    if (!b.aparato) {
        estado.Cliente_Prov.clear();
        return b.resultado;
    }
    const aparatos::Aparato& a = *b.aparato;
    // The register stores an empty value as Null: such a box keeps what was typed.
    if (!a.Tipo.isEmpty())
        estado.cajas.Tipo = a.Tipo;
    if (!a.Marca.isEmpty())
        estado.cajas.marca = a.Marca;
    if (!a.Modelo.isEmpty())
        estado.cajas.Modelo = a.Modelo;
    // Assigned even when empty, unlike the boxes above: an appliance without a client must replace
    // the client of an earlier lookup.
    estado.Cliente_Prov = a.Cliente;
    return {};
}

void limpia(Estado& estado) {
    const QString tecnico = estado.cajas.Tecnico;
    documentos::DatosReparacion& c = estado.cajas;
    // Fields not listed, such as Estado, FGarantia, EsGarantia and RMA, keep their values.
    for (QString* caja : {&c.NSerie, &c.Tipo, &c.marca, &c.Modelo, &c.Reparacion, &c.Descripcion, &c.CodSintoma,
                          &c.Condicion, &c.Seccion, &c.Defecto, &c.Accesorios, &c.FAprox, &c.FReparacion, &c.FEntrega})
        caja->clear();
    c.Tecnico = tecnico;
}

Valores acepta(const Estado& estado, const Valores& valores) {
    // Starting from the incoming values preserves what is not copied below: Estado, FGarantia,
    // EsGarantia and RMA come back unchanged even if `cajas` differs.
    Valores v = valores;
    documentos::DatosReparacion& r = v.reparacion;
    const documentos::DatosReparacion& c = estado.cajas;
    r.NSerie = c.NSerie;
    r.marca = c.marca;
    r.Modelo = c.Modelo;
    r.Tipo = c.Tipo;
    r.Descripcion = c.Descripcion;
    r.Reparacion = c.Reparacion;
    r.Tecnico = c.Tecnico;
    r.CodSintoma = c.CodSintoma;
    r.Condicion = c.Condicion;
    r.Seccion = c.Seccion;
    r.Defecto = c.Defecto;
    r.Accesorios = c.Accesorios;
    r.FAprox = c.FAprox;
    r.FReparacion = c.FReparacion;
    r.FEntrega = c.FEntrega;
    // Without a client from the lookup, the document's client name stays.
    if (!estado.Cliente_Prov.isEmpty())
        v.cliente = estado.Cliente_Prov;
    return v;
}

}  // namespace datosAveria
