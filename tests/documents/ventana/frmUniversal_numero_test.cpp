// The number a new invoice prints before its save, in a folder made by the
// program's first start: always the number the save stores, when the
// counter stands below the stored invoices (a backup of Ventas.mdb taken
// back) and when another station saves that number between the print and
// the save.

#include "tests/core/primer_inicio_prueba.h"

#include "core/dialogos/preguntas_recordadas.h"
#include "documents/almacen/almacen_documento.h"
#include "documents/numeracion/contadores.h"
#include "documents/ventana/finales_universal.h"
#include "documents/ventana/frmUniversal.h"
#include "documents/ventana/lineas_universal.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace documentos;

const QString kOtroNumero = QStringLiteral("lo ha tomado otro documento mientras tanto");

class UniversalNumero : public prueba::PrimerInicio {
protected:
    void SetUp() override {
        prueba::PrimerInicio::SetUp();
        frmVendedores::iniciaSinUsuarios();
    }
    void TearDown() override {
        ui::destruyeTodas();
        frmVendedores::reiniciaSesion();
        prueba::PrimerInicio::TearDown();
    }
    static ui::DialogosGuion& guion() { return entorno::dialogos(); }

    // Another station saves a new invoice for `cliente` as its window
    // numbers one (the counter plus one); the number it stored.
    static qint64 otroPuestoGuarda(const QString& cliente) {
        Documento d = almacen::nuevo(Tipo::Fact, 1, QString(""));
        d.tercero.Nombre = cliente;
        d.lineas.append({QString(), QStringLiteral("Reparación"), "1", "50", "", "50", ""});
        const almacen::Guardado g = almacen::guarda(d, {-1, 2026});
        EXPECT_TRUE(g.resultado) << qPrintable(g.resultado.completo());
        return g.numero;
    }
    static QString clienteDe(qint64 numero) {
        return almacen::Devuelve_Cliente(QStringLiteral("Fact"), numero, 2026, QString("")).value_or(QString());
    }

    // A new invoice for "Ana" with a free concept line, accepted with F6.
    frmUniversal& facturaDeAna() {
        frmUniversal& w = *frmUniversal::Abre(Tipo::Fact, false);
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        w.estado().documento.tercero.Nombre = QStringLiteral("Ana");
        LineasUniversal& l = w.lineas();
        l.cmbConcepto->setText(QStringLiteral("Lavadora"));
        l.txtUds->setText(QStringLiteral("1"));
        l.txtPrecio->setText(QStringLiteral("100"));
        guion().responde(preguntas::kNo);  // a free concept: no article card
        l.Introduce_Linea();
        EXPECT_EQ(w.estado().documento.lineas.size(), 1);
        return w;
    }
    static void acepta(frmUniversal& w) {
        w.finales().cmdOk->click();
        QApplication::processEvents();
    }
    // The number each printed page shows beside "Número:", in print order.
    QStringList numerosImpresos() const {
        QStringList r;
        const QStringList lineas = m_impresora.volcado();
        for (int i = 0; i + 1 < lineas.size(); ++i)
            if (lineas[i].contains(QStringLiteral("\"Número:\""))) {
                const QString l = lineas[i + 1];
                const qsizetype a = l.indexOf(u'"'), b = l.indexOf(u'"', a + 1);
                r << l.mid(a + 1, b - a - 1).trimmed();
            }
        return r;
    }
    impresion::ImpresoraDePrueba m_impresora;
};

TEST_F(UniversalNumero, TrasRestaurarVentasLaFacturaSeImprimeYGuardaConElMismoNumeroLibre) {
    const QString ventas = prueba::ruta(QStringLiteral("Ventas.mdb"));
    ASSERT_TRUE(QFile::copy(ventas, ventas + QStringLiteral(".copia")));
    for (const char* c : {"Benito", "Carmen", "Dolores"})
        (void)otroPuestoGuarda(QString::fromUtf8(c));
    // The backup of Ventas.mdb alone taken back: its counter says no
    // invoice was made this year; the year file holds three.
    ASSERT_TRUE(QFile::remove(ventas));
    ASSERT_TRUE(QFile::rename(ventas + QStringLiteral(".copia"), ventas));

    frmUniversal& w = facturaDeAna();
    guion().responde(preguntas::kSi);  // print now
    acepta(w);
    EXPECT_EQ(numerosImpresos(), QStringList{"4"}) << "1 to 3 are stored: the paper takes the free number";
    EXPECT_EQ(clienteDe(4), QStringLiteral("Ana"));
    EXPECT_EQ(clienteDe(1), QStringLiteral("Benito")) << "no stored invoice is touched";
    EXPECT_EQ(guion().textos().filter(kOtroNumero), QStringList()) << "printed as stored: nothing to say";
}

TEST_F(UniversalNumero, SiOtroPuestoTomaElNumeroTrasImprimirLoDiceYOfreceImprimirOtraVez) {
    frmUniversal& w = facturaDeAna();
    ASSERT_EQ(w.estado().documento.numero, 1);
    // While the print question is up, another station saves invoice 1.
    guion().respondeCon([] {
        EXPECT_EQ(otroPuestoGuarda(QStringLiteral("Benito")), 1);
        return QVariant(preguntas::kSi);
    });
    guion().responde(true);  // print it again under its number
    acepta(w);
    EXPECT_EQ(clienteDe(1), QStringLiteral("Benito"));
    EXPECT_EQ(clienteDe(2), QStringLiteral("Ana"));
    const QStringList dicho = guion().textos().filter(kOtroNumero);
    ASSERT_EQ(dicho.size(), 1) << "the save says it took another number";
    EXPECT_TRUE(dicho.first().contains(QStringLiteral("número 2"))) << qPrintable(dicho.first());
    EXPECT_EQ(numerosImpresos(), (QStringList{"1", "2"})) << "printed again as stored";
    EXPECT_EQ(guion().pendientes(), 0);
}

TEST_F(UniversalNumero, SinReimprimirElPapelDeMasQuedaDicho) {
    frmUniversal& w = facturaDeAna();
    guion().respondeCon([] {
        (void)otroPuestoGuarda(QStringLiteral("Benito"));
        return QVariant(preguntas::kSi);
    });
    guion().responde(false);
    acepta(w);
    EXPECT_EQ(clienteDe(2), QStringLiteral("Ana"));
    EXPECT_EQ(numerosImpresos(), QStringList{"1"});
    EXPECT_EQ(guion().textos().filter(kOtroNumero).size(), 1);
    // The next new invoice is proposed after both.
    EXPECT_EQ(w.estado().documento.numero, 3);
}

TEST_F(UniversalNumero, ElInicioSubeCadaContadorQueQuedoPorDebajoDeLoGuardadoEnElAno) {
    for (const char* c : {"Benito", "Carmen", "Dolores"})
        (void)otroPuestoGuarda(QString::fromUtf8(c));
    Documento albaran = almacen::nuevo(Tipo::Alb, 1, QString(""));
    albaran.lineas.append({QString(), QStringLiteral("Portes"), "1", "5", "", "5", ""});
    ASSERT_TRUE(almacen::guarda(albaran, {-1, 2026}).resultado);
    // Lowered by hand, as the counters dialog stores what it is given.
    ASSERT_TRUE(contadores::fijaUltimo(1, QStringLiteral("Fact"), QString("")));
    ASSERT_TRUE(contadores::fijaUltimo(0, QStringLiteral("Alb"), QString("")));
    ASSERT_TRUE(contadores::fijaUltimo(7, QStringLiteral("Pres"), QString("")));

    EXPECT_EQ(esquema::Actualiza().avisos, QStringList());
    EXPECT_EQ(contadores::ultimoNumero(QStringLiteral("Fact"), QString("")), 3);
    EXPECT_EQ(contadores::ultimoNumero(QStringLiteral("Alb"), QString("")), 1);
    EXPECT_EQ(contadores::ultimoNumero(QStringLiteral("Pres"), QString("")), 7) << "never lowered";
    EXPECT_EQ(frmUniversal::Abre(Tipo::Fact, false)->estado().documento.numero, 4);
}

}  // namespace
