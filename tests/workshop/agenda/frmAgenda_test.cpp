// The agenda window and the appointment dialog, by keyboard and by the
// buttons a user presses: giving an appointment, moving it, the overlap
// question, the settings file and the messages of bad input.

#include "tests/common/entorno_prueba.h"
#include "tests/common/fechas_no_validas.h"
#include "tests/core/datos_prueba.h"

#include "core/datos/aperturas.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/datos/revision_bases.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/files/ficheros.h"
#include "platform/grid/rejilla.h"
#include "tests/common/rejilla_cortes.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "documents/localizador/frmLoc.h"
#include "documents/ventana/cabecera_universal.h"
#include "documents/ventana/frmUniversal.h"
#include "workshop/agenda/aperturas_agenda.h"
#include "workshop/agenda/citas.h"
#include "workshop/agenda/frmAgenda.h"
#include "workshop/agenda/frmCitas.h"
#include "workshop/agenda/vistas_agenda.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

class VentanaAgenda : public prueba::CarpetaEstado {
protected:
    void SetUp() override {
        CarpetaEstado::SetUp();
        Basico::fijaHoy(QDate(2026, 12, 15));
        ASSERT_TRUE(entorno::plantilla(QStringLiteral("agenda_ventana"), [] {
            prueba::copiaPlantilla();
            ASSERT_TRUE(Basico::Crea_Ventas());
            ASSERT_TRUE(Basico::Crea_Base_Ano(2026));
            db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
            ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre, Calle, Tfno1, DNI) VALUES "
                                                 "('1', 'Luis Gómez', 'C/ Mayor, 5', '600111222', '1234X')")));
            ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Vendedores (Codigo, Nombre) VALUES (1, 'Ana')")));
        }));
        entorno::dialogos().reinicia();
        aperturasAgenda::registraAperturasAgenda();
    }
    void TearDown() override {
        ui::destruyeTodas();
        aperturas::borraTodo();
        CarpetaEstado::TearDown();
    }
    static frmAgenda& abre() {
        EXPECT_TRUE(aperturas::abre(QStringLiteral("mnuAgenda")));
        return ui::ventana<frmAgenda>();
    }
    static frmCitas& dialogo() { return ui::ventana<frmCitas>(); }
    // The background of a cell, read through the grid's own verbs.
    static int color(Rejilla* r, int fila, int columna) {
        (void)r->setRow(fila);
        (void)r->setCol(columna);
        return int(r->CellBackColor());
    }
};

TEST_F(VentanaAgenda, DarCitaConF6SeVeEnLasDosVistas) {
    frmAgenda& a = abre();
    EXPECT_EQ(a.vista()->currentText(), QStringLiteral("Semanal"));
    EXPECT_EQ(a.fecha()->text(), QStringLiteral("15/12/2026"));
    EXPECT_EQ(a.rejilla(3)->TextMatrix(0, 1), QStringLiteral("Lun-14/12/2026"));
    a.tecnico()->setCurrentIndex(a.tecnico()->findText(QStringLiteral("Ana")));
    a.Dar_Cita();
    frmCitas& c = dialogo();
    ASSERT_TRUE(c.isVisible());
    c.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
    EXPECT_EQ(c.txtFecha()->text(), QStringLiteral("15/12/2026"));
    EXPECT_EQ(c.cmbTecnico()->currentText(), QStringLiteral("Ana"));
    c.cmbHoraIni()->setCurrentIndex(c.cmbHoraIni()->findText(QStringLiteral("10:00")));
    c.Calcula_Hora_Fin();
    EXPECT_EQ(c.cmbHoraFin()->currentText(), QStringLiteral("11:00"));
    c.cmbClientesB()->setFocus();
    c.cmbClientesB()->setEditText(QStringLiteral("Luis Gómez"));
    c.txtTelefonoB()->setFocus();  // leaving the client box fills the client's data
    QCoreApplication::processEvents();
    EXPECT_EQ(c.txtCalle()->text(), QStringLiteral("C/ Mayor, 5"));
    EXPECT_EQ(c.txtTelefonoB()->text(), QStringLiteral("600111222"));
    QTest::keyClick(c.txtTelefonoB(), Qt::Key_F6);
    EXPECT_FALSE(c.isVisible());
    EXPECT_TRUE(entorno::dialogos().textos().isEmpty()) << entorno::dialogos().textos().join(u'|').toStdString();

    // Week: 10:00 to 10:45 (rows 41-44) on Tuesday, coloured, with the name.
    Rejilla* s = a.rejilla(3);
    for (int f = 41; f <= 44; ++f)
        EXPECT_NE(color(s, f, 2), 16777215) << f;
    EXPECT_EQ(color(s, 45, 2), 16777215);
    EXPECT_TRUE(s->TextMatrix(41, 2).startsWith(QStringLiteral("Luis")));
    EXPECT_EQ(a.celdaSemanal(42, 2).ano, 2026);
    // Day: 10:00 to 10:55 (rows 49-60 of the morning grid).
    Rejilla* m = a.rejilla(1);
    EXPECT_EQ(m->TextMatrix(49, 1), QStringLiteral("Luis Gómez"));
    EXPECT_NE(color(m, 60, 1), 16777215);
    EXPECT_EQ(color(m, 61, 1), 16777215);
}

TEST_F(VentanaAgenda, MoverLaCitaYUnSolapeQueSeRechaza) {
    agenda::Cita c;
    c.fecha = QDate(2026, 12, 15);
    c.hora = QStringLiteral("1000");
    c.duracion = 60;
    c.tecnico = QStringLiteral("Ana");
    c.nombre = QStringLiteral("Luis Gómez");
    agenda::Guardado g;
    ASSERT_TRUE(agenda::guardaCita(c, [](const agenda::Solape&) { return true; }, &g).ok);
    frmAgenda& a = abre();
    // Opened from its cell, moved to 11:30 of the next day.
    frmCitas::Entrar(c.id, 2026, true);
    frmCitas& d = dialogo();
    d.txtFecha()->setText(QStringLiteral("16/12/2026"));
    d.cmbHoraIni()->setCurrentIndex(d.cmbHoraIni()->findText(QStringLiteral("11:30")));
    d.Calcula_Hora_Fin();
    QTest::keyClick(d.txtFecha(), Qt::Key_F6);
    EXPECT_FALSE(d.isVisible());
    Rejilla* s = a.rejilla(3);
    EXPECT_EQ(color(s, 41, 2), 16777215);     // the old place is free
    EXPECT_NE(color(s, 47, 3), 16777215);     // 11:30 on Wednesday
    // Another one of Ana at 12:00 that day: the question, No keeps the dialog.
    a.fecha()->setText(QStringLiteral("16/12/2026"));
    a.tecnico()->setCurrentIndex(a.tecnico()->findText(QStringLiteral("Ana")));
    a.Dar_Cita();
    d.cmbHoraIni()->setCurrentIndex(d.cmbHoraIni()->findText(QStringLiteral("12:00")));
    d.Calcula_Hora_Fin();
    d.cmbClientesB()->setEditText(QStringLiteral("Eva"));
    entorno::dialogos().responde(false);
    QTest::keyClick(d.txtFecha(), Qt::Key_F6);
    ASSERT_EQ(entorno::dialogos().textos().size(), 1);
    EXPECT_TRUE(entorno::dialogos().textos().first().startsWith(
        QStringLiteral("La cita a dar de alta se solapa con otra cita dada a: Luis Gómez el 16/12/2026 en el horario "
                       "11:30 a 12:30")));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.cmbClientesB()->currentText(), QStringLiteral("Eva"));
}

TEST_F(VentanaAgenda, MensajesDeEntradaMalaSinGuardarNada) {
    frmAgenda& a = abre();
    a.Consultar_Cita();
    a.documento()->setCurrentIndex(a.documento()->findText(QStringLiteral("--------------")));
    a.Nuevo_Documento();
    a.Dar_Cita();
    frmCitas& d = dialogo();
    QTest::keyClick(d.txtFecha(), Qt::Key_F6);
    d.cmbClientesB()->setEditText(QStringLiteral("Eva"));
    d.txtFecha()->clear();
    QTest::keyClick(d.txtFecha(), Qt::Key_F6);
    d.txtFecha()->setText(QStringLiteral("31/02/2026"));
    QTest::keyClick(d.txtFecha(), Qt::Key_F6);
    EXPECT_EQ(entorno::dialogos().textos(),
              (QStringList{"Seleccione previamente, pinchando sobre la agenda, la cita a consultar.",
                           "Seleccione el documento a crear.", "No se ha especificado el cliente.",
                           "No se ha indicado la fecha.", "La fecha no es válida."}));
    EXPECT_TRUE(d.isVisible());
    db::Base y = prueba::abre(QStringLiteral("2026.mdb"));
    EXPECT_EQ(prueba::cuenta(y, QStringLiteral("Cita")), 0);
}

TEST_F(VentanaAgenda, CadaTextoQueNoEsUnDiaSeRechazaEnLaCita) {
    frmAgenda& a = abre();
    a.fecha()->setText(QStringLiteral("16/12/2026"));
    a.Dar_Cita();
    frmCitas& d = dialogo();
    d.cmbClientesB()->setEditText(QStringLiteral("Eva"));
    for (const char* t : prueba::kFechasNoValidas) {
        entorno::dialogos().reinicia();
        d.txtFecha()->setText(QString::fromUtf8(t));
        QTest::keyClick(d.txtFecha(), Qt::Key_F6);
        EXPECT_EQ(entorno::dialogos().textos(), QStringList{"La fecha no es válida."}) << '"' << t << '"';
        EXPECT_TRUE(d.isVisible()) << '"' << t << '"';
    }
    db::Base y = prueba::abre(QStringLiteral("2026.mdb"));
    EXPECT_EQ(prueba::cuenta(y, QStringLiteral("Cita")), 0);
}

TEST_F(VentanaAgenda, UnAnoApartadoSeDiceCadaVezQueSeMuestraYNoTomaCitas) {
    // Next year's file was damaged: the start set it aside.
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("2027.mdb"), QByteArray("esto no es una base de datos")));
    ASSERT_EQ(Basico::revisaBases().apartadas.size(), 1);
    const QString aviso = agenda::avisoAnoApartado(2027);
    ASSERT_FALSE(aviso.isEmpty());
    frmAgenda& a = abre();
    EXPECT_FALSE(entorno::dialogos().seMostro(aviso)) << "this week is all 2026";
    for (const char* dia : {"04/01/2027", "11/01/2027"}) {
        entorno::dialogos().reinicia();
        a.fecha()->setText(QString::fromLatin1(dia));  // the views follow the box
        EXPECT_EQ(entorno::dialogos().textos(), QStringList{aviso}) << dia;
    }
    // An appointment there is refused, pointing to the file to restore.
    entorno::dialogos().reinicia();
    a.Dar_Cita();
    frmCitas& d = dialogo();
    d.cmbClientesB()->setEditText(QStringLiteral("Luis Gómez"));
    d.txtFecha()->setText(QStringLiteral("11/01/2027"));
    QTest::keyClick(d.txtFecha(), Qt::Key_F6);
    EXPECT_TRUE(entorno::dialogos().seMostro(aviso)) << entorno::dialogos().textos().join(u'|').toStdString();
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("2027.mdb"))));
}

// Typed key by key, the date whose week touches the set-aside year is
// warned of once, when Enter accepts it; the keys before it all reach the
// box.
TEST_F(VentanaAgenda, UnAnoApartadoSeDiceUnaVezAlAceptarLaFechaTecleada) {
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("2027.mdb"), QByteArray("esto no es una base de datos")));
    ASSERT_EQ(Basico::revisaBases().apartadas.size(), 1);
    const QString aviso = agenda::avisoAnoApartado(2027);
    frmAgenda& a = abre();
    a.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    a.fecha()->setFocus();
    a.fecha()->selectAll();
    entorno::dialogos().reinicia();
    // "4/1/2027" is a date after its sixth key already, and again after
    // the seventh and the eighth.
    QTest::keyClicks(a.fecha(), QStringLiteral("4/1/2027"));
    EXPECT_EQ(a.fecha()->text(), "4/1/2027");
    EXPECT_TRUE(entorno::dialogos().textos().isEmpty()) << entorno::dialogos().textos().join(u'|').toStdString();
    QTest::keyClick(a.fecha(), Qt::Key_Return);
    EXPECT_EQ(entorno::dialogos().textos(), QStringList{aviso});
    EXPECT_EQ(a.rejilla(3)->TextMatrix(0, 1).right(10), "04/01/2027") << "the week followed the box";
    // Coming back to the box and leaving it again says nothing more.
    a.fecha()->setFocus();
    QTest::keyClick(a.fecha(), Qt::Key_Return);
    EXPECT_EQ(entorno::dialogos().textos(), QStringList{aviso});
}

TEST_F(VentanaAgenda, OtraCitaSobreLoTecleadoPreguntaUnaVez) {
    frmAgenda& a = abre();
    a.Dar_Cita();
    frmCitas& d = dialogo();
    a.Dar_Cita();  // nothing typed: no question
    EXPECT_TRUE(entorno::dialogos().textos().isEmpty());
    d.cmbClientesB()->setEditText(QStringLiteral("Eva"));
    entorno::dialogos().responde(false);
    a.Dar_Cita();
    EXPECT_EQ(entorno::dialogos().textos().size(), 1);
    EXPECT_EQ(d.cmbClientesB()->currentText(), QStringLiteral("Eva")) << "what was typed stays";
}

// The date box takes a date as the period windows do; the weekly view runs
// across New Year over two year files.
TEST_F(VentanaAgenda, LaSemanaDeAnoNuevoYLaFechaTecleadaDeOtraForma) {
    for (const QDate& dia : {QDate(2026, 12, 29), QDate(2027, 1, 2)}) {
        agenda::Cita c;
        c.fecha = dia;
        c.hora = QStringLiteral("1000");
        c.tecnico = QStringLiteral("Ana");
        c.nombre = QStringLiteral("Cliente %1").arg(dia.year());
        agenda::Guardado hecho = agenda::Guardado::Cancelado;
        ASSERT_TRUE(agenda::guardaCita(c, [](const agenda::Solape&) { return true; }, &hecho));
    }
    frmAgenda& a = abre();
    const struct {
        const char* tecleado;
        const char* lunes;
    } fechas[] = {{"1/2/2026", "Lun-26/01/2026"}, {"01/02/26", "Lun-26/01/2026"}, {"31/12/2026", "Lun-28/12/2026"}};
    for (const auto& f : fechas) {
        SCOPED_TRACE(f.tecleado);
        a.fecha()->setText(QString::fromLatin1(f.tecleado));
        EXPECT_EQ(a.rejilla(3)->TextMatrix(0, 1), QString::fromLatin1(f.lunes));
    }
    Rejilla* s = a.rejilla(3);
    EXPECT_EQ(s->TextMatrix(0, 7), QStringLiteral("Dom-03/01/2027"));
    EXPECT_TRUE(s->TextMatrix(41, 2).startsWith(QStringLiteral("Cliente 2026"))) << "Tuesday 29";
    EXPECT_TRUE(s->TextMatrix(41, 6).startsWith(QStringLiteral("Cliente 2027"))) << "Saturday 2";
}

// The document shortcuts: what Nuevo and Localizar open for each kind, with
// or without the agenda's client.
TEST_F(VentanaAgenda, LosAtajosDeDocumentos) {
    frmVendedores::iniciaSinUsuarios();
    frmAgenda& a = abre();
    a.cliente()->setCurrentText(QStringLiteral("Luis Gómez"));
    const struct {
        const char* entrada;
        const char* codigo;
        int signo;
        const char* titulo;        // of the new document
        bool conCliente;           // the new document gets the agenda's client
        const char* localizador;   // the locator's caption
        bool buscaCliente;         // the locator is limited to the client
    } casos[] = {
        {"Reparación", "Reps", 1, "Reparación", true, "Localización de Reparación", true},
        {"Factura", "Fact", 1, "Factura", true, "Localización de Factura", true},
        {"Presupuesto", "Pres", 0, "Presupuesto", true, "Localización de Presupuesto", true},
        {"Ticket o Fact.Simp.", "Ticket", 1, "Tickets", false, "Localización de Tickets", false},
        {"Albarán o nota de entrega", "Alb", 1, "Albarán o nota de entrega", true,
         "Localización de Albarán o nota de entrega", true},
        {"Pedido", "Ped", 0, "Pedido", false, "Localización de Pedido", true},
        {"Albarán de compra", "ACompra", -1, "Albarán de compra", false, "Localización de Albarán de compra", true},
        {"Factura de compra", "Compras", -1, "Factura de compra", false, "Localización de Factura de compra", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada);
        const int i = a.documento()->findText(QString::fromUtf8(c.entrada));
        ASSERT_GE(i, 0);
        a.documento()->setCurrentIndex(i);
        // The document of the last turn holds the client: dropping it is asked.
        if (frmUniversal* abierta = frmUniversal::abierta(); abierta && abierta->hayTecleado())
            entorno::dialogos().responde(true);
        a.Nuevo_Documento();
        frmUniversal* d = frmUniversal::abierta();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(frmUniversal::estado().Nombre_Form, QString::fromLatin1(c.codigo));
        EXPECT_EQ(frmUniversal::estado().Corrector, c.signo);
        EXPECT_EQ(frmUniversal::estado().ID_Actual, -1);
        if (c.conCliente)
            EXPECT_EQ(d->cabecera().cmbClientes->currentText(), QStringLiteral("Luis Gómez"));
        else
            EXPECT_NE(d->cabecera().cmbClientes->currentText(), QStringLiteral("Luis Gómez"));
        a.Localizar_Documento();
        frmLoc* l = frmLoc::abierto();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->windowTitle(), QString::fromUtf8(c.localizador));
        EXPECT_EQ(l->cmbClientes->currentText(), c.buscaCliente ? QStringLiteral("Luis Gómez") : QString());
    }
    a.documento()->setCurrentText(QStringLiteral("--------------"));
    entorno::dialogos().reinicia();
    a.Nuevo_Documento();
    a.Localizar_Documento();
    EXPECT_EQ(entorno::dialogos().textos(),
              (QStringList{"Seleccione el documento a crear.", "Seleccione el documento a localizar."}));
    frmVendedores::reiniciaSesion();
}

// The document kinds offered follow the user's rights to sales and purchases.
TEST_F(VentanaAgenda, LosDocumentosQueOfreceSonLosDeSusPermisos) {
    const QStringList ventas = {"Reparación", "Factura", "Presupuesto", "Ticket o Fact.Simp.",
                                "Albarán o nota de entrega", "Recibo"};
    const QStringList compras = {"Pedido", "Albarán de compra", "Factura de compra"};
    const struct {
        const char* perfil;
        QStringList lista;
        const char* elegido;
    } casos[] = {
        {"1100000000", ventas + QStringList{"--------------"} + compras, "Reparación"},
        {"1000000000", ventas, "Reparación"},
        {"0100000000", compras, "Factura de compra"},
        {"0000000001", {}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.perfil);
        frmVendedores::iniciaSesion(QStringLiteral("Ana"), QString::fromLatin1(c.perfil));
        frmAgenda& a = abre();
        QStringList lista;
        for (int i = 0; i < a.documento()->count(); ++i)
            lista.append(a.documento()->itemText(i));
        EXPECT_EQ(lista, c.lista);
        EXPECT_EQ(a.documento()->currentText(), QString::fromUtf8(c.elegido));
        ui::destruyeTodas();
    }
    frmVendedores::reiniciaSesion();
}

TEST_F(VentanaAgenda, AjustesAlCerrarYLaAgendaAlIniciar) {
    EXPECT_TRUE(frmAgenda::Inicia_Agenda());  // no file yet
    {
        frmAgenda& a = abre();
        EXPECT_TRUE(a.alIniciar()->isChecked());
        ui::cierra(&a);
    }
    QFile f(prueba::ruta(QStringLiteral("frmAgenda.ini")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lineas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GE(lineas.size(), 6);
    EXPECT_EQ(lineas.at(1), QStringLiteral("Semanal"));
    EXPECT_EQ(lineas.at(5), QStringLiteral(" 1 "));
    // A technician with a comma comes back whole; the box cleared stops the start.
    agenda::AjustesAgenda aj = agenda::AjustesAgenda::lee();
    aj.tecnico = QStringLiteral("Pérez, Ana");
    aj.alIniciar = false;
    ASSERT_TRUE(aj.graba());
    EXPECT_EQ(agenda::AjustesAgenda::lee().tecnico, QStringLiteral("Pérez, Ana"));
    EXPECT_FALSE(frmAgenda::Inicia_Agenda());
    // The sixth line decides by its value; a file without it does not open the agenda.
    const struct {
        const char* fichero;
        bool inicia;
    } casos[] = {
        {"Ana\r\nSemanal\r\n-1\r\n-1\r\n33\r\n 1 \r\n", true},
        {"Ana\r\nSemanal\r\n-1\r\n-1\r\n33\r\n1.0\r\n", true},
        {"Ana\r\nSemanal\r\n-1\r\n-1\r\n33\r\n2\r\n", false},
        {"Ana\r\nSemanal\r\n-1\r\n-1\r\n33\r\n", false},
        {"", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fichero);
        entorno::escribe("frmAgenda.ini", c.fichero);
        EXPECT_EQ(frmAgenda::Inicia_Agenda(), c.inicia);
    }
}

}  // namespace

namespace {

// In a window 1024 px wide the date box shows a whole date and neither its
// arrows nor its calendar button lie over it.
TEST_F(VentanaAgenda, LaFechaCabeEnterayNadaLaTapa) {
    frmAgenda& a = abre();
    // As the main window's area holds it at 1024 px.
    a.setMinimumSize(1, 1);
    a.resize(1000, 700);
    a.show();
    QApplication::processEvents();
    QLineEdit* f = a.fecha();
    f->setText(QStringLiteral("28/12/2026"));
    EXPECT_GE(f->width(), f->fontMetrics().horizontalAdvance(f->text()) + 4);
    for (const char* nombre : {"Picture4", "Picture5", "Picture6"}) {
        auto* b = a.findChild<QWidget*>(QString::fromLatin1(nombre));
        ASSERT_TRUE(b) << nombre;
        EXPECT_FALSE(b->geometry().intersects(f->geometry())) << nombre;
    }
}

// The day grids: the hours, the morning's or afternoon's appointments
// centred under their title across the rest of the grid, the key hidden;
// the week: the hours and the seven days under their dates sharing the
// rest. Hours and dates whole; the columns follow a new size.
TEST_F(VentanaAgenda, LasCabecerasDelDiaYDeLaSemana) {
    frmAgenda& a = abre();
    a.setMinimumSize(1, 1);
    a.resize(1000, 700);
    a.show();
    QApplication::processEvents();
    const auto resto = [](const Rejilla& r) { return std::max(300, r.width() * 15 - 1500); };
    const auto dia = [](const Rejilla& r) { return std::max(600, qRound((r.width() * 15 - 400 - 750) / 7.0)); };
    const Rejilla& s = *a.rejilla(3);
    EXPECT_EQ(s.ColWidth(4), dia(s));
    const int anchoDia = s.ColWidth(4);
    a.vista()->setCurrentIndex(a.vista()->findText(QStringLiteral("Diaria")));
    QApplication::processEvents();
    const char* titulos[] = {"Citas de la mañana", "Citas de la tarde"};
    for (int n = 1; n <= 2; ++n) {
        const Rejilla& d = *a.rejilla(n);
        EXPECT_EQ(prueba::forma(d), (prueba::Forma{97, 3, 1, 1})) << n;
        EXPECT_EQ(d.TextMatrix(0, 1), QString::fromUtf8(titulos[n - 1]));
        EXPECT_EQ(d.ColWidth(0), 1200);
        EXPECT_EQ(d.ColWidth(1), resto(d)) << n;
        EXPECT_GT(d.ColWidth(1), 5000) << n;
        EXPECT_EQ(d.ColWidth(2), 0);
        EXPECT_EQ(d.ColAlignment(1), int(Rejilla::CentroArriba));
        EXPECT_EQ(prueba::cortadas(d, {0}), QStringList()) << n;
    }
    a.resize(800, 600);
    QApplication::processEvents();
    EXPECT_EQ(a.rejilla(1)->ColWidth(1), resto(*a.rejilla(1)));
    a.vista()->setCurrentIndex(a.vista()->findText(QStringLiteral("Semanal")));
    QApplication::processEvents();
    // Narrower: the days share less, but never less than their dates.
    EXPECT_GE(s.ColWidth(4), dia(s));
    EXPECT_LT(s.ColWidth(4), anchoDia);
    EXPECT_EQ(prueba::forma(s), (prueba::Forma{97, 8, 1, 1}));
    EXPECT_EQ(s.ColWidth(0), 750);
    QStringList dias;
    for (int c = 1; c <= 7; ++c) {
        EXPECT_EQ(s.ColWidth(c), s.ColWidth(1)) << c;
        dias << s.TextMatrix(0, c);
        EXPECT_EQ(s.ColAlignment(c), int(Rejilla::IzquierdaCentro));
    }
    EXPECT_EQ(dias, (QStringList{"Lun-14/12/2026", "Mar-15/12/2026", "Mie-16/12/2026", "Jue-17/12/2026",
                                 "Vie-18/12/2026", "Sáb-19/12/2026", "Dom-20/12/2026"}));
    EXPECT_EQ(prueba::cortadas(s, {0, 1, 2, 3, 4, 5, 6, 7}), QStringList()) << "no appointments: titles and hours";
}

// The week's names are split for the width its day columns have when the
// week is shown, and again when that width changes: opened on the day view,
// an appointment given there and the week shown next reads as a fresh
// refresh at that width would write it.
TEST_F(VentanaAgenda, LaSemanaParteLosNombresParaElAnchoConQueSeMuestra) {
    {
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre) VALUES (?, ?)"),
                              {QStringLiteral("2"), QStringLiteral("Comercial Agenda del Sureste")}));
    }
    agenda::AjustesAgenda aj;
    aj.vista = QStringLiteral("Diaria");
    ASSERT_TRUE(aj.graba());
    frmAgenda& a = abre();
    ASSERT_EQ(a.vista()->currentText(), QStringLiteral("Diaria"));
    a.setMinimumSize(1, 1);
    a.resize(1000, 700);
    a.show();
    QApplication::processEvents();
    a.Dar_Cita();
    frmCitas& c = dialogo();
    c.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
    c.cmbHoraIni()->setCurrentIndex(c.cmbHoraIni()->findText(QStringLiteral("10:00")));
    c.Calcula_Hora_Fin();
    c.cmbClientesB()->setFocus();
    c.cmbClientesB()->setEditText(QStringLiteral("Comercial Agenda del Sureste"));
    c.txtTelefonoB()->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(c.txtTelefonoB(), Qt::Key_F6);
    ASSERT_FALSE(c.isVisible());
    a.activateWindow();

    Rejilla* s = a.rejilla(3);
    const auto semana = [s] {
        QStringList r;
        for (int f = 41; f <= 44; ++f)
            r << s->TextMatrix(f, 2);
        return r;
    };
    a.vista()->setCurrentIndex(a.vista()->findText(QStringLiteral("Semanal")));
    QApplication::processEvents();
    ASSERT_TRUE(s->isVisible());
    const QStringList mostrada = semana();
    EXPECT_TRUE(mostrada.first().startsWith(QStringLiteral("Comercial"))) << mostrada.join(u'/').toStdString();
    EXPECT_EQ(prueba::cortadas(*s, {2}), QStringList());
    a.Muestra();
    EXPECT_EQ(mostrada, semana()) << "as a refresh at the shown width splits it";

    // Narrower: split again for the new width, the appointment kept.
    a.resize(700, 600);
    QApplication::processEvents();
    const QStringList estrecha = semana();
    EXPECT_NE(estrecha, mostrada);
    EXPECT_EQ(prueba::cortadas(*s, {2}), QStringList());
    a.Muestra();
    EXPECT_EQ(estrecha, semana());
}

// The client filter reads the clients when it is first used, not when the
// window opens: a shop's thousands of names cost nothing to an opening that
// never looks at them.
TEST_F(VentanaAgenda, LaListaDeClientesSeLeeCuandoSeUsaNoAlAbrirLaVentana) {
    frmAgenda& w = abre();
    QComboBox* c = w.findChild<QComboBox*>(QStringLiteral("cmbCliente"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->count(), 1) << "the empty entry alone: every client";
    EXPECT_EQ(c->currentText(), QString());
    c->setFocus();
    QTest::keyClick(c, Qt::Key_Down);
    EXPECT_EQ(c->count(), 2);
    EXPECT_EQ(c->currentText(), QStringLiteral("Luis Gómez")) << "the key moved onto the first name";
}

}  // namespace
