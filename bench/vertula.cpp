// ostrevane-bench vertula DIR: the import program's run on N article rows
// of a workbook written by libxlsxwriter: reading the sheet, writing the
// rows into an empty Arts (all added) and again (all updated), against the
// sqlite3 shell's .import of the same rows as CSV into a fresh file with
// the same declared columns and text-key index.

#include "bench/bench.h"
#include "bench/generador.h"
#include "importer/hoja_origen.h"
#include "importer/importacion.h"
#include "platform/db/base.h"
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
    auto vacia = [&] {
        db::Base b(destino);
        (void)b.ejecuta(QStringLiteral("DELETE FROM Arts"));  // measured below, not here
    };
    for (const bool anade : {true, false}) {
        const QString pasada = anade ? QStringLiteral("anade") : QStringLiteral("actualiza");
        std::vector<double> escritura, importacion;
        for (int v = 0; v < veces; ++v) {
            if (anade)
                vacia();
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
        }
        bench::informa(QStringLiteral("escritura_") + pasada, bench::mediana(escritura));
        bench::informa(QStringLiteral("importacion_") + pasada, bench::mediana(importacion));
    }
    // The shell's baseline: the same rows as CSV into a fresh file.
    const QString shell = QDir(dir).filePath(QStringLiteral("vertula_shell.db"));
    const QString guion = QStringLiteral(
        "CREATE TABLE Arts (CInt LONG INTEGER, CBarras VARCHAR(50) COLLATE NOCASE, Concepto VARCHAR(255) COLLATE "
        "NOCASE, Existencias DOUBLE, PVPMon1 DOUBLE, CBarras_clave TEXT);\n"
        "CREATE INDEX Arts_CBarras ON Arts (CBarras_clave);\n"
        "BEGIN;\n.import --csv --skip 1 '%1' Carga\n"
        "INSERT INTO Arts SELECT CInt, CBarras, Concepto, Existencias, PVPMon1, lower(CBarras) FROM Carga;\n"
        "DROP TABLE Carga;\nCOMMIT;\n").arg(rutaCsv);
    std::printf("# sqlite3 %s con .import del CSV y el índice de CBarras_clave\n", qPrintable(shell));
    bench::informa(QStringLiteral("sqlite3 .import"), bench::medianaMs(veces, [&] {
                       QFile::remove(shell);
                       QProcess p;
                       p.start(QStringLiteral("sqlite3"), {shell});
                       p.write(QStringLiteral("CREATE TABLE Carga (CInt, CBarras, Concepto, Existencias, PVPMon1);\n")
                                   .toUtf8() +
                               guion.toUtf8());
                       p.closeWriteChannel();
                       p.waitForFinished(-1);
                   }));
    bench::informaDialogos();
    return 0;
}

const bench::Registro registro({QStringLiteral("vertula"),
                                QStringLiteral("DIR [--filas 100000] [--veces 5]: lectura del libro, escritura e "
                                               "importación en Arts vacía (añade) y otra vez (actualiza), frente a "
                                               "sqlite3 .import"),
                                ejecuta});

}  // namespace
