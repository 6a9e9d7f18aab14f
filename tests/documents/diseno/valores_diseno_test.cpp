// The designer's box values: where each box writes, how lines fill the
// boxes, and the save.

#include "documents/diseno/mapa_diseno.h"
#include "documents/diseno/valores_diseno.h"
#include "tests/documents/diseno_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace diseno;

// Checks how the designer's boxes and the lines of a layout table follow one another. A
// ValoresDiseno is made from a table, rellena() puts its lines into the boxes, fija() writes one
// box back into its line, and graba() stores the result for deFichero() to read again. The tables
// come from the shipped model, where n company lines and m acceptance lines shift what follows
// them, so an expected index holds only for the n and m of its case.
class ValoresDisenoPrueba : public prueba::Disenos {
protected:
    // A table with n = 3 and m = 2 and its boxes filled.
    static ValoresDiseno valores(int n = 3, int m = 2) {
        // The lines come from the table passed in, so no layout file has to exist under this name.
        // The name still matters, because the companion price file shares its base.
        ValoresDiseno v(QStringLiteral("ConfImpFact.ini"), prueba::tablaCon(n, m));
        v.rellena();
        return v;
    }
    // The records that differ between two tables.
    static QList<int> cambiadas(const LineasDiseno& a, const LineasDiseno& b) {
        // Records are numbered from 1 and the count is taken from the first table, so both need
        // the same n and m; extra lines at the end of the second would go unnoticed.
        QList<int> r;
        for (int i = 1; i <= a.Num_Lineas_Configuracion(); ++i)
            if (a.texto(i) != b.texto(i))
                r.append(i);
        return r;
    }
};

// The indexes move with the text lines before them: txtTitulo is n + 11 = 14, while Combo1, which
// also follows the acceptance texts, is n + m + 95 = 100. txtLogoAncho stays at 4 because it
// precedes the company lines.
TEST_F(ValoresDisenoPrueba, CadaCajaEscribeSuLineaConNTresYMDos) {
    struct Caso {
        const char* caja;
        const char* valor;
        int linea;
    };
    for (const Caso& c : {Caso{"txtEmpresaIniX", "7.7", 11}, Caso{"txtTitulo", "XX", 14}, Caso{"txtAveriaIniX", "7.7", 50},
                          Caso{"txtConformidadIniX", "7.7", 58}, Caso{"txtLinIniX", "7.7", 60},
                          Caso{"txtFPagoAncho", "7.7", 96}, Caso{"txtResMObra", "XX", 101}, Caso{"chBase", "1", 78},
                          Caso{"chAparato", "1", 47}, Caso{"txtLogoAncho", "7.7", 4}, Caso{"Combo1", "2", 100},
                          Caso{"optMostrarMObra", "0", 106}, Caso{"txtSep", "7.7", 75}}) {
        SCOPED_TRACE(c.caja);
        ValoresDiseno v = valores();
        // A copy taken after the fill, so that what rellena() completes by itself does not count
        // as a change made by the box.
        const LineasDiseno antes = v.tabla();
        v.fija(QLatin1String(c.caja), QLatin1String(c.valor));
        // The list must hold this one index. The value has to differ from the model's, or the list
        // would be empty, and a box that touched a second line would make it longer.
        EXPECT_EQ(cambiadas(antes, v.tabla()), QList<int>{c.linea});
        EXPECT_EQ(v.tabla().indiceDe(QLatin1String(c.caja)), c.linea);
    }
    // The five totals flags the document window reads, by name.
    const LineasDiseno t = prueba::tablaCon(3, 2);
    EXPECT_EQ(t.indiceDe(QStringLiteral("chTTotal")), 3 + 2 + 85);
    EXPECT_EQ(t.lineaDe(QStringLiteral("txtResBase")), QStringLiteral("Base imponible"));
    // An unknown name gives 0, which cannot be mistaken for a record because they start at 1.
    EXPECT_EQ(t.indiceDe(QStringLiteral("noExiste")), 0);
}

// The model's lines are already in their complete form, so filling the boxes must leave the table
// equal to a fresh one.
TEST_F(ValoresDisenoPrueba, RellenarNoCambiaElSentidoDelModelo) {
    ValoresDiseno v = valores(4, 0);
    EXPECT_EQ(v.tabla(), prueba::tablaCon(4, 0));
    EXPECT_EQ(v.texto(QStringLiteral("txtTitulo")), QStringLiteral("FACTURA"));
    // The company lines come back as one text joined by CR LF, with no break after the last.
    EXPECT_EQ(v.texto(QStringLiteral("txtEmpresa")), QStringLiteral("E1\r\nE2\r\nE3\r\nE4"));
    EXPECT_EQ(v.texto(QStringLiteral("txtResTfno")), QStringLiteral("Tfno.:"));
    EXPECT_TRUE(v.marcada(QStringLiteral("chTfno")));
    EXPECT_TRUE(v.marcada(QStringLiteral("chNombre")));
    EXPECT_TRUE(v.marcada(QStringLiteral("chRecCliente")));
    EXPECT_EQ(v.texto(QStringLiteral("txtResCli")), QStringLiteral("Cliente"));
    EXPECT_EQ(v.texto(QStringLiteral("txtResMat")), QStringLiteral("Accesorios entregados: "));
    EXPECT_EQ(v.texto(QStringLiteral("txtResPago")), QStringLiteral("Forma de pago:"));
    EXPECT_EQ(v.indice(QStringLiteral("Combo1")), 0);
    EXPECT_EQ(v.estilo(), QStringLiteral("Recuadros Sombreados"));
    EXPECT_EQ(v.indice(QStringLiteral("optMostrarMObra")), 1);
    EXPECT_FALSE(v.marcada(QStringLiteral("chPrecios")));
}

TEST_F(ValoresDisenoPrueba, LosValoresAntiguosSeCompletanAlRellenar) {
    struct Caso {
        int k;  // line of section 2 (index n + 10 + k)
        const char* linea;
        const char* caja1;
        const char* valor1;
        const char* caja2;
        const char* valor2;
        const char* queda;
    };
    // The sense of @ depends on the line. At k = 6 it marks an empty caption, so 13.5@ stays while
    // a bare 13.5 gains Tfno.:. At k = 7 it checks chTfno. At k = 14 it unchecks chNombre, but
    // only as the last character: 8.2@x counts as checked and is cut to 8.2.
    const Caso casos[] = {
        {2, "4", "txtTitIniX", "4", "txtTfnoIniX", "3.97", "4@3.97"},
        {2, "5.2@3.97", "txtTitIniX", "5.2", "txtTfnoIniX", "3.97", "5.2@3.97"},
        {2, "2.5&12", "txtTitIniX", "2.5", "txtTfnoIniX", "12", "2.5@12"},
        {3, "9", "txtTitIniY", "9", "txtTfnoIniY", "8.82", "9@8.82"},
        {6, "13.5", "txtNumeroIniX", "13.5", "txtResTfno", "Tfno.:", "13.5Tfno.:"},
        {6, "13.5@", "txtNumeroIniX", "13.5", "txtResTfno", "", "13.5@"},
        {7, "9.1@", "txtFechaIniX", "9.1", "chTfno", "1", "9.1@"},
        {7, "9.1", "txtFechaIniX", "9.1", "chTfno", "0", "9.1"},
        {14, "8.2@", "txtNombreIniY", "8.2", "chNombre", "0", "8.2@"},
        {14, "8.2@x", "txtNombreIniY", "8.2", "chNombre", "1", "8.2"},
        {21, "1Cliente:", "chRecCliente", "1", "txtResCli", "Cliente:", "1Cliente:"},
        {21, "0", "chRecCliente", "0", "txtResCli", "", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        LineasDiseno t = prueba::tablaCon(1, 0);
        t.fija(1 + 10 + c.k, QString::fromUtf8(c.linea));
        ValoresDiseno v(QStringLiteral("ConfImpFact.ini"), t);
        v.rellena();
        EXPECT_EQ(v.texto(QLatin1String(c.caja1)), QString::fromUtf8(c.valor1));
        EXPECT_EQ(v.texto(QLatin1String(c.caja2)), QString::fromUtf8(c.valor2));
        EXPECT_EQ(v.tabla().texto(1 + 10 + c.k), QString::fromUtf8(c.queda));
    }
}

TEST_F(ValoresDisenoPrueba, LineasQueRellenanDosCajas) {
    struct Caso {
        int i;  // index with n = 0, m = 0
        const char* linea;
        const char* caja1;
        const char* valor1;
        const char* caja2;
        const char* valor2;
        const char* queda;
    };
    const Caso casos[] = {
        {45, "Avería:", "txtResAveria", "Avería:", "txtResMat", "Accesorios entregados: ", "Avería:^Accesorios entregados: "},
        {45, "Fallo^Material:", "txtResAveria", "Fallo", "txtResMat", "Material:", "Fallo^Material:"},
        {91, "3.5", "txtFPagoAncho", "3.5", "txtResPago", "", "3.5"},  // the caption box stays as it was
        {91, "3.5*Pago:   ", "txtFPagoAncho", "3.5", "txtResPago", "Pago:", "3.5*Pago:   "},
        {2, "10", "chLogo", "1", "chHoja1", "0", "10"},
        {2, "01", "chLogo", "0", "chHoja1", "1", "01"},
        {2, "1", "chLogo", "1", "chHoja1", "0", "1"},
        {10, "Uno^Dos", "txtPie", "Uno\r\nDos", "txtTitulo", "FACTURA", "Uno^Dos"},
        {48, "2,5", "txtRepIniX", "2,5", "txtTitulo", "FACTURA", "2.5"},
        {95, "7", "Combo1", "-1", "txtTitulo", "FACTURA", "7"},
        {95, "3", "Combo1", "3", "txtTitulo", "FACTURA", "3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        LineasDiseno t = prueba::tablaCon(0, 0);
        t.fija(c.i, QString::fromUtf8(c.linea));
        ValoresDiseno v(QStringLiteral("ConfImpFact.ini"), t);
        v.rellena();
        EXPECT_EQ(v.texto(QLatin1String(c.caja1)), QString::fromUtf8(c.valor1));
        EXPECT_EQ(v.texto(QLatin1String(c.caja2)), QString::fromUtf8(c.valor2));
        // Box and line may differ after the fill: the blanks after Pago: are dropped from the box
        // only, and 2,5 stays in its box while the line becomes 2.5.
        EXPECT_EQ(v.tabla().texto(c.i), QString::fromUtf8(c.queda));
    }
}

// fija() combines the typed box with the present value of its partner, so either may be typed
// first: 1.2 and Nombre: give 1.2Nombre: in both orders.
TEST_F(ValoresDisenoPrueba, LoTecleadoSeEscribeEnLaFormaDeSuCaja) {
    struct Paso {
        const char* caja;
        const char* valor;
    };
    struct Caso {
        QList<Paso> pasos;
        int i;  // index with n = 3, m = 2
        const char* linea;
    };
    // A decimal comma becomes a point in some boxes only: 2,75 turns into 2.75 for txtLinAncho but
    // is kept for txtCifIniX and txtLogoAncho. txtFPagoAncho is stored as a number, so 4.50
    // becomes 4.5, 4,5 stops at the comma and gives 4, and a word gives 0. An emptied material
    // caption keeps its ^, which tells it from a line that lacks the caption.
    const Caso casos[] = {
        {{{"txtLinAncho", "2,75"}}, 61, "2.75"},
        {{{"txtCifIniX", "2,75"}}, 32, "2,75"},
        {{{"txtLogoAncho", "2,75"}}, 4, "2,75"},
        {{{"chNombre", "0"}, {"txtNombreIniY", "4,5"}}, 27, "4.5@"},
        {{{"chNombre", "1"}, {"txtNombreIniY", "4,5"}}, 27, "4.5"},
        {{{"txtResNombre", "Nombre:"}, {"txtNombreIniX", "1.2"}}, 23, "1.2Nombre:"},
        {{{"txtNombreIniX", "1.2"}, {"txtResNombre", "Nombre:"}}, 23, "1.2Nombre:"},
        {{{"txtTitIniX", "12.5"}, {"txtTfnoIniX", "4"}}, 15, "12.5@4"},
        {{{"txtTfnoIniX", "4"}, {"txtTitIniX", "12.5"}}, 15, "12.5@4"},
        {{{"txtNumeroIniX", "13.5"}, {"txtResTfno", ""}}, 19, "13.5@"},
        {{{"txtNumeroIniX", "13.5"}, {"txtResTfno", "Tfno.:"}}, 19, "13.5Tfno.:"},
        {{{"chTfno", "1"}, {"txtFechaIniX", "15"}}, 20, "15@"},
        {{{"chTfno", "0"}, {"txtFechaIniX", "15"}}, 20, "15"},
        {{{"chCif", "0"}, {"txtCifIniY", "7,5"}}, 33, "7,5@"},
        {{{"chRecCliente", "1"}, {"txtResCli", "Cliente:"}}, 34, "1Cliente:"},
        {{{"txtResCli", ""}, {"chRecCliente", "0"}}, 34, "0"},
        {{{"txtPie", "Uno\r\nDos"}}, 13, "Uno^Dos"},
        {{{"txtResPago", "F. Pago:"}, {"txtFPagoAncho", "4.50"}}, 96, "4.5*F. Pago:"},
        {{{"txtResPago", "F. Pago:"}, {"txtFPagoAncho", "4,5"}}, 96, "4*F. Pago:"},
        {{{"txtResPago", "F. Pago:"}, {"txtFPagoAncho", "ancho"}}, 96, "0*F. Pago:"},
        {{{"chHoja1", "0"}, {"chLogo", "1"}}, 2, "10"},
        {{{"txtResMat", ""}}, 48, "Avería:^"},
        {{{"txtResMat", "Mat.:"}, {"txtResAveria", "Fallo:"}}, 48, "Fallo:^Mat.:"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        // Fresh values for each case, because its steps build on one another and must not reach
        // the next case.
        ValoresDiseno v = valores();
        for (const Paso& p : c.pasos)
            v.fija(QLatin1String(p.caja), QString::fromUtf8(p.valor));
        EXPECT_EQ(v.tabla().texto(c.i), QString::fromUtf8(c.linea));
    }
}

// These two texts set n and m and so the place of later lines; fija() holds them back and the
// table stays as it was until graba(). The result of fija() tells whether to redraw, not whether
// the value was taken.
TEST_F(ValoresDisenoPrueba, LosTextosDeEmpresaYConformidadSoloCambianAlGrabar) {
    ValoresDiseno v = valores();
    const LineasDiseno antes = v.tabla();
    EXPECT_FALSE(v.fija(QStringLiteral("txtEmpresa"), QStringLiteral("Uno\r\nDos")));
    EXPECT_FALSE(v.fija(QStringLiteral("txtConformidad"), QString("")));
    EXPECT_EQ(v.tabla(), antes);
    EXPECT_FALSE(v.fija(QStringLiteral("txtResMObra"), QStringLiteral("Trabajo")));  // written, no redraw
    EXPECT_TRUE(v.fija(QStringLiteral("txtLinIniX"), QStringLiteral("2")));

    QString error;
    ASSERT_TRUE(v.graba(&error)) << error.toStdString();
    bool ok = false;
    // A separate object read from disk, so the checks see what was saved and not what v holds.
    // deFichero() returns with the boxes already filled.
    const ValoresDiseno otra = ValoresDiseno::deFichero(QStringLiteral("ConfImpFact.ini"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(otra.tabla().n(), 2);
    EXPECT_EQ(otra.tabla().m(), 0);
    EXPECT_EQ(otra.texto(QStringLiteral("txtEmpresa")), QStringLiteral("Uno\r\nDos"));
    EXPECT_EQ(otra.texto(QStringLiteral("txtResMObra")), QStringLiteral("Trabajo"));
    EXPECT_EQ(otra.texto(QStringLiteral("txtLinIniX")), QStringLiteral("2"));
}

// The maximum starts at 0, so empty and negative widths cannot win: -2 and -1 give 0, not -1.
TEST_F(ValoresDisenoPrueba, AnchoMaximoDeLosTotales) {
    struct Caso {
        QStringList anchos;
        double maximo;
    };
    for (const Caso& c : {Caso{{"2", "3.5", "", "-1", "3"}, 3.5}, Caso{{"", "", "", "", ""}, 0}, Caso{{"-2", "-1", "", "", ""}, 0}}) {
        ValoresDiseno v = valores();
        // k pairs widths with boxes in the order below, so a case needs five widths; a shorter
        // list would be read past its end.
        int k = 0;
        for (const char* caja : {"txtBaseAncho", "txtImp1Ancho", "txtImp2Ancho", "txtRetAncho", "txtTTotalAncho"})
            v.fija(QLatin1String(caja), c.anchos[k++]);
        EXPECT_DOUBLE_EQ(v.Devuelve_Maximo_Ancho_Finales(), c.maximo);
    }
}

// The first line of the companion sets chPrecios and the second chMostrarReferencia. Blanks around
// the digit are ignored, a 2 does not check the box, and a missing line or file leaves it
// unchecked.
TEST_F(ValoresDisenoPrueba, LosPreciosSalenDelCompanero) {
    struct Caso {
        const char* companero;
        bool sinPrecios, referencia;
    };
    for (const Caso& c : {Caso{nullptr, false, false}, Caso{" 1 \r\n 1 \r\n", true, true}, Caso{" 2 \r\n", false, false},
                          Caso{" 0 \r\n 1 \r\n", false, true}}) {
        SCOPED_TRACE(c.companero ? c.companero : "sin companero");
        // The folder lasts for the whole test, so the previous case's companion would otherwise
        // still be there for a case that needs none.
        QFile::remove(prueba::ruta(QStringLiteral("ConfImpFact.pre")));
        if (c.companero) {
            ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfImpFact.pre"), c.companero));
        }
        ValoresDiseno v = valores();
        EXPECT_EQ(v.marcada(QStringLiteral("chPrecios")), c.sinPrecios);
        EXPECT_EQ(v.marcada(QStringLiteral("chMostrarReferencia")), c.referencia);
    }
}

}  // namespace
