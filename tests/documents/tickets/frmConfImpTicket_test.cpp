// The printer, drawer and display dialog: its lists, how it shows the
// stored display, printer and formulas, what accepting writes back into
// the copy it edits, and the check of the characters per line.

#include "documents/tickets/frmConfImpTicket.h"
#include "documents/tickets/impresora_ticket.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "tests/documents/tickets_prueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using namespace tickets;

// The dialog works on an AjustesSerie in memory. Tests copy `base`, change a field, run the dialog
// on the copy and look at what came back, so no settings file takes part.
class ConfImpTicket : public prueba::Tickets {
protected:
    void SetUp() override {
        prueba::Tickets::SetUp();
        impresora().grabacion().fijaImpresoras({"TM-T88", "PDF"});
        impresora().grabacion().fijaDescripcion("TM-T88", "Epson TM-T88V");
        // The settings are optional inside AjustesSerie, so they must be created before a test
        // reaches through conf.ajustes.
        AjustesTicket& a = base.ajustes.emplace();
        // Opcion 2 means a printer on a port and 1 an installed printer; Impresora holds the name
        // for either kind.
        a.Opcion = 2;
        a.Impresora = "LPT1 (Paralelo 1)";
        a.Caracteres = 32;
        base.margen = 3;
        a.Lineas_Finales = 4;
        a.Apertura = kSinApertura;
        base.codigos.Corte = kSinCorte;
        base.codigos.Inicio = kInicioEstandar;
        a.Puerto_Cajon = kConectadoImpresora;
        // Display and its width in characters, joined by "^".
        base.codigos.Visor = "Sin Visor^20";
    }
    void TearDown() override {
        ui::destruyeTodas();
        prueba::Tickets::TearDown();
    }
    // Opens the dialog on `c`, lets `hacer` act, presses F6 unless told.
    static bool edita(AjustesSerie& c, const std::function<void(frmConfImpTicket&)>& hacer,
                      bool acepta = true) {
        // The script has to be in place before Entrar, which returns once the dialog has been
        // answered. The closure keeps its own copy of `hacer`. Pass acepta as false when the
        // action closes the dialog itself or just looks at it.
        entorno::dialogos().respondeCon([hacer, acepta] {
            frmConfImpTicket& w = ui::ventana<frmConfImpTicket>();
            hacer(w);
            if (acepta)
                w.teclaAceptar();
            return w.respuesta();
        });
        return frmConfImpTicket::Entrar(c);
    }
    static QStringList entradas(const QComboBox* c) {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }
    AjustesSerie base;
};

TEST_F(ConfImpTicket, LasListasYElTextoDeAyuda) {
    edita(base, [](frmConfImpTicket& w) {
        EXPECT_EQ(entradas(w.cmbPrinter), QStringList({"TM-T88", "PDF"}));
        EXPECT_EQ(entradas(w.cmbPuerto), Puertos_Ticket());
        // Installed printers follow the ports as "name (description)". PDF was given no
        // description, so its name stands in both places.
        EXPECT_EQ(entradas(w.cmbVisor),
                  QStringList({"Sin Visor", "LPT1 (Paralelo 1)", "LPT2 (Paralelo 2)", "LPT3 (Paralelo 3)",
                               "COM1 (Serie 1)", "COM2 (Serie 2)", "COM3 (Serie 3)", "TM-T88 (Epson TM-T88V)",
                               "PDF (PDF)"}));
        EXPECT_EQ(entradas(w.cmbPuertoCajon).size(), 13);
        EXPECT_EQ(entradas(w.cmbPuertoCajon).first(), kConectadoImpresora);
        EXPECT_EQ(w.cmbApertura->count(), 12);
        EXPECT_EQ(w.cmbCorte->count(), 6);
        EXPECT_EQ(entradas(w.cmbInicio), QStringList({"chr(27) + chr(24) ; (Impresora estándar)"}));
        EXPECT_EQ(w.Label6->text(), QStringLiteral("Consulte el manual de su impresora, cajón y visor; o bien con su "
                                                   "técnico, para instalar todo correctamente."));
    }, false);
}

TEST_F(ConfImpTicket, ElVisorGuardadoComoSeMuestraYComoVuelve) {
    struct Caso {
        const char* guardado;
        const char* elegido;  // "" nothing selected
        const char* ancho;
        const char* vuelve;  // accepted unchanged
    };
    // An empty setting shows as "Sin Visor". A width that is missing, not a number or 0 becomes
    // 20, so "^0" comes back as "^20" with its name still empty. "LPT1" matches no entry, since
    // the list says "LPT1 (Paralelo 1)", and accepting must not lose it.
    for (const Caso& c : {Caso{"", "Sin Visor", "20", "Sin Visor^20"},
                          Caso{"COM2 (Serie 2)^40", "COM2 (Serie 2)", "40", "COM2 (Serie 2)^40"},
                          Caso{"COM1 (Serie 1)^abc", "COM1 (Serie 1)", "20", "COM1 (Serie 1)^20"},
                          Caso{"^0", "", "20", "^20"},
                          // A bare port name the list cannot select is kept.
                          Caso{"LPT1", "", "20", "LPT1^20"},
                          Caso{"TM-T88 (Epson TM-T88V)^16", "TM-T88 (Epson TM-T88V)", "16", "TM-T88 (Epson TM-T88V)^16"}}) {
        SCOPED_TRACE(c.guardado);
        AjustesSerie conf = base;
        conf.codigos.Visor = QString::fromUtf8(c.guardado);
        ASSERT_TRUE(edita(conf, [&](frmConfImpTicket& w) {
            // Nothing selected is index -1; the text is then taken as empty, whatever the box may
            // show.
            EXPECT_EQ(w.cmbVisor->currentIndex() >= 0 ? w.cmbVisor->currentText() : QString(), QString::fromUtf8(c.elegido));
            EXPECT_EQ(w.txtCarVisor->text(), QString::fromUtf8(c.ancho));
        }));
        EXPECT_EQ(conf.codigos.Visor, QString::fromUtf8(c.vuelve));
    }
    // Another display picked replaces the one the list could not select.
    AjustesSerie conf = base;
    conf.codigos.Visor = "LPT1";
    edita(conf, [](frmConfImpTicket& w) {
        w.cmbVisor->setCurrentIndex(4);
        // Qt sends activated() for a user's pick and not for setCurrentIndex(), so the test sends
        // it itself. Entry 4 is COM1: "Sin Visor" is 0 and the three LPT ports are 1 to 3.
        emit w.cmbVisor->activated(4);
    });
    EXPECT_EQ(conf.codigos.Visor, QStringLiteral("COM1 (Serie 1)^20"));
}

// An Opcion of 0 is shown as a port and comes back as 2. Moving from a port to Option1 without
// picking a printer stores an empty name, so the port's name can't pass for a printer's. The last
// case types a port that the list lacks.
TEST_F(ConfImpTicket, LaImpresoraGuardadaSegunSuClase) {
    struct Caso {
        int opcion;
        const char* impresora;
        std::function<void(frmConfImpTicket&)> hacer;
        bool opcion1;      // shown with Option1
        int opcionVuelve;
        const char* vuelve;
    };
    const auto nada = [](frmConfImpTicket&) {};
    for (const Caso& c : {
             Caso{2, "COM3 (Serie 3)", nada, false, 2, "COM3 (Serie 3)"},
             Caso{2, "COM3 (Serie 3)", [](frmConfImpTicket& w) { w.Option1->setChecked(true); }, false, 1, ""},
             Caso{0, "COM3 (Serie 3)", nada, false, 2, "COM3 (Serie 3)"},
             Caso{1, "TM-T88", nada, true, 1, "TM-T88"},
             // No longer installed: kept as stored unless another is picked.
             Caso{1, "Vieja", nada, true, 1, "Vieja"},
             Caso{1, "Vieja",
                  [](frmConfImpTicket& w) {
                      // Entry 1 is "PDF"; the signal marks it as picked, which is what lets it
                      // replace the stored "Vieja".
                      w.cmbPrinter->setCurrentIndex(1);
                      emit w.cmbPrinter->activated(1);
                  },
                  true, 1, "PDF"},
             Caso{1, "Vieja", [](frmConfImpTicket& w) { w.Option2->setChecked(true); w.cmbPuerto->setEditText("COM9"); },
                  true, 2, "COM9"},
         }) {
        SCOPED_TRACE(std::to_string(c.opcion) + c.impresora);
        AjustesSerie conf = base;
        conf.ajustes->Opcion = c.opcion;
        conf.ajustes->Impresora = QString::fromUtf8(c.impresora);
        ASSERT_TRUE(edita(conf, [&](frmConfImpTicket& w) {
            EXPECT_EQ(w.Option1->isChecked(), c.opcion1);
            // A printer that is gone selects nothing. Falling on entry 0 would make it look as if
            // TM-T88 had been chosen.
            if (c.opcion == 1 && QString::fromUtf8(c.impresora) == "Vieja")
                EXPECT_EQ(w.cmbPrinter->currentIndex(), -1);
            if (!c.opcion1)
                EXPECT_EQ(w.cmbPuerto->currentText(), QString::fromUtf8(c.impresora));
            c.hacer(w);
        }));
        EXPECT_EQ(conf.ajustes->Opcion, c.opcionVuelve);
        EXPECT_EQ(conf.ajustes->Impresora, QString::fromUtf8(c.vuelve));
    }
}

TEST_F(ConfImpTicket, CaracteresMargenYLineasTecleados) {
    struct Caso {
        const char* caracteres;
        const char* margen;
        const char* lineas;
        int c, m, l;
    };
    // The leading number counts: "12abc" is 12, and text without one is 0. Decimals round, with a
    // half going to the even side, so 32.6 becomes 33 but 2.5 becomes 2. The margin may be
    // negative.
    for (const Caso& k : {Caso{"12abc", "-3", "", 12, -3, 0}, Caso{"32.6", "", "2.5", 33, 0, 2},
                          Caso{" 40 ", "abc", "7", 40, 0, 7}}) {
        SCOPED_TRACE(k.caracteres);
        AjustesSerie conf = base;
        ASSERT_TRUE(edita(conf, [&](frmConfImpTicket& w) {
            w.txtCaracteres->setText(QString::fromUtf8(k.caracteres));
            w.txtMargen->setText(QString::fromUtf8(k.margen));
            w.txtLin->setText(QString::fromUtf8(k.lineas));
        }));
        EXPECT_EQ(conf.ajustes->Caracteres, k.c);
        EXPECT_EQ(conf.margen, k.m);
        EXPECT_EQ(conf.ajustes->Lineas_Finales, k.l);
    }
    // The count must be at least 1 after rounding, so 0.4 fails as 0 does, and 256 is already too
    // many. An empty box is refused here, though it means 0 for the margin and the final lines.
    for (const char* malo : {"", "0", "abc", "-5", "0.4", "99999999", "256"}) {
        SCOPED_TRACE(malo);
        entorno::dialogos().reinicia();
        AjustesSerie conf = base;
        EXPECT_FALSE(edita(conf, [&](frmConfImpTicket& w) {
            w.txtCaracteres->setText(QString::fromUtf8(malo));
            // A second, valid change goes along with the bad number, to show that a refused accept
            // writes back neither.
            w.chGrafica->setChecked(true);
            w.teclaAceptar();
            EXPECT_EQ(w.focusWidget(), w.txtCaracteres);
            // A refused accept leaves the dialog without a positive answer, so the test has to
            // close it.
            EXPECT_FALSE(w.respuesta().toBool()) << "still open";
            w.teclaCerrar();
        }, false));
        const auto m = entorno::dialogos().de(ui::Clase::Mensaje);
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].texto, QStringLiteral("Número de Caracteres no Válido"));
        EXPECT_EQ(m[0].icono, ui::Icono::Ninguno);
        EXPECT_EQ(conf.ajustes->Caracteres, 32) << "nothing changed";
        EXPECT_EQ(conf.fuentes.Impresora_Grafica, 0);
    }
}

TEST_F(ConfImpTicket, LasFormulasSeMuestranYVuelvenTalCual) {
    AjustesSerie conf = base;
    // This formula was made up for the test, and still it must be shown and returned whole, remark
    // included. The remark is part of the stored text even though it adds no bytes.
    conf.ajustes->Apertura = "chr(27) + chr(99); (mía)";
    conf.codigos.Corte = "chr(29) + chr(86) + chr(1) + chr(0); (Impresora estándar 2)";
    conf.ajustes->Puerto_Cajon = "COM4 (Serie 4)";
    ASSERT_TRUE(edita(conf, [](frmConfImpTicket& w) {
        EXPECT_EQ(w.cmbApertura->currentText(), QStringLiteral("chr(27) + chr(99); (mía)"));
        EXPECT_EQ(w.cmbPuertoCajon->currentText(), QStringLiteral("COM4 (Serie 4)"));
        w.chGrafica->setChecked(true);
    }));
    EXPECT_EQ(conf.ajustes->Apertura, QStringLiteral("chr(27) + chr(99); (mía)"));
    EXPECT_EQ(conf.codigos.Corte, QStringLiteral("chr(29) + chr(86) + chr(1) + chr(0); (Impresora estándar 2)"));
    EXPECT_EQ(conf.codigos.Inicio, kInicioEstandar);
    EXPECT_EQ(conf.ajustes->Puerto_Cajon, QStringLiteral("COM4 (Serie 4)"));
    EXPECT_EQ(conf.fuentes.Impresora_Grafica, 1);
    // Esc: the copy as it was.
    AjustesSerie otra = base;
    EXPECT_FALSE(edita(otra, [](frmConfImpTicket& w) {
        // 10 is a valid count, so if the copy keeps 32 it is because of Esc and not because the
        // check refused the number.
        w.txtCaracteres->setText("10");
        w.teclaCerrar();
    }, false));
    EXPECT_EQ(otra.ajustes->Caracteres, 32);
}

}  // namespace
