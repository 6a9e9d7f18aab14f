#pragma once
// A small picture of one printed page: the page recorded by a printer
// object, painted scaled to the widget (white paper, proportions kept).
// The layout previews draw in centimetres on a recording printer and show
// its page here.

#include "platform/printer/documento.h"

#include <QWidget>
#include <functional>

namespace impresion {
class Impresora;
}

class LienzoPagina : public QWidget {
    Q_OBJECT
public:
    explicit LienzoPagina(QWidget* padre = nullptr);

    void muestra(const impresion::Pagina& pagina);
    // Draws with `dibuja` on a recording printer of the paper and
    // orientation of the printer in force, and shows the page it made.
    void dibuja(const std::function<void(impresion::Impresora&)>& dibuja);
    const impresion::Pagina& pagina() const { return m_pagina; }

    // The page drawn into an image of the widget's size (screenshots, tests).
    QImage imagen() const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void pinta(QPainter& p) const;

    impresion::Pagina m_pagina;
};
