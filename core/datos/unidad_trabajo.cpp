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
    // A file another station replaced (compacted, restored) while this
    // connection waited for its lock takes no writes: the unit starts again
    // on the file now under that name. Twice is no race any more.
    for (int intento = 0; intento < 3; ++intento) {
        m_tr.reset();
        if (!empieza(principal, adjuntos) || !m_base.sustituida())
            return;
    }
    m_tr.reset();
    m_inicio = db::Resultado::fallo(QString::fromUtf8(kBaseSustituida));
}

bool UnidadTrabajo::empieza(const QString& principal, const QList<Adjunto>& adjuntos) {
    m_base = abreBase(principal);
    if (!m_base.estaAbierta()) {
        m_inicio = db::Resultado::de(m_base);
        return false;
    }
    for (const Adjunto& a : adjuntos) {
        // ATTACH cannot run inside a transaction: every file first, then BEGIN.
        if (!adjuntaBase(m_base, a.fichero, a.alias)) {
            m_inicio = db::Resultado::de(m_base);
            return false;
        }
    }
    m_tr.emplace(m_base);
    m_inicio = m_tr->inicio();
    return m_tr->activa();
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
