// The output choice: what it lists and selects, and where printouts go
// once it is applied. No PDF printer is needed or asked for.

#include "tests/core/principal_prueba.h"

#include "platform/printer/impresora_actual.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/ui/dialogos_guion.h"

#include <QComboBox>

namespace {

using impresion::Destino;
using prueba::Principal;

QStringList entradas(QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}

struct CasoLista {
    const char* nombre;
    QStringList impresoras;
    QString actual;  // the current printer; "" none
    QStringList instaladasAlRellenar;  // when not empty, the list changes after choosing `actual`
    int seleccion;
};

class Rellena : public Principal, public ::testing::WithParamInterface<CasoLista> {};

TEST_P(Rellena, ListaLaSalidaYSeleccionaLaImpresoraActual) {
    const CasoLista& c = GetParam();
    impresion::ImpresoraDePrueba prueba;
    prueba.grabacion().fijaImpresoras(c.impresoras);
    if (!c.actual.isEmpty()) {
        ASSERT_TRUE(prueba.impresora().eligeImpresora(c.actual));
    }
    QStringList instaladas = c.impresoras;
    if (!c.instaladasAlRellenar.isEmpty()) {
        instaladas = c.instaladasAlRellenar;
        prueba.grabacion().fijaImpresoras(instaladas);
    }
    w().cmbImpresora()->addItem(QStringLiteral("de antes"));
    w().Rellena_Impresoras();
    EXPECT_EQ(entradas(w().cmbImpresora()), QStringList({"Vista Previa", "Generar fichero PDF"}) + instaladas);
    EXPECT_EQ(w().cmbImpresora()->currentIndex(), c.seleccion);
    // What the choice shows is where a printout that takes the printer as
    // it is goes.
    EXPECT_EQ(impresion::impresora().destino(), c.seleccion == 0 ? Destino::VistaPrevia : Destino::Impresora);
}

INSTANTIATE_TEST_SUITE_P(
    Salida, Rellena,
    ::testing::Values(
        CasoLista{"SinImpresoras", {}, "", {}, 0},
        CasoLista{"SinImpresoraActual", {"HP LaserJet", "Epson TM-T20"}, "", {}, 0},
        CasoLista{"LaActualPrimera", {"HP LaserJet", "Epson TM-T20"}, "HP LaserJet", {}, 2},
        CasoLista{"LaElegida", {"HP LaserJet", "Epson TM-T20"}, "Epson TM-T20", {}, 3},
        CasoLista{"NombreRepetidoLaUltima", {"HP", "Epson", "HP"}, "HP", {}, 4},
        // A PDF printer by default is selected by its name, not as preview.
        CasoLista{"PdfPredeterminada", {"Microsoft Print to PDF", "HP"}, "Microsoft Print to PDF", {}, 2},
        CasoLista{"LaActualYaNoEsta", {"HP", "Epson"}, "Epson", {"HP", "Brother"}, 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoFija {
    const char* nombre;
    int posicion;                 // selected after filling; -1 none
    QStringList instaladasDespues;  // printers after the choice (empty: unchanged)
    Destino destino;
    const char* impresora;
};

class Fija : public Principal, public ::testing::WithParamInterface<CasoFija> {};

TEST_P(Fija, LaSalidaElegidaEsElDestino) {
    const CasoFija& c = GetParam();
    impresion::ImpresoraDePrueba prueba;
    prueba.grabacion().fijaImpresoras({"HP", "PDF24", "Epson"}, "HP");
    ASSERT_TRUE(prueba.impresora().eligeImpresora("HP"));
    // Something chosen before, to see that an unmet choice keeps it.
    prueba.impresora().usaVistaPrevia();
    w().Rellena_Impresoras();
    w().cmbImpresora()->setCurrentIndex(c.posicion);
    if (!c.instaladasDespues.isEmpty()) prueba.grabacion().fijaImpresoras(c.instaladasDespues);
    w().Fija_Impresora();
    EXPECT_EQ(impresion::impresora().destino(), c.destino);
    EXPECT_EQ(impresion::impresora().DeviceName(), QString::fromUtf8(c.impresora));
    EXPECT_TRUE(impresion::impresora().rutaPdf().isEmpty());
    // No question about PDF printers, no message.
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Salida, Fija,
    ::testing::Values(CasoFija{"VistaPrevia", 0, {}, Destino::VistaPrevia, "HP"},
                      CasoFija{"FicheroPdf", 1, {}, Destino::FicheroPdf, "HP"},
                      CasoFija{"UnaImpresoraPdfEsUnaImpresora", 3, {}, Destino::Impresora, "PDF24"},
                      CasoFija{"Impresora", 4, {}, Destino::Impresora, "Epson"},
                      CasoFija{"LaElegidaDesaparecio", 4, {"HP", "PDF24"}, Destino::VistaPrevia, "HP"},
                      CasoFija{"NadaSeleccionado", -1, {}, Destino::VistaPrevia, "HP"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Principal, ElegirNoCambiaNadaHastaFijar) {
    impresion::ImpresoraDePrueba prueba;
    prueba.grabacion().fijaImpresoras({"HP", "Epson"}, "HP");
    ASSERT_TRUE(prueba.impresora().eligeImpresora("HP"));
    w().Rellena_Impresoras();
    w().cmbImpresora()->setCurrentIndex(3);
    EXPECT_EQ(impresion::impresora().DeviceName(), QStringLiteral("HP"));
    w().Fija_Impresora();
    EXPECT_EQ(impresion::impresora().DeviceName(), QStringLiteral("Epson"));
    // Back to the preview and to a printer again.
    w().cmbImpresora()->setCurrentIndex(0);
    w().Fija_Impresora();
    EXPECT_EQ(impresion::impresora().destino(), Destino::VistaPrevia);
    w().cmbImpresora()->setCurrentIndex(2);
    w().Fija_Impresora();
    EXPECT_EQ(impresion::impresora().destino(), Destino::Impresora);
    EXPECT_EQ(impresion::impresora().DeviceName(), QStringLiteral("HP"));
}

// A printout after "Generar fichero PDF" reaches the backend as a PDF
// document, and one after "Vista Previa" as a preview.
TEST_F(Principal, LaImpresionVaAlDestinoElegido) {
    impresion::ImpresoraDePrueba prueba;
    prueba.grabacion().fijaImpresoras({"HP"});
    w().Rellena_Impresoras();
    for (int posicion : {1, 0, 2}) {
        w().cmbImpresora()->setCurrentIndex(posicion);
        w().Fija_Impresora();
        impresion::impresora().Print(QStringLiteral("Hola"));
        EXPECT_TRUE(impresion::impresora().EndDoc());
    }
    const auto& docs = prueba.grabacion().documentos();
    ASSERT_EQ(docs.size(), 3u);
    EXPECT_EQ(docs[0].destino, Destino::FicheroPdf);
    EXPECT_EQ(docs[1].destino, Destino::VistaPrevia);
    EXPECT_EQ(docs[2].destino, Destino::Impresora);
    EXPECT_EQ(docs[2].impresora, QStringLiteral("HP"));
}

}  // namespace
