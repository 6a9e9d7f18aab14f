// Qt's own dialogs speak Spanish once the program has installed Qt's
// catalogue: the standard buttons, the file chooser's and print dialog's texts.

#include "platform/ui/traducciones.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(TraduccionesQt, LosBotonesEstandarEnEspanol) {
    ASSERT_TRUE(ui::instalaTraduccionesQt()) << "Qt's Spanish catalogue (qtbase_es) is not installed";
    EXPECT_TRUE(ui::instalaTraduccionesQt());  // a second call changes nothing
    QDialogButtonBox caja(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    EXPECT_EQ(caja.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Sí"));
    EXPECT_EQ(caja.button(QDialogButtonBox::No)->text(), QStringLiteral("&No"));
    EXPECT_EQ(caja.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    // The file chooser's own words come from the same catalogue.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Abrir"));
}

}  // namespace
