#pragma once
// What the main-window tests share: a fresh main window in a fresh run (no
// openers, no life-cycle steps, nobody logged in), its data folder in the
// test's own folder, and readers of what it shows.

#include "core/principal/MDIPrinc.h"
#include "core/datos/aperturas.h"
#include "core/basico/estado.h"
#include "platform/ui/dialogos_guion.h"
#include "tests/common/entorno_prueba.h"
#include "tests/core/datos_prueba.h"

#include <QAction>
#include <QMenu>
#include <QStringList>
#include <gtest/gtest.h>

namespace prueba {

inline void reiniciaPrincipal() {
    destruyePrincipal();
    aperturas::borraTodo();
    MDIPrinc::fijaCiclo({});
    MDIPrinc::fijaPermiso({});
    Basico::reiniciaEstado();
}

class Principal : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        reiniciaPrincipal();
    }
    void TearDown() override {
        reiniciaPrincipal();
        CarpetaDatos::TearDown();
    }
    MDIPrinc& w() { return principal(); }
};

// Every control of the window (menu entries and bar controls) whose
// command or content the user cannot see: hidden itself or below a hidden
// menu or panel. Visibility comes from what Qt shows, not from our flags.
inline QStringList ocultos(MDIPrinc& w, const QStringList& controles) {
    QStringList r;
    for (const QString& c : controles) {
        if (QAction* a = w.accion(c)) {
            if (!a->isVisible()) r << c;
        } else if (QWidget* x = w.findChild<QWidget*>(c)) {
            if (x->isHidden()) r << c;
        }
    }
    return r;
}

}  // namespace prueba
