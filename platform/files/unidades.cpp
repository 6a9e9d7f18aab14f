/*
 * Finds the mounted volumes that stand in for drives, tells which one holds a folder, and lists
 * folders and files for the choosers. Folders are brought to one clean form first, so that plain
 * text comparison can match them to a drive. The folder last used on each drive sits in one table
 * shared by the whole process, keyed by the drive's clean path.
 */
#include "platform/files/unidades.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStorageInfo>

namespace unidades {

namespace {

// Built at the first call and kept for the run; the values are clean folder paths.
QHash<QString, QString>& recordadas() {
    static QHash<QString, QString> r;
    return r;
}

QString limpia(const QString& carpeta) {
    // Cleaning drops a trailing "/" and resolves "..", which the prefix tests below rely on.
    QString c = QDir::cleanPath(QDir::fromNativeSeparators(carpeta));
    return c.isEmpty() ? QStringLiteral("/") : c;
}

bool contiene(const QString& unidad, const QString& carpeta) {
    if (unidad == QStringLiteral("/"))
        return carpeta.startsWith(u'/');
    // The added "/" keeps "/media/usb" from holding "/media/usb2/a".
    return carpeta == unidad || carpeta.startsWith(unidad + u'/');
}

// Mount points of the system itself, which are no place for a user's file.
bool esDelSistema(const QString& raiz) {
    static const QStringList prefijos = {QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/dev"),
                                         QStringLiteral("/boot"), QStringLiteral("/snap"), QStringLiteral("/etc")};
    for (const QString& p : prefijos)
        if (raiz == p || raiz.startsWith(p + u'/'))
            return true;
    return raiz.startsWith(QStringLiteral("/run/")) && !raiz.startsWith(QStringLiteral("/run/media/"));
}

}  // namespace

QStringList lista() {
    QStringList r;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        const QString raiz = limpia(v.rootPath());
        if (!v.isValid() || !v.isReady() || raiz == QStringLiteral("/") || esDelSistema(raiz))
            continue;
        // One mount point can be reported more than once.
        if (!r.contains(raiz))
            r.append(raiz);
    }
    // Sorted before "/" goes in front, so the root stays first whatever the names.
    r.sort(Qt::CaseInsensitive);
    r.prepend(QStringLiteral("/"));
    return r;
}

QString de(const QString& carpeta, const QStringList& todas) {
    const QString c = limpia(carpeta);
    // "/" is the answer when no volume holds the folder; otherwise the longest wins, so
    // "/media/usb/a" belongs to "/media/usb" and not to "/".
    QString mejor = QStringLiteral("/");
    for (const QString& u : todas)
        if (contiene(u, c) && u.size() > mejor.size())
            mejor = u;
    return mejor;
}

QString actual() { return de(QDir::currentPath()); }

QString carpetaActual(const QString& unidad) {
    const QString u = limpia(unidad);
    const QString r = recordadas().value(u);
    // A remembered folder that has since been deleted or unmounted is passed over.
    if (!r.isEmpty() && QFileInfo(r).isDir())
        return r;
    const QString cwd = limpia(QDir::currentPath());
    if (de(cwd) == u)
        return cwd;
    return u;
}

void fijaCarpetaActual(const QString& carpeta) {
    const QString c = limpia(carpeta);
    recordadas().insert(de(c), c);
}

void olvida() { recordadas().clear(); }

QString uneFichero(const QString& carpeta, const QString& nombre) {
    QString r = carpeta + u'/' + nombre;
    // One pass turns "///" into "//", hence the loop.
    while (r.contains(QStringLiteral("//")))
        r.replace(QStringLiteral("//"), QStringLiteral("/"));
    return r;
}

QList<Carpeta> carpetasDe(const QString& carpeta, const QStringList& todas) {
    const QString c = limpia(carpeta);
    const QString unidad = de(c, todas);
    QList<Carpeta> r;
    r.append({unidad, unidad, 0, true});
    QString camino = unidad;
    const QString resto = c.mid(unidad.size());
    for (const QString& parte : resto.split(u'/', Qt::SkipEmptyParts)) {
        camino = uneFichero(camino, parte);
        // The level is the count of entries before it: for "/media/usb/a/b" on "/media/usb", a
        // gets 1, b gets 2 and the subfolders 3.
        r.append({camino, parte, int(r.size()), true});
    }
    const int nivel = int(r.size());
    const QStringList hijas =
        QDir(c).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& h : hijas)
        r.append({uneFichero(c, h), h, nivel, false});
    return r;
}

QStringList ficherosDe(const QString& carpeta, const QString& patron) {
    QStringList patrones;
    for (const QString& p : patron.split(u';', Qt::SkipEmptyParts))
        if (!p.trimmed().isEmpty())
            patrones << p.trimmed();
    // A pattern of only blanks and ";" also means every file.
    if (patrones.isEmpty())
        patrones << QStringLiteral("*");
    return QDir(limpia(carpeta)).entryList(patrones, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

}  // namespace unidades
