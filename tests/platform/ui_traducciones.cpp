// Qt's own dialogs speak Spanish once the program has installed Qt's
// catalogue: the standard buttons, the file chooser's and print dialog's texts.

#include "platform/ui/dialogos_qt.h"
#include "platform/ui/traducciones.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <memory>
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

namespace {

// The chooser of "Generar fichero PDF" and of every file the program asks
// for: a folder's kind and the days in Spanish, sizes not cut.
TEST(TraduccionesQt, ElSelectorDeFicherosEnEspanolYSinCortes) {
    ASSERT_TRUE(ui::instalaTraduccionesQt());
    QTemporaryDir carpeta;
    ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("Facturas")));
    {
        QFile f(carpeta.filePath(QStringLiteral("listado de clientes.pdf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(55'555, 'x'));
    }
    std::unique_ptr<QFileDialog> d(ui::dialogoFicheros(nullptr, QStringLiteral("Generar fichero PDF"),
                                                       carpeta.filePath(QStringLiteral("listado.pdf")),
                                                       QStringLiteral("Ficheros PDF (*.pdf)")));
    d->setViewMode(QFileDialog::Detail);
    d->show();
    auto* lista = d->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_TRUE(lista);
    QAbstractItemModel* m = lista->model();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m->rowCount(lista->rootIndex()) == 2 && lista->columnWidth(1) > 0; }));
    QTest::qWait(50);
    for (int fila = 0; fila < 2; ++fila) {
        const QModelIndex nombre = m->index(fila, 0, lista->rootIndex());
        const bool esCarpeta = nombre.data().toString() == QStringLiteral("Facturas");
        if (esCarpeta) EXPECT_EQ(m->index(fila, 2, lista->rootIndex()).data().toString(), QStringLiteral("Carpeta"));
        const QString dia = m->index(fila, 3, lista->rootIndex()).data().toString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$")).match(dia).hasMatch())
            << dia.toStdString();
        for (int c = 1; c <= 3; ++c) {
            const QString texto = m->index(fila, c, lista->rootIndex()).data().toString();
            EXPECT_GE(lista->columnWidth(c), lista->fontMetrics().horizontalAdvance(texto))
                << "column " << c << ": " << texto.toStdString();
        }
    }
}

}  // namespace
