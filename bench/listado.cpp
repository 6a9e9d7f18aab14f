// ostrevane-bench listado DIR [--articulos 100000] [--veces 1] [--volcado FILE]: the article
// listing. A data folder made by the real code when DIR has none, with N
// generated articles; the article locator's search of every article by code
// (frmLocArts opened as "&Orden por Códigos" opens it) is handed to the
// article listing with its eleven boxes ticked and printed to
// DIR/listado.pdf. Figures: "filas" (the rows read and measured, the
// engine's computation), "listado" (the whole print with the PDF file),
// "listado_pico" (the peak memory of that print run); baselines in the
// same run: the same reads through plain SQLite (one prepared statement,
// one bound key at a time, the columns read as text), the same print with
// its pages dropped (all but painting and writing the PDF), and the
// pages of the PDF run painted by plain Qt on a QPdfWriter ("qt_pdf": what
// Qt's own PDF writing costs). With --volcado FILE the document of the PDF
// run is written to FILE as text lines (impresion::vuelca), so that the
// pages of two builds can be compared.

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador.h"
#include "bench/pdf_qt.h"
#include "core/basico/estado.h"
#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "masters/articulos/frmLocArts.h"
#include "masters/articulos/localizador_articulos.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/db/base.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_actual.h"
#include "reports/listados/listado.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <sqlite3.h>

namespace {

int falloListado(const QString& texto) {
    std::fprintf(stderr, "listado: %s\n", qPrintable(texto));
    bench::informaDialogos();
    return 1;
}

// The reads of the engine through the bare C API: what SQLite itself costs.
double lecturasSqlite(const QString& ruta, const QString& sql, const QStringList& claves, qlonglong* filas) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(ruta.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    sqlite3_stmt* s = nullptr;
    const QByteArray texto = sql.toUtf8();
    QElapsedTimer t;
    t.start();
    if (sqlite3_prepare_v2(db, texto.constData(), int(texto.size()), &s, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    *filas = 0;
    qlonglong bytes = 0;
    for (const QString& c : claves) {
        sqlite3_bind_int64(s, 1, c.toLongLong());
        while (sqlite3_step(s) == SQLITE_ROW) {
            ++*filas;
            for (int i = 0; i < sqlite3_column_count(s); ++i)
                bytes += sqlite3_column_bytes(s, i) + (sqlite3_column_text(s, i) != nullptr);
        }
        sqlite3_reset(s);
    }
    const double ms = double(t.nsecsElapsed()) / 1e6;
    sqlite3_finalize(s);
    sqlite3_close(db);
    (void)bytes;  // read, as the engine reads every cell
    return ms;
}

int ejecutaListado(const QStringList& args) {
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--")))
        return falloListado(QStringLiteral("falta la carpeta"));
    int articulos = 100000, veces = 1;
    if (!bench::opcionEntera(args, QStringLiteral("articulos"), articulos, &articulos) ||
        !bench::opcionEntera(args, QStringLiteral("veces"), veces, &veces))
        return 2;
    const QString carpeta = QDir(args.first()).absolutePath();
    bench::instalaDialogos();
    programa::prepara();
    QString fallo;
    if (!generador::carpetaConArticulos(carpeta, articulos, &fallo))
        return falloListado(fallo);
    frmVendedores::iniciaSinUsuarios();

    QElapsedTimer reloj;
    reloj.start();
    frmLocArts& loc = frmLocArts::Entrar(articulosLocalizador::kOrdenCodigo, 0);
    const double msBusqueda = double(reloj.nsecsElapsed()) / 1e6;
    const Rejilla& g = loc.rejilla();
    const QStringList claves = listados::claves(g);
    std::printf("# %lld artículos en la rejilla del localizador, por código (%.1f ms)\n",
                static_cast<long long>(claves.size()), msBusqueda);

    listados::SeleccionCampos todos;
    todos.valores.fill(1);
    const QList<listados::Columna> columnas =
        listados::columnas(listados::Clase::Articulos, todos, Basico::Moneda_Trabajo);
    const QString pdf = QDir(carpeta).absoluteFilePath(QStringLiteral("listado.pdf"));
    impresion::impresora().usaFicheroPdf(pdf);
    impresion::impresora().setOrientation(impresion::Orientacion::Horizontal);

    // The rows alone, in the font they print in.
    QList<Basico::Fila_Listado> filas;
    const double msFilas = bench::medianaMs(veces, [&] {
        listados::fuenteListado();
        db::Base ventas = Basico::abreBase(listados::kVentas);
        if (!listados::leeFilas(ventas, listados::Clase::Articulos, columnas, claves, filas))
            filas.clear();
    });
    impresion::impresora().setOrientation(impresion::Orientacion::Vertical);
    if (filas.isEmpty())
        return falloListado(QStringLiteral("no se leyó ninguna fila"));
    std::printf("filas: %.1f ms, %lld rows\n", msFilas, static_cast<long long>(filas.size()));
    filas = {};  // the print reads its own

    QStringList campos;
    for (const listados::Columna& c : columnas)
        campos << c.columna;
    const QString sql = QStringLiteral("SELECT ") + campos.join(QStringLiteral(", ")) +
                        QStringLiteral(" FROM Arts WHERE CInt = ? ORDER BY rowid LIMIT 1");
    qlonglong leidas = 0;
    const double msSqlite = lecturasSqlite(Basico::rutaExistente(listados::kVentas), sql, claves, &leidas);
    std::printf("sqlite_filas: %.1f ms, %lld rows | %s\n", msSqlite, leidas,
                qPrintable(QString(sql).replace(QStringLiteral("?"), claves.value(0))));

    const listados::Peticion p{listados::Clase::Articulos, todos, &g, loc.windowTitle(), 0};
    listados::Resultado r;
    double ms = 0;
    const double pico = bench::picoMb([&] {
        ms = bench::medianaMs(veces, [&] {
            impresion::impresora().usaFicheroPdf(pdf);
            r = listados::imprime(p);
        });
    });
    if (!r.impreso)
        return falloListado(QStringLiteral("no se imprimió: ") + r.mensaje);
    std::printf("listado: %.1f ms, %d pages\n", ms, r.hojas);
    bench::informaPico(QStringLiteral("listado_pico"), pico);
    std::printf("# %d páginas numeradas, %d hojas, a %s\n", r.paginas, r.hojas, qPrintable(pdf));

    // The same print, Qt's metrics and pages, with nothing painted or written.
    impresion::instalaImpresora(std::make_unique<impresion::Impresora>(std::make_unique<bench::DispositivoQtSinEntrega>()));
    const double msSinPdf = bench::medianaMs(veces, [&] { r = listados::imprime(p); });
    std::printf("listado_sin_pdf: %.1f ms, %d pages\n", msSinPdf, r.hojas);

    // The document the PDF run drew (Qt's metrics), kept without delivering
    // it, then painted by plain Qt.
    auto guarda = std::make_unique<bench::DispositivoQtQueGuarda>(false);
    const bench::DispositivoQtQueGuarda* qt = guarda.get();
    impresion::instalaImpresora(std::make_unique<impresion::Impresora>(std::move(guarda)));
    impresion::impresora().usaFicheroPdf(pdf);
    r = listados::imprime(p);
    const QString pdfQt = QDir(carpeta).absoluteFilePath(QStringLiteral("listado_qt.pdf"));
    bool qtOk = r.impreso;
    const double msQt = bench::medianaMs(veces, [&] { qtOk = bench::pintaConQt(qt->ultimo(), pdfQt) && qtOk; });
    if (!qtOk)
        return falloListado(QStringLiteral("no se pudo escribir ") + pdfQt);
    std::printf("qt_pdf: %.1f ms, %lld pages (las mismas páginas con QPainter en un QPdfWriter)\n", msQt,
                static_cast<long long>(qt->ultimo().paginas.size()));
    if (const QString volcado = bench::opcion(args, QStringLiteral("volcado")); !volcado.isEmpty()) {
        QFile f(volcado);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return falloListado(QStringLiteral("no se pudo escribir ") + volcado);
        for (const QString& linea : impresion::vuelca(qt->ultimo()))
            f.write(linea.toUtf8() + '\n');
    }
    bench::informaDialogos();
    return 0;
}

const bench::Registro registro({QStringLiteral("listado"),
                                QStringLiteral("DIR [--articulos 100000] [--veces 1] [--volcado FICHERO]: el listado de artículos con "
                                               "sus once campos, de la búsqueda por código, a DIR/listado.pdf"),
                                &ejecutaListado});

}  // namespace
