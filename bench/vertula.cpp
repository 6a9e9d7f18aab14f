// ostrevane-bench vertula DIR: the import program's run on N article rows
// of a workbook written by libxlsxwriter: reading the sheet, writing the
// rows into an empty Arts (all added) and again (all updated), against the
// sqlite3 shell's .import of the same rows as CSV into a fresh file with
// the real Arts: its declared columns, text-key indexes and the triggers of
// its trigram index.

#include "bench/bench.h"
#include "bench/generador.h"
#include "importer/hoja_origen.h"
#include "importer/importacion.h"
#include "platform/db/base.h"
#include "platform/db/claves.h"
#include "platform/files/ficheros.h"
#include "platform/spreadsheet/libro.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>

namespace {

int error(const QString& texto) {
    std::fprintf(stderr, "vertula: %s\n", qPrintable(texto));
    bench::informaDialogos();
    return 1;
}

vertula::Campo_Definido campo(const char* nombre, int tipo, int modo, int clave, int requerido, int columna) {
    vertula::Campo_Definido f;
    f.Nombre = f.Descripcion = QString::fromUtf8(nombre);
    f.Tipo = tipo;
    f.Modo = modo;
    f.Clave = clave;
    f.Requerido = requerido;
    f.Columna = columna;
    return f;
}

QString csv(const QString& s) {
    QString t = s;
    return u'"' + t.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

int ejecuta(const QStringList& args) {
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--")))
        return error(QStringLiteral("falta la carpeta"));
    int veces = 5;
    int filas = 100000;
    if (!bench::opcionEntera(args, QStringLiteral("veces"), veces, &veces) ||
        !bench::opcionEntera(args, QStringLiteral("filas"), filas, &filas))
        return 2;
    veces = std::max(1, veces);
    // Only the pass that adds, and no shell: what callgrind is run on.
    const bool soloAnade = args.contains(QStringLiteral("--solo-anade"));
    bench::instalaDialogos();
    const QString dir = QDir(args.first()).absolutePath();
    QDir().mkpath(dir);
    generador::usaCarpeta(dir);
    QString fallo;
    if (!generador::preparaCarpeta(1, &fallo))
        return error(fallo);
    // The import writes a copy of Ventas.mdb, so the folder's own is kept.
    const QString destino = QDir(dir).filePath(QStringLiteral("vertula_Ventas.mdb"));
    QFile::remove(destino);
    if (!QFile::copy(QDir(dir).filePath(QStringLiteral("Ventas.mdb")), destino))
        return error(QStringLiteral("no se pudo copiar Ventas.mdb"));

    std::vector<hoja::Fila> hojaFilas;
    QByteArray texto = "CInt,CBarras,Concepto,Existencias,PVPMon1\n";
    for (int i = 1; i <= filas; ++i) {
        const generador::Articulo a = generador::articulo(i);
        hojaFilas.push_back({hoja::Celda(a.barras), hoja::Celda(a.concepto), hoja::Celda(a.existencias),
                             hoja::Celda(a.precio)});
        texto += QStringLiteral("%1,%2,%3,%4,%5\n")
                     .arg(i)
                     .arg(csv(a.barras), csv(a.concepto))
                     .arg(a.existencias)
                     .arg(a.precio)
                     .toUtf8();
    }
    const QString libro = QDir(dir).filePath(QStringLiteral("vertula_arts.xlsx"));
    if (!hoja::escribeLibro(libro, hojaFilas, {}, &fallo))
        return error(fallo);
    const QString rutaCsv = QDir(dir).filePath(QStringLiteral("vertula_arts.csv"));
    if (!ficheros::escribeAtomico(rutaCsv, texto))
        return error(QStringLiteral("no se pudo escribir el CSV"));

    const QList<vertula::Campo_Definido> campos = {campo("CInt", 0, 0, 0, 0, -1), campo("CBarras", 1, 0, 1, 1, 1),
                                                   campo("Concepto", 1, 0, 0, 0, 2),
                                                   campo("Existencias", 2, 2, 0, 0, 3), campo("PVPMon1", 2, 1, 0, 0, 4)};
    std::printf("# %d filas de %s en Arts de %s (CBarras clave, CInt contador)\n", filas, qPrintable(libro),
                qPrintable(destino));
    vertula::Hoja_Origen leida;
    bench::informa(QStringLiteral("lectura"), bench::medianaMs(veces, [&] { (void)leida.lee(libro, &fallo); }));
    // An empty Arts as the data folder has it, taken afresh for each pass
    // that adds (not measured): a table emptied by DELETE would leave its
    // pages free and its trigram index full of deletions, which no fresh
    // file has.
    auto vacia = [&] {
        QFile::remove(destino);
        if (!QFile::copy(QDir(dir).filePath(QStringLiteral("Ventas.mdb")), destino))
            return false;
        db::Base b(destino);
        return b.ejecuta(QStringLiteral("DELETE FROM Arts"));
    };
    if (!vacia())
        return error(QStringLiteral("no se pudo vaciar Arts"));
    // The shell's baseline: the same rows as CSV into a fresh file whose Arts
    // is the real one (its statements read from the file the import writes:
    // declared columns, key-column indexes, the trigram index with the
    // triggers of the file that any writer runs), the key columns written as
    // our connections write them, ASCII lower() standing in for our fold.
    QStringList esquemaArts;
    const QStringList importadas = {QStringLiteral("CInt"), QStringLiteral("CBarras"), QStringLiteral("Concepto"),
                                    QStringLiteral("Existencias"), QStringLiteral("PVPMon1")};
    QStringList columnasClave = importadas, valoresClave = importadas;
    {
        db::Base b(destino);
        for (const db::Fila& f : b.consulta(QStringLiteral(
                 "SELECT sql FROM sqlite_schema WHERE sql IS NOT NULL AND (tbl_name = 'Arts' OR name = 'Arts_texto') "
                 "ORDER BY type = 'trigger', type = 'index', name = 'Arts_texto'")))
            esquemaArts << f.valor(0).toString() + u';';
        for (const db::ClavesTabla& c : db::clavesDe(b))
            if (c.tabla == QStringLiteral("Arts"))
                for (const QString& col : c.columnas) {
                    columnasClave << db::columnaClave(col);
                    valoresClave << (importadas.contains(col, Qt::CaseInsensitive)
                                         ? QStringLiteral("lower(%1)").arg(col)
                                         : QStringLiteral("NULL"));
                }
    }
    const QString shell = QDir(dir).filePath(QStringLiteral("vertula_shell.db"));
    const QString guion = esquemaArts.join(u'\n') + QStringLiteral(
        "\nCREATE TABLE Carga (CInt, CBarras, Concepto, Existencias, PVPMon1);\n"
        "BEGIN;\n.import --csv --skip 1 '%1' Carga\n"
        "INSERT INTO Arts (%2) SELECT %3 FROM Carga;\n"
        "DROP TABLE Carga;\nCOMMIT;\n").arg(rutaCsv, columnasClave.join(u','), valoresClave.join(u','));
    auto shellUnaVez = [&] {
        QFile::remove(shell);
        QElapsedTimer reloj;
        reloj.start();
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {shell});
        p.write(guion.toUtf8());
        p.closeWriteChannel();
        p.waitForFinished(-1);
        return double(reloj.nsecsElapsed()) / 1e6;
    };
    // Each import that adds is followed by one run of the shell, so that
    // both medians, and the ratio of each pair, are taken over the same
    // stretch of a machine whose speed drifts.
    std::vector<double> deShell, razones;
    for (const bool anade : {true, false}) {
        if (soloAnade && !anade)
            break;
        const QString pasada = anade ? QStringLiteral("anade") : QStringLiteral("actualiza");
        std::vector<double> escritura, importacion;
        for (int v = 0; v < veces; ++v) {
            if (anade && !vacia())
                return error(QStringLiteral("no se pudo vaciar Arts"));
            vertula::Informe_Importacion inf;
            QElapsedTimer reloj;
            reloj.start();
            vertula::Hoja_Origen h;
            if (!h.lee(libro, &fallo))
                return error(fallo);
            const double leido = double(reloj.nsecsElapsed()) / 1e6;
            inf = vertula::Vuelca_Datos({&h, campos, {}, destino, QStringLiteral("Arts")});
            const double total = double(reloj.nsecsElapsed()) / 1e6;
            if (!inf.ok)
                return error(inf.error);
            if ((anade ? inf.anadidos : inf.actualizados) != filas)
                return error(QStringLiteral("%1 añadidos, %2 actualizados").arg(inf.anadidos).arg(inf.actualizados));
            escritura.push_back(total - leido);
            importacion.push_back(total);
            if (anade && !soloAnade) {
                deShell.push_back(shellUnaVez());
                razones.push_back(total / deShell.back());
            }
        }
        bench::informa(QStringLiteral("escritura_") + pasada, bench::mediana(escritura));
        bench::informa(QStringLiteral("importacion_") + pasada, bench::mediana(importacion));
    }
    if (soloAnade)
        return 0;
    std::printf("# sqlite3 %s con .import del CSV, tras cada importación que añade:\n%s", qPrintable(shell),
                qPrintable(guion));
    bench::informa(QStringLiteral("sqlite3 .import"), bench::mediana(deShell));
    std::printf("importacion_anade / sqlite3 .import: %.2fx (mediana de los pares)\n", bench::mediana(razones));
    {
        db::Base b(shell);
        if (b.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Arts")).toInt() != filas)
            return error(QStringLiteral("el shell no cargó las %1 filas").arg(filas));
    }
    bench::informaDialogos();
    return 0;
}

const bench::Registro registro({QStringLiteral("vertula"),
                                QStringLiteral("DIR [--filas 100000] [--veces 5] [--solo-anade]: lectura del libro, escritura e "
                                               "importación en Arts vacía (añade) y otra vez (actualiza), frente a "
                                               "sqlite3 .import"),
                                ejecuta});

}  // namespace
