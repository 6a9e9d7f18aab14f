/*
 * Turns stored Windows file names into POSIX paths under the data folder, which comes from
 * Ruta_Servidor. Names that are already full are not joined to that folder; the rest go through
 * unirADatos. The overloads taking a non-const reference may shorten the caller's string, while
 * the const ones work on a copy.
 */
#include "core/rutas.h"

#include "core/ConfGralEstado.h"
#include "platform/files/ficheros.h"
#include "platform/files/rutas.h"
#include "platform/vb/numeros.h"

#include <QFile>
#include <QStringList>

namespace Basico {

namespace {

// A stored Windows path ("X:\...") is full; its POSIX form drops the drive.
bool tieneUnidadYBarra(const QString& nombre) {
    return nombre.contains(QStringLiteral(":\\"));
}

// Without its last slash the root folder becomes an empty text, so a join gives "/x" and not
// "//x"; carpetaDatos turns the empty text back into "/".
QString carpetaDatosSinBarra() {
    QString carpeta = ficheros::aPosix(confGralEstado().Ruta_Servidor());
    if (carpeta.endsWith(u'/'))
        carpeta.chop(1);
    return carpeta;
}

// Steps shared by both resolvers once the name is known not to be full.
QString unirADatos(QString& nombre) {
    // With the folder "/srv/datos", "\sub\a.ini" leaves "sub\a.ini" in the caller's string and
    // gives "/srv/datos/sub/a.ini". Only one leading backslash is removed.
    const QString carpeta = carpetaDatosSinBarra();
    if (nombre.startsWith(u'\\'))
        nombre.remove(0, 1);
    QString posix = nombre;
    posix.replace(u'\\', u'/');
    return carpeta + u'/' + posix;
}

}  // namespace

QString Ruta_Fichero(QString& nombre) {
    if (tieneUnidadYBarra(nombre))
        return ficheros::aPosix(nombre);
    if (nombre.startsWith(u'/'))
        return nombre;
    return unirADatos(nombre);
}

QString Ruta_Fichero(const QString& nombre) {
    QString copia = nombre;
    return Ruta_Fichero(copia);
}

QString Ruta_Fichero_Local(QString& nombre) {
    if (Abre_En_Local())
        return nombre;
    // A colon anywhere is enough here, where Ruta_Fichero asks for ":\", and such a name goes back
    // without conversion to POSIX form.
    if (nombre.contains(u':') || nombre.startsWith(u'/'))
        return nombre;
    if (Es_Puerto(nombre))
        return nombre;
    return unirADatos(nombre);
}

QString Ruta_Fichero_Local(const QString& nombre) {
    QString copia = nombre;
    return Ruta_Fichero_Local(copia);
}

// The file is opened again on each call, and one that cannot be opened counts as no.
bool Abre_En_Local() {
    const QString ruta = ficheros::buscaNombre(QStringLiteral("Abre_En_Local.ini"));
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray primera = f.readLine();
    QString linea = ficheros::decodifica(primera);
    while (linea.endsWith(u'\n') || linea.endsWith(u'\r'))
        linea.chop(1);
    return vb::Val(linea.trimmed()) == 1.0;
}

bool Es_Puerto(const QString& nombre) {
    static const QStringList puertos = {
        QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3"),
        QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
        QStringLiteral("COM4"), QStringLiteral("COM5"), QStringLiteral("COM6")};
    return puertos.contains(nombre.toUpper());
}

QString carpetaDatos() {
    const QString carpeta = carpetaDatosSinBarra();
    return carpeta.isEmpty() ? QStringLiteral("/") : carpeta;
}

QString rutaExistente(const QString& nombre) {
    return ficheros::buscaNombre(Ruta_Fichero(nombre));
}

bool existeEnDatos(const QString& nombre) {
    return ficheros::existe(Ruta_Fichero(nombre));
}

}  // namespace Basico
