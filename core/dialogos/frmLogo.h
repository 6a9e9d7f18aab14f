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

namespace ficheros {
struct DeclaracionAjustes;
}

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

    // Fondo.ini: one line, its first item the path.
    static const ficheros::DeclaracionAjustes& declaracion();
    // Fondo.ini: written anew with the quoted path, or deleted; a file that
    // is not a plain file is neither replaced nor deleted. False, and why
    // in `error`, when it was not done.
    static bool Graba_Fondo(const QString& ruta, QString* error = nullptr);
    static bool Borra_Fondo(QString* error = nullptr);

    // The command "&Fondo de pantalla" once its file chooser has answered
    // (`elegido` empty when cancelled): a cancel removes the picture and
    // its file; a choice is written to Fondo.ini and shown when it exists.
    // A file that could not be written or deleted is said.
    static void Fondo_De_Pantalla(const QString& elegido);
};
