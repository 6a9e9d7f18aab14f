/*
 * Turns drawing code into a widget picture of one page. dibuja() runs the caller's drawing on a
 * recording printer and hands the recorded page to muestra(), which keeps it and asks for a
 * repaint. paintEvent() and imagen() both go through pinta(), so screen and image show the same
 * sheet.
 */
#include "documents/diseno/lienzo_pagina.h"

#include "platform/printer/dispositivo_grabacion.h"
#include "platform/printer/impresora.h"
#include "platform/printer/impresora_actual.h"
#include "platform/printer/pintor_qt.h"

#include <QImage>
#include <QPainter>

LienzoPagina::LienzoPagina(QWidget* padre) : QWidget(padre) {
    setAutoFillBackground(false);
}

void LienzoPagina::muestra(const impresion::Pagina& pagina) {
    m_pagina = pagina;
    update();
}

void LienzoPagina::dibuja(const std::function<void(impresion::Impresora&)>& dibuja) {
    auto lienzo = impresion::Impresora::deGrabacion();
    const impresion::Impresora& actual = impresion::impresora();
    lienzo->setPaperSize(actual.PaperSize());
    lienzo->setOrientation(actual.Orientation());
    dibuja(*lienzo);
    (void)lienzo->EndDoc();  // the recording backend takes every page
    // Shows the first page of the last document; with no page recorded, the previous one stays.
    const auto& docs = lienzo->grabacion()->documentos();
    if (!docs.empty() && !docs.back().paginas.empty())
        muestra(docs.back().paginas.front());
}

void LienzoPagina::pinta(QPainter& p) const {
    p.fillRect(rect(), palette().window());
    const QSizeF papel = m_pagina.tamano.isEmpty() ? impresion::tamanoPapel(impresion::Papel::A4, impresion::Orientacion::Vertical)
                                                   : m_pagina.tamano;
    // The tighter side decides: paper of 20 x 30 in a 302 x 302 widget gives min(15, 10) = 10
    // pixels per unit.
    const double escala = std::min((width() - 2) / papel.width(), (height() - 2) / papel.height());
    const QRectF hoja(1, 1, papel.width() * escala, papel.height() * escala);
    p.fillRect(hoja, Qt::white);
    p.setPen(Qt::darkGray);
    p.drawRect(hoja);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(hoja.topLeft());
    p.scale(escala, escala);
    impresion::pintaPagina(p, m_pagina);
    p.restore();
}

void LienzoPagina::paintEvent(QPaintEvent*) {
    QPainter p(this);
    pinta(p);
}

QImage LienzoPagina::imagen() const {
    // A new QImage holds undefined pixels; pinta() fills the whole rectangle first.
    QImage img(size(), QImage::Format_ARGB32);
    QPainter p(&img);
    pinta(p);
    return img;
}
