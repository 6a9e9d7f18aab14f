// ostrevane-bench datos DIR: a data folder of a shop at full size, made by
// the program's own first start and filled by the generator (generador.h).
// Prints how long each step took.

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador.h"
#include "bench/generador_caja.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "platform/db/transaccion.h"

#include <QDate>
#include <QElapsedTimer>
#include <cstdio>

namespace {

double ms(const QElapsedTimer& reloj) {
    return double(reloj.nsecsElapsed()) / 1e6;
}

int error(const QString& texto) {
    std::fprintf(stderr, "datos: %s\n", qPrintable(texto));
    bench::informaDialogos();
    return 1;
}

// Rows already in a table: a folder filled before is not filled twice.
qlonglong filas(db::Base& base, const QString& tabla) {
    return base.consultaValor(QStringLiteral("SELECT COUNT(*) FROM ") + tabla).toLongLong();
}

int datos(const QStringList& args) {
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--")))
        return error(QStringLiteral("falta la carpeta"));
    generador::Tamano t;
    if (!bench::opcionEntera(args, QStringLiteral("anos"), t.anos, &t.anos) ||
        !bench::opcionEntera(args, QStringLiteral("articulos"), t.articulos, &t.articulos) ||
        !bench::opcionEntera(args, QStringLiteral("clientes"), t.clientes, &t.clientes) ||
        !bench::opcionEntera(args, QStringLiteral("facturas"), t.facturas, &t.facturas))
        return 2;
    t.anos = std::max(1, t.anos);

    bench::instalaDialogos();
    programa::prepara();
    generador::usaCarpeta(args.first());
    QElapsedTimer total;
    total.start();

    QElapsedTimer reloj;
    reloj.start();
    QString fallo;
    if (!generador::preparaCarpeta(t.anos, &fallo))
        return error(fallo);
    bench::informa(QStringLiteral("esquema"), ms(reloj));

    {
        db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        if (!ventas.estaAbierta())
            return error(ventas.ultimoError());
        db::Transaccion tr(ventas);
        reloj.restart();
        if (filas(ventas, QStringLiteral("Arts")) == 0 && !generador::llenaArticulos(ventas, t.articulos, &fallo))
            return error(fallo);
        if (!generador::llenaNombres(ventas, &fallo) || !generador::llenaBancos(ventas, &fallo))
            return error(fallo);
        bench::informa(QStringLiteral("articulos"), ms(reloj));
        reloj.restart();
        if (filas(ventas, QStringLiteral("Clientes")) == 0 && !generador::llenaClientes(ventas, t.clientes, &fallo))
            return error(fallo);
        bench::informa(QStringLiteral("clientes"), ms(reloj));
        reloj.restart();
        if (!tr.commit())
            return error(ventas.ultimoError());
        bench::informa(QStringLiteral("confirma_ventas"), ms(reloj));
    }

    QElapsedTimer facturas;
    facturas.start();
    const int actual = Basico::anoActual();
    for (int k = 0; k < t.anos; ++k) {
        const int ano = actual - t.anos + 1 + k;
        // The same share to each year, the remainder to the earliest ones.
        const int cuantas = t.facturas / t.anos + (k < t.facturas % t.anos ? 1 : 0);
        const QDate hasta = ano == actual ? Basico::hoy() : QDate(ano, 12, 31);
        reloj.restart();
        db::Base base = Basico::abreBase(Basico::nombreBaseAno(ano));
        if (!base.estaAbierta())
            return error(base.ultimoError());
        if (filas(base, QStringLiteral("GralFact")) == 0) {
            db::Transaccion tr(base);
            if (!generador::llenaFacturas(base, ano, cuantas, hasta, t.clientes, t.articulos, &fallo))
                return error(fallo);
            if (!tr.commit())
                return error(base.ultimoError());
        }
        if (!generador::llenaCaja(base, ano, hasta, &fallo))
            return error(fallo);
        bench::informa(QStringLiteral("facturas_") + QString::number(ano), ms(reloj));
    }
    bench::informa(QStringLiteral("facturas"), ms(facturas));
    bench::informa(QStringLiteral("total"), ms(total));
    bench::informaDialogos();
    return 0;
}

const bench::Registro registro({QStringLiteral("datos"),
                                QStringLiteral("DIR [--anos 10] [--articulos 100000] [--clientes 20000] "
                                               "[--facturas 100000]: hace y llena una carpeta de datos"),
                                &datos});

}  // namespace
