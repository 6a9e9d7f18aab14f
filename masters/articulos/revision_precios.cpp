/*
 * Rounds stored prices in place and recalculates till prices from them. Revisa_Precios and
 * Revisa_Precios_Niveles both go through revisa, which reads the whole table, keeps the rows that
 * rounding alters and then updates them by rowid. The rowids that Revisa_Precios_Niveles collects
 * are in the form Revisa_Precios_Ticket takes, so the sale prices must be rounded first. No
 * transaction is opened here: after an error the caller must roll back, as earlier rows may
 * already be written.
 */
#include "masters/articulos/revision_precios.h"

#include "core/basico/mdOnline.h"
#include "masters/comun/monedas.h"
#include "platform/db/base.h"
#include "platform/vb/numeros.h"

#include <vector>

namespace precios {

namespace {

// A row waiting to be written: its rowid, the new value of each column in the order of `columnas`,
// and the article code, empty when the table has none.
struct Cambio {
    QVariant fila;
    QVariantList valores;
    QString codigo;
};

// The rounded value of a column, Null kept: the price taken as a Single and
// written with the Single's own digits, the one rounding of stored prices.
QVariant redondeado(const db::Cursor& c, int i, int decimales) {
    // An invalid QVariant stands for Null, so an empty price is neither counted as a change nor
    // turned into 0.
    if (c.esNulo(i))
        return {};
    return preciosTicket::redondeaTicket(c.real(i), decimales);
}

// Reads every row, rounds the columns and writes back the rows that change.
db::Resultado revisa(db::Base& base, const QString& tabla, const QStringList& columnas, const QList<int>& decimales,
                     bool conCodigo, const QList<int>& vigiladas = {}, QList<qint64>* cambiadas = nullptr) {
    QString sql = QStringLiteral("SELECT rowid");
    for (const QString& c : columnas)
        sql += QStringLiteral(", ") + c;
    if (conCodigo)
        sql += QStringLiteral(", CBarras");
    sql += QStringLiteral(" FROM ") + tabla;
    std::vector<Cambio> cambios;
    const bool leido = base.paraCada(sql, {}, [&](const db::Cursor& c) {
        // Column 0 is the rowid and the prices start at 1, so the code comes after them: with the
        // four Arts prices it is column 5.
        Cambio cambio{c.valor(0), {}, conCodigo ? c.texto(int(columnas.size()) + 1) : QString()};
        bool cambia = false;
        bool vigilada = false;
        for (int i = 0; i < columnas.size(); ++i) {
            const QVariant nuevo = redondeado(c, i + 1, decimales.at(i));
            // An exact comparison: a price already rounded gives the same double and its row is
            // left alone.
            const bool esta = nuevo.isValid() && nuevo.toDouble() != c.real(i + 1);
            cambia = cambia || esta;
            vigilada = vigilada || (esta && vigiladas.contains(i));
            // Unchanged values are kept too, because the UPDATE sets every column of the row.
            cambio.valores.append(nuevo);
        }
        // Filled during the read, before anything is written, so after a failed update the list
        // can name rows that still hold their old price.
        if (vigilada && cambiadas)
            cambiadas->append(c.valor(0).toLongLong());
        if (cambia)
            cambios.push_back(std::move(cambio));
    });
    if (!leido)
        return db::Resultado::de(base, QStringLiteral("No se pudieron redondear los precios"));
    QString update = QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ");
    for (int i = 0; i < columnas.size(); ++i)
        update += (i ? QStringLiteral(", ") : QString()) + columnas.at(i) + QStringLiteral(" = ?");
    update += QStringLiteral(" WHERE rowid = ?");
    for (const Cambio& c : cambios) {
        db::Parametros p = c.valores;
        // The rowid goes last, to match the final placeholder in the WHERE.
        p.append(c.fila);
        if (!base.ejecuta(update, p))
            return db::Resultado::de(base, QStringLiteral("No se pudieron redondear los precios"));
        if (conCodigo)
            mdOnline::Registra_Cambio(QStringLiteral("Ventas.mdb"), QStringLiteral("Arts"),
                                      {{QStringLiteral("CBarras"), c.codigo}});
    }
    return db::Resultado::bien();
}

}  // namespace

DecimalesPrecios DecimalesPrecios::vigentes(const QString& Moneda_Trabajo) {
    const monedas::AjustesMonedas& a = monedas::vigentes();
    return {a.decimalesArticulo1, a.decimalesArticulo2, a.decimalesArticulo(Moneda_Trabajo)};
}

db::Resultado Revisa_Precios(db::Base& base, int decimales) {
    return revisa(base, QStringLiteral("NivelesP"), {QStringLiteral("PBase"), QStringLiteral("PBaseImp")},
                  {decimales, decimales}, false);
}

db::Resultado Revisa_Precios_Niveles(db::Base& base, const DecimalesPrecios& d, QList<qint64>* ventaCambiada) {
    // Positions 2 and 3 are PVPMon1 and PVPMon2: a row where only a purchase price changes is
    // written but not added to `ventaCambiada`. Reordering the columns means changing these
    // positions and the decimals with them.
    return revisa(base, QStringLiteral("Arts"),
                  {QStringLiteral("PUCMon1"), QStringLiteral("PUCMon2"), QStringLiteral("PVPMon1"),
                   QStringLiteral("PVPMon2")},
                  {d.moneda1, d.moneda2, d.moneda1, d.moneda2}, true, {2, 3}, ventaCambiada);
}

db::Resultado Revisa_Precios_Ticket(db::Base& base, const QList<qint64>& filas, const DecimalesPrecios& d) {
    return preciosTicket::ponPreciosTicket(base, filas, {d.moneda1, d.moneda2}, [](const QString& codigo) {
        mdOnline::Registra_Cambio(QStringLiteral("Ventas.mdb"), QStringLiteral("Arts"), {{QStringLiteral("CBarras"), codigo}});
    });
}

}  // namespace precios
