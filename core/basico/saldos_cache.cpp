#include "core/basico/saldos_cache.h"

#include "core/basico/anos_conexion.h"
#include "platform/db/base.h"
#include "platform/vb/fechas.h"

#include <QRegularExpression>

namespace Basico {

QString diaDe(const QString& fecha) {
    const QString t = fecha.trimmed();
    static const QRegularExpression dia(QStringLiteral("^\\d{8}$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})"));
    if (dia.match(t).hasMatch())
        return t;
    if (const auto m = iso.match(t); m.hasMatch())
        return m.captured(1) + m.captured(2) + m.captured(3);
    const QDate d = vb::CDateDia(t);
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
}

QString primerDia(std::initializer_list<QString> dias) {
    QString r;
    for (const QString& d : dias)
        if (!d.isEmpty() && (r.isEmpty() || d < r))
            r = d;
    return r;
}

db::Resultado Olvida_Saldos(db::Base& base, const QString& dia) {
    if (dia.size() != 8)
        return db::Resultado::bien();
    AnosConexion anos(base);
    return Olvida_Saldos(base, anos, dia);
}

db::Resultado Olvida_Saldos(db::Base&, AnosConexion& anos, const QString& dia) {
    if (dia.size() != 8)
        return db::Resultado::bien();
    const int desde = dia.left(4).toInt();
    for (int a : anos.anos()) {
        if (a < desde)
            continue;
        const auto s = anos.ano(a);
        if (!s)
            continue;  // a year file that does not open holds no row we could use either
        if (!s->base->ejecuta(QStringLiteral("DELETE FROM ") + s->tabla(QStringLiteral("Saldo")) +
                                  QStringLiteral(" WHERE Fecha > ?"),
                              {dia}))
            return db::Resultado::de(*s->base, QStringLiteral("No se pudieron anular los saldos guardados"));
    }
    return db::Resultado::bien();
}

}  // namespace Basico
