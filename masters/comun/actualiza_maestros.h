#pragma once
// The upgrade steps at login that belong to articles, price levels and the
// technicians' material. Plain functions: the windows (frmArts,
// frmNivelPrec, frmMatTecn) will offer them as their own operations; the
// login upgrade reaches them through its places, filled by
// registraActualizaciones().

#include <functional>
#include <optional>

namespace maestros {

// Mat_Tecn in Ventas.mdb, and Mat_Usado in every year database from the
// first year to ten years ahead that exists (no year file is ever made).
void Actualiza_Material_Tecnicos();

// NivelesP.mdb with its table when it is missing; NivelPrec in Arts,
// Clientes and the headers of the year databases of the last hundred years.
void Actualiza_Nivel_Precios();

// What the till price of an article is computed with: the two tax rates in
// force (%) and the decimals of article prices in the working currency.
struct ReglaPrecioTicket {
    float tipo1 = 0;
    float tipo2 = 0;
    int decimales = 2;
};
// The till price of a sale price as the login's fill works it out: price
// plus both taxes, rounded as every till price
// (preciosTicket::redondeaTicket).
double precioTicket(double precio, const ReglaPrecioTicket& regla);

// Adds PVPTickets1 and PVPTickets2 to Arts and fills both, from the sale
// prices, in every article that has neither.
void Actualiza_PVP_Tickets(const ReglaPrecioTicket& regla);

// Where the login step takes its rule from: the taxes loaded just before it
// and the currency settings. Until a source is set (or while it answers
// nothing) the login step only adds the columns: a till price filled with
// the wrong taxes would never be filled again.
void fijaFuentePrecioTicket(std::function<std::optional<ReglaPrecioTicket>()> fuente);
// The source of a run: the taxes loaded from orvi.ini just before the step
// (Basico::Tipos_Impuestos) and the article-price decimals of the working
// currency of money.jpg. Nothing while orvi.ini does not exist: the taxes
// are then not known yet (a first start before its basic settings).
std::optional<ReglaPrecioTicket> reglaPrecioTicketVigente();
// The login step itself.
void Actualiza_PVP_Tickets();

// Warns, at each login, of technicians whose names repeat case and blanks
// aside (tecnicos::nombresRepetidos): the login and the material confuse them.
void avisaTecnicosRepetidos();

// Fills the login upgrade's places for the three steps above, and gives the
// till-price step its source (reglaPrecioTicketVigente).
void registraActualizaciones();

}  // namespace maestros
