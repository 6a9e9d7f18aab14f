/*
 * Works out the number each counter field of an import gives its next new record. lee fills two
 * parallel lists with one entry per destination of the plan, in the plan's order: whether the
 * field is a counter, and the highest number found in its column. From then on the numbers move in
 * memory only: siguiente advances the counters together and devuelve undoes one such step, so the
 * two have to be called in matching pairs for a record that is not stored.
 */
#include "importer/contadores_importacion.h"

#include "importer/plan_importacion.h"

#include "platform/db/base.h"
#include "platform/db/cursor.h"
#include "platform/db/texto_es.h"
#include "platform/vb/numeros.h"

#include <algorithm>
#include <limits>

namespace vertula {

Contadores_Importacion::Contadores_Importacion(QList<bool> esContador, QList<qint64> maximos)
    : m_esContador(std::move(esContador)), m_valores(std::move(maximos)) {
    // Both lists must have the same length, as siguiente and devuelve index them together: missing
    // maxima become 0, surplus ones are cut.
    m_valores.resize(m_esContador.size(), 0);
}

std::optional<qint64> Contadores_Importacion::numeroDeTexto(const QVariant& v) {
    if (v.isNull())
        return std::nullopt;
    const double n = v.typeId() == QMetaType::QString ? vb::Val(v.toString()) : v.toDouble();
    // The range is tested before rounding, so 2147483647.4 gives nothing although it would round
    // to a number within range.
    if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint64(vb::Round(n));
}

bool Contadores_Importacion::lee(db::Base& base, const Plan_Importacion& plan) {
    const QList<Destino>& destinos = plan.destinos();
    const QString t = db::comillas(plan.tabla());
    m_esContador.clear();
    m_valores.clear();
    for (const Destino& d : destinos) {
        m_esContador << d.campo->esContador();
        qint64 maximo = 0;
        bool ok = true;
        if (d.campo->esContador() && !columnaDeTexto(d.columna)) {
            // A number column: its maximum within the counter's 32 bits.
            const quint64 antes = base.contadorFallos();
            const QVariant v = base.consultaValor(QStringLiteral("SELECT MAX(") + d.sql + QStringLiteral(") FROM ") + t +
                                                  QStringLiteral(" WHERE ") + d.sql +
                                                  QStringLiteral(" BETWEEN -2147483648 AND 2147483647"));
            // A failed query is told by the failure count, not by the value, since an empty table
            // has no maximum either.
            ok = base.contadorFallos() == antes;
            // Never below 0: a column holding only negative numbers, or none, gives its first new
            // record the number 1.
            maximo = v.isValid() ? std::max<qint64>(0, qint64(vb::Round(v.toDouble()))) : 0;
        } else if (d.campo->esContador()) {
            // A text column is read row by row, because MAX would compare it as text, where "9"
            // comes after "10". Values that numeroDeTexto refuses do not count.
            ok = base.paraCada(QStringLiteral("SELECT ") + d.sql + QStringLiteral(" FROM ") + t + QStringLiteral(" WHERE ") +
                                   d.sql + QStringLiteral(" IS NOT NULL"),
                               {}, [&](const db::Cursor& c) {
                                   if (const std::optional<qint64> n = numeroDeTexto(c.valor(0)))
                                       maximo = std::max(maximo, *n);
                               });
        }
        // After a failure the lists cover only part of the plan, so the counters are not to be
        // used until lee succeeds.
        if (!ok)
            return false;
        // Fields that are no counters store 0, which keeps the positions equal to the plan's.
        m_valores << maximo;
    }
    return true;
}

void Contadores_Importacion::siguiente() {
    // With a highest number of 50 the first new record takes 51, so this runs before valor is
    // asked for.
    for (int j = 0; j < m_valores.size(); ++j)
        if (m_esContador.at(j))
            ++m_valores[j];
}

void Contadores_Importacion::devuelve() {
    for (int j = 0; j < m_valores.size(); ++j)
        if (m_esContador.at(j))
            --m_valores[j];
}

}  // namespace vertula
