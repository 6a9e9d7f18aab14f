/*
 * Declares the import menu's groups as data and turns the records read through that declaration
 * into plain structs. A caller with only the bytes uses leeGruposMenuImportacion; one that already
 * holds a reading goes straight to gruposMenuImportacion.
 */
#include "platform/files/fichero_menu_importacion.h"

#include "platform/files/rutas.h"

namespace ficheros {

const DeclaracionRegistros& declaracionMenuImportacion() {
    static const DeclaracionRegistros d = [] {
        DeclaracionRegistros r;
        r.fichero = kFicheroMenuImportacion;
        r.forma = FormaRegistro::Lineas;
        r.maximo = kMaxGruposMenuImportacion;
        // These names are also the keys gruposMenuImportacion asks for: change them in both
        // places.
        for (const char* campo : {"Titulo", "Base_Datos", "Tabla", "Fichero_Campos"}) {
            CampoRegistro c;
            c.campo = QString::fromUtf8(campo);
            c.defecto = QString();
            r.campos.append(c);
        }
        return r;
    }();
    return d;
}

QList<GrupoMenuImportacion> gruposMenuImportacion(const LecturaRegistros& lectura) {
    QList<GrupoMenuImportacion> grupos;
    for (const RegistroLeido& g : lectura.registros) {
        const ValoresAjustes& v = g.valores;
        // Filled by position in the struct's member order; all four are texts, so a swap would
        // still compile.
        grupos.append({v.texto(QStringLiteral("Titulo")), v.texto(QStringLiteral("Base_Datos")),
                       v.texto(QStringLiteral("Tabla")), v.texto(QStringLiteral("Fichero_Campos"))});
    }
    return grupos;
}

QList<GrupoMenuImportacion> leeGruposMenuImportacion(const QByteArray& texto, bool* deMas) {
    const LecturaRegistros l = leeRegistrosDe(declaracionMenuImportacion(), texto);
    if (deMas)
        *deMas = l.deMas;
    return gruposMenuImportacion(l);
}

QString rutaDeNombreMenu(const QString& nombre, const QString& carpeta) {
    const QString posix = aPosix(nombre);
    // An empty carpeta leaves a relative name relative, instead of joining it to nothing.
    if (esRutaCompleta(nombre) || carpeta.isEmpty())
        return posix;
    return une(carpeta, posix);
}

}  // namespace ficheros
