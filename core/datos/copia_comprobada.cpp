#include "core/datos/copia_comprobada.h"

#include "platform/db/base.h"
#include "platform/db/copia_bytes.h"
#include "platform/files/ficheros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace Basico {

namespace {

constexpr int kCorrupta = 11;  // SQLITE_CORRUPT
constexpr int kNoEsBase = 26;  // SQLITE_NOTADB

bool falla(QString* error, const QString& texto) {
    if (error)
        *error = texto;
    return false;
}

bool esDano(int codigo) {
    const int primario = codigo & 0xff;
    return primario == kCorrupta || primario == kNoEsBase;
}

QString danada(const QString& ruta, const QString& detalle) {
    return QStringLiteral("La base de datos %1 está dañada (%2); no se ha copiado.").arg(ruta, detalle);
}

QString noLeida(const db::Base& base, const QString& ruta) {
    return esDano(base.ultimoCodigo()) ? danada(ruta, base.ultimoError())
                        : QStringLiteral("No se pudo leer la base de datos %1: %2").arg(ruta, base.ultimoError());
}

// The copy is a sound database: it holds exactly the bytes read under the
// lock, so this checks the original as it was too.
bool copiaSana(const QString& copia, const QString& origen, QString* error) {
    db::Base b;
    if (!b.abre(copia))
        return falla(error, noLeida(b, origen));
    const QVariant r = b.consultaValor(QStringLiteral("PRAGMA quick_check"));
    if (r.toString() == QLatin1String("ok"))
        return true;
    return falla(error, r.isValid() || esDano(b.ultimoCodigo()) ? danada(origen, r.isValid() ? r.toString() : b.ultimoError())
                                                 : noLeida(b, origen));
}

}  // namespace

bool copiaBaseComprobada(const QString& origen, const QString& destino, QString* error) {
    const QString desde = ficheros::buscaNombre(origen);
    const QString hasta = ficheros::buscaNombre(destino);
    if (!QFileInfo(desde).isFile())
        return falla(error, QStringLiteral("No existe la base de datos %1.").arg(origen));
    if (QFileInfo(hasta).isDir())
        return falla(error, QStringLiteral("%1 es una carpeta.").arg(hasta));
    const QString carpeta = QFileInfo(hasta).absolutePath();
    QTemporaryFile borrador(QDir(carpeta).filePath(QStringLiteral(".copia-XXXXXX.tmp")));
    if (!borrador.open())
        return falla(error, QStringLiteral("No se puede crear un fichero en %1 (%2).").arg(carpeta, borrador.errorString()));
    const QString provisional = borrador.fileName();
    auto descarta = [&] {
        borrador.remove();
        QFile::remove(provisional + QStringLiteral("-journal"));
    };
    QString motivo;
    int codigo = 0;
    if (!db::copiaBytesBloqueada(desde, borrador, &motivo, &codigo)) {
        descarta();
        return falla(error, esDano(codigo) ? danada(desde, motivo) : motivo + u'.');
    }
    // On disk before it can take the old copy's place.
    if (!borrador.flush() || ::fsync(borrador.handle()) != 0) {
        descarta();
        return falla(error, QStringLiteral("No se pudo escribir la copia en %1 (%2).").arg(carpeta, borrador.errorString()));
    }
    borrador.close();
    // The scratch file is made private; the copy takes the mode and group of
    // the file it replaces (a new one, a new file's mode), for the other
    // accounts that share the folder.
    if (!ficheros::modoPara(provisional, hasta)) {
        descarta();
        return falla(error, QStringLiteral("No se pudieron dar a la copia los permisos de %1.").arg(hasta));
    }
    if (!copiaSana(provisional, desde, error)) {
        descarta();
        return false;
    }
    // rename() replaces the old copy in one step.
    if (std::rename(QFile::encodeName(provisional).constData(), QFile::encodeName(hasta).constData()) != 0) {
        descarta();
        return falla(error, QStringLiteral("No se pudo sustituir %1 por la copia nueva.").arg(hasta));
    }
    borrador.setAutoRemove(false);
    return true;
}

}  // namespace Basico
