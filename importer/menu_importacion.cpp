#include "importer/menu_importacion.h"

#include "platform/db/texto_es.h"
#include "platform/files/rutas.h"

#include <algorithm>

namespace vertula {

const ficheros::DeclaracionRegistros& declaracionMenu() {
    static const ficheros::DeclaracionRegistros d = [] {
        ficheros::DeclaracionRegistros r;
        r.fichero = kFicheroMenu;
        r.forma = ficheros::FormaRegistro::Lineas;
        r.maximo = kMaxGrupos;
        for (const char* campo : {"Titulo", "Base_Datos", "Tabla", "Fichero_Campos"}) {
            ficheros::CampoRegistro c;
            c.campo = QString::fromUtf8(campo);
            c.defecto = QString();
            r.campos.append(c);
        }
        return r;
    }();
    return d;
}

QList<Grupo_Menu> gruposMenu(const ficheros::LecturaRegistros& lectura) {
    QList<Grupo_Menu> grupos;
    for (const ficheros::RegistroLeido& g : lectura.registros) {
        const ficheros::ValoresAjustes& v = g.valores;
        grupos.append({v.texto(QStringLiteral("Titulo")), v.texto(QStringLiteral("Base_Datos")),
                       v.texto(QStringLiteral("Tabla")), v.texto(QStringLiteral("Fichero_Campos"))});
    }
    return grupos;
}

QList<Grupo_Menu> leeGruposMenu(const QByteArray& texto, bool* deMas) {
    const ficheros::LecturaRegistros l = ficheros::leeRegistrosDe(declaracionMenu(), texto);
    if (deMas)
        *deMas = l.deMas;
    return gruposMenu(l);
}

QString avisoLectura(const ficheros::LecturaRegistros& lectura, const QString& ruta) {
    if (!lectura.existe)
        return QStringLiteral("No se encuentra el fichero %1.").arg(ruta);
    return lectura.aviso();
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
