#pragma once
// What the document window computes, apart from its boxes: the line total
// and the price worked back from it, prices without taxes, the price of an
// article for a kind, currency and price level, the stock label, and the
// totals of the bottom panel. Typed texts are read with vb::ValTecleado
// ("2,5" is 2.5); amounts are worked in double and written with the money
// formatters of the working currency given.

#include "documents/documento/documento.h"
#include "masters/articulos/articulo.h"

#include <QList>
#include <QString>
#include <optional>

namespace documentos {

// Units x price less the discount (percent).
double importeLinea(double unidades, double precio, double descuento);

// The total box after a change of units, price or discount: none while the
// units box is empty (the total box keeps its text); otherwise the line
// total in the article-price format of `moneda`.
std::optional<QString> Calcula_Total_Linea(const QString& unidades, const QString& precio,
                                           const QString& descuento, const QString& moneda);
// The price box after the total box changed: none while the total box is
// empty; otherwise total / ((1 - discount %) x units), 0 when that divisor
// is 0 (no units, or a 100 % discount), in the article-price format.
std::optional<QString> Calcula_Precio(const QString& total, const QString& unidades, const QString& descuento,
                                      const QString& moneda);

// A price with both taxes (percent) taken out, two decimals; none when the
// rates add up to -100 (the box then keeps its price).
std::optional<QString> Quita_Impuestos(const QString& precio, double tipo1, double tipo2);
// Every line's price without the two taxes and its total from that
// two-decimal price, both in two decimals (a ticket passed into an
// invoice). Lines whose conversion is impossible keep their cells.
void Convierte_En_Base(QList<LineaArticulo>& lineas, double tipo1, double tipo2);

// The unit price an article gives a line of a kind: the purchase price on
// the purchase side (two decimals, whatever the currency), the till price
// on a ticket, the sale price otherwise (the article-price format of the
// working currency); a Null price is 0. From level 2 on, a sales kind takes
// the level's price (with taxes on a ticket) when the article has that
// level. Currency 1 only when `moneda` is exactly "1".
QString precioArticulo(Tipo tipo, const QString& moneda, const articulos::Articulo& a, int nivel);

// The stock label of the entry row after a lookup.
enum class ColorStock { Ninguno, Rojo, Azul };
struct EtiquetaStock {
    QString texto;
    ColorStock color = ColorStock::Ninguno;  // Ninguno: the colour stays
    bool operator==(const EtiquetaStock&) const = default;
};
// "" when stock is not tracked, unknown or 0; else the units, red below a
// positive minimum, blue otherwise.
EtiquetaStock etiquetaStock(const articulos::Articulo& a);

// The window's labour label: the sum of the line totals in the totals
// format of `moneda`, empty when it is 0.
QString textoManoObra(const QList<Basico::Linea_Obra>& lineas, const QString& moneda);

// A rate as the window's boxes and the printed totals show it: "21", "0", "10.5".
QString textoTasa(double porcentaje);

// The bottom panel's figures: units and line totals of every line, the
// labour totals, each rate charged on the base, and the total from the
// base and the amounts as formatted (the tax amounts enter rounded, the
// base unrounded). Amounts in the totals format of `moneda`; the labour
// total always in two decimals.
Totales Actualiza_Final(const QList<LineaArticulo>& lineas, const QList<Basico::Linea_Obra>& obra,
                        double porcIva, double porcRecargo, double porcRetencion, const QString& moneda);

}  // namespace documentos
