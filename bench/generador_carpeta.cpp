// The whole generated shop (generador.h, llenaCarpeta): what `ostrevane-bench
// datos` makes, and what the generator's test checks on a small folder.

#include "bench/generador.h"
#include "bench/generador_caja.h"
#include "bench/generador_existencias.h"

#include "core/datos/bases.h"
#include "core/datos/filas_contadores.h"
#include "core/datos/reloj.h"
#include "core/datos/unidad_trabajo.h"
#include "documents/numeracion/series.h"
#include "masters/comun/monedas.h"
#include "platform/db/transaccion.h"

#include <QElapsedTimer>

namespace generador {

namespace {

bool fallaCarpeta(QString* error, const QString& texto) {
    if (error)
        *error = texto;
    return false;
}

qlonglong filasEnTabla(db::Base& base, const QString& tabla, const QString& donde = QString()) {
    return base
        .consultaValor(QStringLiteral("SELECT COUNT(*) FROM ") + tabla +
                       (donde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + donde))
        .toLongLong();
}

double msCarpeta(const QElapsedTimer& reloj) { return double(reloj.nsecsElapsed()) / 1e6; }

// The shop's second series, as the series dialog stores it beside the
// blank (default) one.
bool aseguraSerieB(QString* error) {
    bool ok = false;
    QList<series::Entrada> lista = series::leeSeries(&ok);
    if (!ok)
        return fallaCarpeta(error, QStringLiteral("No se pudo leer la tabla Series"));
    for (const series::Entrada& e : lista)
        if (e.serie == kSerieB)
            return true;
    lista.append({kSerieB, 0, 1});
    const db::Resultado r = series::grabaSeries(lista);
    return r || fallaCarpeta(error, r.completo());
}

}  // namespace

bool llenaCarpeta(const Tamano& t, const std::function<void(const QString&, double)>& paso, QString* error) {
    const int anos = std::max(1, t.anos);
    QElapsedTimer reloj;
    reloj.start();
    if (!preparaCarpeta(anos, error))
        return false;
    // The currency settings, as the program's start reads them: the save
    // puts each total in the working currency's column.
    monedas::Establece_Valores();
    if (!aseguraSerieB(error))
        return false;
    paso(QStringLiteral("esquema"), msCarpeta(reloj));
    {
        db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        if (!ventas.estaAbierta())
            return fallaCarpeta(error, ventas.ultimoError());
        db::Transaccion tr(ventas);
        reloj.restart();
        if (filasEnTabla(ventas, QStringLiteral("Arts")) == 0 && !llenaArticulos(ventas, t.articulos, error))
            return false;
        if (!llenaNombres(ventas, error) || !llenaBancos(ventas, error) || !llenaMaximas(ventas, error))
            return false;
        paso(QStringLiteral("articulos"), msCarpeta(reloj));
        reloj.restart();
        if (filasEnTabla(ventas, QStringLiteral("Clientes")) == 0 && !llenaClientes(ventas, t.clientes, error))
            return false;
        paso(QStringLiteral("clientes"), msCarpeta(reloj));
        reloj.restart();
        if (filasEnTabla(ventas, QStringLiteral("Proveedores")) == 0 && !llenaProveedores(ventas, t.proveedores, error))
            return false;
        paso(QStringLiteral("proveedores"), msCarpeta(reloj));
        reloj.restart();
        if (!tr.commit())
            return fallaCarpeta(error, ventas.ultimoError());
        paso(QStringLiteral("confirma_ventas"), msCarpeta(reloj));
    }

    QElapsedTimer documentos;
    documentos.start();
    const int actual = Basico::anoActual();
    // The same share to each year, the remainder to the earliest ones.
    const auto parte = [anos](int total, int k) { return total / anos + (k < total % anos ? 1 : 0); };
    for (int k = 0; k < anos; ++k) {
        const int ano = actual - anos + 1 + k;
        const int facturas = parte(t.facturas, k);
        const int compras = parte(t.compras, k);
        const int facturasB = parte(t.facturasB, k);
        const QDate hasta = ano == actual ? Basico::hoy() : QDate(ano, 12, 31);
        reloj.restart();
        db::Base base = Basico::abreBase(Basico::nombreBaseAno(ano));
        if (!base.estaAbierta())
            return fallaCarpeta(error, base.ultimoError());
        {
            // One transaction a year; a kind a year already holds is left as it is.
            db::Transaccion tr(base);
            if (filasEnTabla(base, QStringLiteral("GralFact")) == 0 &&
                !llenaDocumentos(
                    base, facturas,
                    [&](int n) { return facturaDelAno(ano, n, facturas, hasta, t.clientes, t.articulos); }, error))
                return false;
            if (filasEnTabla(base, QStringLiteral("GralCompras")) == 0 &&
                !llenaDocumentos(
                    base, compras,
                    [&](int n) { return compraDelAno(ano, n, compras, hasta, t.proveedores, t.articulos); }, error))
                return false;
            if (!tr.commit())
                return fallaCarpeta(error, base.ultimoError());
        }
        // The cash and stock data are made from the blank series' documents.
        if (!llenaCaja(base, ano, hasta, error))
            return false;
        {
            db::Transaccion tr(base);
            if (!llenaExistencias(base, ano, facturas, compras, hasta, t, error))
                return false;
            if (filasEnTabla(base, QStringLiteral("GralFact"), QStringLiteral("Serie = 'B'")) == 0 &&
                !llenaDocumentos(
                    base, facturasB,
                    [&](int n) { return facturaBDelAno(ano, n, facturasB, hasta, t.clientes, t.articulos); }, error))
                return false;
            if (!tr.commit())
                return fallaCarpeta(error, base.ultimoError());
        }
        paso(QStringLiteral("documentos_") + QString::number(ano), msCarpeta(reloj));
    }
    paso(QStringLiteral("documentos"), msCarpeta(documentos));

    // The counters as a year of saves leaves them: each at the highest
    // number this year's file stores for its key, raised as the login
    // raises a counter left below them.
    Basico::UnidadTrabajo u({Basico::UnidadTrabajo::ano(actual)});
    if (!u.activa())
        return fallaCarpeta(error, u.inicio().completo());
    if (const filasContadores::Subida s = filasContadores::subeRezagados(u.base(), Basico::UnidadTrabajo::ano(actual).alias);
        !s.resultado)
        return fallaCarpeta(error, s.resultado.completo());
    const db::Resultado r = u.confirma();
    return r || fallaCarpeta(error, r.completo());
}

}  // namespace generador
