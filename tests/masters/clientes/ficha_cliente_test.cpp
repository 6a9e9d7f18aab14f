// The printed client card: the lines it prints, where each value starts,
// and a real PDF read back with pdftotext.

#include "tests/masters/clientes_prueba.h"

#include "masters/clientes/ficha_cliente.h"
#include "masters/clientes/frmClientes.h"
#include "platform/printer/impresora_actual.h"
#include "platform/printer/impresora_prueba.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>

namespace {

using fichaCliente::Linea;
using fichaCliente::Textos;

// Checks the printed client card at three depths: the label and value pairs made from a Textos,
// the drawing commands a recording printer keeps, and the text extracted from a finished PDF. The
// first two fill Textos by hand and call fichaCliente directly. The last goes through the open
// frmClientes form, so the printer has to be swapped before Imprime_Ficha runs and put back
// afterwards.
TEST(FichaImpresa, SoloLasLineasConTexto) {
    Textos t;
    t.nombre = QStringLiteral("Ana");
    t.nivelPrecios = QStringLiteral("2");
    // Five blank account parts joined by "/" give exactly this text, so separators alone count as
    // an empty account.
    t.cuenta = QStringLiteral("////");
    t.observaciones = QStringLiteral("Paga a 30 días");
    EXPECT_EQ(fichaCliente::lineas(t),
              (QList<Linea>{{"Cliente: ", "Ana"}, {"Observaciones: ", "Paga a 30 días"}}))
        << "no level while its list is hidden; no empty account";
    t.nivelVisible = true;
    // One filled part is enough to print the account, and the blank parts keep their slashes.
    t.cuenta = QStringLiteral("/0049//05/");
    EXPECT_EQ(fichaCliente::lineas(t),
              (QList<Linea>{{"Cliente: ", "Ana"},
                            {"Nivel precios: ", "2"},
                            {"Cta. Banc.: ", "/0049//05/"},
                            {"Observaciones: ", "Paga a 30 días"}}));
}

TEST(FichaImpresa, CadaValorEmpiezaTrasSuEtiqueta) {
    impresion::ImpresoraDePrueba prueba;
    Textos t;
    t.codigo = QStringLiteral("00001");
    t.nombre = QStringLiteral("Ana O'Neil");
    // The date is passed in, which keeps the expected heading fixed. No printer is passed, so the
    // recorder has to exist before this call.
    fichaCliente::imprime(t, QStringLiteral("Clientes"), QDate(2026, 3, 5));
    const QStringList v = prueba.volcado();
    const QString todo = v.join(u'\n');
    EXPECT_TRUE(todo.contains(QStringLiteral("\"Ostrevane - Clientes - 05/03/2026\" fuente=\"Courier New\" 10 negrita")))
        << todo.toStdString();
    // Courier New 10 on the recording printer: 0.6 x 200 twips a character.
    EXPECT_TRUE(todo.contains(QStringLiteral("texto 300,")));
    // "Código: " has 8 characters, so the label is 8 x 120 = 960 twips wide and the value starts
    // at 300 + 960 = 1260.
    const int etiqueta = int(QStringLiteral("Código: ").size() * 120);
    EXPECT_TRUE(todo.contains(QStringLiteral("texto %1,").arg(300 + etiqueta) + QStringLiteral("")));
    EXPECT_TRUE(todo.contains(QStringLiteral("\"00001\" fuente=\"Courier New\" 10 color")));
}

// Takes the client database from FicheroClientes because this test opens the real form.
class FichaPdf : public prueba::FicheroClientes {};

TEST_F(FichaPdf, LaFichaEnPdfMuestraNombreDireccionYCuenta) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    configura(true, 5);
    const QString pdf = entorno::ruta(QStringLiteral("ficha.pdf"));
    std::unique_ptr<impresion::Impresora> qt = impresion::qtDePrueba();
    // The output file is set while the test still owns the printer; after the std::move below, qt
    // is empty.
    qt->usaFicheroPdf(pdf);
    std::unique_ptr<impresion::Impresora> anterior = impresion::instalaImpresora(std::move(qt));
    frmClientes::Nuevo();
    frmClientes& w = *frmClientes::abierta();
    w.findChild<QLineEdit*>(QStringLiteral("txtNombre"))->setText(QStringLiteral("Ana O'Neil"));
    w.findChild<QLineEdit*>(QStringLiteral("txtCalle"))->setText(QStringLiteral("Rúa da Raíña 7"));
    w.findChild<QLineEdit*>(QStringLiteral("txtPoblacion"))->setText(QStringLiteral("Lugo"));
    // The account parts are typed at full width, so the expected text does not depend on any zero
    // padding.
    w.findChild<QLineEdit*>(QStringLiteral("txtIban"))->setText(QStringLiteral("ES12"));
    w.findChild<QLineEdit*>(QStringLiteral("txtEntidad"))->setText(QStringLiteral("0049"));
    w.findChild<QLineEdit*>(QStringLiteral("txtOficina"))->setText(QStringLiteral("0001"));
    w.findChild<QLineEdit*>(QStringLiteral("txtDC"))->setText(QStringLiteral("05"));
    w.findChild<QLineEdit*>(QStringLiteral("txtCta"))->setText(QStringLiteral("0000000123"));
    w.findChild<QPlainTextEdit*>(QStringLiteral("txtObservaciones"))->setPlainText(QStringLiteral("Primera línea\nSegunda"));
    w.Imprime_Ficha();
    // Restored before the first ASSERT, which would leave the test at once on failure. The PDF
    // printer handed back here is destroyed at the end of the statement, before the file is read.
    impresion::instalaImpresora(std::move(anterior));
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess p;
    // "-layout" keeps a label and its value on one line, and the final "-" sends the text to
    // standard output.
    p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* esperado : {"Cliente: Ana O'Neil", "Dirección: Rúa da Raíña 7", "Población: Lugo",
                                 "Cta. Banc.: ES12/0049/0001/05/0000000123", "Código: 00001", "Segunda"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

}  // namespace
