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
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <dirent.h>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <time.h>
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

std::atomic<quint64> g_lecturas{0};

// Each entry of a folder but "." and "..", its name in the bytes the folder
// holds, unsorted and without a stat of each (a shared folder may hold
// thousands of other files); false when it cannot be listed.
// The listings of the action in course on this thread (UnaLecturaPorAccion),
// by the folder's identity.
struct LecturasAccion {
    int abiertas = 0;
    std::map<std::pair<dev_t, ino_t>, std::vector<std::string>> porCarpeta;
};
thread_local LecturasAccion t_accion;

template <typename Cada>
bool recorreCarpeta(const QString& carpeta, Cada cada) {
    const QByteArray ruta = QFile::encodeName(carpeta);
    std::vector<std::string>* guardada = nullptr;
    if (t_accion.abiertas > 0) {
        struct stat info {};
        if (::stat(ruta.constData(), &info) == 0) {
            const auto clave = std::make_pair(info.st_dev, info.st_ino);
            if (const auto it = t_accion.porCarpeta.find(clave); it != t_accion.porCarpeta.end()) {
                for (const std::string& nombre : it->second)
                    cada(std::string_view(nombre));
                return true;
            }
            guardada = &t_accion.porCarpeta[clave];
        }
    }
    DIR* d = ::opendir(ruta.constData());
    if (!d) {
        if (guardada)
            std::erase_if(t_accion.porCarpeta, [guardada](const auto& par) { return &par.second == guardada; });
        return false;
    }
    ++g_lecturas;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view nombre(e->d_name);
        if (nombre != "." && nombre != "..") {
            if (guardada)
                guardada->emplace_back(nombre);
            cada(nombre);
        }
    }
    ::closedir(d);
    return true;
}

QString nombreDe(std::string_view n) {
    return QFile::decodeName(QByteArray(n.data(), qsizetype(n.size())));
}

bool esAscii(std::string_view n) {
    for (const char c : n)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// ASCII letters compared as pliegaNombre folds them.
bool igualesSinMayusculas(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    const auto baja = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (baja(a[i]) != baja(b[i]))
            return false;
    return true;
}

// The entry of `carpeta` whose name equals `nombre` case aside (the first
// in name order among several), or "". One pass over the folder, which
// folds only the names that are not plain ASCII: a shared folder may hold
// thousands of other files.
QString buscaEnCarpeta(const QString& carpeta, const QString& nombre) {
    const QString plegado = pliegaNombre(nombre);
    const QByteArray codificado = QFile::encodeName(nombre);
    const bool buscadoAscii = esAscii(std::string_view(codificado.constData(), size_t(codificado.size())));
    QString mejor;
    (void)recorreCarpeta(carpeta, [&](std::string_view n) {
        if (buscadoAscii && esAscii(n)) {
            if (!igualesSinMayusculas(n, std::string_view(codificado.constData(), size_t(codificado.size()))))
                return;
        } else if (pliegaNombre(nombreDe(n)) != plegado) {
            return;
        }
        const QString hallado = nombreDe(n);
        if (mejor.isEmpty() || hallado < mejor)
            mejor = hallado;  // the first in name order
    });
    return mejor;
}

// What buscaEnCarpeta found in a folder, kept with the folder's identity
// and modification time: an entry made, removed or renamed in a folder
// changes that time, so an answer is used again only while the time is the
// same (another station's new or removed file is seen at the next lookup),
// and only when the folder had last changed before the clock tick the
// answer was found in (a change in that same tick could carry the same
// time).
struct Hallados {
    dev_t dispositivo = 0;
    ino_t nodo = 0;
    timespec cambio{};
    bool fiable = false;
    QHash<QString, QString> porNombre;  // folded name asked -> entry or ""
};

QMutex g_cerrojoHallados;
QHash<QString, Hallados> g_hallados;  // a few folders, a few names each
constexpr qsizetype kMaximoCarpetas = 16;
constexpr qsizetype kMaximoNombres = 256;

bool antes(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

QString entradaParecida(const QString& carpeta, const QString& nombre) {
    const QString clave = QFileInfo(carpeta).absoluteFilePath();
    struct stat info {};
    if (::stat(QFile::encodeName(clave).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return QString();
    const QString plegado = pliegaNombre(nombre);
    {
        const QMutexLocker cerrojo(&g_cerrojoHallados);
        const auto it = g_hallados.constFind(clave);
        if (it != g_hallados.cend() && it->fiable && it->dispositivo == info.st_dev && it->nodo == info.st_ino &&
            it->cambio.tv_sec == info.st_mtim.tv_sec && it->cambio.tv_nsec == info.st_mtim.tv_nsec) {
            const auto hallado = it->porNombre.constFind(plegado);
            if (hallado != it->porNombre.cend())
                return *hallado;
        }
    }
    // The coarse clock is the one file times are taken from.
    timespec inicio{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &inicio);
    const QString hallado = buscaEnCarpeta(clave, nombre);
    // An answer from the listing an action took earlier may be older than
    // the folder's time: it serves that action only.
    if (t_accion.abiertas > 0)
        return hallado;
    const QMutexLocker cerrojo(&g_cerrojoHallados);
    Hallados& h = g_hallados[clave];
    if (!h.fiable || h.dispositivo != info.st_dev || h.nodo != info.st_ino || h.cambio.tv_sec != info.st_mtim.tv_sec ||
        h.cambio.tv_nsec != info.st_mtim.tv_nsec || h.porNombre.size() >= kMaximoNombres)
        h = Hallados{info.st_dev, info.st_ino, info.st_mtim, antes(info.st_mtim, inicio), {}};
    h.porNombre.insert(plegado, hallado);
    if (g_hallados.size() > kMaximoCarpetas)
        g_hallados.clear();
    return hallado;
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

namespace {

// `sincroniza`: the scratch file is on disk before it takes the old one's
// place; without it a power cut may leave the file empty or torn.
bool reemplazaCon(const QString& destino, const std::function<bool(QFile&)>& escribe, QString* error,
                  const QString& plantilla, bool sincroniza) {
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
    if (!temporal.flush() || (sincroniza && ::fsync(temporal.handle()) != 0))
        return falla(QStringLiteral("No se pudo escribir en %1 (%2).").arg(carpeta, temporal.errorString()));
    if (!modoPara(temporal.fileName(), info.absoluteFilePath()))
        return falla(QStringLiteral("No se pudieron dar los permisos de %1.").arg(destino));
    temporal.close();
    if (std::rename(QFile::encodeName(temporal.fileName()).constData(),
                    QFile::encodeName(info.absoluteFilePath()).constData()) != 0)
        return falla(QStringLiteral("No se pudo sustituir %1.").arg(destino));
    temporal.setAutoRemove(false);  // its name is gone
    olvidaLectura(carpeta);
    return true;
}

}  // namespace

bool reemplaza(const QString& destino, const std::function<bool(QFile&)>& escribe, QString* error,
               const QString& plantilla) {
    return reemplazaCon(destino, escribe, error, plantilla, true);
}

QStringList nombresEn(const QString& carpeta, const std::function<bool(std::string_view)>& quiza) {
    QHash<QString, QString> porPlegado;
    (void)recorreCarpeta(carpeta, [&porPlegado, &quiza](std::string_view n) {
        if (quiza && !quiza(n))
            return;
        const QString nombre = nombreDe(n);
        const auto sitio = porPlegado.find(pliegaNombre(nombre));
        if (sitio == porPlegado.end())
            porPlegado.insert(pliegaNombre(nombre), nombre);
        else if (nombre < *sitio)
            *sitio = nombre;  // the first in name order
    });
    QStringList nombres = porPlegado.values();
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

quint64 lecturasDeCarpetas() { return g_lecturas.load(); }

UnaLecturaPorAccion::UnaLecturaPorAccion() {
    ++t_accion.abiertas;
}

UnaLecturaPorAccion::~UnaLecturaPorAccion() {
    if (--t_accion.abiertas == 0)
        t_accion.porCarpeta.clear();
}

void olvidaLectura(const QString& carpeta) {
    struct stat info {};
    if (t_accion.abiertas > 0 && ::stat(QFile::encodeName(carpeta).constData(), &info) == 0)
        t_accion.porCarpeta.erase(std::make_pair(info.st_dev, info.st_ino));
}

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
    return QFileInfo(real).isFile() && QFile::remove(real);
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
    return QFile::rename(desde, hasta);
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
        return falla(lista[i].destino, motivo);
    }
    limpia();
    return true;
}

bool escribeAtomico(const QString& ruta, const QByteArray& datos, Disco disco) {
    if (ruta.isEmpty())
        return false;
    return reemplazaCon(buscaNombre(ruta), [&datos](QFile& f) { return f.write(datos) == datos.size(); }, nullptr,
                        QString(), disco == Disco::Espera);
}

bool escribeTexto(const QString& ruta, const QString& texto) {
    return escribeAtomico(ruta, texto.toUtf8());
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
