#pragma once
// The ribbon's two pop-ups (the submenu and the output chooser) are one kind
// of window: a column of large rows, each a bordered frame with a picture
// and a text, that close the window with the row's value when clicked. The
// window is its own top-level window, centred across the screen a third of
// the free height down. Keyboard: the rows take the focus (Tab, arrows),
// Enter or Space chooses the focused one, Esc closes as the close box does.

#include <QColor>
#include <QDialog>
#include <QString>
#include <QVariant>
#include <vector>

namespace filas {

// How one pop-up draws its rows, in twips.
struct Forma {
    int anchoVentana;           // outer width
    int izquierdaMarco, anchoMarco, altoMarco, hueco;
    int izquierdaTexto, bajadaTexto, anchoTexto, altoTexto;
    int izquierdaDibujo, bajadaDibujo, anchoDibujo, altoDibujo;
    bool impresora;             // the picture: a printer, else a sheet of paper
};

// Tops of the rows and the window's outer height: rows from 120 down, each
// its frame's height plus the gap apart; the height is 450 below the last.
struct Geometria {
    std::vector<int> arribas;  // twips
    int alto = 0;              // outer height, twips
    int altoFondo = 0;         // the background under the rows
};
Geometria geometria(const Forma& f, int filas);

struct Fila {
    QString texto;
    QVariant valor;
    QColor fondo;
    QColor tinta;
    bool activa = true;  // greyed and inert when false
};

class VentanaFilas : public QDialog {
    Q_OBJECT
public:
    VentanaFilas(const QString& nombre, const Forma& forma, QWidget* padre = nullptr);

    // Builds the rows afresh and sizes and places the window.
    void ponFilas(const QString& titulo, const std::vector<Fila>& filas);
    // The chosen row's value; invalid when closed without a choice.
    QVariant respuesta() const { return m_elegida; }
    // A click on row i (0-based), as the user makes it.
    void elige(int i);
    QWidget* fila(int i) const;
    int numeroFilas() const { return int(m_filas.size()); }

private:
    Forma m_forma;
    std::vector<QWidget*> m_filas;
    std::vector<QVariant> m_valores;
    QVariant m_elegida;
};

}  // namespace filas
