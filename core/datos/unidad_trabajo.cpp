#include "core/datos/unidad_trabajo.h"

#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "platform/files/ficheros.h"

namespace Basico {

UnidadTrabajo::Adjunto UnidadTrabajo::ano(int ano) {
    return {nombreBaseAno(ano), QStringLiteral("a%1").arg(ano)};
}

UnidadTrabajo::Adjunto UnidadTrabajo::aparatos() {
    return {QStringLiteral("Aparatos.mdb"), QStringLiteral("Aparatos")};
}

UnidadTrabajo::Adjunto UnidadTrabajo::nivelesPrecios() {
    return {QStringLiteral("NivelesP.mdb"), QStringLiteral("NivelesP")};
}

UnidadTrabajo::UnidadTrabajo(const QList<Adjunto>& adjuntos) : UnidadTrabajo(QStringLiteral("Ventas.mdb"), adjuntos) {}

UnidadTrabajo::UnidadTrabajo(const QString& principal, const QList<Adjunto>& adjuntos) {
    m_base = abreBase(principal);
    if (!m_base.estaAbierta()) {
        m_inicio = db::Resultado::de(m_base);
        return;
    }
    for (const Adjunto& a : adjuntos) {
        // ATTACH cannot run inside a transaction: every file first, then BEGIN.
        if (!m_base.adjunta(ficheros::buscaNombre(Ruta_Fichero(a.fichero)), a.alias)) {
            m_inicio = db::Resultado::de(m_base);
            return;
        }
    }
    m_tr.emplace(m_base);
    m_inicio = m_tr->inicio();
}

UnidadTrabajo::~UnidadTrabajo() {
    m_tr.reset();  // rolls back an unconfirmed unit before the connection closes
}

db::Resultado UnidadTrabajo::confirma() {
    if (!m_tr)
        return m_inicio;
    return m_tr->commit();
}

}  // namespace Basico
