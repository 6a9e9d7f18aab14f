// The closing block on the recording printer (Arial 10: 100 twips a
// character, 240 a line; Arial 12: 120 and 288), and once as a PDF.

#include "documents/impresion/cierre_impresion.h"
#include "documents/diseno/valores_diseno.h"
#include "masters/comun/monedas.h"
#include "platform/printer/impresora_actual.h"
#include "platform/printer/impresora_prueba.h"
#include "tests/documents/almacen_prueba.h"
#include "tests/documents/pdf_prueba.h"

#include <QFile>
#include <QStandardPaths>

namespace {

using impresion::kTwipsPorCm;
using impresion::Operacion;
using impresion::TipoOperacion;

// Layout values are in centimetres and recorded operations in twips; expected places go through
// here.
double cm(double v) { return v * kTwipsPorCm; }

// A recorded operation with the index of its page, counted from 0, so that a test can prove that
// nothing reached a second sheet.
struct Op {
    Operacion op;
    int pagina = 0;
};

// Fixture that prints the closing block and examines what was drawn. SetUp makes an invoice with
// finished total texts and a layout with round measures; the helpers change the layout, imprime()
// runs one job on the recording printer, and de(), textos(), texto() and celdas() filter its
// operations. Expected places can thus be worked out by hand from the layout and the fixed
// character widths.
class CierreImpresion : public prueba::Almacen {
protected:
    void SetUp() override {
        prueba::Almacen::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test prints with a
        // half-made layout.
        ASSERT_TRUE(QFile::copy(prueba::fuente(QStringLiteral("share/ModeloConfImp.ini")),
                                prueba::ruta(QStringLiteral("ModeloConfImp.ini"))));
        monedas::AjustesMonedas m;
        m.nombre1 = QStringLiteral("Euro");
        m.nombre2 = QStringLiteral("Dólar");
        m.trabajo = QStringLiteral("1");
        // One unit of currency 2 is worth two of currency 1: 121.00 € prints as 60.50 $, and
        // 121.00 $ as 242.00 €.
        m.cambio = 2;
        m.simbolo1 = QStringLiteral("€");
        m.simbolo2 = QStringLiteral("$");
        ASSERT_TRUE(m.guarda());
        monedas::olvida();
        // The symbols are also put into the shared state by hand, next to the saved settings.
        Basico::Simbolo_Moneda1 = QStringLiteral("€");
        Basico::Simbolo_Moneda2 = QStringLiteral("$");

        m_d = diseno::ValoresDiseno::deFichero(QStringLiteral("ConfImpFact.ini"));
        // The table runs from 1 to 19 cm across and from 8 to 18 cm down. Five total cells of 3
        // cm, laid from the right edge, start at 16, 13, 10, 7 and 4 cm; most expectations below
        // rest on these numbers.
        for (const auto& [caja, valor] :
             {std::pair{"txtLinIniX", "1"}, {"txtLinAncho", "18"}, {"txtLinIniY", "8"}, {"txtLinAlto", "10"},
              {"txtTTotalAncho", "3"}, {"txtRetAncho", "3"}, {"txtImp2Ancho", "3"}, {"txtImp1Ancho", "3"},
              {"txtBaseAncho", "3"}, {"txtResTTotal", "TOTAL"}, {"txtResRet", "RET."}, {"txtResImp2", "REC."},
              {"txtResImp1", "IVA"}, {"txtResBase", "Base imponible"}, {"txtMon2IniX", "12"}, {"txtMon2IniY", "22"},
              {"txtFPagoIniX", "1"}, {"txtFPagoIniY", "23"}, {"txtFPagoAncho", "10"}, {"txtResPago", "Forma de pago:"},
              {"txtObsIniX", "1"}, {"txtObsIniY", "25"}, {"txtObsAncho", "18"},
              {"txtResObservaciones", "Observaciones:"}, {"Combo1", "1"}})
            m_d.fija(QLatin1String(caja), QString::fromUtf8(valor));
        // Every hide switch starts off, and so does the vertical arrangement: a test then sees
        // missing only what it ticked itself.
        for (const char* c : {"chTTotal", "chRet", "chImp2", "chImp1", "chBase", "chMon2", "chPrecios", "chVertical"})
            m_d.fijaMarca(QLatin1String(c), false);
        ASSERT_TRUE(m_d.graba());

        // The totals come as finished texts and no lines are entered, so these tests cover the
        // printing only, not the sums.
        m_doc.tipo = documentos::Tipo::Fact;
        m_doc.porcIva = 21;
        m_doc.totales.textoBase = QStringLiteral("100.00");
        m_doc.totales.textoIva = QStringLiteral("21.00");
        m_doc.totales.textoRecargo = QStringLiteral("0.00");
        m_doc.totales.textoRetencion = QStringLiteral("0.00");
        m_doc.totales.textoTotal = QStringLiteral("121.00");
    }

    void fija(const char* caja, const QString& valor) { m_d.fija(QLatin1String(caja), valor); }
    void marca(const char* caja, bool v = true) { m_d.fijaMarca(QLatin1String(caja), v); }
    // Ticks the hide switches of these totals and clears the others.
    void oculta(const std::vector<const char*>& ocultas) {
        // Each switch is written in every call, on or off, so the cases of a loop do not inherit
        // from each other. The names are compared by content, because equal literals need not
        // share an address.
        for (const char* o : {"chTTotal", "chRet", "chImp2", "chImp1", "chBase"})
            marca(o, std::any_of(ocultas.begin(), ocultas.end(), [o](const char* x) { return qstrcmp(x, o) == 0; }));
    }
    void estilo(int i) { fija("Combo1", QString::number(i)); }
    void vertical() {
        // The only helper that also saves the layout; the others change m_d in memory.
        marca("chVertical");
        ASSERT_TRUE(m_d.graba());
    }

    // The block printed as one job; its operations.
    std::vector<Op> imprime(cierreImpresion::Salida* salida = nullptr) {
        // The scale is set again for each job, before anything is drawn. The 1 and 18 passed below
        // equal the table's left edge and width from SetUp.
        impresion::impresora().setScaleMode(impresion::Escala::Centimetros);
        const cierreImpresion::Salida s = cierreImpresion::Imprime_Finales({m_doc, m_d, 1, 18});
        if (salida)
            *salida = s;
        // Ends the job before the recording is read, so that its operations belong to a finished
        // document.
        EXPECT_TRUE(impresion::impresora().EndDoc());
        std::vector<Op> r;
        // The recorder keeps the earlier jobs of the same test. The last one is read, which lets a
        // test print several times and look at each result by itself.
        const auto& docs = m_impresora.grabacion().documentos();
        if (docs.empty())
            return r;
        for (size_t p = 0; p < docs.back().paginas.size(); ++p)
            for (const Operacion& op : docs.back().paginas[p].operaciones)
                r.push_back({op, int(p)});
        return r;
    }
    // Gives copies in drawing order, which the tests on circles and cells rely on.
    static std::vector<Operacion> de(const std::vector<Op>& ops, TipoOperacion tipo) {
        std::vector<Operacion> r;
        for (const Op& o : ops)
            if (o.op.tipo == tipo)
                r.push_back(o.op);
        return r;
    }
    static QStringList textos(const std::vector<Op>& ops) {
        QStringList r;
        for (const Operacion& o : de(ops, TipoOperacion::Texto))
            r << o.texto;
        return r;
    }
    static const Operacion* texto(const std::vector<Op>& ops, const QString& t) {
        // Gives the first match, with or without one trailing blank, since some amounts are
        // printed with one. The pointer leads into ops: keep that vector alive while using it.
        // With a temporary, only the comparison with null is valid.
        for (const Op& o : ops)
            if (o.op.tipo == TipoOperacion::Texto && (o.op.texto == t || o.op.texto == t + u' '))
                return &o.op;
        return nullptr;
    }
    // The cells' outer frames (2.8 lines tall), right edge and left edge in cm.
    static std::vector<std::pair<double, double>> celdas(const std::vector<Op>& ops) {
        std::vector<std::pair<double, double>> r;
        // A cell's frame is 2.8 × 240 = 672 twips tall, so the limit of 500 leaves the lower boxes
        // out. The frames are drawn from right to left, which makes x the right edge and x2 the
        // left.
        for (const Operacion& o : de(ops, TipoOperacion::Caja))
            if (o.y2 - o.y > 500)
                r.push_back({o.x / kTwipsPorCm, o.x2 / kTwipsPorCm});
        return r;
    }

    // The printer that records instead of printing; what is drawn through impresion::impresora()
    // is read back from here.
    impresion::ImpresoraDePrueba m_impresora;
    diseno::ValoresDiseno m_d;
    documentos::Documento m_doc;
};

TEST_F(CierreImpresion, HorizontalesEmpaquetanLasColumnasOcultasDesdeElBordeDeLaTabla) {
    struct Caso {
        std::vector<const char*> ocultas;
        std::vector<double> izquierdas;  // from right to left; every cell 3 cm wide
        QStringList rotulos;
    };
    // A hidden cell leaves no gap: the ones to its left move right. Without the total, the
    // retention takes 16 cm; without retention and surcharge, the tax stands at 13 and the base at
    // 10.
    const Caso casos[] = {
        {{}, {16, 13, 10, 7, 4}, {"TOTAL", "RET.", "REC.", "IVA(21%)", "Base imponible"}},
        {{"chTTotal"}, {16, 13, 10, 7}, {"RET.", "REC.", "IVA(21%)", "Base imponible"}},
        {{"chRet", "chImp2"}, {16, 13, 10}, {"TOTAL", "IVA(21%)", "Base imponible"}},
        {{"chTTotal", "chRet", "chImp2", "chImp1"}, {16}, {"Base imponible"}},
        {{"chTTotal", "chRet", "chImp2", "chImp1", "chBase"}, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rotulos.join(u',').toStdString());
        oculta(c.ocultas);
        const std::vector<Op> ops = imprime();
        const auto cs = celdas(ops);
        // Fatal, because the loop uses the same index for both lists.
        ASSERT_EQ(cs.size(), c.izquierdas.size());
        for (size_t i = 0; i < cs.size(); ++i) {
            EXPECT_NEAR(cs[i].first, c.izquierdas[i] + 3, 1e-6);
            EXPECT_NEAR(cs[i].second, c.izquierdas[i], 1e-6);
        }
        const QStringList t = textos(ops);
        QStringList rotulos;
        // Collects the captions in this fixed order, so the comparison proves which are present;
        // their places are proved by the cells above.
        for (const char* r : {"TOTAL", "RET.", "REC.", "IVA(21%)", "Base imponible"})
            if (t.contains(QLatin1String(r)))
                rotulos << QLatin1String(r);
        EXPECT_EQ(rotulos, c.rotulos);
    }
}

TEST_F(CierreImpresion, TasaCeroFrenteAVeintiunoYSufijoEnPreimpreso) {
    // The caption is centred on its measured text, rate part included.
    m_doc.porcIva = 21;
    {
        const std::vector<Op> ops = imprime();
        const Operacion* iva = texto(ops, "IVA(21%)");
        ASSERT_NE(iva, nullptr);
        // The tax cell goes from 7 to 10 cm, and the caption has 8 characters of 100 twips: half
        // of what the cell leaves free goes on each side.
        EXPECT_NEAR(iva->x, (cm(7) + cm(10) - 8 * 100) / 2, 1e-6);
        EXPECT_NE(texto(ops, "21.00"), nullptr);
        EXPECT_EQ(texto(ops, "0.00"), nullptr);  // a zero amount keeps its cell only
        EXPECT_NE(texto(ops, "121.00 €"), nullptr);
        EXPECT_EQ(de(ops, TipoOperacion::CajaLlena).size(), 0u);  // "Recuadros Sin Sombra"
    }
    m_doc.porcIva = 0;
    {
        const std::vector<Op> ops = imprime();
        const Operacion* iva = texto(ops, "IVA");
        ASSERT_NE(iva, nullptr);
        // At rate 0 only "IVA" is printed, but it is centred as if it were the 7 characters of
        // "IVA(0%)", so it starts left of the true centre.
        EXPECT_NEAR(iva->x, (cm(7) + cm(10) - 7 * 100) / 2, 1e-6);
        EXPECT_EQ(texto(ops, "IVA(0%)"), nullptr);
    }
    m_doc.porcIva = 21;
    // Style 3 is for preprinted paper: frames, bands and captions are left out, and the rate,
    // which has no caption to stand in, follows the amount.
    estilo(3);
    {
        const std::vector<Op> ops = imprime();
        EXPECT_TRUE(de(ops, TipoOperacion::Caja).empty());
        EXPECT_TRUE(de(ops, TipoOperacion::CajaLlena).empty());
        EXPECT_EQ(texto(ops, "IVA(21%)"), nullptr);
        EXPECT_EQ(texto(ops, "TOTAL"), nullptr);
        const Operacion* importe = texto(ops, "21.00 (21%)");
        ASSERT_NE(importe, nullptr);
        EXPECT_NEAR(importe->x, (cm(7) + cm(10) - 5 * 100) / 2, 1e-6);  // centred on the bare amount
        EXPECT_NE(texto(ops, "121.00 €"), nullptr);
        EXPECT_NE(texto(ops, "100.00"), nullptr);
    }
}

TEST_F(CierreImpresion, EstilosDeLasBandasYExtremosRedondeados) {
    // Styles 0 and 2 both fill one band per visible cell, five here; only style 2 adds the four
    // circle pieces at the ends.
    estilo(0);
    std::vector<Op> ops = imprime();
    EXPECT_EQ(de(ops, TipoOperacion::CajaLlena).size(), 5u);
    EXPECT_TRUE(de(ops, TipoOperacion::Circulo).empty());
    estilo(2);
    ops = imprime();
    EXPECT_EQ(de(ops, TipoOperacion::CajaLlena).size(), 5u);
    const auto circulos = de(ops, TipoOperacion::Circulo);
    ASSERT_EQ(circulos.size(), 4u);
    // The ends belong to the whole row and not to each cell: one side at the left edge of the last
    // cell, 4 cm, the other at the table's right edge, 19 cm.
    EXPECT_NEAR(circulos[0].x, cm(4), 1e-6);
    EXPECT_NEAR(circulos[2].x, cm(19), 1e-6);
    // The centre lies 0.7 lines under the table's foot, 168 twips.
    EXPECT_NEAR(circulos[0].y, cm(18) + 0.7 * 240, 1e-6);
    // Starting angles in radians: a quarter turn, and three quarters for the opposite end.
    EXPECT_NEAR(*circulos[1].inicio, 1.5708, 1e-9);
    EXPECT_NEAR(*circulos[3].inicio, 4.7124, 1e-9);
    // Every cell hidden: no band, so no ends.
    oculta({"chTTotal", "chRet", "chImp2", "chImp1", "chBase"});
    EXPECT_TRUE(de(imprime(), TipoOperacion::Circulo).empty());
}

TEST_F(CierreImpresion, TotalEnLaOtraMoneda) {
    struct Caso {
        const char* trabajo;
        double cambio;
        QString otro;  // "" none
        QString simboloCelda;
    };
    // Working in currency 1 the total is divided by the rate, 121 / 2 = 60.50; in currency 2 it is
    // multiplied, 121 × 2 = 242.00. With a rate of 0 nothing is printed. The cell itself has the
    // working currency's symbol.
    const Caso casos[] = {
        {"1", 2, QStringLiteral("60.50 $"), QStringLiteral("€")},
        {"2", 2, QStringLiteral("242.00 €"), QStringLiteral("$")},
        {"1", 0, QString(), QStringLiteral("€")},
        {"2", 0, QString(), QStringLiteral("$")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.trabajo) + " " + std::to_string(c.cambio));
        // Currency and rate are changed in the shared state only; the saved settings stay as SetUp
        // left them, and the print follows the shared state.
        Basico::Moneda_Trabajo = QLatin1String(c.trabajo);
        Basico::Cambio_Monedas = c.cambio;
        const std::vector<Op> ops = imprime();
        EXPECT_NE(texto(ops, QStringLiteral("121.00 ") + c.simboloCelda), nullptr);
        // Looked up by its place in the layout, 12 and 22 cm, and not by its text, so that a wrong
        // amount would be found too when none is due.
        std::vector<Operacion> enSitio;
        for (const Operacion& o : de(ops, TipoOperacion::Texto))
            if (std::abs(o.x - cm(12)) < 1e-6 && std::abs(o.y - cm(22)) < 1e-6)
                enSitio.push_back(o);
        if (c.otro.isEmpty()) {
            EXPECT_TRUE(enSitio.empty());
        } else {
            ASSERT_EQ(enSitio.size(), 1u);
            EXPECT_EQ(enSitio[0].texto, c.otro);
            EXPECT_FALSE(enSitio[0].fuente.negrita);
        }
    }
    marca("chMon2");
    // The last case left currency 2 and rate 0, which print no second amount anyway. A usable rate
    // is put back so that the missing text is due to the switch.
    Basico::Moneda_Trabajo = QStringLiteral("1");
    Basico::Cambio_Monedas = 2;
    EXPECT_EQ(texto(imprime(), "60.50 $"), nullptr);
}

TEST_F(CierreImpresion, SinTotalesConPreciosOcultosOVerticales) {
    // Hiding the prices takes away the frames and rules as well as the amounts, and the amount in
    // the other currency with them.
    marca("chPrecios");
    std::vector<Op> ops = imprime();
    EXPECT_TRUE(de(ops, TipoOperacion::Caja).empty());
    EXPECT_TRUE(de(ops, TipoOperacion::Linea).empty());
    for (const char* t : {"TOTAL", "121.00 €", "60.50 $", "100.00"})
        EXPECT_EQ(texto(ops, t), nullptr) << t;
    EXPECT_NE(texto(ops, "Forma de pago:"), nullptr);  // the payment block still prints

    // Prices are shown again first, so that the missing cells below come from the vertical
    // arrangement.
    marca("chPrecios", false);
    vertical();
    ops = imprime();
    EXPECT_TRUE(celdas(ops).empty());
    EXPECT_EQ(texto(ops, "60.50 $"), nullptr);
    EXPECT_NE(texto(ops, "TOTAL"), nullptr);
    EXPECT_NE(texto(ops, "121.00"), nullptr);  // no symbol in this arrangement
}

TEST_F(CierreImpresion, VerticalesListaAlineadaYFilasOcultas) {
    vertical();
    // Unequal widths show which one rules: the amount column is as wide as the widest cell, 4 cm,
    // for every row.
    fija("txtImp1Ancho", "2.5");
    fija("txtBaseAncho", "4");  // the widest, hidden below: still the amount column
    const double r = cm(19);
    const double w = cm(4);
    // 14 characters of Arial 12 at 120 twips make 1680. The caption column keeps this width even
    // when the row is hidden, so the list does not shift with the switches.
    const double c = 14 * 120;  // "Base imponible", the widest caption, hidden or not
    const double h = 288;
    // The list starts one line of 288 twips under the table's foot.
    const double y0 = cm(18) + h;
    struct Caso {
        std::vector<const char*> ocultas;
        QStringList filas;  // captions in printing order
    };
    // Here zero rates are written out, as in "REC.(0%)", and the order is top to bottom, with the
    // base first and the total last.
    const Caso casos[] = {
        {{}, {"Base imponible", "IVA(21%)", "REC.(0%)", "RET.(0%)", "TOTAL"}},
        {{"chBase", "chImp1", "chImp2", "chRet"}, {"TOTAL"}},
        {{"chBase", "chImp1", "chImp2", "chRet", "chTTotal"}, {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.filas.join(u',').toStdString());
        oculta(k.ocultas);
        const std::vector<Op> ops = imprime();
        const auto lineas = de(ops, TipoOperacion::Linea);
        // Follows the list down: each printed row adds one line, and a hidden row adds nothing.
        double y = y0;
        for (int i = 0; i < k.filas.size(); ++i) {
            const bool total = k.filas[i] == QStringLiteral("TOTAL");
            // The total has a rule over the amount column alone, from 15 to 19 cm, and a quarter
            // of a line more before its text. It is the only rule in the list.
            if (total) {
                ASSERT_EQ(lineas.size(), 1u);
                EXPECT_NEAR(lineas[0].x, r - w, 1e-6);
                EXPECT_NEAR(lineas[0].x2, r, 1e-6);
                EXPECT_NEAR(lineas[0].y, y, 1e-6);
                y += 0.25 * h;
            }
            const Operacion* t = texto(ops, k.filas[i]);
            ASSERT_NE(t, nullptr) << k.filas[i].toStdString();
            // Captions align on the left, 4 cm and 1680 twips in from the table's right edge.
            EXPECT_NEAR(t->x, r - w - c, 1e-6);
            EXPECT_NEAR(t->y, y, 1e-6);
            EXPECT_TRUE(t->fuente.negrita);
            EXPECT_EQ(t->fuente.tamano, 12);
            y += h;
        }
        if (k.filas.isEmpty()) {
            EXPECT_TRUE(lineas.empty());
            for (const char* t : {"TOTAL", "121.00", "100.00"})
                EXPECT_EQ(texto(ops, t), nullptr);
            // Bold is left on, so the payment caption prints bold.
            const Operacion* pago = texto(ops, "Forma de pago:");
            ASSERT_NE(pago, nullptr);
            EXPECT_TRUE(pago->fuente.negrita);
        } else {
            const Operacion* total = texto(ops, "121.00");
            ASSERT_NE(total, nullptr);
            EXPECT_NEAR(total->x, r - 7 * 120, 1e-6);  // ends one blank short of the edge
            EXPECT_FALSE(total->fuente.negrita);
        }
    }
}

TEST_F(CierreImpresion, TextoDePagoConCobrosYVencimientos) {
    m_doc.formaPago = QStringLiteral("Contado");
    m_doc.cuenta = QStringLiteral("ES12 3456 7890");
    m_doc.calendario.cobros = {{QStringLiteral("01/05/2026"), QStringLiteral("Caja"), 50},
                               {QStringLiteral("02/05/2026"), QStringLiteral("Caja"), 20.5}};
    m_doc.calendario.vencimientos = {{QStringLiteral("01/06/2026"), 50.5}};
    struct Caso {
        documentos::Tipo tipo;
        QString esperado;
    };
    // Each entry is the date, the amount with two decimals and symbol, and a semicolon with
    // blanks, which also follow the last entry. The blanks are part of the expected text.
    const QString cobros = QStringLiteral("01/05/2026:  50.00€;     02/05/2026:  20.50€;     ");
    const QString vencimientos = QStringLiteral("\r\nVENCIMIENTOS    01/06/2026:  50.50€;     ");
    const QString soloMetodo = QStringLiteral("Contado\r\nES12 3456 7890");
    using documentos::Tipo;
    // Invoices and delivery notes show the calendar, under COBROS on the sales side and PAGOS on
    // the purchase side. The other four kinds print the method and account only, though the same
    // calendar is in the document. The account closes the text in all of them.
    const Caso casos[] = {
        {Tipo::Fact, "Contado\r\nCOBROS Y ENTREGAS A CUENTA    " + cobros + vencimientos + "\r\nES12 3456 7890"},
        {Tipo::Alb, "Contado\r\nCOBROS Y ENTREGAS A CUENTA    " + cobros + vencimientos + "\r\nES12 3456 7890"},
        {Tipo::Compras, "Contado\r\nPAGOS    " + cobros + vencimientos + "\r\nES12 3456 7890"},
        {Tipo::ACompra, "Contado\r\nPAGOS    " + cobros + vencimientos + "\r\nES12 3456 7890"},
        {Tipo::Pres, soloMetodo},
        {Tipo::Reps, soloMetodo},
        {Tipo::Ticket, soloMetodo},
        {Tipo::Ped, soloMetodo},
    };
    for (const Caso& c : casos) {
        m_doc.tipo = c.tipo;
        EXPECT_EQ(cierreImpresion::textoPago(m_doc), c.esperado) << documentos::codigo(c.tipo).toStdString();
    }

    // On paper: the method beside the caption, the rest hanging under it.
    m_doc.tipo = Tipo::Fact;
    const std::vector<Op> ops = imprime();
    const Operacion* rotulo = texto(ops, "Forma de pago:");
    ASSERT_NE(rotulo, nullptr);
    EXPECT_NEAR(rotulo->x, cm(1), 1e-6);
    EXPECT_NEAR(rotulo->y, cm(23), 1e-6);
    // The caption has 14 characters and one blank follows it: 15 × 100 twips from the left edge at
    // 1 cm.
    const double x = cm(1) + 15 * 100;  // in the base amount's font, Arial 10
    const Operacion* metodo = texto(ops, "Contado");
    ASSERT_NE(metodo, nullptr);
    EXPECT_NEAR(metodo->x, x, 1e-6);
    EXPECT_NEAR(metodo->y, cm(23), 1e-6);
    const Operacion* cuenta = texto(ops, "ES12 3456 7890");
    ASSERT_NE(cuenta, nullptr);
    EXPECT_NEAR(cuenta->x, x, 1e-6);
    // More than two lines lower, because the collections and the due dates stand between method
    // and account.
    EXPECT_GT(cuenta->y, metodo->y + 2 * 240);
    // The pieces are joined before searching, as a long paragraph may be drawn as several texts.
    EXPECT_TRUE(textos(ops).join(u' ').contains(QStringLiteral("VENCIMIENTOS")));
}

TEST_F(CierreImpresion, CuentaSolaYObservaciones) {
    m_doc.cuenta = QStringLiteral("ES12 3456 7890");
    m_doc.observaciones = QStringLiteral("Primera línea\r\nSegunda línea");
    // Without a method or calendar the account comes first, with no empty line before it; that is
    // why it prints beside the caption below.
    EXPECT_EQ(cierreImpresion::textoPago(m_doc), QStringLiteral("ES12 3456 7890"));
    const std::vector<Op> ops = imprime();
    const Operacion* cuenta = texto(ops, "ES12 3456 7890");
    ASSERT_NE(cuenta, nullptr);
    EXPECT_NEAR(cuenta->y, cm(23), 1e-6);  // on the caption's line
    EXPECT_NEAR(cuenta->x, cm(1) + 15 * 100, 1e-6);
    // Remarks: caption in its element (bold by default), text without bold.
    const Operacion* rotulo = texto(ops, "Observaciones:");
    ASSERT_NE(rotulo, nullptr);
    EXPECT_TRUE(rotulo->fuente.negrita);
    const Operacion* l1 = texto(ops, "Primera línea");
    const Operacion* l2 = texto(ops, "Segunda línea");
    ASSERT_NE(l1, nullptr);
    ASSERT_NE(l2, nullptr);
    EXPECT_FALSE(l1->fuente.negrita);
    EXPECT_NEAR(l1->x, cm(1) + 15 * 100, 1e-6);
    EXPECT_NEAR(l1->y, cm(25), 1e-6);
    EXPECT_NEAR(l2->y, cm(25) + 240, 1e-6);
}

// Nothing is carried onto a sheet without the document's blocks: what
// passes the page bottom is cut there, a line whole, and the answer says
// what was left out.
TEST_F(CierreImpresion, AlPieDeLaPaginaSeCortaYSeDice) {
    // Checks a whole job: each operation is on the first page, and the lower edge of each text is
    // within the page's height, with a small margin for rounding.
    const auto unaPagina = [](const std::vector<Op>& ops) {
        for (const Op& o : ops) {
            EXPECT_EQ(o.pagina, 0) << o.op.texto.toStdString();
            if (o.op.tipo == TipoOperacion::Texto)
                EXPECT_LE(o.op.y + o.op.alto, cm(impresion::impresora().ScaleHeight()) + 1e-6)
                    << o.op.texto.toStdString() << ": no line is half drawn at the edge";
        }
    };
    // Twelve lines of 240 twips need about 5.1 cm. Starting at 27.5 cm they cannot all fit, yet
    // the first ones do.
    fija("txtObsIniY", "27.5");
    QStringList lineas;
    for (int i = 1; i <= 12; ++i)
        lineas << QStringLiteral("Línea %1").arg(i);
    m_doc.observaciones = lineas.join(QStringLiteral("\r\n"));
    cierreImpresion::Salida s;
    std::vector<Op> ops = imprime(&s);
    unaPagina(ops);
    int impresas = 0;
    // Counts the lines really drawn; the notice must name exactly the rest, so paper and message
    // are held to the same number.
    for (const QString& l : lineas)
        impresas += texto(ops, l) != nullptr;
    EXPECT_GT(impresas, 0);
    EXPECT_LT(impresas, 12);
    EXPECT_NE(texto(ops, QStringLiteral("Línea 1")), nullptr) << "the text is cut from its end";
    EXPECT_EQ(s.aviso, QStringLiteral("No cabe en la página todo el texto de las observaciones: se ha cortado al pie "
                                      "y faltan %1 líneas. Revise el diseño de impresión.")
                           .arg(12 - impresas));

    // Cells laid out past the bottom cannot move: the answer says so.
    fija("txtObsIniY", "25");
    m_doc.observaciones.clear();
    // The table now ends at 8 + 20 = 28 cm, too low for the cells that hang from its foot.
    fija("txtLinAlto", "20");
    ops = imprime(&s);
    EXPECT_EQ(s.aviso, cierreImpresion::kNoCabe);
    unaPagina(ops);

    // The list one under another keeps the rows that fit and says the rest
    // did not.
    fija("txtLinAlto", "19");
    // With a height of 19 the table ends at 27 cm. The base row, one line under it, still fits,
    // but the tax row below it does not; the rows after a missing one are left out too, the total
    // included.
    vertical();
    ops = imprime(&s);
    EXPECT_EQ(s.aviso, cierreImpresion::kNoCabe);
    unaPagina(ops);
    const Operacion* base = texto(ops, QStringLiteral("Base imponible"));
    ASSERT_NE(base, nullptr);
    EXPECT_NEAR(base->y, cm(27) + 288, 1e-6);
    EXPECT_NE(texto(ops, QStringLiteral("100.00")), nullptr);
    EXPECT_EQ(texto(ops, QStringLiteral("IVA(21%)")), nullptr);
    EXPECT_EQ(texto(ops, QStringLiteral("TOTAL")), nullptr);
}

TEST_F(CierreImpresion, FacturaEnPdf) {
    // The text is read back with an external program, so the test is skipped where that is not
    // installed.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    estilo(2);
    m_doc.formaPago = QStringLiteral("Transferencia");
    m_doc.cuenta = QStringLiteral("ES12 3456 7890");
    m_doc.calendario.vencimientos = {{QStringLiteral("01/06/2026"), 121}};
    // Remarks longer than the room left are cut at the page's edge.
    QStringList obs{QStringLiteral("Gracias por su confianza.")};
    for (int i = 1; i <= 10; ++i)
        obs << QStringLiteral("Nota %1 de la garantía.").arg(i);
    m_doc.observaciones = obs.join(QStringLiteral("\r\n"));
    const QString ruta = prueba::ruta(QStringLiteral("cierre.pdf"));
    // Puts a printer that writes real files in place of the recorder and keeps the previous one.
    // For this reason imprime() cannot be used here, as it reads the recording.
    auto anterior = impresion::instalaImpresora(impresion::qtDePrueba());
    impresion::impresora().usaFicheroPdf(ruta);
    impresion::impresora().setScaleMode(impresion::Escala::Centimetros);
    const cierreImpresion::Salida s = cierreImpresion::Imprime_Finales({m_doc, m_d, 1, 18});
    EXPECT_TRUE(impresion::impresora().EndDoc());
    // Put back before the first ASSERT, which could leave the test early and with the wrong
    // printer installed.
    impresion::instalaImpresora(std::move(anterior));
    EXPECT_TRUE(s.aviso.contains(QStringLiteral("las observaciones"))) << s.aviso.toStdString();
    ASSERT_TRUE(QFile::exists(ruta));
    const QString texto = prueba::textoDePdf(pdftotext, ruta, "OSTREVANE_PDF_CIERRE");
    for (const char* t : {"Base imponible", "IVA(21%)", "100.00", "21.00", "121.00 €", "60.50 $", "Transferencia",
                          "VENCIMIENTOS", "01/06/2026:", "121.00€;", "ES12 3456 7890", "Gracias por su confianza."})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    // The remarks are cut from the end: the opening sentence is on the page and the last note is
    // not.
    EXPECT_FALSE(texto.contains(QStringLiteral("Nota 10 de la garantía."))) << texto.toStdString();
    // pdftotext closes each page with a form feed, so more than one would mean a second sheet.
    EXPECT_LE(texto.count(u'\f'), 1) << "one sheet: " << texto.toStdString();
}

}  // namespace
