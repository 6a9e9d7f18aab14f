// Shared main of every test program: a QApplication on the offscreen
// platform, the scripted dialog service and a fresh folder for each test.

#include "tests/common/entorno_prueba.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/caras.h"
#include "platform/ui/teclas.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>
#include "platform/vb/fechas.h"

namespace {

class Alrededor : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { entorno::empiezaPrueba(); }
    // End events reach listeners in reverse order, so this runs before the
    // printer reports the test, and its checks count as the test's own.
    void OnTestEnd(const ::testing::TestInfo&) override { entorno::terminaPrueba(); }
};

}  // namespace

int main(int argc, char** argv) {
    vb::zonaHorariaLeidaUnaVez();
    qputenv("QT_QPA_PLATFORM", entorno::plataforma());
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QApplication app(argc, argv);
    ui::instalaDialogos(std::make_unique<ui::DialogosGuion>());
    ui::instalaFiltroTeclas();
    // The faces the program draws with, as at its start.
    ui::instalaCaras();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new Alrededor);
    return RUN_ALL_TESTS();
}
