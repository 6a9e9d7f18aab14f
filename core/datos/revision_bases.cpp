#include "core/datos/revision_bases.h"

#include "core/datos/bases.h"
#include "core/datos/escritura_ventas.h"
#include "core/datos/rutas.h"
#include "platform/db/comprobacion_fondo.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/files/ficheros.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <sys/stat.h>

namespace Basico {

namespace {

const QStringList kPequenas = {QStringLiteral("Aparatos.mdb"), QStringLiteral("CPostal.mdb"),
                               QStringLiteral("NivelesP.mdb")};

}  // namespace

QString huellaFichero(const QString& ruta) {
    struct stat info {};
    if (::stat(QFile::encodeName(ruta).constData(), &info) != 0)
        return QString();
    // The change time moves with every write and cannot be set back.
    return QStringLiteral("%1 %2 %3 %4.%5 %6.%7")
        .arg(qulonglong(info.st_dev))
        .arg(qulonglong(info.st_ino))
        .arg(qlonglong(info.st_size))
        .arg(qlonglong(info.st_mtim.tv_sec))
        .arg(qlonglong(info.st_mtim.tv_nsec))
        .arg(qlonglong(info.st_ctim.tv_sec))
        .arg(qlonglong(info.st_ctim.tv_nsec));
}

QString huellaVentas() {
    return huellaFichero(rutaExistente(QStringLiteral("Ventas.mdb")));
}

namespace {
struct Revisada {
    QString huella;  // taken before the look
    int version = -1;
};
QHash<QString, Revisada> g_revisadas;  // by path: the sound files of the last revision
QHash<QString, Revisada> g_anotadas;   // by file name: those the record of a clean end names
}  // namespace

namespace {

const QString kHuellaVentasComprobada = QStringLiteral("Ventas.mdb");
const QString kHuellaCopiaComprobada = QStringLiteral("Copia");
const QString kVersionRevisada = QStringLiteral("Versión");
const QString kNombreRevisada = QStringLiteral("Fichero");
const QString kHuellaRevisada = QStringLiteral("Huella");

// What identifies Ventas.mdb and the copy, a line each; then a line for
// each other sound file, its version, name and what identifies it,
// separated by tabs. Lines end in LF.
const ficheros::DeclaracionAjustes& declaracionComprobada() {
    static const ficheros::DeclaracionAjustes d = [] {
        using ficheros::TipoAjuste;
        ficheros::DeclaracionAjustes r{kVentasComprobada,
                                       {{kHuellaVentasComprobada, TipoAjuste::Texto, QString()},
                                        {kHuellaCopiaComprobada, TipoAjuste::Texto, QString()}},
                                       {{kVersionRevisada, TipoAjuste::Entero, QVariant()},
                                        {kNombreRevisada, TipoAjuste::Texto, QString()},
                                        {kHuellaRevisada, TipoAjuste::Texto, QString()}}};
        r.separadorRegistro = u'\t';
        r.finLinea = QByteArrayLiteral("\n");
        return r;
    }();
    return d;
}

}  // namespace

bool anotaVentasComprobada(const QString& antes, const QString& copia) {
    if (antes.isEmpty() || huellaVentas() != antes)
        return false;
    // The copy's own line: the next end finds it still the same file. Then
    // the other files this run's start found sound and nothing wrote into
    // since: the next start need not look at them again.
    ficheros::ValoresAjustes v;
    v.fija(kHuellaVentasComprobada, antes);
    v.fija(kHuellaCopiaComprobada, huellaFichero(ficheros::buscaNombre(copia)));
    for (auto r = g_revisadas.cbegin(); r != g_revisadas.cend(); ++r) {
        if (huellaFichero(r.key()) != r->huella)
            continue;
        ficheros::ValoresAjustes revisada;
        revisada.fija(kVersionRevisada, r->version);
        revisada.fija(kNombreRevisada, QFileInfo(r.key()).fileName());
        revisada.fija(kHuellaRevisada, r->huella);
        v.registros.push_back(revisada);
    }
    return !ficheros::grabaAjustes(declaracionComprobada(), v, Ruta_Fichero(kVentasComprobada));
}

namespace {
bool g_ventasComoCierre = false;
QString g_huellaSana;   // of the Ventas.mdb the last diagnosis found sound
QString g_huellaCopia;  // of the shutdown copy, when the record found Ventas.mdb as it says

// The database header (its first 100 bytes, the change counter and the
// page count among them); empty when it cannot be read.
QByteArray cabecera(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.read(100);
    return bytes.size() == 100 ? bytes : QByteArray();
}
}  // namespace

bool copiaIgualQueVentas(const QString& huella, const QString& copia) {
    if (!g_ventasComoCierre || g_huellaCopia.isEmpty() || huella.isEmpty() || huella != g_huellaSana)
        return false;
    const QString ruta = ficheros::buscaNombre(copia);
    if (huellaFichero(ruta) != g_huellaCopia)
        return false;
    const QByteArray propia = cabecera(rutaExistente(QStringLiteral("Ventas.mdb")));
    return !propia.isEmpty() && propia == cabecera(ruta) && huellaVentas() == huella;
}

bool ventasComoLaDejoElCierre() { return g_ventasComoCierre; }

namespace {
db::Diagnostico diagnosticaVentas(db::AlComprobar* enFondo, bool* comprobando) {
    if (comprobando)
        *comprobando = false;
    // Before anything writes into it.
    (void)leeEscrituraPropia();
    g_ventasComoCierre = false;
    g_huellaSana.clear();
    g_huellaCopia.clear();
    g_anotadas.clear();
    const QString ruta = rutaExistente(QStringLiteral("Ventas.mdb"));
    const QString marca = rutaExistente(kVentasComprobada);
    bool anotada = false;
    // Only a plain file is read and used up; a bad line only costs the
    // start a full check of what it names, so its message is not shown.
    if (QFileInfo(marca).isFile()) {
        const ficheros::LecturaAjustes l = ficheros::leeAjustes(declaracionComprobada(), marca);
        anotada = !l.error && l.valores.texto(kHuellaVentasComprobada) == huellaVentas();
        // Used once: a session that does not end cleanly leaves none.
        if (!ficheros::borra(marca))
            anotada = false;
        if (anotada)
            g_huellaCopia = l.valores.texto(kHuellaCopiaComprobada);
        for (const ficheros::ValoresAjustes& r : l.valores.registros)
            if (anotada && r.tiene(kVersionRevisada) && !r.texto(kHuellaRevisada).isEmpty())
                g_anotadas.insert(r.texto(kNombreRevisada), {r.texto(kHuellaRevisada), r.entero(kVersionRevisada)});
    }
    g_ventasComoCierre = anotada;
    // Taken before the look: a write meanwhile makes it another file.
    const QString huella = huellaVentas();
    // Its pages are read unless a checked clean end left the file so, or
    // it is as our own last commit of this boot left it.
    const bool paginas = !anotada && !ventasComoLaDejoLaUltimaEscritura();
    const db::Diagnostico d = db::diagnostica(ruta, paginas && !enFondo);
    if (d.sana() && paginas && enFondo) {
        // The header, size and schema now; the pages while the start goes on.
        db::compruebaEnFondo(ruta, [huella, alTerminar = std::move(*enFondo)](const db::Diagnostico& v) {
            if (v.sana()) {
                g_huellaSana = huella;
                sigueEscriturasTrasComprobar();
            }
            alTerminar(v);
        });
        if (comprobando)
            *comprobando = true;
        return d;
    }
    if (d.sana())
        g_huellaSana = huella;
    return d;
}
}  // namespace

db::Diagnostico diagnosticaVentas() {
    return diagnosticaVentas(nullptr, nullptr);
}

db::Diagnostico diagnosticaVentasAlEmpezar(db::AlComprobar alComprobar, bool* comprobando) {
    return diagnosticaVentas(&alComprobar, comprobando);
}

QString apartaDanada(const QString& ruta, QString* error) {
    const QFileInfo info(ruta);
    const QString base =
        info.fileName() + kMarcaApartada + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString nombre = base;
    for (int n = 2; QFileInfo::exists(info.dir().filePath(nombre)); ++n)
        nombre = base + QStringLiteral("-%1").arg(n);
    const QString nueva = info.dir().filePath(nombre);
    // rename() never replaces here: the name was free a moment ago, and
    // QFile::rename refuses an existing one.
    if (!QFile::rename(ruta, nueva)) {
        if (error)
            *error = QStringLiteral("No se pudo cambiar el nombre de %1 a %2.").arg(ruta, nombre);
        return {};
    }
    // Its journal belongs to it: left beside a new file of the old name it
    // would be rolled into that one.
    const QString diario = ruta + QStringLiteral("-journal");
    if (QFileInfo::exists(diario))
        (void)QFile::rename(diario, nueva + QStringLiteral("-journal"));  // a hot journal of a damaged file
    return nueva;
}

bool hayAnoApartado(int ano) {
    return !anoApartado(ano).isEmpty();
}

QString anoApartado(int ano) {
    // One listing of the folder.
    const QString prefijo = nombreBaseAno(ano) + kMarcaApartada;
    for (const QString& n : ficheros::nombresEn(carpetaDatos()))
        if (n.startsWith(prefijo, Qt::CaseInsensitive))
            return n;
    return QString();
}

bool revisadaAlDia(const QString& ruta, int version) {
    const auto r = g_revisadas.constFind(ruta);
    return r != g_revisadas.cend() && r->version >= version && huellaFichero(ruta) == r->huella;
}

RevisionBases revisaBases() {
    RevisionBases r;
    g_revisadas.clear();
    QStringList nombres;
    for (int ano : anosConBase(Primer_Ano(), 9999))
        nombres.append(nombreBaseAno(ano));
    for (const QString& n : kPequenas)
        if (existeEnDatos(n))
            nombres.append(n);
    for (const QString& nombre : nombres) {
        const QString ruta = rutaExistente(nombre);
        const QString huella = huellaFichero(ruta);
        // As the last clean end found it, sound: nothing to look at.
        if (const auto a = g_anotadas.constFind(QFileInfo(ruta).fileName());
            a != g_anotadas.cend() && !huella.isEmpty() && a->huella == huella) {
            g_revisadas.insert(ruta, *a);
            continue;
        }
        const db::Diagnostico d = db::diagnostica(ruta, false);
        if (d.sana() && !huella.isEmpty())
            g_revisadas.insert(ruta, {huella, d.version});
        const QString fichero = QFileInfo(ruta).fileName();
        if (d.danada()) {
            QString error;
            const QString apartada = apartaDanada(ruta, &error);
            if (apartada.isEmpty()) {
                r.avisos.append(QStringLiteral("La base de datos %1 %2, y no se ha podido apartar: %3")
                                    .arg(ruta, d.detalle, error));
                r.detener = true;
            } else {
                r.apartadas.append({fichero, QFileInfo(apartada).fileName(), d.detalle});
            }
        } else if (d.estado == db::EstadoFichero::SoloLectura || d.estado == db::EstadoFichero::Ilegible) {
            r.avisos.append(QStringLiteral("La base de datos %1 %2.").arg(ruta, d.detalle));
        }
        // A locked one is another station's work: the upgrade says so.
    }
    return r;
}

}  // namespace Basico
