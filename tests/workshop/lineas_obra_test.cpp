// The labour lines: their arithmetic and rows, and the dialog as the user
// types into it (a labour type priced from its file, Enter in the total,
// the delete question, Salir against Aceptar).

#include "tests/core/cajas_prueba.h"
#include "tests/masters/mano_obra_prueba.h"

#include "documents/documento/calculos_documento.h"
#include "platform/files/ficheros.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos_guion.h"
#include "tests/common/rejilla_cortes.h"
#include "core/principal/frmLCon.h"
#include "workshop/reparaciones/frmInsObra.h"
#include "workshop/reparaciones/lineas_obra.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QFile>
#include <QPushButton>
#include <sys/stat.h>

namespace lineasObra {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of FilaObra. A failed comparison then shows a row as Revisión|Ana|2|25.00|10|45.00 instead of
// raw bytes.
void PrintTo(const FilaObra& f, std::ostream* os) {
    *os << QStringList{f.nombre, f.tecnico, f.horas, f.precio, f.dto, f.total}.join(u'|').toStdString();
}
}  // namespace lineasObra

namespace {

using lineasObra::FilaObra;

class LineasObra : public prueba::FicheroManoObra {};

// Checks the sum in both directions: the total from hours, price and discount, and the hourly
// price from a total.
TEST_F(LineasObra, TotalYPrecioPorHora) {
    struct Caso {
        const char* horas;
        const char* precio;
        const char* dto;
        const char* total;
    };
    // 2 hours at 25 make 50, less 10 % gives 45.00. A decimal comma is accepted (1,5 at 10 is
    // 15.00), an empty discount takes nothing off, and empty or unreadable hours count as zero
    // instead of failing.
    for (const Caso& c : {Caso{"2", "25", "10", "45.00"}, Caso{"1,5", "10", "", "15.00"}, Caso{"", "25", "", "0.00"},
                          Caso{"abc", "25", "", "0.00"}, Caso{"3", "10", "100", "0.00"}})
        EXPECT_EQ(lineasObra::totalLinea(c.horas, c.precio, c.dto, QStringLiteral("1")), QString::fromLatin1(c.total))
            << c.horas << " " << c.precio << " " << c.dto;
    // The sum run backwards: 45 divided by 0.90 is 50 before the discount, and over 2 hours that
    // is 25.00.
    EXPECT_EQ(lineasObra::precioHora(QStringLiteral("45"), QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("1")),
              QStringLiteral("25.00"));
    // Zero hours and a 100 % discount would both divide by zero, so no price comes back and the
    // caller has to test for it.
    EXPECT_FALSE(lineasObra::precioHora(QStringLiteral("45"), QStringLiteral("0"), QString(), QStringLiteral("1")));
    EXPECT_FALSE(lineasObra::precioHora(QStringLiteral("45"), QStringLiteral("2"), QStringLiteral("100"), QStringLiteral("1")));

    // Enter in the total box works the price back before the line goes in.
    const FilaObra f = lineasObra::alIntroducirTotal({"Revisión", "Ana", "2", "25.00", "10", "90"}, QStringLiteral("1"));
    // 90 / 0.90 / 2 = 50.00, which replaces the 25.00 the row came with.
    EXPECT_EQ(f.precio, QStringLiteral("50.00"));
    // The total stays as it was typed, without being rewritten as 90.00.
    EXPECT_EQ(f.total, QStringLiteral("90"));
}

TEST_F(LineasObra, LasFilasMuestranLosCerosVaciosYDevuelvenLosNumeros) {
    // The second line has a total but no hours or price, so its 12.50 must be carried over;
    // working it out again would give zero.
    const QList<Basico::Linea_Obra> lineas = {{"Revisión", "Ana", 2, 25, 10, 45}, {"Viaje", "", 0, 0, 0, 12.5}};
    const QList<FilaObra> filas = lineasObra::filasDeLineas(lineas, QStringLiteral("1"));
    // Amounts get two decimals, while hours and discount keep their short form. Zeros turn into
    // empty texts, and the way back below has to read those as 0.
    EXPECT_EQ(filas, (QList<FilaObra>{{"Revisión", "Ana", "2", "25.00", "10", "45.00"}, {"Viaje", "", "", "", "", "12.50"}}));
    const QList<Basico::Linea_Obra> vuelta = lineasObra::lineasDeFilas(filas);
    ASSERT_EQ(vuelta.size(), 2);
    EXPECT_EQ(vuelta[0].Horas, 2);
    EXPECT_EQ(vuelta[0].Total, 45);
    EXPECT_EQ(vuelta[1].Horas, 0);
    EXPECT_EQ(lineasObra::totalFilas(filas, QStringLiteral("1")), QStringLiteral("57.50"));
    // With no lines the two texts differ: the sum of the rows says 0.00, the labour text is empty.
    EXPECT_EQ(lineasObra::totalFilas({}, QStringLiteral("1")), QStringLiteral("0.00"));
    EXPECT_EQ(lineasObra::textoManoObra(vuelta, QStringLiteral("1")), QStringLiteral("57.50"));
    EXPECT_EQ(lineasObra::textoManoObra({}, QStringLiteral("1")), QString());
}

// --- The dialog ----------------------------------------------------------------------

class DialogoLineasObra : public prueba::FicheroManoObra {
protected:
    // The two prices of each type differ, so a test can tell which one the dialog took. The
    // technicians' names count from 1, hence the empty entry at position 0. Ana is the current
    // user, and a line typed without choosing a technician is expected to carry her name.
    void SetUp() override {
        FicheroManoObra::SetUp();
        tipo(1, QStringLiteral("Revisión"), 25, 12.5);
        tipo(2, QStringLiteral("PREVIA"), 10, 5);
        Basico::Usuario_Actual = QStringLiteral("Ana");
        Basico::Num_Tecnicos = 2;
        Basico::Nombres_Tecnicos = {QString(), QStringLiteral("Ana"), QStringLiteral("Luis")};
    }
    // The helpers ask for the window again on each call and rely on getting the same one, so that
    // what one types another can read.
    static frmInsObra& dialogo() { return ui::ventana<frmInsObra>(); }
    // The scripted service answers in the dialog's place: shown and active
    // here, so that the boxes get and lose the focus as on the screen.
    static frmInsObra& muestra() {
        frmInsObra& d = dialogo();
        d.show();
        QApplication::setActiveWindow(&d);
        return d;
    }
    static QLineEdit* caja(const char* nombre) { return prueba::caja(dialogo(), nombre); }
    static QComboBox* nombre() { return dialogo().findChild<QComboBox*>(QStringLiteral("cmbNombre")); }
    // Taking the focus first makes the previous box lose it, so whatever that box does on being
    // left happens before the key arrives.
    static void enter(QWidget* w) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
    }
    // Types a labour type and its hours and discount, leaving each box.
    static void tecleaLinea(const QString& tipo, const QString& horas, const QString& dto) {
        nombre()->setFocus();
        nombre()->setEditText(tipo);
        enter(nombre());
        prueba::reescribe(caja("txtUds"), horas);
        enter(caja("txtUds"));
        // Enter on the price with nothing typed keeps the price that the labour type filled in.
        // The discount comes last, so the line's total is read with all its parts in place.
        enter(caja("txtPrecio"));
        prueba::reescribe(caja("txtDto"), dto);
        enter(caja("txtDto"));
    }
};

TEST_F(DialogoLineasObra, DosHorasAlDiezPorCientoDan45_YAceptarDevuelveLasLineas) {
    const QList<Basico::Linea_Obra> antes = {{"Viaje", "Luis", 0, 0, 0, 12}};
    // The answer has to be queued before Entrar is called, because it runs while Entrar is showing
    // the dialog. What it returns stands for the way the user closed it.
    entorno::dialogos().respondeCon([&] {
        frmInsObra& d = muestra();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Insertar Mano de Obra"));
        // One line plus the empty row that the grid keeps at its end.
        EXPECT_EQ(d.rejilla().Rows(), 2);
        EXPECT_EQ(d.rejilla().TextMatrix(0, 3), QString()) << "zero hours show empty";
        EXPECT_EQ(caja("txtTotal")->text(), QStringLiteral("12.00"));
        // Typed in lower case on purpose: the type must be found all the same, and the row must
        // end up with the name as the file spells it.
        tecleaLinea(QStringLiteral("revisión"), QStringLiteral("2"), QStringLiteral("10"));
        EXPECT_EQ(caja("txtPrecio")->text(), QStringLiteral("25.00")) << "the labour type's price per hour";
        EXPECT_EQ(caja("txtTotal_Linea")->text(), QStringLiteral("45.00"));
        enter(caja("txtTotal_Linea"));
        EXPECT_EQ(d.filas().size(), 2);
        EXPECT_EQ(d.filas().last(), (FilaObra{"Revisión", "Ana", "2", "25.00", "10", "45.00"})) << "the list completes the name";
        // 12.00 from the line that was there plus the new 45.00.
        EXPECT_EQ(caja("txtTotal")->text(), QStringLiteral("57.00"));
        EXPECT_EQ(caja("txtUds")->text(), QStringLiteral("1")) << "the entry row is ready for the next";
        // The response is read only after the accept key has been handled, since that is what
        // decides it.
        d.teclaAceptar();
        return d.respuesta();
    });
    const std::optional<QList<Basico::Linea_Obra>> l = frmInsObra::Entrar(antes);
    // The assertions on the result and its size come first because the lines below dereference it
    // and index its second element.
    ASSERT_TRUE(l);
    ASSERT_EQ(l->size(), 2);
    EXPECT_EQ(l->at(1).Total, 45);
    EXPECT_EQ(l->at(1).Precio, 25);
    EXPECT_EQ(l->at(1).Dto, 10);
    // The document's totals take the labour in.
    const documentos::Totales t = documentos::Actualiza_Final({}, *l, 21, 0, 0, QStringLiteral("1"));
    // The same 57 as in the dialog: 12 from the old line and 45 from the new.
    EXPECT_EQ(t.manoObra, 57);
    EXPECT_TRUE(QFile::exists(prueba::ruta(QStringLiteral("frmInsObra.ini"))));
}

// No title row: the line number, then each column under its entry box, the
// name and technician to the left; hours, prices and totals whole.
TEST_F(DialogoLineasObra, LasColumnasBajoSusCajasYNadaCortado) {
    // Wide figures that still agree with each other: 12.5 × 1234.56 = 15432.00, less 12.5 % is
    // 13503.00. They are what the check for cut texts needs.
    const QList<Basico::Linea_Obra> antes = {{"Viaje", "Luis", 12.5, 1234.56, 12.5, 13503.0},
                                            {"Revisión", "Ana", 1, 25, 0, 25}};
    entorno::dialogos().respondeCon([&] {
        frmInsObra& d = muestra();
        const Rejilla& g = d.rejilla();
        // Three rows are the two lines and the empty one; seven columns are the line number and
        // the six texts of a row.
        EXPECT_EQ(prueba::forma(g), (prueba::Forma{3, 7, 0, 1}));
        EXPECT_EQ(g.ColWidth(0), 300);
        EXPECT_EQ(g.ColAlignment(1), int(Rejilla::IzquierdaArriba));
        EXPECT_EQ(g.ColAlignment(2), int(Rejilla::IzquierdaArriba));
        // In column order starting at column 2, hence the index c - 2 below: column 2 pairs with
        // cmbTecnico and column 6 with txtTotal_Linea.
        const char* cajas[] = {"cmbTecnico", "txtUds", "txtPrecio", "txtDto", "txtTotal_Linea"};
        for (int c = 2; c < 7; ++c) {
            const QWidget* caja = d.findChild<QWidget*>(QString::fromLatin1(cajas[c - 2]));
            EXPECT_NE(caja, nullptr) << cajas[c - 2];
            // EXPECT_NE does not stop the test, so the pointer is checked again before use. The
            // cell's corner is mapped to the dialog's coordinates to compare it with the box's x,
            // with three pixels of tolerance.
            if (caja)
                EXPECT_NEAR(g.mapTo(&d, g.rectanguloCelda(0, c).topLeft()).x(), caja->x(), 3) << cajas[c - 2];
        }
        // Columns 1 and 2, name and technician, are left out: only the number and the figures must
        // show whole.
        EXPECT_EQ(prueba::cortadas(g, {0, 3, 4, 5, 6}), QStringList());
        return QVariant();
    });
    (void)frmInsObra::Entrar(antes);
}

// The 31st character of a labour name opens the long-text editor; what it
// accepts goes back into the name box.
TEST_F(DialogoLineasObra, UnNombreLargoSeEditaEnElEditorDeTextoLargo) {
    // 31 characters, one more than the box takes before the editor opens.
    const QString largo = QString(30, u'a') + u'b';
    int editores = 0;
    entorno::dialogos().respondeCon([&] {
        frmInsObra& d = muestra();
        // A second answer, queued from inside the first, for the editor that opens on top of this
        // dialog. It must be in place before the long text is set, because the editor opens and
        // closes within that call.
        entorno::dialogos().respondeCon([&] {
            ++editores;
            // While the editor is open it must know which box it was opened for, since its text
            // goes back there.
            EXPECT_EQ(frmLCon::control(), nombre());
            frmLCon& e = ui::ventana<frmLCon>();
            EXPECT_EQ(e.Text1()->toPlainText(), largo);
            e.Text1()->setPlainText(largo + QStringLiteral(" con repuesto"));
            e.Aceptar();
            return e.respuesta();
        });
        nombre()->setFocus();
        nombre()->setEditText(QString(30, u'a'));
        EXPECT_EQ(editores, 0) << "thirty characters fit";
        nombre()->setEditText(largo);
        EXPECT_EQ(editores, 1);
        // The accepted text is also longer than thirty characters, yet putting it back must not
        // open the editor again; the count stays at 1 up to the end of the test.
        EXPECT_EQ(nombre()->currentText(), largo + QStringLiteral(" con repuesto"));
        d.reject();
        return QVariant();
    });
    (void)frmInsObra::Entrar({});
    EXPECT_EQ(editores, 1);
}

TEST_F(DialogoLineasObra, EnterEnElTotalRecalculaElPrecio_YSalirDejaLasLineas) {
    const QList<Basico::Linea_Obra> antes = {{"Revisión", "Ana", 2, 25, 10, 45}, {"PREVIA", "Luis", 1, 10, 0, 10}};
    entorno::dialogos().respondeCon([&] {
        frmInsObra& d = muestra();
        // A click on the first line: No picks it, and the line entered replaces it.
        entorno::dialogos().responde(false);
        d.pulsaFila(0);
        // Row 0 is now marked as the one being modified, which is why Enter in the total replaces
        // it further down instead of adding a third line.
        EXPECT_EQ(d.Fila_Modificar(), 0);
        EXPECT_EQ(caja("txtTotal_Linea")->text(), QStringLiteral("45.00"));
        caja("txtTotal_Linea")->setFocus();
        prueba::reescribe(caja("txtTotal_Linea"), QStringLiteral("90"));
        QTest::keyClick(caja("txtTotal_Linea"), Qt::Key_Return);
        EXPECT_EQ(d.filas().size(), 2) << "replaced, not added";
        // 90 / 0.90 / 2 hours = 50.00 per hour. The total keeps the typed 90, whereas the sum box
        // below shows it as 90.00.
        EXPECT_EQ(d.filas().first(), (FilaObra{"Revisión", "Ana", "2", "50.00", "10", "90"}))
            << "the price per hour matches the typed total";
        // A click on the empty row asks nothing; Yes deletes the second line.
        d.pulsaFila(2);
        entorno::dialogos().responde(true);
        d.pulsaFila(1);
        EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("¿Desea Borrar la línea seleccionada?")));
        EXPECT_EQ(d.filas().size(), 1);
        // The grid shrinks with the list: one line and the empty row.
        EXPECT_EQ(d.rejilla().Rows(), 2);
        EXPECT_EQ(caja("txtTotal")->text(), QStringLiteral("90.00"));
        d.findChild<QPushButton*>(QStringLiteral("Command7"))->click();
        return d.respuesta();
    });
    // The line replaced and the line deleted above are both dropped, because the empty result is
    // all the caller gets.
    EXPECT_FALSE(frmInsObra::Entrar(antes)) << "Salir hands nothing back: the document keeps its lines";
    // One question for each of the two lines clicked; the click on the empty row would have made
    // it three.
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Pregunta).size(), 2u);
}

TEST_F(DialogoLineasObra, ConLaMoneda2SeTomaPVP2Hora) {
    // Set before the dialog opens. The second price of Revisión is 12.50, so two hours with no
    // discount come to 25.00; the first price would give 50.00.
    Basico::Moneda_Trabajo = QStringLiteral("2");
    entorno::dialogos().respondeCon([&] {
        muestra();
        tecleaLinea(QStringLiteral("Revisión"), QStringLiteral("2"), QString());
        EXPECT_EQ(caja("txtPrecio")->text(), QStringLiteral("12.50"));
        EXPECT_EQ(caja("txtTotal_Linea")->text(), QStringLiteral("25.00"));
        // A name that is no labour type leaves price and total.
        nombre()->setFocus();
        // The name is free text, so an unknown one is allowed and must not clear a price already
        // in its box.
        nombre()->setEditText(QStringLiteral("Otra cosa"));
        enter(nombre());
        EXPECT_EQ(caja("txtPrecio")->text(), QStringLiteral("12.50"));
        dialogo().Aceptar();
        return dialogo().respuesta();
    });
    const auto l = frmInsObra::Entrar({});
    ASSERT_TRUE(l);
    // Enter was never pressed in the line's total, so the text in the boxes is not a line. Aceptar
    // still returns a list, an empty one, where Salir returns none.
    EXPECT_TRUE(l->isEmpty()) << "nothing was entered";
}

}  // namespace

namespace {

// compruebaFila names the box whose text cannot be accepted, or nothing if the row may go in. It
// is stricter than the arithmetic: totalLinea takes "abc" hours as zero, while here they are
// refused.
TEST(FilaObra, UnaFilaConUnImporteNoValidoNoEntra) {
    using lineasObra::CajaObra;
    // The first two rows pass: a decimal comma is valid and so are empty figures. Each of the
    // others has one bad figure: text that is no number, a price or total far too large, or a
    // discount of 150 %.
    const struct {
        lineasObra::FilaObra fila;
        std::optional<CajaObra> caja;
    } casos[] = {
        {{"Revisión", "Ana", "2", "12,50", "10", "22.50"}, std::nullopt},
        {{"Revisión", "Ana", "", "", "", ""}, std::nullopt},
        {{"Revisión", "Ana", "abc", "12", "", ""}, CajaObra::Horas},
        {{"Revisión", "Ana", "2", "1e20", "", ""}, CajaObra::Precio},
        {{"Revisión", "Ana", "2", "12", "150", ""}, CajaObra::Dto},
        {{"Revisión", "Ana", "2", "12", "", "12345678901234567890"}, CajaObra::Total},
    };
    for (const auto& c : casos) {
        const std::optional<lineasObra::RechazoObra> r = lineasObra::compruebaFila(c.fila);
        EXPECT_EQ(r.has_value(), c.caja.has_value()) << c.fila.horas.toStdString() << c.fila.precio.toStdString();
        // Both are tested before being dereferenced, since the expectation above lets the loop go
        // on when they disagree.
        if (r && c.caja)
            EXPECT_EQ(r->caja, *c.caja);
    }
}

// The size file: a width or height its window could not take is named with
// its line and the window keeps its design size; a FIFO in its place is
// neither read nor replaced at the unload, and each is said. What the
// unload writes is the size in twips, a line each.
TEST_F(DialogoLineasObra, ElFicheroDelTamanoFueraDeRangoONoNormalSeDice) {
    const QString ruta = prueba::ruta(QStringLiteral("frmInsObra.ini"));
    struct Caso {
        const char* texto;
        QSize tamano;
        const char* aviso;
    };
    // Without a size file the window opens at its design size, which is noted here as the
    // reference for the cases below.
    QFile::remove(ruta);
    const QSize diseno = dialogo().size();
    // The size is read when the window is created, so each case needs the old window gone before
    // asking for a new one.
    ui::destruyeTodas();
    // There are 15 twips to a pixel, so 12000 by 7500 gives 800 by 500. One bad line discards the
    // other too: with 1e20 as width the valid height 4500 is not used. A file that lacks its
    // second line gives the design size with no message.
    for (const Caso& c : {
             Caso{"12000\r\n7500\r\n", QSize(800, 500), ""},
             Caso{"1e20\r\n4500\r\n", diseno, "El fichero frmInsObra.ini, línea 1 (Ancho): «1e20» ha de estar entre 15 y 491505."},
             Caso{"7200\r\n-15\r\n", diseno, "El fichero frmInsObra.ini, línea 2 (Alto): «-15» ha de estar entre 15 y 491505."},
             Caso{"7200\r\n", diseno, ""},
         }) {
        SCOPED_TRACE(c.texto);
        ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("frmInsObra.ini"), QByteArray(c.texto)));
        // Clears the messages of the previous case, so that the list compared below holds only
        // this one's.
        entorno::dialogos().reinicia();
        frmInsObra& d = dialogo();
        EXPECT_EQ(d.size(), c.tamano);
        // An empty expected text means that no message at all may appear, not an empty one.
        EXPECT_EQ(entorno::dialogos().textos(), *c.aviso ? QStringList{QString::fromUtf8(c.aviso)} : QStringList());
        d.resize(820, 510);
        d.reject();
        // 820 × 15 = 12300 and 510 × 15 = 7650. Closing writes the new size even when the file
        // read was out of range, so the bad text does not survive.
        EXPECT_EQ(ficheros::leeTexto(prueba::ruta(QStringLiteral("frmInsObra.ini"))).toUtf8(), QByteArray("12300\r\n7650\r\n"));
        ui::destruyeTodas();
    }

    ASSERT_TRUE(QFile::remove(ruta));
    // Opening a FIFO to read normally blocks until somebody writes to it, so the program has to
    // look at the kind of file first or this test would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
    entorno::dialogos().reinicia();
    frmInsObra& d = dialogo();
    EXPECT_EQ(d.size(), diseno);
    d.reject();
    // The first message comes from loading the window and the second from closing it, in that
    // order.
    EXPECT_EQ(entorno::dialogos().textos(),
              (QStringList{"No se puede leer frmInsObra.ini: no es un fichero normal, es una tubería FIFO.",
                           "No se guarda frmInsObra.ini: no se pudo leer y se perdería lo que tiene."}));
    struct stat st {};
    // lstat looks at the entry itself without following a link, so it shows that the pipe is still
    // there and was not replaced by an ordinary file.
    ASSERT_EQ(::lstat(QFile::encodeName(ruta).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
