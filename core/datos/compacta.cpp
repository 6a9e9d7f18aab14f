#include "core/datos/compacta.h"

#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/datos/rutas.h"
#include "core/datos/unidad_trabajo.h"
#include "platform/files/ficheros.h"
#include "platform/ui/dialogos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace Basico {

namespace {

bool fallaCompacta(QString* error, const QString& texto) {
    if (error)
        *error = texto;
    return false;
}

// Older runs named their scratch copy "Puente.mdb" or "Puente-*.mdb",
// without the database it belonged to: only an abandoned one is removed,
// never another station's copy in progress.
const QStringList kPuentesAntiguos = {QStringLiteral("Puente.mdb"), QStringLiteral("Puente-*.mdb"),
                                      QStringLiteral("Puente.mdb-journal"), QStringLiteral("Puente-*.mdb-journal")};

// The scratch copies of the database file `fichero` ("Ventas.mdb") are named
// after it: only the station holding that database's lock makes or removes
// them, so two stations compacting at once never touch each other's.
QString prefijoPuente(const QString& fichero) {
    return fichero + QStringLiteral(".compacta-");
}

QStringList patronesPuente(const QString& fichero) {
    const QString p = prefijoPuente(fichero) + QStringLiteral("*.tmp");
    return {p, p + QStringLiteral("-journal")};
}

QString nombrePuente(const QString& carpeta, const QString& fichero) {
    for (;;) {
        const QString n = prefijoPuente(fichero) +
                          QStringLiteral("%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (!QFileInfo::exists(QDir(carpeta).filePath(n)))
            return QDir(carpeta).filePath(n);
    }
}

// Scratch copies an interrupted compaction of this database left, and
// abandoned ones of older runs. Called with the database locked.
bool borraPuentesViejos(const QString& carpeta, const QString& fichero, QString* error) {
    // Litter of older runs holds no one's data: one that will not go stays
    // for the next compaction.
    (void)borraProvisionales(carpeta, kPuentesAntiguos, kMinutosProvisionalAbandonado);
    const QStringList quedan = borraProvisionales(carpeta, patronesPuente(fichero), 0);
    if (!quedan.isEmpty())
        return fallaCompacta(error, QStringLiteral("No se puede borrar el fichero provisional %1").arg(quedan.first()));
    return true;
}

bool sincroniza(const QString& ruta) {
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The compacted copy is a sound database with the same tables.
bool copiaValida(const QString& copia, const QStringList& tablas, QString* error) {
    db::Base b;
    if (!b.abre(copia))
        return fallaCompacta(error, b.ultimoError());
    const QVariant r = b.consultaValor(QStringLiteral("PRAGMA integrity_check"));
    if (r.toString() != QLatin1String("ok"))
        return fallaCompacta(error, QStringLiteral("La copia compactada no es válida: ") +
                                (r.isValid() ? r.toString() : b.ultimoError()));
    if (b.tablas() != tablas)
        return fallaCompacta(error, QStringLiteral("La copia compactada no tiene las mismas tablas"));
    return true;
}

}  // namespace

bool Compacta_Base(const QString& nombre, QString* error) {
    // The new file takes the old one's name: no kept connection stays on it.
    UnidadTrabajo::sueltaConexion();
    const QString ruta = rutaExistente(nombre);
    if (!QFileInfo(ruta).isFile())
        return fallaCompacta(error, QStringLiteral("No existe la base de datos %1").arg(nombre));
    // Beside the database: the rename stays inside one folder.
    const QString carpeta = QFileInfo(ruta).absolutePath();

    db::Base base;
    if (!base.abre(ruta))
        return fallaCompacta(error, base.ultimoError());
    // Held until this connection closes: nobody reads or writes the old file
    // while its copy is made and put in its place.
    if (!base.ejecuta(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")))
        return fallaCompacta(error, base.ultimoError());
    if (!base.ejecuta(QStringLiteral("BEGIN EXCLUSIVE")))
        return fallaCompacta(error, QStringLiteral("La base de datos está en uso (%1)").arg(base.ultimoError()));
    if (!base.ejecuta(QStringLiteral("COMMIT")))
        return fallaCompacta(error, base.ultimoError());
    const QStringList tablas = base.tablas();

    const QString fichero = QFileInfo(ruta).fileName();
    if (!borraPuentesViejos(carpeta, fichero, error))
        return false;
    const QString puente = nombrePuente(carpeta, fichero);
    auto descarta = [&puente] {
        QFile::remove(puente);
        QFile::remove(puente + QStringLiteral("-journal"));
    };
    if (!base.compactaA(puente)) {
        const QString e = base.ultimoError();
        descarta();
        return fallaCompacta(error, e);
    }
    QCoreApplication::processEvents();
    if (!sincroniza(puente)) {
        descarta();
        return fallaCompacta(error, QStringLiteral("No se pudo escribir la copia compactada"));
    }
    if (!copiaValida(puente, tablas, error)) {
        descarta();
        return false;
    }
    // The copy was made with this account's mode and group; the accounts
    // that share the old file must keep their access.
    if (!ficheros::modoDe(puente, ruta)) {
        descarta();
        return fallaCompacta(error, QStringLiteral("No se pudieron dar a la copia compactada los permisos de %1").arg(nombre));
    }
    // rename() replaces the old file in one step.
    if (std::rename(QFile::encodeName(puente).constData(), QFile::encodeName(ruta).constData()) != 0) {
        descarta();
        return fallaCompacta(error, QStringLiteral("No se pudo sustituir %1 por su copia compactada").arg(nombre));
    }
    sincroniza(carpeta);
    base.cierra();
    QCoreApplication::processEvents();
    return true;
}

void Compacta_Bases() {
    QCoreApplication::processEvents();
    const QStringList nombres = {QStringLiteral("Ventas.mdb"), QStringLiteral("CPostal.mdb"),
                                 QStringLiteral("Aparatos.mdb"), nombreBaseAno(anoActual())};
    QStringList fallos;
    for (const QString& n : nombres) {
        if (!existeEnDatos(n))
            continue;  // nothing to compact, nothing to lose
        QString error;
        if (!Compacta_Base(n, &error))
            fallos.append(n + QStringLiteral(": ") + error);
        QCoreApplication::processEvents();
    }
    if (fallos.isEmpty())
        ui::dialogos().mensaje(QString::fromUtf8(kCompactadasConExito), ui::Icono::Informacion);
    else
        ui::dialogos().mensaje(QStringLiteral("No se pudieron compactar estas bases de datos, que quedan como "
                                              "estaban:\n") +
                                   fallos.join(u'\n'),
                               ui::Icono::Error);
}

}  // namespace Basico
