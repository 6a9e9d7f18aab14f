/*
 * Adds press and release signals to a label and keeps its colours in the palette.
 */
#include "core/dialogos/etiqueta_pulsable.h"

#include <QMouseEvent>
#include <QPalette>

EtiquetaPulsable::EtiquetaPulsable(QWidget* padre) : QLabel(padre) {
    setAutoFillBackground(true);
}

void EtiquetaPulsable::fijaColores(const QColor& fondo, const QColor& texto) {
    QPalette p = palette();
    p.setColor(QPalette::Window, fondo);
    p.setColor(QPalette::WindowText, texto);
    setPalette(p);
}

QColor EtiquetaPulsable::colorFondo() const { return palette().color(QPalette::Window); }

QColor EtiquetaPulsable::colorTexto() const { return palette().color(QPalette::WindowText); }

void EtiquetaPulsable::mousePressEvent(QMouseEvent* evento) {
    m_pulsando = true;
    // Accepting the press makes this label receive the release too, even when the pointer has left
    // it.
    evento->accept();
}

void EtiquetaPulsable::mouseReleaseEvent(QMouseEvent* evento) {
    const QPoint punto = evento->position().toPoint();
    const bool dentro = rect().contains(punto);
    const bool clic = m_pulsando && dentro;
    // Cleared before the signals go out, so slots find the press finished. soltadaEn comes before
    // pulsada.
    m_pulsando = false;
    evento->accept();
    if (dentro)
        emit soltadaEn(punto);
    if (clic)
        emit pulsada();
}
