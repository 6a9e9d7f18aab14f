// ostrevane-bench rejilla: filling a grid as a list window does (rows of 12
// columns through AddItem, or setRows and then setTextMatrix cell by cell),
// the memory that costs, and scrolling a shown grid page by page.

#include "bench/bench.h"

#include "platform/grid/rejilla.h"

#include <QCoreApplication>
#include <cstdio>
#include <malloc.h>
#include <memory>

namespace {

constexpr int kColumnas = 12;

// Resident memory of this process in MB (VmRSS), or -1 when unknown.
double memoriaResidenteMb() { return bench::memoriaMb("VmRSS"); }

// The texts of one row as an article list shows them; made while filling,
// as a window formats each record it reads.
QString campo(int fila, int columna) {
    switch (columna) {
    case 0: return QString::number(fila);
    case 1: return QStringLiteral("A%1").arg(fila, 6, 10, QChar(u'0'));
    case 2: return QStringLiteral("Artículo de prueba número %1").arg(fila);
    case 3: return QStringLiteral("Familia %1").arg(fila % 40);
    case 4: return QStringLiteral("%1,%2").arg(fila % 500).arg(fila % 100, 2, 10, QChar(u'0'));
    case 5: return QString::number(fila % 37);
    case 6: return QStringLiteral("Proveedor %1").arg(fila % 300);
    case 7: return QStringLiteral("84%1").arg(fila, 11, 10, QChar(u'0'));
    case 8:
        return QStringLiteral("%1/%2/2026")
            .arg(1 + fila % 28, 2, 10, QChar(u'0'))
            .arg(1 + fila % 12, 2, 10, QChar(u'0'));
    case 9: return fila % 3 ? QStringLiteral("Sí") : QStringLiteral("No");
    case 10: return QStringLiteral("21%");
    default: return QString();  // a column often left empty
    }
}

std::unique_ptr<Rejilla> rejillaConTitulos() {
    auto r = std::make_unique<Rejilla>();
    r->setCols(kColumnas);
    r->setRows(1);
    r->setFixedRows(1);
    r->setFixedCols(1);
    for (int c = 0; c < kColumnas; ++c)
        r->setTextMatrix(0, c, QStringLiteral("Columna %1").arg(c));
    return r;
}

void llenaConAddItem(Rejilla& r, int filas, bool sinRedibujar) {
    r.setRedraw(!sinRedibujar);
    for (int f = 1; f <= filas; ++f) {
        QString linea;
        for (int c = 0; c < kColumnas; ++c) {
            if (c > 0)
                linea += u'\t';
            linea += campo(f, c);
        }
        r.AddItem(linea);
    }
    r.setRedraw(true);
}

void llenaConTextMatrix(Rejilla& r, int filas) {
    r.setRedraw(false);
    r.setRows(filas + 1);
    for (int f = 1; f <= filas; ++f)
        for (int c = 0; c < kColumnas; ++c)
            r.setTextMatrix(f, c, campo(f, c));
    r.setRedraw(true);
}

int ejecuta(const QStringList& args) {
    const int filas = bench::opcion(args, QStringLiteral("filas"), QStringLiteral("100000")).toInt();
    const int veces = bench::opcion(args, QStringLiteral("veces"), QStringLiteral("3")).toInt();
    const int paginas = bench::opcion(args, QStringLiteral("paginas"), QStringLiteral("200")).toInt();
    if (filas < 1 || veces < 1 || paginas < 1) {
        std::fprintf(stderr, "rejilla: --filas, --veces y --paginas deben ser mayores que 0\n");
        return 2;
    }
    std::printf("rejilla: %d filas x %d columnas, mediana de %d vueltas\n", filas, kColumnas, veces);

    // Memory first, on a process that has not filled a grid yet.
    const auto conAddItem = [](Rejilla& r, int n) { llenaConAddItem(r, n, true); };
    for (const auto& [nombre, llena] : {std::pair<const char*, void (*)(Rejilla&, int)>{"additem", conAddItem},
                                        {"textmatrix", &llenaConTextMatrix}}) {
        auto r = rejillaConTitulos();
        const double antes = memoriaResidenteMb();
        llena(*r, filas);
        const double despues = memoriaResidenteMb();
        std::printf("rejilla_memoria_%s: %.1f MB\n", nombre, despues - antes);
        r.reset();
        malloc_trim(0);  // so that the next "before" starts from what is really in use
    }

    // What forming the texts alone costs, included in both fills.
    bench::informa(QStringLiteral("rejilla_solo_textos"), bench::medianaMs(veces, [&] {
                       qsizetype largo = 0;
                       for (int f = 1; f <= filas; ++f)
                           for (int c = 0; c < kColumnas; ++c)
                               largo += campo(f, c).size();
                       if (largo < 0)
                           std::puts("");
                   }));

    std::unique_ptr<Rejilla> r;
    bench::informa(QStringLiteral("rejilla_additem"), bench::medianaMs(veces, [&] {
                       r = rejillaConTitulos();
                       llenaConAddItem(*r, filas, true);
                   }));
    // A window that leaves Redraw on while it fills.
    bench::informa(QStringLiteral("rejilla_additem_redibujando"), bench::medianaMs(veces, [&] {
                       r = rejillaConTitulos();
                       llenaConAddItem(*r, filas, false);
                       QCoreApplication::processEvents();
                   }));
    bench::informa(QStringLiteral("rejilla_textmatrix"), bench::medianaMs(veces, [&] {
                       r = rejillaConTitulos();
                       llenaConTextMatrix(*r, filas);
                   }));

    // Scrolling: jumps spread over the whole grid, each drawn at once.
    r->resize(1000, 700);
    r->show();
    QCoreApplication::processEvents();
    r->repaint();
    const int paso = std::max(1, filas / paginas);
    const double total = bench::medianaMs(veces, [&] {
        for (int i = 0; i < paginas; ++i) {
            r->setTopRow(1 + (i * paso) % filas);
            r->repaint();
        }
    });
    bench::informa(QStringLiteral("rejilla_desplazamiento_pagina"), total / paginas);
    return 0;
}

const bench::Registro registro({QStringLiteral("rejilla"),
                                QStringLiteral("[--filas 100000] [--veces 3] [--paginas 200]: llenar una rejilla de "
                                               "12 columnas con AddItem y con TextMatrix, memoria y desplazamiento"),
                                ejecuta});

}  // namespace
