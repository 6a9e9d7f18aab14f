// ostrevane-bench localizador DIR --articulos N: the article locator's own
// search (articulosLocalizador::busca, as frmLocArts runs it) over a data folder with N generated articles. One line per
// search: "NAME: MEDIAN_MS ms, ROWS rows | SQL", the SQL with its values
// written in, which the sqlite3 shell runs as it is on the same file; and a
// line with the generic search without the indexes (the whole table read,
// the database sorting), whose rows must be the same (else the run fails).

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador.h"
#include "core/basico/estado.h"
#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "masters/articulos/localizador_articulos.h"
#include "platform/db/base.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>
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

// The searches, each with the boxes' texts: concept, code/reference,
// brand, family, supplier.
std::vector<Caso> casos() {
    return {
        {"concepto_palabra", {QStringLiteral("tornillo")}},
        {"concepto_acento_otro_caso", {QStringLiteral("LÁMPARA")}},
        {"codigo_prefijo", {QString(), QStringLiteral("TOR-0001")}},
        {"marca", {QString(), QString(), QStringLiteral("Peñalara")}},
        {"dos_filtros", {QStringLiteral("tornillo"), QString(), QStringLiteral("Ferrotec")}},
        // Beyond the five: a brand in another case, and a text too short
        // for the trigram index (it scans).
        {"marca_otro_caso", {QString(), QString(), QStringLiteral("PEÑALARA")}},
        {"concepto_corto", {QStringLiteral("ÑA")}},
    };
}

// In a process of its own: the first search, as the window's first one
// runs it (its connection, then the search), after the window's idle
// preparation when `preparada`. Prints "NAME: X ms".
int primeraBusqueda(const QString& carpeta, const QString& caso, bool preparada) {
    generador::usaCarpeta(QDir(carpeta).absolutePath());
    if (preparada)
        articulosLocalizador::preparaPrimeraBusqueda();
    for (const Caso& c : casos()) {
        if (caso != QLatin1String(c.nombre))
            continue;
        const localizador::Descripcion d = articulosLocalizador::descripcion();
        const localizador::Busqueda b{articulosLocalizador::columnas(false, false, QStringLiteral("2")), c.textos,
                                      articulosLocalizador::kOrdenConcepto};
        QElapsedTimer reloj;
        reloj.start();
        localizador::Tabla t;
        const std::shared_ptr<db::Base> base = Basico::baseDeBusqueda(d.fichero);
        if (!base->estaAbierta() || !localizador::busca(*base, d, b, &t).ok)
            return error(base->ultimoError());
        std::printf("%s: %.1f ms, %d rows\n", c.nombre, double(reloj.nsecsElapsed()) / 1e6, t.filas());
        return 0;
    }
    return error(QStringLiteral("no hay búsqueda %1").arg(caso));
}

// The same search in a fresh process, `veces` times (each a process of its
// own), with and without the idle preparation; the medians in ms.
std::optional<std::pair<double, double>> primeraEnProcesoNuevo(const QString& carpeta, const char* caso, int veces) {
    std::vector<double> sola, preparada;
    for (int i = 0; i < veces; ++i)
        for (const bool prepara : {false, true}) {
            QStringList a = {QStringLiteral("localizador"), carpeta, QStringLiteral("--hijo"), QStringLiteral("--caso"),
                             QString::fromLatin1(caso)};
            if (prepara)
                a << QStringLiteral("--preparada");
            QProcess hijo;
            hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            hijo.start(QCoreApplication::applicationFilePath(), a);
            if (!hijo.waitForFinished(60000) || hijo.exitCode() != 0)
                return std::nullopt;
            const QString salida = QString::fromUtf8(hijo.readAllStandardOutput()).trimmed();
            (prepara ? preparada : sola).push_back(salida.section(u' ', 1, 1).toDouble());
        }
    return std::pair{bench::mediana(sola), bench::mediana(preparada)};
}

int buscaArticulos(const QStringList& args) {
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--")))
        return error(QStringLiteral("falta la carpeta"));
    int articulos = 0;
    int veces = 0;
    if (!bench::opcionEntera(args, QStringLiteral("articulos"), 100000, &articulos) ||
        !bench::opcionEntera(args, QStringLiteral("veces"), 11, &veces))
        return 2;
    // One search alone (by its name), for profiling it.
    const QString solo = bench::opcion(args, QStringLiteral("caso"));

    bench::instalaDialogos();
    programa::prepara();
    if (args.contains(QStringLiteral("--hijo")))
        return primeraBusqueda(args.first(), solo, args.contains(QStringLiteral("--preparada")));
    QString fallo;
    if (!generador::carpetaConArticulos(args.first(), articulos, &fallo))
        return error(fallo);
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    const qlonglong hay = ventas.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Arts")).toLongLong();
    std::printf("articulos: %lld\n", hay);

    const localizador::Descripcion d = articulosLocalizador::descripcion();
    const QList<localizador::Columna> columnas = articulosLocalizador::columnas(false, false, QStringLiteral("2"));
    localizador::Descripcion sinIndices = d;
    sinIndices.claves.clear();
    sinIndices.textos = nullptr;
    sinIndices.buscaPropia = nullptr;
    for (const Caso& c : casos()) {
        if (!solo.isEmpty() && solo != QLatin1String(c.nombre))
            continue;
        const localizador::Busqueda b{columnas, c.textos, articulosLocalizador::kOrdenConcepto};
        localizador::Sentencia s;
        if (db::Resultado r = articulosLocalizador::sentencia(ventas, d, b, &s); !r)
            return error(r.completo());
        localizador::Tabla t;
        bool ok = true;
        const double ms = bench::medianaMs(veces, [&] { ok = localizador::busca(ventas, d, b, &t).ok && ok; });
        if (!ok)
            return error(ventas.ultimoError());
        std::printf("%s: %.1f ms, %d rows | %s\n", c.nombre, ms, t.filas(), qPrintable(s.conLiterales()));
        // The first search of a fresh process, as a user's first one after
        // the start; with --veces 1 only once each.
        if (const auto primera = primeraEnProcesoNuevo(args.first(), c.nombre, veces == 1 ? 1 : 3))
            std::printf("  primera en un proceso nuevo: %.1f ms; tras la preparación de la ventana: %.1f ms\n",
                        primera->first, primera->second);
        else
            return error(QStringLiteral("la primera búsqueda en un proceso nuevo falló"));
        // The same search without the indexes (the scan) finds the same rows.
        localizador::Tabla barrido;
        if (!localizador::busca(ventas, sinIndices, b, &barrido).ok)
            return error(ventas.ultimoError());
        const double msBarrido =
            bench::medianaMs(std::min(veces, 3), [&] { (void)localizador::busca(ventas, sinIndices, b, &barrido); });
        const bool iguales = barrido.mismasCeldas(t);
        std::printf("  recorrido: %.1f ms, %d rows, %s\n", msBarrido, barrido.filas(),
                    iguales ? "las mismas filas" : "FILAS DISTINTAS");
        if (!iguales)
            return error(QStringLiteral("la búsqueda por los índices no da las filas del recorrido"));
        std::fflush(stdout);
    }
    bench::informaDialogos();
    return 0;
}

const bench::Registro registro({QStringLiteral("localizador"),
                                QStringLiteral("DIR [--articulos 100000] [--veces 11] [--caso NOMBRE]: búsquedas del localizador de "
                                               "artículos, y la primera de cada una en un proceso nuevo (una vez con "
                                               "--veces 1)"),
                                buscaArticulos});

}  // namespace
