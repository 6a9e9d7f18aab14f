// ostrevane-bench documentos DIR --documentos N --lineas L: the document
// save and load the window calls. 1,000 articles with stock tracked, each
// at 100,000 units, then N invoices of L lines saved one by one through
// almacen::guarda (one unit of work over Ventas.mdb, the year database and
// Aparatos.mdb) and each loaded back through almacen::carga.

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador.h"
#include "core/basico/estado.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "documents/almacen/almacen_documento.h"
#include "documents/documento/calculos_documento.h"
#include "masters/tecnicos/perfiles.h"

#include <QElapsedTimer>
#include <cstdio>
#include <vector>

namespace {

constexpr int kArticulos = 1000;
constexpr double kExistencias = 100000;

int error(const QString& texto) {
    std::fprintf(stderr, "documentos: %s\n", qPrintable(texto));
    bench::informaDialogos();
    return 1;
}

int ejecuta(const QStringList& args) {
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--")))
        return error(QStringLiteral("falta la carpeta"));
    int n = 100;
    int lineas = 50;
    if (!bench::opcionEntera(args, QStringLiteral("documentos"), n, &n) ||
        !bench::opcionEntera(args, QStringLiteral("lineas"), lineas, &lineas))
        return 2;
    bench::instalaDialogos();
    programa::prepara();
    QString fallo;
    if (!generador::carpetaConArticulos(args.first(), kArticulos, &fallo))
        return error(fallo);
    {
        db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        if (!v.ejecuta(QStringLiteral("UPDATE Arts SET calmacen = 1, Existencias = ? WHERE CInt <= ?"),
                       {kExistencias, kArticulos}))
            return error(v.ultimoError());
    }
    Basico::Moneda_Trabajo = QStringLiteral("1");
    Basico::Cambio_Monedas = 166.386;
    frmVendedores::iniciaSinUsuarios();

    std::printf("# %d facturas de %d líneas sobre %d artículos con stock, en %s\n", n, lineas, kArticulos,
                qPrintable(Basico::nombreBaseAno(Basico::anoActual())));
    std::vector<double> tGuarda;
    QList<qint64> numeros;
    for (int i = 0; i < n; ++i) {
        const documentos::Documento d = generador::factura(1 + i % 100, i * lineas, lineas, kArticulos, true);
        QElapsedTimer reloj;
        reloj.start();
        const almacen::Guardado g = almacen::guarda(d, {-1, Basico::anoActual()});
        tGuarda.push_back(double(reloj.nsecsElapsed()) / 1e6);
        if (!g.resultado)
            return error(g.resultado.completo());
        numeros.append(g.numero);
    }
    std::vector<double> tCarga;
    for (qint64 numero : numeros) {
        QElapsedTimer reloj;
        reloj.start();
        const almacen::Carga c = almacen::carga(documentos::Tipo::Fact, 1, Basico::anoActual(), QString(""), numero);
        tCarga.push_back(double(reloj.nsecsElapsed()) / 1e6);
        if (!c.encontrado || c.doc.lineas.size() != lineas)
            return error(QStringLiteral("la factura %1 no se leyó entera").arg(numero));
    }
    bench::informa(QStringLiteral("guarda"), bench::mediana(tGuarda));
    bench::informa(QStringLiteral("carga"), bench::mediana(tCarga));
    std::printf("documentos: %lld\n", static_cast<long long>(numeros.size()));
    bench::informaDialogos();
    return 0;
}

const bench::Registro registro({QStringLiteral("documentos"),
                                QStringLiteral("DIR [--documentos 100] [--lineas 50]: guardado y carga de facturas "
                                               "con stock, una a una"),
                                &ejecuta});

}  // namespace
