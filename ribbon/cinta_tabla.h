#pragma once
// The ribbon's tabs, groups and buttons as constant tables, and its build as
// plain geometry: where every tab, group strip and button stands, in twips,
// for a permission test, the widths of the tab captions and the bar's width.
// The window (cinta.h) only draws what this computes.
//
// Numbering: tabs 1 to 9, groups 1 to 28, buttons 1 to 86, in the order of
// the tables (fixed). A button's id text is "group-picture-code".

#include <QString>
#include <functional>
#include <vector>

namespace cinta {

constexpr int kTwipsPorPixel = 15;
constexpr int aPixeles(int twips) { return (twips + kTwipsPorPixel / 2) / kTwipsPorPixel; }

// Fixed sizes of the bar and its parts, in twips.
constexpr int kAltoBarra = 1880;
constexpr int kArribaBanda = 450, kAltoBanda = 1425;
constexpr int kArribaTira = 1625, kAltoTira = 260, kAnchoTira = 885;
constexpr int kArribaFondo = 450, kAltoFondo = 1170;
constexpr int kArribaBoton = 450, kAnchoBoton = 855, kAltoBoton = 1170;
constexpr int kAnchoImpresora = 1635;
constexpr int kArribaImprimirPor = 360, kAltoImprimirPor = 1500;
constexpr int kArribaImpresora = 1320, kAltoImpresora = 540;
constexpr int kAnchoSalir = 1605, kAltoSalir = 435;
constexpr int kAltoPestanaPlantilla = 525;
constexpr int kImagenes = 68;

struct Pestana {
    const char* texto;  // caption text as passed (blanks included)
    int permiso;        // 0: always shown
};

struct Grupo {
    int pestana;
    const char* texto;
    int permiso;  // 0: always permitted
};

struct Boton {
    int grupo;
    int imagen;
    int codigo;
    int permisoPropio;  // a permission needed besides the group's, 0 when none
};

const std::vector<Pestana>& pestanas();
const std::vector<Grupo>& grupos();
const std::vector<Boton>& botones();

// The n-th part (from 1) of a text whose parts are parted by "-": a part
// number past the last gives the last part; a text without "-" gives "".
QString Parte_Identificador(const QString& texto, int n);
// "group-picture-code".
QString Identificador_Boton(int grupo, int imagen, int codigo);

// The caption a tab label shows: three blanks, the text, three blanks, CR LF.
QString captionPestana(const char* texto);

// The ribbon as built for one user.
struct Construccion {
    struct Pieza {
        int izquierda = 0, ancho = 0;  // twips
        bool visible = false;          // shown at build / permitted
    };
    std::vector<Pieza> pestanas;  // 9
    std::vector<Pieza> grupos;    // 28: the caption strip (its background shares left and width)
    std::vector<Pieza> botones;   // 86
    int izquierdaImpresora = 0;   // both printer labels
    int anchoBanda = 0;           // each tab's page band
    int izquierdaSalir = 0;
    bool salirVisible = true;
};

// `permiso(n)`: whether the user has permission n. `anchoCaption(k)`: the
// width in twips that tab k's label takes for its caption. `anchoBarra`:
// the bar's width (the screen's); `anchoInterior`: the main window's inner
// width, where the exit picture stands.
Construccion construye(const std::function<bool(int)>& permiso, const std::function<int(int)>& anchoCaption,
                       int anchoBarra, int anchoInterior);

// What a tab selection shows: the groups and buttons (1-based numbers) of
// tab `n` that are permitted.
struct Seleccion {
    std::vector<int> grupos;
    std::vector<int> botones;
};
Seleccion selecciona(const Construccion& c, int n);

// The permissions a button's code needs: its tab's, its group's and its
// own (0s left out).
std::vector<int> permisosBoton(int boton);

}  // namespace cinta
