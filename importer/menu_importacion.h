#pragma once
// The import menu: one button per import kind of imp_menu.ini
// (platform/files/fichero_menu_importacion.h declares the file).

#include "platform/files/fichero_menu_importacion.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

namespace vertula {

// What a window tells of a read of its settings file: "No se encuentra el
// fichero <path>." when it is missing, else the reader's messages (a file
// that is not a plain file, the lines that are not of their type); "" when
// all was well.
QString avisoLectura(const ficheros::LecturaRegistros& lectura, const QString& ruta);
// %1 the file, %2 ficheros::kMaxGruposMenuImportacion.
inline const QString kAvisoGruposDeMas =
    QStringLiteral("El fichero %1 tiene más de %2 tipos de importación: sólo se muestran los %2 primeros.");

// The window's geometry in twips: buttons at left 120, 615 high, 915 apart
// from the first at 120; the window 420 + 915 n high, 5070 wide.
inline constexpr int kAnchoMenu = 5070;
inline constexpr int kAnchoBoton = 4815;
inline constexpr int kAltoBoton = 615;
int arribaBoton(int indice);  // indice from 1
int altoMenu(int botones);
// Twips as pixels at 96 dots to the inch.
inline int pixeles(int twips) {
    return twips / 15;
}
// Both windows: a fixed single border with a title and a close box, no
// minimise or maximise button (a window system shows those unless told).
inline const Qt::WindowFlags kVentanaFija = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
// What a fixed single border takes of a window's width on each side, and
// its title bar and borders of the height, in pixels: the old measures
// count them, a window's client area is the rest.
inline constexpr int kBordeLado = 4;
inline constexpr int kBordeAlto = 30;
// Top-left corner that centres a window on the screen, never below 0.
QPoint centraEnPantalla(QSize pantalla, QSize ventana);
// The menu's client area for buttons that take `botones` (client pixels)
// on a screen whose free area is `pantalla`: all of them when they fit with
// the window's frame, else as high as the screen leaves and wider by the
// scroll bar (`barra` pixels) that reaches the rest.
QSize areaMenu(QSize botones, QSize pantalla, int barra);

// Tables an import may not write: the users' table holds password hashes
// and permission profiles that only the technician card gives.
bool tablaVedada(const QString& tabla);
inline const QString kAvisoTablaVedada =
    QStringLiteral("La tabla %1 no se puede importar: sus usuarios, contraseñas y perfiles sólo se dan en la ficha "
                   "del técnico.");

}  // namespace vertula
