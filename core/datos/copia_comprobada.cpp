/*
 * Copies a database to another path so that the destination is replaced only by a copy that passed
 * a check. The bytes are read under a lock into a scratch file, which is flushed, opened as a
 * database and checked; any step that fails makes the writer callback answer false. Failures
 * travel as a false result plus a text in the optional `error`, worded differently for a damaged
 * database and for one that could not be read.
 */
#include "core/datos/copia_comprobada.h"

#include "platform/db/base.h"
#include "platform/db/copia_bytes.h"
#include "platform/files/ficheros.h"

#include <QFile>
#include <QFileInfo>

namespace Basico {

namespace {

constexpr int kCorrupta = 11;  // SQLITE_CORRUPT
constexpr int kNoEsBase = 26;  // SQLITE_NOTADB

bool fallaCopia(QString* error, const QString& texto) {
    if (error)
        *error = texto;
    return false;
}

// SQLite's extended result codes keep the primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB)
// & 0xff is 11, so it counts as damage too.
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
    // Messages name the original, since the scratch copy's path would mean nothing to the user.
    if (!b.abre(copia))
        return fallaCopia(error, noLeida(b, origen));
    const QVariant r = b.consultaValor(QStringLiteral("PRAGMA quick_check"));
    if (r.toString() == QLatin1String("ok"))
        return true;
    // A valid value here is the check's own description of the damage; an invalid one means the
    // query failed, and the connection's code decides between damaged and unreadable.
    return fallaCopia(error, r.isValid() || esDano(b.ultimoCodigo()) ? danada(origen, r.isValid() ? r.toString() : b.ultimoError())
                                                 : noLeida(b, origen));
}

}  // namespace

bool copiaBaseComprobada(const QString& origen, const QString& destino, QString* error) {
    const QString desde = ficheros::buscaNombre(origen);
    const QString hasta = ficheros::buscaNombre(destino);
    if (error)
        error->clear();  // the steps below give the first reason only
    if (!QFileInfo(desde).isFile())
        return fallaCopia(error, QStringLiteral("No existe la base de datos %1.").arg(origen));
    if (QFileInfo(hasta).isDir())
        return fallaCopia(error, QStringLiteral("%1 es una carpeta.").arg(hasta));
    // The scratch copy is checked before it can take the old copy's place.
    return ficheros::reemplaza(
        hasta,
        [&](QFile& borrador) {
            QString motivo;
            int codigo = 0;
            // `codigo` stays 0 unless the copy sets it, so a failure without an SQLite code is
            // told with its plain reason.
            if (!db::copiaBytesBloqueada(desde, borrador, &motivo, &codigo))
                return fallaCopia(error, esDano(codigo) ? danada(desde, motivo) : motivo + u'.');
            // copiaSana opens the file by name through another handle, which would not see bytes
            // still in QFile's buffer.
            if (!borrador.flush())
                return fallaCopia(error, QStringLiteral("No se pudo escribir la copia de %1 (%2).")
                                        .arg(desde, borrador.errorString()));
            const bool sana = copiaSana(borrador.fileName(), desde, error);
            if (!sana)
                QFile::remove(borrador.fileName() + QStringLiteral("-journal"));
            return sana;
        },
        error, kProvisionalCopia);
}

}  // namespace Basico
