// ostrevane-bench localizador DIR --articulos N: the article locator's own
// search (localizador::busca with the article description, as frmLocArts
// runs it) over a data folder with N generated articles. One line per
// search: "NAME: MEDIAN_MS ms, ROWS rows | SQL", the SQL with its values
// written in; where it calls our es_clave(), which the sqlite3 shell lacks,
// a second line gives the form the shell can run on the same file.

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador.h"
#include "core/basico/estado.h"
#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "masters/articulos/localizador_articulos.h"
#include "platform/db/base.h"

#include <cstdio>

namespace {

int error(const QString& texto) {
    std::fprintf(stderr, "localizador: %s\n", qPrintable(texto));
    bench::informaDialogos();
    return 1;
}

struct Caso {
    const char* nombre;
    QStringList textos;  // concept, code/reference, brand, family, supplier
};

int buscaArticulos(const QStringList& args) {
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--")))
        return error(QStringLiteral("falta la carpeta"));
    int articulos = 0;
    int veces = 0;
    if (!bench::opcionEntera(args, QStringLiteral("articulos"), 100000, &articulos) ||
        !bench::opcionEntera(args, QStringLiteral("veces"), 11, &veces))
        return 2;

    bench::instalaDialogos();
    programa::prepara();
    QString fallo;
    if (!generador::carpetaConArticulos(args.first(), articulos, &fallo))
        return error(fallo);
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    const qlonglong hay = ventas.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Arts")).toLongLong();
    std::printf("articulos: %lld\n", hay);

    const localizador::Descripcion d = articulosLocalizador::descripcion();
    const QList<localizador::Columna> columnas = articulosLocalizador::columnas(false, false, QStringLiteral("2"));
    const Caso casos[] = {
        {"concepto_palabra", {QStringLiteral("tornillo")}},
        {"concepto_acento_otro_caso", {QStringLiteral("LÁMPARA")}},
        {"codigo_prefijo", {QString(), QStringLiteral("TOR-0001")}},
        {"marca", {QString(), QString(), QStringLiteral("Peñalara")}},
        {"dos_filtros", {QStringLiteral("tornillo"), QString(), QStringLiteral("Ferrotec")}},
    };
    for (const Caso& c : casos) {
        const localizador::Busqueda b{columnas, c.textos, articulosLocalizador::kOrdenConcepto};
        localizador::Sentencia s;
        if (db::Resultado r = localizador::componeSentencia(d, b, &s); !r)
            return error(r.completo());
        localizador::Tabla t;
        bool ok = true;
        const double ms = bench::medianaMs(veces, [&] { ok = localizador::busca(ventas, d, b, &t).ok && ok; });
        if (!ok)
            return error(ventas.ultimoError());
        std::printf("%s: %.1f ms, %d rows | %s\n", c.nombre, ms, t.filas(), qPrintable(s.conLiterales()));
        if (s.paraShell() != s.conLiterales())
            std::printf("  sqlite3: %s\n", qPrintable(s.paraShell()));
        std::fflush(stdout);
    }
    bench::informaDialogos();
    return 0;
}

const bench::Registro registro({QStringLiteral("localizador"),
                                QStringLiteral("DIR [--articulos 100000] [--veces 11]: búsquedas del localizador de "
                                               "artículos"),
                                buscaArticulos});

}  // namespace
