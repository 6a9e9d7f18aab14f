/*
 * Paints the ribbon's button pictures and the exit picture with QPainter. One table gives a
 * caption, an ink and a figure for a picture number; the figure comes either from the button bar's
 * drawings or from the set drawn here. imagen() lays down background and border, enlarges a 16 x
 * 16 grid to draw the figure, then goes back to plain pixels for the caption. caption() reads the
 * same table, so the drawn text and the accessible name cannot drift apart. Pixmaps are painted
 * anew on each call; the table alone is kept.
 */
#include "ribbon/dibujos_cinta.h"

#include "core/principal/barra_botones.h"

#include <QPainter>
#include <QPainterPath>
#include <vector>

namespace dibujosCinta {

namespace {

using D = barraBotones::Dibujo;

// Figures the button bar has not got.
enum class Propio { Ninguno, Engranaje, Impresora, Grafico, Lista, Camion, Llave, Calendario, Banco, Candado,
                    Interrogacion, Informacion, Telefono, Importar, Varios, Mundo, Pincel };

// One row of the picture table. `propio` decides which half counts: when true, `figura` and `lupa`
// are used; when false, `dibujo` and `letra` are.
struct Imagen {
    const char* caption;  // "\n" parts its two lines
    bool propio;
    D dibujo;
    Propio figura;
    unsigned tinta;   // red + 256 green + 65536 blue
    char letra;
    bool lupa;        // a magnifier over an own figure
};

// Hex digits run blue, green, red, the reverse of the web order: kRojo 0x0000C0 is red 192, and
// kMarron 0x004080 is red 128, green 64, blue 0.
constexpr unsigned kRojo = 0x0000C0, kAzul = 0xC00000, kVerde = 0x008000, kMarron = 0x004080, kMorado = 0x800080,
                   kGris = 0x606060, kNaranja = 0x0080FF;

// Row with a figure of the button bar. `figura` and `lupa` are fillers here, since imagen() does
// not look at them when `propio` is false.
Imagen bar(const char* c, D d, unsigned t, char l = 0) { return {c, false, d, Propio::Ninguno, t, l, false}; }
// Row with a figure of this file; D::Documento is a filler that is not drawn.
Imagen own(const char* c, Propio f, unsigned t, bool lupa = false) { return {c, true, D::Documento, f, t, 0, lupa}; }
// Row for an unused number: it reaches the empty case of figura(), so its picture is background
// and border with no caption.
Imagen nada() { return {"", true, D::Documento, Propio::Ninguno, 0, 0, false}; }

// The position in the list is the picture number, so a row taken out or put in the middle would
// shift the pictures after it. Unused numbers keep their place with nada(). Rows 0 to 64 plus the
// last three make 68, the kImagenes of cinta_tabla.h.
const std::vector<Imagen>& imagenes() {
    static const std::vector<Imagen> t = {
        bar("Nueva\nreparación", D::Documento, kRojo, 'R'),             // 0
        bar("Buscar\nreparación", D::LocalizaDocumento, kRojo, 'R'),    // 1
        bar("Nueva\nfactura", D::Documento, kAzul, 'F'),                // 2
        bar("Buscar\nfactura", D::LocalizaDocumento, kAzul, 'F'),       // 3
        bar("Nuevo\nalbarán", D::Documento, kVerde, 'A'),               // 4
        bar("Buscar\nalbarán", D::LocalizaDocumento, kVerde, 'A'),      // 5
        bar("Nuevo\nticket", D::Documento, kMorado, 'T'),               // 6
        bar("Buscar\nticket", D::LocalizaDocumento, kMorado, 'T'),      // 7
        bar("Nuevo\npresup.", D::Documento, kNaranja, 'P'),             // 8
        bar("Buscar\npresup.", D::LocalizaDocumento, kNaranja, 'P'),    // 9
        bar("Nuevo\nartículo", D::Articulo, kMarron),                   // 10
        bar("Buscar\nartículo", D::LocalizaArticulo, kMarron),          // 11
        bar("Nuevo\ncliente", D::Cliente, kAzul),                       // 12
        bar("Buscar\ncliente", D::LocalizaCliente, kAzul),              // 13
        bar("Cierre\nde caja", D::Cierre, kVerde),                      // 14
        bar("Abrir\ncajón", D::Cajon, kMarron),                         // 15
        bar("Aparatos", D::Aparato, kGris),                             // 16
        bar("Nuevo\nrecibo", D::Dinero, kVerde),                        // 17
        bar("Buscar\nrecibo", D::LocalizaDinero, kVerde),               // 18
        own("Agrupar", Propio::Lista, kAzul),                           // 19
        own("Impresión\nen serie", Propio::Impresora, kAzul),           // 20
        bar("Nuevo\npedido", D::Documento, kMarron, 'D'),               // 21
        bar("Buscar\npedido", D::LocalizaDocumento, kMarron, 'D'),      // 22
        nada(),                                                         // 23
        own("Otros", Propio::Varios, kMarron),                          // 24
        own("Deudas", Propio::Banco, kRojo),                            // 25
        own("Venci-\nmientos", Propio::Calendario, kRojo),              // 26
        own("Nuevo\nproveedor", Propio::Camion, kAzul),                 // 27
        own("Buscar\nproveedor", Propio::Camion, kAzul, true),          // 28
        own("Nuevo\ntécnico", Propio::Llave, kGris),                    // 29
        own("Buscar\ntécnico", Propio::Llave, kGris, true),             // 30
        own("Revi-\nsiones", Propio::Calendario, kVerde),               // 31
        own("Mano\nde obra", Propio::Llave, kMarron),                   // 32
        bar("Nuevo\nmovim.", D::Dinero, kAzul),                         // 33
        own("Bancos", Propio::Banco, kAzul),                            // 34
        bar("Buscar\nmovim.", D::LocalizaDinero, kAzul),                // 35
        bar("Formas\nde pago", D::Cajon, kAzul),                        // 36
        own("Listados", Propio::Lista, kGris),                          // 37
        own("Estadís-\nticas", Propio::Grafico, kAzul),                 // 38
        bar("Inven-\ntarios", D::BajoMinimos, kMarron),                 // 39
        own("Benefi-\ncios", Propio::Grafico, kVerde),                  // 40
        own("Impuestos", Propio::Lista, kRojo),                         // 41
        own("Terceros\n(347)", Propio::Lista, kMorado),                 // 42
        own("Series", Propio::Engranaje, kAzul),                        // 43
        own("Conta-\ndores", Propio::Engranaje, kVerde),                // 44
        own("Config.\ngeneral", Propio::Engranaje, kGris),              // 45
        bar("Monedas", D::Dinero, kMarron),                             // 46
        own("Config.\nimpuestos", Propio::Engranaje, kRojo),            // 47
        own("Config.\nimpresión", Propio::Impresora, kGris),            // 48
        own("Otros", Propio::Varios, kGris),                            // 49
        own("Persona-\nlizar", Propio::Pincel, kMorado),                // 50
        own("On-line", Propio::Mundo, kAzul),                           // 51
        own("Consejos", Propio::Informacion, kVerde),                   // 52
        own("Listín\ntelefónico", Propio::Telefono, kGris),             // 53
        bar("Bloc de\nnotas", D::Bloc, kAzul),                          // 54
        bar("Asistente", D::Asistente, kMorado),                        // 55
        bar("Calcula-\ndora", D::Calculadora, kGris),                   // 56
        bar("Anota-\nciones", D::Bloc, kVerde),                         // 57
        own("Importar\nde Excel", Propio::Importar, kVerde),            // 58
        own("Seguridad", Propio::Candado, kMarron),                     // 59
        own("Manual", Propio::Interrogacion, kAzul),                    // 60
        nada(),                                                         // 61
        own("Acerca\nde", Propio::Informacion, kAzul),                  // 62
        own("Pedidos\nautomát.", Propio::Camion, kVerde),               // 63
        own("Agenda", Propio::Calendario, kAzul),                       // 64
        nada(), nada(), nada(),                                         // 65 to 67
    };
    return t;
}

// Takes the ink apart byte by byte, lowest first: 0x0080FF gives red 255, green 128, blue 0.
QColor color(unsigned c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// An own figure on the 16 x 16 grid of the bar's.
void figura(QPainter& p, Propio f, const QColor& tinta) {
    // Coordinates and pen widths below are grid units, not pixels; under imagen()'s scale of 3 the
    // 0.8 pen comes out 2.4 pixels wide.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 0.8));
    switch (f) {
    case Propio::Engranaje: {
        QPainterPath r;
        // Sixteen points around (8, 8), 22.5 degrees apart, on radius 7 and 5 by turns, which
        // gives eight teeth. Point 0 is (15, 8), point 1 about (12.6, 9.9).
        for (int i = 0; i < 16; ++i) {
            const double a = i * M_PI / 8, radio = (i % 2) ? 5.0 : 7.0;
            const QPointF q(8 + radio * std::cos(a), 8 + radio * std::sin(a));
            // The first point has to be a moveTo: a lineTo on an empty path would start from (0,
            // 0) and add a stray edge.
            i ? r.lineTo(q) : r.moveTo(q);
        }
        r.closeSubpath();
        p.setBrush(tinta);
        p.drawPath(r);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
        break;
    }
    // Painted in order of depth: the upper sheet, the body, then the lower sheet, which covers the
    // body's last two units (10 to 12) and seems to come out of it.
    case Propio::Impresora:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 1, 8, 5));
        p.setBrush(tinta);
        p.drawRect(QRectF(1, 6, 14, 6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 10, 8, 5));
        break;
    case Propio::Grafico:
        p.drawLine(QPointF(1, 15), QPointF(15, 15));
        p.drawLine(QPointF(1, 15), QPointF(1, 1));
        // The three bars differ in top and height but share their foot on the axis at 15: 9 + 6, 5
        // + 10 and 2 + 13.
        p.setBrush(tinta);
        p.drawRect(QRectF(3, 9, 3, 6));
        p.drawRect(QRectF(7, 5, 3, 10));
        p.drawRect(QRectF(11, 2, 3, 13));
        break;
    case Propio::Lista:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 1, 12, 14));
        p.setPen(QPen(tinta, 1.2));
        // Four lines, at 4, 7, 10 and 13; steps of 3 are exact in a double, so the last one is not
        // lost to rounding.
        for (double y = 4; y <= 13; y += 3)
            p.drawLine(QPointF(4, y), QPointF(12, y));
        break;
    case Propio::Camion:
        p.setBrush(tinta);
        p.drawRect(QRectF(1, 4, 9, 7));
        p.setBrush(QColor(200, 200, 200));
        p.drawPolygon(QPolygonF({QPointF(10, 6), QPointF(13, 6), QPointF(15, 9), QPointF(15, 11), QPointF(10, 11)}));
        // The wheels come last because they overlap the body: it ends at 11, they start at 10.5.
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(2.5, 10.5, 3, 3));
        p.drawEllipse(QRectF(10.5, 10.5, 3, 3));
        break;
    case Propio::Llave:
        // The shaft goes first so that the round head, centred on (12, 4) with radius 3, hides its
        // upper end at (11, 5).
        p.setPen(QPen(tinta, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 12), QPointF(11, 5));
        p.setPen(QPen(Qt::black, 0.8));
        p.setBrush(tinta);
        p.drawEllipse(QRectF(9, 1, 6, 6));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(11, 3, 2, 2));
        break;
    case Propio::Calendario:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1, 2, 14, 13));
        // fillRect draws no outline, so the coloured heading lies over the frame without lines of
        // its own. The loops below then set 3 rows of 4 days.
        p.fillRect(QRectF(1, 2, 14, 3), tinta);
        for (int y = 7; y <= 13; y += 3)
            for (int x = 3; x <= 12; x += 3)
                p.fillRect(QRectF(x, y, 2, 2), QColor(120, 120, 120));
        break;
    case Propio::Banco:
        p.setBrush(QColor(220, 220, 220));
        p.drawPolygon(QPolygonF({QPointF(1, 5), QPointF(8, 1), QPointF(15, 5)}));
        // Four columns, at 2.5, 6, 9.5 and 13, standing between the roof and the base.
        for (double x = 2.5; x <= 13; x += 3.5)
            p.drawRect(QRectF(x, 6, 1.5, 6));
        p.setBrush(tinta);
        p.drawRect(QRectF(1, 12, 14, 2.5));
        break;
    case Propio::Candado:
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::NoBrush);
        // drawArc counts in sixteenths of a degree from three o'clock, anticlockwise: 180 * 16 is
        // the upper half of the ellipse. Its ends come down to 5.5, where the body begins at 6.
        p.drawArc(QRectF(4, 1, 8, 9), 0, 180 * 16);
        p.setPen(QPen(Qt::black, 0.8));
        p.setBrush(tinta);
        p.drawRect(QRectF(2.5, 6, 11, 9));
        break;
    case Propio::Interrogacion:
    // Both signs share the disc and differ just in the character chosen at drawText.
    case Propio::Informacion: {
        p.setBrush(tinta);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        QFont fuente(QStringLiteral("Arial"));
        // A pixel size is enlarged by the painter's scale like the rest of the figure, so 11
        // stands for about 33 pixels on the picture.
        fuente.setPixelSize(11);
        fuente.setBold(true);
        p.setFont(fuente);
        p.setPen(Qt::white);
        p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, f == Propio::Interrogacion ? QStringLiteral("?") : QStringLiteral("i"));
        break;
    }
    case Propio::Telefono:
        p.setBrush(tinta);
        p.drawRoundedRect(QRectF(1, 6, 14, 9), 2, 2);
        p.drawRoundedRect(QRectF(1, 2, 14, 3.5), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(5, 8, 6, 6));
        break;
    case Propio::Importar:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 2, 9, 12));
        p.setPen(QPen(QColor(150, 150, 150), 0.6));
        // Lines at 5, 8 and 11 part the sheet, 2 to 14, into four equal rows; 14 is left out
        // because the frame is already there.
        for (double y = 5; y < 14; y += 3)
            p.drawLine(QPointF(6, y), QPointF(15, y));
        p.drawLine(QPointF(10.5, 2), QPointF(10.5, 14));
        // The arrow goes last and without outline: its tip reaches x = 8, over the sheet that
        // starts at 6.
        p.setPen(Qt::NoPen);
        p.setBrush(tinta);
        p.drawPolygon(QPolygonF({QPointF(0, 6), QPointF(4, 6), QPointF(4, 3.5), QPointF(8, 8), QPointF(4, 12.5),
                                 QPointF(4, 10), QPointF(0, 10)}));
        break;
    case Propio::Varios:
        p.setBrush(tinta);
        // Three dots, at 2, 7 and 12.
        for (double x = 2; x <= 12; x += 5)
            p.drawEllipse(QRectF(x, 6.5, 3, 3));
        break;
    case Propio::Mundo:
        p.setBrush(QColor(150, 200, 255));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setPen(QPen(tinta, 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(5, 1, 6, 14));
        p.drawLine(QPointF(1, 8), QPointF(15, 8));
        break;
    case Propio::Pincel:
        // The handle is drawn before the head, whose disc covers the handle's lower end at (7, 9).
        p.setPen(QPen(QColor(120, 80, 30), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(13, 2), QPointF(7, 9));
        p.setPen(QPen(Qt::black, 0.8));
        p.setBrush(tinta);
        p.drawEllipse(QRectF(2, 8, 7, 7));
        break;
    case Propio::Ninguno:
        break;
    }
    // Switched off again because imagen() may go on with the same painter to put the magnifier
    // over the figure.
    p.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace

QString caption(int indice) {
    if (indice < 0 || indice >= int(imagenes().size()))
        return QString();
    // The line break becomes a blank, and a hyphen followed by a blank goes, which rejoins split
    // words: "Venci-\nmientos" gives "Vencimientos" and "Nueva\nfactura" gives "Nueva factura".
    // The hyphen of "On-line" has no blank after it and stays.
    return QString::fromUtf8(imagenes()[size_t(indice)].caption).replace(u'\n', u' ').replace(QStringLiteral("- "), QString());
}

QPixmap imagen(int indice, bool pulsada) {
    QPixmap lienzo(kAncho, kAlto);
    lienzo.fill(pulsada ? QColor(160, 160, 230) : QColor(236, 236, 255));
    // A number outside the table gives the plain background, pressed or not, without border or
    // text.
    if (indice < 0 || indice >= int(imagenes().size()))
        return lienzo;
    const Imagen& im = imagenes()[size_t(indice)];
    QPainter p(&lienzo);
    const int d = pulsada ? 1 : 0;  // a pressed picture sinks by a pixel
    p.setPen(pulsada ? QColor(64, 64, 128) : QColor(200, 200, 230));
    // The outline of a w x h rectangle covers one pixel more each way, hence the - 1 to keep it
    // inside the pixmap.
    p.drawRect(0, 0, kAncho - 1, kAlto - 1);
    p.save();
    // The figure takes 16 x 3 = 48 pixels: (57 - 48) / 2 = 4.5 centres it across, and from 4 it
    // ends at 52, where the caption starts. The shift comes before the scale, so it is in pixels.
    p.translate(4.5 + d, 4 + d);
    p.scale(3, 3);
    if (im.propio) {
        figura(p, im.figura, color(im.tinta));
        if (im.lupa)
            barraBotones::dibujaLupa(p);
    } else {
        // The bar's function takes the ink as the packed number, while figura() wants a QColor.
        barraBotones::dibujaFigura(p, im.dibujo, im.tinta, im.letra);
    }
    // Drops shift and scale; otherwise the 9-pixel caption would be drawn three times as large and
    // out of place.
    p.restore();
    QFont fuente(QStringLiteral("Tahoma"));
    fuente.setPixelSize(9);
    p.setFont(fuente);
    p.setPen(QColor(0, 0, 128));
    // The rectangle is 55 x 25 pixels, from y = 52 to just inside the lower border. drawText
    // breaks the line at the "\n" of the caption.
    p.drawText(QRect(1 + d, 52 + d, kAncho - 2, kAlto - 53), Qt::AlignHCenter | Qt::AlignTop,
               QString::fromUtf8(im.caption));
    return lienzo;
}

QPixmap salir(bool pulsada) {
    QPixmap lienzo(105, 27);
    lienzo.fill(pulsada ? QColor(150, 0, 0) : QColor(200, 30, 30));
    QPainter p(&lienzo);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 104, 26);
    QFont fuente(QStringLiteral("Tahoma"));
    fuente.setPixelSize(13);
    fuente.setBold(true);
    p.setFont(fuente);
    p.setPen(Qt::white);
    // Pressed, the text moves one pixel right and down while the border stays.
    p.drawText(QRect(pulsada ? 1 : 0, pulsada ? 1 : 0, 105, 27), Qt::AlignCenter, QStringLiteral("Salir"));
    return lienzo;
}

}  // namespace dibujosCinta
