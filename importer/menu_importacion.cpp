#include "importer/menu_importacion.h"

#include "platform/db/texto_es.h"
#include "platform/files/rutas.h"

namespace vertula {

QList<Grupo_Menu> leeGruposMenu(const QStringList& lineas) {
    QList<Grupo_Menu> grupos;
    auto linea = [&](qsizetype i) { return i < lineas.size() ? lineas.at(i) : QString(); };
    for (qsizetype i = 0; i < lineas.size(); i += 4)
        grupos.append({linea(i), linea(i + 1), linea(i + 2), linea(i + 3)});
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
