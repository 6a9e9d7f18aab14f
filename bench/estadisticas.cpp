// ostrevane-bench estadisticas DIR [--ano Y] and rentabilidad DIR [--ano Y]:
// the statistics on the ten-year folder of `datos` (made when DIR has none),
// which holds what they read beyond the invoices: tickets, repair orders
// with labour lines and technicians, invoices of series "B". Nothing is
// written into DIR. Each line: NAME: MEDIAN_MS ms, ROWS rows, totals | SQL;
// then "sqlite3 NAME" runs the printed statements in the sqlite3 shell, one
// process per year file, as the baseline (five runs, each after one of the
// line's own; their median). A statement that reaches Ventas.mdb as "v"
// gets it attached there too, and the shell, which lacks our es_clave(),
// folds the codes with its lower(): the same work on the generated codes and
// names, which are ASCII.

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador.h"
#include "core/basico/estado.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/datos/rutas.h"
#include "masters/comun/monedas.h"
#include "platform/db/valores.h"
#include "reports/estadisticas/estadisticas_documentos.h"
#include "reports/estadisticas/estadisticas_taller.h"
#include "reports/estadisticas/rentabilidad.h"

#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>

namespace {

using estadisticas::Periodo;

// Times the program's statistics against the sqlite3 shell running the same SQL. Each case builds
// its statements with the bound values written in as text, runs the report and the shell in turn,
// then prints a pair of lines under one name: the program's time with rows and totals, and the
// shell's time. preparaEst has to come first, since it points the program at the data folder that
// the later steps read. The report lambdas leave their result in a local of the caller, so rows
// and totals come from the last run.
int falloEst(const QString& texto) {
    std::fprintf(stderr, "estadisticas: %s\n", qPrintable(texto));
    bench::informaDialogos();
    return 1;
}

// Returns false, with the text in error, just when the datos subcommand was run and failed; a
// folder that already has Ventas.mdb is used as it is.
bool preparaEst(const QString& carpeta, QString* error) {
    generador::usaCarpeta(carpeta);
    if (!Basico::existeEnDatos(QStringLiteral("Ventas.mdb"))) {
        // datos is looked up by name among the registered subcommands and gets the folder alone,
        // so its default sizes apply.
        for (const bench::Subcomando& s : bench::subcomandos())
            if (s.nombre == QLatin1String("datos") && s.ejecuta({carpeta}) != 0) {
                *error = QStringLiteral("no se pudo generar la carpeta");
                return false;
            }
    }
    programa::prepara();
    // The first call lets existeEnDatos look in this folder; the folder is set again here, after
    // programa::prepara and before the currency values are set up.
    generador::usaCarpeta(carpeta);
    monedas::Establece_Valores();
    return true;
}

// A bound value as an SQL literal, for the shell's copy of a statement.
QString literal(const QVariant& v) {
    // Tested before the type, so a null of a numeric type gives NULL and not 0.
    if (v.isNull())
        return QStringLiteral("NULL");
    // Numbers stay unquoted so that SQLite sees them as numbers. Everything else becomes a quoted
    // string with its apostrophes doubled: l'eau is written 'l''eau'.
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double)
        return v.toString();
    return u'\'' + v.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
}

// Each value in turn replaces the first ? still left, so the order of v must be that of the marks:
// "a = ? AND b = ?" with 5 and x becomes "a = 5 AND b = 'x'". Values beyond the last mark are
// ignored. sql is a copy, so the caller keeps the statement with its marks.
QString conLiterales(QString sql, const db::Parametros& v) {
    for (const QVariant& x : v) {
        const qsizetype i = sql.indexOf(u'?');
        if (i < 0)
            break;
        sql.replace(i, 1, literal(x));
    }
    return sql;
}

// The statements in the shell on one file of the data folder.
double shellEn(const QString& fichero, const QStringList& sentencias) {
    QProcess proc;
    // The rows go to the null device, so this process spends no time reading them and the shell
    // never waits on a full pipe; it still has to format them, which is part of its time.
    proc.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    // Started before the process, so the figure includes launching the shell and opening the file.
    t.start();
    proc.start(QStringLiteral("sqlite3"), {Basico::rutaExistente(fichero)});
    // A negative time means that the shell could not be started; shellEst and the client walk pass
    // it on instead of adding it up.
    if (!proc.waitForStarted())
        return -1;
    QString guion = sentencias.join(QStringLiteral(";\n")) + QStringLiteral(";\n");
    // A call to es_clave is taken as the sign that a statement reaches Ventas.mdb. The ATTACH goes
    // in front because the statements after it name that schema, and literal() quotes the path for
    // SQL.
    if (guion.contains(QStringLiteral("es_clave("))) {
        guion.replace(QStringLiteral("es_clave("), QStringLiteral("lower("));
        guion.prepend(QStringLiteral("ATTACH %1 AS %2;\n")
                          .arg(literal(Basico::rutaExistente(QStringLiteral("Ventas.mdb"))), estadisticas::kVentas));
    }
    proc.write(guion.toUtf8());
    // End of input is what makes the shell finish; with the channel left open it would wait for
    // more statements until the time limit below.
    proc.closeWriteChannel();
    // Ten minutes, in place of Qt's default of 30 seconds, which a long statement over a large
    // file could exceed.
    proc.waitForFinished(600000);
    return double(t.nsecsElapsed()) / 1e6;
}

// The statements in the shell, once per year file of the period.
double shellEst(const Periodo& p, const QStringList& sentencias) {
    double total = 0;
    // All the statements run on each year file with the same literals, and the times are added. A
    // period within one year asks for that year's file alone, while one from 2015 to 2018 can
    // start up to four processes.
    for (int ano : Basico::anosConBase(p.desde.year(), p.hasta.year())) {
        const double ms = shellEn(Basico::nombreBaseAno(ano), sentencias);
        if (ms < 0)
            return -1;
        total += ms;
    }
    return total;
}

// The SQL is printed as the program has it, with es_clave and without the ATTACH, because shellEn
// rewrites its own copy.
void linea(const QString& nombre, double ms, qsizetype filas, const QString& totales, const QStringList& sql) {
    std::printf("%s: %.1f ms, %lld rows, %s | %s\n", qPrintable(nombre), ms, static_cast<long long>(filas),
                qPrintable(totales), qPrintable(sql.join(QStringLiteral("; "))));
}

void base(const QString& nombre, double ms) {
    std::printf("sqlite3 %s: %.1f ms\n", qPrintable(nombre), ms);
}

// Five runs of `trabajo` and of the shell on `sql` over the period, in turn.
bench::Alternadas alterna(const Periodo& p, const QStringList& sql, const std::function<void()>& trabajo) {
    return bench::alternadas(5, trabajo, [&] { return shellEst(p, sql); });
}

Periodo delAno(int ano) { return {QDate(ano, 1, 1), QDate(ano, 12, 31)}; }

// The default is the year before the current one, so the period is a complete year. Returns 0 or
// the exit code 2, which the callers return.
int anoElegido(const QStringList& args, int* ano) {
    return bench::opcionEntera(args, QStringLiteral("ano"), Basico::anoActual() - 1, ano) ? 0 : 2;
}

void documentosEst(const QString& nombre, const QString& tipo, const Periodo& p) {
    estadisticas::Documentos d;
    // These statements are for the printed line and the shell; the timed call below gets the type
    // and period and works from those. The lines and labour statements share one list of values.
    const estadisticas::Sentencias s = estadisticas::sentencias(tipo, p, QString(), QString(), false);
    const QStringList sql{conLiterales(s.lineas, s.valores), conLiterales(s.obra, s.valores)};
    const bench::Alternadas ms =
        alterna(p, sql, [&] { d = estadisticas::documentos({tipo, QString(), QString(), p}); });
    const estadisticas::Totales t = estadisticas::totales(d.acumulados, Basico::Moneda_Trabajo);
    linea(nombre, ms.programa, d.acumulados.articulos().size() + d.acumulados.manoObra().size(),
          QStringLiteral("unidades %1, total %2").arg(t.textoUnidades(), t.textoTotal()), sql);
    base(nombre, ms.base);
}

void articulosEst(const QString& nombre, const QString& marca, const Periodo& p) {
    estadisticas::FiltrosVentas f;
    f.marca = marca;
    f.periodo = p;
    estadisticas::Documentos d;
    const estadisticas::Citados citados = estadisticas::articulosCitados(f);
    // The statement for the cited articles comes first, then a pair for each sales type, lines and
    // labour: three types would give 1 + 3 × 2 = 7 statements per year file.
    QStringList sql{conLiterales(citados.sql, citados.valores)};
    for (const QString& tipo : estadisticas::tiposVentas()) {
        const estadisticas::Sentencias s = estadisticas::sentencias(tipo, p, QString(), QString(), true);
        sql << conLiterales(s.lineas, s.valores) << conLiterales(s.obra, s.valores);
    }
    const bench::Alternadas ms = alterna(p, sql, [&] { d = estadisticas::articulosVendidos(f); });
    const estadisticas::Totales t = estadisticas::totales(d.acumulados, Basico::Moneda_Trabajo);
    linea(nombre, ms.programa, d.acumulados.articulos().size(),
          QStringLiteral("unidades %1, total %2").arg(t.textoUnidades(), t.textoTotal()), sql);
    base(nombre, ms.base);
}

int ejecutaEstadisticas(const QStringList& args) {
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--")))
        return falloEst(QStringLiteral("falta la carpeta"));
    bench::instalaDialogos();
    QString fallo;
    if (!preparaEst(args.first(), &fallo))
        return falloEst(fallo);
    int ano = 0;
    if (anoElegido(args, &ano) != 0)
        return 2;
    const Periodo p = delAno(ano);
    // From the first year up to today, so the shell's side of the "_todos" cases starts one
    // process per year file found, and that start-up cost is in its figure.
    const Periodo todos{QDate(Basico::Primer_Ano(), 1, 1), Basico::hoy()};
    documentosEst(QStringLiteral("facturas_ano"), QStringLiteral("Fact"), p);
    documentosEst(QStringLiteral("albaranes_ano"), QStringLiteral("Alb"), p);
    documentosEst(QStringLiteral("reparaciones_ano"), QStringLiteral("Reps"), p);
    documentosEst(QStringLiteral("facturas_todos"), QStringLiteral("Fact"), todos);
    documentosEst(QStringLiteral("albaranes_todos"), QStringLiteral("Alb"), todos);
    documentosEst(QStringLiteral("reparaciones_todos"), QStringLiteral("Reps"), todos);
    articulosEst(QStringLiteral("articulos_ano"), QString(), p);
    // value(0) gives an empty brand if the list is empty, where at(0) or [0] would be out of
    // range.
    articulosEst(QStringLiteral("articulos_marca_ano"), generador::marcas().value(0), p);

    estadisticas::Aparatos a;
    QStringList sql{conLiterales(estadisticas::sqlAparatos(false, false), estadisticas::valoresPeriodo(p))};
    bench::Alternadas ms = alterna(p, sql, [&] { a = estadisticas::aparatos({QString(), QString(), p}); });
    linea(QStringLiteral("aparatos_ano"), ms.programa, a.filas.size(),
          QStringLiteral("cantidad %1, base %2").arg(a.textoCantidad(), a.textoTotal()), sql);
    base(QStringLiteral("aparatos_ano"), ms.base);
    estadisticas::Reparaciones r;
    // sql and ms are reused from case to case. alterna's lambda holds sql by reference, so it must
    // be assigned before the call and left alone until the call returns.
    sql = {conLiterales(estadisticas::sqlReparaciones(false), estadisticas::valoresPeriodo(p))};
    ms = alterna(p, sql, [&] { r = estadisticas::reparaciones(QString(), p); });
    linea(QStringLiteral("reparaciones_tecnico_ano"), ms.programa, r.filas.size(),
          QStringLiteral("cantidad %1, base %2").arg(r.textoCantidad(), r.textoTotal()), sql);
    base(QStringLiteral("reparaciones_tecnico_ano"), ms.base);
    estadisticas::Horas h;
    sql = {conLiterales(estadisticas::sqlHoras(false), estadisticas::valoresPeriodo(p))};
    ms = alterna(p, sql, [&] { h = estadisticas::horas(QString(), p); });
    linea(QStringLiteral("horas_ano"), ms.programa, h.filas.size(),
          QStringLiteral("horas %1, base %2").arg(h.textoHoras(), h.textoTotal()), sql);
    base(QStringLiteral("horas_ano"), ms.base);
    bench::informaDialogos();
    return 0;
}

int ejecutaRentabilidad(const QStringList& args) {
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--")))
        return falloEst(QStringLiteral("falta la carpeta"));
    bench::instalaDialogos();
    QString fallo;
    if (!preparaEst(args.first(), &fallo))
        return falloEst(fallo);
    int ano = 0;
    if (anoElegido(args, &ano) != 0)
        return 2;
    const Periodo p = delAno(ano);
    estadisticas::FiltrosVolumen fv;
    fv.periodo = p;
    estadisticas::Volumen v;
    QStringList sql;
    // One statement per document type, all run on the year file; the client statement is kept
    // apart because it belongs to another file.
    for (const char* tipo : {"Ticket", "Fact", "Alb", "Reps"})
        sql << conLiterales(estadisticas::sqlVolumen(QString::fromLatin1(tipo), false, false),
                            estadisticas::valoresPeriodo(p));
    // The client walk runs on Ventas.mdb, once.
    const QString clientes = estadisticas::sqlClientesVolumen(fv.orden);
    // alterna is not used here, as it would run the client statement once per year file. The
    // baseline is the sum of both parts, or -1 if either could not start.
    bench::Alternadas ms = bench::alternadas(5, [&] { v = estadisticas::volumen(fv); }, [&] {
        const double anos = shellEst(p, sql);
        const double maestro = shellEn(QStringLiteral("Ventas.mdb"), {clientes});
        return anos < 0 || maestro < 0 ? -1 : anos + maestro;
    });
    linea(QStringLiteral("volumen_clientes_ano"), ms.programa, v.filas.size(),
          QStringLiteral("total %1").arg(v.textoTotal()), sql + QStringList{clientes});
    base(QStringLiteral("volumen_clientes_ano"), ms.base);
    const struct {
        const char* nombre;
        estadisticas::Parte parte;
    } partes[] = {{"rentabilidad_clientes_ano", estadisticas::Parte::Clientes},
                  {"rentabilidad_proveedores_ano", estadisticas::Parte::Proveedores},
                  {"rentabilidad_dependientes_ano", estadisticas::Parte::Dependientes}};
    for (const auto& x : partes) {
        const estadisticas::SentenciasRenta s = estadisticas::sentenciasRenta(x.parte, p);
        // The cited articles and clients take valoresCitados, and the line statements below take
        // valores; swapping the lists would put the wrong values in the marks.
        sql = QStringList{conLiterales(s.articulos, s.valoresCitados)};
        // A part may come without a clients or suppliers statement; the empty text is left out of
        // both the printed SQL and the shell's script. The suppliers statement is added as it
        // stands, with no values.
        if (!s.clientes.isEmpty())
            sql << conLiterales(s.clientes, s.valoresCitados);
        if (!s.proveedores.isEmpty())
            sql << s.proveedores;
        for (const QString& lineas : s.lineas)
            sql << conLiterales(lineas, s.valores);
        estadisticas::FiltrosRenta f;
        f.parte = x.parte;
        f.periodo = p;
        estadisticas::Rentabilidad r;
        ms = alterna(p, sql, [&] { r = estadisticas::rentabilidad(f); });
        // Sales and cost are added as numbers over the rows of the last run, outside the timing,
        // and turned into text once at the end.
        double ventas = 0, coste = 0;
        for (const estadisticas::FilaRenta& fila : r.filas) {
            ventas += fila.importe;
            coste += fila.coste;
        }
        linea(QString::fromLatin1(x.nombre), ms.programa, r.filas.size(),
              QStringLiteral("ventas %1, compras %2").arg(estadisticas::textoRenta(ventas), estadisticas::textoRenta(coste)),
              sql);
        base(QString::fromLatin1(x.nombre), ms.base);
    }
    bench::informaDialogos();
    return 0;
}

// Both registrations are static objects built before main runs. preparaEst searches the list
// later, while a command is running, so the order in which the source files register does not
// matter.
const bench::Registro registroEstadisticas(
    {QStringLiteral("estadisticas"),
     QStringLiteral("DIR [--ano Y]: estadísticas de documentos, artículos vendidos, aparatos, reparaciones y horas"),
     &ejecutaEstadisticas});
const bench::Registro registroRentabilidad(
    {QStringLiteral("rentabilidad"),
     QStringLiteral("DIR [--ano Y]: volumen de ventas por cliente y rentabilidad de clientes, proveedores y dependientes"),
     &ejecutaRentabilidad});

}  // namespace
