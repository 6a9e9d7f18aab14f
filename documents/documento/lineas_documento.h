#pragma once
// The line entry on the document's lines: the line the entry row makes,
// entering it as a new line or back into the line being edited, deleting
// a line, and whether the typed purchase price calls for a review of the
// article card. Line numbers are the positions: deleting keeps them in
// sequence, editing keeps the line's own.

#include "documents/documento/documento.h"

#include <QList>
#include <QString>

namespace documentos {

// The entry row's boxes as typed.
struct FilaEntrada {
    QString codigo, concepto, unidades, precio, descuento, total, serie;
    bool controlStock = false;
};

// Why the entry row cannot become a line: the box at fault and the message.
// Units, price, discount and total are read with the one reader of typed
// amounts (vb::LeeTecleado); an amount that is not a finite number the
// column holds, or a discount outside 0 ... 100, is refused. A row without
// units is a text line: only its total, when typed, is read.
enum class CajaEntrada { Ninguna, Unidades, Precio, Descuento, Total };
struct RechazoEntrada {
    CajaEntrada caja = CajaEntrada::Ninguna;
    QString texto;
    bool operator==(const RechazoEntrada&) const = default;
};
inline const QString kUnidadesNoValidas = QStringLiteral("Las unidades introducidas no son válidas.");
RechazoEntrada compruebaEntrada(const FilaEntrada& f);

// The line the row gives: with units, the price and total formatted in
// the article-price format of `moneda`; without, no price and the total
// box's text unchanged.
LineaArticulo lineaDeEntrada(const FilaEntrada& f, const QString& moneda);

// Enters a line: appended when `filaEditada` is -1 (or names no line),
// else written over that line. Returns the index it took.
int introduceLinea(QList<LineaArticulo>& lineas, int filaEditada, const LineaArticulo& linea);
// Deletes line `fila`; false when there is no such line.
bool borraLinea(QList<LineaArticulo>& lineas, int fila);

// Whether entering a line asks to review the article's purchase price:
// only on "ACompra" and "Compras", a typed price other than 0, a code, and
// the typed price, as formatted, differing from the article's purchase
// price (0 for a code of no article).
bool revisaPrecioCompra(Tipo tipo, const QString& precioTecleado, const QString& codigo, double precioCompra,
                        const QString& moneda);

// Whether the line names an article the file lacks, so that entering it
// offers to create one: the concept decides when it is given (an article of
// that description exists), else the code. Nothing named, or a read that
// failed, is no missing article.
bool faltaArticulo(const QString& codigo, const QString& concepto);

}  // namespace documentos
