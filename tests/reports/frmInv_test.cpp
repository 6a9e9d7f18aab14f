// The inventory window by keyboard: the menu entry with its question, a
// brand typed and Enter, the list in the entry's order, its print on the
// recording printer and its export as text without a spreadsheet program,
// and as a workbook that holds stock, cost and value as numbers.

#include "tests/common/paginas_grabadas.h"
#include "tests/masters/articulos_prueba.h"

#include "core/datos/aperturas.h"
#include "money/marco_consulta.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/spreadsheet/lector.h"
#include "platform/spreadsheet/programa_hojas.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "reports/existencias/aperturas_existencias.h"
#include "reports/existencias/frmInv.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

class VentanaInventario : public prueba::Articulos {
protected:
    void SetUp() override {
        prueba::Articulos::SetUp();
        aperturasExistencias::registraAperturasExistencias();
        const QString otras = QStringLiteral("Existencias, PUCMon1, PVPMon1, Marca");
        fila(1, QStringLiteral("A1"), QStringLiteral("Motor"), otras, {2.5, 10.0, 30.0, QStringLiteral("Bosch")});
        fila(2, QStringLiteral("A10"), QStringLiteral("Tornillo"), otras, {4.0, 0.5, 1.0, QStringLiteral("Fix")});
        fila(3, QStringLiteral("B1"), QStringLiteral("Tuerca"), otras, {1.0, 2.0, 100.0, QStringLiteral("Fix")});
        fila(4, QStringLiteral("B2"), QStringLiteral("Arandela"), otras, {3.0, 1.0, 5.0, QStringLiteral("Fix")});
        fila(5, QStringLiteral("B3"), QStringLiteral("Junta"), otras, {0.0, 1.0, 500.0, QStringLiteral("Fix")});
        hoja::instalaSonda([] { return QString(); });  // no spreadsheet program
    }
    void TearDown() override {
        hoja::instalaSonda({});
        hoja::instalaAbridor({});
        ui::destruyeTodas();
        aperturas::borraTodo();
        prueba::Articulos::TearDown();
    }
    static QStringList columna(const Rejilla& g, int c) {
        QStringList r;
        for (int f = 1; f < g.Rows(); ++f)
            r << g.TextMatrix(f, c);
        return r;
    }
};

TEST_F(VentanaInventario, PorValorTotal_MarcaEnterImprimeYExporta) {
    ui::DialogosGuion& guion = entorno::dialogos();
    guion.responde(false);  // not the articles without stock
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuOrdVal")));
    EXPECT_TRUE(guion.seMostro(QStringLiteral("¿ Desea inventariar también los artículos con existencias nulas ?")));
    frmInv& w = ui::ventana<frmInv>();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const Rejilla& g = w.rejilla();
    // Opened, it lists at once; the closing empty row stays.
    EXPECT_EQ(columna(g, 1), (QStringList{"B1", "A1", "B2", "A10", ""}));

    auto* marca = w.findChild<QComboBox*>("cmbMarca");
    marca->setFocus();
    QTest::keyClicks(marca->lineEdit(), QStringLiteral("Fix"));
    QTest::keyClick(marca->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(columna(g, 1), (QStringList{"B1", "B2", "A10", ""}));  // by sale value, not by cost
    EXPECT_EQ(columna(g, 3), (QStringList{"1", "3", "4", ""}));
    EXPECT_EQ(columna(g, 5), (QStringList{"2.00", "3.00", "2.00", ""}));
    EXPECT_EQ(w.unidades(), QStringLiteral("8"));
    EXPECT_EQ(w.total(), QStringLiteral("7.00"));
    EXPECT_EQ(QApplication::focusWidget(), w.findChild<QComboBox*>("cmbConcepto"));

    // Printed: the title with the day, the filter line, the grid, the totals.
    {
        impresion::ImpresoraDePrueba impresora;
        w.findChild<QPushButton*>("Command6")->click();
        prueba::comparaPaginas(impresora.volcado(), QStringLiteral("reports"), QStringLiteral("frmInv"));
        const QString volcado = impresora.volcado().join(u'\n');
        for (const char* t : {"Ostrevane - Inventario - 02/03/2026 - Pág. 1", "Marca: ", "Fix", "Existencias",
                              "Tuerca", "Unidades: 8        Total: 7.00"})
            EXPECT_TRUE(volcado.contains(QString::fromUtf8(t))) << t << "\n" << volcado.toStdString();
    }

    // Exported as text: the warning, the file chosen, the rows in it.
    const QString ruta = prueba::ruta(QStringLiteral("inventario.csv"));
    guion.responde(ruta);
    w.findChild<QPushButton*>("command8")->click();
    EXPECT_TRUE(guion.seMostro(QStringLiteral(
        "No se detecta instalado Excel, por lo que se procede a exportar en formato de texto separado por comas.")));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray csv = f.readAll();
    EXPECT_TRUE(csv.contains("B1,Tuerca,1,2.00,2.00")) << csv.toStdString();

    // Another entry while open asks again and keeps the list until a recompute.
    guion.responde(true);
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuInvCods")));
    EXPECT_EQ(columna(g, 1), (QStringList{"B1", "B2", "A10", ""}));
    w.Recalcula();
    EXPECT_EQ(columna(g, 1), (QStringList{"A10", "B1", "B2", "B3", ""}));
    EXPECT_EQ(columna(g, 3), (QStringList{"4", "1", "3", "0", ""}));
    // The bands go on from the list of three before: this one starts light blue.
    Rejilla& rg = *w.findChild<Rejilla*>("Grid");
    const grid::ColorVb esperados[] = {marco::kBandaAzul, marco::kBandaBlanca, marco::kBandaAzul};
    for (int f = 1; f <= 3; ++f) {
        rg.setRow(f);
        rg.setCol(2);
        EXPECT_EQ(rg.CellBackColor(), esperados[f - 1]) << f;
    }

    // Esc closes it, the focus in a filter box.
    QPointer<frmInv> abierta(&w);
    w.findChild<QComboBox*>("cmbFamilia")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(!abierta || !abierta->isVisible());
}

// Codes and concepts reach the grid and the print as the shop wrote them,
// accents and all; a concept left Null shows empty.
TEST_F(VentanaInventario, CodigosYConceptosConAcentos_ComoSeGuardaron) {
    const QString otras = QStringLiteral("Existencias, PUCMon1, PVPMon1, Marca");
    fila(6, QStringLiteral("Ñ1"), QStringLiteral("Junta tórica Ø12 · 3€"), otras, {1.0, 2.0, 3.0, QStringLiteral("Fix")});
    fila(7, QStringLiteral("Ñ2"), QVariant(), otras, {1.0, 2.0, 3.0, QStringLiteral("Fix")});
    entorno::dialogos().responde(true);
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuInvCods")));
    frmInv& w = ui::ventana<frmInv>();
    const Rejilla& g = w.rejilla();
    ASSERT_EQ(columna(g, 1), (QStringList{"A1", "A10", "B1", "B2", "B3", "Ñ1", "Ñ2", ""}));
    EXPECT_EQ(g.TextMatrix(6, 2), QStringLiteral("Junta tórica Ø12 · 3€"));
    EXPECT_EQ(g.TextMatrix(7, 2), QString());
    impresion::ImpresoraDePrueba impresora;
    w.findChild<QPushButton*>("Command6")->click();
    const QString volcado = impresora.volcado().join(u'\n');
    EXPECT_TRUE(volcado.contains(QStringLiteral("Junta tórica Ø12 · 3€"))) << volcado.toStdString();
    EXPECT_TRUE(volcado.contains(QStringLiteral("Ñ2"))) << volcado.toStdString();
}

// The workbook: stock, cost and value arrive as the numbers the grid shows
// with its point, "2.125" units too (the sheet's reading would make 2125 of
// them); codes and concepts as texts.
TEST_F(VentanaInventario, Libro_ExistenciasYValorComoNumeros) {
    fila(6, QStringLiteral("C1"), QStringLiteral("Cable"), QStringLiteral("Existencias, PUCMon1, PVPMon1, Marca"),
         {2.125, 4.0, 9.0, QStringLiteral("Bosch")});
    ui::DialogosGuion& guion = entorno::dialogos();
    guion.responde(false);
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuInvCods")));
    frmInv& w = ui::ventana<frmInv>();
    const Rejilla& g = w.rejilla();
    ASSERT_EQ(columna(g, 1), (QStringList{"A1", "A10", "B1", "B2", "C1", ""}));
    EXPECT_EQ(g.TextMatrix(5, 3), QStringLiteral("2.125"));
    EXPECT_EQ(g.TextMatrix(5, 5), QStringLiteral("8.50"));

    hoja::instalaSonda([] { return QStringLiteral("libreoffice-calc.desktop"); });
    QStringList abiertos;
    hoja::instalaAbridor([&abiertos](const QString& r, QString*) {
        abiertos << r;
        return true;
    });
    w.findChild<QPushButton*>("command8")->click();
    ASSERT_EQ(abiertos.size(), 1);
    std::vector<hoja::Fila> filas;
    QString error;
    ASSERT_TRUE(hoja::leeLibro(abiertos.first(), &filas, &error)) << error.toStdString();
    QFile::remove(abiertos.first());
    ASSERT_GE(filas.size(), 6u);
    EXPECT_EQ(filas[0][3].texto(), QStringLiteral("Existencias"));
    const struct {
        const char* codigo;
        double existencias, coste, total;
    } esperadas[] = {{"A1", 2.5, 10, 25}, {"A10", 4, 0.5, 2}, {"B1", 1, 2, 2}, {"B2", 3, 1, 3}, {"C1", 2.125, 4, 8.5}};
    for (size_t f = 1; f <= 5; ++f) {
        SCOPED_TRACE(f);
        const auto& e = esperadas[f - 1];
        ASSERT_GE(filas[f].size(), 6u);
        EXPECT_EQ(filas[f][1].texto(), QString::fromLatin1(e.codigo));
        ASSERT_TRUE(filas[f][3].esNumero());
        EXPECT_DOUBLE_EQ(filas[f][3].numero(), e.existencias);
        ASSERT_TRUE(filas[f][4].esNumero());
        EXPECT_DOUBLE_EQ(filas[f][4].numero(), e.coste);
        ASSERT_TRUE(filas[f][5].esNumero());
        EXPECT_DOUBLE_EQ(filas[f][5].numero(), e.total);
    }
}

}  // namespace
