#pragma once
// The whole program in a fresh folder, with a scripted dialog service of the
// test's own kind (one that shows some of its dialogs for real).

#include "tests/core/arranque_prueba.h"

#include "app/programa.h"
#include "platform/ui/dialogos_guion.h"

#include <memory>

namespace prueba {

template <class Guion>
class ProgramaConGuion : public Arranque {
protected:
    void SetUp() override {
        Arranque::SetUp();
        programa::prepara();
        arranque::enganches().termina = [this] { ++m_terminado; };
        copiaFicherosEnviados();
        auto guion = std::make_unique<Guion>();
        m_guion = guion.get();
        m_anterior = ui::instalaDialogos(std::move(guion));
    }
    void TearDown() override {
        ui::destruyeTodas();
        ui::instalaDialogos(std::move(m_anterior));
        Arranque::TearDown();
    }

    Guion* m_guion = nullptr;

private:
    std::unique_ptr<ui::Dialogos> m_anterior;
};

}  // namespace prueba
