// A free concept typed key by key into every box that offers the articles'
// concepts, in a folder made by the program's first start whose articles
// were saved as the article card saves them: the box keeps what was typed,
// while the list of completions opens and closes under the typing.

#include "tests/core/primer_inicio_prueba.h"

#include "documents/ventana/frmUniversal.h"
#include "documents/ventana/lineas_universal.h"
#include "masters/articulos/articulo.h"
#include "masters/articulos/frmLocArts.h"
#include "masters/articulos/localizador_articulos.h"
#include "masters/tecnicos/frmDetExTecn.h"
#include "masters/tecnicos/frmMatTecn.h"
#include "masters/tecnicos/frmMatUsado.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "reports/existencias/frmHistVentas.h"
#include "reports/existencias/frmInv.h"
#include "reports/existencias/frmMovArt.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

class ConceptoTecleado : public prueba::PrimerInicio {
protected:
    void SetUp() override {
        prueba::PrimerInicio::SetUp();
        frmVendedores::iniciaSinUsuarios();
        // Concepts that share the first letters of what is typed below.
        for (const char* concepto : {"ABCDE 10", "Reparacion horno", "Repuesto bomba"}) {
            articulos::Articulo a;
            a.codigo = QString::fromUtf8(concepto).left(3) + QString::number(++m_codigos);
            a.concepto = QString::fromUtf8(concepto);
            a.pvp1 = 10;
            ASSERT_TRUE(articulos::guarda(a, 1));
        }
    }
    void TearDown() override {
        ui::destruyeTodas();
        frmVendedores::reiniciaSesion();
        prueba::PrimerInicio::TearDown();
    }
    // One key as the user presses it: the open list of completions takes
    // the keyboard while it shows; the event loop turns between two keys.
    static void pulsa(QLineEdit* caja, QChar letra) {
        QWidget* destino = QApplication::activePopupWidget();
        QTest::keyClick(destino ? destino : caja, letra.toLatin1());
        QApplication::processEvents();
    }
    // Types `texto` key by key: after each key the box holds what was typed
    // so far, and a completion may add a selected tail after it, never
    // select it (the next key would replace it).
    static testing::AssertionResult teclea(QLineEdit* caja, const QString& texto, bool& seAbrio) {
        for (qsizetype i = 0; i < texto.size(); ++i) {
            pulsa(caja, texto.at(i));
            seAbrio = seAbrio || caja->completer()->popup()->isVisible();
            const QString tecleado = texto.left(i + 1);
            if (caja->text().left(i + 1) != tecleado)
                return testing::AssertionFailure() << "after " << tecleado.toStdString() << " the box holds "
                                                   << caja->text().toStdString();
            if (caja->hasSelectedText() && caja->selectionStart() < i + 1)
                return testing::AssertionFailure() << "after " << tecleado.toStdString() << " \""
                                                   << caja->selectedText().toStdString() << "\" is selected";
        }
        if (caja->text() != texto)
            return testing::AssertionFailure() << "the box holds " << caja->text().toStdString();
        return testing::AssertionSuccess();
    }
    static QComboBox* combo(QWidget& w) { return w.findChild<QComboBox*>(QStringLiteral("cmbConcepto")); }
    int m_codigos = 0;
};

TEST_F(ConceptoTecleado, LoTecleadoSeQuedaEnCadaVentanaQueCompletaConceptos) {
    const struct {
        const char* ventana;
        std::function<QLineEdit*()> abre;
    } ventanas[] = {
        {"frmUniversal", [] { return frmUniversal::Abre(documentos::Tipo::Fact, false)->lineas().cmbConcepto; }},
        {"frmMatTecn", [] { return frmMatTecn::Entrar(QStringLiteral("Ana")).cmbConcepto()->lineEdit(); }},
        {"frmMatUsado", [] { return frmMatUsado::Entrar().cmbConcepto()->lineEdit(); }},
        {"frmDetExTecn", [] { return frmDetExTecn::Entrar(QString(), QString()).cmbConcepto()->lineEdit(); }},
        {"frmLocArts",
         [] { return combo(frmLocArts::Entrar(articulosLocalizador::kOrdenConcepto, 0))->lineEdit(); }},
        {"frmMovArt",
         [] {
             frmMovArt::Entrar();
             return combo(ui::ventana<frmMovArt>())->lineEdit();
         }},
        {"frmHistVentas",
         [] {
             frmHistVentas::Entrar(1);
             return combo(ui::ventana<frmHistVentas>())->lineEdit();
         }},
        {"frmInv",
         [] {
             frmInv::Muestra(true, inventario::Orden::Codigos);
             return combo(ui::ventana<frmInv>())->lineEdit();
         }},
    };
    const char* textos[] = {"ABCDEFGHIJ", "Reparacion lavadora", "Rep"};
    for (const auto& v : ventanas) {
        SCOPED_TRACE(v.ventana);
        QLineEdit* caja = v.abre();
        ASSERT_NE(caja, nullptr);
        ASSERT_NE(caja->completer(), nullptr) << "the box offers the articles";
        QWidget* ventana = caja->window();
        ventana->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana));
        bool seAbrio = false;
        for (const char* t : textos) {
            const QString texto = QString::fromUtf8(t);
            SCOPED_TRACE(t);
            caja->setFocus(Qt::TabFocusReason);
            caja->clear();
            QApplication::processEvents();  // the box entered, before the first key
            const QColor alEntrar = caja->palette().color(QPalette::Base);
            EXPECT_TRUE(teclea(caja, texto, seAbrio));
            EXPECT_EQ(caja->palette().color(QPalette::Base), alEntrar) << "the box typed in keeps its highlight";
            if (QWidget* lista = QApplication::activePopupWidget())
                lista->hide();
        }
        EXPECT_TRUE(seAbrio) << "the list of completions showed while typing";
        ui::destruyeTodas();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(entorno::dialogos().textos().isEmpty()) << entorno::dialogos().textos().join(" | ").toStdString();
}

}  // namespace
