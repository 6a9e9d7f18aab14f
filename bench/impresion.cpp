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
#include "platform/printer/dispositivo_qt.h"
#include "platform/printer/impresora_actual.h"
#include "platform/printer/pintor_qt.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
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

// The Qt backend, keeping a copy of the last document it delivered.
class QtQueGuarda : public impresion::DispositivoQt {
public:
    bool entrega(const impresion::Documento& d) override {
        ultimo = d;
        return DispositivoQt::entrega(d);
    }
    impresion::Documento ultimo;
};

// Plain Qt: every page of `doc` painted on a QPdfWriter in twips, with
// QPainter's own calls and nothing of ours.
bool pintaConQt(const impresion::Documento& doc, const QString& ruta) {
    QPdfWriter pdf(ruta);
    pdf.setResolution(1440);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    bool primera = true;
    for (const impresion::Pagina& pagina : doc.paginas) {
        if (pagina.operaciones.empty())
            continue;
        if (!primera)
            pdf.newPage();
        primera = false;
        p.save();
        p.translate(pagina.margenes.left(), pagina.margenes.top());
        for (const impresion::Operacion& o : pagina.operaciones) {
            const QColor color(int(o.color & 0xFF), int((o.color >> 8) & 0xFF), int((o.color >> 16) & 0xFF));
            p.setPen(QPen(color, std::max(1, o.grosor) * 15.0));
            switch (o.tipo) {
            case impresion::TipoOperacion::Texto: {
                QFont f(impresion::sustitutoFuente(o.fuente.nombre).isEmpty() ? o.fuente.nombre
                                                                              : impresion::sustitutoFuente(o.fuente.nombre));
                f.setPixelSize(std::max(1, int(o.fuente.tamano * 20)));
                f.setBold(o.fuente.negrita);
                f.setItalic(o.fuente.cursiva);
                p.setFont(f);
                p.drawText(QPointF(o.x, o.y + p.fontMetrics().ascent()), o.texto);
                break;
            }
            case impresion::TipoOperacion::Linea:
                p.drawLine(QPointF(o.x, o.y), QPointF(o.x2, o.y2));
                break;
            case impresion::TipoOperacion::Caja:
            case impresion::TipoOperacion::CajaLlena:
                p.drawRect(QRectF(QPointF(o.x, o.y), QPointF(o.x2, o.y2)));
                break;
            case impresion::TipoOperacion::Circulo:
                p.drawEllipse(QPointF(o.x, o.y), o.radioX, o.radioY);
                break;
            case impresion::TipoOperacion::Imagen:
                p.drawImage(QRectF(o.x, o.y, o.ancho, o.alto), o.imagen);
                break;
            }
        }
        p.restore();
    }
    return p.end();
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
    auto dispositivo = std::make_unique<QtQueGuarda>();
    QtQueGuarda* qt = dispositivo.get();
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
    const impresion::Documento hecho = qt->ultimo;
    const QString pdfQt = QDir(carpeta).absoluteFilePath(QStringLiteral("factura_qt.pdf"));
    bool qtOk = true;
    const double msQt = bench::medianaMs(veces, [&] { qtOk = pintaConQt(hecho, pdfQt) && qtOk; });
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
