#pragma once
// What the document window tests share: the article data folder with the
// shipped layout files, two articles, and the window opened as the menus
// open it, active, with keys sent to whatever holds the focus.

#include "core/datos/bases.h"
#include "documents/ventana/frmUniversal.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "tests/common/entorno_prueba.h"
#include "tests/masters/articulos_prueba.h"

#include <QApplication>
#include <QTest>

namespace prueba {

class Universal : public Articulos {
protected:
    void SetUp() override {
        Articulos::SetUp();
        copiaFicherosEnviados();
        const QString otras = QStringLiteral("PVPMon1, PUCMon1, CAlmacen, Existencias, E_Minimas");
        fila(1, "P1", "Plancha", otras, {10, 6, 1, 3, 5});
        fila(2, "S1", "Secador", otras, {20, 11, 0, QVariant(), QVariant()});
    }
    void TearDown() override {
        ui::destruyeTodas();
        Articulos::TearDown();
    }

    // A window the test left open is dropped without the question (the
    // tests of the question open through the menus).
    static frmUniversal& abre(documentos::Tipo tipo) {
        frmUniversal& w = *frmUniversal::Abre(tipo, false);
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        QApplication::processEvents();
        return w;
    }
    static QWidget* foco() { return QApplication::focusWidget(); }
    // The texts of the messages shown so far.
    static QStringList mensajes() {
        QStringList r;
        for (const ui::Llamada& l : entorno::dialogos().llamadas())
            if (l.clase == ui::Clase::Mensaje)
                r << l.texto;
        return r;
    }
    // Types the text into the focused box and presses Enter.
    static void tecleaYEnter(const QString& texto) {
        QWidget* w = foco();
        EXPECT_NE(w, nullptr);
        if (!w)
            return;
        if (!texto.isEmpty())
            QTest::keyClicks(w, texto);
        QTest::keyClick(foco(), Qt::Key_Return);
        QApplication::processEvents();
    }
};

// The same with the current year's database and the appliance register,
// and a session without users (every permission held): documents can be
// saved and loaded.
class UniversalGuardado : public Universal {
protected:
    void SetUp() override {
        Universal::SetUp();
        ASSERT_TRUE(Basico::Crea_Base_Ano(2026));
        ASSERT_TRUE(Basico::Crea_Aparatos());
        frmVendedores::iniciaSinUsuarios();
    }
    void TearDown() override {
        frmVendedores::reiniciaSesion();
        Universal::TearDown();
    }
};

}  // namespace prueba
