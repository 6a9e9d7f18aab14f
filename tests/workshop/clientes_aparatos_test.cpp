// The client box of the revision list and of the repair history: its names,
// and the client locator handing its choice back to the window that asked.

#include "tests/masters/clientes_prueba.h"

#include "masters/clientes/frmLocClientes.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/ventanas.h"
#include "workshop/aparatos/frmAvsRevs.h"
#include "workshop/aparatos/frmHistorialAp.h"
#include "workshop/aparatos/frmRevisiones.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

// Three client records, two of them with names that differ only in case, and one appliance that
// belongs to the third client. The tests open the windows on this data and drive them through
// their child widgets, found by object name.
class ClientesDeAparatos : public prueba::FicheroClientes {
protected:
    void SetUp() override {
        FicheroClientes::SetUp();
        // Today is pinned so that the outcome does not depend on the day the tests run; the
        // appliance's revision date, 20200101, is then long past.
        Basico::fijaHoy(QDate(2026, 6, 1));
        prueba::creaBase(QStringLiteral("Aparatos.mdb"), {esquema::aparatos()});
        db::Base a = prueba::abre(QStringLiteral("Aparatos.mdb"));
        esquema::aplica(a, esquema::aparatosActualiza());
        // The appliance refers to its client by name, not by code. The values are bound to
        // placeholders, so the apostrophe in the name cannot end an SQL literal.
        ASSERT_TRUE(a.ejecuta(QStringLiteral("INSERT INTO Aparatos (Cliente, NSerie, Revision) VALUES (?, ?, ?)"),
                              {QStringLiteral("Luis O'Brien"), QStringLiteral("S1"), QStringLiteral("20200101")}));
        const QStringList cols = {"Codigo", "Nombre"};
        cliente(cols, {"00001", "Ana Pérez"});
        cliente(cols, {"00002", "ANA PÉREZ"});
        cliente(cols, {"00003", "Luis O'Brien"});
    }
    void TearDown() override {
        // Windows persist between calls of ui::ventana, so they are destroyed here, before the
        // base fixture is torn down, and no box or grid carries over to the next test.
        ui::destruyeTodas();
        FicheroClientes::TearDown();
    }
    static QStringList nombres(const QComboBox* c) {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }
    // The revision list opened from the menu.
    static frmRevisiones& revisiones() {
        frmRevisiones::Entrar(false);
        return ui::ventana<frmRevisiones>();
    }
};

TEST_F(ClientesDeAparatos, LasRevisionesNombranCadaClienteUnaVezYElHistorialCadaFicha) {
    frmRevisiones& r = revisiones();
    // Three records give two entries, because names that differ only in case are merged.
    const QStringList unaVez = nombres(r.findChild<QComboBox*>(QStringLiteral("cmbClientes")));
    ASSERT_EQ(unaVez.size(), 2);
    // Lower-casing accepts either spelling, as the test does not fix which of the two records
    // supplies the entry.
    EXPECT_EQ(unaVez.first().toLower(), QStringLiteral("ana pérez"));
    EXPECT_EQ(unaVez.last(), QStringLiteral("Luis O'Brien"));

    frmHistorialAp::Muestra();
    // The history keeps one entry per record, so both spellings stay and the count is 3.
    EXPECT_EQ(nombres(ui::ventana<frmHistorialAp>().findChild<QComboBox*>(QStringLiteral("cmbClientes"))).size(), 3);
}

TEST_F(ClientesDeAparatos, ElLocalizadorDevuelveElClienteSinBuscar) {
    frmRevisiones& r = revisiones();
    // This count, taken before the client is chosen, is what the later check compares with to show
    // that the grid was left alone.
    ASSERT_EQ(r.rejilla().Rows(), 3);
    r.findChild<QPushButton*>(QStringLiteral("command6"))->click();
    frmLocClientes& l = ui::ventana<frmLocClientes>();
    // The number tells the locator which window asked: 4 for the revision list, 7 for the history
    // below. Selecciona has to deliver the name to that window.
    EXPECT_EQ(l.iMision(), 4);
    // Client rows count from 1 here: row 3 is the third record and row 1, used further down, the
    // first.
    l.rejilla().setRow(3);
    l.Selecciona();
    EXPECT_EQ(r.findChild<QComboBox*>(QStringLiteral("cmbClientes"))->currentText(), QStringLiteral("Luis O'Brien"));
    EXPECT_EQ(r.rejilla().Rows(), 3) << "no search runs by itself";
    // The search has to be called explicitly; it then takes the name in the box and puts the
    // client's appliance in row 1, with its serial number in column 2.
    r.Busca_Revisiones();
    EXPECT_EQ(r.rejilla().TextMatrix(1, 2), QStringLiteral("S1"));

    // The history asks with its own purpose; the choice reaches it only.
    frmHistorialAp::Muestra();
    frmHistorialAp& h = ui::ventana<frmHistorialAp>();
    h.findChild<QPushButton*>(QStringLiteral("butLocClientes"))->click();
    EXPECT_EQ(ui::ventana<frmLocClientes>().iMision(), 7);
    ui::ventana<frmLocClientes>().rejilla().setRow(1);
    ui::ventana<frmLocClientes>().Selecciona();
    EXPECT_EQ(h.findChild<QComboBox*>(QStringLiteral("cmbClientes"))->currentText(), QStringLiteral("Ana Pérez"));
    // The revision window is still open with its earlier choice, so a locator that answered the
    // wrong window would change this box.
    EXPECT_EQ(r.findChild<QComboBox*>(QStringLiteral("cmbClientes"))->currentText(), QStringLiteral("Luis O'Brien"));
}

TEST_F(ClientesDeAparatos, ElEnlaceAbreLosAvisos) {
    frmRevisiones& r = revisiones();
    auto* enlace = r.findChild<QWidget*>(QStringLiteral("Label1"));
    // The assertion ends the test if the label is not found, before a null pointer reaches
    // mouseClick.
    ASSERT_TRUE(enlace);
    QTest::mouseClick(enlace, Qt::LeftButton);
    EXPECT_TRUE(ui::ventana<frmAvsRevs>().isVisible());
}

}  // namespace
