// The supplier card in its two modes.

#include "tests/masters/clientes_prueba.h"

#include "masters/clientes/frmProvs.h"
#include "platform/ui/dialogos_guion.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using prueba::FicheroClientes;

// The fixture keeps no card of its own. Both helpers go through frmProvs::abierta(), so a test
// must open the card with Nuevo or Abre before it calls ficha() or boton().
class FichaProveedores : public FicheroClientes {
protected:
    static frmProvs& ficha() { return *frmProvs::abierta(); }
    static QPushButton* boton(const char* nombre) {
        return ficha().findChild<QPushButton*>(QString::fromLatin1(nombre));
    }
};

TEST_F(FichaProveedores, AltaEdicionYBorrado) {
    frmProvs::Nuevo();
    ASSERT_NE(frmProvs::abierta(), nullptr);
    EXPECT_FALSE(ficha().enEdicion());
    EXPECT_EQ(boton("cmdOk")->text(), QStringLiteral("&Aceptar (F6)"));
    // Fields go by number: 1 is Proveedor, 4 is Cif, 7 is Tfno1 and 9 is Movil, as the column
    // checks of these tests show.
    ficha().fijaTexto(1, QStringLiteral("Frío Lugo S.L."));
    ficha().fijaTexto(4, QStringLiteral("B27000001"));
    ficha().fijaTexto(7, QStringLiteral("982000000"));
    ficha().Graba();
    EXPECT_TRUE(entorno::dialogos().llamadas().empty()) << entorno::dialogos().textos().join(u'|').toStdString();
    EXPECT_EQ(ficha().texto(1), QString()) << "ready for the next supplier";
    // No amount was typed, yet the row must hold 0.0 and not Null: in SQLite a Null joined with ||
    // would turn the whole text into Null.
    EXPECT_EQ(columna(QStringLiteral("Proveedores"), QStringLiteral("Proveedor || '|' || Cif || '|' || UCPtas")),
              QStringList{QStringLiteral("Frío Lugo S.L.|B27000001|0.0")});

    // The same tax id again: refused after a beep, nothing saved, the card keeps it.
    ficha().fijaTexto(1, QStringLiteral("Otro"));
    // Only the tax id repeats here, since the name is new, so the refusal can come from nothing
    // else.
    ficha().fijaTexto(4, QStringLiteral("B27000001"));
    ficha().Graba();
    const auto& ll = entorno::dialogos().llamadas();
    ASSERT_EQ(ll.size(), 2u);
    EXPECT_EQ(ll[0].clase, ui::Clase::Pitido);
    EXPECT_EQ(ll[1].texto, QStringLiteral("Ya existe un proveedor con dicho Cif."));
    EXPECT_EQ(ll[1].titulo, QStringLiteral("Ostrevane"));
    EXPECT_EQ(ficha().texto(1), QStringLiteral("Otro"));
    EXPECT_EQ(ficha().texto(14), QStringLiteral("0"));

    // Edit mode from the locator: the name locked, "&Modificar", "&Borrar".
    // The card holds a name not saved: asked first.
    entorno::dialogos().responde(true);
    // The text looked for differs in case from the stored name, and the card must show the stored
    // spelling.
    ASSERT_TRUE(frmProvs::Abre(QStringLiteral("frío lugo s.l.")));
    EXPECT_EQ(ficha().texto(1), QStringLiteral("Frío Lugo S.L."));
}

TEST_F(FichaProveedores, EdicionYBorradoDeLaFilaMostrada) {
    // Two names that differ only in case, told apart by Tfno1. Opening by name takes the first,
    // "1", so saving and deleting must stay with that row and not go by name again.
    proveedor({QStringLiteral("Proveedor"), QStringLiteral("Tfno1")}, {QStringLiteral("Frío S.L."), QStringLiteral("1")});
    proveedor({QStringLiteral("Proveedor"), QStringLiteral("Tfno1")}, {QStringLiteral("FRÍO S.L."), QStringLiteral("2")});
    ASSERT_TRUE(frmProvs::Abre(QStringLiteral("frío s.l.")));
    EXPECT_TRUE(ficha().enEdicion());
    EXPECT_FALSE(ficha().findChild<QWidget*>(QStringLiteral("txtFields1"))->isEnabled());
    EXPECT_EQ(boton("cmdOk")->text(), QStringLiteral("&Modificar (F6)"));
    EXPECT_EQ(boton("command6")->text(), QStringLiteral("&Borrar"));
    EXPECT_EQ(ficha().texto(7), QStringLiteral("1"));
    // An emptied phone is stored as Null, hence "N|600" for the edited row, while "2|N" shows the
    // other one untouched.
    ficha().fijaTexto(7, QString());
    ficha().fijaTexto(9, QStringLiteral("600"));
    ficha().Graba();
    EXPECT_FALSE(ficha().enEdicion()) << "an edit saved leaves the card new";
    EXPECT_EQ(columna(QStringLiteral("Proveedores"), QStringLiteral("ifnull(Tfno1, 'N') || '|' || ifnull(Movil, 'N')")),
              (QStringList{QStringLiteral("N|600"), QStringLiteral("2|N")}));

    // The save left the card new, so the row has to be opened again before the button can delete
    // it.
    ASSERT_TRUE(frmProvs::Abre(QStringLiteral("Frío S.L.")));
    // Answering no keeps both the row and the edit mode. Answering yes deletes the row and leaves
    // the card new.
    entorno::dialogos().responde(false);
    ficha().Restaurar_O_Borrar();
    EXPECT_TRUE(ficha().enEdicion());
    EXPECT_EQ(columna(QStringLiteral("Proveedores"), QStringLiteral("Proveedor")).size(), 2);
    entorno::dialogos().responde(true);
    ficha().Restaurar_O_Borrar();
    EXPECT_FALSE(ficha().enEdicion());
    EXPECT_EQ(columna(QStringLiteral("Proveedores"), QStringLiteral("Tfno1")), QStringList{QStringLiteral("2")})
        << "only the row shown is deleted";
}

TEST_F(FichaProveedores, LasComillasNoSeTeclean) {
    frmProvs::Nuevo();
    auto* nombre = ficha().findChild<QLineEdit*>(QStringLiteral("txtFields1"));
    // Real key events are sent, one for each character, because the test is about typing and not
    // about text set from code. Both kinds of quote are dropped, so L'A"b ends as LAb.
    QTest::keyClicks(nombre, QStringLiteral("L'A\"b"));
    EXPECT_EQ(nombre->text(), QStringLiteral("LAb"));
}

}  // namespace
