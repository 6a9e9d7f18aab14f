/*
 * Works out where each existing year's tables can be queried. The constructor lists the years and
 * matches them with files already attached to the unit's connection. A lookup then tries the known
 * aliases, the connections opened here, a new attach and, last, a separate connection. Whatever
 * succeeds is remembered, so a year keeps its place for this object's lifetime.
 */
#include "core/basico/anos_conexion.h"

#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "platform/db/transaccion.h"

#include <QFileInfo>

namespace Basico {

namespace {

QString canonica(const QString& ruta) {
    // canonicalFilePath is empty for a file that does not exist, so the absolute path stands in.
    const QString c = QFileInfo(ruta).canonicalFilePath();
    return c.isEmpty() ? QFileInfo(ruta).absoluteFilePath() : c;
}

}  // namespace

AnosConexion::AnosConexion(db::Base& base) : m_base(base), m_anos(anosConBase(Primer_Ano(), 9999)) {
    // Files the unit attached already are reached under their own alias.
    QHash<QString, QString> adjuntas;
    for (const db::Fila& f : m_base.consulta(QStringLiteral("PRAGMA database_list")))
        if (f.texto(QStringLiteral("name")) != QLatin1String("main") && !f.texto(QStringLiteral("file")).isEmpty())
            adjuntas.insert(canonica(f.texto(QStringLiteral("file"))), f.texto(QStringLiteral("name")));
    for (int a : std::as_const(m_anos)) {
        const QString alias = adjuntas.value(canonica(rutaExistente(nombreBaseAno(a))));
        if (!alias.isEmpty())
            m_alias.insert(a, alias);
    }
}

std::optional<AnosConexion::Sitio> AnosConexion::ano(int ano) {
    if (!existe(ano))
        return std::nullopt;
    if (const auto it = m_alias.constFind(ano); it != m_alias.constEnd())
        return Sitio{&m_base, *it};
    if (const auto it = m_propias.find(ano); it != m_propias.end())
        return Sitio{it->second.get(), QStringLiteral("main")};
    const QString ruta = rutaExistente(nombreBaseAno(ano));
    // Year 2026 gets the alias "y2026", so its Saldo table is reached as "y2026.Saldo".
    const QString alias = QStringLiteral("y%1").arg(ano);
    bool adjunta = false;
    if (m_base.enTransaccion()) {
        // A refused attach (the limit reached) must not stop the caller's
        // commit: it is answered by a connection of the year's own.
        db::Transaccion intento(m_base);
        adjunta = intento.activa() && m_base.adjunta(ruta, alias);
        if (!adjunta)
            intento.toleraFallos();
        else
            (void)intento.commit();  // a savepoint: released, the unit goes on
    } else {
        adjunta = m_base.adjunta(ruta, alias);
    }
    if (adjunta) {
        m_alias.insert(ano, alias);
        return Sitio{&m_base, alias};
    }
    auto propia = std::make_unique<db::Base>(abreBase(nombreBaseAno(ano)));
    // A failure is not remembered: the next call for this year tries again.
    if (!propia->estaAbierta())
        return std::nullopt;
    // Taken before the move empties `propia`; the map owns the connection, so the pointer lasts as
    // long as this object.
    db::Base* b = propia.get();
    m_propias.emplace(ano, std::move(propia));
    return Sitio{b, QStringLiteral("main")};
}

}  // namespace Basico
