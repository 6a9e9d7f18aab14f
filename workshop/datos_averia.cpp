#include "workshop/datos_averia.h"

#include "core/basico/estado.h"
#include "core/datos/bases.h"
#include "masters/aparatos.h"
#include "masters/tablas_nombres.h"
#include "platform/db/base.h"

namespace datosAveria {

Estado abre(const Valores& valores) {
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
    for (int i = 1; i <= Basico::Num_Tecnicos && i < Basico::Nombres_Tecnicos.size(); ++i)
        r << Basico::Nombres_Tecnicos.at(i);
    return r;
}

db::Resultado buscaAparato(Estado& estado) {
    if (estado.cajas.NSerie.isEmpty())
        return {};
    const aparatos::DeCliente d = aparatos::conSerie(estado.cajas.NSerie);
    if (!d.resultado || d.aparatos.size() != 1) {
        estado.Cliente_Prov.clear();
        return d.resultado;
    }
    const aparatos::Aparato& a = d.aparatos.first().aparato;
    // The register stores an empty value as Null: such a box keeps what was typed.
    if (!a.Tipo.isEmpty())
        estado.cajas.Tipo = a.Tipo;
    if (!a.Marca.isEmpty())
        estado.cajas.marca = a.Marca;
    if (!a.Modelo.isEmpty())
        estado.cajas.Modelo = a.Modelo;
    estado.Cliente_Prov = a.Cliente;
    return {};
}

void limpia(Estado& estado) {
    const QString tecnico = estado.cajas.Tecnico;
    documentos::DatosReparacion& c = estado.cajas;
    for (QString* caja : {&c.NSerie, &c.Tipo, &c.marca, &c.Modelo, &c.Reparacion, &c.Descripcion, &c.CodSintoma,
                          &c.Condicion, &c.Seccion, &c.Defecto, &c.Accesorios, &c.FAprox, &c.FReparacion, &c.FEntrega})
        caja->clear();
    c.Tecnico = tecnico;
}

Valores acepta(const Estado& estado, const Valores& valores) {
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
    if (!estado.Cliente_Prov.isEmpty())
        v.cliente = estado.Cliente_Prov;
    return v;
}

}  // namespace datosAveria
