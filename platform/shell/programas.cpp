/*
 * Checks what is to be started or opened, then hands it to the launcher in force, which does the
 * work. Starts by bare name become a path in the program folder and go through the same checks as
 * absolute ones. Documents and addresses are sorted by their text and end up as a QUrl. A refusal
 * here returns false before the launcher is called, with the reason written if the caller gave
 * somewhere to put it.
 */
#include "platform/shell/programas.h"

#include "platform/shell/lanzador.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace shell {

namespace {

void informa(QString* error, const QString& texto) {
    if (error)
        *error = texto;
}

// The path with ".", ".." and links resolved as far as it exists.
QString resuelta(const QString& ruta) {
    QFileInfo info(ruta);
    // Qt gives an empty canonical path for a file that does not exist, which leads to the parent
    // step below.
    const QString canonica = info.canonicalFilePath();
    if (!canonica.isEmpty())
        return canonica;
    // A path that does not exist yet: resolve the part that does.
    const QString padre = info.absolutePath();
    // The root is its own parent, which ends the recursion. With /a/l linking to /b and no x in
    // it, /a/l/x/y resolves to /b/x/y.
    if (padre != info.absoluteFilePath()) {
        const QString padreResuelto = resuelta(padre);
        return QDir::cleanPath(padreResuelto + QLatin1Char('/') + info.fileName());
    }
    return QDir::cleanPath(info.absoluteFilePath());
}

}  // namespace

QString carpetaPrograma() { return QCoreApplication::applicationDirPath(); }

QString rutaEnCarpetaPrograma(const QString& nombre) { return QDir(carpetaPrograma()).filePath(nombre); }

bool estaDentroDe(const QString& ruta, const QString& carpeta) {
    if (ruta.isEmpty() || carpeta.isEmpty())
        return false;
    const QString r = resuelta(ruta);
    QString c = resuelta(carpeta);
    if (r == c)
        return true;
    // The closing slash keeps /opt/app2 from counting as inside /opt/app; the root already ends in
    // one.
    if (!c.endsWith(QLatin1Char('/')))
        c += QLatin1Char('/');
    return r.startsWith(c);
}

bool arrancaPrograma(const QString& programa, const QStringList& argumentos, QString* error,
                     const QString& carpetaTrabajo) {
    const QFileInfo info(programa);
    if (programa.isEmpty() || !QDir::isAbsolutePath(programa)) {
        informa(error, QStringLiteral("El programa ha de darse con su ruta completa: \"%1\".").arg(programa));
        return false;
    }
    if (!info.exists()) {
        informa(error, QStringLiteral("No existe el programa %1.").arg(programa));
        return false;
    }
    if (!info.isFile() || !info.isExecutable()) {
        informa(error, QStringLiteral("%1 no es un programa que pueda ejecutarse.").arg(programa));
        return false;
    }
    return lanzador().arranca(Orden{QDir::cleanPath(programa), argumentos, carpetaTrabajo}, error);
}

bool arrancaDeCarpetaPrograma(const QString& nombre, const QStringList& argumentos, QString* error) {
    // QDir::filePath returns an absolute name unchanged and ".." would climb out, so separators
    // and dot names are refused before the path is built.
    if (nombre.isEmpty() || nombre.contains(QLatin1Char('/')) || nombre.contains(QLatin1Char('\\')) ||
        nombre == QLatin1String(".") || nombre == QLatin1String("..")) {
        informa(error, QStringLiteral("Nombre de programa no válido: \"%1\".").arg(nombre));
        return false;
    }
    return arrancaPrograma(rutaEnCarpetaPrograma(nombre), argumentos, error);
}

bool abreDocumento(const QString& documento, QString* error) {
    const QString texto = documento.trimmed();
    if (texto.isEmpty()) {
        informa(error, QStringLiteral("No se indicó qué abrir."));
        return false;
    }
    // A scheme of two letters or more: a one-letter one would be a drive.
    static const QRegularExpression esquema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    QUrl direccion;
    if (texto.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) {
        direccion = QUrl(QStringLiteral("http://") + texto, QUrl::TolerantMode);
    } else if (esquema.match(texto).hasMatch() && !texto.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        direccion = QUrl(texto, QUrl::TolerantMode);
    } else {
        const QString ruta = texto.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)
                                 ? QUrl(texto).toLocalFile()
                                 : QFileInfo(texto).absoluteFilePath();
        if (!QFileInfo::exists(ruta)) {
            informa(error, QStringLiteral("No existe el documento %1.").arg(ruta));
            return false;
        }
        // Built from a path, not parsed as an address, so a "#" or "?" in a file name stays part
        // of the name.
        direccion = QUrl::fromLocalFile(ruta);
    }
    if (!direccion.isValid()) {
        informa(error, QStringLiteral("La dirección %1 no es válida.").arg(texto));
        return false;
    }
    return lanzador().abre(direccion, error);
}

}  // namespace shell
