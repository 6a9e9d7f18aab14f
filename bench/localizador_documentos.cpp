// ostrevane-bench localizador-documentos DIR: the document locator's
// searches of invoices over a shop's ten years (made by "datos" when DIR
// holds none): every invoice from 1 January of the oldest year to today
// into the grid (`todas`), a client's first letters and "*" (`cliente`), a
// number (`numero`), those pending payment (`pendientes`), a serial number
// on a line (`nserie`), each with its rows, sums and statement (values
// written in); then `abre`, one found invoice loaded into a value. Each
// search is run again in the sqlite3 shell on the same year files (one
// process, each file opened and the statement run), the baseline of the
// same run: a run of each in turn, their medians.

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador.h"
#include "core/basico/estado.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/datos/rutas.h"
#include "documents/almacen/almacen_documento.h"
#include "documents/localizador/frmLoc.h"
#include "documents/localizador/localiza_documentos.h"
#include "platform/grid/rejilla.h"

#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>

namespace {

int error(const QString& texto) {
    std::fprintf(stderr, "localizador-documentos: %s\n", qPrintable(texto));
    bench::informaDialogos();
    return 1;
}

// The statement of every year file, run in one sqlite3 process.
double shell(const localizaDocumentos::Filtro& f) {
    localizador::Sentencia s;
    if (!localizaDocumentos::sentencia(f, &s))
        return 0;
    QString guion;
    for (int ano : Basico::anosConBase(f.desde.year(), f.hasta.year()))
        guion += QStringLiteral(".open '%1'\n").arg(Basico::rutaExistente(Basico::nombreBaseAno(ano))) +
                 s.conLiterales() + QStringLiteral(";\n");
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch")});
    if (!p.waitForStarted())
        return -1;
    p.write(guion.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(600000);
    return double(t.nsecsElapsed()) / 1e6;
}

int localizaDocumentosBench(const QStringList& args) {
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--")))
        return error(QStringLiteral("falta la carpeta"));
    int veces = 0;
    if (!bench::opcionEntera(args, QStringLiteral("veces"), 5, &veces))
        return 2;
    generador::usaCarpeta(args.first());
    if (!Basico::existeEnDatos(QStringLiteral("Ventas.mdb"))) {
        for (const bench::Subcomando& s : bench::subcomandos())
            if (s.nombre == QLatin1String("datos") && s.ejecuta({args.first()}) != 0)
                return error(QStringLiteral("no se pudo generar la carpeta"));
    }
    bench::instalaDialogos();
    programa::prepara();
    generador::usaCarpeta(args.first());

    const QDate hoy = Basico::hoy();
    const QList<int> anos = Basico::anosConBase(1900, hoy.year());
    if (anos.isEmpty())
        return error(QStringLiteral("la carpeta no tiene ficheros de año"));
    localizaDocumentos::Filtro base;
    base.tipo = documentos::Tipo::Fact;
    base.desde = QDate(anos.first(), 1, 1);
    base.hasta = hoy;
    base.serie = localizaDocumentos::kTodas;
    base.moneda = Basico::Moneda_Trabajo;
    const int anoMedio = anos.at(anos.size() / 2);

    struct Caso {
        const char* nombre;
        localizaDocumentos::Filtro filtro;
    };
    std::vector<Caso> casos;
    casos.push_back({"todas", base});
    Caso c{"cliente", base};
    c.filtro.cliente = generador::cliente(7).nombre.left(3) + u'*';
    casos.push_back(c);
    c = {"numero", base};
    c.filtro.numero = QStringLiteral("5000");
    casos.push_back(c);
    c = {"pendientes", base};
    c.filtro.pendientes = true;
    casos.push_back(c);
    c = {"nserie", base};
    c.filtro.nserie = generador::numeroSerie(anoMedio, 2500, 0);
    casos.push_back(c);

    qint64 abrir = 0;
    int anoAbrir = 0;
    for (const Caso& k : casos) {
        localizaDocumentos::Resultado r;
        const bench::Alternadas t = bench::alternadas(
            veces,
            [&] {
                r = localizaDocumentos::busca(k.filtro);
                Rejilla g;
                g.setRows(2);
                g.setCols(10);
                g.setFixedRows(1);
                g.setFixedCols(1);
                frmLoc::Llena_Rejilla(g, r);
            },
            [&] { return shell(k.filtro); });
        if (!r.resultado)
            return error(r.resultado.completo());
        localizador::Sentencia s;
        (void)localizaDocumentos::sentencia(k.filtro, &s);
        std::printf("%s: %.1f ms, %d rows, TOTAL %s, BASE %s, IMPUESTOS %s | %s\n", k.nombre, t.programa,
                    int(r.filas.size()),
                    qPrintable(r.textoTotal), qPrintable(r.textoBase), qPrintable(r.textoImpuestos),
                    qPrintable(s.conLiterales()));
        std::printf("sqlite3 %s: %.1f ms\n", k.nombre, t.base);
        if (QLatin1String(k.nombre) == QLatin1String("numero") && !r.filas.isEmpty()) {
            abrir = r.filas.first().numero;
            anoAbrir = r.filas.first().ano;
        }
    }
    if (abrir > 0) {
        int lineas = 0;
        const double ms = bench::medianaMs(veces, [&] {
            const almacen::Carga c = almacen::carga(documentos::Tipo::Fact, 1, anoAbrir, QString(""), abrir);
            lineas = int(c.doc.lineas.size());
        });
        std::printf("abre: %.1f ms, factura %lld de %d, %d lines\n", ms, abrir, anoAbrir, lineas);
    }
    bench::informaDialogos();
    return 0;
}

const bench::Registro registro({QStringLiteral("localizador-documentos"),
                                QStringLiteral("DIR [--veces 5]: búsquedas del localizador de documentos (facturas)"),
                                localizaDocumentosBench});

}  // namespace
