// The repair receipt layout: its file and its window.

#include "core/datos/aperturas.h"
#include "documents/impresion/aperturas_impresion.h"
#include "documents/diseno/frmConfResguardo.h"
#include "documents/diseno/lienzo_pagina.h"
#include "documents/diseno/resguardo.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "tests/documents/diseno_prueba.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <sys/stat.h>

namespace {

// Exercises the receipt layout at two levels: the window, opened through its menu key and driven
// by keys and buttons, and the functions that read and write the file directly. Both work on the
// same file of 25 lines, one value to a line, in which a line's position decides its meaning and a
// caret stands for a line break inside a value. A fresh data folder means that a test starts
// without that file unless it writes one.
class Resguardo : public prueba::CarpetaDatos {
protected:
    void SetUp() override {
        prueba::CarpetaDatos::SetUp();
        aperturas::borraTodo();
        documentos::registraAperturasDisenos();
    }
    void TearDown() override {
        ui::destruyeTodas();
        aperturas::borraTodo();
        prueba::CarpetaDatos::TearDown();
    }
    static QStringList lineas() {
        QString t = QString::fromUtf8(prueba::leeDatos(resguardo::kFichero));
        EXPECT_TRUE(t.endsWith(QStringLiteral("\r\n")));
        t.chop(2);
        return t.split(QStringLiteral("\r\n"));
    }
    // Pending deletes are delivered first, so that a window already closed is not met again, and
    // null means that none is visible.
    static frmConfResguardo* abierto() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::allWidgets())
            if (auto* f = qobject_cast<frmConfResguardo*>(w); f && f->isVisible())
                return f;
        return nullptr;
    }
    // The flush makes sure that the window found is the one this opening produced.
    static frmConfResguardo& abre() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(aperturas::abre(documentos::kMenuResguardo));
        frmConfResguardo* w = abierto();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Looks the control up by name and prints that name if it is missing or of another type.
    template <class T = QLineEdit>
    static T* caja(frmConfResguardo& w, const char* nombre) {
        auto* c = qobject_cast<T*>(w.control(QLatin1String(nombre)));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
};

TEST_F(Resguardo, SinFicheroSeCreaConDosLineasYAlGrabarTiene25) {
    frmConfResguardo& w = abre();
    // Opening alone already writes the file, but with just the two default texts. The other 23
    // lines arrive with the first save.
    EXPECT_EQ(lineas(), (QStringList{resguardo::kRenunciaDefecto, resguardo::kPieDefecto}));
    EXPECT_EQ(caja<QPlainTextEdit>(w, "txtRenuncia")->toPlainText(), resguardo::kRenunciaDefecto);
    EXPECT_EQ(caja<QPlainTextEdit>(w, "txtPie")->toPlainText(), resguardo::kPieDefecto);
    // The lines the file lacks show the complete default layout.
    EXPECT_EQ(caja(w, "h_logo")->text(), QStringLiteral("1"));
    EXPECT_EQ(caja(w, "ancho_averia")->text(), QStringLiteral("18"));
    EXPECT_EQ(caja(w, "v_averia")->text(), QStringLiteral("7.5"));
    EXPECT_EQ(caja(w, "resCliente")->text(), QStringLiteral("Cliente:"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblRuta"))->text(), QString(""));
    EXPECT_EQ(caja(w, "txtCopias")->text(), QStringLiteral("1"));
    // F6 saves every box, including those filled from the defaults, and closes the window.
    QTest::keyClick(caja(w, "h_logo"), Qt::Key_F6);
    EXPECT_EQ(abierto(), nullptr);
    QStringList esperadas = resguardo::valoresDefecto();
    ASSERT_EQ(esperadas.size(), 25);
    // The company text comes from the invoice layout (here the model's).
    esperadas[9] = diseno::Texto_Empresa(resguardo::kDisenoFacturas).replace(QStringLiteral("\r\n"), QStringLiteral("^"));
    EXPECT_EQ(lineas(), esperadas);
    EXPECT_EQ(resguardo::Renuncia(), QStringLiteral("El cliente renuncia al presupuesto previo. FIRMA CONFORME:"));
    EXPECT_EQ(resguardo::Pie(), resguardo::kPieDefecto);
}

// A receipt without a company text of its own carries the shop's name and
// address from the invoice layout (the model's until the shop has one);
// one the shop emptied stays empty, and no layout file is made for it.
TEST_F(Resguardo, ElTextoDeEmpresaVieneDelDisenoDeFacturas) {
    ASSERT_TRUE(QFile::copy(prueba::fuente(QStringLiteral("share/ModeloConfImp.ini")),
                            prueba::ruta(QStringLiteral("ModeloConfImp.ini"))));
    const QString delModelo = diseno::LineasDiseno::deTexto(prueba::modeloEnviado()).empresa();
    ASSERT_TRUE(delModelo.contains(QStringLiteral("\r\n")));
    EXPECT_EQ(resguardo::Lee_Resguardo().valor(QStringLiteral("resEmpresa")), delModelo);
    // Reading the company text falls back on the model without creating an invoice layout as a
    // side effect.
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("ConfImpFact.ini"))));

    // Now the shop has an invoice layout of its own, and its text must win over the model's.
    diseno::LineasDiseno factura = prueba::tablaCon(0, 0).reconstruida(
        QStringLiteral("Taller Pérez\r\nC/ Sol, 3 - Getafe"), QString());
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfImpFact.ini"), factura.aTexto(QStringLiteral("0")).toUtf8()));
    const resguardo::Resguardo r = resguardo::Lee_Resguardo();
    EXPECT_EQ(r.valor(QStringLiteral("resEmpresa")), QStringLiteral("Taller Pérez\r\nC/ Sol, 3 - Getafe"));
    ASSERT_TRUE(resguardo::Graba_Resguardo(r));
    EXPECT_EQ(lineas().value(9), QStringLiteral("Taller Pérez^C/ Sol, 3 - Getafe"));

    resguardo::Resguardo vacio = r;
    vacio.fija(QStringLiteral("resEmpresa"), QString());
    ASSERT_TRUE(resguardo::Graba_Resguardo(vacio));
    EXPECT_EQ(resguardo::Lee_Resguardo().valor(QStringLiteral("resEmpresa")), QString()) << "the shop's own choice";
}

TEST_F(Resguardo, CopiasQueNoPasanDeUnoSonUna) {
    struct Caso {
        const char* linea;  // nullptr: the file ends before line 25
        int copias;
        const char* caja;
    };
    for (const Caso& c : {Caso{"0", 1, "1"}, Caso{"1", 1, "1"}, Caso{"", 1, "1"}, Caso{"dos", 1, "1"},
                          Caso{"3", 3, "3"}, Caso{nullptr, 1, "1"}}) {
        SCOPED_TRACE(c.linea ? c.linea : "sin línea");
        QString texto;
        for (int i = 1; i <= 24; ++i)
            texto += QStringLiteral("v%1\r\n").arg(i);
        if (c.linea)
            texto += QString::fromUtf8(c.linea) + QStringLiteral("\r\n");
        ASSERT_TRUE(prueba::escribeFichero(resguardo::kFichero, texto.toUtf8()));
        const resguardo::Resguardo r = resguardo::Lee_Resguardo();
        EXPECT_EQ(r.copias(), c.copias);
        EXPECT_EQ(r.valor(QStringLiteral("txtCopias")), QLatin1String(c.caja));
        EXPECT_EQ(r.valor(QStringLiteral("alto_averia")), QStringLiteral("v24"));
    }
}

// A number its five-character box could not hold is named with its line,
// and its box takes the default layout's value; any text the window itself
// stores (no number, a decimal comma, the box's extremes) reads without a
// word, as typed.
TEST_F(Resguardo, UnNumeroQueSuCajaNoCabeSeDiceConSuLinea) {
    struct Caso {
        int linea;
        const char* valor;
        const char* caja;   // what the box shows
        const char* aviso;  // "" none
    };
    const Caso casos[] = {
        {6, "1e308", "1",
         "El fichero Resguardo.ini, línea 6 (inicio horizontal del logotipo): «1e308» ha de estar entre -9999 y "
         "99999."},
        {23, "0.0001e9", "18",
         "El fichero Resguardo.ini, línea 23 (ancho de la avería): «0.0001e9» ha de estar entre -9999 y 99999."},
        {25, "100000", "1",
         "El fichero Resguardo.ini, línea 25 (copias): «100000» ha de estar entre -9999 y 99999."},
        {3, "-10000", "19",
         "El fichero Resguardo.ini, línea 3 (ancho del resguardo): «-10000» ha de estar entre -9999 y 99999."},
        {3, "99999", "99999", ""},
        {3, "-9999", "-9999", ""},
        {3, "2,5", "2,5", ""},
        {3, "ancho", "ancho", ""},
        {5, "1e308", "1e308", ""},  // the logo's path is a text
        {15, "1e308", "1e308", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        QStringList lineas = resguardo::valoresDefecto();
        // Starts from the complete defaults and spoils one line, so any warning can only come from
        // that line. Lines are numbered from 1 and the list from 0.
        lineas[c.linea - 1] = QLatin1String(c.valor);
        ASSERT_TRUE(prueba::escribeFichero(resguardo::kFichero, (lineas.join("\r\n") + "\r\n").toUtf8()));
        QString aviso;
        ficheros::LecturaAjustes leida;
        const resguardo::Resguardo r = resguardo::Lee_Resguardo(&aviso, &leida);
        EXPECT_EQ(r.valores[c.linea - 1], QString::fromUtf8(c.caja));
        EXPECT_EQ(aviso, QString::fromUtf8(c.aviso));
        // The warning is delivered twice, as text and in the list of the read settings, and the
        // two must agree on whether there is one.
        EXPECT_EQ(leida.avisos.size(), *c.aviso ? 1 : 0);
    }
}

// Something that is not a plain file where the layout goes (a FIFO, a
// folder, a link to one or to nothing) is neither read as an empty layout
// nor replaced: the window says which file it is and its save is refused.
TEST_F(Resguardo, UnFicheroQueNoEsNormalSeDiceYNoSeReemplaza) {
    const QString ruta = prueba::ruta(resguardo::kFichero);
    // Each case makes its object only when its turn comes, because all of them use the same path.
    const struct {
        const char* nombre;
        std::function<bool()> crea;
        const char* que;
    } casos[] = {
        {"FIFO", [&] { return ::mkfifo(QFile::encodeName(ruta).constData(), 0600) == 0; }, "una tubería FIFO"},
        {"carpeta", [&] { return QDir().mkpath(ruta); }, "una carpeta"},
        {"enlace roto", [&] { return QFile::link(prueba::ruta(QStringLiteral("nada")), ruta); },
         "un enlace que no lleva a ningún fichero"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(c.crea());
        QFileInfo antes(ruta);
        // Forgets the messages of the previous case, so the counts below start from zero.
        entorno::dialogos().reinicia();
        frmConfResguardo& w = abre();
        const QString esperado = QStringLiteral("No se puede leer Resguardo.ini: no es un fichero normal, es %1.")
                                     .arg(QString::fromUtf8(c.que));
        // Opening gives one message and no more, and the window still comes up with the default
        // texts.
        EXPECT_EQ(entorno::dialogos().textos(), QStringList{esperado});
        EXPECT_EQ(caja<QPlainTextEdit>(w, "txtRenuncia")->toPlainText(), resguardo::kRenunciaDefecto);
        w.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        // The second message is the refusal to save. The size is asserted first because back()
        // needs an element.
        ASSERT_EQ(entorno::dialogos().textos().size(), 2);
        EXPECT_TRUE(entorno::dialogos().textos().back().startsWith(QStringLiteral("No se guarda Resguardo.ini")))
            << entorno::dialogos().textos().back().toStdString();
        EXPECT_EQ(abierto(), &w) << "the window stays open";
        // The window stayed open on purpose, so it has to be destroyed here or the next case would
        // find it instead of its own.
        ui::destruyeTodas();
        const QFileInfo despues(ruta);
        EXPECT_EQ(despues.isSymLink(), antes.isSymLink());
        EXPECT_EQ(despues.isDir(), antes.isDir());
        EXPECT_FALSE(despues.isFile());
        // The window shows the default text for an unreadable file, but the function that reads
        // the stored text returns it empty.
        EXPECT_EQ(resguardo::Renuncia(), QString());
        // Removing it as a file works for the FIFO and for the link itself; a folder fails that
        // and is removed by the second half. The path must be free before the next case can create
        // its object.
        ASSERT_TRUE(QFile::remove(ruta) || QDir(ruta).removeRecursively());
    }
}

// Checks the conversion in both directions. The boxes give bare line feeds, the file stores carets
// so that every value stays on its own line, and reading turns the carets into a carriage return
// and a line feed.
TEST_F(Resguardo, LosSaltosDeLineaSeGuardanComoCircunflejo) {
    frmConfResguardo& w = abre();
    caja<QPlainTextEdit>(w, "resEmpresa")->setPlainText(QStringLiteral("Taller\nC/ Mayor, 1\nMadrid"));
    caja<QPlainTextEdit>(w, "txtRenuncia")->setPlainText(QStringLiteral("Renuncio\nFirma:"));
    caja<QPlainTextEdit>(w, "txtPie")->setPlainText(QStringLiteral("Garantía\ntres meses"));
    caja(w, "ancho_etiqueta")->selectAll();  // it holds the default width
    QTest::keyClicks(caja(w, "ancho_etiqueta"), QStringLiteral("2,5"));
    w.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    const QStringList l = lineas();
    ASSERT_EQ(l.size(), 25);
    EXPECT_EQ(l[0], QStringLiteral("Renuncio^Firma:"));
    EXPECT_EQ(l[1], QStringLiteral("Garantía^tres meses"));
    // The decimal comma is stored as typed; this window does not normalise it as the invoice
    // designer does on saving.
    EXPECT_EQ(l[2], QStringLiteral("2,5"));
    EXPECT_EQ(l[9], QStringLiteral("Taller^C/ Mayor, 1^Madrid"));

    const resguardo::Resguardo r = resguardo::Lee_Resguardo();
    EXPECT_EQ(r.valor(QStringLiteral("resEmpresa")), QStringLiteral("Taller\r\nC/ Mayor, 1\r\nMadrid"));
    EXPECT_EQ(r.valor(QStringLiteral("txtRenuncia")), QStringLiteral("Renuncio\r\nFirma:"));
    // The number is taken up to the comma, so the stored "2,5" is used as 2.
    EXPECT_DOUBLE_EQ(r.numero(QStringLiteral("ancho_etiqueta")), 2);
}

TEST_F(Resguardo, EscDejaElFicheroComoEstaba) {
    frmConfResguardo& w = abre();
    // Read after opening, because opening is what creates the file. Closing with Esc must leave
    // just that.
    const QByteArray antes = prueba::leeDatos(resguardo::kFichero);
    QTest::keyClicks(caja(w, "h_logo"), QStringLiteral("3"));
    QTest::keyClick(caja(w, "h_logo"), Qt::Key_Escape);
    EXPECT_EQ(abierto(), nullptr);
    EXPECT_EQ(prueba::leeDatos(resguardo::kFichero), antes);
}

TEST_F(Resguardo, ElLogoElegidoSeVeEnLaVista) {
    QImage logo(50, 50, QImage::Format_RGB32);
    logo.fill(Qt::green);
    ASSERT_TRUE(logo.save(prueba::ruta(QStringLiteral("logo.bmp"))));
    frmConfResguardo& w = abre();
    // Sets the receipt to 14 x 10 cm and the logo to 3 x 3 cm, sizes different enough for each to
    // be recognised among the page's operations.
    for (const auto& [c, v] : {std::pair{"ancho_etiqueta", "14"}, {"alto_etiqueta", "10"}, {"h_logo", "1"},
                               {"v_logo", "1"}, {"ancho_logo", "3"}, {"alto_logo", "3"}})
        caja(w, c)->setText(QLatin1String(v));
    // No logo is loaded until one is chosen, so the later check shows that the choice brought it
    // in.
    EXPECT_TRUE(w.imgLogo().isNull());
    entorno::dialogos().responde(prueba::ruta(QStringLiteral("logo.bmp")));
    w.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    EXPECT_EQ(qobject_cast<QLabel*>(w.findChild<QLabel*>(QStringLiteral("lblRuta")))->text(),
              prueba::ruta(QStringLiteral("logo.bmp")));
    EXPECT_FALSE(w.imgLogo().isNull());
    const double cm = impresion::kTwipsPorCm;
    bool imagen = false, resguardoDibujado = false;
    for (const impresion::Operacion& op : w.Picture1()->pagina().operaciones) {
        // The logo is recognised by its type and its width of 3 cm, the receipt by a filled box
        // whose far corner lies at 14 and 10 cm. One twip of difference is allowed for rounding.
        imagen = imagen || (op.tipo == impresion::TipoOperacion::Imagen && std::abs(op.ancho - 3 * cm) < 1);
        resguardoDibujado = resguardoDibujado || (op.tipo == impresion::TipoOperacion::CajaLlena &&
                                                  std::abs(op.x2 - 14 * cm) < 1 && std::abs(op.y2 - 10 * cm) < 1);
    }
    EXPECT_TRUE(imagen);
    EXPECT_TRUE(resguardoDibujado);
    w.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    EXPECT_EQ(lineas()[4], prueba::ruta(QStringLiteral("logo.bmp")));
}

}  // namespace
