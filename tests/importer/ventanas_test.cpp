// The menu and the wizard end to end, offscreen, every modal answer
// scripted; the shipped menu and definition files against the real schema.

#include "importer/frmMenu.h"
#include "importer/frmVertula.h"
#include "importer/importacion.h"

#include "core/datos/actualiza.h"
#include "platform/files/unidades.h"
#include "platform/grid/rejilla.h"
#include "tests/common/rejilla_cortes.h"
#include "platform/ui/lista_carpetas.h"
#include "platform/ui/lista_ficheros.h"
#include "platform/ui/lista_unidades.h"
#include "platform/spreadsheet/libro.h"
#include "platform/ui/dialogos_guion.h"
#include "tests/core/datos_prueba.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

namespace {

using namespace vertula;

class Ventanas : public prueba::CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        ASSERT_TRUE(entorno::plantilla(QStringLiteral("vertula_ventas_login"), [] {
            ASSERT_TRUE(Basico::Crea_Ventas());
            db::Base v(entorno::ruta(QStringLiteral("Ventas.mdb")));
            ASSERT_TRUE(v.estaAbierta());
            ASSERT_TRUE(esquema::actualizaBaseVentas(v));  // as the login leaves it
        }));
        for (const char* f : {"imp_menu.ini", "imp_arts.txt", "imp_clientes.txt", "imp_proveedores.txt"})
            ASSERT_TRUE(QFile::copy(prueba::fuente(QStringLiteral("share/") + QString::fromUtf8(f)),
                                    entorno::ruta(QString::fromUtf8(f))));
    }
};

TEST_F(Ventanas, LosFicherosQueSeDistribuyenCasanConLasTablas) {
    const ficheros::LecturaRegistros menu = ficheros::leeRegistros(ficheros::declaracionMenuImportacion(), entorno::ruta(ficheros::kFicheroMenuImportacion));
    ASSERT_TRUE(menu.existe && menu.ok()) << menu.aviso().toStdString();
    const QList<ficheros::GrupoMenuImportacion> grupos = ficheros::gruposMenuImportacion(menu);
    ASSERT_EQ(grupos.size(), 3);
    for (const ficheros::GrupoMenuImportacion& g : grupos) {
        ficheros::LecturaRegistros def;
        const Definicion_Campos d = leeDefinicionDe(ficheros::rutaDeNombreMenu(g.Fichero_Campos, entorno::carpetaPrueba()), &def);
        ASSERT_TRUE(def.existe && def.ok()) << def.aviso().toStdString();
        EXPECT_GT(d.Campos.size(), 5);
        EXPECT_EQ(Comprueba_Destino(d.Campos, ficheros::rutaDeNombreMenu(g.Base_Datos, entorno::carpetaPrueba()), g.Tabla), QString())
            << g.Titulo.toStdString();
    }
}

// A menu file that is a FIFO is not opened (the menu would hang): the
// menu says so and opens empty.
TEST_F(Ventanas, MenuQueEsUnaFifoLoDice) {
    QFile::remove(entorno::ruta(ficheros::kFicheroMenuImportacion));
    ASSERT_EQ(::mkfifo(QFile::encodeName(entorno::ruta(ficheros::kFicheroMenuImportacion)).constData(), 0600), 0);
    frmMenu menu;
    menu.Entrar(entorno::carpetaPrueba());
    EXPECT_TRUE(entorno::dialogos().seMostro(
        QStringLiteral("No se puede leer imp_menu.ini: no es un fichero normal, es una tubería FIFO.")));
    EXPECT_TRUE(menu.botones().isEmpty());
    QFile::remove(entorno::ruta(ficheros::kFicheroMenuImportacion));
}

TEST_F(Ventanas, MenuSinFicheroLoDiceYSinBotones) {
    QFile::remove(entorno::ruta(ficheros::kFicheroMenuImportacion));
    frmMenu menu;
    menu.Entrar(entorno::carpetaPrueba());
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("No se encuentra el fichero %1.")
                                                 .arg(entorno::ruta(ficheros::kFicheroMenuImportacion))));
    EXPECT_TRUE(menu.botones().isEmpty());
}

// What the windows show fits in them: the menu's buttons inside its client
// area, the wizard's button texts inside their buttons; neither window has
// a minimise or maximise button.
TEST_F(Ventanas, NadaQuedaCortadoYSinMinimizarNiMaximizar) {
    frmMenu menu;
    menu.Entrar(entorno::carpetaPrueba());
    ASSERT_EQ(menu.botones().size(), 3);
    for (const QPushButton* b : menu.botones())
        EXPECT_TRUE(menu.rect().contains(b->geometry())) << b->text().toStdString();
    menu.pulsa(1);
    ASSERT_TRUE(menu.asistente());
    const QList<QPushButton*> botones = menu.asistente()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(botones.size(), 2);
    for (const QPushButton* b : botones) {
        EXPECT_TRUE(menu.asistente()->rect().contains(b->geometry())) << b->text().toStdString();
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 12, b->width()) << b->text().toStdString();
    }
    for (const QWidget* w : {static_cast<const QWidget*>(&menu), static_cast<const QWidget*>(menu.asistente())}) {
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    }
}

// A menu file of 100,000 lines: the first 100 kinds, and the file named.
TEST_F(Ventanas, UnMenuDeMasDeCienTiposLoDiceYMuestraCien) {
    QByteArray texto;
    for (int i = 0; i < 25000; ++i)
        texto += "Importar " + QByteArray::number(i) + "\r\nVentas.mdb\r\nArts\r\nimp_arts.txt\r\n";
    entorno::escribe(ficheros::kFicheroMenuImportacion, texto);
    frmMenu menu;
    menu.Entrar(entorno::carpetaPrueba());
    EXPECT_TRUE(entorno::dialogos().seMostro(
        QStringLiteral("El fichero %1 tiene más de 100 tipos de importación: sólo se muestran los 100 primeros.")
            .arg(entorno::ruta(ficheros::kFicheroMenuImportacion))));
    ASSERT_EQ(menu.botones().size(), 100);
    EXPECT_EQ(menu.botones().last()->text(), QStringLiteral("Importar 99"));
    const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(menu.height(), libre.height()) << "a window " << menu.height() << " px high";
}

// The child run of the next test, on an offscreen screen of 1024 x 768.
TEST_F(Ventanas, MenuEnPantallaDe1024) {
    if (!qEnvironmentVariableIsSet("OSTREVANE_PRUEBA_PANTALLA"))
        GTEST_SKIP() << "solo como proceso hijo de UnMenuMasAltoQueLaPantallaSeDesplaza";
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    ASSERT_EQ(pantalla->geometry(), QRect(0, 0, 1024, 768));
    QByteArray texto;
    for (int i = 1; i <= 40; ++i)
        texto += "Importar " + QByteArray::number(i) + "\r\nVentas.mdb\r\nArts\r\nimp_arts.txt\r\n";
    entorno::escribe(ficheros::kFicheroMenuImportacion, texto);
    frmMenu menu;
    menu.Entrar(entorno::carpetaPrueba());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    ASSERT_EQ(menu.botones().size(), 40);
    EXPECT_TRUE(pantalla->availableGeometry().contains(menu.frameGeometry()))
        << menu.frameGeometry().y() << " " << menu.frameGeometry().height();
    auto* area = menu.findChild<QScrollArea*>();
    ASSERT_TRUE(area);
    for (QPushButton* b : menu.botones()) {
        area->ensureWidgetVisible(b, 0, 0);
        const QRect donde(b->mapTo(&menu, QPoint(0, 0)), b->size());
        EXPECT_TRUE(menu.rect().contains(donde)) << b->text().toStdString();
        EXPECT_EQ(menu.childAt(donde.center()), b) << b->text().toStdString();
    }
}

// 40 buttons take 2,468 px: on a screen of 768 the window and its frame keep
// to the screen, and every button is reached by scrolling.
TEST_F(Ventanas, UnMenuMasAltoQueLaPantallaSeDesplaza) {
    const QString config = entorno::ruta(QStringLiteral("pantalla.json"));
    entorno::escribe(QStringLiteral("pantalla.json"),
                     R"({"screens": [{"name": "P", "x": 0, "y": 0, "width": 1024, "height": 768,
                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    QProcess hijo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OSTREVANE_PRUEBA_PANTALLA"), QStringLiteral("1"));
    hijo.setProcessEnvironment(env);
    hijo.setProcessChannelMode(QProcess::MergedChannels);
    hijo.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("-platform"), QStringLiteral("offscreen:configfile=") + config,
                QStringLiteral("--gtest_filter=Ventanas.MenuEnPantallaDe1024")});
    ASSERT_TRUE(hijo.waitForFinished(120000));
    const QByteArray salida = hijo.readAll();
    ASSERT_EQ(hijo.exitStatus(), QProcess::NormalExit) << salida.toStdString();
    EXPECT_EQ(hijo.exitCode(), 0) << salida.toStdString();
    EXPECT_TRUE(salida.contains("[  PASSED  ] 1 test")) << salida.toStdString();
}

TEST_F(Ventanas, UnaImportacionPorLasTresPaginas) {
    // A sheet with a title row: it is data, and the number field rejects it.
    ASSERT_TRUE(hoja::escribeLibro(entorno::ruta(QStringLiteral("arts.xlsx")),
                                   {{hoja::Celda("Código"), hoja::Celda("Descripción"), hoja::Celda("Stock")},
                                    {hoja::Celda("A1"), hoja::Celda("Tornillo"), hoja::Celda(5.0)},
                                    {hoja::Celda("B2"), hoja::Celda("Tuerca"), hoja::Celda("3,5")}}));
    entorno::escribe(QStringLiteral("roto.xlsx"), "no es un libro");
    frmMenu menu;
    menu.Entrar(entorno::carpetaPrueba());
    ASSERT_EQ(menu.botones().size(), 3);
    EXPECT_EQ(menu.botones().at(0)->text(), QStringLiteral("Importar artículos"));
    menu.pulsa(1);
    frmVertula* w = menu.asistente();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Paso(), 1);

    auto& guion = entorno::dialogos();
    w->CmdOk_Click();
    EXPECT_TRUE(guion.seMostro(QStringLiteral("Se ha de seleccionar el fichero a importar.")));
    // A text file named .xlsx, and a workbook cut short: the reason shown,
    // page 1 stays.
    const QByteArray libro = entorno::lee(QStringLiteral("arts.xlsx"));
    entorno::escribe(QStringLiteral("cortado.xlsx"), libro.left(libro.size() / 2));
    for (const char* nombre : {"roto.xlsx", "cortado.xlsx"}) {
        w->txtRuta()->setText(QString::fromUtf8(nombre));
        w->CmdOk_Click();
        EXPECT_EQ(w->Paso(), 1) << nombre;
        // The workbook named once.
        EXPECT_EQ(guion.textos().last().count(entorno::ruta(QString::fromUtf8(nombre))), 1)
            << guion.textos().last().toStdString();
    }

    w->txtRuta()->setText(QStringLiteral("arts.xlsx"));
    w->CmdOk_Click();
    ASSERT_EQ(w->Paso(), 2);
    EXPECT_EQ(w->vista()->Rows(), 101);
    EXPECT_EQ(w->vista()->Cols(), 51);
    EXPECT_EQ(w->vista()->TextMatrix(1, 1), QStringLiteral("Código"));  // row 1 is data
    EXPECT_EQ(w->vista()->TextMatrix(2, 3), QStringLiteral("5"));
    EXPECT_EQ(w->vista()->TextMatrix(0, 50), QStringLiteral("Col.50"));

    // The required code is still unpaired.
    w->CmdOk_Click();
    EXPECT_EQ(guion.textos().last(), QStringLiteral("Es preciso fijar la correspondencia de Código(*)"));
    w->anadePareja();
    EXPECT_EQ(guion.textos().last(), QStringLiteral("Se ha de seleccionar el campo y su columna correspondiente."));
    auto empareja = [&](const QString& campo, const QString& columna) {
        w->cmbCampos()->setCurrentIndex(w->cmbCampos()->findText(campo));
        w->cmbColumnas()->setCurrentIndex(w->cmbColumnas()->findText(columna));
        w->anadePareja();
    };
    empareja(QStringLiteral("Código(*)"), QStringLiteral("Col.1"));
    empareja(QStringLiteral("Descripción"), QStringLiteral("Col.2"));
    empareja(QStringLiteral("Existencias"), QStringLiteral("Col.3"));
    EXPECT_EQ(w->parejas()->Rows(), 4);
    EXPECT_EQ(w->parejas()->TextMatrix(3, 2), QStringLiteral("Col.3"));

    guion.responde(false);  // No to the backup question: page 2 as it was
    w->CmdOk_Click();
    EXPECT_EQ(w->Paso(), 2);
    EXPECT_EQ(w->parejas()->Rows(), 4);
    guion.responde(true);
    w->CmdOk_Click();
    EXPECT_EQ(w->Paso(), 3);
    EXPECT_EQ(guion.textos().last(), kFinConErrores);
    EXPECT_TRUE(w->txtErrores()->toPlainText().startsWith(QStringLiteral("El registro 1 no fue importado")));
    EXPECT_EQ(w->informe().anadidos, 2);

    db::Base b(entorno::ruta(QStringLiteral("Ventas.mdb")));
    const db::Filas f = b.consulta(QStringLiteral("SELECT CInt, CBarras, Concepto, Existencias, Especifica FROM Arts "
                                                  "ORDER BY CInt"));
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[1].valor(1).toString(), QStringLiteral("B2"));
    EXPECT_EQ(f[1].valor(3).toDouble(), 3.5);
    EXPECT_EQ(f[1].valor(4).toInt(), 0);
    EXPECT_EQ(w->pctBar()->value(), w->pctBar()->maximum());
    EXPECT_EQ(guion.sinRespuesta(), 0);
}

// Page 2's grids: the sheet's first hundred rows under "Col.1" to "Col.50",
// the row numbers whole; the pairs under "Campo" and "Columna", their
// positions hidden in column 0.
TEST_F(Ventanas, LaVistaPreviaYLasParejasConSusTitulos) {
    ASSERT_TRUE(hoja::escribeLibro(entorno::ruta(QStringLiteral("arts.xlsx")),
                                   {{hoja::Celda("A1"), hoja::Celda("31/12/2026"), hoja::Celda(123456.78)}}));
    frmMenu menu;
    menu.Entrar(entorno::carpetaPrueba());
    menu.pulsa(1);
    frmVertula* w = menu.asistente();
    ASSERT_TRUE(w);
    w->show();  // measured in the faces it is drawn with
    w->txtRuta()->setText(QStringLiteral("arts.xlsx"));
    w->CmdOk_Click();
    ASSERT_EQ(w->Paso(), 2);
    const Rejilla& v = *w->vista();
    EXPECT_EQ(prueba::forma(v), (prueba::Forma{101, 51, 1, 1}));
    EXPECT_EQ(v.TextMatrix(0, 0), QString());
    for (int c = 1; c <= 50; ++c) {
        EXPECT_EQ(v.TextMatrix(0, c), QStringLiteral("Col.%1").arg(c));
        EXPECT_GE(v.ColWidth(c), 900) << c;
    }
    EXPECT_EQ(v.TextMatrix(100, 0), QStringLiteral("100"));
    EXPECT_EQ(prueba::cortadas(v, {0, 1, 2, 3}), QStringList());

    const Rejilla& p = *w->parejas();
    EXPECT_EQ(prueba::forma(p), (prueba::Forma{1, 3, 1, 0}));
    EXPECT_EQ(p.ColWidth(0), 0);
    EXPECT_EQ(p.TextMatrix(0, 1), QStringLiteral("Campo"));
    EXPECT_EQ(p.TextMatrix(0, 2), QStringLiteral("Columna"));
    EXPECT_EQ(p.ColWidth(1), p.ColWidth(2));
    EXPECT_EQ(prueba::cortadas(p, {1, 2}), QStringList());
}

// A sheet whose first column holds long descriptions still shows three of
// its columns side by side in the preview; the grid scrolls to the rest.
TEST_F(Ventanas, LaVistaPreviaMuestraTresColumnasConTextosLargos) {
    const QString largo = QStringLiteral("Sábana bajera de algodón ").repeated(8);
    ASSERT_TRUE(hoja::escribeLibro(entorno::ruta(QStringLiteral("arts.xlsx")),
                                   {{hoja::Celda(largo), hoja::Celda(largo), hoja::Celda("31/12/2026"),
                                     hoja::Celda(123456.78)}}));
    frmMenu menu;
    menu.Entrar(entorno::carpetaPrueba());
    menu.pulsa(1);
    frmVertula* w = menu.asistente();
    ASSERT_TRUE(w);
    w->show();
    w->txtRuta()->setText(QStringLiteral("arts.xlsx"));
    w->CmdOk_Click();
    ASSERT_EQ(w->Paso(), 2);
    const Rejilla& v = *w->vista();
    ASSERT_GT(v.anchoUtil(), 0);
    EXPECT_LE(v.ColWidth(0) + v.ColWidth(1) + v.ColWidth(2) + v.ColWidth(3), v.anchoUtil());
    EXPECT_EQ(prueba::cortadas(v, {0, 3, 4}), QStringList());
}

// Page 1 has the drives (the root and the mounted volumes), the folders of
// the one open and its files; choosing a drive or a folder moves the rest.
TEST_F(Ventanas, LaPrimeraPaginaTieneUnidadesCarpetasYFicheros) {
    QDir(entorno::carpetaPrueba()).mkdir(QStringLiteral("libros"));
    entorno::escribe(QStringLiteral("libros/ventas.xlsx"), "x");
    frmMenu menu;
    menu.Entrar(entorno::carpetaPrueba());
    menu.pulsa(1);
    frmVertula* w = menu.asistente();
    ASSERT_TRUE(w);
    QStringList unidades;
    for (int i = 0; i < w->drive1()->count(); ++i)
        unidades << w->drive1()->itemText(i);
    EXPECT_EQ(unidades.first(), QStringLiteral("/"));
    const QString carpeta = QDir(entorno::carpetaPrueba()).canonicalPath();
    EXPECT_EQ(w->drive1()->unidad(), unidades::de(carpeta));
    EXPECT_EQ(w->dir1()->ruta(), carpeta);
    // Opening a folder of the list shows its files.
    int libros = -1;
    for (int i = 0; i < w->dir1()->count(); ++i)
        if (w->dir1()->rutaDe(i) == carpeta + QStringLiteral("/libros"))
            libros = i;
    ASSERT_GE(libros, 0);
    w->dir1()->fijaRuta(w->dir1()->rutaDe(libros));
    EXPECT_TRUE(w->file1()->elige(QStringLiteral("ventas.xlsx")));
    // Choosing the root drive moves the folder list there.
    const QString enRaiz = QDir::cleanPath(unidades::carpetaActual(QStringLiteral("/")));
    w->drive1()->setCurrentIndex(0);
    emit w->drive1()->elegida(QStringLiteral("/"));
    EXPECT_EQ(w->dir1()->ruta(), enRaiz);
    // A folder typed as the name is no file.
    w->dir1()->fijaRuta(carpeta);
    w->txtRuta()->setText(QStringLiteral("libros"));
    w->CmdOk_Click();
    EXPECT_EQ(w->Paso(), 1);
    EXPECT_EQ(entorno::dialogos().textos().last(), QStringLiteral("El fichero indicado no existe."));
}

// A sheet whose every row is passed over imports nothing: the bar is not
// shown full, and the end says there were errors.
TEST_F(Ventanas, NadaImportadoNoLlenaLaBarra) {
    ASSERT_TRUE(hoja::escribeLibro(entorno::ruta(QStringLiteral("arts.xlsx")),
                                   {{hoja::Celda("Código"), hoja::Celda("Descripción"), hoja::Celda("Stock")}}));
    frmMenu menu;
    menu.Entrar(entorno::carpetaPrueba());
    menu.pulsa(1);
    frmVertula* w = menu.asistente();
    ASSERT_TRUE(w);
    auto& guion = entorno::dialogos();
    w->txtRuta()->setText(QStringLiteral("arts.xlsx"));
    w->CmdOk_Click();
    ASSERT_EQ(w->Paso(), 2);
    for (const auto& [campo, columna] : {std::pair{"Código(*)", "Col.1"}, std::pair{"Existencias", "Col.3"}}) {
        w->cmbCampos()->setCurrentIndex(w->cmbCampos()->findText(QString::fromUtf8(campo)));
        w->cmbColumnas()->setCurrentIndex(w->cmbColumnas()->findText(QString::fromUtf8(columna)));
        w->anadePareja();
    }
    guion.responde(true);
    w->CmdOk_Click();
    ASSERT_EQ(w->Paso(), 3);
    EXPECT_EQ(w->informe().anadidos + w->informe().actualizados, 0);
    EXPECT_EQ(w->pctBar()->value(), 0);
    EXPECT_EQ(guion.textos().last(), kFinConErrores);
}

// A damaged workbook stops the wizard at its first page with the reason:
// it is never imported as a sheet of no rows that "concluyó sin errores".
// The .xls is the one LibreOffice saved for the workbook reader's tests.
TEST_F(Ventanas, UnXlsDanadoSeQuedaEnLaPrimeraPaginaConElMotivo) {
    QFile f(prueba::fuente(QStringLiteral("tests/platform/libros/precios.xls")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bueno = f.readAll();
    // Its sheet list record of another kind (a workbook of no sheets), and a
    // cell naming a shared text past the texts.
    QByteArray sinHojas = bueno, sinTexto = bueno;
    const qsizetype hoja = bueno.indexOf(QByteArray("\x85\x00\x0F\x00", 4));
    const qsizetype texto = bueno.indexOf(QByteArray("\xFD\x00\x0A\x00", 4));
    ASSERT_GT(hoja, 0);
    ASSERT_GT(texto, 0);
    sinHojas[hoja] = '\x86';
    sinTexto[texto + 10] = '\xFF';
    sinTexto[texto + 11] = '\xFF';
    entorno::escribe(QStringLiteral("bueno.xls"), bueno);
    entorno::escribe(QStringLiteral("sin_hojas.xls"), sinHojas);
    entorno::escribe(QStringLiteral("sin_texto.xls"), sinTexto);

    frmMenu menu;
    menu.Entrar(entorno::carpetaPrueba());
    menu.pulsa(1);
    frmVertula* w = menu.asistente();
    ASSERT_TRUE(w);
    auto& guion = entorno::dialogos();
    for (const char* nombre : {"sin_hojas.xls", "sin_texto.xls"}) {
        SCOPED_TRACE(nombre);
        w->txtRuta()->setText(QString::fromUtf8(nombre));
        w->CmdOk_Click();
        EXPECT_EQ(w->Paso(), 1);
        ASSERT_FALSE(guion.textos().isEmpty());
        EXPECT_TRUE(guion.textos().last().contains(entorno::ruta(QString::fromUtf8(nombre))));
        EXPECT_TRUE(guion.textos().last().contains(QStringLiteral("está dañado o no es un libro válido")))
            << guion.textos().last().toStdString();
    }
    EXPECT_FALSE(guion.seMostro(kFinSinErrores));

    // The workbook whole reads, and its preview shows it.
    w->txtRuta()->setText(QStringLiteral("bueno.xls"));
    w->CmdOk_Click();
    ASSERT_EQ(w->Paso(), 2);
    EXPECT_EQ(w->vista()->TextMatrix(2, 1), QStringLiteral("A-001"));
    EXPECT_EQ(w->vista()->TextMatrix(21, 2), QStringLiteral("Artículo número 20"));
    EXPECT_EQ(w->vista()->TextMatrix(2, 3), QStringLiteral("1,25"));
}

}  // namespace
