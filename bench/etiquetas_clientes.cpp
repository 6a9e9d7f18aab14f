// ostrevane-bench etiquetas-clientes DIR [--clientes 20000] [--tipo 1] [--veces 3]:
// client address labels. A data folder made by the real code when DIR has
// none (with the shipped label models), holding N generated clients; the
// client locator's search of every client by name (its window), handed by
// its labels button to the client label window, one label each, and its
// real print run of label type T to DIR/etiquetas_clientes.pdf. Then the
// same run on the recording printer, and the baseline: plain Qt painting
// the recorded pages on a QPdfWriter.

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador.h"
#include "bench/pdf_qt.h"
#include "core/datos/bases.h"
#include "core/dialogos/localizador_ventana.h"
#include "masters/clientes/frmLocClientes.h"
#include "masters/clientes/localizador_clientes.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/db/base.h"
#include "platform/db/transaccion.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/dispositivo_grabacion.h"
#include "platform/printer/impresora_actual.h"
#include "platform/ui/dialogos_guion.h"
#include "reports/etiquetas/frmEtiquetasClientes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <cstdio>

namespace {

int falloEtiquetasClientes(const QString& texto) {
    std::fprintf(stderr, "etiquetas-clientes: %s\n", qPrintable(texto));
    bench::informaDialogos();
    return 1;
}

int ejecutaEtiquetasClientes(const QStringList& args) {
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--")))
        return falloEtiquetasClientes(QStringLiteral("falta la carpeta"));
    int nClientes = 20000, tipo = 1, veces = 3;
    if (!bench::opcionEntera(args, QStringLiteral("clientes"), nClientes, &nClientes) ||
        !bench::opcionEntera(args, QStringLiteral("tipo"), tipo, &tipo) ||
        !bench::opcionEntera(args, QStringLiteral("veces"), veces, &veces) || nClientes < 1)
        return 2;
    const QString carpeta = QDir(args.first()).absolutePath();
    bench::instalaDialogos();
    programa::prepara();
    QString fallo;
    if (!generador::carpetaConArticulos(carpeta, 1, &fallo))
        return falloEtiquetasClientes(fallo);
    {
        db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        if (v.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Clientes")).toLongLong() != nClientes) {
            db::Transaccion tr(v);
            if (!v.ejecuta(QStringLiteral("DELETE FROM Clientes")) || !generador::llenaClientes(v, nClientes, &fallo))
                return falloEtiquetasClientes(fallo.isEmpty() ? v.ultimoError() : fallo);
            if (!tr.commit())
                return falloEtiquetasClientes(v.ultimoError());
        }
    }
    frmVendedores::iniciaSinUsuarios();

    // The locator's first opening lists every client by name.
    QElapsedTimer reloj;
    reloj.start();
    frmLocClientes& loc = frmLocClientes::Entrar(clientesLocalizador::kOrdenNombre, 0);
    const double msBusqueda = double(reloj.nsecsElapsed()) / 1e6;
    reloj.restart();
    loc.boton(localizador::Ventana::Boton::Etiquetas)->click();
    frmEtiquetasClientes* w = frmEtiquetasClientes::abierta();
    if (!w)
        return falloEtiquetasClientes(QStringLiteral("el botón de etiquetas del localizador no abrió la ventana"));
    const double msTraspaso = double(reloj.nsecsElapsed()) / 1e6;
    w->eligeTipo(tipo);
    const QString pdf = QDir(carpeta).absoluteFilePath(QStringLiteral("etiquetas_clientes.pdf"));
    std::printf("# %lld etiquetas de clientes, tipo %d, a %s\n", static_cast<long long>(w->filas().size()), w->tipo(),
                qPrintable(pdf));
    bench::informa(QStringLiteral("localizador"), msBusqueda);
    bench::informa(QStringLiteral("traspaso"), msTraspaso);

    impresionEtiquetasClientes::Resultado r;
    double ms = 0;
    const double pico = bench::picoMb([&] {
        ms = bench::medianaMs(veces, [&] {
            impresion::impresora().usaFicheroPdf(pdf);
            r = w->Imprimir();
        });
    });
    if (!r.impreso || r.etiquetas == 0)
        return falloEtiquetasClientes(QStringLiteral("no se imprimió"));
    std::printf("etiquetas_clientes: %.1f ms, %d pages, %d labels\n", ms, r.paginas, r.etiquetas);
    bench::informaPico(QStringLiteral("etiquetas_clientes_pico"), pico);
    if (!r.sinCliente.isEmpty())
        std::printf("# %lld clientes sin dirección\n", static_cast<long long>(r.sinCliente.size()));

    // The same run on the recording printer: everything but the PDF file.
    impresion::instalaImpresora(impresion::Impresora::deGrabacion());
    const double msGrabacion = bench::medianaMs(veces, [&] {
        impresion::impresora().grabacion()->borra();
        r = w->Imprimir();
    });
    bench::informa(QStringLiteral("etiquetas_clientes_sin_pdf"), msGrabacion);
    const auto& documentos = impresion::impresora().grabacion()->documentos();
    if (documentos.empty())
        return falloEtiquetasClientes(QStringLiteral("la grabación está vacía"));
    const impresion::Documento doc = documentos.back();
    const QString base = QDir(carpeta).absoluteFilePath(QStringLiteral("etiquetas_clientes_qt.pdf"));
    bool ok = true;
    const double msQt = bench::medianaMs(veces, [&] { ok = bench::pintaConQt(doc, base) && ok; });
    if (!ok)
        return falloEtiquetasClientes(QStringLiteral("no se pudo escribir ") + base);
    std::printf("qt_pdf: %.1f ms, %lld pages (las mismas páginas con QPainter en un QPdfWriter)\n", msQt,
                static_cast<long long>(doc.paginas.size()));
    bench::informaDialogos();
    return 0;
}

const bench::Registro registro({QStringLiteral("etiquetas-clientes"),
                                QStringLiteral("DIR [--clientes 20000] [--tipo 1] [--veces 3]: etiquetas de todos los "
                                               "clientes del localizador a DIR/etiquetas_clientes.pdf"),
                                &ejecutaEtiquetasClientes});

}  // namespace
