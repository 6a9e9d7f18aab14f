// Every date box of the repair dialogs ("Datos Avería", its extended form
// and the warranty data) against the one table of texts that are no day:
// each is refused at the acceptance with the message naming its box and the
// dialog stays open; once every box holds a day (or nothing) it accepts.

#include "tests/core/cajas_prueba.h"
#include "tests/workshop/averia_prueba.h"

#include "platform/ui/dialogos_guion.h"
#include "platform/vb/fechas.h"
#include "tests/common/fechas_no_validas.h"
#include "workshop/reparaciones/frmAveria.h"
#include "workshop/reparaciones/frmGarantia.h"
#include "workshop/reparaciones/frmNAveria.h"

#include <functional>

namespace {

using prueba::activa;

struct CajaDeFecha {
    const char* objeto;
    const char* nombre;  // as the message names it
};

// Plays the user on the open dialog: each box in turn holds each text of the
// table and the dialog is accepted; then every box holds a day.
void barre(QWidget& d, std::initializer_list<CajaDeFecha> cajas, const std::function<void()>& acepta,
           const std::function<bool()>& aceptado) {
    for (const CajaDeFecha& c : cajas)
        prueba::caja(d, c.objeto)->clear();
    for (const CajaDeFecha& c : cajas) {
        QLineEdit* caja = prueba::caja(d, c.objeto);
        for (const char* t : prueba::kFechasNoValidas) {
            const qsizetype antes = entorno::dialogos().textos().size();
            caja->setText(QString::fromUtf8(t));
            acepta();
            const QStringList textos = entorno::dialogos().textos();
            ASSERT_EQ(textos.size(), antes + 1) << c.objeto << ": \"" << t << "\" accepted";
            EXPECT_EQ(textos.last(), vb::AvisoFecha(QString::fromUtf8(c.nombre))) << c.objeto << ": \"" << t << '"';
            EXPECT_FALSE(aceptado()) << c.objeto << ": \"" << t << '"';
            EXPECT_EQ(caja->text(), QString::fromUtf8(t)) << "what was typed stays to be mended";
        }
        caja->setText(QStringLiteral("29/02/2028"));
    }
    acepta();
    EXPECT_TRUE(aceptado()) << "every box holds a day";
}

class FechasReparacion : public prueba::FicheroAveria {};

TEST_F(FechasReparacion, DatosAveria) {
    entorno::dialogos().respondeCon([] {
        frmAveria& d = activa<frmAveria>();
        barre(d, {{"txtFGarantia", "F. Garantía"}, {"txtFecha", "Fecha de entrega"}}, [&d] { d.Aceptar(); },
              [&d] { return d.respuesta().isValid(); });
        return d.respuesta();
    });
    const std::optional<frmAveria::Resultado> r = frmAveria::Entrar(datosAveria::Averia{}, QString());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->datos.reparacion.FGarantia, QStringLiteral("29/02/2028"));
    EXPECT_EQ(r->datos.reparacion.FAprox, QStringLiteral("29/02/2028"));
}

TEST_F(FechasReparacion, DatosAveriaAmpliada) {
    entorno::dialogos().respondeCon([] {
        frmNAveria& d = ui::ventana<frmNAveria>();
        barre(d,
              {{"txtFAprox", "F. aprox. entrega"}, {"txtFReparacion", "F. reparación"}, {"txtFEntrega", "F. entrega"}},
              [&d] { d.Aceptar(); }, [&d] { return d.aceptados().has_value(); });
        return QVariant();
    });
    const std::optional<datosAveria::Valores> r = frmNAveria::Entrar(datosAveria::Valores{});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->reparacion.FEntrega, QStringLiteral("29/02/2028"));
}

TEST_F(FechasReparacion, DatosDeGarantia) {
    entorno::dialogos().respondeCon([] {
        frmGarantia& d = activa<frmGarantia>();
        barre(d, {{"txtFCompra", "F. Compra"}, {"txtFPresupuesto", "F. Presupuesto"}}, [&d] { d.Aceptar(); },
              [&d] { return d.respuesta().isValid(); });
        return d.respuesta();
    });
    const std::optional<documentos::DatosGarantia> g = frmGarantia::Entrar(documentos::DatosGarantia{});
    ASSERT_TRUE(g);
    EXPECT_EQ(g->FCompra, QStringLiteral("29/02/2028"));
}

}  // namespace
