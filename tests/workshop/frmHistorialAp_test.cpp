// The repair history window: a serial number over the year databases there
// are, its check, F6, and its printout.

#include "tests/core/datos_prueba.h"

#include "core/datos/aperturas.h"
#include "core/datos/esquema_catalogo.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "workshop/aparatos/aperturas_aparatos.h"
#include "workshop/aparatos/frmHistorialAp.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// Fills two year databases with repair orders and checks what the history window finds, shows and
// prints. Today is fixed in 2026 and the 2025 file is left out, so a search has to pass over the
// gap. The window is opened by its menu command, the filters go into its boxes, and Localizar,
// Enter or F6 refills the grid that the tests read. The grid ends in a blank row, which counts in
// the expected rows.
class VentanaHistorial : public prueba::CarpetaDatos {
protected:
    void SetUp() override {
        prueba::CarpetaDatos::SetUp();
        // A fixed day keeps the range of years the same whenever the tests run.
        Basico::fijaHoy(QDate(2026, 6, 1));
        aperturasAparatos::registraAperturasAparatos();
        // Three years with the middle one's file missing.
        for (const char* f : {"2024.mdb", "2026.mdb"})
            prueba::creaBase(QString::fromUtf8(f), esquema::anoActual());
        // The orders are chosen for the edges: an apostrophe in client and serial number, the same
        // serial in lower case under another client, and an order with no serial at all.
        reparacion("2024.mdb", 7, "O'Brien", "X'1", QDate(2024, 3, 2), "No enciende");
        reparacion("2024.mdb", 8, "Ana", "Z9", QDate(2024, 5, 2), "Ruido");
        reparacion("2026.mdb", 3, "O'Brien", "X'1", QDate(2026, 2, 1), "No centrifuga");
        reparacion("2026.mdb", 4, "Otro", "x'1", QDate(2026, 2, 3), "Pierde agua");
        reparacion("2026.mdb", 5, "O'Brien", nullptr, QDate(2026, 2, 4), "Sin serie");
    }
    void TearDown() override {
        aperturas::borraTodo();
        prueba::CarpetaDatos::TearDown();
    }

    static void reparacion(const char* fichero, int numero, const char* cliente, const char* serie, const QDate& fecha,
                           const char* averia) {
        db::Base b = prueba::abre(QString::fromUtf8(fichero));
        // The values are bound, so the apostrophes need no escaping. A null serial pointer becomes
        // a database null and not an empty text.
        ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO GralReps (Numero, Cliente, NSerie, Fecha, Averia, Reparacion) "
                                             "VALUES (?, ?, ?, ?, ?, ?)"),
                              {numero, QString::fromUtf8(cliente), serie ? QVariant(QString::fromUtf8(serie)) : QVariant(),
                               fecha, QString::fromUtf8(averia), QStringLiteral("Cambio de bomba")}))
            << b.ultimoError().toStdString();
    }

    static frmHistorialAp& abre() {
        EXPECT_TRUE(aperturas::abre(QStringLiteral("mnuHistorialApa")));
        return ui::ventana<frmHistorialAp>();
    }
    // Joins columns 1 to 5 of every row below the headings. The blank last row is included and
    // reads "||||".
    static QStringList filas(const Rejilla& g) {
        QStringList r;
        for (int f = 1; f < g.Rows(); ++f) {
            QStringList c;
            for (int k = 1; k <= 5; ++k)
                c << g.TextMatrix(f, k);
            r << c.join(u'|');
        }
        return r;
    }
};

TEST_F(VentanaHistorial, UnaSerieEnTodosLosAnosQueHayElMasNuevoPrimero) {
    frmHistorialAp& w = abre();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Historial de Aparatos"));
    auto* serie = w.findChild<QLineEdit*>(QStringLiteral("txtSerie"));
    serie->setText(QStringLiteral("X'1"));
    QTest::keyClick(serie, Qt::Key_Return);
    // Years run from newest to oldest, but within 2026 the order of 1 February comes before that
    // of 3 February. Order 4 was stored as "x'1" and is found too, so case does not matter.
    EXPECT_EQ(filas(w.rejilla()),
              (QStringList{"01/02/2026|No centrifuga|Cambio de bomba|3|Rep", "03/02/2026|Pierde agua|Cambio de bomba|4|Rep",
                           "02/03/2024|No enciende|Cambio de bomba|7|Rep", "||||"}));
    const Rejilla& g = w.rejilla();
    EXPECT_EQ((QStringList{g.TextMatrix(0, 1), g.TextMatrix(0, 2), g.TextMatrix(0, 3), g.TextMatrix(0, 4)}),
              (QStringList{"Fecha", "Avería", "Reparación", "Núm."}));
    // The missing 2025 file is passed over without any message.
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());

    // With a client too: only that client's orders of the serial number.
    w.findChild<QComboBox*>(QStringLiteral("cmbClientes"))->setCurrentText(QStringLiteral("o'brien"));
    w.Localizar();
    // Orders 3 and 7 belong to this client, and the blank row makes three; order 4 has the serial
    // number but another client.
    EXPECT_EQ(filas(w.rejilla()).size(), 3);

    // The appliance locator's way in: the serial box replaced, the client kept.
    frmHistorialAp::Localiza_Serie(QStringLiteral("Z9"));
    // Z9 exists, but it is Ana's. Finding nothing but the blank row shows that the client typed
    // earlier still filters.
    EXPECT_EQ(filas(w.rejilla()), QStringList{"||||"});
}

TEST_F(VentanaHistorial, AmbasCajasVaciasAvisaYF6ListaTodo) {
    frmHistorialAp& w = abre();
    auto* serie = w.findChild<QLineEdit*>(QStringLiteral("txtSerie"));
    QTest::keyClick(serie, Qt::Key_Return);
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("Ha de introducir algún cliente o algún número de serie.")));
    EXPECT_FALSE(entorno::dialogos().de(ui::Clase::Pitido).empty());
    // Two rows are the headings and the blank one, so a refused search lists nothing.
    EXPECT_EQ(w.rejilla().Rows(), 2);

    QTest::keyClick(serie, Qt::Key_F6);  // every order with a serial number
    QStringList numeros;
    // Stops before the blank last row, which has no order number.
    for (int f = 1; f < w.rejilla().Rows() - 1; ++f)
        numeros << w.rejilla().TextMatrix(f, 4);
    // F6 needs no filter, yet order 5 stays out because it has no serial number. The 2026 orders
    // come first here as well.
    EXPECT_EQ(numeros, (QStringList{"3", "4", "7", "8"}));
}

TEST_F(VentanaHistorial, ImprimeSinFechaConLosFiltrosDados) {
    // The test printer is set up before anything is printed, and its dump is what the checks read.
    impresion::ImpresoraDePrueba prueba;
    frmHistorialAp& w = abre();
    w.findChild<QLineEdit*>(QStringLiteral("txtSerie"))->setText(QStringLiteral("X'1"));
    w.Localizar();
    w.Imprime_Historial();
    const QString todo = prueba.volcado().join(u'\n');
    // The repair text is looked for without its closing quote, so it also matches when more text
    // follows in the same string.
    for (const char* esperado : {"\"Ostrevane - Historial de Aparatos - Pág. 1\"", "\"N.Serie: \"", "\"X'1\"",
                                 "\"No enciende", "\"Núm.\""})
        EXPECT_TRUE(todo.contains(QString::fromUtf8(esperado))) << esperado << "\n" << todo.toStdString();
    // The client box was left empty, so its label must not be printed, whereas the serial number's
    // label is.
    EXPECT_FALSE(todo.contains(QStringLiteral("\"Cliente: \"")));
}

}  // namespace
