#include "core/datos/bases.h"

#include "core/datos/actualiza.h"
#include "core/datos/copia_comprobada.h"
#include "core/datos/esquema_aplica.h"
#include "core/datos/reloj.h"
#include "core/datos/rutas.h"
#include "core/datos/unidad_trabajo.h"
#include "core/datos/paso_series.h"
#include "platform/db/claves.h"
#include "platform/db/escrituras_propias.h"
#include "platform/db/transaccion.h"
#include "platform/files/ficheros.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <QHash>
#include <QTemporaryFile>
#include <array>
#include <optional>

namespace Basico {

namespace {

const QString kPlantilla = QStringLiteral("Blanco.mdb");
// The scratch name of a creation; hidden, so a folder listing stays tidy.
const QString kProvisionalCreacion = QStringLiteral(".nueva-XXXXXX.tmp");

// The years an AnosYaActualizados leaves out of recorreAnos; none when
// desde > hasta.
int g_excluidosDesde = 1;
int g_excluidosHasta = 0;

bool falla(QString* error, const QString& texto) {
    if (error)
        *error = texto;
    return false;
}

// Copies `origen` into the open scratch file.
bool copiaEn(const QString& origen, QFile& destino, QString* error) {
    QFile entrada(origen);
    if (!entrada.open(QIODevice::ReadOnly))
        return falla(error, QStringLiteral("No se puede leer %1 (%2)").arg(origen, entrada.errorString()));
    while (!entrada.atEnd()) {
        const QByteArray trozo = entrada.read(1 << 20);
        if (trozo.isEmpty() && entrada.error() != QFileDevice::NoError)
            return falla(error, QStringLiteral("No se puede leer %1 (%2)").arg(origen, entrada.errorString()));
        if (destino.write(trozo) != trozo.size())
            return falla(error, QStringLiteral("No se puede escribir %1 (%2)").arg(destino.fileName(),
                                                                                    destino.errorString()));
    }
    if (!destino.flush())
        return falla(error, destino.errorString());
    return true;
}

// A creator that starts from the template, made anew when it is missing.
bool desdePlantilla(const QString& nombre, const std::function<bool(db::Base&)>& llena, QString* error) {
    if (!existeEnDatos(kPlantilla) && !creaPlantilla(error) && !existeEnDatos(kPlantilla))
        return false;  // not made here nor by another station meanwhile
    return creaBaseNueva(nombre, rutaExistente(kPlantilla), llena, error);
}

bool sinFallos(const db::Fallos& fallos, QString* error) {
    if (fallos.isEmpty())
        return true;
    return falla(error, fallos.first().error + QStringLiteral(": ") + fallos.first().sql);
}

}  // namespace

int Primer_Ano() {
    return 1900;
}

QString nombreBaseAno(int ano) {
    return QStringLiteral("%1.mdb").arg(ano, 4, 10, QLatin1Char('0'));
}

namespace {

// A key that another process left empty (a row the sqlite3 shell wrote) is
// mended before the connection looks anything up by it: a few index probes,
// run only when the file (`ruta`, open on `base` as `esquema`) was written
// since the last time. A failed mend is tried at the next opening.
void renuevaClavesSiCambio(db::Base& base, const QString& ruta, const std::optional<db::MarcaFichero>& marca,
                           const QString& esquema) {
    static QHash<QString, db::MarcaFichero> vistas;
    if (marca && vistas.value(ruta) != *marca && db::renuevaClavesVacias(base, esquema))
        vistas.insert(ruta, *marca);
}

}  // namespace

db::Base abreBase(const QString& nombre) {
    db::Base base;
    const QString ruta = rutaExistente(nombre);
    const std::optional<db::MarcaFichero> marca = db::marcaFichero(ruta);
    if (base.abre(ruta))
        renuevaClavesSiCambio(base, ruta, marca, QStringLiteral("main"));
    return base;  // the caller checks estaAbierta()
}

std::shared_ptr<db::Base> baseDeBusqueda(const QString& nombre) {
    struct Guardada {
        db::MarcaFichero fichero;  // its counter aside
        std::shared_ptr<db::Base> base;
    };
    static QString carpeta;
    static QHash<QString, Guardada> guardadas;  // by path
    if (carpeta != carpetaDatos()) {
        guardadas.clear();
        carpeta = carpetaDatos();
    }
    const QString ruta = rutaExistente(nombre);
    const std::optional<db::MarcaFichero> marca = db::marcaFichero(ruta);
    if (marca) {
        const auto g = guardadas.constFind(ruta);
        if (g != guardadas.constEnd() && db::mismoFichero(g->fichero, *marca) &&
            g->base->estaAbierta()) {
            renuevaClavesSiCambio(*g->base, ruta, marca, QStringLiteral("main"));
            return g->base;
        }
    }
    guardadas.remove(ruta);
    auto base = std::make_shared<db::Base>(abreBase(nombre));
    if (marca && base->estaAbierta())
        guardadas.insert(ruta, {*marca, base});
    return base;
}

bool adjuntaBase(db::Base& base, const QString& nombre, const QString& alias) {
    const QString ruta = ficheros::buscaNombre(Ruta_Fichero(nombre));
    const std::optional<db::MarcaFichero> marca = db::marcaFichero(ruta);
    if (!base.adjunta(ruta, alias))
        return false;
    renuevaClavesSiCambio(base, ruta, marca, alias);
    return true;
}

QList<int> anosConBase(int desde, int hasta) {
    // One listing of the folder instead of a lookup per year (the material
    // step spans more than a century).
    const QString carpeta = carpetaDatos();
    QSet<int> presentes;
    // Only "NNNN.mdb", case aside, is decoded.
    const auto quiza = [](std::string_view n) {
        return n.size() == 8 && std::all_of(n.begin(), n.begin() + 4, [](char c) { return c >= '0' && c <= '9'; }) &&
               n[4] == '.' && (n[5] | 0x20) == 'm' && (n[6] | 0x20) == 'd' && (n[7] | 0x20) == 'b';
    };
    for (const QString& f : ficheros::nombresEn(carpeta, quiza)) {
        if (!f.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive))
            continue;
        const QString raiz = f.left(f.size() - 4);
        bool ok = false;
        const int ano = raiz.toInt(&ok);
        if (ok && raiz.size() == 4 && nombreBaseAno(ano).compare(f, Qt::CaseInsensitive) == 0 &&
            QFileInfo(QDir(carpeta).filePath(f)).isFile())
            presentes.insert(ano);
    }
    QList<int> anos;
    for (int a = desde; a <= hasta; ++a)
        if (presentes.contains(a))
            anos.append(a);
    return anos;
}

AnosYaActualizados::AnosYaActualizados(int desde, int hasta)
    : m_desdeAnterior(g_excluidosDesde), m_hastaAnterior(g_excluidosHasta) {
    g_excluidosDesde = desde;
    g_excluidosHasta = hasta;
}

AnosYaActualizados::~AnosYaActualizados() {
    g_excluidosDesde = m_desdeAnterior;
    g_excluidosHasta = m_hastaAnterior;
}

void recorreAnos(int desde, int hasta, const std::function<void(int, db::Base&)>& trabajo) {
    for (int ano : anosConBase(desde, hasta)) {
        if (ano >= g_excluidosDesde && ano <= g_excluidosHasta)
            continue;
        db::Base base = abreBase(nombreBaseAno(ano));
        if (base.estaAbierta())
            trabajo(ano, base);
        QCoreApplication::processEvents();
    }
}

db::Resultado leeAnos(int desde, int hasta, const std::function<bool(db::Base&, int)>& trabajo) {
    for (int ano : anosConBase(desde, hasta)) {
        const QString fichero = nombreBaseAno(ano);
        db::Base base = abreBase(fichero);
        // A report only reads: the connection refuses every write.
        if (!base.estaAbierta() || !base.ejecuta(QStringLiteral("PRAGMA query_only = 1")) || !trabajo(base, ano))
            return db::Resultado::de(base, QStringLiteral("No se pudo leer la base de datos %1").arg(fichero));
    }
    return db::Resultado::bien();
}

bool creaBaseNueva(const QString& nombre, const QString& origen, const std::function<bool(db::Base&)>& llena,
                   QString* error) {
    const QString destino = Ruta_Fichero(nombre);
    if (ficheros::existe(destino))
        return falla(error, QStringLiteral("Ya existe el fichero %1").arg(ficheros::buscaNombre(destino)));
    const QString carpeta = QFileInfo(destino).absolutePath();
    QTemporaryFile temporal(QDir(carpeta).filePath(kProvisionalCreacion));
    if (!temporal.open())
        return falla(error, QStringLiteral("No se puede crear un fichero en %1 (%2)").arg(carpeta, temporal.errorString()));
    if (!origen.isEmpty() && !copiaEn(origen, temporal, error))
        return false;
    temporal.close();
    const QString provisional = temporal.fileName();
    if (llena) {
        db::Base base;
        if (!base.abre(provisional))
            return falla(error, base.ultimoError());
        // One transaction: the file is nobody else's yet, and one commit
        // instead of one per statement keeps a creation quick.
        db::Transaccion t(base);
        if (!llena(base)) {
            if (error && error->isEmpty())
                *error = base.ultimoError();
            return false;
        }
        t.toleraFallos();  // the upgrade steps skip what does not apply
        if (!t.commit())
            return falla(error, base.ultimoError());
        base.cierra();
    }
    // The scratch file was private to us; the database is for every account
    // that shares the folder.
    if (!ficheros::modoNuevo(provisional))
        return falla(error, QStringLiteral("No se pueden dar los permisos a %1").arg(destino));
    // QFile::rename never replaces an existing file: a station that made the
    // same file meanwhile keeps its own.
    if (!QFile::rename(provisional, destino)) {
        if (ficheros::existe(destino))
            return falla(error, QStringLiteral("Ya existe el fichero %1").arg(destino));
        return falla(error, QStringLiteral("No se puede crear %1").arg(destino));
    }
    temporal.setAutoRemove(false);
    ficheros::olvidaLectura(carpeta);  // a file the action made
    return true;
}

QStringList borraProvisionales(const QString& carpeta, const QStringList& patrones, int minutos) {
    const QDateTime limite = QDateTime::currentDateTimeUtc().addSecs(-60LL * minutos);
    QStringList quedan;
    for (const QString& f : ficheros::listaFicheros(carpeta, patrones)) {
        const QString ruta = QDir(carpeta).filePath(f);
        if (minutos > 0 && QFileInfo(ruta).lastModified().toUTC() > limite)
            continue;  // may be another station's work in progress
        if (!QFile::remove(ruta))
            quedan.append(f);
    }
    return quedan;
}

void borraProvisionalesAbandonados() {
    QStringList patrones;
    for (const QString& nombre : {kProvisionalCreacion, kProvisionalCopia}) {
        const QString patron = QString(nombre).replace(QStringLiteral("XXXXXX"), QStringLiteral("*"));
        // Their journals too, or one would outlive its scratch for good.
        patrones << patron << patron + QStringLiteral("-journal");
    }
    // Left for the next start (see the header): a scratch holds no one's data.
    (void)borraProvisionales(carpetaDatos(), patrones, kMinutosProvisionalAbandonado);
}

bool creaPlantilla(QString* error) {
    QString motivo;
    // An empty SQLite file: its header, no tables.
    if (creaBaseNueva(kPlantilla, QString(),
                      [](db::Base& base) { return base.ejecuta(QStringLiteral("PRAGMA user_version = 0")); }, &motivo))
        return true;
    return falla(error, QStringLiteral("No se encuentra la base de datos vacía %1 y no se pudo crear de nuevo: %2")
                            .arg(Ruta_Fichero(kPlantilla), motivo));
}

bool Crea_Base_Ano_Antigua(QString* error) {
    return desdePlantilla(
        nombreBaseAno(anoActual()),
        [error](db::Base& base) {
            if (!sinFallos(esquema::creaTablas(base, esquema::anoAntiguo()), error))
                return false;
            // The older set lacks what documents, money and series need; the
            // year steps of the upgrade complete it before anyone saves here.
            if (esquema::Actualiza_Base_Ano(base))
                esquema::marcaVersion(base);
            return true;
        },
        error);
}

bool Crea_Base_Ano(int ano, QString* error) {
    return desdePlantilla(
        nombreBaseAno(ano),
        [error](db::Base& base) {
            if (!sinFallos(esquema::creaTablas(base, esquema::anoActual()), error))
                return false;
            Actualiza_Series();
            if (esquema::Actualiza_Base_Ano(base))
                esquema::marcaVersion(base);
            return true;
        },
        error);
}

bool Crea_Aparatos(QString* error) {
    return desdePlantilla(
        QStringLiteral("Aparatos.mdb"),
        [error](db::Base& base) {
            if (!sinFallos(esquema::creaTablas(base, {esquema::aparatos()}), error))
                return false;
            if (esquema::Actualiza_Base_Aparatos(base))
                esquema::marcaVersion(base);
            return true;
        },
        error);
}

bool Crea_CPostal(QString* error) {
    return desdePlantilla(
        QStringLiteral("CPostal.mdb"),
        [error](db::Base& base) {
            return sinFallos(esquema::creaTablas(base, {esquema::cpostal()}), error) && esquema::marcaVersion(base);
        },
        error);
}

bool Crea_Ventas(QString* error) {
    return creaBaseNueva(
        QStringLiteral("Ventas.mdb"), QString(),
        [error](db::Base& base) { return sinFallos(esquema::creaTablas(base, esquema::ventasBase()), error); },
        error);
}

bool aseguraVentas(QString* error) {
    // Ventas.mdb may be made again from its copy under the same name.
    UnidadTrabajo::sueltaConexion();
    borraProvisionalesAbandonados();
    const QString ventas = QStringLiteral("Ventas.mdb");
    if (existeEnDatos(ventas))
        return true;
    const QString copia = rutaExistente(QStringLiteral("dll.vrq"));
    QString motivo;
    if (QFileInfo(copia).isFile())
        creaBaseNueva(ventas, copia, nullptr, &motivo);
    else
        Crea_Ventas(&motivo);
    // Made here, or by another station meanwhile.
    return existeEnDatos(ventas) || falla(error, motivo);
}

}  // namespace Basico
