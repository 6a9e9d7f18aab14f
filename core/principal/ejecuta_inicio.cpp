/*
 * Decides whether the command line kept in Ejecuta.ini may run, and starts it. Ejecuta passes the
 * stored line and the current folders to ordenPermitida, and only an order that comes back from
 * there reaches the launcher. Graba_Orden stores a line without judging it, so the rules apply
 * when it is to be run. The folders come in as a parameter, so the decision depends only on them,
 * the line and the disk.
 */
#include "core/principal/ejecuta_inicio.h"

#include "core/datos/ConfGralEstado.h"
#include "core/datos/rutas.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/files/rutas.h"
#include "platform/shell/programas.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace ejecutaInicio {

namespace {

// Gives the empty answer itself, so each failed rule can leave with a single return; `motivo` may
// be null.
std::optional<shell::Orden> rechaza(QString* motivo, const QString& texto) {
    if (motivo)
        *motivo = texto;
    return std::nullopt;
}

// Looked up on every call and not kept in the static declaration, since the current folder changes
// with the login.
QString rutaFichero() {
    return ficheros::buscaNombre(kFichero);
}

const QString kCampoOrden = QStringLiteral("Orden");

const ficheros::DeclaracionAjustes& declaracionEjecuta() {
    static const ficheros::DeclaracionAjustes d{kFichero, {{kCampoOrden, ficheros::TipoAjuste::Texto, QString()}}};
    return d;
}

}  // namespace

QString Lee_Orden(QString* aviso) {
    const ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracionEjecuta(), rutaFichero());
    if (aviso)
        *aviso = r.aviso();
    return r.valores.texto(kCampoOrden);
}

bool Graba_Orden(const QString& linea, QString* error) {
    ficheros::ValoresAjustes v;
    v.fija(kCampoOrden, linea);
    // Holds the error text when the write failed and nothing when it succeeded.
    const auto no = ficheros::grabaAjustes(declaracionEjecuta(), v, rutaFichero());
    if (no && error)
        *error = *no;
    return !no;
}

Lugares Lugares::actuales() {
    return {shell::carpetaPrograma(), QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
            Basico::carpetaDatos()};
}

std::optional<shell::Orden> ordenPermitida(const QString& linea, const Lugares& lugares, QString* motivo) {
    // Double quotes keep a path with spaces in one piece; without them the program would end at
    // the first space.
    QStringList partes = QProcess::splitCommand(linea.trimmed());
    if (partes.isEmpty())
        return rechaza(motivo, QStringLiteral("No hay nada que ejecutar."));
    QString programa = ficheros::aPosix(partes.takeFirst());
    // "aviso" becomes a file of the installation folder, whatever the current folder is.
    // "sub/aviso" has a separator, is left as it stands and is refused below as not absolute.
    if (!programa.contains(u'/'))
        programa = QDir(lugares.instalacion).filePath(programa);
    if (!QDir::isAbsolutePath(programa))
        return rechaza(motivo, QStringLiteral("El programa ha de darse con su ruta completa."));
    // Resolves ".." before the folder tests: "/inst/../otro/x" must be judged as "/otro/x".
    programa = QDir::cleanPath(programa);

    // A data folder within the installation folder does not count as apart. When it does, this
    // refusal comes before the permitted folders are looked at, so it wins where they overlap.
    const bool datosAparte = !lugares.datos.isEmpty() && !shell::estaDentroDe(lugares.datos, lugares.instalacion);
    if (datosAparte && shell::estaDentroDe(programa, lugares.datos))
        return rechaza(motivo, QStringLiteral("No se ejecutan programas de la carpeta de datos."));
    const bool enInstalacion = shell::estaDentroDe(programa, lugares.instalacion);
    // The system may give no settings folder; an empty one permits nothing.
    const bool enUsuario = !lugares.usuario.isEmpty() && shell::estaDentroDe(programa, lugares.usuario);
    if (!enInstalacion && !enUsuario)
        return rechaza(motivo, QStringLiteral("Solo se ejecutan programas de la instalación o de la carpeta de "
                                              "ajustes del usuario."));
    const QFileInfo info(programa);
    // Folders can carry the execute permission too, so both tests are needed.
    if (!info.isFile() || !info.isExecutable())
        return rechaza(motivo, QStringLiteral("%1 no es un programa que pueda ejecutarse.").arg(programa));
    return shell::Orden{programa, partes, QString()};
}

bool Ejecuta() {
    const std::optional<shell::Orden> orden = ordenPermitida(Lee_Orden(), Lugares::actuales());
    if (!orden)
        return false;
    return shell::arrancaPrograma(orden->programa, orden->argumentos);
}

}  // namespace ejecutaInicio
