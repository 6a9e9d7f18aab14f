#pragma once
// The background picture of the main window: any picture file stretched
// over the MDI area's client size at the time of the call (a picture of
// another shape is distorted to it, never cropped or framed).
//
// Fondo.ini of the data folder names the picture; the main window's first
// activation reads it back (arranque::rutaFondo). It is written with the
// path between double quotes, so a path holding a comma reads back whole.

#include <QImage>
#include <QSize>
#include <QString>

// What outlives a call: the picture to show.
struct frmLogoEstado {
    QString Ruta;
};

class frmLogo {
public:
    // Its Ruta is set before Muestra.
    static frmLogoEstado& estado();

    // Draws Ruta stretched over the MDI area as its background. A picture
    // that cannot be loaded gives a plain background.
    static void Muestra();
    // Takes the background picture away.
    static void Quita();

    // The picture of `ruta` stretched to `tamano`; a null image when it
    // cannot be loaded.
    static QImage imagenEstirada(const QString& ruta, QSize tamano);

    // Fondo.ini: written anew with the quoted path, or deleted.
    static bool Graba_Fondo(const QString& ruta);
    static void Borra_Fondo();

    // The command "&Fondo de pantalla" once its file chooser has answered
    // (`elegido` empty when cancelled): a cancel removes the picture and
    // its file; a choice is written to Fondo.ini and shown when it exists.
    static void Fondo_De_Pantalla(const QString& elegido);
};
