// The phone directory over clients and suppliers.

#include "tests/masters/clientes_prueba.h"

#include "masters/clientes/frmTelefonos.h"
#include "masters/clientes/telefonos.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos_guion.h"

#include <QLineEdit>

namespace {

using prueba::FicheroClientes;
using telefonos::Fila;

// Two clients and a supplier with numbers that overlap on purpose: "600" is the mobile of Ana and
// of the supplier, but the first phone of Luis. Both faxes hold a single blank, not Null, which is
// where clients and suppliers are treated differently.
class Listin : public FicheroClientes {
protected:
    // The base class goes first, since it prepares the Ventas.mdb that these rows are written
    // into.
    void SetUp() override {
        FicheroClientes::SetUp();
        const QStringList cols = {QStringLiteral("Tfno1"), QStringLiteral("Tfno2"), QStringLiteral("Movil"),
                                  QStringLiteral("Fax")};
        cliente(QStringList{QStringLiteral("Nombre")} + cols,
                {QStringLiteral("Ana Pérez"), QStringLiteral("982111222"), QVariant(), QStringLiteral("600"), QStringLiteral(" ")});
        cliente(QStringList{QStringLiteral("Nombre")} + cols, {QStringLiteral("Luis"), QStringLiteral("600"), QVariant(), QVariant(), QVariant()});
        proveedor(QStringList{QStringLiteral("Proveedor")} + cols,
                  {QStringLiteral("PÉREZ Suministros"), QStringLiteral("982111222"), QVariant(), QStringLiteral("600"), QStringLiteral(" ")});
    }
};

TEST_F(Listin, PorNombrePorNumeroYAmbos) {
    // By a part of the name in another case: the client's blank fax gives no
    // row, the supplier's does.
    EXPECT_EQ(telefonos::busca(QStringLiteral("pérez"), QString()).filas,
              (QList<Fila>{{"Ana Pérez", "982111222", "Tfno1"},
                           {"Ana Pérez", "600", "Móvil"},
                           {"PÉREZ Suministros", "982111222", "Tfno1"},
                           {"PÉREZ Suministros", "600", "Móvil"},
                           {"PÉREZ Suministros", " ", "Fax"}}));
    // "600" for a client and a supplier, clients first.
    const QList<Fila> seis = telefonos::busca(QString(), QStringLiteral("600")).filas;
    // A match on a number brings all the listed numbers of its owner, not just the one that
    // matched: two rows for Ana, one for Luis and three for the supplier, whose blank fax counts.
    QStringList nombres;
    for (const Fila& f : seis)
        nombres << f.nombre;
    EXPECT_EQ(nombres, (QStringList{QStringLiteral("Ana Pérez"), QStringLiteral("Ana Pérez"), QStringLiteral("Luis"),
                                    QStringLiteral("PÉREZ Suministros"), QStringLiteral("PÉREZ Suministros"),
                                    QStringLiteral("PÉREZ Suministros")}));
    // With both boxes filled, both must match. Ana and the supplier also have "600", but their
    // names leave them out.
    EXPECT_EQ(telefonos::busca(QStringLiteral("luis"), QStringLiteral("600")).filas,
              (QList<Fila>{{"Luis", "600", "Tfno1"}}));
    EXPECT_TRUE(telefonos::busca(QString(), QStringLiteral("982 111 222")).filas.isEmpty()) << "whole text only";
    EXPECT_TRUE(telefonos::busca(QStringLiteral("%"), QString()).filas.isEmpty()) << "typed wildcards are literal";
    // Only success is checked: an apostrophe in the text must not break the query.
    EXPECT_TRUE(telefonos::busca(QStringLiteral("o'"), QString()).ok);
}

TEST_F(Listin, LaVentana) {
    frmTelefonos w;
    // With nothing typed the window warns and doesn't search, so the grid keeps only its heading
    // row.
    w.Localiza_Telefonos();
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("Ha de introducir algún dato antes de localizar.")));
    EXPECT_EQ(w.rejilla().Rows(), 1);
    w.txtTelefono()->setText(QStringLiteral("600"));
    w.Localiza_Telefonos();
    // The six rows that "600" finds plus the heading in row 0. The order is that of busca, so row
    // 3 is Luis and rows 4 to 6 are the supplier.
    ASSERT_EQ(w.rejilla().Rows(), 7);
    EXPECT_EQ(w.rejilla().TextMatrix(0, 1), QStringLiteral("Nombre"));
    EXPECT_EQ(w.rejilla().TextMatrix(1, 1), QStringLiteral("Ana Pérez"));
    EXPECT_EQ(w.rejilla().TextMatrix(3, 3), QStringLiteral("Tfno1"));
    EXPECT_EQ(w.rejilla().TextMatrix(6, 1), QStringLiteral("PÉREZ Suministros"));
    // Two empty boxes leave the last results.
    w.txtTelefono()->clear();
    // If the grid were emptied before the check for empty boxes, the count would fall to 1 here.
    w.Localiza_Telefonos();
    EXPECT_EQ(w.rejilla().Rows(), 7);
}

}  // namespace
