#pragma once
// The document window is laid out in twips, as its layout arithmetic
// (disposicion_documento.h) works them out; these turn them into pixels at
// the screen's logical resolution and place controls by them.

#include <QRect>

class QWidget;

namespace medidas {

int aPx(int twips);
int aTwips(int px);

// Left, top, width and height in twips.
void coloca(QWidget* w, int izquierda, int arriba, int ancho, int alto);
void fijaIzquierda(QWidget* w, int izquierda);
void fijaArriba(QWidget* w, int arriba);
void fijaAncho(QWidget* w, int ancho);
void fijaAlto(QWidget* w, int alto);
// The control's place in twips.
QRect enTwips(const QWidget* w);

}  // namespace medidas
