// The name tables and their editor, the price levels file and window, and
// the commands that open them.

#include "tests/masters/articulos_prueba.h"
#include "tests/core/primer_inicio_prueba.h"

#include "core/datos/aperturas.h"
#include "masters/articulos/aperturas_articulos.h"
#include "masters/articulos/frmArts.h"
#include "masters/articulos/frmCor.h"
#include "masters/articulos/frmNivelPrec.h"
#include "masters/articulos/niveles.h"
#include "masters/comun/tablas_nombres.h"
#include "platform/files/ficheros.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

using nombres::Tabla;

// The editor's boxes, and a name typed and Enter.
struct EditorNombres {
    static QLineEdit* texto(frmCor& w) { return w.findChild<QLineEdit*>(QStringLiteral("Text1")); }
    static QListWidget* lista(frmCor& w) { return w.findChild<QListWidget*>(QStringLiteral("List1")); }
    // The name goes in by the key and not by a call, so the editor's own Enter handling is under
    // test. The box is not cleared here: what it holds afterwards is the editor's doing, and the
    // tests check it.
    static void anade(frmCor& w, const QString& nombre) {
        texto(w)->setText(nombre);
        QTest::keyClick(texto(w), Qt::Key_Return);
    }
};

class Nombres : public prueba::Articulos, protected EditorNombres {
protected:
    // The editor window and the registered commands are reached through static functions and would
    // outlive the test. Both go before the base fixture takes down its part.
    void TearDown() override {
        ui::destruyeTodas();
        aperturas::borraTodo();
        prueba::Articulos::TearDown();
    }
};

TEST_F(Nombres, EditorAnadeRechazaYBorra) {
    frmCor::Entrar(Tabla::Familia);
    // The same window serves every table in this test: w is still used after Entrar(Tabla::Marca)
    // further down, where it shows the new caption and names.
    frmCor& w = ui::ventana<frmCor>();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Gestión de Familias"));
    anade(w, QStringLiteral("Lavadoras"));
    anade(w, QStringLiteral("lavadoras"));
    anade(w, QStringLiteral("Frigoríficos d'Oro"));
    anade(w, QStringLiteral(" Hornos"));
    anade(w, QString());
    // Five attempts give two messages: "lavadoras" clashes with "Lavadoras" because case is
    // ignored, and the empty name is refused. The apostrophe and the leading space go in without a
    // word.
    EXPECT_EQ(entorno::dialogos().textos(),
              (QStringList{"Ya existe el elemento a insertar.", "Ha de escribir el elemento a insertar."}));
    // The leading space is kept, not trimmed, and that is what puts " Hornos" ahead of the F and
    // the L.
    EXPECT_EQ(w.nombres(), (QStringList{" Hornos", "Frigoríficos d'Oro", "Lavadoras"}));
    EXPECT_TRUE(texto(w)->text().isEmpty());

    entorno::dialogos().reinicia();
    // No row is selected after the adds, so this asks for a selection and gets no further; no
    // answer has to be queued for it.
    w.Elimina();
    EXPECT_EQ(entorno::dialogos().textos(), QStringList{"Ha de seleccionar el elemento a eliminar."});
    lista(w)->setCurrentRow(1);
    // The answer is queued before the call that asks, because Elimina puts its question and goes
    // on within the same call. A false leaves the three names as they were.
    entorno::dialogos().responde(false);
    w.Elimina();
    EXPECT_EQ(w.nombres().size(), 3);
    lista(w)->setCurrentRow(1);
    entorno::dialogos().responde(true);
    w.Elimina();
    // Two questions have been asked since reinicia(), the refused one and the accepted one, so
    // back() picks the second.
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Pregunta).back().texto,
              QStringLiteral("¿Está seguro de eliminar Frigoríficos d'Oro?"));
    EXPECT_EQ(w.nombres(), (QStringList{" Hornos", "Lavadoras"}));

    // Opened for another table: its caption and names.
    {
        // The block ends the connection before the editor opens the table. Of the three rows the
        // NULL one is not listed, while the two equal names both are.
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Marca (nombre) VALUES ('Fagor'), (NULL), ('Fagor')")));
    }
    frmCor::Entrar(Tabla::Marca);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Gestión de Marcas"));
    EXPECT_EQ(w.nombres(), (QStringList{"Fagor", "Fagor"}));
    // The two rows read the same, so a delete by name alone would empty the list; one name left
    // shows that it goes by the row.
    lista(w)->setCurrentRow(0);
    entorno::dialogos().responde(true);
    w.Elimina();
    EXPECT_EQ(w.nombres(), QStringList{"Fagor"});  // one row of the two
}

// A folder as the program's first start leaves it, with another station
// holding Ventas.mdb whole (its exclusive lock) while an editor reads.
class NombresSinLeer : public prueba::PrimerInicio, protected EditorNombres {
protected:
    void SetUp() override {
        prueba::PrimerInicio::SetUp();
        // A shorter default wait makes each refused read give up soon. The setting is static, so
        // TearDown puts kEsperaMs back for the tests that follow.
        db::Base::fijaEsperaPorDefecto(200);
        registraAperturasArticulos();
    }
    void TearDown() override {
        ui::destruyeTodas();
        aperturas::borraTodo();
        db::Base::fijaEsperaPorDefecto(db::Base::kEsperaMs);
        prueba::PrimerInicio::TearDown();
    }
    // Searching the widgets lets a test learn that no editor is on screen: the answer is then
    // null, which the reference given by ui::ventana cannot say. A hidden editor does not count.
    static frmCor* visible() {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* f = qobject_cast<frmCor*>(w); f && f->isVisible())
                return f;
        return nullptr;
    }
    // Builds the busy message for one list, for example ocupada("bancos"). The callers add a line
    // break and kNoSeAbre or kSeCierra when the window does not open or closes.
    static QString ocupada(const QString& lista) {
        return QStringLiteral("No se pudo leer la lista de ") + lista +
               QStringLiteral(": La base de datos está ocupada por otro puesto; inténtelo de nuevo");
    }
};

TEST_F(NombresSinLeer, CadaTablaDiceQueNoSePudoLeerYNoSeAbre) {
    const struct {
        Tabla tabla;
        const char* clave;  // none: opened from the ribbon only
        const char* lista;
    } casos[] = {{Tabla::Bancos, "mnuGestBancos", "bancos"},     {Tabla::Estado, "mnuGestEsta", "estados"},
                 {Tabla::Familia, "mnuGestFam", "familias"},     {Tabla::Marca, "mnuGestMarc", "marcas"},
                 {Tabla::Ubicacion, "mnuGestUbi", "ubicaciones"}, {Tabla::TDescAbs, nullptr, "tipos de descuentos totales"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lista);
        entorno::dialogos().reinicia();
        {
            // The lock is taken before the opening and lasts until the block ends, so each table
            // meets a busy file and the next round starts with a free one. abre still returns
            // true: it tells that the command was run, not that a window came up.
            prueba::OtroPuestoExclusivo otro(QStringLiteral("Ventas.mdb"));
            if (c.clave)
                EXPECT_TRUE(aperturas::abre(QString::fromLatin1(c.clave)));
            else
                frmCor::Entrar(c.tabla);
        }
        // Lets whatever the opening left in the event queue run before looking for a window, so a
        // late show would be noticed.
        QApplication::processEvents();
        EXPECT_EQ(entorno::dialogos().textos(), QStringList{ocupada(QString::fromUtf8(c.lista)) + u'\n' + ui::kNoSeAbre});
        EXPECT_EQ(visible(), nullptr) << "an unread table shown as an empty list";
    }
    // Open on one table, then asked for another that cannot be read: it
    // closes rather than show the first one's names under the new caption.
    entorno::dialogos().reinicia();
    // This opening meets a free file and shows the banks. The busy one that follows finds the
    // window already open, which is why the message ends in kSeCierra and not in kNoSeAbre.
    frmCor::Entrar(Tabla::Bancos);
    ASSERT_NE(visible(), nullptr);
    {
        prueba::OtroPuestoExclusivo otro(QStringLiteral("Ventas.mdb"));
        frmCor::Entrar(Tabla::Estado);
    }
    QApplication::processEvents();
    EXPECT_EQ(entorno::dialogos().textos(), QStringList{ocupada(QStringLiteral("estados")) + u'\n' + ui::kSeCierra});
    EXPECT_EQ(visible(), nullptr);
}

// "Gestión de Bancos" as a shop meets it while another station saves: told
// that the banks could not be read, never "Ya existe" for a bank it cannot
// see; an add or a delete that cannot read writes nothing and keeps what it
// shows.
TEST_F(NombresSinLeer, GestionDeBancosConVentasOcupada) {
    {
        prueba::OtroPuestoExclusivo otro(QStringLiteral("Ventas.mdb"));
        EXPECT_TRUE(aperturas::abre(QStringLiteral("mnuGestBancos")));
    }
    QApplication::processEvents();
    EXPECT_EQ(entorno::dialogos().textos(), QStringList{ocupada(QStringLiteral("bancos")) + u'\n' + ui::kNoSeAbre});
    ASSERT_EQ(visible(), nullptr);

    entorno::dialogos().reinicia();
    EXPECT_TRUE(aperturas::abre(QStringLiteral("mnuGestBancos")));
    frmCor* w = visible();
    ASSERT_NE(w, nullptr);
    // These names are the yardstick for the busy add below: neither the list on screen nor the
    // table may differ from them afterwards.
    const QStringList deInicio = w->nombres();
    ASSERT_EQ(deInicio, (QStringList{"Caja", "Tarjeta"}));  // the login's banks
    anade(*w, QStringLiteral("caja"));
    EXPECT_EQ(entorno::dialogos().textos(), QStringList{"Ya existe el elemento a insertar."});

    entorno::dialogos().reinicia();
    {
        prueba::OtroPuestoExclusivo otro(QStringLiteral("Ventas.mdb"));
        anade(*w, QStringLiteral("Banco Sol"));
    }
    // The window stays open here, so the message carries no closing line. The typed name also
    // stays in its box, and the next step relies on that.
    EXPECT_EQ(entorno::dialogos().textos(), QStringList{ocupada(QStringLiteral("bancos"))});
    EXPECT_EQ(w->nombres(), deInicio);
    EXPECT_EQ(texto(*w)->text(), QStringLiteral("Banco Sol"));
    // This overload takes no connection and reads the table again, so it proves that the file is
    // unchanged and not just the list on screen.
    EXPECT_EQ(nombres::lista(Tabla::Bancos, false).nombres, deInicio);

    entorno::dialogos().reinicia();
    // Enter alone is enough, because "Banco Sol" is still in the box from the refused attempt.
    // With the file free it is added without any dialog and sorts first.
    QTest::keyClick(texto(*w), Qt::Key_Return);  // again, once free
    EXPECT_TRUE(entorno::dialogos().textos().isEmpty()) << entorno::dialogos().textos().join(" | ").toStdString();
    EXPECT_EQ(w->nombres(), (QStringList{"Banco Sol", "Caja", "Tarjeta"}));

    lista(*w)->setCurrentRow(0);
    entorno::dialogos().responde(true);
    {
        prueba::OtroPuestoExclusivo otro(QStringLiteral("Ventas.mdb"));
        w->Elimina();
    }
    const QStringList textos = entorno::dialogos().textos();
    // The delete asks first and meets the lock only after the yes, hence two texts: the question,
    // then the busy notice. The size is asserted because first() and last() need entries.
    ASSERT_EQ(textos.size(), 2);
    EXPECT_EQ(textos.first(), QStringLiteral("¿Está seguro de eliminar Banco Sol?"));
    EXPECT_TRUE(textos.last().contains(QStringLiteral("ocupada por otro puesto"))) << textos.last().toStdString();
    EXPECT_EQ(visible(), w);
    EXPECT_EQ(w->nombres(), (QStringList{"Banco Sol", "Caja", "Tarjeta"}));
    EXPECT_EQ(nombres::lista(Tabla::Bancos, false).nombres, w->nombres());
}

TEST_F(Nombres, ListasDeLaTarjeta) {
    db::Base v = ventas();
    ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Marca (nombre) VALUES ('Zeta'), (''), (NULL), ('Alfa')")));
    ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Proveedores (Proveedor) VALUES ('Beta'), (''), (NULL)")));
    // With true the empty name is left out and with false it stays; the NULL row is missing from
    // both lists.
    EXPECT_EQ(nombres::lista(v, Tabla::Marca, true).nombres, (QStringList{"Alfa", "Zeta"}));
    EXPECT_EQ(nombres::lista(v, Tabla::Proveedores, false).nombres, (QStringList{"", "Beta"}));
    // Starting from true makes the check mean something: introduce has to write false itself.
    // "ALFA" matches the stored "Alfa", so the call succeeds and adds nothing.
    bool anadido = true;
    ASSERT_TRUE(nombres::introduce(v, Tabla::Marca, QStringLiteral("ALFA"), &anadido));
    EXPECT_FALSE(anadido);
    ASSERT_TRUE(nombres::introduce(v, Tabla::Ubicacion, QStringLiteral("Estante d'arriba"), &anadido));
    EXPECT_TRUE(anadido);
    EXPECT_EQ(nombres::lista(v, Tabla::Ubicacion, true).nombres, QStringList{"Estante d'arriba"});
}

TEST_F(Nombres, NumeroDeNiveles) {
    EXPECT_EQ(niveles::Devuelve_Nivel_Precios(), 1);
    const struct {
        const char* linea;
        int n;
    } casos[] = {{" 3 \r\n", 3}, {"0\r\n", 1}, {"-2\r\n", 1}, {"a\r\n", 1}, {"40000\r\n", 1}, {"150\r\n", 150},
                 {"2.7\r\n", 2}, {"", 1}};
    for (const auto& c : casos) {
        ASSERT_TRUE(ficheros::escribeTexto(prueba::ruta(niveles::kFichero), QString::fromLatin1(c.linea)));
        EXPECT_EQ(niveles::Devuelve_Nivel_Precios(), c.n) << c.linea;
    }
    // The writer cuts the fraction as the reader does and puts one space on each side of the
    // number. A text that is no number is still accepted for writing and reads back as 1.
    ASSERT_TRUE(niveles::Graba_Nivel_Precios(QStringLiteral("2.7")));
    EXPECT_EQ(ficheros::leeTexto(prueba::ruta(niveles::kFichero)), QStringLiteral(" 2 \r\n"));
    ASSERT_TRUE(niveles::Graba_Nivel_Precios(QStringLiteral("x")));
    EXPECT_EQ(niveles::Devuelve_Nivel_Precios(), 1);

    // The file is found, and rewritten, whatever the case of its name.
    ASSERT_TRUE(ficheros::borra(prueba::ruta(niveles::kFichero)));
    ASSERT_TRUE(ficheros::escribeTexto(prueba::ruta(QStringLiteral("NPRECIOS.INI")), QStringLiteral(" 4 \r\n")));
    EXPECT_EQ(niveles::Devuelve_Nivel_Precios(), 4);
    ASSERT_TRUE(niveles::Graba_Nivel_Precios(QStringLiteral("6")));
    EXPECT_EQ(ficheros::leeTexto(prueba::ruta(QStringLiteral("NPRECIOS.INI"))), QStringLiteral(" 6 \r\n"));
    EXPECT_FALSE(QFileInfo::exists(prueba::ruta(niveles::kFichero))) << "no second file of another case";
}

// A count below 0 or beyond 16 bits, or a line that is no number: 1, and
// the line named when the levels window opens; a folder is said there and
// never replaced by its accept.
TEST_F(Nombres, NivelesFueraDeIntervaloSeDicen) {
    const struct {
        const char* linea;
        const char* aviso;
    } casos[] = {
        {"-2\r\n", "El fichero NPrecios.ini, línea 1 (Niveles): «-2» ha de estar entre 0 y 32767."},
        {"40000\r\n", "El fichero NPrecios.ini, línea 1 (Niveles): «40000» ha de estar entre 0 y 32767."},
        {"a\r\n", "El fichero NPrecios.ini, línea 1 (Niveles): «a» no es un número."},
        {" 0 \r\n", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        ASSERT_TRUE(ficheros::escribeTexto(prueba::ruta(niveles::kFichero), QString::fromLatin1(c.linea)));
        entorno::dialogos().reinicia();
        frmNivelPrec::Entrar();
        frmNivelPrec& w = ui::ventana<frmNivelPrec>();
        EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("txtNivel"))->currentText(), QStringLiteral("1"));
        EXPECT_EQ(entorno::dialogos().textos().join(u'|'), QString::fromUtf8(c.aviso));
        ui::cierra(&w);
        // The closed window waits for its deferred delete. Sending that event now makes the next
        // Entrar() build a new window, which reads the new line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const QString ruta = prueba::ruta(niveles::kFichero);
    ASSERT_TRUE(ficheros::borra(ruta));
    // The file is deleted first because mkpath cannot make a folder where a file of that name
    // exists. The read then fails on what it finds, not on something absent.
    ASSERT_TRUE(QDir().mkpath(ruta));
    entorno::dialogos().reinicia();
    frmNivelPrec::Entrar();
    frmNivelPrec& w = ui::ventana<frmNivelPrec>();
    EXPECT_EQ(entorno::dialogos().textos().join(u'|'),
              QStringLiteral("No se puede leer NPrecios.ini: no es un fichero normal, es una carpeta."));
    w.activateWindow();
    // setFocus gives the box the keyboard focus only while its window is active, so the test waits
    // for that before it sends keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* caja = w.findChild<QComboBox*>(QStringLiteral("txtNivel"));
    caja->setFocus();
    caja->setEditText(QStringLiteral("3"));
    // F6 accepts the window. The count cannot be saved over a folder, so the folder must survive
    // and the level count stay at 1.
    QTest::keyClick(caja, Qt::Key_F6);
    EXPECT_FALSE(w.isVisible()) << "the window closes all the same";
    EXPECT_TRUE(QFileInfo(ruta).isDir());
    EXPECT_EQ(niveles::Devuelve_Nivel_Precios(), 1);
}

TEST_F(Nombres, VentanaDeNiveles) {
    frmNivelPrec::Entrar();
    frmNivelPrec& w = ui::ventana<frmNivelPrec>();
    auto* caja = w.findChild<QComboBox*>(QStringLiteral("txtNivel"));
    EXPECT_EQ(caja->count(), 100);
    EXPECT_EQ(caja->currentText(), QStringLiteral("1"));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    caja->setFocus();
    // 250 is not among the 100 entries of the list; the box is editable and takes it as typed
    // text. Escape then has to drop it without creating the file.
    caja->setEditText(QStringLiteral("250"));
    QTest::keyClick(caja, Qt::Key_Return);  // nothing
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(caja, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(ficheros::existe(prueba::ruta(niveles::kFichero)));
    // Without this the first window could still be waiting for its deletion when the second
    // Entrar() runs, and the test might pick up the old one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    frmNivelPrec::Entrar();
    frmNivelPrec& x = ui::ventana<frmNivelPrec>();
    auto* c2 = x.findChild<QComboBox*>(QStringLiteral("txtNivel"));
    x.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&x));
    c2->setFocus();
    c2->setEditText(QStringLiteral("250"));
    QTest::keyClick(c2, Qt::Key_F6);
    EXPECT_EQ(niveles::Devuelve_Nivel_Precios(), 250);
}

TEST_F(Nombres, OrdenesDelMenu) {
    // This fixture does not register the commands in its SetUp, so the test does it before the
    // first abre; TearDown removes them.
    registraAperturasArticulos();
    const struct {
        const char* clave;
        const char* titulo;
    } tablas[] = {{"mnuGestFam", "Gestión de Familias"}, {"mnuGestMarc", "Gestión de Marcas"},
                  {"mnuGestUbi", "Gestión de ubicaciones"}, {"mnuGestBancos", "Gestión de Bancos"},
                  {"mnuGestEsta", "Gestión de Estados"}};
    // The five commands lead to the same window class, so the caption is what tells which table
    // each one loaded.
    for (const auto& t : tablas) {
        ASSERT_TRUE(aperturas::abre(QString::fromLatin1(t.clave)));
        EXPECT_EQ(ui::ventana<frmCor>().windowTitle(), QString::fromUtf8(t.titulo));
    }
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuNivPrecs")));
    EXPECT_TRUE(ui::ventana<frmNivelPrec>().isVisible());
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuAltaArts")));
    EXPECT_EQ(ui::ventana<frmArts>().windowTitle(), QStringLiteral("Artículos"));
    EXPECT_EQ(ui::ventana<frmArts>().iMision, 1);
}

}  // namespace
