#include "core/datos/rutas.h"

#include "core/datos/ConfGralEstado.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/files/rutas.h"

#include <QStringList>

namespace Basico {

namespace {

// A name that is already a full path, in its POSIX form: a stored Windows
// path ("X:\...", the drive dropped) or one that starts with "/". Both
// resolvers translate a full path the same way.
bool esCompleta(const QString& nombre, QString& ruta) {
    if (nombre.contains(QStringLiteral(":\\"))) {
        ruta = ficheros::aPosix(nombre);
        return true;
    }
    if (nombre.startsWith(u'/')) {
        ruta = nombre;
        return true;
    }
    return false;
}

QString carpetaDatosSinBarra() {
    QString carpeta = ficheros::aPosix(confGralEstado().Ruta_Servidor());
    if (carpeta.endsWith(u'/'))
        carpeta.chop(1);
    return carpeta;
}

// Steps shared by both resolvers once the name is known not to be full.
QString unirADatos(QString& nombre) {
    const QString carpeta = carpetaDatosSinBarra();
    if (nombre.startsWith(u'\\'))
        nombre.remove(0, 1);
    QString posix = nombre;
    posix.replace(u'\\', u'/');
    return carpeta + u'/' + posix;
}

const QString kSoloEsteOrdenador = QStringLiteral("Sólo este ordenador");

// One line in the current folder, written by the ticket settings dialog:
// its leading number 1 means yes, anything else no.
const ficheros::DeclaracionAjustes& declaracionAbreEnLocal() {
    static const ficheros::DeclaracionAjustes d{
        QStringLiteral("Abre_En_Local.ini"),
        {{kSoloEsteOrdenador, ficheros::TipoAjuste::Numero, 0}},
    };
    return d;
}

}  // namespace

QString Ruta_Fichero(QString& nombre) {
    if (QString ruta; esCompleta(nombre, ruta))
        return ruta;
    return unirADatos(nombre);
}

QString Ruta_Fichero(const QString& nombre) {
    QString copia = nombre;
    return Ruta_Fichero(copia);
}

QString Ruta_Fichero_Local(QString& nombre) {
    if (QString ruta; esCompleta(nombre, ruta))
        return ruta;
    // Any other ":" is a device ("LPT1:") or a drive-relative name: as it is.
    if (Abre_En_Local() || nombre.contains(u':'))
        return nombre;
    if (Es_Puerto(nombre))
        return nombre;
    return unirADatos(nombre);
}

QString Ruta_Fichero_Local(const QString& nombre) {
    QString copia = nombre;
    return Ruta_Fichero_Local(copia);
}

bool Abre_En_Local() {
    return confGralEstado().abreEnLocal;
}

bool leeAbreEnLocal(QString* aviso) {
    const ficheros::LecturaAjustes r =
        ficheros::leeAjustes(declaracionAbreEnLocal(), declaracionAbreEnLocal().fichero);
    if (aviso)
        *aviso = r.aviso();
    return confGralEstado().abreEnLocal = r.valores.numero(kSoloEsteOrdenador) == 1.0;
}

std::optional<QString> Graba_Abre_En_Local(bool soloEste) {
    const ficheros::DeclaracionAjustes& d = declaracionAbreEnLocal();
    ficheros::ValoresAjustes v;
    v.fija(kSoloEsteOrdenador, soloEste ? 1 : 0);
    std::optional<QString> no = ficheros::grabaAjustes(d, v, ficheros::buscaNombre(d.fichero));
    QString aviso;
    leeAbreEnLocal(&aviso);
    if (!no && !aviso.isEmpty())
        no = aviso;
    return no;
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
