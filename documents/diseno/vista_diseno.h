#pragma once
// The designer's page preview: every block of a layout as a coloured
// marker on the printer page, the logo as its picture and the article
// table as a framed area with its column rules and captions, at the place
// (and where the layout gives one, the size) the printing uses.
//
// actualiza() places the markers from a line table; a line that is missing
// or a picture that cannot be loaded leaves its marker as it was, so the
// object is kept between redraws. dibuja() draws the page in centimetres
// on a printer object (the window draws on a recording one and shows its
// page; tests read the operations).

#include "documents/diseno/fichero_diseno.h"
#include "platform/printer/tipos.h"

#include <QImage>
#include <QList>
#include <QString>

namespace impresion {
class Impresora;
}

namespace diseno {

struct Marcador {
    QString nombre;   // the control it stands for ("lblTitulo", "lblFinal(3)")
    QString titulo;
    double x = 0, y = 0;
    double ancho = 0;     // 0: as wide as its caption
    double alto = 0;      // 0: one marker line
    bool visible = true;
    impresion::Color fondo = 0;
    impresion::Color texto = 0;
    bool negrita = false;
};

class VistaDiseno {
public:
    // Marker captions and sizes are in page centimetres.
    static constexpr double kAltoMarcador = 0.55;
    static constexpr double kLetraMarcador = 13;  // points on the page
    static constexpr double kLetraTabla = 11;

    VistaDiseno();

    // Places everything from the table; `vertical` is chVertical and
    // `anchoMaximo` the widest totals width (Devuelve_Maximo_Ancho_Finales).
    // `anchoPagina` and `altoPagina` are the printer page in cm.
    void actualiza(const LineasDiseno& t, bool vertical, double anchoMaximo, double anchoPagina,
                   double altoPagina);
    // Draws the page on the printer (scale set to centimetres); nothing is
    // sent: the caller ends or drops the document.
    void dibuja(impresion::Impresora& p) const;

    const Marcador& marcador(const QString& nombre) const;
    const QList<Marcador>& marcadores() const { return m_marcadores; }

    // The logo: its frame, whether it shows, and the picture loaded.
    struct Logo {
        double x = 0, y = 0, ancho = 0, alto = 0;
        bool visible = true;
        QString ruta;  // the path the picture came from
        QImage imagen;
    };
    const Logo& logo() const { return m_logo; }

    // The article table area: frame, rule positions and captions (x from
    // its left edge, cm).
    struct Tabla {
        double x = 0, y = 0, ancho = 0, alto = 0;
        QList<double> reglas;
        QList<QPair<double, QString>> titulos;
    };
    const Tabla& tabla() const { return m_tabla; }

private:
    Marcador& m(const QString& nombre);
    void empresa(int k, const QString& linea, int n);
    void cabecera(int k, const QString& linea);
    void tecnicos(int k, const QString& linea, int m);
    void lineas(int k, const QString& linea, const QString& anterior);
    void finales(int k, const LineasDiseno& t, int i, bool vertical, double anchoMaximo);

    QList<Marcador> m_marcadores;
    Logo m_logo;
    Tabla m_tabla;
    double m_bordeColumna = 0;
    double m_anchoFila = 0;
    double m_siguienteArriba = 0;
    double m_anchoPagina = 21, m_altoPagina = 29.7;
};

}  // namespace diseno
