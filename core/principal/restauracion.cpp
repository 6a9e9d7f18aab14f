#include "core/principal/restauracion.h"

#include "core/datos/copia_comprobada.h"
#include "core/datos/unidad_trabajo.h"
#include "core/principal/arranque.h"
#include "platform/db/base.h"
#include "platform/db/diagnostico.h"
#include "platform/files/ficheros.h"
#include "platform/shell/programas.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>
#include <list>
#include <vector>

namespace copiaSeguridad {

namespace {

const QStringList kProgramas = {arranque::kFicheroPrograma, QStringLiteral("vertula")};

bool fallaRestauracion(QString* error, const QString& texto) {
    if (error)
        *error = texto;
    return false;
}

QByteArray inicio(const QString& ruta, int n) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

bool esPrograma(const QString& ruta) {
    if (kProgramas.contains(QFileInfo(ruta).fileName(), Qt::CaseInsensitive))
        return true;
    if (QFileInfo(ruta).permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther))
        return true;
    const QByteArray cabeza = inicio(ruta, 4);
    return cabeza == QByteArray("\x7f" "ELF") || cabeza.startsWith("#!");
}

bool renombra(const QString& desde, const QString& hasta) {
    return std::rename(QFile::encodeName(desde).constData(), QFile::encodeName(hasta).constData()) == 0;
}

// A free scratch name beside `destino`.
QString provisionalPara(const QString& destino) {
    const QDir carpeta = QFileInfo(destino).absoluteDir();
    for (;;) {
        // Named as every checked copy: one a cut restore leaves goes at a start.
        const QString n = QString(Basico::kProvisionalCopia)
                              .replace(QStringLiteral("XXXXXX"),
                                       QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(1u << 24), 6, 16,
                                                                QLatin1Char('0')));
        if (!QFileInfo::exists(carpeta.filePath(n)))
            return carpeta.filePath(n);
    }
}

// One file to bring back.
struct Fichero {
    QString origen;
    QString relativa;
    QString destino;      // its path in the program folder, case matched
    QString provisional;  // the scratch file it is copied to first
    QString apartado;     // where the replaced file went ("" while not moved)
    bool enSuSitio = false;
};

// What the restore has changed so far, put back on every way out but success.
class Deshacer {
public:
    explicit Deshacer(std::vector<Fichero>& ficheros) : m_ficheros(ficheros) {}
    ~Deshacer() {
        if (m_hecho)
            return;
        for (auto it = m_ficheros.rbegin(); it != m_ficheros.rend(); ++it) {
            if (it->enSuSitio)
                (void)renombra(it->destino, it->provisional);  // removed below
            if (!it->apartado.isEmpty())
                (void)renombra(it->apartado, it->destino);
        }
        for (const Fichero& f : m_ficheros)
            if (!f.provisional.isEmpty())
                QFile::remove(f.provisional);
        // Folders made here, deepest first; only while empty.
        for (auto it = m_carpetas.rbegin(); it != m_carpetas.rend(); ++it)
            QDir().rmdir(*it);
    }
    Deshacer(const Deshacer&) = delete;
    Deshacer& operator=(const Deshacer&) = delete;

    // Makes the folders of `carpeta` that are missing, remembering them.
    bool creaCarpeta(const QString& carpeta) {
        QStringList faltan;
        for (QString c = QDir::cleanPath(carpeta); !QFileInfo::exists(c); c = QFileInfo(c).absolutePath())
            faltan.prepend(c);
        for (const QString& c : faltan) {
            if (!QDir().mkdir(c))
                return false;
            m_carpetas.append(c);
        }
        return true;
    }
    void hecho() { m_hecho = true; }

private:
    std::vector<Fichero>& m_ficheros;
    QStringList m_carpetas;
    bool m_hecho = false;
};

// The files of the backup to bring back, in name order.
std::vector<Fichero> aRestaurar(const QString& origen, const QString& destino) {
    QDirIterator it(origen, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList rutas;
    while (it.hasNext())
        rutas.append(it.next());
    rutas.sort();
    std::vector<Fichero> r;
    const QDir raiz(origen);
    for (const QString& ruta : rutas) {
        const QString relativa = raiz.relativeFilePath(ruta);
        if (esDatoRestaurable(ruta, relativa))
            r.push_back({ruta, relativa, ficheros::buscaNombre(QDir(destino).filePath(relativa)), {}, {}, false});
    }
    return r;
}

// One file into its scratch file: a database read under a shared lock and
// checked, anything else copied whole.
bool prepara(Fichero& f, Deshacer& deshacer, QString* error) {
    if (!deshacer.creaCarpeta(QFileInfo(f.destino).absolutePath()))
        return fallaRestauracion(error, QStringLiteral("No se puede crear la carpeta %1.").arg(QFileInfo(f.destino).absolutePath()));
    if (QFileInfo(f.destino).isDir())
        return fallaRestauracion(error, QStringLiteral("%1 es una carpeta.").arg(f.destino));
    f.provisional = provisionalPara(f.destino);
    if (db::esFicheroSqlite(f.origen))
        return Basico::copiaBaseComprobada(f.origen, f.provisional, error);
    if (!ficheros::copia(f.origen, f.provisional, false)) {
        QFile::remove(f.provisional);
        return fallaRestauracion(error, QStringLiteral("No se pudo copiar %1 (compruebe que se puede leer y que queda espacio "
                                           "en el disco).")
                                .arg(f.origen));
    }
    return true;
}

// The database being replaced, held with an exclusive lock until the swap
// is over: no station is in the middle of writing it when it goes.
bool bloquea(const QString& ruta, std::list<db::Base>& bloqueadas, QString* error) {
    if (!QFileInfo(ruta).isFile() || !db::esFicheroSqlite(ruta))
        return true;
    db::Base& base = bloqueadas.emplace_back();
    if (!base.abre(ruta) || !base.ejecuta(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")) ||
        !base.ejecuta(QStringLiteral("BEGIN EXCLUSIVE")) || !base.ejecuta(QStringLiteral("COMMIT")))
        return fallaRestauracion(error, QStringLiteral("La base de datos %1 está en uso por otro puesto (%2). Cierre el programa "
                                           "en los demás puestos y vuelva a intentarlo.")
                                .arg(ruta, base.ultimoTexto()));
    return true;
}

}  // namespace

bool esDatoRestaurable(const QString& ruta, const QString& relativa) {
    const QStringList partes = relativa.split(u'/');
    for (int i = 0; i + 1 < partes.size(); ++i)
        if (partes[i].startsWith(kPrefijoAnterior, Qt::CaseInsensitive))
            return false;
    const QString nombre = partes.last();
    if (partes.size() == 1 && nombre.compare(QStringLiteral("CopSec.ini"), Qt::CaseInsensitive) == 0)
        return false;
    // A journal beside a restored database would be rolled into it; scratch
    // files are nobody's data.
    if (nombre.endsWith(QStringLiteral("-journal"), Qt::CaseInsensitive) ||
        (nombre.startsWith(u'.') && nombre.endsWith(QStringLiteral(".tmp"), Qt::CaseInsensitive)) ||
        nombre.contains(QStringLiteral(".compacta-"), Qt::CaseInsensitive))
        return false;
    return !esPrograma(ruta);
}

bool restauraCarpeta(const QString& origen, const QString& destino, QString* error, QString* apartados,
                     int* restaurados) {
    // The restored files take the names of those a kept connection holds.
    Basico::UnidadTrabajo::sueltaConexion();
    if (apartados)
        apartados->clear();
    if (restaurados)
        *restaurados = 0;
    if (!QFileInfo(origen).isDir())
        return fallaRestauracion(error, QStringLiteral("No existe la carpeta %1.").arg(origen));
    if (!QFileInfo(destino).isDir())
        return fallaRestauracion(error, QStringLiteral("No existe la carpeta %1.").arg(destino));
    if (QFileInfo(origen).canonicalFilePath() == QFileInfo(destino).canonicalFilePath() ||
        shell::estaDentroDe(destino, origen))
        return fallaRestauracion(error, QStringLiteral("La copia no puede restaurarse sobre la carpeta que la contiene."));

    std::vector<Fichero> lista = aRestaurar(origen, destino);
    if (lista.empty())
        return fallaRestauracion(error, QStringLiteral("La carpeta %1 no tiene datos que restaurar.").arg(origen));
    // Declared first, so a failed swap is put back while the locks are held.
    std::list<db::Base> bloqueadas;
    Deshacer deshacer(lista);
    for (Fichero& f : lista)
        if (!prepara(f, deshacer, error))
            return false;
    // Each scratch file takes the mode and group of the file it replaces.
    for (Fichero& f : lista)
        if (!ficheros::modoPara(f.provisional, f.destino))
            return fallaRestauracion(error, QStringLiteral("No se pudieron dar los permisos de %1.").arg(f.destino));

    for (const Fichero& f : lista)
        if (!bloquea(f.destino, bloqueadas, error))
            return false;
    const QString anterior = QDir(destino).filePath(
        kPrefijoAnterior + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    bool conAnterior = false;
    for (Fichero& f : lista) {
        if (QFileInfo::exists(f.destino)) {
            const QString apartado = QDir(anterior).filePath(f.relativa);
            if (!deshacer.creaCarpeta(QFileInfo(apartado).absolutePath()))
                return fallaRestauracion(error, QStringLiteral("No se puede crear la carpeta %1.").arg(anterior));
            if (!renombra(f.destino, apartado))
                return fallaRestauracion(error, QStringLiteral("No se pudo apartar %1.").arg(f.destino));
            f.apartado = apartado;
            conAnterior = true;
        }
        if (!renombra(f.provisional, f.destino))
            return fallaRestauracion(error, QStringLiteral("No se pudo poner en su sitio %1.").arg(f.destino));
        f.enSuSitio = true;
    }
    deshacer.hecho();
    bloqueadas.clear();  // the locks of the files now in the safety folder
    if (apartados && conAnterior)
        *apartados = anterior;
    if (restaurados)
        *restaurados = int(lista.size());
    return true;
}

}  // namespace copiaSeguridad
