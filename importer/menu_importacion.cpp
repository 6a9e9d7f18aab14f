#include "importer/menu_importacion.h"

#include "platform/db/texto_es.h"
#include "platform/files/rutas.h"

#include <algorithm>

namespace vertula {

QList<Grupo_Menu> leeGruposMenu(const QStringList& lineas, bool* deMas) {
    QList<Grupo_Menu> grupos;
    auto linea = [&](qsizetype i) { return i < lineas.size() ? lineas.at(i) : QString(); };
    qsizetype i = 0;
    for (; i < lineas.size() && grupos.size() < kMaxGrupos; i += 4)
        grupos.append({linea(i), linea(i + 1), linea(i + 2), linea(i + 3)});
    if (deMas)
        *deMas = i < lineas.size();
    return grupos;
}

int arribaBoton(int indice) {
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
    return {botones.width() + barra, cabe};
}

QString rutaDeNombre(const QString& nombre, const QString& carpeta) {
    const QString posix = ficheros::aPosix(nombre);
    if (ficheros::esRutaCompleta(nombre) || carpeta.isEmpty())
        return posix;
    return ficheros::une(carpeta, posix);
}

bool tablaVedada(const QString& tabla) {
    return db::pliega(db::nombreSinComillas(tabla).trimmed()) == db::pliega(QStringLiteral("Vendedores"));
}

}  // namespace vertula
