#include "platform/files/ficheros.h"

#include "platform/files/rutas.h"
#include "platform/vb/ansi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <dirent.h>
#include <functional>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace ficheros {

QString pliegaNombre(const QString& nombre) {
    // Most names are plain ASCII, already in NFC: skip the normalisation.
    for (QChar c : nombre)
        if (c.unicode() >= 0x80)
            return nombre.normalized(QString::NormalizationForm_C).toCaseFolded();
    return nombre.toLower();
}

namespace {

// What a folder held when it was last listed: its entries by their name
// folded (NFC, case folded), the first in name order for each, and the
// folder's identity and change time then. A lookup of a name the folder
// lacks answers from here instead of listing the folder again. Any entry
// made, removed or renamed in the folder changes its time; then its names
// are read again, bytes only, and only when they differ from the kept
// ones is the listing built anew. The files SQLite makes and removes in
// every transaction (a database's "-journal", "-wal", "-shm" and "-mj..."
// super-journal) are left out: a save's own journal changes the folder's
// time but not what the listing holds, while a file another station adds
// or removes does change it.
//
// On a local file system the folder is also watched (inotify): while no
// name but a transaction's own file has come or gone, the listing stands
// without looking at the folder at all, so a name the folder lacks stays
// known as missing until the folder gains a name. A shared folder on
// another machine tells no one of its changes: there the time decides.
struct Listado {
    dev_t dispositivo = 0;
    ino_t nodo = 0;
    qint64 segundos = 0;
    qint64 nanos = 0;
    quint64 huella = 0;  // of the names kept, in any order
    QHash<QString, QString> entradas;
    quint64 generacion = 0;  // a number no other listing had
    int vigia = -1;          // the folder's inotify watch, -1 when none
    bool sucio = false;      // the watch saw a name come or go
    QStringList ordenados;   // entradas' names in name order, made when first asked
};

bool terminaEn(std::string_view nombre, std::string_view final) {
    return nombre.size() > final.size() && nombre.substr(nombre.size() - final.size()) == final;
}

// A transaction's own file beside a database (see Listado).
bool esDeTransaccion(std::string_view n) {
    if (terminaEn(n, "-journal") || terminaEn(n, "-wal") || terminaEn(n, "-shm"))
        return true;
    // The super-journal of a transaction over several files: "<database>-mj"
    // and 9 hexadecimal digits as SQLite names it (6 random, a 9, 2 random);
    // 8 are taken as well.
    for (const size_t digitos : {size_t(9), size_t(8)}) {
        if (n.size() <= digitos + 3 || n.substr(n.size() - digitos - 3, 3) != "-mj")
            continue;
        bool hex = true;
        for (char c : n.substr(n.size() - digitos))
            hex = hex && std::isxdigit(static_cast<unsigned char>(c));
        if (hex)
            return true;
    }
    return false;
}

quint64 mezcla(quint64 x) {
    // splitmix64's finaliser: every bit of the name's hash reaches the sum.
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// The folder's names (those a listing keeps), one after another each ended
// by a zero byte, and their fingerprint; false when it cannot be read.
bool leeNombres(const QByteArray& carpeta, std::string* nombres, quint64* huella) {
    DIR* d = ::opendir(carpeta.constData());
    if (!d)
        return false;
    quint64 suma = 0, mezclados = 0, n = 0;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view nombre(e->d_name);
        if (nombre == "." || nombre == ".." || esDeTransaccion(nombre))
            continue;
        const quint64 h = std::hash<std::string_view>{}(nombre);
        suma += mezcla(h);
        mezclados ^= mezcla(h ^ 0x9e3779b97f4a7c15ULL);
        ++n;
        nombres->append(nombre);
        nombres->push_back('\0');
    }
    ::closedir(d);
    *huella = suma ^ (mezclados << 1) ^ mezcla(n);
    return true;
}

QMutex& cerrojoListados() {
    static QMutex m;
    return m;
}

QHash<QString, Listado>& listados() {
    static QHash<QString, Listado> l;
    return l;
}

std::atomic<quint64> g_generaciones{0};
std::atomic<quint64> g_lecturas{0};

// File systems whose folders may change on another machine: inotify hears
// nothing of those changes.
bool esRemoto(const QByteArray& ruta) {
    struct statfs fs {};
    if (::statfs(ruta.constData(), &fs) != 0)
        return true;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x6969UL:      // NFS
    case 0x517BUL:      // SMB
    case 0xFF534D42UL:  // CIFS
    case 0xFE534D42UL:  // SMB2
    case 0x65735546UL:  // FUSE
    case 0x01021997UL:  // 9P
    case 0x00C36400UL:  // Ceph
    case 0x73757245UL:  // Coda
    case 0x5346414FUL:  // AFS
    case 0x47504653UL:  // GPFS
    case 0x0BD00BD0UL:  // Lustre
        return true;
    default:
        return false;
    }
}

// The process's one inotify descriptor, -1 when there is none.
int inotify() {
    static const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    return fd;
}

// What the watches heard since the last call: the listing of each watched
// folder where a name (not a transaction's file) came or went is marked;
// a lost watch drops its listing. Call with cerrojoListados() held.
void leeAvisos() {
    const int fd = inotify();
    if (fd < 0)
        return;
    alignas(inotify_event) char avisos[8192];
    for (;;) {
        const ssize_t n = ::read(fd, avisos, sizeof avisos);
        if (n <= 0)
            return;
        for (ssize_t i = 0; i < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(avisos + i);
            i += ssize_t(sizeof(inotify_event) + e->len);
            const bool desbordado = (e->mask & IN_Q_OVERFLOW) != 0;
            const bool perdido = (e->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) != 0;
            if (!desbordado && !perdido && e->len > 0 && esDeTransaccion(std::string_view(e->name)))
                continue;
            for (auto it = listados().begin(); it != listados().end();) {
                if (desbordado || it->vigia == e->wd) {
                    if (perdido)
                        it->vigia = -1;
                    it->sucio = true;
                }
                ++it;
            }
        }
    }
}

// The listing of `carpeta` brought up to date, or nullptr when it is no
// folder. Call with cerrojoListados() held.
const Listado* listadoAlDia(const QString& carpeta) {
    const QString clave = QFileInfo(carpeta).absoluteFilePath();
    const QByteArray ruta = QFile::encodeName(clave);
    struct stat info {};
    if (::stat(ruta.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return nullptr;
    QHash<QString, Listado>& todos = listados();
    leeAvisos();
    auto it = todos.find(clave);
    const bool mismo = it != todos.end() && it->dispositivo == info.st_dev && it->nodo == info.st_ino;
    if (mismo && it->vigia >= 0 && !it->sucio)
        return &*it;  // watched, and no name came or went
    if (mismo && it->vigia < 0 && it->segundos == qint64(info.st_mtim.tv_sec) &&
        it->nanos == qint64(info.st_mtim.tv_nsec))
        return &*it;
    // Watched before it is read: a change while it is read is heard.
    int vigia = -1;
    if (inotify() >= 0 && !esRemoto(ruta))
        vigia = ::inotify_add_watch(inotify(), ruta.constData(),
                                    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                                        IN_MOVE_SELF | IN_ONLYDIR);
    // The names alone, straight from the folder (no sort, no stat of each
    // entry): a shared folder may hold thousands of other files.
    std::string nombres;
    quint64 huella = 0;
    const bool leido = leeNombres(ruta, &nombres, &huella);
    ++g_lecturas;
    if (mismo && leido && it->huella == huella) {
        it->segundos = qint64(info.st_mtim.tv_sec);
        it->nanos = qint64(info.st_mtim.tv_nsec);
        it->vigia = vigia;
        it->sucio = false;
        return &*it;
    }
    Listado l{info.st_dev, info.st_ino, qint64(info.st_mtim.tv_sec), qint64(info.st_mtim.tv_nsec), huella, {},
              ++g_generaciones, vigia, false, {}};
    for (size_t i = 0; leido && i < nombres.size();) {
        const size_t fin = nombres.find('\0', i);
        const QString n = QFile::decodeName(QByteArray(nombres.data() + i, qsizetype(fin - i)));
        i = fin + 1;
        const QString k = pliegaNombre(n);
        const auto sitio = l.entradas.find(k);
        if (sitio == l.entradas.end())
            l.entradas.insert(k, n);
        else if (n < *sitio)
            *sitio = n;  // the first in name order
    }
    if (!leido) {
        l.segundos = -1;  // read again next time
        l.sucio = true;
    }
    if (todos.size() >= 64)
        todos.clear();
    return &*todos.insert(clave, std::move(l));
}

// The entry of `carpeta` whose name equals `nombre` case aside, or "".
QString entradaParecida(const QString& carpeta, const QString& nombre) {
    const QMutexLocker cerrojo(&cerrojoListados());
    const Listado* l = listadoAlDia(carpeta);
    return l ? l->entradas.value(pliegaNombre(nombre)) : QString();
}

// Our own change to a folder drops its listing at once, whatever its time
// says (a coarse clock may not have moved).
void olvidaListado(const QString& ruta) {
    const QString carpeta = QFileInfo(ruta).absolutePath();
    const QMutexLocker cerrojo(&cerrojoListados());
    listados().remove(carpeta);
}

bool mismoFichero(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

QString cambiaUltimo(const QString& ruta, const QString& nombre) {
    const qsizetype barra = ruta.lastIndexOf(u'/');
    return barra < 0 ? nombre : ruta.left(barra + 1) + nombre;
}

QString ultimo(const QString& ruta) {
    const qsizetype barra = ruta.lastIndexOf(u'/');
    return barra < 0 ? ruta : ruta.mid(barra + 1);
}

// The process umask. Linux shows it in /proc; asking umask() means setting
// it for a moment, which another thread could see.
mode_t umaskActual() {
    QFile estado(QStringLiteral("/proc/self/status"));
    if (estado.open(QIODevice::ReadOnly)) {
        for (const QByteArray& linea : estado.readAll().split('\n'))
            if (linea.startsWith("Umask:")) {
                bool ok = false;
                const uint valor = linea.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return static_cast<mode_t>(valor & 0777);
            }
    }
    const mode_t mascara = ::umask(022);
    ::umask(mascara);
    return mascara;
}

}  // namespace

bool modoNuevo(const QString& ruta) {
    return !ruta.isEmpty() && ::chmod(QFile::encodeName(ruta).constData(), 0666 & ~umaskActual()) == 0;
}

bool modoDe(const QString& ruta, const QString& modelo) {
    const QByteArray nombre = QFile::encodeName(ruta);
    struct stat deModelo {}, actual {};
    if (ruta.isEmpty() || modelo.isEmpty() || ::stat(QFile::encodeName(modelo).constData(), &deModelo) != 0 ||
        ::stat(nombre.constData(), &actual) != 0)
        return false;
    // The group first: chown may clear the set-group-id bit that chmod then
    // gives back.
    if (actual.st_gid != deModelo.st_gid && ::chown(nombre.constData(), static_cast<uid_t>(-1), deModelo.st_gid) != 0)
        return false;
    return ::chmod(nombre.constData(), deModelo.st_mode & 07777) == 0;
}

bool modoPara(const QString& ruta, const QString& destino) {
    return QFileInfo::exists(destino) ? modoDe(ruta, destino) : modoNuevo(ruta);
}

bool reemplaza(const QString& destino, const std::function<bool(QFile&)>& escribe, QString* error,
               const QString& plantilla) {
    auto falla = [error](const QString& texto) {
        if (error && error->isEmpty())
            *error = texto;
        return false;
    };
    const QFileInfo info(destino);
    if (info.exists() && !info.isWritable())
        return falla(QStringLiteral("No se puede escribir en %1.").arg(destino));  // a read-only file stays so
    const QString carpeta = info.absolutePath();
    QTemporaryFile temporal(QDir(carpeta).filePath(
        plantilla.isEmpty() ? QStringLiteral(".%1.XXXXXX").arg(info.fileName()) : plantilla));
    if (!temporal.open())
        return falla(QStringLiteral("No se puede crear un fichero en %1 (%2).").arg(carpeta, temporal.errorString()));
    if (!escribe(temporal))
        return falla(QStringLiteral("No se pudo escribir %1.").arg(destino));
    // On disk before it can take the old file's place.
    if (!temporal.flush() || ::fsync(temporal.handle()) != 0)
        return falla(QStringLiteral("No se pudo escribir en %1 (%2).").arg(carpeta, temporal.errorString()));
    if (!modoPara(temporal.fileName(), info.absoluteFilePath()))
        return falla(QStringLiteral("No se pudieron dar los permisos de %1.").arg(destino));
    temporal.close();
    if (std::rename(QFile::encodeName(temporal.fileName()).constData(),
                    QFile::encodeName(info.absoluteFilePath()).constData()) != 0)
        return falla(QStringLiteral("No se pudo sustituir %1.").arg(destino));
    temporal.setAutoRemove(false);  // its name is gone
    olvidaListado(info.absoluteFilePath());
    return true;
}

QStringList nombresEn(const QString& carpeta, quint64* generacion) {
    const QMutexLocker cerrojo(&cerrojoListados());
    Listado* l = const_cast<Listado*>(listadoAlDia(carpeta));
    if (generacion)
        *generacion = l ? l->generacion : 0;
    if (!l)
        return {};
    // Sorted once per listing; every caller after that shares it.
    if (l->ordenados.isEmpty() && !l->entradas.isEmpty()) {
        l->ordenados.reserve(l->entradas.size());
        for (const QString& n : l->entradas)
            l->ordenados.append(n);
        std::sort(l->ordenados.begin(), l->ordenados.end());
    }
    return l->ordenados;
}

quint64 lecturasDeCarpetas() { return g_lecturas.load(); }

QString buscaNombre(const QString& ruta) {
    if (ruta.isEmpty() || QFileInfo::exists(ruta))
        return ruta;
    // Most often only the last name differs (or is missing) in a folder
    // written as it is: one look in that folder's listing.
    if (const qsizetype barra = ruta.lastIndexOf(u'/'); barra > 0 && barra + 1 < ruta.size()) {
        const QString carpeta = ruta.left(barra);
        const QString nombre = ruta.mid(barra + 1);
        if (nombre != u"." && nombre != u".." && QFileInfo(carpeta).isDir()) {
            const QString hallada = entradaParecida(carpeta, nombre);
            return hallada.isEmpty() ? ruta : carpeta + u'/' + hallada;
        }
    }
    const QStringList partes = ruta.split(u'/');
    QString actual = ruta.startsWith(u'/') ? QStringLiteral("/") : QString();
    bool perdido = false;  // past the first component that matches nothing
    bool primera = true;
    for (const QString& parte : partes) {
        if (parte.isEmpty())
            continue;
        const QString base = actual;
        QString candidato = base.isEmpty() ? parte : (base.endsWith(u'/') ? base + parte : base + u'/' + parte);
        if (!perdido && parte != u"." && parte != u".." && !QFileInfo::exists(candidato)) {
            const QString hallada = entradaParecida(base.isEmpty() ? QStringLiteral(".") : base, parte);
            if (hallada.isEmpty())
                perdido = true;
            else
                candidato = cambiaUltimo(candidato, hallada);
        }
        actual = candidato;
        primera = false;
    }
    if (primera)
        return ruta;
    if (ruta.endsWith(u'/') && !actual.endsWith(u'/'))
        actual += u'/';
    return actual;
}

bool existe(const QString& ruta) {
    return !ruta.isEmpty() && QFileInfo(buscaNombre(ruta)).isFile();
}

bool existeCarpeta(const QString& ruta) {
    return !ruta.isEmpty() && QFileInfo(buscaNombre(ruta)).isDir();
}

bool puedeEscribirEn(const QString& carpeta, QString* motivo) {
    QTemporaryFile prueba(QDir(carpeta).filePath(QStringLiteral(".escritura-XXXXXX.tmp")));
    if (prueba.open())
        return true;  // removed when it goes out of scope
    if (motivo)
        *motivo = prueba.errorString();
    return false;
}

namespace {

// The run bits of `origen` given to `ruta` for each class of users that may
// read it.
void ejecucionDe(const QString& ruta, const QString& origen) {
    struct stat deOrigen {}, actual {};
    const QByteArray nombre = QFile::encodeName(ruta);
    if (::stat(QFile::encodeName(origen).constData(), &deOrigen) != 0 || ::stat(nombre.constData(), &actual) != 0)
        return;
    const mode_t ejecucion = deOrigen.st_mode & 0111;
    if (ejecucion == 0)
        return;
    // r is 4, x is 1 in each class.
    const mode_t leen = (actual.st_mode & 0444) >> 2;
    const mode_t nuevo = (actual.st_mode & 07777) | (ejecucion & leen);
    if (nuevo != (actual.st_mode & 07777))
        (void)::chmod(nombre.constData(), nuevo);  // the copy itself is made: a program without its bit stays data
}

}  // namespace

bool copia(const QString& origen, const QString& destino, bool sobrescribe) {
    const QString desde = buscaNombre(origen);
    if (!QFileInfo(desde).isFile())
        return false;
    const QString hasta = buscaNombre(destino);
    const QFileInfo infoHasta(hasta);
    if (infoHasta.exists()) {
        if (!sobrescribe || infoHasta.isDir() || mismoFichero(desde, hasta))
            return false;
    }
    QFile entrada(desde);
    if (!entrada.open(QIODevice::ReadOnly))
        return false;
    const bool copiado = reemplaza(hasta, [&entrada](QFile& salida) {
        while (!entrada.atEnd()) {
            const QByteArray trozo = entrada.read(1 << 20);
            if (trozo.isEmpty() && entrada.error() != QFileDevice::NoError)
                return false;
            if (salida.write(trozo) != trozo.size())
                return false;
        }
        return entrada.error() == QFileDevice::NoError;
    });
    if (copiado)
        ejecucionDe(hasta, desde);
    return copiado;
}

bool borra(const QString& ruta) {
    const QString real = buscaNombre(ruta);
    const bool borrado = QFileInfo(real).isFile() && QFile::remove(real);
    if (borrado)
        olvidaListado(real);
    return borrado;
}

bool renombra(const QString& origen, const QString& destino) {
    const QString desde = buscaNombre(origen);
    if (!QFileInfo(desde).isFile() || destino.isEmpty())
        return false;
    QString hasta = buscaNombre(destino);
    if (QFileInfo::exists(hasta)) {
        if (!mismoFichero(desde, hasta))
            return false;
        // The same file under another case: the new name as written.
        hasta = cambiaUltimo(hasta, ultimo(destino));
        if (hasta == desde)
            return true;
    }
    const bool hecho = QFile::rename(desde, hasta);
    if (hecho) {
        olvidaListado(desde);
        olvidaListado(hasta);
    }
    return hecho;
}

QStringList listaFicheros(const QString& carpeta, const QStringList& patrones) {
    const QString real = buscaNombre(carpeta.isEmpty() ? QStringLiteral(".") : carpeta);
    return QDir(real).entryList(patrones, QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
}

namespace {

// A free name beside `destino` for one of its companions (".name.que-XXXXXX"),
// made empty so that nobody else takes it.
QString nombreLibre(const QString& destino, const char* que) {
    const QFileInfo info(destino);
    QTemporaryFile t(QDir(info.absolutePath())
                         .filePath(QStringLiteral(".%1.%2-XXXXXX").arg(info.fileName(), QLatin1String(que))));
    if (!t.open())
        return QString();
    t.setAutoRemove(false);
    return t.fileName();
}

bool renombraEncima(const QString& desde, const QString& hasta) {
    return std::rename(QFile::encodeName(desde).constData(), QFile::encodeName(hasta).constData()) == 0;
}

}  // namespace

bool reemplazaVarios(const QList<Reemplazo>& lista, QString* fallido, QString* error) {
    struct Paso {
        QString destino, provisional, anterior;  // anterior: the old content kept aside ("" none)
    };
    QList<Paso> pasos;
    auto limpia = [&pasos] {
        for (const Paso& p : pasos)
            for (const QString& r : {p.provisional, p.anterior})
                if (!r.isEmpty())
                    (void)QFile::remove(r);
    };
    auto falla = [&](const QString& destino, const QString& texto) {
        limpia();
        if (fallido)
            *fallido = destino;
        if (error && error->isEmpty())
            *error = texto;
        return false;
    };
    // Every file written under its scratch name first.
    for (const Reemplazo& r : lista) {
        Paso p{QFileInfo(buscaNombre(r.destino)).absoluteFilePath(), QString(), QString()};
        p.provisional = nombreLibre(p.destino, "nuevo");
        if (p.provisional.isEmpty())
            return falla(r.destino, QStringLiteral("No se puede crear un fichero en %1.").arg(QFileInfo(p.destino).absolutePath()));
        pasos.append(p);
        if (!r.escribe(p.provisional))
            return falla(r.destino, QStringLiteral("No se pudo escribir %1.").arg(r.destino));
        if (!modoPara(p.provisional, p.destino))
            return falla(r.destino, QStringLiteral("No se pudieron dar los permisos de %1.").arg(r.destino));
        const QFileInfo viejo(p.destino);
        if (viejo.exists() && !viejo.isFile())
            return falla(r.destino, QStringLiteral("%1 no es un fichero.").arg(r.destino));
        if (viejo.exists() && !viejo.isWritable())
            return falla(r.destino, QStringLiteral("No se puede escribir en %1.").arg(r.destino));
    }
    // The old contents kept aside: a second name of the same file, so the
    // destination never goes missing; a copy where links are not allowed.
    for (Paso& p : pasos) {
        if (!QFileInfo::exists(p.destino))
            continue;
        p.anterior = nombreLibre(p.destino, "anterior");
        const QString& destino = lista[&p - pasos.data()].destino;
        if (p.anterior.isEmpty())
            return falla(destino, QStringLiteral("No se puede crear un fichero en %1.").arg(QFileInfo(p.destino).absolutePath()));
        (void)QFile::remove(p.anterior);
        if (::link(QFile::encodeName(p.destino).constData(), QFile::encodeName(p.anterior).constData()) != 0 &&
            !(QFile::copy(p.destino, p.anterior) && modoDe(p.anterior, p.destino)))
            return falla(destino, QStringLiteral("No se pudo guardar aparte %1.").arg(destino));
    }
    // Then each renamed over its destination; a failure puts back the ones
    // already renamed.
    for (qsizetype i = 0; i < pasos.size(); ++i) {
        if (renombraEncima(pasos[i].provisional, pasos[i].destino)) {
            pasos[i].provisional.clear();
            continue;
        }
        const QString motivo = QStringLiteral("No se pudo sustituir %1 (%2).").arg(pasos[i].destino, QString::fromLocal8Bit(std::strerror(errno)));
        for (qsizetype j = 0; j < i; ++j) {
            Paso& p = pasos[j];
            if (p.anterior.isEmpty())
                (void)QFile::remove(p.destino);
            else if (renombraEncima(p.anterior, p.destino))
                p.anterior.clear();
        }
        for (const Paso& p : pasos)
            olvidaListado(p.destino);
        return falla(lista[i].destino, motivo);
    }
    limpia();
    for (const Paso& p : pasos)
        olvidaListado(p.destino);
    return true;
}

bool escribeAtomico(const QString& ruta, const QByteArray& datos) {
    if (ruta.isEmpty())
        return false;
    return reemplaza(buscaNombre(ruta), [&datos](QFile& f) { return f.write(datos) == datos.size(); });
}

bool escribeTexto(const QString& ruta, const QString& texto) {
    return escribeAtomico(ruta, texto.toUtf8());
}

QStringList ilegibles(const QStringList& rutas) {
    QStringList r;
    for (const QString& ruta : rutas) {
        if (!QFileInfo::exists(buscaNombre(ruta)))
            continue;
        bool ok = false;
        (void)leeBytes(ruta, &ok);
        if (!ok)
            r.append(ruta);
    }
    return r;
}

QByteArray leeBytes(const QString& ruta, bool* ok) {
    QFile f(buscaNombre(ruta));
    const bool abierto = !ruta.isEmpty() && QFileInfo(f.fileName()).isFile() && f.open(QIODevice::ReadOnly);
    QByteArray datos;
    if (abierto)
        datos = f.readAll();
    if (ok)
        *ok = abierto && f.error() == QFileDevice::NoError;
    return datos;
}

QString leeTexto(const QString& ruta, bool* ok) {
    return decodifica(leeBytes(ruta, ok));
}

QString decodifica(const QByteArray& bytes) {
    QByteArray datos = bytes;
    if (datos.startsWith("\xEF\xBB\xBF"))
        datos.remove(0, 3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString texto = utf8.decode(datos);
    if (!utf8.hasError())
        return texto;
    return vb::desdeAnsi(datos);
}

}  // namespace ficheros
