// ostrevane-bench datos DIR: a data folder of a shop at full size, made by
// the program's own first start and filled by the generator (generador.h).
// Prints how long each step took.

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

// Turns the command's options into a generador::Tamano and has the generator fill the folder,
// timing each step and the whole. The registration at the end makes datos available as a
// subcommand. The result is 0 on success, 1 when the folder is missing or the fill fails, and 2 on
// a bad option.
double ms(const QElapsedTimer& reloj) {
    return double(reloj.nsecsElapsed()) / 1e6;
}

int error(const QString& texto) {
    std::fprintf(stderr, "datos: %s\n", qPrintable(texto));
    bench::informaDialogos();
    return 1;
}

int datos(const QStringList& args) {
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--")))
        return error(QStringLiteral("falta la carpeta"));
    generador::Tamano t;
    // Each field's own value is passed as its default, so an option left out keeps what Tamano
    // sets; the || chain stops at the first one that fails.
    if (!bench::opcionEntera(args, QStringLiteral("anos"), t.anos, &t.anos) ||
        !bench::opcionEntera(args, QStringLiteral("articulos"), t.articulos, &t.articulos) ||
        !bench::opcionEntera(args, QStringLiteral("clientes"), t.clientes, &t.clientes) ||
        !bench::opcionEntera(args, QStringLiteral("facturas"), t.facturas, &t.facturas) ||
        !bench::opcionEntera(args, QStringLiteral("facturas-b"), t.facturasB, &t.facturasB) ||
        !bench::opcionEntera(args, QStringLiteral("proveedores"), t.proveedores, &t.proveedores) ||
        !bench::opcionEntera(args, QStringLiteral("compras"), t.compras, &t.compras))
        return 2;
    t.anos = std::max(1, t.anos);

    bench::instalaDialogos();
    programa::prepara();
    generador::usaCarpeta(args.first());
    // The clock starts after programa::prepara, so the total leaves out the program's start-up.
    QElapsedTimer total;
    total.start();
    QString fallo;
    // The lambda's ms parameter hides the ms function above; the total below calls the function.
    if (!generador::llenaCarpeta(t, [](const QString& paso, double ms) { bench::informa(paso, ms); }, &fallo))
        return error(fallo);
    bench::informa(QStringLiteral("total"), ms(total));
    bench::informaDialogos();
    return 0;
}

const bench::Registro registro({QStringLiteral("datos"),
                                QStringLiteral("DIR [--anos 10] [--articulos 100000] [--clientes 20000] "
                                               "[--facturas 100000] [--facturas-b 5000] [--proveedores 200] [--compras 10000]: "
                                               "hace y llena una carpeta de datos"),
                                &datos});

}  // namespace
