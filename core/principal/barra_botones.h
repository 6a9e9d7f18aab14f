#pragma once
// The button bar of the main window (Picture2): coloured panels of picture
// buttons that run the most used menu commands, and at its right end the
// output panel (Picture1) with the output choice. Positions are kept in
// twips, as the panels were laid out, and drawn at 15 twips per pixel.
//
// The panels need 975 pixels in one row. On a narrower window (800 x 600,
// the smallest screen the program recommends) the bar grows a row for the
// panels that do not fit, so every button and the output choice stay in
// sight.

#include <QHash>
#include <QIcon>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

class QComboBox;
class QPainter;
class QLabel;
class QToolButton;

namespace barraBotones {

constexpr int kTwipsPorPixel = 15;
constexpr int px(int twips) { return (twips + kTwipsPorPixel / 2) / kTwipsPorPixel; }

constexpr int kAltoBarra = 615;  // twips
constexpr unsigned kColorBarra = 0xC0C0C0;  // red + 256 green + 65536 blue

struct Panel {
    const char* control;
    int izquierda, ancho, alto;  // twips
    unsigned color;              // red + 256 green + 65536 blue
    const char* etiqueta;        // control of the caption at its foot, "" when none
    const char* texto;           // that caption
    int permiso;                 // permission whose denial hides it, 0 when none
    unsigned lineasDocs;         // lines of ConfDocs.ini that show or hide it
};

// What a button's picture shows.
enum class Dibujo {
    Documento, LocalizaDocumento, Dinero, LocalizaDinero, Cierre, Cajon,
    Articulo, LocalizaArticulo, BajoMinimos, Cliente, LocalizaCliente,
    Aparato, Bloc, Calculadora, Asistente,
};

struct Boton {
    const char* control;
    const char* panel;
    int izquierda;          // twips, within its panel
    int ancho;              // twips (300, or 340)
    const char* tooltip;
    const char* orden;      // the menu entry whose command it runs, or its own command key
    int permiso;
    unsigned lineasDocs;
    Dibujo dibujo;
    unsigned tinta;         // main colour of the picture, red + 256 green + 65536 blue
    char letra;             // letter on a document picture, 0 when none
};

constexpr int kArribaBoton = 20, kAltoBoton = 330;  // twips

const std::vector<Panel>& paneles();
const std::vector<Boton>& botones();
const Boton* buscaBoton(const QString& control);
const Panel* buscaPanel(const QString& control);

// The picture of a button, drawn here (no image files).
QIcon icono(const Boton& boton);
// Its figure on a 16 x 16 grid (scale the painter for larger pictures), in
// its main colour (red + 256 green + 65536 blue), with a letter on a page.
void dibujaFigura(QPainter& p, Dibujo dibujo, unsigned tinta, char letra);
// The magnifier of the "find" pictures, over the bottom right corner.
void dibujaLupa(QPainter& p);

// Where the panels of paneles() stand, in that order, in a bar `ancho`
// pixels wide. Each keeps its size and its distance from the one before; a
// visible panel that would pass the right edge starts a new row, at the
// left, unless it would be the first visible one of its row. A hidden panel
// keeps its place in the row and never starts one. With 975 pixels or more
// every panel stands where it was drawn.
struct Colocacion {
    std::vector<QRect> paneles;  // pixels, within the bar
    int filas = 1;
};
Colocacion coloca(int ancho, const std::vector<bool>& visibles);

// Picture2: places its panels again (coloca) whenever its width changes or
// a panel is shown or hidden, and takes the height of its rows.
class Barra : public QWidget {
    Q_OBJECT
public:
    explicit Barra(QWidget* padre = nullptr);
    // The panels, in the order of paneles(); set once by construye().
    void fijaPaneles(std::vector<QWidget*> paneles);
    int filas() const { return m_filas; }

signals:
    void altoCambiado(int pixeles);

protected:
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void recoloca();

    std::vector<QWidget*> m_paneles;
    int m_filas = 1;
    bool m_medida = false;  // laid out by its window at least once
};

// The bar built inside `padre`: Picture2 and every panel, label and button
// by control name, and the output choice.
struct Widgets {
    Barra* picture2 = nullptr;
    QWidget* picture1 = nullptr;
    QLabel* label1 = nullptr;
    QComboBox* cmbImpresora = nullptr;
    QHash<QString, QWidget*> controles;  // panels and Picture1
    QHash<QString, QToolButton*> botones;
};
Widgets construye(QWidget* padre);

}  // namespace barraBotones
