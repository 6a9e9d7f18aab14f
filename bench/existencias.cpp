// The stock queries on a shop at full size (ten years of documents, made by
// "datos" when DIR holds none):
//   ostrevane-bench inventario DIR: the five orders, all articles and with a
//     concept filter, computed and filled into the window's grid, and the
//     computation alone; "NAME: MEDIAN_MS ms, ROWS rows, unidades U, total V
//     | SQL", the SQL with its values written in, and "sqlite3" the same
//     statement in the sqlite3 shell on the same file (the shell's own start
//     taken off), the baseline of the same run: one run of each in turn,
//     their medians.
//   ostrevane-bench movimientos DIR: the movements and the price history
//     (start empty) of one article over the ten years, rows and totals.
//   ostrevane-bench minimos DIR: the below-minimum list, computed and shown.
//   ostrevane-bench pedido DIR: the list of kind 0 for the supplier with most
//     rows, then the order built and saved (each run stores one order).

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador.h"
#include "core/basico/estado.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/datos/rutas.h"
#include "masters/comun/monedas.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/ventanas.h"
#include "reports/existencias/frmInv.h"
#include "reports/existencias/frmPedsAl.h"
#include "reports/existencias/historial.h"
#include "reports/existencias/inventario.h"
#include "reports/existencias/minimos.h"
#include "reports/existencias/movimientos.h"
#include "reports/existencias/pedidos.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>

namespace {

int error(const char* que, const QString& texto) {
    std::fprintf(stderr, "%s: %s\n", que, qPrintable(texto));
    bench::informaDialogos();
    return 1;
}

// The data folder, generated when it holds none; the run prepared as the
// program's start prepares it.
bool prepara(const QStringList& args, const char* que) {
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--"))) {
        error(que, QStringLiteral("falta la carpeta"));
        return false;
    }
    generador::usaCarpeta(args.first());
    if (!Basico::existeEnDatos(QStringLiteral("Ventas.mdb"))) {
        for (const bench::Subcomando& s : bench::subcomandos())
            if (s.nombre == QLatin1String("datos") && s.ejecuta({args.first()}) != 0) {
                error(que, QStringLiteral("no se pudo generar la carpeta"));
                return false;
            }
    }
    bench::instalaDialogos();
    programa::prepara();
    generador::usaCarpeta(args.first());
    monedas::Establece_Valores();
    return true;
}

QString conLiterales(QString sql, const db::Parametros& valores) {
    for (const QVariant& v : valores) {
        const qsizetype i = sql.indexOf(u'?');
        if (i < 0)
            break;
        QString t = v.toString();
        t.replace(QStringLiteral("'"), QStringLiteral("''"));
        sql.replace(i, 1, u'\'' + t + u'\'');
    }
    return sql;
}

// The statement in the sqlite3 shell on Ventas.mdb, its output dropped, less
// the shell's start (the same run with an empty statement); ms.
double shellUnaVez(const QString& sql) {
    auto corre = [](const QString& guion) {
        QProcess p;
        QElapsedTimer t;
        t.start();
        p.start(QStringLiteral("sqlite3"), {Basico::rutaExistente(QStringLiteral("Ventas.mdb"))});
        if (!p.waitForStarted())
            return -1.0;
        p.write(guion.toUtf8());
        p.closeWriteChannel();
        p.waitForFinished(600000);
        return double(t.nsecsElapsed()) / 1e6;
    };
    const double con = corre(QStringLiteral(".output /dev/null\n") + sql + QStringLiteral(";\n"));
    const double sin = corre(QStringLiteral(".output /dev/null\nSELECT 1;\n"));
    return con < 0 || sin < 0 ? -1 : con - sin;
}

int veces(const QStringList& args, int defecto) {
    int v = defecto;
    return bench::opcionEntera(args, QStringLiteral("veces"), defecto, &v) ? v : defecto;
}

int inventarioBench(const QStringList& args) {
    if (!prepara(args, "inventario"))
        return 1;
    const int n = veces(args, 5);
    using inventario::Orden;
    const struct {
        const char* nombre;
        Orden orden;
    } ordenes[] = {{"codigos", Orden::Codigos},
                   {"conceptos", Orden::Conceptos},
                   {"existencias", Orden::Existencias},
                   {"precio", Orden::Precio},
                   {"valor_total", Orden::ValorTotal}};
    for (const QString& concepto : {QString(), QStringLiteral("tornillo")}) {
        for (const auto& o : ordenes) {
            const QString nombre = QString::fromLatin1(o.nombre) + (concepto.isEmpty() ? QString() : QStringLiteral("_concepto"));
            inventario::Filtros f;
            f.concepto = concepto;
            frmInv::Muestra(true, o.orden);
            frmInv& w = ui::ventana<frmInv>();
            w.findChild<QComboBox*>(QStringLiteral("cmbConcepto"))->setEditText(concepto);
            const inventario::Consulta c = inventario::consulta(f, o.orden, Basico::Moneda_Trabajo);
            const QString sql = conLiterales(c.sql, c.valores);
            inventario::Resultado r;
            // The window, the computation and the shell, a run of each in turn.
            std::vector<double> ventanas, calculos, bases;
            for (int i = 0; i < std::max(1, n); ++i) {
                ventanas.push_back(bench::medianaMs(1, [&] { w.Recalcula(); }));
                calculos.push_back(bench::medianaMs(1, [&] { r = inventario::calcula(f, o.orden, true); }));
                bases.push_back(shellUnaVez(sql));
            }
            const double base = bench::medianaBase(std::move(bases));
            if (!r.resultado)
                return error("inventario", r.resultado.completo());
            std::printf("%s: %.1f ms, %lld rows, unidades %s, total %s | %s\n", qPrintable(nombre),
                        bench::mediana(ventanas), qlonglong(r.filas.size()), qPrintable(r.textoUnidades()),
                        qPrintable(r.textoTotal()), qPrintable(sql));
            std::printf("  calculo: %.1f ms, sqlite3: %.1f ms\n", bench::mediana(calculos), base);
            std::fflush(stdout);
        }
    }
    ui::destruyeTodas();
    bench::informaDialogos();
    return 0;
}

// The concept most lines carry: the article of the first invoice line of
// this year.
QString conceptoFrecuente() {
    db::Base b = Basico::abreBase(Basico::nombreBaseAno(Basico::anoActual()));
    return b.consultaValor(QStringLiteral("SELECT Concepto FROM DetFact GROUP BY Concepto ORDER BY COUNT(*) DESC LIMIT 1"))
        .toString();
}

int movimientosBench(const QStringList& args) {
    if (!prepara(args, "movimientos"))
        return 1;
    const int n = veces(args, 5);
    const QString concepto = conceptoFrecuente();
    const QDate desde(Basico::anoActual() - 9, 1, 1), hasta = Basico::hoy();
    std::printf("articulo: %s, %s - %s\n", qPrintable(concepto), qPrintable(desde.toString("dd/MM/yyyy")),
                qPrintable(hasta.toString("dd/MM/yyyy")));
    existencias::movimientos::Resultado m;
    const double msMov = bench::medianaMs(n, [&] { m = existencias::movimientos::calcula(concepto, desde, hasta); });
    if (!m.resultado)
        return error("movimientos", m.resultado.completo());
    std::printf("movimientos: %.1f ms, salidas %lld rows (uds %s, base %s, iva %s, importe %s), "
                "entradas %lld rows (uds %s, base %s, iva %s, importe %s)\n",
                msMov, qlonglong(m.salidas.filas.size()), qPrintable(m.salidas.textoCantidad()),
                qPrintable(m.salidas.textoBase()), qPrintable(m.salidas.textoIva()),
                qPrintable(m.salidas.textoImporte()), qlonglong(m.entradas.filas.size()),
                qPrintable(m.entradas.textoCantidad()), qPrintable(m.entradas.textoBase()),
                qPrintable(m.entradas.textoIva()), qPrintable(m.entradas.textoImporte()));
    // One month: only this year's file is read.
    const double msMes = bench::medianaMs(
        n, [&] { m = existencias::movimientos::calcula(concepto, QDate(hasta.year(), hasta.month(), 1), hasta); });
    std::printf("movimientos_mes: %.1f ms, salidas %lld rows, entradas %lld rows\n", msMes,
                qlonglong(m.salidas.filas.size()), qlonglong(m.entradas.filas.size()));
    for (const int direccion : {1, -1}) {
        existencias::historial::Resultado h;
        const double ms = bench::medianaMs(n, [&] {
            h = existencias::historial::calcula(direccion, existencias::historial::Documento::Factura, concepto, QString(),
                                   existencias::historial::inicio(QString()), hasta);
        });
        if (!h.resultado)
            return error("movimientos", h.resultado.completo());
        std::printf("historial_%s: %.1f ms, %lld rows\n", direccion == 1 ? "ventas" : "compras", ms,
                    qlonglong(h.filas.size()));
    }
    bench::informaDialogos();
    return 0;
}

int minimosBench(const QStringList& args) {
    if (!prepara(args, "minimos"))
        return 1;
    const int n = veces(args, 5);
    minimos::Lista l;
    const double calculo = bench::medianaMs(n, [&] { l = minimos::lista(); });
    if (!l.resultado)
        return error("minimos", l.resultado.completo());
    const double ventana = bench::medianaMs(n, [&] {
        ui::destruyeTodas();
        frmPedsAl::Entrar(true);
    });
    std::printf("minimos: %.1f ms, %lld rows; ventana %.1f ms\n", calculo, qlonglong(l.filas.size()), ventana);
    ui::destruyeTodas();
    bench::informaDialogos();
    return 0;
}

int pedidoBench(const QStringList& args) {
    if (!prepara(args, "pedido"))
        return 1;
    const int n = veces(args, 3);
    QString proveedor;
    {
        db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        proveedor = v.consultaValor(QStringLiteral("SELECT Proveedor FROM Arts WHERE Existencias < E_Minimas "
                                                   "GROUP BY Proveedor ORDER BY COUNT(*) DESC LIMIT 1"))
                        .toString();
    }
    pedidos::Lista l;
    const double lista = bench::medianaMs(n, [&] { l = pedidos::lista(proveedor, pedidos::Tipo::BajoMinimos); });
    if (!l.resultado)
        return error("pedido", l.resultado.completo());
    std::printf("lista: %.1f ms, %lld rows, proveedor %s\n", lista, qlonglong(l.lineas.size()), qPrintable(proveedor));
    if (const auto r = pedidos::compruebaPedido(l, proveedor))
        return error("pedido", r->texto);
    pedidos::Generado g;
    const double guarda = bench::medianaMs(n, [&] { g = pedidos::genera(proveedor, l.lineas); });
    if (!g.resultado)
        return error("pedido", g.resultado.completo());
    std::printf("pedido: %.1f ms, %lld lines, numero %lld de %d\n", guarda, qlonglong(l.lineas.size()),
                qlonglong(g.numero), g.ano);
    bench::informaDialogos();
    return 0;
}

const bench::Registro rInventario({QStringLiteral("inventario"),
                                   QStringLiteral("DIR [--veces 5]: el inventario en sus cinco órdenes"),
                                   inventarioBench});
const bench::Registro rMovimientos({QStringLiteral("movimientos"),
                                    QStringLiteral("DIR [--veces 5]: movimientos e historial de un artículo en diez años"),
                                    movimientosBench});
const bench::Registro rMinimos({QStringLiteral("minimos"), QStringLiteral("DIR [--veces 5]: artículos bajo mínimos"),
                                minimosBench});
const bench::Registro rPedido({QStringLiteral("pedido"),
                               QStringLiteral("DIR [--veces 3]: lista y pedido automático del proveedor con más filas"),
                               pedidoBench});

}  // namespace
