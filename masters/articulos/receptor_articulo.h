#pragma once
// What the article card needs of the document window that asked it for a
// new article (the card's second mode): the line that receives the new
// article and what refreshes once the card closes. The document window
// implements it; the card writes into no window but the one that asked.

#include <QString>

class ReceptorArticulo {
public:
    virtual ~ReceptorArticulo() = default;

    // The kind of the document ("Fact", "Ticket", "Ped", ...).
    virtual QString Nombre_Form() const = 0;
    // Units and discount (percent) of line `fila` as they stand.
    virtual double unidadesLinea(int fila) const = 0;
    virtual double descuentoLinea(int fila) const = 0;
    // The saved article's code, price and line total go into line `fila`
    // (code, unit price and total columns); the document recomputes its
    // totals.
    virtual void recibeArticulo(int fila, const QString& codigo, const QString& precio, const QString& total) = 0;
    // The card closed, saved or not: the document refills its article and
    // client lists (the client box keeps its text) and puts the focus in
    // its code box.
    virtual void tarjetaCerrada() = 0;
};
