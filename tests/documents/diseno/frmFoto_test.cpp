// The picture chooser: the scale of its preview, the path it hands over.

#include "documents/diseno/frmFoto.h"
#include "documents/diseno/receptor_foto.h"
#include "platform/ui/lista_ficheros.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "tests/documents/diseno_prueba.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Stands in for the window that asks for a picture and records what the chooser hands back. The
// path starts as a recognisable text, so that a call never made can be told from a call with an
// empty path, and the closings are counted because one visit must report exactly one.
class Receptor : public ReceptorFoto {
public:
    void fijaRutaLogo(const QString& r) override { ruta = r; }
    void quitaRutaLogo() override { borrada = true; }
    void fotoCerrada() override { ++cerrada; }
    QString ruta = QStringLiteral("sin tocar");
    bool borrada = false;
    int cerrada = 0;
};

// Gives the tests a data folder to hold their pictures and destroys the chooser before that
// folder's fixture is torn down.
class Foto : public prueba::CarpetaDatos {
protected:
    void TearDown() override {
        ui::destruyeTodas();
        prueba::CarpetaDatos::TearDown();
    }
    static void imagen(const QString& nombre, QSize tam) {
        QImage i(tam, QImage::Format_RGB32);
        i.fill(Qt::gray);
        ASSERT_TRUE(i.save(prueba::ruta(nombre), "BMP"));
    }
};

TEST_F(Foto, LaVistaLlenaElMarcoSinDeformarLaImagen) {
    struct Caso {
        QSize imagen;
        double escala;
    };
    const QSize marco(500, 300);
    // The scale is the smaller of the two ratios between frame and picture. For 1000 x 300 these
    // are 0.5 and 1, so the width decides; for 100 x 100 they are 5 and 3, so the height decides
    // and the picture is enlarged.
    for (const Caso& c : {Caso{{1000, 300}, 0.5}, Caso{{100, 100}, 3.0}, Caso{{250, 50}, 2.0}, Caso{{500, 600}, 0.5}}) {
        SCOPED_TRACE(c.escala);
        EXPECT_DOUBLE_EQ(frmFoto::escala(marco, c.imagen), c.escala);
    }
}

TEST_F(Foto, AbreEnLaCarpetaDelLogoConSuFicheroElegido) {
    imagen(QStringLiteral("Mi logo.bmp"), {1074, 306});
    imagen(QStringLiteral("otro.bmp"), {10, 10});
    Receptor r;
    // The function runs as the user's part while Entrar has the chooser open, so it can inspect
    // the window before accepting. It is queued first because Entrar comes back only once there is
    // an answer.
    entorno::dialogos().respondeCon([] {
        frmFoto& w = ui::ventana<frmFoto>();
        EXPECT_EQ(w.File1()->nombreElegido(), QStringLiteral("Mi logo.bmp"));
        EXPECT_TRUE(w.Image1()->isVisibleTo(&w));
        // Twice as wide as the frame and as high: half size, touching both sides.
        EXPECT_EQ(w.Image1()->size(), QSize(537, 153));
        w.Acepta_Foto();
        return w.respuesta();
    });
    frmFoto::Entrar(&r, prueba::ruta(QStringLiteral("Mi logo.bmp")), true);
    EXPECT_EQ(r.ruta, prueba::ruta(QStringLiteral("Mi logo.bmp")));
    // Accepting delivers the path and also reports the closing, once.
    EXPECT_EQ(r.cerrada, 1);
}

TEST_F(Foto, SalirNoEntregaNadaYBorrarQuitaElLogo) {
    Receptor r;
    // An empty answer stands for leaving without a choice: the receiver gets neither a path nor a
    // removal, yet it is still told that the chooser closed.
    entorno::dialogos().responde(QVariant());
    frmFoto::Entrar(&r, QString(), true);
    EXPECT_EQ(r.ruta, QStringLiteral("sin tocar"));
    EXPECT_FALSE(r.borrada);
    EXPECT_EQ(r.cerrada, 1);

    entorno::dialogos().respondeCon([] {
        frmFoto& w = ui::ventana<frmFoto>();
        // This button asks for the logo to be removed, which reaches the receiver through its own
        // call and not as an empty path.
        w.findChild<QPushButton*>(QStringLiteral("command4"))->click();
        return w.respuesta();
    });
    frmFoto::Entrar(&r, QString(), true);
    EXPECT_TRUE(r.borrada);
}

// The named file does not exist and the selection is cleared, so the preview is hidden. Accepting
// then joins the folder, its separator and an empty name, and the receiver gets a path that ends
// in a slash.
TEST_F(Foto, SinFicheroElegidoEntregaLaCarpetaConSuSeparador) {
    Receptor r;
    entorno::dialogos().respondeCon([] {
        frmFoto& w = ui::ventana<frmFoto>();
        w.File1()->clearSelection();
        EXPECT_FALSE(w.Image1()->isVisibleTo(&w));
        w.Acepta_Foto();
        return w.respuesta();
    });
    frmFoto::Entrar(&r, prueba::ruta(QStringLiteral("nada.bmp")), true);
    EXPECT_EQ(r.ruta, entorno::carpetaPrueba() + u'/');
}

}  // namespace
