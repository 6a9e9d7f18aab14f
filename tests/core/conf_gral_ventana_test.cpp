// The general configuration window: what its accept writes and where, the
// server folder, the tabs and the controls that follow each other.

#include "tests/core/arranque_prueba.h"

#include "core/principal/documentos_en_uso.h"
#include "core/ajustes/frmConfGral.h"
#include "core/datos/rutas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <sys/stat.h>

namespace {

using prueba::bytes;
using prueba::escribeFichero;

// Resolves symbolic links, so two spellings of one folder compare equal. A path that does not
// exist gives an empty string.
QString canonicaConfGralVentana(const QString& ruta) {
    return QFileInfo(ruta).canonicalFilePath();
}

// Gives every test a Ventas.mdb in the data folder and the path of that folder as it was before
// any window changed it.
class ConfGralVentana : public prueba::Arranque {
protected:
    void SetUp() override {
        Arranque::SetUp();
        // The inner assertion leaves only the lambda, so the outer one is what stops SetUp when
        // the template fails.
        ASSERT_TRUE(entorno::plantilla(QStringLiteral("ventas-inicial"), [] { ASSERT_TRUE(Basico::aseguraVentas()); }));
        m_datos = confGralEstado().Ruta_Servidor();
    }
    // Opening hands no window back here, so the open one is looked up by its type.
    frmConfGral& abre() {
        frmConfGral::Abre();
        return ui::ventana<frmConfGral>();
    }
    // A second folder that can serve as the server folder.
    QString servidor(bool conVentas) {
        // The two kinds of folder have different names, so one test can use both without the
        // copied Ventas.mdb turning up in the empty one. The path is returned without a final
        // slash; the window adds it.
        const QString carpeta = prueba::ruta(conVentas ? QStringLiteral("servidor") : QStringLiteral("vacia"));
        QDir().mkpath(carpeta);
        if (conVentas)
            QFile::copy(prueba::ruta(QStringLiteral("Ventas.mdb")), carpeta + QStringLiteral("/Ventas.mdb"));
        return carpeta;
    }
    // A closed window can still exist until its deferred deletion is handled, so being visible is
    // what counts as open, not being in the widget list.
    static bool abierta() {
        for (QWidget* w : QApplication::allWidgets())
            if (qobject_cast<frmConfGral*>(w) && w->isVisible())
                return true;
        return false;
    }
    QString m_datos;
};

// With no files on disk the window must show the defaults, and accepting them untouched must write
// the same eight records that ConfGral saves without a window.
TEST_F(ConfGralVentana, SinFicheroAceptarGrabaLosValoresPorDefectoYLaRed) {
    frmConfGral& w = abre();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Configruaciones Generales"));
    EXPECT_EQ(w.Pestana_Actual(), 1);
    EXPECT_EQ(w.Label2()->text(), m_datos);
    EXPECT_EQ(w.Combo1()->currentText(), QStringLiteral("Autonumérico"));
    EXPECT_FALSE(w.Text1()->isHidden());
    EXPECT_EQ(w.Text1()->text(), QStringLiteral("5"));
    EXPECT_FALSE(w.codigosClienteHabilitados());
    // Client digits "3": the server folder button shows.
    EXPECT_FALSE(w.Command3()->isHidden());
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(w.chDoc(i)->isChecked()) << i;
    EXPECT_EQ(w.cmbInicio()->currentText(), QStringLiteral("Anualmente"));

    w.Aceptar();
    EXPECT_FALSE(abierta());
    EXPECT_EQ(bytes(ConfGral::kFichero),
              QByteArray(" 1 \r\n 1 \r\nAutonumérico\r\n 1 \r\n 2 \r\n5\r\n 1 \r\n 3 \r\n0\r\n"
                         " 2 \r\n 1 \r\n0\r\n 2 \r\n 2 \r\n0\r\n 2 \r\n 3 \r\nAutonumérico\r\n"
                         " 2 \r\n 4 \r\n3\r\n 3 \r\n 1 \r\n0\r\n"));
    EXPECT_EQ(bytes(ConfGral::kFicheroRed), (m_datos + QStringLiteral("\r\n")).toUtf8());
    // A default Pagina equals what was saved: the six kinds ticked and yearly numbering, as the
    // controls showed before the accept.
    EXPECT_EQ(documentosEnUso::Carga_Documentos(), documentosEnUso::Pagina{});
    EXPECT_TRUE(Basico::existeEnDatos(documentosEnUso::kFichero));
}

TEST_F(ConfGralVentana, MarcarYAceptarCambiaLoQueContestanLosGetters) {
    principal();  // up, as in the program: the accept tells it the kinds in use
    EXPECT_TRUE(frmConfGral::boRepite_Clientes());
    frmConfGral& w = abre();
    w.Check2()->setChecked(true);
    w.Combo1()->setCurrentText(QStringLiteral("Libre"));
    // click() emits clicked as a user's press does, which setChecked() would not. The client code
    // controls must follow it at once.
    w.Check4()->click();
    EXPECT_TRUE(w.codigosClienteHabilitados());
    w.Text2()->setText(QStringLiteral("4"));
    w.chDoc(2)->setChecked(false);
    w.cmbInicio()->setCurrentIndex(2);
    // Enter anywhere accepts.
    QTest::keyClick(w.Text1(), Qt::Key_Return);
    EXPECT_FALSE(abierta());
    EXPECT_FALSE(frmConfGral::boRepite_Clientes());
    // A free format has no pattern of zeros, so the answer is empty although Text1 still held its
    // digits.
    EXPECT_EQ(frmConfGral::Formato_Codigo_Articulos(), QString());
    EXPECT_TRUE(frmConfGral::Usa_Codigo_Cliente());
    EXPECT_EQ(frmConfGral::Tipo_Codigo_Cliente(), QStringLiteral("0000"));
    EXPECT_FALSE(frmConfGral::Acceso_A_Documento(QStringLiteral("Alb")));
    EXPECT_EQ(frmConfGral::Devuelve_Inicio_Numeracion(), 2);
    // The kinds in use reach the main window at once.
    for (const QString& control : documentosEnUso::controlesDeLinea(3)) {
        if (!documentosEnUso::controlesDeLinea(6).contains(control)) {
            EXPECT_FALSE(principal().entradaVisible(control)) << control.toStdString();
        }
    }
}

// The records are out of section order on purpose, since they are found by section and item and
// not by position.
TEST_F(ConfGralVentana, ReabrirMuestraLoGrabado) {
    escribeFichero(ConfGral::kFichero,
                   " 1 \r\n 1 \r\nLibre\r\n 2 \r\n 2 \r\n1\r\n 2 \r\n 4 \r\n1\r\n 1 \r\n 3 \r\n2\r\n 3 \r\n 1 \r\n7\r\n");
    frmConfGral& w = abre();
    EXPECT_EQ(w.Combo1()->currentText(), QStringLiteral("Libre"));
    EXPECT_TRUE(w.Text1()->isHidden());
    EXPECT_TRUE(w.Check4()->isChecked());
    EXPECT_TRUE(w.codigosClienteHabilitados());
    // The file stores 2 for the greyed state, while Qt numbers PartiallyChecked as 1 and Checked
    // as 2. The stored number therefore has to be mapped and cannot be cast.
    EXPECT_EQ(w.Check1()->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(w.Check3()->checkState(), Qt::Unchecked);  // 7 is no state
    // Client digits "1": no server folder button, nor its label.
    EXPECT_TRUE(w.Command3()->isHidden());
    EXPECT_TRUE(w.Label2()->isHidden());
    // The button follows the digits as they change: hidden for 1 and for an empty box, shown from
    // 2.
    w.Text2()->setText(QString());
    EXPECT_TRUE(w.Command3()->isHidden());
    w.Text2()->setText(QStringLiteral("2"));
    EXPECT_FALSE(w.Command3()->isHidden());
    EXPECT_FALSE(w.Label2()->isHidden());
    // The box was ticked from the file, so this click unticks it.
    w.Check4()->click();
    EXPECT_FALSE(w.codigosClienteHabilitados());
}

TEST_F(ConfGralVentana, LasPestanasPintanLaElegidaYMuestranSuPagina) {
    frmConfGral& w = abre();
    w.Pestana(5)->click();
    EXPECT_EQ(w.Pestana_Actual(), 5);
    // isVisibleTo asks whether the panel would show if the window did, so the check does not
    // depend on the main window being on screen.
    EXPECT_TRUE(w.Panel(5)->isVisibleTo(&w));
    EXPECT_FALSE(w.Panel(1)->isVisibleTo(&w));
    EXPECT_EQ(w.Pestana(5)->palette().color(QPalette::Button), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(w.Pestana(5)->palette().color(QPalette::ButtonText), QColor(Qt::black));
    EXPECT_EQ(w.Pestana(1)->palette().color(QPalette::Button), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(w.Pestana(1)->palette().color(QPalette::ButtonText), QColor(Qt::white));
}

// Its own access keys open its tabs, although the main menu bar has the same
// letters ("&Compras", "&Configuraciones", "C&aja y Bancos", "&Ayuda"...).
TEST_F(ConfGralVentana, LasTeclasDeAccesoAbrenSusPestanasNoLosMenus) {
    MDIPrinc& p = principal();
    p.show();
    p.activateWindow();
    // Access keys act only in the active window, so without this wait the key presses below could
    // be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    frmConfGral& w = abre();
    // As an MDI child the window shares its top level with the main menu bar. That is where the
    // same letters compete.
    ASSERT_NE(qobject_cast<QMdiSubWindow*>(w.parentWidget()), nullptr);
    w.Text1()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(w.Text1()->hasFocus());
    const struct {
        Qt::Key tecla;
        int pestana;
    } casos[] = {{Qt::Key_C, 2}, {Qt::Key_P, 3}, {Qt::Key_R, 4}, {Qt::Key_D, 5}, {Qt::Key_A, 1}, {Qt::Key_C, 2}};
    for (const auto& c : casos) {
        // Asked for again each round, because changing tabs can hide the control that had the
        // focus. The next key must still start inside this window.
        QWidget* foco = QApplication::focusWidget();
        ASSERT_TRUE(foco && w.isAncestorOf(foco)) << c.pestana;
        QTest::keyClick(foco, c.tecla, Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_EQ(w.Pestana_Actual(), c.pestana);
        EXPECT_TRUE(w.Panel(c.pestana)->isVisibleTo(&w)) << c.pestana;
        // A menu opened by the same letter would be an active popup here.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.pestana;
    }
}

TEST_F(ConfGralVentana, ElSelectorDeCarpetaDelServidor) {
    struct Caso {
        const char* que;
        // Three outcomes need the optional: no value for a cancelled dialog, false for a folder
        // without Ventas.mdb and true for one that has it.
        std::optional<bool> carpeta;  // none: cancelled; else whether it holds Ventas.mdb
        bool cambia;
    };
    for (const Caso& c : {Caso{"cancelled", std::nullopt, false}, Caso{"no Ventas.mdb", false, false},
                          Caso{"a data folder", true, true}}) {
        auto& d = entorno::dialogos();
        d.reinicia();
        frmConfGral& w = abre();
        const QString elegida = c.carpeta ? servidor(*c.carpeta) : QString();
        // Queued before the call, because the modal dialog takes its answer while
        // Elige_Ruta_Servidor runs. An invalid QVariant stands for cancelling.
        d.responde(c.carpeta ? QVariant(elegida) : QVariant());
        w.Elige_Ruta_Servidor();
        ASSERT_EQ(d.de(ui::Clase::Modal).size(), 1u) << c.que;
        EXPECT_EQ(d.de(ui::Clase::Modal)[0].texto, QStringLiteral("frmDir")) << c.que;
        EXPECT_EQ(w.Label2()->text(), c.cambia ? elegida + u'/' : m_datos) << c.que;
        // An empty optional does not equal false, so the cancelled case expects no message. Only
        // the folder without Ventas.mdb is explained to the user.
        EXPECT_EQ(d.de(ui::Clase::Mensaje).size(), c.carpeta == false ? 1u : 0u) << c.que;
        w.Cancelar();
        // Cancelling the window leaves the data folder as it was.
        EXPECT_EQ(confGralEstado().RutaDef, m_datos) << c.que;
        EXPECT_FALSE(QFile::exists(prueba::ruta(ConfGral::kFicheroRed))) << c.que;
        // The cancelled window may still be waiting for its deferred deletion. Handling it now
        // keeps the next round from finding the old window by type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ConfGralVentana, AceptarConOtraCarpetaDeDatos_CadaFicheroEnSuSitio) {
    // Holds a copy of Ventas.mdb, without which the selector would refuse it.
    const QString nueva = servidor(true);
    frmConfGral& w = abre();
    entorno::dialogos().responde(nueva);
    w.Elige_Ruta_Servidor();
    w.Aceptar();

    // Conf_Red.ini in the old folder; the rest in the new one.
    EXPECT_EQ(bytes(ConfGral::kFicheroRed), (nueva + QStringLiteral("/\r\n")).toUtf8());
    EXPECT_FALSE(QFile::exists(prueba::ruta(ConfGral::kFichero)));
    EXPECT_FALSE(QFile::exists(prueba::ruta(documentosEnUso::kFichero)));
    EXPECT_TRUE(QFile::exists(nueva + u'/' + ConfGral::kFichero));
    EXPECT_TRUE(QFile::exists(nueva + u'/' + documentosEnUso::kFichero));
    EXPECT_EQ(confGralEstado().RutaDef, nueva + u'/');
    // Paths built after the accept must already point to the new folder, with no restart in
    // between.
    EXPECT_EQ(Basico::Ruta_Fichero(QStringLiteral("Ventas.mdb")), nueva + QStringLiteral("/Ventas.mdb"));
    // Files opened by bare name follow the data folder too.
    EXPECT_EQ(canonicaConfGralVentana(QDir::currentPath()), canonicaConfGralVentana(nueva));
}

TEST_F(ConfGralVentana, UnFicheroQueNoSePuedeGrabarSeDiceYLaVentanaSigueAbierta) {
    frmConfGral& w = abre();
    w.Check2()->setChecked(true);
    // A server folder that went away after it was chosen.
    const QString perdida = prueba::ruta(QStringLiteral("perdida/"));
    // Accept takes the folder from this label. Setting it directly skips the selector, which would
    // not offer a folder that does not exist.
    w.Label2()->setText(perdida);
    w.Aceptar();
    const auto mensajes = entorno::dialogos().de(ui::Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_TRUE(mensajes[0].texto.contains(perdida + ConfGral::kFichero)) << mensajes[0].texto.toStdString();
    EXPECT_EQ(mensajes[0].icono, ui::Icono::Error);
    // What the user chose is still there for another try.
    EXPECT_TRUE(abierta());
    EXPECT_TRUE(w.Check2()->isChecked());
    // The same window is accepted again with a good folder, so the tick made before the failure
    // must reach the file without being set a second time.
    w.Label2()->setText(m_datos);
    w.Aceptar();
    EXPECT_FALSE(abierta());
    EXPECT_FALSE(frmConfGral::boRepite_Clientes());
}

TEST_F(ConfGralVentana, EscCierraSinGrabarNada) {
    frmConfGral& w = abre();
    w.Check2()->setChecked(true);
    // The key goes to the box just changed, so Esc has to work from a child control with an edit
    // pending.
    QTest::keyClick(w.Check2(), Qt::Key_Escape);
    EXPECT_FALSE(abierta());
    for (const QString& f : {ConfGral::kFichero, ConfGral::kFicheroRed, documentosEnUso::kFichero})
        EXPECT_FALSE(Basico::existeEnDatos(f)) << f.toStdString();
}

TEST_F(ConfGralVentana, AceptarVuelveAAplicarElPerfilTrasLosDocumentos) {
    // The 0 in first place denies permission 1, whose menu entries are checked at the end.
    Basico::Perfil_Actual = QStringLiteral("0111111111");
    // Six lines for the kinds of document, then one for the numbering start. The first kind is off
    // here.
    escribeFichero(documentosEnUso::kFichero, " 0 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 0 \r\n");
    principal().Muestra_Opciones();
    abre().Aceptar();
    // Accepting sets the menu entries by the kinds in use, which on its own could show some that
    // the profile hides. The profile has to be applied after it, so its entries are still hidden
    // here.
    for (const QString& control : MDIPrinc::controlesDePermiso(1))
        EXPECT_FALSE(principal().entradaVisible(control)) << control.toStdString();
}

// A file the window cannot take as it is: said when it opens, naming the
// file and the line; one that is no plain file is never replaced.
TEST_F(ConfGralVentana, UnFicheroMaloSeDiceAlAbrirYUnoQueNoEsFicheroNoSeReemplaza) {
    struct Caso {
        const char* que;
        QByteArray contenido;  // empty: a FIFO stands there
        const char* dice;
        bool graba;
    };
    // 300 does not fit in a byte, whose top is 255. The two text cases are plain files and may be
    // replaced by the accept; the FIFO must still be there after it.
    const Caso casos[] = {
        {"section beyond a byte", " 300 \r\n 1 \r\nLibre\r\n", "Conf_Gral.ini, línea 1", true},
        {"item not a number", " 1 \r\n uno \r\nLibre\r\n", "línea 2 (Elemento): «uno» no es un número", true},
        {"a FIFO", QByteArray(), "Conf_Gral.ini: no es un fichero normal, es una tubería FIFO", false},
    };
    for (const Caso& c : casos) {
        auto& d = entorno::dialogos();
        d.reinicia();
        const QString ruta = prueba::ruta(ConfGral::kFichero);
        // mkfifo fails if the path is taken, so the file saved by the previous case has to go
        // first.
        QFile::remove(ruta);
        if (c.contenido.isEmpty())
            ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
        else
            escribeFichero(ConfGral::kFichero, c.contenido);
        frmConfGral& w = abre();
        const auto avisos = d.de(ui::Clase::Mensaje);
        ASSERT_EQ(avisos.size(), 1u) << c.que;
        EXPECT_TRUE(avisos[0].texto.contains(QString::fromUtf8(c.dice))) << avisos[0].texto.toStdString();
        EXPECT_EQ(avisos[0].icono, ui::Icono::Aviso) << c.que;
        w.Aceptar();
        // The window closes only when the save worked. With the FIFO it stays open, as with any
        // file that could not be written.
        EXPECT_EQ(abierta(), !c.graba) << c.que;
        EXPECT_EQ(QFileInfo(ruta).isFile(), c.graba) << c.que;
        if (!c.graba) {
            const auto todos = d.de(ui::Clase::Mensaje);
            // The record was not reset after opening, so the warning given then is still first and
            // the accept's message is second.
            ASSERT_EQ(todos.size(), 2u) << c.que;
            EXPECT_TRUE(todos[1].texto.contains(ruta)) << todos[1].texto.toStdString();
            w.Cancelar();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// ConfDocs.ini: a line that is no number or beyond 16 bits is named when
// the window opens and reads 0; a folder in its place is said, and the
// accept names it among the files not saved and leaves it standing.
TEST_F(ConfGralVentana, UnConfDocsMaloSeDiceAlAbrirYUnaCarpetaNoSeReemplaza) {
    struct Caso {
        const char* que;
        QByteArray contenido;  // empty: a folder stands there
        const char* dice;
    };
    const Caso casos[] = {
        {"not a number", " 1 \r\n x \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 0 \r\n",
         "El fichero ConfDocs.ini, línea 2 (Línea 2): «x» no es un número."},
        {"beyond 16 bits", " 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 40000 \r\n",
         "El fichero ConfDocs.ini, línea 7 (Línea 7): «40000» ha de estar entre -32768 y 32767."},
        {"a folder", QByteArray(), "No se puede leer ConfDocs.ini: no es un fichero normal, es una carpeta."},
    };
    for (const Caso& c : casos) {
        auto& d = entorno::dialogos();
        d.reinicia();
        const QString ruta = prueba::ruta(documentosEnUso::kFichero);
        // Clears the text file of the previous case, since mkpath cannot make a folder where a
        // file stands.
        QFile::remove(ruta);
        if (c.contenido.isEmpty())
            ASSERT_TRUE(QDir().mkpath(ruta));
        else
            escribeFichero(documentosEnUso::kFichero, c.contenido);
        frmConfGral& w = abre();
        const auto avisos = d.de(ui::Clase::Mensaje);
        ASSERT_EQ(avisos.size(), 1u) << c.que;
        EXPECT_EQ(avisos[0].texto, QString::fromUtf8(c.dice)) << c.que;
        const documentosEnUso::Pagina p = documentosEnUso::Carga_Documentos();
        if (!c.contenido.isEmpty()) {
            EXPECT_EQ(p.chDoc[1], c.que == std::string("not a number") ? 0 : 1) << c.que;
            // In the first case the file itself says 0; in the second 40000 is refused and reads
            // as 0, not as a wrapped number.
            EXPECT_EQ(p.cmbInicio, 0) << c.que;
            EXPECT_EQ(documentosEnUso::Devuelve_Inicio_Numeracion(), 0) << c.que;
            w.Cancelar();
        } else {
            w.Aceptar();
            EXPECT_TRUE(QFileInfo(ruta).isDir());
            const auto todos = d.de(ui::Clase::Mensaje);
            ASSERT_EQ(todos.size(), 2u) << c.que;
            EXPECT_TRUE(todos[1].texto.contains(ruta)) << todos[1].texto.toStdString();
            // The failed accept left the window open, so it is closed here before the next round.
            w.Cancelar();
            // rmdir removes only an empty folder, so its success also shows that the accept left
            // nothing inside.
            ASSERT_TRUE(QDir().rmdir(ruta));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
