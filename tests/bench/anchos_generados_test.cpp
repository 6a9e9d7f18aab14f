// The widths a grid gives the columns of a generated shop's articles (codes,
// concepts, suppliers, stock figures, as the below-minimum list shows them):
// each column's measure, which lays out only the texts that can be the
// widest, needs exactly what the delegate measures for its widest text.

#include "bench/generador.h"

#include "tests/common/entorno_prueba.h"
#include "core/datos/bases.h"
#include "platform/db/base.h"
#include "platform/db/transaccion.h"
#include "platform/grid/rejilla.h"
#include "platform/vb/numeros.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(AnchosGenerados, CadaColumnaDeArticulosMideComoSuTextoMasAncho) {
    generador::usaCarpeta(entorno::carpetaPrueba());
    QString fallo;
    ASSERT_TRUE(generador::preparaCarpeta(1, &fallo)) << qPrintable(fallo);
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    {
        db::Transaccion tr(ventas);
        ASSERT_TRUE(generador::llenaProveedores(ventas, 40, &fallo)) << qPrintable(fallo);
        ASSERT_TRUE(generador::llenaArticulos(ventas, 1500, &fallo)) << qPrintable(fallo);
        ASSERT_TRUE(tr.commit().ok);
    }
    std::vector<QStringList> columnas(5);
    ASSERT_TRUE(ventas.paraCada(QStringLiteral("SELECT CBarras, Concepto, Proveedor, Existencias, E_Minimas FROM Arts "
                                               "ORDER BY Proveedor, CBarras LIMIT 1000"),
                                {}, [&](const db::Cursor& k) {
                                    for (int c = 0; c < 3; ++c)
                                        columnas[size_t(c)] << k.texto(c);
                                    for (int c = 3; c < 5; ++c)
                                        columnas[size_t(c)] << (k.esNulo(c) ? QString() : vb::CStr(k.real(c)));
                                }));
    ASSERT_EQ(columnas[0].size(), 1000);
    Rejilla una;
    una.setCols(2);
    una.setRows(2);
    for (const QStringList& textos : columnas) {
        int esperado = 0;
        for (const QString& t : textos) {
            // Alone, the first text of a column is always laid out.
            una.setTextMatrix(1, 1, t);
            esperado = std::max(esperado, una.anchoNecesario(1));
        }
        Rejilla g;
        g.setCols(2);
        g.setRows(1 + int(textos.size()));
        g.setColWidth(1, 15);
        for (int f = 0; f < int(textos.size()); ++f)
            g.setTextMatrix(f + 1, 1, textos[f]);
        EXPECT_EQ(g.anchoNecesario(1), esperado) << textos.first().toStdString();
        g.setColWidth(1, esperado - 1);
        EXPECT_TRUE(g.ajustaAnchos({1}));
        EXPECT_EQ(g.ColWidth(1), esperado);
    }
}

}  // namespace
