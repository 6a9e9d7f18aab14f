/*
 * Replays a recorded document into a PDF, turning each stored operation into one QPainter call.
 * The writer runs at 1440 dots per inch, so one painter unit is one twip and the recorded
 * coordinates go in unscaled. One painter stays open across the pages, and each page's margin
 * shift is undone before the next.
 */
#include "bench/pdf_qt.h"

#include "platform/printer/pintor_qt.h"

#include <QPainter>
#include <QPdfWriter>

namespace bench {

namespace {

QPageSize tamanoQt(impresion::Papel papel) {
    switch (papel) {
    case impresion::Papel::Carta: return QPageSize(QPageSize::Letter);
    case impresion::Papel::Legal: return QPageSize(QPageSize::Legal);
    case impresion::Papel::A3: return QPageSize(QPageSize::A3);
    case impresion::Papel::A4: return QPageSize(QPageSize::A4);
    case impresion::Papel::A5: return QPageSize(QPageSize::A5);
    }
    return QPageSize(QPageSize::A4);
}

QPageLayout::Orientation orientacionQt(const impresion::Pagina& pagina) {
    return pagina.orientacion == impresion::Orientacion::Horizontal ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace

bool pintaConQt(const impresion::Documento& doc, const QString& ruta) {
    QPdfWriter pdf(ruta);
    pdf.setResolution(1440);
    bool primera = true;
    QPainter p;
    for (const impresion::Pagina& pagina : doc.paginas) {
        if (pagina.operaciones.empty())
            continue;
        // The layout applies to the page started next, so it is set before begin() or newPage().
        pdf.setPageLayout(QPageLayout(tamanoQt(pagina.papel), orientacionQt(pagina), QMarginsF(0, 0, 0, 0)));
        if (primera) {
            if (!p.begin(&pdf))
                return false;
        } else {
            pdf.newPage();
        }
        primera = false;
        p.save();
        p.translate(pagina.margenes.left(), pagina.margenes.top());
        for (const impresion::Operacion& o : pagina.operaciones) {
            // The lowest byte is red and the third is blue: 0x0000FF paints red.
            const QColor color(int(o.color & 0xFF), int((o.color >> 8) & 0xFF), int((o.color >> 16) & 0xFF));
            // A width of 2 gives a pen of 30 twips, and 0 counts as 1.
            p.setPen(QPen(color, std::max(1, o.grosor) * 15.0));
            switch (o.tipo) {
            case impresion::TipoOperacion::Texto: {
                const QString sustituto = impresion::sustitutoFuente(o.fuente.nombre);
                QFont f(sustituto.isEmpty() ? o.fuente.nombre : sustituto);
                // A point is 20 twips, so a 12 point font is 240 units high.
                f.setPixelSize(std::max(1, int(o.fuente.tamano * 20)));
                f.setBold(o.fuente.negrita);
                f.setItalic(o.fuente.cursiva);
                p.setFont(f);
                // drawText places the baseline, so the ascent is added to make `o.y` the top of
                // the text.
                p.drawText(QPointF(o.x, o.y + p.fontMetrics().ascent()), o.texto);
                break;
            }
            case impresion::TipoOperacion::Linea: p.drawLine(QPointF(o.x, o.y), QPointF(o.x2, o.y2)); break;
            case impresion::TipoOperacion::Caja:
            case impresion::TipoOperacion::CajaLlena:
                p.drawRect(QRectF(QPointF(o.x, o.y), QPointF(o.x2, o.y2)));
                break;
            case impresion::TipoOperacion::Circulo: p.drawEllipse(QPointF(o.x, o.y), o.radioX, o.radioY); break;
            case impresion::TipoOperacion::Imagen: p.drawImage(QRectF(o.x, o.y, o.ancho, o.alto), o.imagen); break;
            }
        }
        p.restore();
    }
    // With nothing painted the painter was never begun and end() would return false, so that case
    // counts as success.
    return primera || p.end();
}

}  // namespace bench
