// The wiring of the folders against the menu table and the button bar.

#include "app/enlace.h"
#include "core/datos/aperturas.h"
#include "core/principal/arranque.h"
#include "core/principal/barra_botones.h"
#include "core/principal/menu_tabla.h"
#include "documents/ventana/frmUniversal.h"
#include "documents/agrupar/aperturas_agrupar.h"
#include "documents/numeracion/menu_numeracion.h"
#include "documents/localizador/pasar_documento.h"
#include "money/caja/aperturas_caja.h"
#include "masters/articulos/aperturas_localizador.h"
#include "masters/articulos/localizador_articulos.h"
#include "masters/clientes/localizador_clientes.h"
#include "masters/clientes/localizador_proveedores.h"
#include "masters/tecnicos/aperturas_tecnicos.h"
#include "masters/aparatos/receptor_aparato.h"
#include "workshop/aparatos/aperturas_aparatos.h"
#include "workshop/aparatos/localizador_aparatos.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Checks that the shared registry of window openers, filled by enlazaCarpetas, agrees with
// whatever looks up keys in it. Every test starts from a registry emptied and wired again. One
// test goes from the registered keys back to the menu entries, buttons and constants that can ask
// for them; the others go from known keys or a hook to what should be wired. Where a button is
// involved, its orden must equal the key found registered. The tests look keys up and do not run
// the openers.
class Enlace : public ::testing::Test {
protected:
    // The registry outlives a single test, so it is emptied first. A key left from elsewhere would
    // make existe() true without enlazaCarpetas having registered it.
    void SetUp() override {
        aperturas::borraTodo();
        enlace::enlazaCarpetas();
    }
    void TearDown() override { aperturas::borraTodo(); }
};

// Collects each order something can ask for, then requires every registered key to be among them.
// A key registered under a misspelt name fails here; an order that has no opener does not.
TEST_F(Enlace, CadaClaveRegistradaEsUnaOrdenDelMenuDeLaBarraODelArranque) {
    QSet<QString> ordenes;
    // An entry marked nuncaDisponible does not count as a user of its key, so a key with only such
    // an entry has to be inserted by hand below.
    for (const auto& e : menuPrincipal::tabla())
        if (e.tipo == menuPrincipal::TipoEntrada::Orden && !e.nuncaDisponible)
            ordenes.insert(e.claveOrden());
    for (const auto& b : barraBotones::botones())
        ordenes.insert(QString::fromUtf8(b.orden));
    // From here on the keys are asked for by code. A new key of this kind, named by neither the
    // menu table nor a button, needs its own insert or the last loop fails.
    for (const QString& k : {arranque::kAbreAsistente, arranque::kAbreMinimos, arranque::kAbreRevisiones,
                             arranque::kAbreAgenda, arranque::kAbreConsejo})
        ordenes.insert(k);
    // Windows of later folders that an earlier folder's window opens.
    ordenes.insert(receptorAparato::kAbreSeleccion);
    // The appliance locator's history button.
    ordenes.insert(aparatosLocalizador::kAbreHistorial);
    // The document window's repair-data and labour commands.
    ordenes.insert(frmUniversal::kAbreDatosReparacion);
    ordenes.insert(frmUniversal::kAbreManoObra);
    // Its "Pasar a".
    ordenes.insert(frmUniversal::kAbrePasar);
    // Its payments and maturities button.
    ordenes.insert(frmUniversal::kAbrePagos);
    // The ticket's accept: the end-of-sale dialog.
    ordenes.insert(frmUniversal::kAbreTicket);
    // The movements window's recompute of an open till closing.
    ordenes.insert(aperturasCaja::kRefrescaCierre);
    // The sales import, which no menu entry shows.
    ordenes.insert(aperturasAgrupar::kAbreImportacion);
    // The label window, from the article locator and the document window.
    ordenes.insert(articulosLocalizador::kAbreEtiquetas);
    ordenes.insert(frmUniversal::kAbreEtiquetas);
    // The client labels, from the client locator.
    ordenes.insert(clientesLocalizador::kAbreEtiquetas);
    // The column listings, from the locators' listing buttons.
    for (const QString& k : {articulosLocalizador::kAbreListado, clientesLocalizador::kAbreListado,
                             proveedoresLocalizador::kAbreListado, aperturasTecnicos::kListadoTecnicos})
        ordenes.insert(k);
    // The tickets' statistics: its menu entry is never available; the
    // ribbon opens it.
    ordenes.insert(QStringLiteral("mnuEstTicks"));

    // With no keys the loop below would pass without checking anything, so wiring that registers
    // nothing stops the test here.
    const QStringList claves = aperturas::claves();
    ASSERT_FALSE(claves.isEmpty());
    for (const QString& k : claves)
        EXPECT_TRUE(ordenes.contains(k)) << "registrada sin entrada que la use: " << k.toStdString();
}

TEST_F(Enlace, LasOrdenesQueElPrimerArranqueNecesitaEstanEnlazadas) {
    for (const QString& k : {arranque::kAbreConfGral, arranque::kAbreMonedas, arranque::kAbreImpuestos,
                             documentos::kMenuSeries, documentos::kMenuContadores})
        EXPECT_TRUE(aperturas::existe(k)) << k.toStdString();
}

// The first test accepts these two keys if they are registered but would also pass without them,
// so their presence is asserted here.
TEST_F(Enlace, LosDatosDeReparacionYLaManoDeObraDeLaVentanaDeDocumentos) {
    for (const QString& k : {frmUniversal::kAbreDatosReparacion, frmUniversal::kAbreManoObra})
        EXPECT_TRUE(aperturas::existe(k)) << k.toStdString();
}

TEST_F(Enlace, ElFinDeVentaDeTicketsYElCajon_DeLaVentanaElMenuYLaBarra) {
    for (const QString& k : {frmUniversal::kAbreTicket, QStringLiteral("mnuAbreCajon")})
        EXPECT_TRUE(aperturas::existe(k)) << k.toStdString();
    // The button reaches its opener only through the text of orden. The pointer is null when no
    // button has the name, hence the fatal check before it is read.
    const barraBotones::Boton* boton = barraBotones::buscaBoton(QStringLiteral("butCajon"));
    ASSERT_NE(boton, nullptr);
    EXPECT_EQ(QString::fromUtf8(boton->orden), QStringLiteral("mnuAbreCajon"));
}

// The menu's literal keys are checked beside the constants other callers use, so both routes to a
// window must be registered.
TEST_F(Enlace, LasRevisionesYElHistorialDeAparatos_DelMenuYDelArranque) {
    for (const QString& k : {QStringLiteral("mnuRevisiones"), QStringLiteral("mnuHistorialApa"), arranque::kAbreRevisiones,
                             aparatosLocalizador::kAbreHistorial})
        EXPECT_TRUE(aperturas::existe(k)) << k.toStdString();
}

TEST_F(Enlace, ElLocalizadorDeArticulosYLaActualizacionDePrecios_DelMenuYLaBarra) {
    for (const QString& k : {maestros::kAbreLocalizadorArticulos, maestros::kAbreActualizacionPrecios})
        EXPECT_TRUE(aperturas::existe(k)) << k.toStdString();
    const barraBotones::Boton* boton = barraBotones::buscaBoton(QStringLiteral("butLocArts"));
    ASSERT_NE(boton, nullptr);
    // Comparing with the constant checked above closes the chain from button to opener: a changed
    // key passes only if the button table follows it.
    EXPECT_EQ(QString::fromUtf8(boton->orden), maestros::kAbreLocalizadorArticulos);
}

TEST_F(Enlace, LasEtiquetas_DelMenuDelLocalizadorDeArticulosYDeLaVentanaDeDocumentos) {
    for (const QString& k : {QStringLiteral("mnuConfEts"), articulosLocalizador::kAbreEtiquetas, frmUniversal::kAbreEtiquetas,
                             clientesLocalizador::kAbreEtiquetas})
        EXPECT_TRUE(aperturas::existe(k)) << k.toStdString();
}

TEST_F(Enlace, ElLocalizadorDeAparatos_DelMenuYLaBarra) {
    EXPECT_TRUE(aperturas::existe(aperturasAparatos::kAbreLocalizador));
    EXPECT_TRUE(aperturas::existe(receptorAparato::kAbreSeleccion));
    const barraBotones::Boton* boton = barraBotones::buscaBoton(QStringLiteral("butTeclado"));
    ASSERT_NE(boton, nullptr);
    EXPECT_EQ(QString::fromUtf8(boton->orden), aperturasAparatos::kAbreLocalizador);
}

TEST_F(Enlace, PasarAUnReciboLlegaALaVentanaDeRecibos) {
    // This link is a hook in pasar::enganches(), not a key in aperturas, so the key tests cannot
    // see it. The conversion to bool tells whether a function is set without calling it.
    EXPECT_TRUE(bool(pasar::enganches().pasaARecibo));
}

}  // namespace
