// The windows of fonts and colours: the print fonts window, the colour
// picker and the font chooser.

#include "core/datos/aperturas.h"
#include "core/ajustes/aperturas_dialogos.h"
#include "core/basico/estado.h"
#include "core/dialogos/etiqueta_pulsable.h"
#include "core/dialogos/frmColores.h"
#include "core/dialogos/frmFuente.h"
#include "core/ajustes/frmFuentes.h"
#include "core/basico/fuentes.h"
#include "core/dialogos/paleta_colores.h"
#include "platform/files/ficheros.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "tests/common/entorno_prueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the print fonts window, the colour picker and the font chooser as a user would, with
// clicks and keys. A modal opening is scripted beforehand, with a ready answer or with a lambda
// that works on the open window and returns its answer; the opener is called after that, and
// checks on files come once it has returned. The print fonts window works on tlConfImpFactA.ini,
// while the chooser takes a font and returns one, leaving its working copy in
// Basico::Fuente_Elegida.
const QString kFichero = QStringLiteral("tlConfImpFactA.ini");

frmFuentes& fuentes() { return ui::ventana<frmFuentes>(); }
frmFuente& chooser() { return ui::ventana<frmFuente>(); }
QColor fondoFuentesVentanas(QWidget* w) { return w->palette().color(QPalette::Window); }
QString leidoFuentesVentanas(const QString& nombre) { return ficheros::leeTexto(entorno::ruta(nombre)); }

// A family installed here, for the tests that need a real one.
QString instalada() {
    const QStringList f = Basico::Enumera_Fuentes();
    return f.isEmpty() ? QString() : f.front();
}

TEST(frmFuentesVentana, SinFicheroMuestraLosDefectosYGuardarEscribe462Lineas) {
    entorno::dialogos().respondeCon([] {
        frmFuentes& w = fuentes();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Configuración de colores y tipos de letra"));
        EXPECT_EQ(w.Fichero_Fuentes(), kFichero);
        EXPECT_EQ(w.lstElementos()->count(), 66);
        EXPECT_EQ(w.Elemento_Actual(), 1);
        EXPECT_EQ(w.lstElementos()->currentRow(), 0);
        w.lstElementos()->setCurrentRow(3);
        EXPECT_EQ(w.Elemento_Actual(), 4);
        EXPECT_EQ(w.txtTamano()->text(), QStringLiteral("18"));
        EXPECT_EQ(w.cmbTipo()->currentText(), QStringLiteral("Arial Black"));
        // The stored 16711680 is 255 * 65536, with blue in the high byte, so it shows as pure
        // blue. The swatch has it as background and the sample as text colour.
        EXPECT_EQ(fondoFuentesVentanas(w.lblColor()), QColor(0, 0, 255));
        EXPECT_EQ(w.lblMuestra()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_FALSE(w.chNegrita()->isChecked());
        for (int fila : {10, 11}) {
            w.lstElementos()->setCurrentRow(fila);
            EXPECT_EQ(w.txtTamano()->text(), QStringLiteral("12"));
            EXPECT_TRUE(w.chNegrita()->isChecked());
            EXPECT_EQ(w.cmbTipo()->currentText(), QStringLiteral("Arial"));
            // QFontInfo tells the font really used for drawing, while the box above still names
            // the family stored in the entry.
            EXPECT_EQ(QFontInfo(w.lblMuestra()->font()).family(), QStringLiteral("Liberation Sans"))
                << "the sample drawn by Arial's twin";
            EXPECT_EQ(fondoFuentesVentanas(w.lblColor()), QColor(0, 0, 0));
        }
        w.lstElementos()->setCurrentRow(37);
        EXPECT_EQ(fondoFuentesVentanas(w.lblColor()), QColor(0xC0, 0xC0, 0xC0));
        // Needed for the check after F6: a window not shown yet would report itself hidden without
        // the key doing anything.
        w.show();
        QTest::keyClick(w.lstElementos(), Qt::Key_F6);
        EXPECT_FALSE(w.isVisible());
        return w.respuesta();
    });
    frmFuentes::Entrar(QStringLiteral("ConfImpFactA.ini"));
    // Nothing was edited, yet the 66 built-in entries are written in full, 7 lines for each.
    EXPECT_EQ(leidoFuentesVentanas(kFichero).count(QStringLiteral("\r\n")), 462);
}

TEST(frmFuentesVentana, UnMarcadorEscondeLosControlesYUnElementoLosVuelveAMostrar) {
    entorno::dialogos().respondeCon([] {
        frmFuentes& w = fuentes();
        w.show();
        // Entry 3 is the marker «Datos documento», a heading with no font to edit. The frame's
        // isVisible depends on the window being shown, hence the show() before.
        w.lstElementos()->setCurrentRow(2);
        EXPECT_FALSE(w.Frame1()->isVisible());
        EXPECT_EQ(w.Elemento_Actual(), 3);
        w.lstElementos()->setCurrentRow(4);
        EXPECT_TRUE(w.Frame1()->isVisible());
        EXPECT_TRUE(w.chNegrita()->isChecked());  // Nombre(reseña)
        w.close();
        return w.respuesta();
    });
    frmFuentes::Entrar(QStringLiteral("ConfImpFactA.ini"));
    EXPECT_FALSE(ficheros::existe(entorno::ruta(kFichero)));
}

TEST(frmFuentesVentana, LosCambiosSeGuardanEnSuEntradaYEscNoGuarda) {
    const QString familia = instalada();
    ASSERT_FALSE(familia.isEmpty());
    // Makes the same edit and ends it with F6 or Escape by the flag, so that the saved and the
    // dropped run differ in the last key alone.
    auto edita = [familia](bool guardar) {
        entorno::dialogos().respondeCon([familia, guardar] {
            frmFuentes& w = fuentes();
            w.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
            w.lstElementos()->setCurrentRow(0);
            w.cmbTipo()->setCurrentIndex(w.cmbTipo()->findText(familia));
            // In Qt a change of index from code does not emit activated, which stands for a user's
            // pick, so the test emits it.
            emit w.cmbTipo()->activated(w.cmbTipo()->currentIndex());
            w.txtTamano()->selectAll();
            QTest::keyClicks(w.txtTamano(), QStringLiteral("14.5"));
            w.chCursiva()->setChecked(true);
            // The colour window answers pure red.
            entorno::dialogos().responde(255);
            // The click opens the colour window while the fonts window's own script is running, so
            // its answer had to be queued just before.
            w.cmdColor()->click();
            EXPECT_EQ(fondoFuentesVentanas(w.lblColor()), QColor(255, 0, 0));
            // Entry 2 is untouched by it.
            w.lstElementos()->setCurrentRow(1);
            EXPECT_EQ(w.txtTamano()->text(), QStringLiteral("10"));
            EXPECT_FALSE(w.chCursiva()->isChecked());
            QTest::keyClick(w.lstElementos(), guardar ? Qt::Key_F6 : Qt::Key_Escape);
            EXPECT_FALSE(w.isVisible());
            return w.respuesta();
        });
        frmFuentes::Entrar(QStringLiteral("ConfImpFactA.ini"));
    };
    // Escape goes first: the folder is still without the file, so its absence afterwards proves
    // that nothing was saved. The second run then starts from the built-in entries again.
    edita(false);
    EXPECT_FALSE(ficheros::existe(entorno::ruta(kFichero)));
    edita(true);
    const QStringList lineas = leidoFuentesVentanas(kFichero).split(QStringLiteral("\r\n"));
    // The size is written with a decimal point and a blank on both sides, the flags 0, 1, 0 are
    // italic alone, and the picked red is stored as the decimal 255.
    EXPECT_EQ(lineas.mid(0, 7), (QStringList{QStringLiteral("Datos empresa"), familia, QStringLiteral(" 14.5 "),
                                             QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"),
                                             QStringLiteral("255")}));
    EXPECT_EQ(lineas.mid(7, 7), (QStringList{QStringLiteral("Pie de página"), QStringLiteral("Arial"),
                                             QStringLiteral(" 10 "), QStringLiteral("0"), QStringLiteral("0"),
                                             QStringLiteral("0"), QStringLiteral("000000")}));
}

TEST(frmFuentesVentana, ElColorCerradoSinClicNoCambiaNada) {
    entorno::dialogos().respondeCon([] {
        frmFuentes& w = fuentes();
        w.lstElementos()->setCurrentRow(3);
        // An empty answer stands for the colour window closed without a pick; the entry must then
        // keep both its swatch and its stored text.
        entorno::dialogos().responde(QVariant());
        w.cmdColor()->click();
        EXPECT_EQ(fondoFuentesVentanas(w.lblColor()), QColor(0, 0, 255));
        EXPECT_EQ(w.entradas()[3].letra.Color, QStringLiteral("16711680"));
        return w.respuesta();
    });
    frmFuentes::Entrar(QStringLiteral("ConfImpFactA.ini"));
}

TEST(frmFuentesVentana, LaListaMuestraLoQueTieneElFichero) {
    // Two records take the place of the usual 66; a family that is not installed and a colour that
    // is no number do not keep the first from being listed.
    ficheros::escribeTexto(entorno::ruta(kFichero),
                           QStringLiteral("Mío\r\nNo Instalada\r\n9\r\n0\r\n0\r\n0\r\nverde\r\n"
                                          "---- Sección\r\nArial\r\n10\r\n0\r\n0\r\n0\r\n0\r\n"));
    entorno::dialogos().respondeCon([] {
        frmFuentes& w = fuentes();
        EXPECT_EQ(w.lstElementos()->count(), 2);
        EXPECT_EQ(w.lstElementos()->item(0)->text(), QStringLiteral("Mío"));
        EXPECT_EQ(w.txtTamano()->text(), QStringLiteral("9"));
        return w.respuesta();
    });
    frmFuentes::Entrar(QStringLiteral("ConfImpFactA.ini"));
}

// A size beyond single precision, a flag that is no number: named with
// their line when the window opens, the size 10 and the flag off; a folder
// in the file's place is said, shows the built-in entries and is never
// replaced by the accept.
TEST(frmFuentesVentana, UnTamanoMaloSeDiceYUnaCarpetaNoSeReemplaza) {
    // 1e39 is a number but passes the single precision limit of about 3.4e38, whereas «sí» is no
    // number at all, so the two lines bring different messages.
    ficheros::escribeTexto(entorno::ruta(kFichero),
                           QStringLiteral("Mío\r\nArial\r\n1e39\r\nsí\r\n0\r\n0\r\n0\r\n"));
    entorno::dialogos().reinicia();
    entorno::dialogos().respondeCon([] {
        frmFuentes& w = fuentes();
        EXPECT_EQ(w.entradas().at(0).letra.Tamano, 10);
        EXPECT_FALSE(w.entradas().at(0).letra.Negrita);
        return w.respuesta();
    });
    frmFuentes::Entrar(QStringLiteral("ConfImpFactA.ini"));
    // Lines are counted from 1: in the first record the size is the third and bold the fourth.
    // Both messages arrive in one text, joined by a line feed.
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral(
        "El fichero tlConfImpFactA.ini, línea 3 (Tamaño): «1e39» ha de estar entre -3.40282346638529E+38 y "
        "3.40282346638529E+38.\nEl fichero tlConfImpFactA.ini, línea 4 (Negrita): «sí» no es un número.")))
        << entorno::dialogos().textos().join(u'|').toStdString();

    ASSERT_TRUE(QFile::remove(entorno::ruta(kFichero)));
    ASSERT_TRUE(QDir().mkpath(entorno::ruta(kFichero)));
    entorno::dialogos().reinicia();
    entorno::dialogos().respondeCon([] {
        frmFuentes& w = fuentes();
        EXPECT_EQ(w.Num_Elementos(), 66);
        // Called directly, so the refusal is checked in the save itself and not just in the key
        // that leads to it.
        w.Graba_Fuentes();
        return w.respuesta();
    });
    frmFuentes::Entrar(QStringLiteral("ConfImpFactA.ini"));
    EXPECT_TRUE(entorno::dialogos().seMostro(
        QStringLiteral("No se puede leer tlConfImpFactA.ini: no es un fichero normal, es una carpeta.")));
    EXPECT_TRUE(QFileInfo(entorno::ruta(kFichero)).isDir());
    // rmdir succeeds on an empty folder alone, so this also shows that the save put nothing
    // inside.
    ASSERT_TRUE(QDir().rmdir(entorno::ruta(kFichero)));
}

TEST(frmFuentesVentana, UnNombreQueNoEsDeFicheroNoAbreNada) {
    frmFuentes::Entrar(QStringLiteral("../ConfImpFact.ini"));
    // No dialog was called at all: the name is refused before a window opens.
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());
}

TEST(frmColoresVentana, LasCasillasYElGrisEntreEllas) {
    const QImage basicos = paletaColores::imagenBasicos();
    EXPECT_EQ(basicos.size(), QSize(196, 127));
    for (int n = 0; n < 48; ++n) {
        const QRgb c = paletaColores::basicos()[n];
        // The colour number has red in the low byte: red + 256 * green + 65536 * blue, the reverse
        // of a QRgb, which has blue lowest.
        const long long esperado = qRed(c) + 256LL * qGreen(c) + 65536LL * qBlue(c);
        EXPECT_EQ(paletaColores::colorEn(basicos, paletaColores::casilla(n).center()), esperado) << n;
    }
    // 12632256 is C0C0C0, the grey between the cells, and it is returned as a colour; a point
    // outside the image gives -1 instead.
    EXPECT_EQ(paletaColores::colorEn(basicos, {1, 1}), 12632256);
    EXPECT_EQ(paletaColores::colorEn(basicos, {-1, 5}), -1);
    // Row 2, column 1 is pure red; row 4, column 5 pure blue.
    EXPECT_EQ(paletaColores::colorEn(basicos, paletaColores::casilla(8).center()), 255);
    // Cells count from 0 with eight to a row, so 28 = 3 * 8 + 4 is the fifth cell of the fourth
    // row.
    EXPECT_EQ(paletaColores::colorEn(basicos, paletaColores::casilla(28).center()), 16711680);

    const QImage campo = paletaColores::imagenComplejos();
    EXPECT_EQ(campo.size(), QSize(175, 187));
    // The top row is a grey edge; the colours start at y = 1.
    EXPECT_EQ(paletaColores::colorEn(campo, {50, 0}), 0x808080);
    EXPECT_EQ(paletaColores::colorEn(campo, {0, 1}), 255);  // full red
    const QColor gris = QColor::fromRgb(campo.pixel(0, 186));
    EXPECT_NEAR(gris.red(), 0x84, 1);
    EXPECT_NEAR(gris.green(), 0x7B, 1);
    EXPECT_NEAR(gris.blue(), 0x7B, 1);
    // x = 0 is hue 0 and x = 30 is hue 60, which makes two degrees a pixel.
    const QColor amarillo = QColor::fromRgb(campo.pixel(30, 1));  // hue 60
    EXPECT_EQ(amarillo, QColor(255, 255, 0));
}

TEST(frmColoresVentana, SoltarSobreUnaCasillaLaEligeYCerrarSinClicDaMenosUno) {
    entorno::dialogos().respondeCon([] {
        frmColores& w = ui::ventana<frmColores>();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Selección de color"));
        // A release without a press is enough: the pick is made when the button comes up, at the
        // cell under the pointer.
        QTest::mouseRelease(w.pctBasicos(), Qt::LeftButton, {}, paletaColores::casilla(8).center());
        return w.respuesta();
    });
    EXPECT_EQ(frmColores::Devuelve_Color(), 255);
    entorno::dialogos().respondeCon([] {
        frmColores& w = ui::ventana<frmColores>();
        w.close();
        return w.respuesta();
    });
    // -1 is no colour number, so callers can tell a closed window from black, which is 0.
    EXPECT_EQ(frmColores::Devuelve_Color(), -1);
}

TEST(frmFuenteElegir, OrdenDeLasFamilias) {
    const QStringList ordenadas = Basico::Ordena_Tipos(
        {QStringLiteral("alfa"), QStringLiteral("Zeta"), QStringLiteral("Ámbar"), QStringLiteral("Beta"),
         QStringLiteral("zulu"), QStringLiteral("Arial"), QStringLiteral("Arial Black")});
    // The order follows the character codes, not the alphabet: capitals come before small letters
    // and «Á» after both. «Arial» precedes «Arial Black» as the shorter of two equal beginnings.
    EXPECT_EQ(ordenadas, (QStringList{QStringLiteral("Arial"), QStringLiteral("Arial Black"), QStringLiteral("Beta"),
                                      QStringLiteral("Zeta"), QStringLiteral("alfa"), QStringLiteral("zulu"),
                                      QStringLiteral("Ámbar")}));
}

TEST(frmFuenteElegir, EscDevuelveLaFuenteDadaAunqueSeCambiara) {
    const Basico::Tipo_Letra dada{instalada(), true, false, true, 12};
    entorno::dialogos().respondeCon([dada] {
        frmFuente& w = chooser();
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(w.cmbTipo()->currentText(), dada.Nombre);
        EXPECT_EQ(w.txtTamano()->text(), QStringLiteral("12"));
        EXPECT_TRUE(w.chNegrita()->isChecked());
        EXPECT_TRUE(w.chSubrayada()->isChecked());
        EXPECT_FALSE(w.boAceptado);
        EXPECT_EQ(w.lblMuestra()->font().pointSizeF(), 12);
        EXPECT_TRUE(w.lblMuestra()->font().underline());
        w.chNegrita()->setChecked(false);
        w.txtTamano()->setText(QStringLiteral("30"));
        QTest::keyClick(w.txtTamano(), Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
        return w.respuesta();
    });
    // Callers have to use the returned font: after Escape it is the one given, while
    // Basico::Fuente_Elegida still holds the abandoned size 30.
    EXPECT_EQ(frmFuente::Elige(dada), dada);
    // What the handlers wrote stays behind.
    EXPECT_EQ(Basico::Fuente_Elegida.Tamano, 30);
}

TEST(frmFuenteElegir, EnterEnElTamanoAceptaYDiezYMedioVuelveIgual) {
    const Basico::Tipo_Letra dada{instalada(), false, false, false, 10.5};
    entorno::dialogos().respondeCon([] {
        frmFuente& w = chooser();
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(w.txtTamano()->text(), QStringLiteral("10.5"));
        w.chCursiva()->setChecked(true);
        w.txtTamano()->setFocus();
        // Return in the size box has to accept, and 10.5 must come through the text without losing
        // its half.
        QTest::keyClick(w.txtTamano(), Qt::Key_Return);
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(w.boAceptado);
        return w.respuesta();
    });
    const Basico::Tipo_Letra elegida = frmFuente::Elige(dada);
    EXPECT_EQ(elegida, (Basico::Tipo_Letra{dada.Nombre, false, true, false, 10.5}));
}

TEST(frmFuenteElegir, UnaFamiliaNoInstaladaVuelveVaciaAlAceptar) {
    entorno::dialogos().respondeCon([] {
        frmFuente& w = chooser();
        // A family not in the list leaves the box without a selection, and accepting then returns
        // an empty name with size and flags intact; callers must expect that.
        EXPECT_EQ(w.cmbTipo()->currentIndex(), -1);
        w.cmdAceptar()->click();
        return w.respuesta();
    });
    const Basico::Tipo_Letra elegida = frmFuente::Elige({QStringLiteral("No Instalada Jamás"), false, false, false, 9});
    EXPECT_EQ(elegida, (Basico::Tipo_Letra{QString(), false, false, false, 9}));
}

TEST(frmFuenteElegir, CadaAperturaListaCadaFamiliaUnaVezYOrdenada) {
    // The second pass shows that reopening does not add the families again to a list already
    // filled.
    for (int vez = 0; vez < 2; ++vez) {
        entorno::dialogos().respondeCon([] {
            QStringList lista;
            for (int i = 0; i < chooser().cmbTipo()->count(); ++i)
                lista << chooser().cmbTipo()->itemText(i);
            EXPECT_FALSE(lista.isEmpty());
            EXPECT_EQ(lista, Basico::Ordena_Tipos(Basico::Enumera_Fuentes()));
            // A set drops repeats, so equal sizes mean that no family is listed twice.
            EXPECT_EQ(QSet<QString>(lista.begin(), lista.end()).size(), lista.size());
            return QVariant();
        });
        frmFuente::Elige({});
    }
}

TEST(frmFuenteElegir, RespuestaGuionada) {
    const Basico::Tipo_Letra otra{QStringLiteral("Tahoma"), true, true, false, 8};
    entorno::dialogos().responde(QVariant::fromValue(otra));
    EXPECT_EQ(frmFuente::Elige({}), otra);
}

TEST(frmFuenteElegir, LaRutinaDelModuloLlegaAlElectorRegistradoAlArrancar) {
    const Basico::Tipo_Letra dada{QStringLiteral("Arial"), false, false, false, 10};
    const Basico::Tipo_Letra otra{QStringLiteral("Tahoma"), true, false, false, 8};
    // Nothing registered: the font comes back as it was and nothing shows.
    Basico::fijaElectorFuente({});
    EXPECT_EQ(Basico::Elige_Fuente(dada), dada);
    EXPECT_TRUE(entorno::dialogos().de(ui::Clase::Modal).empty());
    registraAperturasDialogosComunes();
    entorno::dialogos().responde(QVariant::fromValue(otra));
    EXPECT_EQ(Basico::Elige_Fuente(dada), otra);
    ASSERT_EQ(entorno::dialogos().de(ui::Clase::Modal).size(), 1u);
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Modal)[0].texto, QStringLiteral("frmFuente"));
    // Registrations would outlast this test, so they are cleared for the ones that follow.
    aperturas::borraTodo();
}

TEST(frmFuenteElegir, AplicaLaFuenteEnLaImpresora) {
    impresion::ImpresoraDePrueba prueba;
    Basico::Aplica_Fuente_Impresora({QStringLiteral("Courier New"), true, false, true, 14});
    const impresion::Fuente& f = prueba.impresora().fuente();
    EXPECT_EQ(f.nombre, QStringLiteral("Courier New"));
    EXPECT_EQ(f.tamano, 14);
    EXPECT_TRUE(f.negrita);
    EXPECT_FALSE(f.cursiva);
    EXPECT_TRUE(f.subrayado);
    // A family it lacks and a size of 0 leave what was there.
    Basico::Aplica_Fuente_Impresora({QStringLiteral("No Existe"), false, false, false, 0});
    // Fija_Letra_Impresion behaves differently: there a missing family turns into Arial and a
    // refused size into 8, while this routine keeps the printer's current ones.
    EXPECT_EQ(prueba.impresora().FontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(prueba.impresora().FontSize(), 14);
}

}  // namespace
