/*
 * Pins a run's folder argument to an absolute path before the current folder can move, and turns a
 * measurement that read nothing into a failure.
 */
#include "bench/generador_argumentos.h"

#include <QDir>
#include <cstdio>

namespace bench {

QStringList conCarpetaAbsoluta(const QString& uso, QStringList args) {
    // An option in first place is no folder, so it stays as typed.
    if (uso.startsWith(QLatin1String("DIR")) && !args.isEmpty() && !args.first().startsWith(QLatin1String("--")))
        args[0] = QDir::cleanPath(QDir(args.first()).absolutePath());
    return args;
}

bool sinFilas(const QString& nombre, long long filas) {
    if (filas > 0)
        return false;
    std::fprintf(stderr, "%s: no se ha leído ninguna fila; la carpeta no tiene los datos generados que se miden\n",
                 qPrintable(nombre));
    std::fflush(stderr);
    return true;
}

}  // namespace bench
