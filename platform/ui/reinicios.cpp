#include "platform/ui/reinicios.h"

#include <vector>

namespace ui {

namespace {
// Made on first use: layers register during static initialisation.
std::vector<std::function<void()>>& reinicios() {
    static std::vector<std::function<void()>> lista;
    return lista;
}
}  // namespace

void registraReinicio(std::function<void()> reinicia) {
    reinicios().push_back(std::move(reinicia));
}

void reiniciaEstados() {
    for (const auto& r : reinicios())
        r();
}

}  // namespace ui
