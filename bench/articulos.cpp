// ostrevane-bench articulos DIR: the article card's reads and writes on a
// shop's worth of articles: the code and number a new card proposes, the
// checks of a card, the lookups the document window makes per line, and a
// save with its level prices followed by its delete.

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador.h"
#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "masters/articulos/articulo.h"
#include "masters/articulos/articulo_codigos.h"
#include "masters/articulos/consultas_articulos.h"

#include <cstdio>

namespace {

// Gives back 1, the exit status of a failed run, so a caller can report and leave in one
// statement. The dialog messages gathered so far go out too, since the cause may be in one of
// them.
int error(const QString& texto) {
    std::fprintf(stderr, "articulos: %s\n", qPrintable(texto));
    bench::informaDialogos();
    return 1;
}

// Ends with 0 when the measures are done, 1 through error(), or 2 for an option that is not a
// whole number, which opcionEntera has already reported on stderr.
int ejecuta(const QStringList& args) {
    // The folder must come first: "articulos --veces 3" stops here instead of taking "--veces" for
    // a folder.
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--")))
        return error(QStringLiteral("falta la carpeta"));
    int veces = 5;
    int articulos = 100000;
    if (!bench::opcionEntera(args, QStringLiteral("veces"), veces, &veces) ||
        !bench::opcionEntera(args, QStringLiteral("articulos"), articulos, &articulos))
        return 2;
    // Each measure needs at least one run to have a median, so --veces 0 or -3 becomes 1.
    veces = std::max(1, veces);
    bench::instalaDialogos();
    programa::prepara();
    QString fallo;
    if (!generador::carpetaConArticulos(args.first(), articulos, &fallo))
        return error(fallo);

    // Opened once, outside the timed blocks, so the measures that are handed v do not include this
    // opening. The Devuelve_ lookups, the save and the delete are not given it.
    db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    // Comes from the generator, not from a query on v: the lookups below find it only if the
    // folder holds that article.
    const generador::Articulo muestra = generador::articulo(500);
    std::printf("# propuesta: SELECT CBarras FROM Arts WHERE length(CBarras) <= 5 (y con 13)\n");
    bench::informa(QStringLiteral("propuesta_codigo_5"),
                   bench::medianaMs(veces, [&] { (void)articulos::mayorCodigo(v, QStringLiteral("00000")); }));
    // The mask's length is what changes between the two proposals: five zeros above, thirteen
    // here.
    bench::informa(QStringLiteral("propuesta_codigo_13"),
                   bench::medianaMs(veces, [&] { (void)articulos::mayorCodigo(v, QString(13, u'0')); }));
    std::printf("# SELECT MAX(CInt) FROM Arts\n");
    bench::informa(QStringLiteral("numero_interno"),
                   bench::medianaMs(veces, [&] { (void)articulos::siguienteCInt(v, false); }));
    std::printf("# Valida: código '%s' (existe) y concepto '%s'\n", qPrintable(muestra.barras),
                qPrintable(muestra.concepto));
    bench::informa(QStringLiteral("valida"), bench::medianaMs(veces, [&] {
                       articulos::Comprobacion c{QStringLiteral("NUEVO-1"), muestra.concepto, {}, -1, false};
                       (void)articulos::Valida(v, c);
                   }));
    std::printf("# SELECT Concepto FROM Arts WHERE CBarras_clave = '%s' LIMIT 1\n", qPrintable(muestra.barras));
    bench::informa(QStringLiteral("concepto_de_codigo"),
                   bench::medianaMs(veces, [&] { (void)articulos::Devuelve_Concepto(muestra.barras); }));
    std::printf("# SELECT CBarras FROM Arts WHERE Referencia_clave = '%s' LIMIT 1\n",
                qPrintable(muestra.codigo));
    bench::informa(QStringLiteral("codigo_de_referencia"),
                   bench::medianaMs(veces, [&] { (void)articulos::Devuelve_Segun_Referencia(muestra.codigo); }));
    // A typed code that is no article's: the whole table is read.
    bench::informa(QStringLiteral("codigo_de_referencia_ausente"),
                   bench::medianaMs(veces, [&] { (void)articulos::Devuelve_Segun_Referencia(QStringLiteral("NO-HAY")); }));
    // One figure covers the save and its delete. Each run saves the same code, BENCH-1, so the
    // article has to be gone before the next one. The number to delete is not set here: it is read
    // from the article after the save, and a save that failed skips the delete.
    bench::informa(QStringLiteral("guarda_y_borra"), bench::medianaMs(veces, [&] {
                       articulos::Articulo a;
                       a.codigo = QStringLiteral("BENCH-1");
                       a.concepto = QStringLiteral("Artículo de prueba");
                       a.pvp1 = a.pvp2 = 10;
                       a.niveles.insert(2, {9, 10.89});
                       if (articulos::guarda(a, 3))
                           (void)articulos::elimina(a.cint);
                   }));
    bench::informaDialogos();
    return 0;
}

// Built during static initialisation, so the subcommand is in the registry before main() looks for
// it; nothing else here refers to this object.
const bench::Registro registro({QStringLiteral("articulos"),
                                QStringLiteral("DIR [--veces 5] [--articulos 100000]: propuesta de código y número, "
                                               "comprobación, consultas por código y referencia, alta y borrado"),
                                &ejecuta});

}  // namespace
