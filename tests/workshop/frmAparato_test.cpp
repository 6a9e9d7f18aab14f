// The appliance card through its window: what it refuses (new and edit),
// one save per Enter, the calendar buttons, and failures told with the
// card kept open.

#include "tests/masters/aparatos_prueba.h"

#include "masters/aparatos/aparatos.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "workshop/aparatos/frmAparato.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using aparatos::Ficha;

// Drives the appliance card the way a user would and then reads back the messages shown and the
// rows stored. A test queues a script with respondeCon before the card opens; the script runs on
// the open window, and the answer it returns decides what Nuevo or Modifica reports. Messages pile
// up in the shared dialog log until reinicia clears it, and rows stay in the register from one
// step to the next within a test, so later checks depend on earlier steps. Two tests skip this
// path and work on a card built directly, without saving.
class FichaAparato : public prueba::RegistroAparatos {
protected:
    // Windows are destroyed first, so no card is still alive while the base fixture takes down
    // what it set up.
    void TearDown() override {
        ui::destruyeTodas();
        RegistroAparatos::TearDown();
    }

    // Opens the card (new when id is 0), lets `actuar` work on it as the
    // user would, and answers the card's result. What the card returned.
    static bool abre(qlonglong id, const std::function<void(frmAparato&)>& actuar,
                     const QString& cliente = QString()) {
        // The script must be queued before the card is opened below, because opening does not
        // return until the card has been answered. Scripts that capture a test's locals by
        // reference are fine for the same reason: they run inside this call.
        entorno::dialogos().respondeCon([actuar] {
            frmAparato& w = ui::ventana<frmAparato>();
            actuar(w);
            // Read after the script has acted, so a card that already closed itself on a save
            // still hands over its result.
            return w.respuesta();
        });
        // An id of 0 stands for a new card. The client is passed on in that case alone; an edit
        // ignores it.
        return id == 0 ? frmAparato::Nuevo(cliente) : frmAparato::Modifica(id);
    }
    // The card's boxes typed as in `f`, then one Enter in the model box.
    static std::function<void(frmAparato&)> teclea(const Ficha& f) {
        // The values are captured by copy because the returned function outlives the parameter,
        // which may be bound to a temporary.
        return [f](frmAparato& w) {
            w.fijaFicha(f);
            QTest::keyClick(w.txtModelo(), Qt::Key_Return);
        };
    }
    // Gives the message texts in the order shown since the last reinicia. Other kinds of call,
    // such as the modal card itself, are left out, so an empty list means nothing was told.
    static QStringList mensajes() {
        QStringList m;
        for (const ui::Llamada& l : entorno::dialogos().de(ui::Clase::Mensaje))
            m << l.texto;
        return m;
    }
};

// The cases run in order on one register that is not emptied between them. The repeated appliance
// is typed as "ana" with the type alone and still clashes with Ana's stored washing machine, so
// neither the case of the client nor the absent serial number avoids the clash; the same type
// under Luis is a new row.
TEST_F(FichaAparato, LoQueRechazaYLoQueAcepta) {
    const qlonglong ana = aparato(QStringLiteral("Ana"), QStringLiteral("S1"), QStringLiteral("Lavadora"),
                                  QStringLiteral("Fagor"), {}, QStringLiteral("20260101"));
    // The columns are client, serial, type, brand, model, revision and warranty. Dates are stored
    // as yyyyMMdd, so 15/03/2026 typed in the card appears here as 20260315.
    const QString filaAna = QStringLiteral("Ana|S1|Lavadora|Fagor|<Null>|20260101|<Null>");
    const struct Caso {
        const char* nombre;
        qlonglong id;
        Ficha ficha;
        const char* mensaje;  // "" when accepted
        QString anadida;      // the row added or the edited row afterwards
    } casos[] = {
        {"nuevo solo con cliente", 0, {.Cliente = "Luis"}, "Hay que rellenar algún campo.", {}},
        {"nuevo sin cliente", 0, {.NSerie = "S9"}, "El campo del cliente es obligatorio.", {}},
        {"nuevo repetido del mismo cliente", 0, {.Cliente = "ana", .Tipo = "Lavadora"},
         "Ya está dado de alta dicho aparato.", {}},
        {"nuevo con fecha imposible", 0, {.Cliente = "Luis", .NSerie = "S9", .Revision = "31/02/2025"},
         "La fecha de revisión introducida no es válida.", {}},
        {"nuevo con garantía imposible", 0, {.Cliente = "Luis", .NSerie = "S9", .FGarantia = "32/01/2025"},
         "La fecha de garantía introducida no es válida.", {}},
        {"el mismo aparato de otro cliente", 0, {.Cliente = "Luis", .Tipo = "Lavadora", .Revision = "15/03/2026"}, "",
         "Luis|<Null>|Lavadora|<Null>|<Null>|20260315|<Null>"},
        {"cambio sin cliente", ana, {.NSerie = "S1"}, "El campo del cliente es obligatorio.", filaAna},
        {"cambio sin características", ana, {.Cliente = "Ana", .Revision = "01/01/2026"},
         "Es preciso rellenar alguna característica del aparato.", filaAna},
        {"cambio con fecha imposible", ana, {.Cliente = "Ana", .NSerie = "S1", .Revision = "31/02/2025"},
         "La fecha de revisión introducida no es válida.", filaAna},
        {"cambio que deja solo la marca", ana, {.Cliente = "Ana", .Marca = "Bosch", .FGarantia = "05/06/2027"}, "",
         "Ana|<Null>|<Null>|Bosch|<Null>|<Null>|20270605"},
    };
    for (const Caso& c : casos) {
        // Clears the log so that the messages compared below belong to this case alone.
        entorno::dialogos().reinicia();
        const QStringList antes = filas();
        const bool guardado = abre(c.id, teclea(c.ficha));
        const QString esperado = QString::fromUtf8(c.mensaje);
        // An empty expected message means the save must succeed, and any other text means it must
        // be refused with exactly that one message.
        EXPECT_EQ(guardado, esperado.isEmpty()) << c.nombre;
        EXPECT_EQ(mensajes(), esperado.isEmpty() ? QStringList() : QStringList{esperado}) << c.nombre;
        QStringList despues = filas();
        if (c.id == 0) {
            // A refused new card must leave the row count as it was, and an accepted one must
            // raise it by one.
            EXPECT_EQ(despues.size(), antes.size() + (esperado.isEmpty() ? 1 : 0)) << c.nombre;
            if (!c.anadida.isEmpty()) {
                // The new row is expected last in the listing.
                EXPECT_EQ(despues.value(despues.size() - 1), c.anadida) << c.nombre;
            }
        } else {
            // Every edit case works on Ana's row, which stays first. After a refusal it must still
            // equal filaAna; the final case replaces it and empties the fields left blank.
            EXPECT_EQ(despues.value(0), c.anadida) << c.nombre;
        }
    }
}

TEST_F(FichaAparato, UnEnterGuardaUnaSolaVezEnCualquierCaja) {
    // Enter in the model box and in the line of an editable list: one row
    // each, and no "already registered" from a second save of the same key.
    EXPECT_TRUE(abre(0, teclea({.Cliente = "Ana", .NSerie = "S1", .Modelo = "M1"})));
    // The key goes to the line edit inside the list here and to the list itself in the next card,
    // two separate ways for one Enter to reach the save.
    EXPECT_TRUE(abre(0, [](frmAparato& w) {
        w.fijaFicha({.Cliente = "Ana", .NSerie = "S2"});
        QTest::keyClick(w.txtTipo()->lineEdit(), Qt::Key_Return);
    }));
    EXPECT_TRUE(abre(0, [](frmAparato& w) {
        w.fijaFicha({.Cliente = "Ana", .NSerie = "S3"});
        // Key_Enter is the keypad key, while the other cards use Key_Return, so both are covered.
        QTest::keyClick(w.cmbClientes(), Qt::Key_Enter);
    }));
    EXPECT_TRUE(mensajes().isEmpty()) << mensajes().join(u'\n').toStdString();
    // The three serial numbers differ, so a missing or doubled save shows up as a wrong list and
    // not as a clash between cards.
    EXPECT_EQ(filas(), (QStringList{QStringLiteral("Ana|S1|<Null>|<Null>|M1|<Null>|<Null>"),
                                    QStringLiteral("Ana|S2|<Null>|<Null>|<Null>|<Null>|<Null>"),
                                    QStringLiteral("Ana|S3|<Null>|<Null>|<Null>|<Null>|<Null>")}));
}

TEST_F(FichaAparato, UnRechazoPorEnterMantieneLaFichaYPasaALaCajaSiguiente) {
    QString foco;
    EXPECT_FALSE(abre(0, [&](frmAparato& w) {
        // The card has to be shown and active, or the application would report no focus widget for
        // the check below.
        w.show();
        QApplication::setActiveWindow(&w);
        w.cmbClientes()->setEditText(QStringLiteral("Ana"));
        w.cmbClientes()->setFocus();
        QTest::keyClick(w.cmbClientes(), Qt::Key_Return);
        EXPECT_TRUE(w.isVisible()) << "a refused save keeps the card";
        // Noted right after the refusal and before Esc closes the card. With no focus widget the
        // name stays empty and the comparison after the card fails.
        if (QWidget* f = QApplication::focusWidget())
            foco = f->objectName();
        // Esc leaves without saving.
        QTest::keyClick(w.txtNSerie(), Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    }));
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Hay que rellenar algún campo.")});
    EXPECT_EQ(foco, QStringLiteral("txtNSerie"));
    EXPECT_TRUE(filas().isEmpty());
}

TEST_F(FichaAparato, LaEdicionMuestraLoGuardadoYF6Guarda) {
    const qlonglong id = aparato(QStringLiteral("O'Brien"), QStringLiteral("X1"), QStringLiteral("Horno"), {}, {},
                                 QStringLiteral("20260315"), QStringLiteral("20271231"));
    Ficha vista;
    EXPECT_TRUE(abre(id, [&](frmAparato& w) {
        // Taken before the model is changed, so it holds what the card loaded from the row.
        vista = w.ficha();
        w.txtModelo()->setText(QStringLiteral("H-2"));
        QTest::keyClick(w.txtFecha(), Qt::Key_F6);
    }));
    EXPECT_EQ(vista.Cliente, QStringLiteral("O'Brien"));
    EXPECT_EQ(vista.Tipo, QStringLiteral("Horno"));
    EXPECT_EQ(vista.Revision, QStringLiteral("15/03/2026"));
    EXPECT_EQ(vista.FGarantia, QStringLiteral("31/12/2027"));
    // The apostrophe survives both the load and the save, and the model typed is the one value
    // that changed.
    EXPECT_EQ(filas(), QStringList{QStringLiteral("O'Brien|X1|Horno|<Null>|H-2|20260315|20271231")});
}

TEST_F(FichaAparato, RestauraDejaLasFechas) {
    frmAparato w;
    // The values go by position, with the warranty date before the revision date; the listing of
    // stored rows has them the other way round.
    w.fijaFicha({"Ana", "S1", "Horno", "Balay", "M", "01/01/2027", "02/02/2026"});
    w.Restaura();
    const Ficha f = w.ficha();
    EXPECT_EQ(QStringList({f.Cliente, f.NSerie, f.Tipo, f.Marca, f.Modelo, f.FGarantia, f.Revision}),
              (QStringList{{}, {}, {}, {}, {}, QStringLiteral("01/01/2027"), QStringLiteral("02/02/2026")}));
}

TEST_F(FichaAparato, LosBotonesDelCalendarioLlenanSuFecha) {
    frmAparato w;
    // The answer has to wait in the queue before the click, since the click opens the calendar and
    // takes it. Two different days show that each button fills its own box.
    entorno::dialogos().responde(QStringLiteral("15/03/2026"));
    w.findChild<QPushButton*>(QStringLiteral("Picture6"))->click();
    entorno::dialogos().responde(QStringLiteral("31/12/2027"));
    w.findChild<QPushButton*>(QStringLiteral("Picture1"))->click();
    EXPECT_EQ(w.txtFecha()->text(), QStringLiteral("15/03/2026"));
    EXPECT_EQ(w.txtFGarantia()->text(), QStringLiteral("31/12/2027"));
}

TEST_F(FichaAparato, LosFallosSeDicenYLaFichaSigueAbierta) {
    // The row edited was deleted meanwhile: told, nothing added.
    const qlonglong id = aparato(QStringLiteral("Ana"), QStringLiteral("S1"));
    EXPECT_FALSE(abre(id, [](frmAparato& w) {
        // Deletes the row behind the open card, after it was loaded, so the save finds nothing to
        // update.
        EXPECT_TRUE(prueba::abre(QStringLiteral("Aparatos.mdb")).ejecuta(QStringLiteral("DELETE FROM Aparatos")));
        w.txtModelo()->setText(QStringLiteral("M"));
        w.cmdOk()->click();
        EXPECT_FALSE(w.respuesta().toBool());
    }));
    EXPECT_EQ(mensajes(), QStringList{aparatos::textoAviso(aparatos::Aviso::YaNoExiste)});
    EXPECT_TRUE(filas().isEmpty());

    // The register gone: the write fails, the card keeps what was typed.
    entorno::dialogos().reinicia();
    QString tecleado;
    EXPECT_FALSE(abre(0, [&](frmAparato& w) {
        // The file goes while the card is open, so the failure comes from the write. The assertion
        // can stand here because the script returns nothing.
        ASSERT_TRUE(QFile::remove(prueba::ruta(QStringLiteral("Aparatos.mdb"))));
        w.fijaFicha({.Cliente = "Ana", .NSerie = "S7"});
        w.cmdOk()->click();
        tecleado = w.txtNSerie()->text();
    }));
    // Stops the test unless there is exactly one message, as the next line reads the first.
    ASSERT_EQ(mensajes().size(), 1);
    EXPECT_TRUE(mensajes().first().contains(QStringLiteral("Aparatos.mdb"))) << mensajes().first().toStdString();
    EXPECT_EQ(tecleado, QStringLiteral("S7"));

    // An id that no longer exists is told and the card not opened.
    entorno::dialogos().reinicia();
    EXPECT_FALSE(frmAparato::Modifica(99));
    // No script was queued for this call, and the log must show that no modal window was opened.
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Modal).size(), 0u);
    EXPECT_EQ(mensajes().size(), 1);
}

}  // namespace
