// The designer's page preview: where each marker goes, and what is drawn
// on the recording printer.

#include "documents/diseno/valores_diseno.h"
#include "documents/diseno/vista_diseno.h"
#include "platform/printer/impresora.h"
#include "platform/printer/impresora_prueba.h"
#include "tests/documents/diseno_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace diseno;

// Checks the page preview that VistaDiseno works out from a layout table. actualiza() turns the
// lines into markers, a logo and a line table in centimetres, and dibuja() sends that stored
// layout to a printer, here one that records its operations. The tests change a few lines of the
// model and then look up markers by name or read the recorded page. No ValoresDiseno completes the
// lines first, so the view itself has to understand short and older forms.
class VistaDisenoPrueba : public prueba::Disenos {
protected:
    // The model with n = 0, m = 0 and the lines given (index -> text).
    static VistaDiseno vista(const QList<QPair<int, QString>>& lineas, bool vertical = false, double maximo = 0) {
        // The indexes used in these tests assume n = 0 and m = 0; a table with text lines would
        // shift them.
        LineasDiseno t = prueba::tablaCon(0, 0);
        for (const auto& [i, texto] : lineas)
            t.fija(i, texto);
        VistaDiseno v;
        v.actualiza(t, vertical, maximo, 19.73, 28.43);
        return v;
    }
};

TEST_F(VistaDisenoPrueba, ColocaLosMarcadoresDeLaCabecera) {
    struct Caso {
        int i;
        const char* linea;
        const char* marcador;
        double x, y;
        bool visible;
    };
    // Model with n = 0: title at 11 @ 9.5, 0.8 @ 7.3; client starts at 9.5.
    const Caso casos[] = {
        {12, "2.5@12", "lblTelefono", 12, 7.3, true},
        {12, "2.5&12", "lblTitulo", 2.5, 0.8, true},
        {17, "9.1@", "lblTelefono", 9.5, 7.3, true},
        {17, "9.1", "lblTelefono", 9.5, 7.3, false},
        {17, "9.1", "lblFecha", 9.1, 2.6, true},
        {24, "8.2@", "lblNombre", 9.5, 8.2, false},
        {24, "8.2", "lblNombre", 9.5, 8.2, true},
        {24, "8.2@x", "lblNombre", 9.5, 8.2, true},
        {30, "7@", "lblCif", 9.5, 7, false},
        {44, "2", "lblTipo", 1, 4.8, false},
        {51, "2", "lblReparacion", 1, 10.7, false},
        {51, "0", "lblAveria", 1, 8.4, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        // Kept by value, because the view made by vista() is gone at the end of this statement.
        const Marcador m = vista({{c.i, QString::fromUtf8(c.linea)}}).marcador(QLatin1String(c.marcador));
        EXPECT_DOUBLE_EQ(m.x, c.x);
        EXPECT_DOUBLE_EQ(m.y, c.y);
        EXPECT_EQ(m.visible, c.visible);
    }
    EXPECT_EQ(vista({{28, QStringLiteral("DNI:")}}).marcador(QStringLiteral("lblCif")).titulo, QStringLiteral("N.I.F./C.I.F."));
    EXPECT_EQ(vista({{45, QStringLiteral("Fallo^Material")}}).marcador(QStringLiteral("lblAveria")).titulo, QStringLiteral("Fallo"));
}

TEST_F(VistaDisenoPrueba, TotalesEnFilaYEnColumna) {
    // Table at x 1, width 18.5, bottom at 12.2 + 10.1; widths 3.5 3 3 3 3.5.
    const double abajo = 12.2 + 10.1;
    {
        SCOPED_TRACE("en fila, sin base");
        const VistaDiseno v = vista({{73, QStringLiteral("1")}});
        EXPECT_FALSE(v.marcador(QStringLiteral("lblFinal(1)")).visible);
        const Marcador& imp1 = v.marcador(QStringLiteral("lblFinal(2)"));
        const Marcador& total = v.marcador(QStringLiteral("lblFinal(5)"));
        EXPECT_DOUBLE_EQ(imp1.x, 1 + 18.5 - 12.5);
        EXPECT_DOUBLE_EQ(total.x + total.ancho, 19.5);
        EXPECT_DOUBLE_EQ(imp1.y, abajo);
    }
    {
        SCOPED_TRACE("en columna, sin impuesto 2");
        // In a column the totals take the width passed in, 3.5, instead of their own, so the
        // second grows from 3 and x is 19.5 - 3.5 = 16.
        const VistaDiseno v = vista({{79, QStringLiteral("1")}, {85, QStringLiteral("2")}}, true, 3.5);
        EXPECT_FALSE(v.marcador(QStringLiteral("lblFinal(3)")).visible);
        const double alto = VistaDiseno::kAltoMarcador;
        EXPECT_DOUBLE_EQ(v.marcador(QStringLiteral("lblFinal(1)")).y, abajo);
        EXPECT_DOUBLE_EQ(v.marcador(QStringLiteral("lblFinal(2)")).y, abajo + alto);
        // The hidden third total takes no row, so the fourth is two heights below the first, not
        // three.
        EXPECT_DOUBLE_EQ(v.marcador(QStringLiteral("lblFinal(4)")).y, abajo + 2 * alto);
        EXPECT_TRUE(v.marcador(QStringLiteral("lblFinal(5)")).visible);  // only 1 hides
        EXPECT_DOUBLE_EQ(v.marcador(QStringLiteral("lblFinal(5)")).y, abajo + 3 * alto);
        for (const char* c : {"lblFinal(1)", "lblFinal(2)", "lblFinal(5)"}) {
            EXPECT_DOUBLE_EQ(v.marcador(QLatin1String(c)).x, 19.5 - 3.5) << c;
            EXPECT_DOUBLE_EQ(v.marcador(QLatin1String(c)).ancho, 3.5) << c;
        }
    }
}

TEST_F(VistaDisenoPrueba, PagoYObservacionesTomanAnchoYTitulo) {
    // The payment line splits at the *: 3.5 is the width and the rest, trimmed, the caption. With
    // no * the caption is empty.
    const VistaDiseno v = vista({{91, QStringLiteral("3.5*Pago:   ")}, {94, QStringLiteral("3.5")}});
    EXPECT_DOUBLE_EQ(v.marcador(QStringLiteral("lblPago")).ancho, 3.5);
    EXPECT_EQ(v.marcador(QStringLiteral("lblPago")).titulo, QStringLiteral("Pago:"));
    EXPECT_DOUBLE_EQ(v.marcador(QStringLiteral("lblObservaciones")).ancho, 3.5);
    EXPECT_EQ(v.marcador(QStringLiteral("lblObservaciones")).titulo, QString(""));
}

TEST_F(VistaDisenoPrueba, LogoYTablaDeLineas) {
    EXPECT_FALSE(vista({{2, QStringLiteral("10")}}).logo().visible);
    EXPECT_TRUE(vista({{2, QStringLiteral("01")}}).logo().visible);
    // A picture that does not exist leaves the frame empty.
    EXPECT_TRUE(vista({{1, QStringLiteral("no_existe.bmp")}}).logo().imagen.isNull());

    const VistaDiseno v = vista({});
    // Rules at the right edges of five columns, captions at their left edges.
    const QList<double> reglas = {3, 11, 12.8, 15, 16.5};
    ASSERT_EQ(v.tabla().reglas.size(), reglas.size());
    for (int i = 0; i < reglas.size(); ++i)
        EXPECT_NEAR(v.tabla().reglas[i], reglas[i], 1e-9);
    const QList<double> xs = {0, 3, 11, 12.8, 15, 16.5};
    ASSERT_EQ(v.tabla().titulos.size(), xs.size());
    for (int i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(v.tabla().titulos[i].first, xs[i], 1e-9);
}

TEST_F(VistaDisenoPrueba, DibujaEnCentimetrosSobreLaImpresoraDePrueba) {
    // This variable has the name of the namespace, but prueba::ruta below still works, because a
    // name before :: is not looked up among variables.
    impresion::ImpresoraDePrueba prueba;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(prueba::ruta(QStringLiteral("logo.bmp"))));
    const VistaDiseno v = vista({{1, QStringLiteral("logo.bmp")}, {2, QStringLiteral("00")}});
    ASSERT_FALSE(v.logo().imagen.isNull());
    impresion::Impresora& p = prueba.impresora();
    v.dibuja(p);
    EXPECT_TRUE(p.EndDoc());
    // Stops the test here if nothing was recorded, as front() on an empty list is undefined.
    ASSERT_EQ(prueba.grabacion().documentos().size(), 1u);
    const impresion::Pagina& pagina = prueba.grabacion().documentos().front().paginas.front();
    const double cm = impresion::kTwipsPorCm;
    bool logoDibujado = false, tituloDibujado = false, marcoTabla = false;
    // Positions are compared in twips with a margin of one. The logo and title flags keep the
    // result of their last match, while the frame flag keeps an earlier hit, so other boxes on the
    // page cannot clear it.
    for (const impresion::Operacion& op : pagina.operaciones) {
        if (op.tipo == impresion::TipoOperacion::Imagen)
            logoDibujado = std::abs(op.x - 1 * cm) < 1 && std::abs(op.ancho - 4 * cm) < 1;
        if (op.tipo == impresion::TipoOperacion::Texto && op.texto == QStringLiteral("FACTURA"))
            tituloDibujado = std::abs(op.x - 11.1 * cm) < 1;
        if (op.tipo == impresion::TipoOperacion::Caja)
            marcoTabla = marcoTabla || (std::abs(op.y - 12.2 * cm) < 1 && std::abs(op.x2 - 19.5 * cm) < 1);
    }
    EXPECT_TRUE(logoDibujado);
    EXPECT_TRUE(tituloDibujado);
    EXPECT_TRUE(marcoTabla);
}

TEST_F(VistaDisenoPrueba, LaMismaPaginaParaCadaEstilo) {
    QStringList paginas;
    for (const char* estilo : {"0", "1", "2", "3"}) {
        // A new printer for each style, so that a dump does not include the pages of the styles
        // before it.
        impresion::ImpresoraDePrueba prueba;
        vista({{95, QLatin1String(estilo)}}).dibuja(prueba.impresora());
        EXPECT_TRUE(prueba.impresora().EndDoc());
        paginas.append(prueba.volcado().join(u'\n'));
    }
    EXPECT_EQ(paginas.count(paginas.front()), 4);
}

}  // namespace
