// The window "Impuestos" and orvi.ini, which it reads and writes.

#include "tests/core/cajas_prueba.h"
#include "tests/core/datos_prueba.h"

#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "masters/comun/frmImpu.h"
#include "masters/comun/frmMonedas.h"
#include "core/datos/rutas.h"
#include "platform/ui/ventanas.h"
#include "platform/files/ficheros.h"
#include "platform/ui/dialogos_guion.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using prueba::caja;
using prueba::reescribe;
using namespace Basico;

// Returns the text with its CR LF line ends, so a comparison also pins the line ends and the
// closing one after the fifth line.
QString leeOrvi() {
    return ficheros::leeTexto(prueba::ruta(kFicheroImpuestos));
}

// ASSERT_TRUE needs a void function and on failure leaves just this helper: the calling test is
// marked failed but goes on with whatever file is there.
void escribeOrvi(const QString& texto) {
    ASSERT_TRUE(ficheros::escribeTexto(prueba::ruta(kFicheroImpuestos), texto));
}

// The taxes sit at indexes 1 and 2. QString::number writes a decimal point whatever the locale, so
// a rate of 5.2 gives "IVA 21 | RE 5.2 | 0"; an empty name leaves its space behind, as in "IGIC 7
// |  0 | 0".
QString enVigor() {
    return QStringLiteral("%1 %2 | %3 %4 | %5")
        .arg(Nombres_Impuestos[1], QString::number(Tipos_Impuestos[1]), Nombres_Impuestos[2],
             QString::number(Tipos_Impuestos[2]), QString::number(Retencion_IRPF));
}

// The taxes in force are globals and the constructor of frmImpu already loads orvi.ini into them.
// A test whose result depends on earlier values must therefore set them before it builds the
// window; showing the window is not needed for the load.
class VentanaImpuestos : public prueba::CarpetaEstado {
protected:
    // Joins the boxes in the order of the five lines of orvi.ini: name and rate of tax 1, name and
    // rate of tax 2, retention.
    static QString cajas(QWidget& w) {
        QStringList r;
        for (const char* n : {"txtNombreImp1", "txtTasaImp1", "txtNombreImp2", "txtTasaImp2", "txtRet"})
            r << caja(w, n)->text();
        return r.join(u'|');
    }
    // Taxes as the default series' row would have left them.
    static void impuestosDeSerie() {
        // These values differ from the 21, 5.2 and 0 that the tests put in the file, so a result
        // tells whether it came from the file or from what was in force.
        Nombres_Impuestos[1] = QStringLiteral("IVA");
        Tipos_Impuestos[1] = 16;
        Nombres_Impuestos[2] = QStringLiteral("R.E.");
        Tipos_Impuestos[2] = 4;
        Retencion_IRPF = 15;
    }
};

// A settings file that is there but cannot be read (a folder took its
// name here) never opens its window, so no accept writes defaults over it.
TEST_F(VentanaImpuestos, UnFicheroIlegibleNoAbreSuVentana) {
    const struct {
        const char* ventana;
        QString fichero;
        bool (*entrar)();
    } casos[] = {{"Impuestos", kFicheroImpuestos, &frmImpu::Entrar},
                 {"Monedas", monedas::kFicheroMonedas, &frmMonedas::Entrar}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ventana);
        entorno::dialogos().reinicia();
        // A folder with the file's name makes the path exist while it cannot be read as text,
        // which is a different case from a missing file: that one does open the window.
        ASSERT_TRUE(QDir(entorno::carpetaPrueba()).mkdir(c.fichero));
        EXPECT_FALSE(c.entrar());
        EXPECT_FALSE(entorno::dialogos().seMostro(QString::fromUtf8(c.ventana)));
        // The message is built with the same file name and the shared ending kNoSeAbre; on failure
        // the texts that were shown are printed instead.
        EXPECT_TRUE(entorno::dialogos().seMostro(
            QStringLiteral("No se puede leer %1: no es un fichero normal, es una carpeta.\n").arg(c.fichero) +
            ui::kNoSeAbre))
            << entorno::dialogos().textos().join(u'|').toStdString();
        ASSERT_TRUE(QDir(entorno::carpetaPrueba()).rmdir(c.fichero));
    }
}

TEST_F(VentanaImpuestos, CargaElFicheroEnCajasYEnVigor) {
    struct Caso {
        const char* fichero;  // nullptr: no file
        const char* cajas;
        const char* vigor;
    };
    // An empty line and a missing line differ. In the second case the empty fifth line sets the
    // retention to 0, although 15 was in force; in the third the file stops after two lines, so
    // "R.E.", 4 and 15 stay.
    const Caso casos[] = {
        {"IVA\r\n21\r\nRE\r\n5.2\r\n0\r\n", "IVA|21|RE|5.2|0", "IVA 21 | RE 5.2 | 0"},
        {"IGIC\r\n7\r\n\r\n0\r\n\r\n", "IGIC|7||0|0", "IGIC 7 |  0 | 0"},
        // A file that ends early: the rest shows what is in force.
        {"IVA\r\n21\r\n", "IVA|21|R.E.|4|15", "IVA 21 | R.E. 4 | 15"},
        {nullptr, "IVA|16|R.E.|4|15", "IVA 16 | R.E. 4 | 15"},
    };
    for (const Caso& c : casos) {
        // The passes share one folder, so the file of the previous pass has to go before the case
        // without a file can mean anything.
        QFile::remove(prueba::ruta(kFicheroImpuestos));
        if (c.fichero)
            escribeOrvi(QString::fromUtf8(c.fichero));
        // The previous window left its own taxes in the globals. They are put back before the
        // constructor runs, because it takes from them what the file lacks.
        impuestosDeSerie();
        frmImpu w;
        EXPECT_EQ(cajas(w), QString::fromUtf8(c.cajas)) << (c.fichero ? c.fichero : "(no file)");
        EXPECT_EQ(enVigor(), QString::fromUtf8(c.vigor)) << (c.fichero ? c.fichero : "(no file)");
    }
}

TEST_F(VentanaImpuestos, F6EscribeComoSeTecleaYRecarga) {
    escribeOrvi(QStringLiteral("IVA\r\n21\r\nRE\r\n5.2\r\n0\r\n"));
    frmImpu w;
    w.show();
    reescribe(caja(w, "txtTasaImp1"), QStringLiteral("10"));
    // The comma is typed on purpose: the file keeps it as "1,4", while the reload after saving
    // turns it into the number 1.4.
    reescribe(caja(w, "txtTasaImp2"), QStringLiteral("1,4"));
    reescribe(caja(w, "txtRet"), QString());
    QTest::keyClick(caja(w, "txtRet"), Qt::Key_F6);

    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // Saving writes the box texts and not the numbers, hence the comma and the empty last line.
    // The reload reads that empty line as 0.
    EXPECT_EQ(leeOrvi(), QStringLiteral("IVA\r\n10\r\nRE\r\n1,4\r\n\r\n"));
    EXPECT_EQ(enVigor(), QStringLiteral("IVA 10 | RE 1.4 | 0"));

    // Opened again it shows what was saved, the rate with a point.
    frmImpu otra;
    EXPECT_EQ(cajas(otra), QStringLiteral("IVA|10|RE|1.4|0"));
    otra.show();
    reescribe(caja(otra, "txtNombreImp2"), QStringLiteral("Recargo"));
    otra.findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
    // Only the name was retyped, yet the rate and the retention change in the file too: the boxes
    // were filled from the numbers, so "1,4" is now "1.4" and the empty line is "0".
    EXPECT_EQ(leeOrvi(), QStringLiteral("IVA\r\n10\r\nRecargo\r\n1.4\r\n0\r\n")) << "a second save writes too";
    EXPECT_EQ(Nombres_Impuestos[2], QStringLiteral("Recargo"));
}

// A rate box the file's reader would not take is refused by its name and
// focused: the window stays open and orvi.ini as it was. 0 and 100 are rates.
TEST_F(VentanaImpuestos, UnaTasaFueraDeCeroACienNoSeGraba) {
    const QString antes = QStringLiteral("IVA\r\n21\r\nRE\r\n5.2\r\n0\r\n");
    const struct {
        const char* caja;
        const char* texto;
        const char* mensaje;  // nullptr: saved
    } casos[] = {
        {"txtTasaImp1", "1e20", "La tasa del Impuesto 1 ha de ser un número entre 0 y 100."},
        {"txtTasaImp1", "-2147483649", "La tasa del Impuesto 1 ha de ser un número entre 0 y 100."},
        {"txtTasaImp2", "1e308", "La tasa del Impuesto 2 ha de ser un número entre 0 y 100."},
        {"txtTasaImp2", "100,5", "La tasa del Impuesto 2 ha de ser un número entre 0 y 100."},
        {"txtTasaImp2", "abc", "La tasa del Impuesto 2 ha de ser un número entre 0 y 100."},
        {"txtRet", "-50", "La Retención IRPF ha de ser un número entre 0 y 100."},
        {"txtRet", "100", nullptr},
        {"txtTasaImp1", "0", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.caja) + " " + c.texto);
        // The accepted cases rewrite orvi.ini, so the same start is laid down again for each pass.
        escribeOrvi(antes);
        entorno::dialogos().reinicia();
        frmImpu w;
        w.show();
        reescribe(caja(w, c.caja), QString::fromUtf8(c.texto));
        // F6 goes to a box that no case changes, so the later focus check looks at a different box
        // from the one that got the key.
        QTest::keyClick(caja(w, "txtNombreImp1"), Qt::Key_F6);
        if (!c.mensaje) {
            EXPECT_FALSE(w.isVisible());
            // A difference is enough here because both accepted cases change a value: the
            // retention goes from 0 to 100 and the first rate from 21 to 0.
            EXPECT_NE(leeOrvi(), antes);
            continue;
        }
        EXPECT_TRUE(entorno::dialogos().seMostro(QString::fromUtf8(c.mensaje)))
            << entorno::dialogos().textos().join(u'|').toStdString();
        EXPECT_TRUE(w.isVisible());
        // QWidget::focusWidget gives the child that last took the focus within this window, so the
        // check does not need the window to be the active one.
        EXPECT_EQ(w.focusWidget(), caja(w, c.caja));
        EXPECT_EQ(leeOrvi(), antes);
    }
}

TEST_F(VentanaImpuestos, SinFicheroLaGrabacionLoCrea) {
    impuestosDeSerie();
    frmImpu w;
    w.show();
    QTest::keyClick(caja(w, "txtNombreImp1"), Qt::Key_F6);
    // The five lines come from the taxes in force, which filled the boxes since there was no file
    // to read.
    EXPECT_EQ(leeOrvi(), QStringLiteral("IVA\r\n16\r\nR.E.\r\n4\r\n15\r\n"));
}

// A first run (no orvi.ini, no taxes in force): the window offers IVA at 21
// and accepting it as it stands stores a shop with VAT. (Taxes in force from
// the series row are shown instead: CargaElFicheroEnCajasYEnVigor.)
TEST_F(VentanaImpuestos, PrimerArranqueProponeIvaAl21) {
    // Names and rates are emptied together with the retention. With the series' taxes still there
    // the boxes would show those and no offer would be made.
    Nombres_Impuestos = {};
    Tipos_Impuestos = {};
    Retencion_IRPF = 0;
    frmImpu w;
    EXPECT_EQ(cajas(w), QStringLiteral("IVA|21||0|0"));
    EXPECT_EQ(enVigor(), QStringLiteral(" 0 |  0 | 0")) << "the offer is not in force before it is saved";
    w.show();
    QTest::keyClick(caja(w, "txtNombreImp1"), Qt::Key_F6);
    EXPECT_EQ(leeOrvi(), QStringLiteral("IVA\r\n21\r\n\r\n0\r\n0\r\n"));
    EXPECT_EQ(enVigor(), QStringLiteral("IVA 21 |  0 | 0"));
}

TEST_F(VentanaImpuestos, EscNoEscribePeroLaCargaYaPusoElFichero) {
    const QString texto = QStringLiteral("IVA\r\n21\r\nRE\r\n5.2\r\n0\r\n");
    escribeOrvi(texto);
    // Other taxes are in force before the load, so the last check can tell that the constructor
    // replaced them with those of the file.
    impuestosDeSerie();
    frmImpu w;
    w.show();
    reescribe(caja(w, "txtTasaImp1"), QStringLiteral("99"));
    QTest::keyClick(caja(w, "txtTasaImp1"), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(leeOrvi(), texto);
    // Cancelling drops the typed 99 but does not bring back 16, 4 and 15: the values loaded on
    // opening stay in force.
    EXPECT_EQ(enVigor(), QStringLiteral("IVA 21 | RE 5.2 | 0"));
}

TEST_F(VentanaImpuestos, TextosDeLaVentana) {
    frmImpu w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Impuestos"));
    QStringList textos;
    // Labels and group titles go into one list, so the test does not depend on which kind of
    // widget carries a text.
    for (QLabel* l : w.findChildren<QLabel*>())
        textos << l->text();
    for (QGroupBox* g : w.findChildren<QGroupBox*>())
        textos << g->title();
    for (const char* t : {"Impuesto 1", "Impuesto 2", "Nombre:", "Tasa(%):", "Retención IRPF:",
                          "0, en caso de no haber retención sobre las facturas o 2º impuesto."})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(192, 192, 255));
    // The mask holds both buttons, so the result is false just when neither is present.
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
}

// A rate of orvi.ini out of 0-100 is said when the window opens, once, by
// its line and with what is used instead; the boxes show the rate in force.
TEST_F(VentanaImpuestos, UnaTasaDelFicheroFueraDeCeroACienSeDiceAlAbrir) {
    escribeOrvi(QStringLiteral("IVA\r\n1e20\r\nRE\r\n4\r\n-50\r\n"));
    impuestosDeSerie();
    // The scripted answer stands for a cancelled window, which is why Entrar returns false
    // although the window did open.
    entorno::dialogos().responde(false);
    EXPECT_FALSE(frmImpu::Entrar());
    // Both bad lines are joined in one message, and it comes before the window in the list. The
    // comparison is of the whole list, so a second warning would fail it.
    EXPECT_EQ(entorno::dialogos().textos(),
              (QStringList{QStringLiteral("El fichero orvi.ini, línea 2 (Tasa del impuesto 1): «1e20» ha de estar "
                                          "entre 0 y 100. Se sigue usando la tasa que había.\n"
                                          "El fichero orvi.ini, línea 5 (Retención IRPF): «-50» ha de estar entre 0 "
                                          "y 100. Se sigue usando la tasa que había."),
                           QStringLiteral("Impuestos")}));
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Mensaje).at(0).icono, ui::Icono::Aviso);
    frmImpu w;
    // The good lines still count: the name "RE" comes from the file, while 16 and 15 are the rates
    // kept in place of 1e20 and -50.
    EXPECT_EQ(cajas(w), QStringLiteral("IVA|16|RE|4|15"));
}

TEST_F(VentanaImpuestos, EntrarPorElServicioDeDialogos) {
    entorno::dialogos().responde(false);
    EXPECT_FALSE(frmImpu::Entrar());
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("Impuestos")));
}

}  // namespace
