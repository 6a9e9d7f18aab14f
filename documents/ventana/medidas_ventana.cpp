/*
 * Converts between twips, 1440 to the inch, and pixels at the primary screen's logical resolution,
 * and places widgets by the converted values. Both conversions read the resolution afresh on each
 * call and use 96 dots per inch when there is no screen or no positive figure.
 */
#include "documents/ventana/medidas_ventana.h"

#include "core/dialogos/aspecto_dialogo.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace medidas {

namespace {

double puntosPorPulgada() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s && s->logicalDotsPerInchX() > 0 ? s->logicalDotsPerInchX() : 96.0;
}

}  // namespace

// Rounds to the nearest pixel, so a round trip may drift: at 96 dpi 100 twips give 7 pixels, which
// aTwips turns into 105.
int aPx(int twips) {
    return int(std::lround(twips * puntosPorPulgada() / 1440.0));
}

int aTwips(int px) {
    return int(std::lround(px * 1440.0 / puntosPorPulgada()));
}

void coloca(QWidget* w, int izquierda, int arriba, int ancho, int alto) {
    // The design sizes rule, whatever minimum a control asks for.
    w->setMinimumSize(0, 0);
    // Each value is rounded by itself: at 96 dpi, left 100 plus width 100 ends at pixel 14, though
    // aPx(200) is 13.
    w->setGeometry(aPx(izquierda), aPx(arriba), aPx(ancho), aPx(alto));
}

void fijaIzquierda(QWidget* w, int izquierda) {
    w->move(aPx(izquierda), w->y());
}

void fijaArriba(QWidget* w, int arriba) {
    w->move(w->x(), aPx(arriba));
}

void fijaAncho(QWidget* w, int ancho) {
    w->resize(aPx(ancho), w->height());
}

void fijaAlto(QWidget* w, int alto) {
    w->resize(w->width(), aPx(alto));
}

QRect enTwips(const QWidget* w) {
    return {aTwips(w->x()), aTwips(w->y()), aTwips(w->width()), aTwips(w->height())};
}

QFont letraEtiqueta() {
    QFont f = aspectoDialogo::tahomaNegrita();
    f.setPointSizeF(7.5);
    return f;
}

void aspectoEtiqueta(QLabel* etiqueta, int alto) {
    etiqueta->setFont(letraEtiqueta());
    etiqueta->setWordWrap(alto >= 500);
}

}  // namespace medidas
