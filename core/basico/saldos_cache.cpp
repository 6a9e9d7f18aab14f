/*
 * Discards stored balances that a change has made stale, and turns date texts into the "yyyymmdd"
 * form used to decide which. Both public ways of dropping rows end in borraSaldos, which runs one
 * DELETE per year file and differs only in first year and condition.
 */
#include "core/basico/saldos_cache.h"

#include "core/basico/anos_conexion.h"
#include "platform/db/base.h"
#include "platform/vb/fechas.h"

#include <QRegularExpression>

namespace Basico {

// The forms are tried from the strictest on: eight digits come back as they are, with no check
// that they make a real day; "2024-03-05 10:30" gives "20240305"; the rest is left to
// vb::CDateDia.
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

// With a fixed width and the year first, text order is date order: "20231231" sorts before
// "20240105".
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

namespace {

// The rows `donde` picks, from the year files from `desde` on.
db::Resultado borraSaldos(AnosConexion& anos, int desde, const QString& donde, const db::Parametros& p) {
    for (int a : anos.anos()) {
        if (a < desde)
            continue;
        const auto s = anos.ano(a);
        if (!s)
            continue;  // a year file that does not open holds no row we could use either
        // The first failure ends the loop. Rows already deleted from earlier files are not
        // restored here; that falls to the caller's unit of work.
        if (!s->base->ejecuta(QStringLiteral("DELETE FROM ") + s->tabla(QStringLiteral("Saldo")) +
                                  QStringLiteral(" WHERE ") + donde,
                              p))
            return db::Resultado::de(*s->base, QStringLiteral("No se pudieron anular los saldos guardados"));
    }
    return db::Resultado::bien();
}

}  // namespace

db::Resultado Olvida_Saldos(db::Base&, AnosConexion& anos, const QString& dia) {
    if (dia.size() != 8)
        return db::Resultado::bien();
    // For "20240315" the files from 2024 on are visited. The comparison is strict because the row
    // of the day itself holds the money at its start, which a change on that day does not alter.
    return borraSaldos(anos, dia.left(4).toInt(), QStringLiteral("Fecha > ?"), {dia});
}

db::Resultado Olvida_Saldos_Bancos(db::Base& base, const QStringList& bancos) {
    if (bancos.isEmpty())
        return db::Resultado::bien();
    // One "?" per bank keeps the names out of the SQL text: two banks give "Banco IN (?,?)". First
    // year 0 lets every year file through.
    AnosConexion anos(base);
    QStringList marcas;
    db::Parametros p;
    for (const QString& b : bancos) {
        marcas << QStringLiteral("?");
        p << b;
    }
    // Banco is a text column: IN compares it case aside, as every reader.
    return borraSaldos(anos, 0, QStringLiteral("Banco IN (") + marcas.join(u',') + u')', p);
}

}  // namespace Basico
