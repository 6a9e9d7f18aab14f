// Till prices (with taxes) of the articles that have none.

#include "masters/comun/actualiza_maestros.h"

#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "masters/comun/monedas.h"
#include "platform/files/ficheros.h"
#include "core/datos/esquema_aplica.h"
#include "platform/db/precios_ticket.h"
#include "platform/db/transaccion.h"

namespace maestros {

namespace {

std::function<std::optional<ReglaPrecioTicket>()>& fuente() {
    static std::function<std::optional<ReglaPrecioTicket>()> f;
    return f;
}

}  // namespace

double precioTicket(double precio, const ReglaPrecioTicket& regla) {
    // The fill's own arithmetic, not the card's price x rate / 100: both
    // taxes in force added as Singles, times 0.01. The rounding is that of
    // every till price.
    const float tasas = regla.tipo1 + regla.tipo2;
    return preciosTicket::redondeaTicket(precio * tasas * 0.01 + precio, regla.decimales);
}

void Actualiza_PVP_Tickets(const ReglaPrecioTicket& regla) {
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!ventas.estaAbierta())
        return;
    esquema::aplica(ventas, esquema::ventasPreciosTicket());
    // The condition of the partial index that holds these rows alone: a
    // login reads the articles added since, not the whole table.
    const db::Filas filas = ventas.consulta(QStringLiteral("SELECT rowid AS Fila, PVPMon1, PVPMon2 FROM Arts WHERE ") +
                                            esquema::kSinPreciosTicket + QStringLiteral(" ORDER BY rowid"));
    if (!filas.ok || filas.isEmpty())
        return;  // only read: a master database another station writes costs no wait
    db::Transaccion t(ventas);
    for (const db::Fila& f : filas) {
        // A sale price that is missing leaves its till price missing.
        const QVariant p1 = f.esNulo(QStringLiteral("PVPMon1")) ? QVariant()
                                                                 : QVariant(precioTicket(f.real(QStringLiteral("PVPMon1")), regla));
        const QVariant p2 = f.esNulo(QStringLiteral("PVPMon2")) ? QVariant()
                                                                 : QVariant(precioTicket(f.real(QStringLiteral("PVPMon2")), regla));
        (void)ventas.ejecuta(QStringLiteral("UPDATE Arts SET PVPTickets1 = ?, PVPTickets2 = ? WHERE rowid = ?"),
                             {p1, p2, f.valor(QStringLiteral("Fila"))});
    }
    t.toleraFallos();  // a row that cannot be written keeps its old values
    // A commit that fails (another station busy) leaves the prices missing,
    // and the next login fills them: nothing to tell the user.
    (void)t.commit();
}

void fijaFuentePrecioTicket(std::function<std::optional<ReglaPrecioTicket>()> f) {
    fuente() = std::move(f);
}

std::optional<ReglaPrecioTicket> reglaPrecioTicketVigente() {
    if (!ficheros::existe(Basico::Ruta_Fichero(Basico::kFicheroImpuestos)))
        return std::nullopt;
    const monedas::AjustesMonedas& m = monedas::vigentes();
    return ReglaPrecioTicket{float(Basico::Tipos_Impuestos[1]), float(Basico::Tipos_Impuestos[2]),
                             m.decimalesArticulo(m.trabajo)};
}

void Actualiza_PVP_Tickets() {
    const std::optional<ReglaPrecioTicket> regla = fuente() ? fuente()() : std::nullopt;
    if (regla) {
        Actualiza_PVP_Tickets(*regla);
        return;
    }
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (ventas.estaAbierta())
        esquema::aplica(ventas, esquema::ventasPreciosTicket());
}

}  // namespace maestros
