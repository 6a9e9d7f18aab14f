/*
 * Turns the choices of a mass price update into one UPDATE on Arts, runs it and then revises the
 * prices that depend on it. The choices must have passed valida, since componeSQL does not check
 * that a brand, family or supplier was filled in. The aplica that receives a base does the work
 * but does not commit; the other one opens the unit of work, calls it and confirms.
 */
#include "masters/articulos/actualizacion_precios.h"

#include "core/datos/rutas.h"
#include "core/datos/unidad_trabajo.h"
#include "masters/articulos/revision_precios.h"
#include "platform/db/base.h"
#include "platform/files/ficheros.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"

#include <cmath>
#include <limits>

namespace precios {

namespace {

// Parallel lists: destino.at(i) receives origen.at(i) times the factor, so both need the same
// length and order.
struct Columnas {
    QStringList destino;
    QStringList origen;
};

Columnas columnasDe(Regla r) {
    const QStringList venta = {QStringLiteral("PVPMon1"), QStringLiteral("PVPMon2")};
    const QStringList compra = {QStringLiteral("PUCMon1"), QStringLiteral("PUCMon2"), QStringLiteral("PUCMon1Iva"),
                                QStringLiteral("PUCMon2Iva")};
    switch (r) {
    case Regla::PVP:
        return {venta, venta};
    case Regla::Compra:
        return {compra, compra};
    case Regla::PVPCompra:
        return {venta + compra, venta + compra};
    // The margin rule leaves the switch: its sale prices are computed from the purchase prices
    // without taxes, currency by currency.
    case Regla::Margen:
        break;
    }
    return {venta, {QStringLiteral("PUCMon1"), QStringLiteral("PUCMon2")}};
}

}  // namespace

std::optional<double> porcentaje(const QString& texto) {
    if (!vb::EsNumeroTecleado(texto))
        return std::nullopt;
    return vb::ValTecleado(texto);
}

std::optional<double> factor(double p) {
    const double f = 1 + p * 0.01;
    // Tested while still a double, because converting a value beyond the float range is undefined.
    if (!std::isfinite(f) || std::fabs(f) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    // The factor was always a Single, written as the runtime writes one.
    return vb::Val(vb::CStrPunto(float(f)));
}

std::optional<Fallo> valida(const Actualizacion& a) {
    if (!a.todos && !a.porProveedor && !a.porFamilia && !a.porMarca)
        return Fallo{kSinCondicion, Campo::Ninguno};
    if (a.porMarca && a.marca.isEmpty())
        return Fallo{kSinMarca, Campo::Marca};
    if (a.porFamilia && a.familia.isEmpty())
        return Fallo{kSinFamilia, Campo::Familia};
    if (a.porProveedor && a.proveedor.isEmpty())
        return Fallo{kSinProveedor, Campo::Proveedor};
    if (!porcentaje(a.porcentaje))
        return Fallo{kPorcentajeIncorrecto, Campo::Porcentaje};
    return std::nullopt;
}

// Values are bound by position, so they must be added in the order of their question marks:
// factors of SET, filters, factors of the change test. The PVP rule with a brand binds f, f,
// brand, f, f.
Sentencia componeSQL(const Actualizacion& a, double f) {
    const Columnas c = columnasDe(a.regla);
    Sentencia s;
    QStringList asignaciones;
    QStringList cambia;
    db::Parametros valoresCambia;
    for (int i = 0; i < c.destino.size(); ++i) {
        asignaciones.append(c.destino.at(i) + QStringLiteral(" = ") + c.origen.at(i) + QStringLiteral(" * ?"));
        s.valores.append(f);
        // IS NOT also compares Nulls, so a Null price that stays Null does not count as a change,
        // nor does 0 times the factor over a stored 0.
        cambia.append(c.origen.at(i) + QStringLiteral(" * ? IS NOT ") + c.destino.at(i));
        valoresCambia.append(f);
    }
    QStringList condiciones;
    if (a.porMarca) {
        condiciones.append(QStringLiteral("Marca = ?"));
        s.valores.append(a.marca);
    }
    if (a.porFamilia) {
        condiciones.append(QStringLiteral("Familia = ?"));
        s.valores.append(a.familia);
    }
    if (a.porProveedor) {
        condiciones.append(QStringLiteral("Proveedor = ?"));
        s.valores.append(a.proveedor);
    }
    // The zero-price box is offered by the margin rule only; greyed under
    // another rule it would make that rule change nothing.
    if (a.soloSinPrecio && a.regla == Regla::Margen)
        condiciones.append(QStringLiteral("PVPMon1 = 0 AND PVPMon2 = 0"));
    // The parentheses are needed because AND binds tighter than OR; without them a row could match
    // on one price and escape the filters.
    condiciones.append(u'(' + cambia.join(QStringLiteral(" OR ")) + u')');
    s.valores += valoresCambia;
    s.sql = QStringLiteral("UPDATE Arts SET ") + asignaciones.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
            condiciones.join(QStringLiteral(" AND "));
    return s;
}

Resultado aplica(db::Base& base, const Actualizacion& a, const DecimalesPrecios& decimales) {
    const std::optional<double> p = porcentaje(a.porcentaje);
    if (!p)
        return {db::Resultado::fallo(kPorcentajeIncorrecto)};
    const std::optional<double> f = factor(*p);
    if (!f)
        return {db::Resultado::fallo(kFactorExcesivo)};
    const Sentencia s = componeSQL(a, *f);
    // The rows whose sale price changes: their till prices follow, in this
    // same unit, or tickets would sell at the old price.
    const db::Filas cambiadas = base.consulta(s.sql + QStringLiteral(" RETURNING rowid"), s.valores);
    if (!cambiadas.ok)
        return {db::Resultado::de(base, QStringLiteral("No se pudieron actualizar los precios"))};
    Resultado r;
    r.cambiados = int(cambiadas.size());
    // Stays empty for the purchase rule, which writes no sale price. Under PVPCompra an article
    // may be listed when only its purchase price changed.
    QList<qint64> venta;
    if (a.regla != Regla::Compra)
        for (const db::Fila& fila : cambiadas)
            venta.append(fila.valor(0).toLongLong());
    if (!base.nombreTabla(QStringLiteral("NivelesP")).isEmpty())
        if (r.resultado = Revisa_Precios(base, decimales.trabajo); !r.resultado)
            return r;
    if (r.resultado = Revisa_Precios_Niveles(base, decimales, &venta); !r.resultado)
        return r;
    r.resultado = Revisa_Precios_Ticket(base, venta, decimales);
    return r;
}

Resultado aplica(const Actualizacion& a, const DecimalesPrecios& decimales) {
    // Without NivelesP.mdb (made at login) there are no level prices to round.
    QList<Basico::UnidadTrabajo::Adjunto> adjuntos;
    // Decided before the unit is made, because its constructor takes the attachments.
    if (ficheros::existe(Basico::Ruta_Fichero(Basico::UnidadTrabajo::nivelesPrecios().fichero)))
        adjuntos.append(Basico::UnidadTrabajo::nivelesPrecios());
    Basico::UnidadTrabajo u(adjuntos);
    if (!u.activa())
        return {u.inicio()};
    Resultado r = aplica(u.base(), a, decimales);
    // Returns without confirming, so the price update is not committed when a later revision
    // fails.
    if (!r.resultado)
        return r;
    r.resultado = u.confirma();
    // The rows were counted before the commit; without it none of them changed.
    if (!r.resultado)
        r.cambiados = 0;
    return r;
}

}  // namespace precios
