#pragma once
// The button bar of the main window (Picture2): coloured panels of picture
// buttons that run the most used menu commands, and at its right end the
// output panel (Picture1) with the output choice. Positions are kept in
// twips, as the panels were laid out, and drawn at 15 twips per pixel.

#include <QHash>
#include <QIcon>
#include <QString>
#include <vector>

class QComboBox;
class QLabel;
class QToolButton;
class QWidget;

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

// The bar built inside `padre`: Picture2 and every panel, label and button
// by control name, and the output choice.
struct Widgets {
    QWidget* picture2 = nullptr;
    QWidget* picture1 = nullptr;
    QLabel* label1 = nullptr;
    QComboBox* cmbImpresora = nullptr;
    QHash<QString, QWidget*> controles;  // panels and Picture1
    QHash<QString, QToolButton*> botones;
};
Widgets construye(QWidget* padre);

}  // namespace barraBotones
