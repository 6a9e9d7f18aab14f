// ostrevane-bench agrupa DIR [--albaranes 1000] [--clientes 50]: grouping
// delivery notes into invoices. 1,000 articles with stock tracked at
// 100,000 units; N delivery notes of 3 lines over C generated clients saved
// through the document save (every tenth with a labour line); then the
// pending list read and every note grouped, with the default display
// settings, by the grouping run the window calls: one unit of work per
// invoice with all its notes' links. Prints the time of the listing and of
// the run, and the invoices made.

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador.h"
#include "core/basico/estado.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "documents/agrupar/agrupa_facturas.h"
#include "documents/almacen/almacen_documento.h"
#include "documents/documento/calculos_documento.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/db/base.h"
#include "platform/db/transaccion.h"

#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr int kArticulos = 1000;

int error(const QString& texto) {
    std::fprintf(stderr, "agrupa: %s\n", qPrintable(texto));
    bench::informaDialogos();
    return 1;
}

int ejecuta(const QStringList& args) {
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--")))
        return error(QStringLiteral("falta la carpeta"));
    int albaranes = 1000;
    int nClientes = 50;
    if (!bench::opcionEntera(args, QStringLiteral("albaranes"), albaranes, &albaranes) ||
        !bench::opcionEntera(args, QStringLiteral("clientes"), nClientes, &nClientes) || nClientes < 1)
        return 2;
    const QString carpeta = QDir(args.first()).absolutePath();
    bench::instalaDialogos();
    programa::prepara();
    QString fallo;
    if (!generador::carpetaConArticulos(carpeta, kArticulos, &fallo))
        return error(fallo);
    {
        db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        if (!v.ejecuta(QStringLiteral("UPDATE Arts SET calmacen = 1, Existencias = 100000 WHERE CInt <= ?"), {kArticulos}))
            return error(v.ultimoError());
        if (v.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Clientes")).toLongLong() < nClientes) {
            db::Transaccion tr(v);
            if (!v.ejecuta(QStringLiteral("DELETE FROM Clientes")) || !generador::llenaClientes(v, nClientes, &fallo))
                return error(fallo.isEmpty() ? v.ultimoError() : fallo);
            if (!tr.commit())
                return error(v.ultimoError());
        }
    }
    Basico::Moneda_Trabajo = QStringLiteral("1");
    Basico::Cambio_Monedas = 166.386;
    frmVendedores::iniciaSinUsuarios();

    std::printf("# %d albaranes de 3 líneas de %d clientes, agrupados en facturas\n", albaranes, nClientes);
    for (int i = 0; i < albaranes; ++i) {
        documentos::Documento d = generador::factura(1 + i % nClientes, i * 3, 3, kArticulos, true);
        d.tipo = documentos::Tipo::Alb;
        d.numero = almacen::Siguiente_Numero(d.tipo, d.serie);
        if (i % 10 == 0)
            d.manoObra.append({QStringLiteral("Reparación"), QString(), 1.5, 30, 0, 45});
        d.totales = documentos::Actualiza_Final(d.lineas, d.manoObra, d.porcIva, 0, 0, QStringLiteral("1"));
        const almacen::Guardado g = almacen::guarda(d, {-1, Basico::anoActual()});
        if (!g.resultado)
            return error(g.resultado.completo());
    }
    QElapsedTimer reloj;
    reloj.start();
    agrupar::Filtro f;
    f.ano = Basico::anoActual();
    f.serie = QString("");
    const agrupar::Lista l = agrupar::cargaPendientes(f);
    if (!l.resultado)
        return error(l.resultado.completo());
    bench::informa(QStringLiteral("pendientes"), double(reloj.nsecsElapsed()) / 1e6);
    std::printf("# %lld documentos pendientes\n", static_cast<long long>(l.filas.size()));
    agrupar::Peticion p;
    p.ano = Basico::anoActual();
    p.serieFactura = QString("");
    reloj.restart();
    const agrupar::Agrupacion a = agrupar::agrupa(l.filas, p);
    const double ms = double(reloj.nsecsElapsed()) / 1e6;
    if (!a.ok)
        return error(a.mensaje);
    std::printf("agrupa: %.1f ms, facturas: %lld\n", ms, static_cast<long long>(a.facturas.size()));
    bench::informaDialogos();
    return 0;
}

const bench::Registro registro({QStringLiteral("agrupa"),
                                QStringLiteral("DIR [--albaranes 1000] [--clientes 50]: albaranes guardados y "
                                               "agrupados en una factura por cliente"),
                                &ejecuta});

}  // namespace
