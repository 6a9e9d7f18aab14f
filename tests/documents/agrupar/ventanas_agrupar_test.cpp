// The grouping, series print and import windows end to end, offscreen,
// every answer scripted: what the user sees, what is stored, and the
// document window left alone unless showing the first invoice, which asks
// over unsaved typing first.

#include "tests/documents/agrupar/agrupar_prueba.h"

#include "documents/agrupar/frmFactSer.h"
#include "documents/agrupar/frmIFacSer.h"
#include "documents/agrupar/frmImpVen.h"
#include "documents/agrupar/importa_ventas.h"
#include "documents/almacen/aceptacion_documento.h"
#include "documents/ventana/frmUniversal.h"
#include "documents/ventana/lineas_universal.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

using documentos::Tipo;

class VentanasAgrupar : public prueba::Agrupar {
protected:
    void SetUp() override {
        Agrupar::SetUp();
        articulo("A1", 50);
        entorno::dialogos().reinicia();
    }
    void TearDown() override {
        ui::destruyeTodas();
        Agrupar::TearDown();
    }
    static ui::DialogosGuion& guion() { return entorno::dialogos(); }
};

TEST_F(VentanasAgrupar, AgruparAbreConSusAjustesYMueveFilas) {
    origen(Tipo::Alb, 1, "Ana", {linea("A1", "1")});
    origen(Tipo::Alb, 2, "Luis", {linea("A1", "1")});
    frmFactSer& w = frmFactSer::Entrar(1);
    EXPECT_TRUE(w.opDesglose[0]->isChecked());
    for (QCheckBox* c : w.chMostrar) {
        EXPECT_TRUE(c->isChecked());
        EXPECT_TRUE(c->isEnabled());
    }
    w.opDesglose[1]->setChecked(true);
    for (QCheckBox* c : w.chMostrar) {
        EXPECT_TRUE(c->isChecked());
        EXPECT_FALSE(c->isEnabled());
    }
    EXPECT_EQ(w.Grid1->Rows(), 4);
    EXPECT_EQ(w.Grid1->TextMatrix(1, 4), QStringLiteral("Ana"));
    // The empty last row: the message, nothing moves.
    w.Grid1->setRow(3);
    w.Baja_Seleccionada();
    EXPECT_TRUE(guion().seMostro(QStringLiteral("Ha de seleccionar una línea a pasar.")));
    EXPECT_EQ(w.elegidos().size(), 0);
    w.Grid1->setRow(2);
    w.Baja_Seleccionada();
    ASSERT_EQ(w.elegidos().size(), 1);
    EXPECT_EQ(w.Grid2->TextMatrix(1, 4), QStringLiteral("Luis"));
    EXPECT_EQ(w.Grid1->Rows(), 3);
    // A year that is not four digits with its file: told, the lists stay.
    w.txtAno->setText(QStringLiteral("26"));
    w.txtAno->setFocus();
    QTest::keyClick(w.txtAno, Qt::Key_Return);
    EXPECT_TRUE(guion().seMostro(agrupar::kAnoNoValido));
    EXPECT_EQ(w.elegidos().size(), 1);
    // No to the question: nothing is made, the choices are stored.
    guion().responde(false);
    w.Acepta();
    EXPECT_EQ(cuenta("GralFact"), 0);
    EXPECT_EQ(w.elegidos().size(), 1);
    EXPECT_FALSE(agrupar::leeAjustes().desglose);
}

TEST_F(VentanasAgrupar, AgruparDosAlbaranesYMostrarLaPrimeraFactura) {
    origen(Tipo::Alb, 1, "Ana", {linea("A1", "1")});
    origen(Tipo::Alb, 2, "Ana", {linea("A1", "2")});
    // A document with unsaved typing in the document window.
    frmUniversal& u = *frmUniversal::Abre(Tipo::Pres);
    QApplication::processEvents();
    u.lineas().cmbCodigo->setText(QStringLiteral("A1"));
    frmFactSer& w = frmFactSer::Entrar(1);
    w.Todos_Abajo();
    ASSERT_EQ(w.elegidos().size(), 2);
    guion().responde(true);   // Esta acción no tendrá vuelta atrás
    guion().responde(false);  // do not drop the unsaved document
    w.Acepta();
    ASSERT_EQ(cuenta("GralFact"), 1);
    const qint64 n = valor("SELECT Numero FROM GralFact").toLongLong();
    EXPECT_TRUE(guion().seMostro(aceptacion::kPreguntaSalir));
    EXPECT_TRUE(guion().seMostro(QStringLiteral("Los datos ya han sido pasados. Se generaron las facturas: %1 a %1").arg(n)));
    ASSERT_NE(frmUniversal::abierta(), nullptr);
    EXPECT_EQ(frmUniversal::abierta()->lineas().cmbCodigo->text(), QStringLiteral("A1"));
    EXPECT_EQ(frmUniversal::estado().documento.tipo, Tipo::Pres);
    EXPECT_EQ(cuenta("GralAlb", "Envio = ?", {QStringLiteral("Fact%1").arg(n)}), 2);
}

TEST_F(VentanasAgrupar, ImpresionEnSerieNombraLosHuecos) {
    for (int n : {10, 12}) {
        documentos::Documento d = documento(Tipo::Fact, n, {linea("A1", "1")});
        totales(d);
        ASSERT_TRUE(guarda(d).resultado);
    }
    frmIFacSer& w = frmIFacSer::Muestra();
    EXPECT_EQ(w.Text2->text(), QStringLiteral("12"));
    EXPECT_EQ(w.Text3->text(), QStringLiteral("2026"));
    EXPECT_FALSE(w.cmbSerie->isVisibleTo(&w));
    w.Text1->setText(QStringLiteral("9.5"));  // reads 10
    w.Text2->setText(QStringLiteral("12"));
    guion().responde(true);  // print the others
    w.Imprime();
    EXPECT_TRUE(guion().seMostro(QStringLiteral("No existen, y no se imprimen, las facturas 11. Se imprimirán las demás.")));
    EXPECT_EQ(entregados().size(), 2u);

    frmIFacSer& x = frmIFacSer::Muestra();
    x.Text1->setText(QStringLiteral("20"));
    x.Text2->setText(QStringLiteral("30"));
    x.Imprime();
    EXPECT_TRUE(guion().seMostro(QStringLiteral("No hay facturas en ese intervalo.")));
    EXPECT_EQ(entregados().size(), 2u);

    // A layout value out of its range is said once for the whole series.
    prueba::escribeLineasDiseno(QStringLiteral("ConfImpFact.ini"), prueba::kFueraDeRango);
    guion().reinicia();
    frmIFacSer& y = frmIFacSer::Muestra();
    y.Text1->setText(QStringLiteral("10"));
    y.Text2->setText(QStringLiteral("12"));
    guion().responde(true);  // print the others
    y.Imprime();
    EXPECT_EQ(entregados().size(), 4u);
    const std::vector<ui::Llamada> mensajes = guion().de(ui::Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].texto, prueba::avisosFueraDeRango(QStringLiteral("ConfImpFact.ini")).join(u'\n'));
    EXPECT_EQ(mensajes[0].icono, ui::Icono::Aviso);
}

TEST_F(VentanasAgrupar, ImportacionPideFicheroYDestino) {
    frmImpVen& w = frmImpVen::Muestra();
    guion().responde(QStringLiteral("/datos/ventas.xlsx"));  // the chooser frmRuta
    w.Importa();
    EXPECT_TRUE(guion().seMostro(importaVentas::kFaltaArchivo));
    EXPECT_EQ(guion().de(ui::Clase::Modal).back().texto, QStringLiteral("frmRuta"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("/datos/ventas.xlsx"));
    guion().responde(QString());  // a cancel leaves the path
    w.Elige_Fichero();
    EXPECT_EQ(w.Text1->text(), QStringLiteral("/datos/ventas.xlsx"));
    w.Importa();
    EXPECT_TRUE(guion().seMostro(importaVentas::kFaltaDestino));
    EXPECT_EQ(w.Combo1->count(), 3);
    EXPECT_FALSE(w.Combo1->isEditable());
    w.Combo1->setCurrentIndex(2);
    w.Text1->setText(prueba::ruta(QStringLiteral("no_hay.xlsx")));
    w.Importa();
    EXPECT_TRUE(guion().seMostro(QStringLiteral("No existe el archivo %1.").arg(prueba::ruta(QStringLiteral("no_hay.xlsx")))));
}

}  // namespace
