/*
 * Works out the menu's layout and its warnings, each result coming from the arguments and fixed
 * constants alone.
 */
#include "importer/menu_importacion.h"

#include "platform/db/texto_es.h"

#include <algorithm>

namespace vertula {

QString avisoLectura(const ficheros::LecturaRegistros& lectura, const QString& ruta) {
    if (!lectura.existe)
        return QStringLiteral("No se encuentra el fichero %1.").arg(ruta);
    return lectura.aviso();
}

int arribaBoton(int indice) {
    // Button 1 is at 120 and button 2 at 1035.
    return 120 + (kAltoBoton + 300) * (indice - 1);
}

int altoMenu(int botones) {
    return arribaBoton(botones + 1) + 300;
}

QPoint centraEnPantalla(QSize pantalla, QSize ventana) {
    return {std::max(0, (pantalla.width() - ventana.width()) / 2),
            std::max(0, (pantalla.height() - ventana.height()) / 2)};
}

QSize areaMenu(QSize botones, QSize pantalla, int barra) {
    const int cabe = std::max(0, pantalla.height() - kBordeAlto);
    if (botones.height() <= cabe)
        return botones;
    // The bar is added to the width so that it covers no part of the buttons.
    return {botones.width() + barra, cabe};
}

bool tablaVedada(const QString& tabla) {
    // Both names are folded, so a quoted or differently cased spelling is caught too.
    return db::pliega(db::nombreSinComillas(tabla).trimmed()) == db::pliega(QStringLiteral("Vendedores"));
}

}  // namespace vertula
