// ostrevane-bench asientos DIR [--desde dd/mm/yyyy] [--hasta dd/mm/yyyy]
// [--inicio N]: the journal-entry export the window runs, on the ten-year
// folder of `datos` (made when DIR has none), by default over last year
// from entry 1: the diary (asientos.txt) and the table (asientos.mdb) into
// a temporary folder of their own, removed at the end: the export refuses
// a database name in the data folder, which is the program's, and the
// folder measured stays as `datos` left it. Each line: NAME: MEDIAN_MS
// ms, ENTRIES entries, BYTES bytes | SQL (the statements read, with their
// values written in); "asientos_lectura" is the reading alone; then
// "sqlite3 asientos" runs the printed statements in the sqlite3 shell, one
// process per year file, as the baseline, a run of it after each of the
// reading's.

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/datos/rutas.h"
#include "money/informes/asientos.h"
#include "money/informes/exportacion_asientos.h"
#include "platform/vb/fechas.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

int falloAsientos(const QString& texto) {
    std::fprintf(stderr, "asientos: %s\n", qPrintable(texto));
    bench::informaDialogos();
    return 1;
}

bool preparaAsientos(const QString& carpeta) {
    generador::usaCarpeta(carpeta);
    if (!Basico::existeEnDatos(QStringLiteral("Ventas.mdb"))) {
        for (const bench::Subcomando& s : bench::subcomandos())
            if (s.nombre == QLatin1String("datos") && s.ejecuta({carpeta}) != 0)
                return false;
    }
    programa::prepara();
    generador::usaCarpeta(carpeta);
    return true;
}

// A bound value as an SQL literal, for the shell's copy of a statement.
QString literalAsientos(const QVariant& v) {
    if (v.isNull())
        return QStringLiteral("NULL");
    return u'\'' + v.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString conLiteralesAsientos(QString sql, const db::Parametros& v) {
    for (const QVariant& x : v) {
        const qsizetype i = sql.indexOf(u'?');
        if (i < 0)
            break;
        sql.replace(i, 1, literalAsientos(x));
    }
    return sql;
}

// The statements in the shell, once per year file of the period.
double shellAsientos(const asientos::Periodo& p, const QStringList& sentencias) {
    double total = 0;
    for (int ano : Basico::anosConBase(p.desde.year(), p.hasta.year())) {
        QProcess proc;
        proc.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer t;
        t.start();
        proc.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), Basico::rutaExistente(Basico::nombreBaseAno(ano))});
        if (!proc.waitForStarted())
            return -1;
        proc.write((sentencias.join(QStringLiteral(";\n")) + QStringLiteral(";\n")).toUtf8());
        proc.closeWriteChannel();
        proc.waitForFinished(600000);
        total += double(t.nsecsElapsed()) / 1e6;
    }
    return total;
}

void lineaAsientos(const QString& nombre, double ms, qint64 entradas, qint64 bytes, const QStringList& sql) {
    std::printf("%s: %.1f ms, %lld entries, %lld bytes | %s\n", qPrintable(nombre), ms, static_cast<long long>(entradas),
                static_cast<long long>(bytes), qPrintable(sql.join(QStringLiteral("; "))));
}

int ejecutaAsientos(const QStringList& args) {
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--")))
        return falloAsientos(QStringLiteral("falta la carpeta"));
    bench::instalaDialogos();
    const QString carpeta = QDir(args.first()).absolutePath();
    if (!preparaAsientos(carpeta))
        return falloAsientos(QStringLiteral("no se pudo generar la carpeta"));
    const int anterior = Basico::anoActual() - 1;
    asientos::Campos c;
    c.fechaIni = bench::opcion(args, QStringLiteral("desde"), QStringLiteral("01/01/%1").arg(anterior));
    c.fechaFin = bench::opcion(args, QStringLiteral("hasta"), QStringLiteral("31/12/%1").arg(anterior));
    c.numeracion = bench::opcion(args, QStringLiteral("inicio"), QStringLiteral("1"));
    const asientos::Periodo p{vb::CDateDia(c.fechaIni), vb::CDateDia(c.fechaFin)};
    const QStringList sql{conLiteralesAsientos(asientos::sqlFacturas(QStringLiteral("GralFact")), asientos::valoresPeriodo(p)),
                          conLiteralesAsientos(asientos::sqlFacturas(QStringLiteral("GralCompras")), asientos::valoresPeriodo(p))};

    asientos::Entradas e;
    // The reading and the shell, a run of each in turn.
    const bench::Alternadas lectura = bench::alternadas(
        3, [&] { e = asientos::construye(p, c.ajustes.cuentas, qint64(asientos::numeroInicial(c.numeracion))); },
        [&] { return shellAsientos(p, sql); });
    if (!e.resultado)
        return falloAsientos(e.resultado.completo());
    lineaAsientos(QStringLiteral("asientos_lectura"), lectura.programa, e.registros.size(), 0, sql);

    const QTemporaryDir destino(QDir::temp().filePath(QStringLiteral("ostrevane-asientos-XXXXXX")));
    if (!destino.isValid())
        return falloAsientos(QStringLiteral("no se pudo crear la carpeta de la exportación: ") + destino.errorString());
    const struct {
        const char* nombre;
        const char* fichero;
        asientos::Destino destino;
    } destinos[] = {{"asientos_contaplus", "asientos.txt", asientos::Destino::ContaPlus},
                    {"asientos_access", "asientos.mdb", asientos::Destino::Access}};
    for (const auto& d : destinos) {
        c.destino = d.destino;
        c.ajustes.ruta = destino.filePath(QString::fromLatin1(d.fichero));
        if (const std::optional<asientos::Aviso> a = asientos::Comprueba_Datos(c))
            return falloAsientos(a->texto);
        asientos::Exportacion x;
        const double ms =
            bench::medianaMs(3, [&] { x = asientos::Exporta_Asientos(c, asientos::rutaExportacion(c.ajustes.ruta)); });
        if (x.estado != asientos::Exportacion::Estado::Hecha)
            return falloAsientos(x.aviso ? x.aviso->texto : x.resultado.completo());
        lineaAsientos(QString::fromLatin1(d.nombre), ms, x.asientos, QFileInfo(c.ajustes.ruta).size(), sql);
    }
    std::printf("sqlite3 asientos: %.1f ms\n", lectura.base);
    bench::informaDialogos();
    return 0;
}

const bench::Registro registroAsientos(
    {QStringLiteral("asientos"),
     QStringLiteral("DIR [--desde dd/mm/yyyy] [--hasta dd/mm/yyyy] [--inicio N]: exportación de asientos contables "
                    "(diario de ContaPlus y tabla Asientos)"),
     &ejecutaAsientos});

}  // namespace
