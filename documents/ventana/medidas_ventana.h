#pragma once
// The document window is laid out in twips, as its layout arithmetic
// (disposicion_documento.h) works them out; these turn them into pixels at
// the screen's logical resolution and place controls by them.

#include <QFont>
#include <QRect>

class QLabel;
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

// The captions' letter: Tahoma bold at the size the design widths were
// drawn for, so that no caption outgrows its place. A caption given the
// height of two lines wraps.
QFont letraEtiqueta();
void aspectoEtiqueta(QLabel* etiqueta, int alto);

}  // namespace medidas
