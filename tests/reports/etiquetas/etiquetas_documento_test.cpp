// The document window's labels button: the label window on the open
// document's lines, its units as the quantities.

#include "tests/documents/universal_prueba.h"

#include "core/datos/aperturas.h"
#include "documents/ventana/finales_universal.h"
#include "reports/etiquetas/aperturas_etiquetas.h"
#include "reports/etiquetas/frmEtiquetas.h"

#include <QPushButton>

namespace {

// Fills two lines into the document held in the window's shared state, clicks the labels button
// and reads the rows of the label window it opens. The openings have to be registered before the
// click, and the teardown clears them so that no later test inherits them.
class EtiquetasDocumento : public prueba::Universal {
protected:
    void TearDown() override {
        aperturas::borraTodo();
        prueba::Universal::TearDown();
    }
};

TEST_F(EtiquetasDocumento, ElBotonDeEtiquetasDeLaVentanaDeDocumentos) {
    aperturasEtiquetas::registraAperturasEtiquetas();
    frmUniversal& w = abre(documentos::Tipo::Fact);
    QList<documentos::LineaArticulo>& lineas = frmUniversal::estado().documento.lineas;
    lineas.resize(2);
    lineas[0].codigo = QStringLiteral("P1");
    lineas[0].concepto = QStringLiteral("Plancha");
    lineas[0].unidades = QStringLiteral("3");
    lineas[1].codigo = QStringLiteral("S1");
    lineas[1].concepto = QStringLiteral("Secador");
    lineas[1].unidades = QStringLiteral("1,5");
    QPushButton* b = w.finales().Command12;
    ASSERT_TRUE(b->isEnabled());
    b->click();
    frmEtiquetas* e = frmEtiquetas::abierta();
    ASSERT_NE(e, nullptr);
    // Units travel as text, so 1,5 arrives with its comma and fraction and is not turned into a
    // whole number of labels here.
    EXPECT_EQ(e->filas(), (QList<filasEtiquetas::Fila>{{"P1", "Plancha", "3"}, {"S1", "Secador", "1,5"}}));
}

}  // namespace
