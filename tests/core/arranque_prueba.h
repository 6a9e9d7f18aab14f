#pragma once
// What the start-up tests share (core and masters): a program folder ready
// to start (template, program file), the life cycle installed, and the
// program's end recorded instead of leaving the test.

#include "tests/core/datos_prueba.h"

#include "core/principal/MDIPrinc.h"
#include "core/datos/actualiza.h"
#include "core/datos/aperturas.h"
#include "core/principal/arranque.h"
#include "core/basico/estado.h"
#include "core/principal/frmAcceso.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QFile>
#include <QThread>

namespace prueba {

class Arranque : public CarpetaEstado {
protected:
    void SetUp() override {
        CarpetaEstado::SetUp();
        aperturas::borraTodo();
        arranque::enganches() = {};
        arranque::enganches().termina = [this] { ++m_terminado; };
        arranque::fijaCiclo();
        Basico::fijaHoy(QDate(2026, 3, 2));
        copiaPlantilla();
        // The program file the login looks for.
        QFile programa(ruta(arranque::kFicheroPrograma));
        ASSERT_TRUE(programa.open(QIODevice::WriteOnly));
    }
    void TearDown() override {
        destruyePrincipal();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmAcceso*>(w))
                delete w;
        aperturas::borraTodo();
        arranque::enganches() = {};
        MDIPrinc::fijaCiclo({});
        CarpetaEstado::TearDown();
    }

    // What the first start leaves for every later one: its mark, and the
    // taxes its dialog saved (orvi.ini, as the dialog writes it when its
    // proposal is accepted).
    static void primerArranqueHecho() {
        escribeFichero(arranque::kMarcaPrimerArranque, "0\r\n");
        escribeFichero(QStringLiteral("orvi.ini"), "IVA\r\n21\r\n\r\n0\r\n0\r\n");
    }

    // The currency and tax dialogs as the dialog service sees them.
    void registraDialogosBasicos() {
        aperturas::registra(arranque::kAbreMonedas, [] { ui::dialogos().modal(QStringLiteral("Monedas"), {}); });
        aperturas::registra(arranque::kAbreImpuestos,
                            [] { ui::dialogos().modal(QStringLiteral("Impuestos"), {}); });
    }

    // Ventas.mdb as a start leaves it: made, then the login upgrade.
    static void ventasActualizada() {
        ASSERT_TRUE(entorno::plantilla(QStringLiteral("ventas-actualizada"), [] {
            ASSERT_TRUE(Basico::aseguraVentas());
            esquema::Actualiza();
        }));
    }

    // Lets queued events run until `hecho` holds (or a second passes).
    static bool esperaHasta(const std::function<bool()>& hecho) { return entorno::esperaHasta(hecho); }

    static frmAcceso* ventanaAcceso() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<frmAcceso*>(w))
                return a;
        return nullptr;
    }

    static bool accesoVisible() {
        frmAcceso* a = ventanaAcceso();
        return a && a->isVisible();
    }

    int m_terminado = 0;
};

inline QByteArray bytes(const QString& nombre) {
    QFile f(ruta(nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace prueba
