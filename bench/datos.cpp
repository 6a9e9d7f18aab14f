// ostrevane-bench datos DIR: a data folder of a shop at full size, made by
// the program's own first start and filled by the generator (generador.h).
// Prints how long each step took.

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador.h"
#include "bench/generador_caja.h"
#include "bench/generador_existencias.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "masters/comun/monedas.h"
#include "platform/files/ficheros.h"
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
        !bench::opcionEntera(args, QStringLiteral("facturas"), t.facturas, &t.facturas) ||
        !bench::opcionEntera(args, QStringLiteral("proveedores"), t.proveedores, &t.proveedores) ||
        !bench::opcionEntera(args, QStringLiteral("compras"), t.compras, &t.compras))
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
    // The currency settings, as the program's start reads them: the save
    // puts each total in the working currency's column.
    monedas::Establece_Valores();
    bench::informa(QStringLiteral("esquema"), ms(reloj));
    // One round for the whole filling, as one user action: the settings
    // files every formatted amount asks for (the currency file) are looked
    // up once, not once per amount.
    const ficheros::Ronda ronda;

    {
        db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        if (!ventas.estaAbierta())
            return error(ventas.ultimoError());
        db::Transaccion tr(ventas);
        reloj.restart();
        if (filas(ventas, QStringLiteral("Arts")) == 0 && !generador::llenaArticulos(ventas, t.articulos, &fallo))
            return error(fallo);
        if (!generador::llenaNombres(ventas, &fallo) || !generador::llenaBancos(ventas, &fallo) ||
            !generador::llenaMaximas(ventas, &fallo))
            return error(fallo);
        bench::informa(QStringLiteral("articulos"), ms(reloj));
        reloj.restart();
        if (filas(ventas, QStringLiteral("Clientes")) == 0 && !generador::llenaClientes(ventas, t.clientes, &fallo))
            return error(fallo);
        bench::informa(QStringLiteral("clientes"), ms(reloj));
        reloj.restart();
        if (filas(ventas, QStringLiteral("Proveedores")) == 0 &&
            !generador::llenaProveedores(ventas, t.proveedores, &fallo))
            return error(fallo);
        bench::informa(QStringLiteral("proveedores"), ms(reloj));
        reloj.restart();
        if (!tr.commit())
            return error(ventas.ultimoError());
        bench::informa(QStringLiteral("confirma_ventas"), ms(reloj));
    }

    QElapsedTimer documentos;
    documentos.start();
    const int actual = Basico::anoActual();
    // The same share to each year, the remainder to the earliest ones.
    const auto parte = [&t](int total, int k) { return total / t.anos + (k < total % t.anos ? 1 : 0); };
    for (int k = 0; k < t.anos; ++k) {
        const int ano = actual - t.anos + 1 + k;
        const int facturas = parte(t.facturas, k);
        const int compras = parte(t.compras, k);
        const QDate hasta = ano == actual ? Basico::hoy() : QDate(ano, 12, 31);
        reloj.restart();
        db::Base base = Basico::abreBase(Basico::nombreBaseAno(ano));
        if (!base.estaAbierta())
            return error(base.ultimoError());
        // One transaction a year; a kind a year already holds is left as it is.
        db::Transaccion tr(base);
        if (filas(base, QStringLiteral("GralFact")) == 0 &&
            !generador::llenaDocumentos(
                base, facturas,
                [&](int n) { return generador::facturaDelAno(ano, n, facturas, hasta, t.clientes, t.articulos); },
                &fallo))
            return error(fallo);
        if (filas(base, QStringLiteral("GralCompras")) == 0 &&
            !generador::llenaDocumentos(
                base, compras,
                [&](int n) { return generador::compraDelAno(ano, n, compras, hasta, t.proveedores, t.articulos); },
                &fallo))
            return error(fallo);
        if (!tr.commit())
            return error(base.ultimoError());
        if (!generador::llenaCaja(base, ano, hasta, &fallo))
            return error(fallo);
        {
            db::Transaccion existencias(base);
            if (!generador::llenaExistencias(base, ano, facturas, compras, hasta, t, &fallo))
                return error(fallo);
            if (!existencias.commit())
                return error(base.ultimoError());
        }
        bench::informa(QStringLiteral("documentos_") + QString::number(ano), ms(reloj));
    }
    bench::informa(QStringLiteral("documentos"), ms(documentos));
    bench::informa(QStringLiteral("total"), ms(total));
    bench::informaDialogos();
    return 0;
}

const bench::Registro registro({QStringLiteral("datos"),
                                QStringLiteral("DIR [--anos 10] [--articulos 100000] [--clientes 20000] "
                                               "[--facturas 100000] [--proveedores 200] [--compras 10000]: "
                                               "hace y llena una carpeta de datos"),
                                &datos});

}  // namespace
