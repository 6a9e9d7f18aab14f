/*
 * Checks the chosen file, then the fields against the target table's columns. Both checks stop at
 * the first problem and return its warning, an empty one meaning that all is well. The field check
 * finds columns through buscaColumna and sorts them into text or number with columnaDeTexto.
 */
#include "importer/pasos.h"

#include "platform/db/texto_es.h"
#include "platform/files/rutas.h"

#include <QFileInfo>

namespace vertula {

Comprobacion Comprueba_Fichero(const QString& carpeta, const QString& nombre) {
    if (nombre.isEmpty())
        return {kAvisoSinFichero, {}};
    if (nombre.contains(u'*') || nombre.contains(u'?') || nombre.contains(QChar(0)))
        return {kAvisoSinAcceso, {}};
    // A full path is taken as it is, and carpeta then plays no part.
    const QString ruta = ficheros::esRutaCompleta(nombre) ? ficheros::aPosix(nombre)
                                                          : ficheros::une(carpeta, ficheros::aPosix(nombre));
    const QFileInfo info(ruta);
    // A folder is no file: the lookup does not find it.
    if (!info.exists() || info.isHidden() || info.isDir())
        return {kAvisoNoExiste, {}};
    // What exists but is no regular file, or cannot be read, gets the access warning instead of
    // the missing one.
    if (!info.isFile() || !info.isReadable())
        return {kAvisoSinAcceso, {}};
    return {{}, ruta};
}

bool columnaDeFecha(const db::Columna& c) {
    return c.tipo == db::TipoJet::Date;
}

bool columnaDeTexto(const db::Columna& c) {
    return db::esTexto(c.tipo) || columnaDeFecha(c);
}

const ColumnaDestino* buscaColumna(const QList<ColumnaDestino>& columnas, const QString& nombre) {
    const QString p = db::pliega(db::nombreSinComillas(nombre));
    // The result points into columnas, so it holds only while that list lives unchanged.
    for (const ColumnaDestino& c : columnas)
        if (db::pliega(c.nombre) == p)
            return &c;
    return nullptr;
}

QString compruebaCamposEnTabla(const QList<Campo_Definido>& campos, const QList<ColumnaDestino>& columnas,
                               const QString& tabla) {
    for (const Campo_Definido& f : campos) {
        const ColumnaDestino* c = buscaColumna(columnas, f.Nombre);
        if (!c)
            return QStringLiteral("El campo %1 no existe en la tabla %2.").arg(f.Descripcion, tabla);
        // A counter skips the type checks only, as its column has already been found.
        if (f.esContador())
            continue;
        if (f.esTexto() && !columnaDeTexto(c->tipo))
            return QStringLiteral("El campo %1 es de texto y la columna %2 de la tabla %3 es numérica.")
                .arg(f.Descripcion, c->nombre, tabla);
        if (!f.esTexto() && columnaDeTexto(c->tipo))
            return QStringLiteral("El campo %1 es numérico y la columna %2 de la tabla %3 es de texto.")
                .arg(f.Descripcion, c->nombre, tabla);
    }
    return {};
}

}  // namespace vertula
