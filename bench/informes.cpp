// ostrevane-bench beneficios, impuestos and terceros DIR [--ano Y]: the
// profits, taxes and third parties reports on the ten-year folder of
// `datos` (made when DIR has none), a year (the last whole one unless
// told) and all years, each into its grids. Each line: NAME: MEDIAN_MS ms,
// ROWS rows, the labels' totals | SQL; then "sqlite3 NAME" runs the printed
// statements in the sqlite3 shell, one process per file read, as the
// baseline, each of its five runs after one of the line's own.

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador_argumentos.h"
#include "bench/generador.h"
#include "core/basico/estado.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/datos/rutas.h"
#include "core/dialogos/localizador.h"
#include "masters/comun/monedas.h"
#include "money/informes/beneficios.h"
#include "money/informes/impuestos_periodo.h"
#include "money/marco_consulta.h"
#include "money/informes/terceros.h"
#include "platform/grid/rejilla.h"

#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>

namespace {

using informes::Periodo;

// The result is the exit code for a failure; `preparaInformes` ignores it and answers false
// instead.
int falloInforme(const QString& texto) {
    std::fprintf(stderr, "informes: %s\n", qPrintable(texto));
    bench::informaDialogos();
    return 1;
}

// The folder of `datos` (made when missing) with its settings in force.
bool preparaInformes(const QStringList& args, Periodo* ano, Periodo* todos) {
    // The folder has to come first: an option in its place means that it was left out.
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--"))) {
        falloInforme(QStringLiteral("falta la carpeta"));
        return false;
    }
    bench::instalaDialogos();
    const QString carpeta = args.first();
    // Chosen before the check for `Ventas.mdb`, which looks in the data folder, and again after
    // `programa::prepara`, so that the settings and years below are read from this folder.
    generador::usaCarpeta(carpeta);
    // The generator is reached through the registered subcommands, by name, and gets only the
    // folder, so it runs with its own default sizes.
    if (!Basico::existeEnDatos(QStringLiteral("Ventas.mdb")))
        for (const bench::Subcomando& s : bench::subcomandos())
            if (s.nombre == QLatin1String("datos") && s.ejecuta({carpeta}) != 0) {
                falloInforme(QStringLiteral("no se pudo generar la carpeta"));
                return false;
            }
    programa::prepara();
    generador::usaCarpeta(carpeta);
    monedas::Establece_Valores();
    int y = 0;
    if (!bench::opcionEntera(args, QStringLiteral("ano"), Basico::anoActual() - 1, &y))
        return false;
    *ano = {QDate(y, 1, 1), QDate(y, 12, 31)};
    *todos = {QDate(Basico::Primer_Ano(), 1, 1), Basico::hoy()};
    return true;
}

// The statement with its values written into the text, since the shell is given no bound
// parameters; the same text is printed in the result line.
QString literales(const QString& sql, const db::Parametros& v) { return localizador::Sentencia{sql, v}.conLiterales(); }

// The statements in the shell: each year file of the period in a process
// of its own, and `maestro` (if any) on Ventas.mdb.
double shellInformes(const Periodo& p, const QStringList& sentencias, const QString& maestro = QString()) {
    // One job per existing year file, all with the same statements: a period with three year files
    // and a `maestro` makes four processes, run one after another.
    QList<std::pair<QString, QString>> trabajos;
    for (int ano : Basico::anosConBase(p.desde.year(), p.hasta.year()))
        trabajos.append({Basico::rutaExistente(Basico::nombreBaseAno(ano)), sentencias.join(QStringLiteral(";\n"))});
    if (!maestro.isEmpty())
        trabajos.append({Basico::rutaExistente(QStringLiteral("Ventas.mdb")), maestro});
    // Started once the jobs are listed, so the figure holds starting each process, its statements
    // and its exit, but not the search for the files.
    QElapsedTimer t;
    t.start();
    for (const auto& [fichero, sql] : trabajos) {
        QProcess proc;
        // The rows are discarded, so the baseline does not include this program reading them
        // through a pipe.
        proc.setStandardOutputFile(QProcess::nullDevice());
        proc.start(QStringLiteral("sqlite3"), {fichero});
        // -1 means that the shell could not be started; it is not a time.
        if (!proc.waitForStarted())
            return -1;
        // `join` puts separators only between statements, and the shell runs the last one only
        // once it is closed with a semicolon.
        proc.write((sql + QStringLiteral(";\n")).toUtf8());
        // The end of input is what makes the shell quit; without it the wait below would last its
        // full ten minutes.
        proc.closeWriteChannel();
        proc.waitForFinished(600000);
    }
    return double(t.nsecsElapsed()) / 1e6;
}

// Answers the rows the report read.
qsizetype lineaInforme(const QString& nombre, double ms, qsizetype filas, const QString& totales, const QStringList& sql,
                       double base) {
    std::printf("%s: %.1f ms, %lld rows, %s | %s\n", qPrintable(nombre), ms, static_cast<long long>(filas),
                qPrintable(totales), qPrintable(sql.join(QStringLiteral("; "))));
    std::printf("sqlite3 %s: %.1f ms\n", qPrintable(nombre), base);
    // Flushed so that each result shows as soon as it is ready, even when the output goes to a
    // pipe or file.
    std::fflush(stdout);
    return filas;
}

// A grid as the windows lay it out, with `columnas` columns after column 0.
void rejillaDe(Rejilla& g, int columnas) {
    // Column 0 is narrow and untitled, so 4 `columnas` make a grid of five.
    QList<grid::Columna> c{{QString(), 300}};
    for (int i = 0; i < columnas; ++i)
        c.append({QStringLiteral("C%1").arg(i + 1), 1200});
    marco::preparaRejilla(g, c);
}

// Times the profits report for one period. The result and both grids live outside the timed
// function, so the totals and row count printed come from the last run.
qsizetype beneficiosBench(const QString& nombre, const Periodo& p) {
    informes::Beneficios b;
    Rejilla g1, g2;
    const db::Parametros v = informes::valoresPeriodo(p);
    const QStringList sql{literales(informes::sqlBeneficios(false), v), literales(informes::sqlBeneficios(true), v)};
    // The program's side covers the report, laying out both grids and filling them; the shell's
    // side runs only the statements.
    const bench::Alternadas t = bench::alternadas(
        5,
        [&] {
            b = informes::beneficios(p);
            rejillaDe(g1, 4);
            rejillaDe(g2, 4);
            marco::rellena(g1, b.ventas);
            marco::rellena(g2, b.compras);
        },
        [&] { return shellInformes(p, sql); });
    // One row of each list is left out of the count: lists of 13 and 8 rows give 19, and lists
    // with only that row give 0.
    return lineaInforme(nombre, t.programa, b.ventas.size() + b.compras.size() - 2,
                 QStringLiteral("ventas %1, compras %2, beneficio %3").arg(b.baseVentas, b.baseCompras, b.beneficio),
                 sql, t.base);
}

// Times the taxes report with the default series. The lists of choices are read once, before the
// timing, and the same filter feeds both the report and the literal statements, so the two sides
// cover the same series and period.
qsizetype impuestosBench(const QString& nombre, const Periodo& p) {
    informes::FiltrosImpuestos f;
    const informes::ListasImpuestos l = informes::listasImpuestos();
    // `value` gives an empty text instead of failing when the default index is outside the list.
    f.serie = l.series.value(l.serieDefecto);
    f.periodo = p;
    informes::Impuestos r;
    Rejilla g1, g2;
    const QStringList sql{literales(informes::sqlImpuestos(false, false), informes::valoresImpuestos(f, false)),
                          literales(informes::sqlImpuestos(true, false), informes::valoresImpuestos(f, true))};
    const bench::Alternadas t = bench::alternadas(
        5,
        [&] {
            r = informes::impuestos(f);
            rejillaDe(g1, 9);
            rejillaDe(g2, 9);
            marco::rellena(g1, r.facturas.filas);
            marco::rellena(g2, r.compras.filas);
        },
        [&] { return shellInformes(p, sql); });
    // One side's four amounts in a fixed order, base, first tax, second tax and total, such as
    // 100/21/0/121.
    const auto sumas = [](const informes::LadoImpuestos& x) {
        return QStringLiteral("%1/%2/%3/%4").arg(x.base, x.impuesto1, x.impuesto2, x.total);
    };
    return lineaInforme(nombre, t.programa, r.facturas.filas.size() + r.compras.filas.size() - 2,
                 QStringLiteral("facturas %1, compras %2").arg(sumas(r.facturas), sumas(r.compras)), sql, t.base);
}

// Times the third parties report, whose baseline also reads `Ventas.mdb`, passed as `maestro`,
// besides the year files.
qsizetype tercerosBench(const QString& nombre, const Periodo& p) {
    informes::FiltrosTerceros f;
    f.minimo = QStringLiteral("3006");
    f.periodo = p;
    informes::Terceros t;
    Rejilla g;
    // The flag picks both the statement's form and its values, which must agree: 1 January to 31
    // December takes no values, while 1 January to 30 June takes those of the period.
    const bool entero = informes::anoCompleto(p);
    const QStringList sql{
        literales(informes::sqlTerceros(false, entero), entero ? db::Parametros{} : informes::valoresPeriodo(p))};
    const QString clientes = informes::sqlPartesTerceros(false);
    const bench::Alternadas tiempos = bench::alternadas(
        5,
        [&] {
            t = informes::terceros(f);
            rejillaDe(g, 3);
            marco::rellena(g, t.filas);
        },
        [&] { return shellInformes(p, sql, clientes); });
    // The report's rows are added up here, from their third column; a cell that does not read as a
    // number adds 0. Every row counts, with nothing taken off as in the other two reports.
    double total = 0;
    for (const informes::Fila& x : t.filas)
        total += x.value(2).toDouble();
    // The statement on `Ventas.mdb` is added to the printed ones, so the line shows all that the
    // shell ran.
    return lineaInforme(nombre, tiempos.programa, t.filas.size(), QStringLiteral("total %1").arg(total, 0, 'f', 2),
                 QStringList(sql) << clientes, tiempos.base);
}

// Both periods are measured and printed before either is checked for rows, so an empty year does
// not hide the figures for all years. A failed preparation answers 2.
int ejecutaBeneficios(const QStringList& args) {
    Periodo ano, todos;
    if (!preparaInformes(args, &ano, &todos))
        return 2;
    const qsizetype filas = beneficiosBench(QStringLiteral("beneficios_ano"), ano);
    const qsizetype todas = beneficiosBench(QStringLiteral("beneficios_todos"), todos);
    bench::informaDialogos();
    return bench::sinFilas(QStringLiteral("beneficios_ano"), filas) || bench::sinFilas(QStringLiteral("beneficios_todos"), todas);
}

int ejecutaImpuestos(const QStringList& args) {
    Periodo ano, todos;
    if (!preparaInformes(args, &ano, &todos))
        return 2;
    const qsizetype filas = impuestosBench(QStringLiteral("impuestos_ano"), ano);
    const qsizetype todas = impuestosBench(QStringLiteral("impuestos_todos"), todos);
    bench::informaDialogos();
    return bench::sinFilas(QStringLiteral("impuestos_ano"), filas) || bench::sinFilas(QStringLiteral("impuestos_todos"), todas);
}

// Only the whole year decides the exit code.
int ejecutaTerceros(const QStringList& args) {
    Periodo ano, todos;
    if (!preparaInformes(args, &ano, &todos))
        return 2;
    const qsizetype filas = tercerosBench(QStringLiteral("terceros_ano"), ano);
    // A half year may hold no third party above the threshold.
    (void)tercerosBench(QStringLiteral("terceros_semestre"), {ano.desde, QDate(ano.desde.year(), 6, 30)});
    bench::informaDialogos();
    return bench::sinFilas(QStringLiteral("terceros_ano"), filas);
}

// No code refers to these three objects: constructing them at start-up is what offers each report
// as a subcommand, with its name, usage text and function.
const bench::Registro registroBeneficios(
    {QStringLiteral("beneficios"), QStringLiteral("DIR [--ano Y]: informe de beneficios de un año y de todos"),
     &ejecutaBeneficios});
const bench::Registro registroImpuestos(
    {QStringLiteral("impuestos"),
     QStringLiteral("DIR [--ano Y]: impuestos repercutidos y soportados de un año y de todos"), &ejecutaImpuestos});
const bench::Registro registroTerceros(
    {QStringLiteral("terceros"),
     QStringLiteral("DIR [--ano Y]: declaración de operaciones con terceros de un año y de su primer semestre"),
     &ejecutaTerceros});

}  // namespace
