// The agenda window and the appointment dialog, by keyboard and by the
// buttons a user presses: giving an appointment, moving it, the overlap
// question, the settings file and the messages of bad input.

#include "tests/common/entorno_prueba.h"
#include "tests/core/datos_prueba.h"

#include "core/datos/aperturas.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "platform/files/ficheros.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "workshop/agenda/aperturas_agenda.h"
#include "workshop/agenda/frmAgenda.h"
#include "workshop/agenda/frmCitas.h"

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
