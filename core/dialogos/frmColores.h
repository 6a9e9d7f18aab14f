#pragma once
// "Selección de color": two pictures of colours; releasing a mouse button
// over either picks the colour of the pixel under the pointer and closes
// the window. Closed any other way it answers -1.
//
// Shown through ui::dialogos().modal("frmColores", ...): a test answers the
// colour number (-1 or nothing for none).

#include "platform/ui/teclas.h"

#include <QDialog>
#include <QImage>
#include <QVariant>

class EtiquetaPulsable;

// What outlives the window: the colour picked last (red + 256 green +
// 65536 blue), -1 for none.
struct frmColoresEstado {
    long long Color_Elegido = -1;
};

class frmColores : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmColores(QWidget* padre = nullptr);

    // The colour picked (red + 256 green + 65536 blue), -1 for none.
    static long long Devuelve_Color();

    static frmColoresEstado& estado();

    QVariant respuesta() const { return estado().Color_Elegido; }
    // A release of a mouse button over a picture.
    void Elige(EtiquetaPulsable* imagen, QPoint punto);

    EtiquetaPulsable* pctBasicos() const { return m_basicos; }
    EtiquetaPulsable* pctComplejos() const { return m_complejos; }

    void teclaAceptar() override {}
    bool enterPasaDeCampo(QWidget*) const override { return false; }

private:
    EtiquetaPulsable* m_basicos = nullptr;
    EtiquetaPulsable* m_complejos = nullptr;
    QImage m_imgBasicos;
    QImage m_imgComplejos;
};
