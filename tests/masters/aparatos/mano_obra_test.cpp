// The labour types: their file (numbering, the save by name with its
// overwrite question, the delete), the prices that follow the one left,
// the locator's literal filter, and the card as the user types into it.

#include "tests/core/cajas_prueba.h"
#include "tests/masters/mano_obra_prueba.h"

#include "core/datos/aperturas.h"
#include "masters/aparatos/aperturas_mano_obra.h"
#include "masters/aparatos/frmLocMObra.h"
#include "masters/aparatos/frmObra.h"
#include "masters/aparatos/localizador_mano_obra.h"
#include "masters/aparatos/mano_obra.h"
#include "masters/aparatos/precios_mano_obra.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos_guion.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

namespace {

using prueba::FicheroManoObra;

class TiposManoObra : public FicheroManoObra {};

// Builds a consistent set of prices: the second currency is half the first and the tax is 21%, so
// 25 gives 25, 12.5, 30.25 and 15.125. The order here is both net prices, then both taxed ones,
// while manoObra::Cajas pairs each net price with its taxed one.
manoObra::Valores valores(const QString& nombre, double p1) {
    return {nombre, p1, p1 / 2, p1 * 1.21, p1 / 2 * 1.21};
}

TEST_F(TiposManoObra, LosIdentificadoresSiguenAlMayor) {
    EXPECT_EQ(manoObra::Siguiente_ID().id, 1) << "an empty table";
    // The ID -1 stands for a new card; guarda chooses the number and returns it in g.id.
    manoObra::Guardado g = manoObra::guarda(valores(QStringLiteral("Revisión"), 25), -1);
    ASSERT_TRUE(g.ok()) << g.resultado.completo().toStdString();
    EXPECT_EQ(g.id, 1);
    EXPECT_EQ(manoObra::guarda(valores(QStringLiteral("Montaje"), 30), -1).id, 2);
    // The next ID is the highest stored plus one, so deleting the last row frees its number and a
    // later labour type can get the same ID.
    ASSERT_TRUE(manoObra::elimina(2).ok);
    EXPECT_EQ(manoObra::guarda(valores(QStringLiteral("Limpieza"), 10), -1).id, 2) << "the deleted highest ID again";
    // guarda stores the prices as given: 15.125 keeps its third decimal here, while the card's
    // boxes round it to 15.13.
    EXPECT_EQ(filas(), (QStringList{"1|Revisión|25.0|12.5|30.25|15.125", "2|Limpieza|10.0|5.0|12.1|6.05"}));
}

TEST_F(TiposManoObra, ElNombreDecideQueFilaSeEscribe) {
    tipo(1, QStringLiteral("Revisión"), 25, 12.5);
    tipo(5, QStringLiteral("O'Brien"), 40, 20);

    // Unchanged: the same row under the same ID, without a question.
    manoObra::Guardado g = manoObra::guarda(valores(QStringLiteral("Revisión"), 26), 1);
    EXPECT_TRUE(g.ok());
    EXPECT_EQ(g.id, 1);
    // Renamed to a new name: the same row, the next free ID.
    g = manoObra::guarda(valores(QStringLiteral("Revisión completa"), 26), 1);
    // Renaming changes the ID: the highest stored is 5, so row 1 becomes 6 and the old ID no
    // longer exists. A caller has to go on with g.id, not with the ID it passed in.
    EXPECT_EQ(g.id, 6);
    EXPECT_EQ(filas(), (QStringList{"5|O'Brien|40.0|20.0|48.4|24.2", "6|Revisión completa|26.0|13.0|31.46|15.73"}));

    // A new card with a stored name (a quote in it, another case) asks;
    // the answer No writes nothing.
    g = manoObra::guarda(valores(QStringLiteral("o'brien"), 1), -1);
    EXPECT_EQ(g.aviso, manoObra::Aviso::NombreExistente);
    EXPECT_EQ(filas().size(), 2);
    // The third argument is the answer Yes. The save then lands on the row that owns the name, so
    // the result is ID 5 and not a new number.
    g = manoObra::guarda(valores(QStringLiteral("o'brien"), 1), -1, true);
    EXPECT_EQ(g.id, 5);
    // Another labour type renamed to it asks too; Yes overwrites that one.
    EXPECT_EQ(manoObra::guarda(valores(QStringLiteral("O'BRIEN"), 2), 6).aviso, manoObra::Aviso::NombreExistente);
    EXPECT_EQ(manoObra::guarda(valores(QStringLiteral("O'BRIEN"), 2), 6, true).id, 5);
    EXPECT_EQ(filas(), (QStringList{"5|O'BRIEN|2.0|1.0|2.42|1.21", "6|Revisión completa|26.0|13.0|31.46|15.73"}))
        << "the card's own labour type stays as it was";

    // Only a name with no characters is refused. The single blank below is not trimmed away and
    // takes ID 7.
    EXPECT_EQ(manoObra::guarda(valores(QString(), 1), -1).aviso, manoObra::Aviso::NombreVacio);
    EXPECT_TRUE(manoObra::guarda(valores(QStringLiteral(" "), 1), -1).ok()) << "a name of blanks is a name";
    // A card whose row was deleted meanwhile writes a new one.
    ASSERT_TRUE(manoObra::elimina(6).ok);
    // The ID 6 the card still holds is not used again: the row is gone, so the save counts as new
    // and takes the highest plus one, 7 + 1.
    EXPECT_EQ(manoObra::guarda(valores(QStringLiteral("Revisión completa"), 3), 6).id, 8) << "after the blank name's 7";
}

TEST_F(TiposManoObra, NombresYPrecioPorHoraDeLaMonedaDeTrabajo) {
    tipo(2, QStringLiteral("Revisión"), 25, 12.5);
    tipo(1, QStringLiteral("PREVIA"), 10, 5);
    EXPECT_EQ(manoObra::nombres(), (QStringList{"PREVIA", "Revisión"}));
    // The second argument picks the currency, "1" for 25 and "2" for 12.5. The name is matched
    // without regard to case but as a whole, so "Revis" finds no price.
    EXPECT_EQ(manoObra::precioHora(QStringLiteral("revisión"), QStringLiteral("1")), 25.0);
    EXPECT_EQ(manoObra::precioHora(QStringLiteral("Revisión"), QStringLiteral("2")), 12.5);
    EXPECT_FALSE(manoObra::precioHora(QStringLiteral("Revis"), QStringLiteral("1")));
}

TEST(PreciosManoObra, ElPrecioDejadoDaLosOtrosTres) {
    // One box left by the user and what the four should show afterwards. cambio is how many units
    // of currency 1 make one of currency 2, and Cajas runs net 1, taxed 1, net 2, taxed 2.
    struct Caso {
        manoObra::Caja dejada;
        manoObra::Cajas antes;
        double cambio;
        manoObra::Cajas despues;
    };
    using manoObra::Caja;
    // Taxed price 121 left at rate 2: 121 / 1.21 = 100.00, 100 / 2 = 50.00, 50 x 1.21 = 60.50. The
    // box left keeps its text as typed ("121", "12.5"); the computed ones get two decimals, with
    // 15.125 going up to 15.13. Rate 0 must not be divided by, so only the pair of the box left is
    // worked out.
    const Caso casos[] = {
        {Caja::PVP1Iva, {"", "121", "", ""}, 2, {"100.00", "121", "50.00", "60.50"}},
        {Caja::PVP1, {"25", "", "", ""}, 2, {"25", "30.25", "12.50", "15.13"}},
        {Caja::PVP2, {"", "", "12.5", ""}, 2, {"25.00", "30.25", "12.5", "15.13"}},
        {Caja::PVP2Iva, {"", "", "", "60.5"}, 2, {"100.00", "121.00", "50.00", "60.5"}},
        // Rate 0: the other currency keeps what it shows.
        {Caja::PVP1, {"25", "", "7", "8"}, 0, {"25", "30.25", "7", "8"}},
        {Caja::PVP2Iva, {"1", "2", "", "121"}, 0, {"1", "2", "100.00", "121"}},
        // A box without a leading number counts 0.
        {Caja::PVP1, {"abc", "9", "9", "9"}, 2, {"abc", "0.00", "0.00", "0.00"}},
    };
    // 1.21 is the tax as a factor, not as a percentage.
    for (const Caso& c : casos)
        EXPECT_EQ(manoObra::recalcula(c.dejada, c.antes, 1.21, c.cambio), c.despues)
            << c.antes.pvp1.toStdString() << "/" << c.antes.pvp1Iva.toStdString() << "/" << c.antes.pvp2.toStdString()
            << "/" << c.antes.pvp2Iva.toStdString();
}

// --- The locator --------------------------------------------------------------------

class LocalizadorManoObra : public FicheroManoObra {
protected:
    // Searches by name through the locator's real description and gives each hit as name, price
    // and ID, in name order. Cell 2, between price and ID, is left out.
    static QStringList busca(const QString& filtro) {
        // Asked for again on each call, so that a change of Moneda_Trabajo between two searches
        // can show in the prices.
        const localizador::Descripcion d = manoObraLocalizador::descripcion();
        db::Base v = ventas();
        localizador::Tabla t;
        const db::Resultado r = localizador::busca(v, d, {d.columnas, {filtro}, manoObraLocalizador::kOrdenNombre}, &t);
        // Without this check a search that failed would look like one that found nothing.
        EXPECT_TRUE(r.ok) << r.completo().toStdString();
        QStringList filas;
        for (int i = 0; i < t.filas(); ++i)
            filas << t.celda(i, 0) + u'|' + t.celda(i, 1) + u'|' + t.celda(i, 3);
        return filas;
    }
};

TEST_F(LocalizadorManoObra, ElFiltroEsLiteralYSinDistinguirMayusculas) {
    tipo(1, QStringLiteral("Revisión"), 25, 12.5);
    tipo(2, QStringLiteral("PREVIA"), 10, 5);
    tipo(3, QStringLiteral("Montaje 50%"), 30, 15);
    tipo(4, QStringLiteral("D'Oro"), 30, 15);
    EXPECT_EQ(busca(QString()), (QStringList{"D'Oro|30|4", "Montaje 50%|30|3", "PREVIA|10|2", "Revisión|25|1"}));
    // The filter matches anywhere in the name, not just at its start: "rev" is found inside PREVIA
    // as well as at the head of Revisión.
    EXPECT_EQ(busca(QStringLiteral("rev")), (QStringList{"PREVIA|10|2", "Revisión|25|1"}));
    EXPECT_EQ(busca(QStringLiteral("d'o")), QStringList{"D'Oro|30|4"});
    EXPECT_EQ(busca(QStringLiteral("%")), QStringList{"Montaje 50%|30|3"}) << "wildcards typed are literal";
    // No stored name has an asterisk in it, so a literal search finds nothing; as a wildcard it
    // would have brought all four rows.
    EXPECT_TRUE(busca(QStringLiteral("*")).isEmpty());
    Basico::Moneda_Trabajo = QStringLiteral("2");
    EXPECT_EQ(busca(QStringLiteral("rev")), (QStringList{"PREVIA|5|2", "Revisión|12,5|1"})) << "currency 2 prices";
}

TEST_F(LocalizadorManoObra, ElMenuAbreLocalizadorYFicha_YElBorradoPregunta) {
    tipo(1, QStringLiteral("Revisión"), 25, 12.5);
    tipo(2, QStringLiteral("PREVIA"), 10, 5);
    // Registered before the first call to aperturas::abre, which is given only the key of the
    // window to open.
    aperturasManoObra::registraAperturasManoObra();
    ASSERT_TRUE(aperturas::abre(aperturasManoObra::kLocalizaManoObra));
    frmLocMObra& loc = frmLocMObra::Abre();
    EXPECT_EQ(loc.windowTitle(), manoObraLocalizador::kTitulo);
    EXPECT_TRUE(loc.boton(localizador::Ventana::Boton::Exportar)->isHidden()) << "no export";
    Rejilla& r = loc.rejilla();
    // The header counts as a row: one header and two labour types.
    ASSERT_EQ(r.Rows(), 3);
    EXPECT_EQ(r.TextMatrix(0, 2), QStringLiteral("PVP"));
    EXPECT_EQ(r.TextMatrix(0, 3), QStringLiteral("PVP + Imp."));

    // Row 0 is the header, so this stands for no selection: Borra has to complain instead of
    // asking to delete.
    r.setRow(0);
    loc.Borra();
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("Ha de Seleccionar la Mano de Obra a Consultar.")));
    // The rows are in name order, so PREVIA comes first although its ID is 2.
    r.setRow(1);  // PREVIA
    // The question comes up inside Borra, so the scripted answer has to be set before the call.
    entorno::dialogos().responde(false);
    loc.Borra();
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("¿ Está seguro de eliminar el registro seleccionado ?")));
    EXPECT_EQ(filas().size(), 2);
    entorno::dialogos().responde(true);
    loc.Borra();
    EXPECT_EQ(filas(), QStringList{"1|Revisión|25.0|12.5|30.25|15.125"});
    // The grid is filled again after the delete, and Revisión has moved up to row 1. A row number
    // kept from before would now point elsewhere.
    ASSERT_EQ(r.Rows(), 2);
    EXPECT_EQ(r.TextMatrix(1, 1), QStringLiteral("Revisión"));

    r.setRow(1);
    loc.Abre_Ficha();
    frmObra* ficha = frmObra::abierta();
    ASSERT_NE(ficha, nullptr);
    EXPECT_EQ(ficha->ID_Actual, 1);
    EXPECT_EQ(prueba::caja(*ficha, "txtNombre")->text(), QStringLiteral("Revisión"));
    EXPECT_EQ(prueba::caja(*ficha, "txtPVPMon1")->text(), QStringLiteral("25"));
    // Loading shows the stored figure untouched; had it gone through the recalculation, this box
    // would read 15.13.
    EXPECT_EQ(prueba::caja(*ficha, "txtPVPMon2Iva")->text(), QStringLiteral("15.125")) << "as stored";
    EXPECT_TRUE(ficha->findChild<QPushButton*>(QStringLiteral("command6"))->isHidden());

    // The menu's card on the open one: a new card, the boxes as they stand.
    ASSERT_TRUE(aperturas::abre(aperturasManoObra::kAltaManoObra));
    EXPECT_EQ(frmObra::abierta(), ficha);
    // With ID -1 the next save counts as a new card. The name is still in its box, so saving it as
    // it stands would bring up the overwrite question.
    EXPECT_EQ(ficha->ID_Actual, -1);
    EXPECT_EQ(prueba::caja(*ficha, "txtNombre")->text(), QStringLiteral("Revisión"));
}

// --- The card ------------------------------------------------------------------------

class FichaManoObra : public FicheroManoObra {
protected:
    // Works on the card that is open and dereferences it unchecked, so frmObra::Nuevo() has to
    // come first.
    static QLineEdit* caja(const char* nombre) { return prueba::caja(*frmObra::abierta(), nombre); }
    // keyClick sends the key to the widget whether it has the focus or not. Moving the focus first
    // makes the previous box lose it, as it would for a user.
    static void enter(QWidget* w) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
    }
};

TEST_F(FichaManoObra, EnterEnElNombrePasaAlPrecio_YEnterEnUnPrecioGuardaUnaVez) {
    frmObra& f = frmObra::Nuevo();
    f.activateWindow();
    // QApplication::focusWidget() only answers for the active window; without this the focus
    // checks below would have nothing to compare.
    QApplication::setActiveWindow(f.window());
    prueba::reescribe(caja("txtNombre"), QStringLiteral("Revisión"));
    enter(caja("txtNombre"));
    EXPECT_EQ(QApplication::focusWidget(), caja("txtPVPMon1"));
    EXPECT_TRUE(filas().isEmpty()) << "Enter in the name box saves nothing";
    EXPECT_EQ(caja("txtNombre")->text(), QStringLiteral("Revisión"));

    prueba::reescribe(caja("txtPVPMon1"), QStringLiteral("25"));
    enter(caja("txtPVPMon1"));
    // The price is worked out on the way to the save: 25 / 2 = 12.5, 25 x 1.21 = 30.25, and 15.125
    // is rounded in its box to 15.13 before it is stored.
    EXPECT_EQ(filas(), QStringList{"1|Revisión|25.0|12.5|30.25|15.13"}) << "the price left counts before the save";
    // This is also what proves a single save: the first one blanks the card, so a second would
    // meet an empty name and bring up its message.
    EXPECT_TRUE(entorno::dialogos().llamadas().empty()) << entorno::dialogos().textos().join(u'|').toStdString();
    EXPECT_EQ(caja("txtNombre")->text(), QString()) << "blank for the next one";
    EXPECT_EQ(f.ID_Actual, -1);

    // The taxed price: 121 gives the other three; F6 saves.
    prueba::reescribe(caja("txtNombre"), QStringLiteral("Montaje"));
    // The recalculation runs when a price box is left, so the focus must be in this box before it
    // moves back to the name.
    caja("txtPVPMon1Iva")->setFocus();
    prueba::reescribe(caja("txtPVPMon1Iva"), QStringLiteral("121"));
    caja("txtNombre")->setFocus();
    EXPECT_EQ(f.cajas(), (manoObra::Cajas{"100.00", "121", "50.00", "60.50"}));
    f.teclaAceptar();
    EXPECT_EQ(filas().last(), QStringLiteral("2|Montaje|100.0|50.0|121.0|60.5"));

    // An empty name is refused with its message, nothing written.
    f.Graba();
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("No puede dejarse el nombre en blanco.")));
    EXPECT_EQ(filas().size(), 2);
}

TEST_F(FichaManoObra, ConLaMoneda2SeEditaSuFilaYSePreguntaAntesDeSobreescribir) {
    // Set before the card is created, since the working currency decides which row of prices it
    // shows.
    Basico::Moneda_Trabajo = QStringLiteral("2");
    tipo(1, QStringLiteral("Revisión"), 25, 12.5);
    frmObra& f = frmObra::Nuevo();
    QApplication::setActiveWindow(f.window());
    EXPECT_TRUE(caja("txtPVPMon1")->isHidden());
    EXPECT_FALSE(caja("txtPVPMon2")->isHidden());
    prueba::reescribe(caja("txtNombre"), QStringLiteral("revisión"));
    enter(caja("txtNombre"));
    EXPECT_EQ(QApplication::focusWidget(), caja("txtPVPMon2"));
    prueba::reescribe(caja("txtPVPMon2"), QStringLiteral("15"));
    entorno::dialogos().responde(false);
    // Enter in the price starts the save, and the name matches row 1 apart from its case. With No
    // as the answer the stored row keeps both its prices and its spelling.
    enter(caja("txtPVPMon2"));
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("Dicho Nombre ya existe, ¿ sobreescribir ?")));
    EXPECT_EQ(filas(), QStringList{"1|Revisión|25.0|12.5|30.25|15.125"});
    EXPECT_EQ(caja("txtNombre")->text(), QStringLiteral("revisión")) << "No keeps the card";
    entorno::dialogos().responde(true);
    f.Graba();
    // The price typed is in currency 2, so currency 1 is worked back from it: 15 x 2 = 30, then
    // 36.3 and 18.15 with tax. The row keeps ID 1 and takes the card's spelling of the name.
    EXPECT_EQ(filas(), QStringList{"1|revisión|30.0|15.0|36.3|18.15"});
}

TEST_F(FichaManoObra, ElGuardadoConvierteElPrecioTecleadoYRechazaElQueNoEsNumero) {
    frmObra& f = frmObra::Nuevo();
    QApplication::setActiveWindow(f.window());
    prueba::reescribe(caja("txtNombre"), QStringLiteral("Revisión"));
    // The focus stays in the name box while the keys go straight to the price, so the price box is
    // never left and Graba has to do the recalculation itself.
    caja("txtNombre")->setFocus();
    // Typed into the price without leaving it: the save still works out the other three.
    QTest::keyClicks(caja("txtPVPMon1"), QStringLiteral("25"));
    f.Graba();
    EXPECT_EQ(filas(), QStringList{"1|Revisión|25.0|12.5|30.25|15.13"});

    prueba::reescribe(caja("txtNombre"), QStringLiteral("Montaje"));
    caja("txtPVPMon1")->setText(QStringLiteral("abc"));
    // Forgets earlier dialogs, so that the comparison below proves exactly one message.
    entorno::dialogos().reinicia();
    f.Graba();
    EXPECT_EQ(entorno::dialogos().textos(), QStringList{QStringLiteral("El valor de «PVP moneda 1» no es un número válido.")});
    // The save leaves the user in the box to correct. recalcula counts "abc" as 0, so without this
    // refusal a mistyped price would be stored as zero.
    EXPECT_EQ(f.focusWidget(), caja("txtPVPMon1"));
    EXPECT_EQ(filas().size(), 1);
}

}  // namespace
