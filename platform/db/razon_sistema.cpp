/*
 * Turns an errno value into a Spanish phrase with a single switch and no state; codes that mean
 * the same to the user share a phrase.
 */
#include "platform/db/razon_sistema.h"

#include <cerrno>
#include <cstring>

namespace db {

QString razonSistema(int codigo) {
    switch (codigo) {
    case EACCES:
    case EPERM: return QStringLiteral("permiso denegado");
    case ENOENT: return QStringLiteral("no existe");
    case ENOTDIR: return QStringLiteral("no es una carpeta");
    case ENOSPC: return QStringLiteral("no queda espacio en el disco");
    case EDQUOT: return QStringLiteral("se ha agotado la cuota de disco");
    case EROFS: return QStringLiteral("es de solo lectura");
    case EMFILE:
    case ENFILE: return QStringLiteral("hay demasiados ficheros abiertos");
    case EIO: return QStringLiteral("error de lectura o escritura en el disco");
    case EFBIG: return QStringLiteral("el fichero es demasiado grande para el disco");
    // strerror answers in the locale's encoding, hence fromLocal8Bit. The number is kept so the
    // error can be identified whatever the wording.
    default: return QStringLiteral("error del sistema %1 (%2)").arg(codigo).arg(QString::fromLocal8Bit(std::strerror(codigo)));
    }
}

}  // namespace db
