/*
 * Notes each request before giving the preset answer, so a start told to fail is recorded too.
 */
#include "platform/shell/lanzador_grabacion.h"

namespace shell {

bool LanzadorGrabacion::arranca(const Orden& orden, QString* error) {
    m_arrancados.push_back(orden);
    if (!m_arrancaBien && error)
        *error = QStringLiteral("No se pudo arrancar %1.").arg(orden.programa);
    return m_arrancaBien;
}

bool LanzadorGrabacion::abre(const QUrl& direccion, QString* error) {
    m_abiertos.push_back(direccion);
    if (!m_abreBien && error)
        *error = QStringLiteral("No se pudo abrir %1.").arg(direccion.toDisplayString());
    return m_abreBien;
}

LanzadorGrabacion::Con::Con() {
    auto nuevo = std::make_unique<LanzadorGrabacion>();
    // Taken before the move empties `nuevo`; the installed slot owns the recorder from then on.
    m_grabacion = nuevo.get();
    m_anterior = instalaLanzador(std::move(nuevo));
}

// Dropping the returned pointer destroys the recorder and its lists.
LanzadorGrabacion::Con::~Con() { instalaLanzador(std::move(m_anterior)); }

}  // namespace shell
