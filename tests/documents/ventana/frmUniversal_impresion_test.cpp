// The document window's print command and the acceptance's print question
// on the recording printer, the repair receipt button, and the figure boxes
// of the entry row entered with their text selected.

#include "tests/documents/universal_prueba.h"

#include "core/datos/bases.h"
#include "core/dialogos/preguntas_recordadas.h"
#include "documents/almacen/almacen_documento.h"
#include "documents/ventana/cabecera_universal.h"
#include "documents/ventana/finales_universal.h"
#include "documents/ventana/lineas_universal.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/ui/dialogos_guion.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace documentos;

const QString kGrabarAntes = QStringLiteral("No grabó el presente documento. ¿Desea grabarlo antes de imprimirlo?");
const QString kImprimirAhora = QStringLiteral("No se han impreso los datos. ¿Desea imprimirlos ahora?");

class UniversalImpresion : public prueba::UniversalGuardado {
protected:
    // A line of one article typed in the entry row: code, Enter to the end.
    static void linea(frmUniversal& w) {
        w.lineas().cmbCodigo->setFocus();
        QApplication::processEvents();
        tecleaYEnter(QStringLiteral("p1"));
        // Empty text followed by Enter keeps what each box holds, so the row goes in with the
        // article's own values.
        for (int i = 0; i < 4; ++i)
            tecleaYEnter(QString());
        ASSERT_EQ(w.estado().documento.lineas.size(), 1);
    }
    // Looks only in year 2026, with the type, corrector and series of the window's present state.
    // The number is a parameter because accepting moves the window on to a new document: callers
    // must read it before they print or accept.
    static bool guardado(qint64 numero) {
        const EstadoUniversal& e = frmUniversal::estado();
        return almacen::carga(e.documento.tipo, e.Corrector, 2026, e.documento.serie, numero).encontrado;
    }
    // How often the remembered yes/no question was put with this text
    // (its window is modal: the script records it under its name, so the
    // questions are told apart by their order).
    static int preguntas() {
        // The count runs from the start of the test, so a later check includes the earlier
        // questions.
        int n = 0;
        for (const ui::Llamada& l : entorno::dialogos().llamadas())
            n += l.clase == ui::Clase::Modal && l.texto == QStringLiteral("frmYesNoMem") ? 1 : 0;
        return n;
    }
    // GoogleTest builds a new fixture for each test, so the recording starts empty and the tests
    // can compare absolute document counts.
    impresion::ImpresoraDePrueba m_impresora;
};

// Printing and saving are independent here: after a No the unsaved document is printed and marked
// boImpreso, and that mark is what spares the question when F6 accepts it.
TEST_F(UniversalImpresion, ImprimirSinGrabarImprimeLoQueHayYLaAceptacionYaNoPregunta) {
    frmUniversal& w = abre(Tipo::Fact);
    linea(w);
    const qint64 numero = w.estado().documento.numero;
    // Queued before the click, since the question is modal and is answered during it.
    entorno::dialogos().responde(preguntas::kNo);  // no save before printing
    w.finales().Command26->click();
    EXPECT_EQ(preguntas(), 1);
    ASSERT_EQ(m_impresora.grabacion().documentos().size(), 1u);
    EXPECT_TRUE(w.estado().documento.boImpreso);
    EXPECT_FALSE(guardado(numero)) << "refusing the save stores nothing";
    EXPECT_EQ(mensajes(), QStringList());

    QTest::keyClick(foco(), Qt::Key_F6);
    QApplication::processEvents();
    EXPECT_EQ(preguntas(), 1) << "a printed document is accepted without the print question";
    EXPECT_TRUE(guardado(numero));
    // Still the single copy from the print button; accepting added none.
    EXPECT_EQ(m_impresora.grabacion().documentos().size(), 1u);
}

TEST_F(UniversalImpresion, UnaImpresionFallidaNoMarcaElDocumentoYLaAceptacionVuelveAPreguntar) {
    frmUniversal& w = abre(Tipo::Fact);
    linea(w);
    const qint64 numero = w.estado().documento.numero;
    // Makes the printer refuse deliveries until it is switched back below, before the document is
    // accepted.
    m_impresora.grabacion().fallaEntregas(true);
    entorno::dialogos().responde(preguntas::kNo);
    w.finales().Command26->click();
    EXPECT_FALSE(w.estado().documento.boImpreso);
    EXPECT_EQ(mensajes().size(), 1) << "the failure is told";

    m_impresora.grabacion().fallaEntregas(false);
    entorno::dialogos().responde(preguntas::kSi);  // print now
    QTest::keyClick(foco(), Qt::Key_F6);
    QApplication::processEvents();
    // One question from the print button about saving, and one from the acceptance about printing.
    EXPECT_EQ(preguntas(), 2);
    // The failed attempt left nothing in the recording, so this one document is the acceptance's.
    EXPECT_EQ(m_impresora.grabacion().documentos().size(), 1u) << "the acceptance's Yes prints";
    EXPECT_TRUE(guardado(numero));
    EXPECT_EQ(w.estado().ID_Actual, -1) << "then a new document";
}

TEST_F(UniversalImpresion, GrabarAntesDeImprimirMuestraElGuardadoYLoImprime) {
    frmUniversal& w = abre(Tipo::Fact);
    linea(w);
    const qint64 numero = w.estado().documento.numero;
    entorno::dialogos().responde(preguntas::kSi);
    w.finales().Command26->click();
    EXPECT_TRUE(guardado(numero));
    // After the Yes the window holds the stored record, with its number in ID_Actual in place of
    // the -1 of a new document.
    EXPECT_EQ(w.estado().ID_Actual, numero) << "the saved document is on screen";
    EXPECT_EQ(w.estado().documento.lineas.size(), 1);
    ASSERT_EQ(m_impresora.grabacion().documentos().size(), 1u);

    // A stored document prints with no question and no save.
    w.finales().Command26->click();
    // The count stays at the first click's question while the printed documents rise to two.
    EXPECT_EQ(preguntas(), 1);
    EXPECT_EQ(m_impresora.grabacion().documentos().size(), 2u);
}

// The date decides the year a document is saved under, so 15/06/2025 sends it outside the 2026 the
// window works in. Reloading it there finds nothing and leaves an empty document, yet the paper
// must carry the saved one.
TEST_F(UniversalImpresion, GuardadoEnOtroAnoPorSuFechaSeImprimeElGuardadoYNoUnoVacio) {
    frmUniversal& w = abre(Tipo::Fact);
    linea(w);
    w.cabecera().txtFecha->setText(QStringLiteral("15/06/2025"));
    const qint64 numero = w.estado().documento.numero;
    entorno::dialogos().responde(preguntas::kSi);
    w.finales().Command26->click();
    const EstadoUniversal& e = frmUniversal::estado();
    // Asks the store directly because guardado() looks only in 2026.
    EXPECT_TRUE(almacen::carga(Tipo::Fact, e.Corrector, 2025, e.documento.serie, numero).encontrado);
    EXPECT_EQ(e.ID_Actual, -1) << "the window's year does not hold it: a new document";
    EXPECT_TRUE(e.documento.lineas.isEmpty());
    ASSERT_EQ(m_impresora.grabacion().documentos().size(), 1u);
    // The window has no lines by now, and linea() typed only the code "p1", so the article's text
    // on paper can come only from the saved document.
    EXPECT_TRUE(m_impresora.volcado().join(u'\n').contains(QStringLiteral("Plancha")))
        << "the saved document is what prints";
}

TEST_F(UniversalImpresion, LaPreguntaDeImprimirNoSeHaceEnCompras) {
    frmUniversal& w = abre(Tipo::Compras);
    linea(w);
    // No answer is queued, as a purchase is to be accepted without any question.
    QTest::keyClick(foco(), Qt::Key_F6);
    QApplication::processEvents();
    EXPECT_EQ(preguntas(), 0);
    EXPECT_EQ(m_impresora.grabacion().documentos().size(), 0u);
}

TEST_F(UniversalImpresion, ElResguardoSoloEnReparacionesConSiNoYCancelar) {
    // isHidden reports the button's own hidden flag, whereas isVisible would also depend on the
    // windows around it.
    EXPECT_TRUE(abre(Tipo::Fact).finales().Command9->isHidden());
    frmUniversal& w = abre(Tipo::Reps);
    QPushButton* resguardo = w.finales().Command9;
    ASSERT_FALSE(resguardo->isHidden());
    w.cabecera().cmbClientes->setEditText(QStringLiteral("Ana"));
    w.estado().documento.reparacion.Descripcion = QStringLiteral("No enciende");

    struct Caso {
        int respuesta;
        bool imprime;
    };
    size_t antes = 0;
    QList<size_t> operaciones;
    // The order matters: 1 and 2 print, and their operation counts land in places 0 and 1 for the
    // comparison at the end; 3 cancels.
    for (const Caso c : {Caso{1, true}, Caso{2, true}, Caso{3, false}}) {
        entorno::dialogos().responde(c.respuesta);
        resguardo->click();
        const auto& docs = m_impresora.grabacion().documentos();
        // Compared with the size before the click, because the recording keeps growing: 0 to 1, 1
        // to 2, then still 2.
        EXPECT_EQ(docs.size() > antes, c.imprime) << c.respuesta;
        if (docs.size() > antes)
            operaciones << docs.back().paginas.front().operaciones.size();
        antes = docs.size();
    }
    const std::vector<ui::Llamada> t = entorno::dialogos().de(ui::Clase::TresOpciones);
    // Three questions for two receipts: the cancelled one was asked too.
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].texto, QStringLiteral("¿Renuncia el cliente al presupuesto previo?"));
    ASSERT_EQ(operaciones.size(), 2);
    // The texts are not compared; the receipt with the waiver is known by having more print
    // operations on its first page.
    EXPECT_GT(operaciones[0], operaciones[1]) << "Sí adds the waiver";
}

// Walks the entry row with Enter alone, from code to concept, units, price and discount. Each
// focus check comes before the next typing, since the keys go to whichever box has the focus.
TEST_F(UniversalImpresion, LasCajasDeCifrasSeEntranConSuTextoSeleccionado) {
    frmUniversal& w = abre(Tipo::Fact);
    LineasUniversal& l = w.lineas();
    l.cmbCodigo->setFocus();
    QApplication::processEvents();
    tecleaYEnter(QString());  // to the concept
    ASSERT_EQ(foco(), l.cmbConcepto);
    tecleaYEnter(QStringLiteral("Plancha"));
    ASSERT_EQ(foco(), l.txtUds);
    EXPECT_EQ(l.txtUds->selectedText(), QStringLiteral("1"));
    tecleaYEnter(QStringLiteral("2"));
    // The "1" was selected on entry, so typing replaces it; without the selection the box would
    // hold both digits.
    EXPECT_EQ(l.txtUds->text(), QStringLiteral("2"));
    ASSERT_EQ(foco(), l.txtPrecio);
    // Compared with the box's own text, so the check does not depend on which price it shows.
    EXPECT_EQ(l.txtPrecio->selectedText(), l.txtPrecio->text());
    tecleaYEnter(QStringLiteral("12"));
    EXPECT_EQ(l.txtPrecio->text(), QStringLiteral("12"));
    ASSERT_EQ(foco(), l.txtDto);
    EXPECT_EQ(l.txtDto->selectedText(), l.txtDto->text());
}

}  // namespace
