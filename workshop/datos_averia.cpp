#include "workshop/datos_averia.h"

#include "core/datos/bases.h"
#include "documents/contadores.h"
#include "platform/db/base.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/vb/fechas.h"

namespace datosAveria {

namespace {

QString hoyGuardado(const QDate& hoy) {
    return hoy.toString(QStringLiteral("yyyyMMdd"));
}

}  // namespace

bool enGarantiaGuardada(const QString& guardada, const QDate& hoy) {
    return guardada > hoyGuardado(hoy);
}

bool enGarantia(const QString& fGarantia, const QDate& hoy) {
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
    if (f.size() == 1)
        r.aparato = aparatos::deFila(f.first());
    return r;
}

void aplicaSerie(Edicion& e, const std::optional<aparatos::Aparato>& aparato, const QDate& hoy) {
    if (!aparato) {
        e.Cliente_Prov.clear();
        return;
    }
    documentos::DatosReparacion& r = e.reparacion;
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
    Comprobacion c;
    if (nombre.isEmpty())
        return c;
    db::Base b = Basico::abreBase(QStringLiteral("Ventas.mdb"));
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

QString propuestaRMA() {
    return QString::number(contadores::ultimoNumero(QStringLiteral("RMA"), QString()) + 1);
}

}  // namespace datosAveria
