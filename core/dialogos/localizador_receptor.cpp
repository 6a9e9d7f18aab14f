/*
 * Keeps a set of the addresses of living receivers, updated on construction and destruction, so
 * that vive can test a stored pointer without dereferencing it.
 */
#include "core/dialogos/localizador_receptor.h"

#include <QSet>

namespace localizador {

namespace {
QSet<const Receptor*>& vivos() {
    static QSet<const Receptor*> s;
    return s;
}
}  // namespace

Receptor::Receptor() {
    vivos().insert(this);
}

Receptor::~Receptor() {
    vivos().remove(this);
}

bool Receptor::vive(const Receptor* receptor) {
    return receptor && vivos().contains(receptor);
}

}  // namespace localizador
