#pragma once
// A shop on a folder made by the program's first start: the currencies and
// taxes saved as the first start's two settings windows offer them, a
// session without users, the openers, the ticket port (LPT1) on a FIFO, the
// recording printer and the cut's clock. Articles are saved by their card
// and tickets are sold in the ticket window and its end-of-sale dialog, so
// every row is one the program writes.

#include "tests/core/primer_inicio_prueba.h"

#include "core/datos/aperturas.h"
#include "documents/tickets/aperturas_tickets.h"
#include "documents/tickets/despacho_ticket.h"
#include "documents/tickets/fin_venta.h"
#include "documents/tickets/frmConfTicket.h"
#include "documents/tickets/frmTicket.h"
#include "documents/ventana/aperturas_documentos.h"
#include "documents/ventana/frmUniversal.h"
#include "documents/ventana/lineas_universal.h"
#include "masters/articulos/articulo.h"
#include "masters/comun/impuestos_ajustes.h"
#include "masters/comun/monedas.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "tests/documents/tickets_prueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace prueba {

class Tienda : public PrimerInicio {
protected:
    void SetUp() override {
        PrimerInicio::SetUp();
        ASSERT_TRUE(monedas::AjustesMonedas::deUnaMoneda(QStringLiteral("Euro"), QStringLiteral("€"), 2, 2).guarda());
        monedas::olvida();
        monedas::Establece_Valores();
        ASSERT_TRUE(impuestos::AjustesImpuestos::carga().guarda());
        ASSERT_EQ(Basico::Tipos_Impuestos[1], 21);
        frmVendedores::iniciaSinUsuarios();
        frmConfTicket::estado() = {};
        tickets::finVenta() = tickets::EstadoFinVenta{};
        m_reloj = tickets::instalaTemporizador(&reloj);
        impresora = std::make_unique<impresion::ImpresoraDePrueba>();
        impresora->grabacion().fijaImpresoras({});
        documentos::registraAperturasDocumentos();
        tickets::registraAperturasTickets();
        fifos.crea({"LPT1"});
    }
    void TearDown() override {
        reloj.dispara();
        tickets::instalaTemporizador(m_reloj);
        ui::destruyeTodas();
        aperturas::borraTodo();
        impresora.reset();
        frmConfTicket::estado() = {};
        frmVendedores::reiniciaSesion();
        monedas::olvida();
        PrimerInicio::TearDown();
    }

    // An article as its card saves it: its price without tax, its till
    // price with the 21 % and its purchase price.
    static void articulo(const QString& codigo, const QString& concepto, double base, double ticket,
                         double coste = 0) {
        articulos::Articulo a;
        a.codigo = codigo;
        a.concepto = concepto;
        a.pvp1 = a.pvp2 = base;
        a.ticket1 = a.ticket2 = ticket;
        a.puc1 = a.puc2 = coste;
        a.iva = 21;
        const db::Resultado r = articulos::guarda(a, 0);
        ASSERT_TRUE(r) << r.completo().toStdString();
    }

    struct Linea {
        const char* codigo;
        const char* unidades;
    };
    // A ticket from the tickets' menu command, each line typed by its code
    // and units at the offered price, accepted with `entregado` tendered
    // and "Iva desglosado" as `desglose` says; what the ticket port
    // received meanwhile. The cut follows at once.
    QByteArray vendeTicket(const QList<Linea>& lineas, const QString& entregado, bool desglose) {
        EXPECT_TRUE(aperturas::abre(QStringLiteral("mnuTickets")));
        frmUniversal* w = frmUniversal::abierta();
        EXPECT_NE(w, nullptr);
        if (!w)
            return {};
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        for (const Linea& l : lineas) {
            w->lineas().cmbCodigo->setFocus();
            QApplication::processEvents();
            for (const char* t : {l.codigo, l.unidades, "", "", ""})
                teclea(QString::fromLatin1(t));
        }
        EXPECT_EQ(frmUniversal::estado().documento.lineas.size(), lineas.size());
        QByteArray puerto;
        entorno::dialogos().respondeCon([&] {
            frmTicket* d = nullptr;
            for (QWidget* x : QApplication::topLevelWidgets())
                if (auto* t = qobject_cast<frmTicket*>(x))
                    d = t;
            EXPECT_NE(d, nullptr);
            if (!d)
                return QVariant();
            d->show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(d));
            d->chDesglose->setChecked(desglose);
            d->txtEntregado->setFocus();
            QTest::keyClicks(d->txtEntregado, entregado);
            QTest::keyClick(d->txtEntregado, Qt::Key_F6);
            puerto = fifos.recibido(QStringLiteral("LPT1"));
            return d->respuesta();
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QApplication::processEvents();
        EXPECT_TRUE(entorno::dialogos().de(ui::Clase::Mensaje).empty())
            << entorno::dialogos().textos().join(QStringLiteral(" | ")).toStdString();
        reloj.dispara();
        (void)fifos.recibido(QStringLiteral("LPT1"));  // the cut
        return puerto;
    }

    PuertosFifo fifos;
    TemporizadorPrueba reloj;
    std::unique_ptr<impresion::ImpresoraDePrueba> impresora;

private:
    static void teclea(const QString& texto) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        if (!texto.isEmpty())
            QTest::keyClicks(w, texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }

    tickets::Temporizador* m_reloj = nullptr;
};

}  // namespace prueba
