/*
 * Loads a text file as a list of lines and reads whole numbers out of single lines.
 */
#include "importer/lineas.h"

#include "platform/files/ficheros.h"
#include "platform/vb/numeros.h"

#include <QFileInfo>

namespace vertula {

QStringList lineas(const QString& texto) {
    if (texto.isEmpty())
        return {};
    QStringList salida = texto.split(u'\n');
    // Splitting "a\n" gives "a" and ""; the empty last piece is dropped.
    if (texto.endsWith(u'\n'))
        salida.removeLast();
    for (QString& l : salida)
        if (l.endsWith(u'\r'))
            l.chop(1);
    return salida;
}

bool leeLineas(const QString& ruta, QStringList* salida, QString* error) {
    const QString real = ficheros::buscaNombre(ruta);
    bool ok = false;
    const QString texto = QFileInfo(real).isFile() ? ficheros::leeTexto(real, &ok) : QString();
    // Still false when the path is no file; salida is then left untouched.
    if (!ok) {
        if (error)
            *error = QStringLiteral("No se encuentra el fichero %1.").arg(ruta);
        return false;
    }
    *salida = lineas(texto);
    return true;
}

int enteroDeLinea(const QString& linea) {
    bool ok = true;
    const int n = vb::CInt(vb::Val(linea), &ok);
    // A value CInt refuses becomes 0, indistinguishable from a written 0.
    return ok ? n : 0;
}

}  // namespace vertula
