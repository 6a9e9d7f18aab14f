// ostrevane-bench etiquetas DIR [--articulos 1000] [--configuracion K] [--inicio F,C] [--veces 3]:
// article labels. A data folder made by the real code when DIR has none
// (with the shipped label models); the first N articles by internal
// number, one label each, go through the label window (as the article
// locator hands them over) and its real print run, from row F and column
// C, to DIR/etiquetas.pdf with configuration K. Questions are answered
// Yes; messages go to stderr. Then the same run on the recording printer,
// which shows what the PDF file itself costs.

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador.h"
#include "core/datos/bases.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_actual.h"
#include "platform/ui/dialogos_guion.h"
#include "reports/etiquetas/frmEtiquetas.h"

#include <QDir>
#include <cstdio>

namespace {

int falloEtiquetas(const QString& texto) {
    std::fprintf(stderr, "etiquetas: %s\n", qPrintable(texto));
    bench::informaDialogos();
    return 1;
}

int ejecutaEtiquetas(const QStringList& args) {
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--")))
        return falloEtiquetas(QStringLiteral("falta la carpeta"));
    int articulos = 1000, veces = 3;
    if (!bench::opcionEntera(args, QStringLiteral("articulos"), articulos, &articulos) ||
        !bench::opcionEntera(args, QStringLiteral("veces"), veces, &veces))
        return 2;
    const QString configuracion = bench::opcion(args, QStringLiteral("configuracion"), QStringLiteral("1"));
    const QStringList inicio = bench::opcion(args, QStringLiteral("inicio"), QStringLiteral("1,1")).split(u',');
    if (inicio.size() != 2)
        return falloEtiquetas(QStringLiteral("--inicio ha de ser FILA,COLUMNA"));
    const QString carpeta = QDir(args.first()).absolutePath();
    bench::instalaDialogos();
    programa::prepara();
    QString fallo;
    if (!generador::carpetaConArticulos(carpeta, articulos, &fallo))
        return falloEtiquetas(fallo);
    frmVendedores::iniciaSinUsuarios();

    // The locator's grid: titles, then code in column 2 and concept in 3.
    Rejilla rejilla;
    rejilla.setCols(4);
    rejilla.setRows(1);
    {
        db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        const db::Filas filas =
            v.consulta(QStringLiteral("SELECT CBarras, Concepto FROM Arts ORDER BY CInt LIMIT ?"), {articulos});
        rejilla.setRows(int(filas.size()) + 1);
        for (int i = 0; i < filas.size(); ++i) {
            rejilla.setTextMatrix(i + 1, 2, filas[i].texto(QStringLiteral("CBarras")));
            rejilla.setTextMatrix(i + 1, 3, filas[i].texto(QStringLiteral("Concepto")));
        }
    }
    frmEtiquetas& w = frmEtiquetas::Entrar(rejilla);
    if (!w.eligeConfiguracion(configuracion))
        return falloEtiquetas(QStringLiteral("no hay configuración ") + configuracion);
    const QString pdf = QDir(carpeta).absoluteFilePath(QStringLiteral("etiquetas.pdf"));
    std::printf("# %lld etiquetas, configuración %s, desde fila %s y columna %s, a %s\n",
                static_cast<long long>(w.filas().size()), qPrintable(configuracion), qPrintable(inicio.at(0)),
                qPrintable(inicio.at(1)), qPrintable(pdf));
    impresionEtiquetas::Resultado r;
    double ms = 0;
    const double pico = bench::picoMb([&] {
        ms = bench::medianaMs(veces, [&] {
            if (ui::DialogosGuion* g = ui::guion())
                g->responde(true);
            impresion::impresora().usaFicheroPdf(pdf);
            r = w.Imprimir(inicio.at(0).toInt(), inicio.at(1).toInt());
        });
    });
    if (!r.impreso)
        return falloEtiquetas(QStringLiteral("no se imprimió"));
    std::printf("etiquetas: %.1f ms, %d pages, %d labels\n", ms, r.paginas, r.etiquetas);
    bench::informaPico(QStringLiteral("etiquetas_pico"), pico);
    // The same run on the recording printer: everything but the PDF file.
    impresion::instalaImpresora(impresion::Impresora::deGrabacion());
    const double msGrabacion = bench::medianaMs(veces, [&] {
        if (ui::DialogosGuion* g = ui::guion())
            g->responde(true);
        r = w.Imprimir(inicio.at(0).toInt(), inicio.at(1).toInt());
    });
    bench::informa(QStringLiteral("etiquetas_sin_pdf"), msGrabacion);
    bench::informaDialogos();
    return 0;
}

const bench::Registro registro({QStringLiteral("etiquetas"),
                                QStringLiteral("DIR [--articulos 1000] [--configuracion K] [--inicio F,C] [--veces 3]: "
                                               "etiquetas de los N primeros artículos a DIR/etiquetas.pdf"),
                                &ejecutaEtiquetas});

}  // namespace
