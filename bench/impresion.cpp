// ostrevane-bench impresion DIR --lineas N: the full-page print of an
// invoice. 1,000 articles, then one repair invoice of N article lines and
// two labour lines saved through almacen::guarda and loaded back through
// almacen::carga, printed through the real print run on the model layout
// to DIR/factura.pdf; the median of --veces runs and the page count.
// --ficheros F puts F other files in the folder first. The baseline of the
// same run (impresion_qt): the pages that run drew, the same texts, lines
// and boxes, painted straight on a QPdfWriter by plain Qt code.

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador.h"
#include "core/basico/estado.h"
#include "core/datos/reloj.h"
#include "documents/almacen/almacen_documento.h"
#include "documents/documento/calculos_documento.h"
#include "documents/impresion/impresion_documento.h"
#include "masters/tecnicos/perfiles.h"
#include "bench/pdf_qt.h"
#include "platform/printer/impresora_actual.h"

#include <QDir>
#include <cstdio>

namespace {

constexpr int kArticulos = 1000;

int error(const QString& texto) {
    std::fprintf(stderr, "impresion: %s\n", qPrintable(texto));
    bench::informaDialogos();
    return 1;
}

documentos::Documento factura(int lineas) {
    documentos::Documento d = generador::factura(1, 0, lineas, kArticulos, false);
    d.reparacion.Tipo = QStringLiteral("Lavadora");
    d.reparacion.marca = QStringLiteral("Marca");
    d.reparacion.Modelo = QStringLiteral("LV-100");
    d.reparacion.NSerie = QStringLiteral("SN123456");
    d.reparacion.Descripcion = QStringLiteral("No centrifuga y hace ruido al girar el tambor");
    d.reparacion.Accesorios = QStringLiteral("Manguera");
    d.reparacion.Reparacion = QStringLiteral("Cambio de rodamientos y correa");
    d.manoObra.append({QStringLiteral("Mano de obra de taller"), QStringLiteral("Luis"), 1.5, 30, 0, 45});
    d.manoObra.append({QStringLiteral("Desplazamiento"), QStringLiteral("Luis"), 1, 20, 10, 18});
    d.totales = documentos::Actualiza_Final(d.lineas, d.manoObra, d.porcIva, 0, 0, QStringLiteral("1"));
    return d;
}

int ejecuta(const QStringList& args) {
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--")))
        return error(QStringLiteral("falta la carpeta"));
    int lineas = 200;
    int veces = 3;
    int ficheros = 0;
    if (!bench::opcionEntera(args, QStringLiteral("lineas"), lineas, &lineas) ||
        !bench::opcionEntera(args, QStringLiteral("veces"), veces, &veces) ||
        !bench::opcionEntera(args, QStringLiteral("ficheros"), ficheros, &ficheros))
        return 2;
    // Absolute: the start makes the data folder the current one, and a
    // relative name would be taken from there.
    const QString carpeta = QDir(args.first()).absolutePath();
    bench::instalaDialogos();
    programa::prepara();
    QString fallo;
    if (!generador::carpetaConArticulos(carpeta, kArticulos, &fallo))
        return error(fallo);
    if (!bench::creaFicheros(carpeta, ficheros))
        return 1;
    Basico::Moneda_Trabajo = QStringLiteral("1");
    Basico::Cambio_Monedas = 166.386;
    frmVendedores::iniciaSinUsuarios();

    const almacen::Guardado g = almacen::guarda(factura(lineas), {-1, Basico::anoActual()});
    if (!g.resultado)
        return error(g.resultado.completo());
    const almacen::Carga c = almacen::carga(documentos::Tipo::Fact, 1, g.ano, QString(""), g.numero);
    if (!c.encontrado)
        return error(QStringLiteral("la factura %1 no se leyó").arg(g.numero));

    const QString pdf = QDir(carpeta).absoluteFilePath(QStringLiteral("factura.pdf"));
    auto dispositivo = std::make_unique<bench::DispositivoQtQueGuarda>();
    bench::DispositivoQtQueGuarda* qt = dispositivo.get();
    impresion::instalaImpresora(std::make_unique<impresion::Impresora>(std::move(dispositivo)));
    std::printf("# factura %lld de %d líneas y 2 de mano de obra, diseño ConfImpFact.ini, a %s, %d ficheros más\n",
                static_cast<long long>(g.numero), lineas, qPrintable(pdf), ficheros);
    impresionDocumento::Resultado r;
    const double ms = bench::medianaMs(veces, [&] {
        impresion::impresora().usaFicheroPdf(pdf);
        r = impresionDocumento::imprime(c.doc);
    });
    if (!r)
        return error(r.mensaje);
    const impresion::Documento hecho = qt->ultimo();
    const QString pdfQt = QDir(carpeta).absoluteFilePath(QStringLiteral("factura_qt.pdf"));
    bool qtOk = true;
    const double msQt = bench::medianaMs(veces, [&] { qtOk = bench::pintaConQt(hecho, pdfQt) && qtOk; });
    if (!qtOk)
        return error(QStringLiteral("no se pudo escribir ") + pdfQt);
    bench::informa(QStringLiteral("impresion"), ms);
    bench::informa(QStringLiteral("impresion_qt"), msQt);
    std::printf("paginas: %d\n", r.paginas);
    bench::informaDialogos();
    return 0;
}

const bench::Registro registro({QStringLiteral("impresion"),
                                QStringLiteral("DIR [--lineas 200] [--veces 3] [--ficheros 0]: impresión de una "
                                               "factura de reparación a DIR/factura.pdf, y las mismas páginas "
                                               "pintadas con Qt solo"),
                                &ejecuta});

}  // namespace
