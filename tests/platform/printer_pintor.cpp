// The Qt replay of recorded pages: one painter kept across the operations
// and pages of a document sets only what changes, and must draw exactly
// what painting every operation on its own (every pen, brush and font set
// anew) draws.

#include "platform/printer/pintor_qt.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace impresion;

namespace {

// Paints the same two recorded pages twice on white images and compares the results pixel by
// pixel. The first pass keeps one PintorQt for both pages; the second calls pintaPagina once for
// each operation, with a copy of the page that holds that operation alone. The helpers build
// operations and pages in twips, and aEscala has to run before a page is painted, because it
// places the page on the image that both pages share.
constexpr double kEscala = 0.1;  // pixels per twip

Operacion texto(double x, double y, const QString& t, Fuente f = {}, Color color = 0, bool transparente = true) {
    Operacion o;
    o.tipo = TipoOperacion::Texto;
    o.x = x;
    o.y = y;
    o.texto = t;
    o.fuente = f;
    o.color = color;
    o.transparente = transparente;
    o.ancho = 1500;
    o.alto = 300;
    return o;
}

// Serves outlines, filled boxes and lines alike, with tipo choosing among them. x2 and y2 are a
// second point, not a width and height: the line of the test runs from (100, 1400) to (2500,
// 1400).
Operacion caja(double x, double y, double x2, double y2, TipoOperacion tipo = TipoOperacion::Caja, Color color = 0,
               int grosor = 1, EstiloTrazo estilo = EstiloTrazo::Continuo, Relleno relleno = Relleno::Transparente,
               Color colorRelleno = 0) {
    Operacion o;
    o.tipo = tipo;
    o.x = x;
    o.y = y;
    o.x2 = x2;
    o.y2 = y2;
    o.color = color;
    o.grosor = grosor;
    o.estilo = estilo;
    o.relleno = relleno;
    o.colorRelleno = colorRelleno;
    return o;
}

// Leaving out inicio and fin keeps both optionals empty, so a missing angle stays distinct from an
// angle of 0. The fill colour is set even when relleno is Transparente.
Operacion circulo(double x, double y, double r, std::optional<double> inicio = std::nullopt,
                  std::optional<double> fin = std::nullopt, Relleno relleno = Relleno::Transparente) {
    Operacion o;
    o.tipo = TipoOperacion::Circulo;
    o.x = x;
    o.y = y;
    o.radioX = o.radioY = r;
    o.inicio = inicio;
    o.fin = fin;
    o.relleno = relleno;
    o.colorRelleno = 0x00FF00;
    o.grosor = 3;
    return o;
}

Pagina pagina(double margen, std::vector<Operacion> ops) {
    Pagina p;
    p.tamano = QSizeF(6000, 8000);
    p.margenes = QMarginsF(margen, margen, margen, margen);
    p.operaciones = std::move(ops);
    return p;
}

QImage lienzo() {
    // The two pages lie one under the other: 6000 twips by 0.1 give 600 pixels across, and 8000 by
    // 0.1, twice, give 1600 down.
    QImage img(int(6000 * kEscala), int(8000 * kEscala) * 2, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels; without the fill, two images painted alike could
    // still differ.
    img.fill(Qt::white);
    return img;
}

void aEscala(QPainter& p, int pagina) {
    // Transforms accumulate on a painter, so without the reset the second page would be scaled by
    // 0.1 on top of the first page's 0.1.
    p.resetTransform();
    // The move comes before the scale and so counts in pixels: page 1 starts 800 pixels down.
    // After the scale it would move only 80.
    p.translate(0, 8000 * kEscala * pagina);
    p.scale(kEscala, kEscala);
}

}  // namespace

TEST(PintorQt, KeptStateDrawsWhatEachOperationAloneDraws) {
    Fuente negrita;
    negrita.negrita = true;
    negrita.tamano = 14;
    Fuente subrayada;
    subrayada.subrayado = true;
    Fuente mono;
    mono.nombre = QStringLiteral("Courier New");
    // Neighbouring operations differ in pen, brush, font or background, so a setting wrongly kept
    // from the one before would change pixels. Reordering them can take away what a pair checks.
    const std::vector<Pagina> paginas = {
        pagina(360, {
                        caja(0, 0, 3000, 400, TipoOperacion::CajaLlena, 0xC0C0C0),
                        caja(0, 0, 3000, 400, TipoOperacion::Caja, 0, 5),
                        texto(75, 50, QStringLiteral("Código"), negrita),
                        caja(0, 400, 3000, 800),
                        texto(75, 450, QStringLiteral("Tabla de cortar")),  // after a thick outline
                        texto(75, 700, QStringLiteral("en rojo"), {}, 0x0000FF),
                        caja(100, 900, 2000, 1300, TipoOperacion::Caja, 0, 1, EstiloTrazo::Invisible,
                             Relleno::Solido, 0xFFCC99),
                        texto(150, 950, QStringLiteral("tras una caja invisible")),
                        caja(100, 1400, 2500, 1400, TipoOperacion::Linea, 0xFF0000, 2, EstiloTrazo::Guiones),
                        texto(150, 1450, QStringLiteral("subrayado"), subrayada),
                        caja(100, 1800, 2000, 2200, TipoOperacion::Caja, 0, 1, EstiloTrazo::Continuo,
                             Relleno::Solido, 0x00FF00),
                        texto(150, 1850, QStringLiteral("opaco"), mono, 0, false),
                        caja(2200, 1800, 3000, 2200),
                        caja(3100, 1800, 3900, 2200, TipoOperacion::Caja, 0, 1, EstiloTrazo::Continuo,
                             Relleno::Solido, 0x00FF00),
                        circulo(1000, 3000, 400, std::nullopt, std::nullopt, Relleno::Solido),
                        circulo(2500, 3000, 400, -0.5, -2.0, Relleno::Solido),
                        circulo(4000, 3000, 400, 0.5, -2.0),
                        texto(75, 3600, QStringLiteral("negrita otra vez"), negrita),
                        texto(5000, 7000, QStringLiteral("fuera del área imprimible, cortado")),
                    }),
        // The font of the end of the last page first, on other margins.
        pagina(720, {
                        texto(0, 0, QStringLiteral("Pág. 2")),
                        caja(0, 400, 3000, 800, TipoOperacion::Caja, 0, 5),
                        texto(75, 450, QStringLiteral("Pág. 2"), negrita, 0x0000FF),
                    }),
    };

    QImage guardado = lienzo();
    {
        // The inner block ends the painter before the image is compared; pintor, declared after p,
        // goes first and never outlives the painter it works on.
        QPainter p(&guardado);
        // Made once, outside the loop, so what the last operation of page 0 left set is still
        // there when page 1 begins.
        PintorQt pintor(p);
        for (size_t k = 0; k < paginas.size(); ++k) {
            aEscala(p, int(k));
            pintor.pinta(paginas[k]);
        }
    }
    QImage unaAUna = lienzo();
    {
        QPainter p(&unaAUna);
        for (size_t k = 0; k < paginas.size(); ++k) {
            aEscala(p, int(k));
            for (const Operacion& op : paginas[k].operaciones) {
                // The copy keeps the size and margins of the page, so the lone operation is placed
                // and cut as it is within the full page.
                Pagina sola = paginas[k];
                sola.operaciones = {op};
                pintaPagina(p, sola);
            }
        }
    }
    // Two blank images would be equal too, so the comparison below means something only once this
    // holds.
    ASSERT_NE(guardado, lienzo()) << "nothing was painted";
    EXPECT_EQ(guardado, unaAUna);
}
