// The printed receipt on the recording printer: its bands and boxes, the
// 11.4-line advance, the payer's town line, number 0 and a negative
// amount, a payer who is no client, the issuer's whole lines.

#include "tests/money/recibos_prueba.h"

#include "money/recibos/ajustes_recibos.h"
#include "money/recibos/impresion_recibo.h"
#include "platform/printer/impresora_actual.h"
#include "platform/printer/impresora_prueba.h"

namespace {

// These tests print one receipt through Imprime_Recibo onto a recording printer and then check
// what was drawn. Each printing test creates the recorder first, prints, closes the document with
// EndDoc, and only then reads the last recorded document through the helpers. The helpers turn
// drawing operations into a list of texts, or find a single text so its position can be compared.
// A last test needs no printer and checks how typed fields become receipt values.
class ReciboImpreso : public prueba::Recibos {
protected:
    // The texts printed, in order.
    static QStringList textos(const impresion::DispositivoGrabacion& g) {
        QStringList r;
        for (const impresion::Pagina& p : g.documentos().back().paginas)
            for (const impresion::Operacion& o : p.operaciones)
                if (o.tipo == impresion::TipoOperacion::Texto)
                    r.append(o.texto.endsWith(u' ') ? o.texto.chopped(1) : o.texto);  // wrapped words keep a blank
        return r;
    }
    // Looks at the first page only and compares the text exactly, without dropping a trailing
    // blank as textos does. The result is null when nothing matches, so check it before
    // dereferencing.
    static const impresion::Operacion* texto(const impresion::DispositivoGrabacion& g, const QString& t) {
        for (const impresion::Operacion& o : g.documentos().back().paginas.front().operaciones)
            if (o.tipo == impresion::TipoOperacion::Texto && o.texto == t)
                return &o;
        return nullptr;
    }
    // Measures on the current printer, so the recorder must already exist when this is called. It
    // leaves Arial 10 bold selected.
    static double alturaTitulo() {
        impresion::Impresora& imp = impresion::impresora();
        imp.setFontName("Arial");
        imp.setFontSize(10);
        imp.setFontBold(true);
        return imp.TextHeight();
    }
    static recibos::Valores valores() {
        recibos::Valores v;
        v.Numero = 31;
        v.Localidad = "Alcalá de Henares";
        v.Importe = 121.5;
        v.Expedicion = "10/05/2026";
        v.Vencimiento = "30/06/2026";
        v.Concepto = "Factura Nº: 7";
        v.Cuenta = "ES12 3456";
        v.Pagador = "Ana López";
        return v;
    }
};

TEST_F(ReciboImpreso, BandasAvanceYBloques) {
    cliente("Ana López", QVariant(), "C/ Real, 3", "", "28801", "Madrid");
    // The "Alcalá" saved here is not among the expected texts: the town printed is the one in
    // valores(). The two issuer lines come out whole, commas included.
    ASSERT_TRUE((recibos::Ajustes{"Alcalá", {"Electro Pérez, S.L.", "C/ Mayor, 5"}}.guarda()));
    impresion::ImpresoraDePrueba prueba;
    const double h = alturaTitulo();
    double posicion = 500;
    recibos::Imprime_Recibo(posicion, valores());
    EXPECT_TRUE(prueba.impresora().EndDoc());
    // Imprime_Recibo moves the position it is given: with a title height of 200 it would go from
    // 500 to 2780.
    EXPECT_DOUBLE_EQ(posicion, 500 + 11.4 * h);
    const QStringList t = textos(prueba.grabacion());
    EXPECT_EQ(t, (QStringList{"Número", "31", "Localidad de Expedición", "Alcalá de Henares", "Importe", "121.50",
                              "Fecha de Expedición", "10/05/2026", "Fecha de Vencimiento", "30/06/2026",
                              "C O N C E P T O", "Factura Nº: 7", "Cuenta", "ES12 3456",
                              "Nombre y Domicilio del Pagador", "Ana López", "C/ Real, 3",
                              // an empty town (not Null) still leads with its separator
                              " - 28801 Madrid", "Nombre y Domicilio del Expedidor", "Electro Pérez, S.L.",
                              "C/ Mayor, 5"}));
    // Seven shaded bands, each outlined.
    int bandas = 0;
    for (const impresion::Operacion& o : prueba.grabacion().documentos().back().paginas.front().operaciones)
        if (o.tipo == impresion::TipoOperacion::CajaLlena && o.color == 0xC0C0C0)
            ++bandas;
    EXPECT_EQ(bandas, 7);
    // The payer's and the issuer's titles share the line under the boxes.
    ASSERT_TRUE(texto(prueba.grabacion(), "Nombre y Domicilio del Pagador"));
    // The position handed back is the top of these two titles, so the name and address blocks
    // still lie below it.
    EXPECT_DOUBLE_EQ(texto(prueba.grabacion(), "Nombre y Domicilio del Pagador")->y, posicion);
    EXPECT_DOUBLE_EQ(texto(prueba.grabacion(), "Nombre y Domicilio del Expedidor")->y, posicion);
}

TEST_F(ReciboImpreso, ValoresQueNoSeImprimen) {
    struct Caso {
        qint64 numero;
        double importe;
        const char* pagador;
        QStringList faltan;
        QStringList estan;
    } casos[] = {
        {0, 5, "Ana López", {"0"}, {"5.00"}},
        {-4, -5, "Ana López", {"-5.00"}, {"-4"}},
        {1, 0, "Nadie Conocido", {}, {"0.00", "Nadie Conocido"}},  // the typed name of a payer who is no client
    };
    for (const Caso& c : casos) {
        // A new recorder for each case keeps the last document that of this case alone.
        impresion::ImpresoraDePrueba prueba;
        recibos::Valores v = valores();
        v.Numero = c.numero;
        v.Importe = c.importe;
        v.Pagador = QString::fromUtf8(c.pagador);
        double posicion = 500;
        recibos::Imprime_Recibo(posicion, v);
        EXPECT_TRUE(prueba.impresora().EndDoc());
        const QStringList t = textos(prueba.grabacion());
        for (const QString& f : c.faltan)
            EXPECT_FALSE(t.contains(f)) << f.toStdString();
        for (const QString& e : c.estan)
            EXPECT_TRUE(t.contains(e)) << e.toStdString();
    }
}

TEST(ValoresImpresos, LaCajaDelImporteConComa) {
    const recibos::Valores v = recibos::valoresDe(recibos::Tecleado{"12.5", "", "12,50", "", "", "", "", ""});
    EXPECT_EQ(v.Importe, 12.5);
    // 12.5 lies midway between 12 and 13; rounding halves up would give 13.
    EXPECT_EQ(v.Numero, 12) << "halves to the even one";
    // An amount that is no number becomes 0 instead of failing.
    EXPECT_EQ(recibos::valoresDe(recibos::Tecleado{"7x", "", "abc", "", "", "", "", ""}).Importe, 0);
}

}  // namespace
