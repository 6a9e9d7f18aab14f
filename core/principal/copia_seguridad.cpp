/*
 * Backs up the program folder and restores it from a backup, by way of an order file that holds an
 * origin and a destination. Both commands ask for a folder, write the pair with Escribe_CopSec and
 * then run a step that reads it back with Lee_CopSec, so the file, not the arguments, decides what
 * is copied. A backup goes through copiaCarpeta; a restore goes through restauraCarpeta once the
 * backup has been checked and the windows closed. After the restore step has run, the program
 * restarts whether it succeeded or failed.
 */
#include "core/principal/copia_seguridad.h"

#include "core/datos/ConfGralEstado.h"
#include "core/datos/copia_comprobada.h"
#include "core/datos/unidad_trabajo.h"
#include "core/principal/arranque.h"
#include "core/principal/restauracion.h"
#include "platform/db/diagnostico.h"
#include "core/dialogos/frmDir.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/files/rutas.h"
#include "platform/shell/programas.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <functional>

namespace copiaSeguridad {

namespace {

const QString kCopiaHecha = QStringLiteral("La copia de seguridad se grabó correctamente en %1.");
const QString kCopiaFallida = QStringLiteral("No se pudo completar la copia de seguridad: %1");
const QString kRestaurada = QStringLiteral("La copia de seguridad fue restaurada. El programa se iniciará de nuevo.");
const QString kRestauracionFallida =
    QStringLiteral("No se pudo completar la restauración: %1\nLos datos quedan como estaban. El programa se iniciará de "
                   "nuevo.");
const QString kAnterioresEn = QStringLiteral("Los ficheros que había antes se conservan en la carpeta %1.");
constexpr int kSoloLectura = 8;  // SQLITE_READONLY: a sound file that cannot be written here
const QString kCierreVentanas = QStringLiteral("Cierre las ventanas abiertas antes de restaurar la copia de seguridad.");
const QString kDentroDelPrograma =
    QStringLiteral("La copia de seguridad no puede guardarse dentro de la carpeta del programa.");

bool falla(QString* error, const QString& texto) {
    if (error)
        *error = texto;
    return false;
}

QString carpetaPrograma() {
    return confGralEstado().carpetaPrograma();
}

// Resolves links and ".." so that two spellings of one folder compare equal. Qt answers an empty
// canonical path for a folder that does not exist, as a backup destination may not yet; the
// cleaned absolute path stands in for it then.
QString canonica(const QString& carpeta) {
    const QString c = QFileInfo(carpeta).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(QFileInfo(carpeta).absoluteFilePath()) : c;
}

bool mismaCarpeta(const QString& a, const QString& b) {
    return canonica(a) == canonica(b);
}

// One file; a database is copied under a shared lock and checked before it
// replaces the file of an earlier backup.
bool copiaFichero(const QString& origen, const QString& destino, QString* error) {
    if (db::esFicheroSqlite(origen))
        return Basico::copiaBaseComprobada(origen, destino, error);
    // falla answers false, so a failed copy sets the error and the whole expression is false.
    return ficheros::copia(origen, destino, true) ||
           falla(error, QStringLiteral("No se pudo copiar %1 en %2.").arg(origen, destino));
}

// The chosen folder, or "" when the chooser was cancelled: it then answers
// the program folder (or nothing), which neither command can work with.
QString carpetaElegida() {
    const QString elegida = frmDir::Selecciona_Ruta();
    if (elegida.trimmed().isEmpty())
        return {};
    const QString posix = ficheros::aPosix(elegida);
    return mismaCarpeta(posix, carpetaPrograma()) ? QString() : posix;
}

// The override cursor is a stack in Qt, so each set needs its restore; tying both to a scope keeps
// them paired on every way out.
class CursorEspera {
public:
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};


// `copia` (of the pair the order file names), once pending events are
// handled, under the wait cursor.
bool ejecutaConEspera(const std::function<bool()>& copia) {
    // Handled before the copy because it runs on this same thread, which processes no events of
    // its own here until `copia` returns.
    QCoreApplication::processEvents();
    CursorEspera espera;
    return copia();
}

}  // namespace

QString rutaCopSec() {
    return ficheros::buscaNombre(ficheros::une(carpetaPrograma(), kFicheroCopSec));
}

namespace {

const QString kCampoOrigen = QStringLiteral("Carpeta de origen");
const QString kCampoDestino = QStringLiteral("Carpeta de destino");

// Both items default to an empty text, which Lee_CopSec turns into a failure.
const ficheros::DeclaracionAjustes& declaracionCopSec() {
    static const ficheros::DeclaracionAjustes d{kFicheroCopSec,
                                                {{kCampoOrigen, ficheros::TipoAjuste::Texto, QString()},
                                                 {kCampoDestino, ficheros::TipoAjuste::Texto, QString()}}};
    return d;
}

}  // namespace

bool Escribe_CopSec(const ParCopia& par, QString* error) {
    ficheros::ValoresAjustes v;
    v.fija(kCampoOrigen, par.origen);
    v.fija(kCampoDestino, par.destino);
    const auto no = ficheros::grabaAjustes(declaracionCopSec(), v, rutaCopSec());
    if (no && error)
        *error = *no;
    return !no;
}

// Half a pair is refused like an unreadable file, so neither a copy nor a restore starts with an
// empty path. The general message is used when the read itself gave no error.
std::optional<ParCopia> Lee_CopSec(QString* error) {
    const ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracionCopSec(), rutaCopSec());
    const ParCopia par{r.valores.texto(kCampoOrigen), r.valores.texto(kCampoDestino)};
    if (r.error || par.origen.isEmpty() || par.destino.isEmpty()) {
        if (error)
            *error = r.error.value_or(QStringLiteral("No se puede leer %1.").arg(kFicheroCopSec));
        return std::nullopt;
    }
    return par;
}

// The backup goes into a subfolder of the chosen folder, whereas Restaura_Copia uses the chosen
// folder as it is: there the user must pick the one that holds Ventas.mdb directly.
QString destinoCopia(const QString& elegida) {
    return ficheros::une(ficheros::aPosix(elegida), kCarpetaCopia);
}

// Judges the folder by Ventas.mdb alone; the other files are not looked at. A read-only verdict
// counts only with the SQLite read-only code, so one with another cause is refused.
bool esCopiaValida(const QString& carpeta) {
    const QString ruta = ficheros::buscaNombre(ficheros::une(ficheros::aPosix(carpeta), QStringLiteral("Ventas.mdb")));
    // A backup on a write-protected disk is one too.
    const db::Diagnostico d = db::diagnostica(ruta, true);
    return d.sana() || (d.estado == db::EstadoFichero::SoloLectura && d.codigo == kSoloLectura);
}

// Stops at the first failure and leaves the files copied so far in place, with `copiados` telling
// how many. Nothing is removed from the destination, so files of an earlier backup that the origin
// no longer has remain there.
bool copiaCarpeta(const QString& origen, const QString& destino, QString* error, int* copiados,
                  const QStringList& omite) {
    // Copied as no connection of ours holds them.
    Basico::UnidadTrabajo::sueltaConexion();
    if (copiados)
        *copiados = 0;
    // The origin and both overlaps are checked before mkpath, so a refused copy creates no folder.
    // A destination inside the origin would be copied into itself again by the next backup.
    if (!QFileInfo(origen).isDir())
        return falla(error, QStringLiteral("No existe la carpeta %1.").arg(origen));
    if (mismaCarpeta(origen, destino))
        return falla(error, QStringLiteral("El origen y el destino de la copia son la misma carpeta."));
    if (shell::estaDentroDe(destino, origen))
        return falla(error, QStringLiteral("La copia no puede guardarse dentro de la carpeta que se copia."));
    const QDir raiz(origen);
    if (!QDir().mkpath(destino))
        return falla(error, QStringLiteral("No se puede crear la carpeta %1.").arg(destino));

    // Only files are listed, hidden ones included, so an empty folder is not recreated. Sorting
    // the full list first gives a fixed copying order.
    QDirIterator it(origen, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList pendientes;
    while (it.hasNext())
        pendientes.append(it.next());
    pendientes.sort();
    for (const QString& fichero : pendientes) {
        const QString relativa = raiz.relativeFilePath(fichero);
        // Matched on the path relative to the origin: a bare name leaves out the file at the top
        // level, but not one of the same name in a subfolder.
        if (omite.contains(relativa, Qt::CaseInsensitive))
            continue;
        // With origin /a and destination /b, /a/x/y.txt has the relative path x/y.txt and goes to
        // /b/x/y.txt, for which /b/x is made first.
        const QString meta = QDir(destino).filePath(relativa);
        if (!QDir().mkpath(QFileInfo(meta).absolutePath()))
            return falla(error, QStringLiteral("No se puede crear la carpeta %1.").arg(QFileInfo(meta).absolutePath()));
        if (!copiaFichero(fichero, meta, error))
            return false;
        if (copiados)
            ++*copiados;
    }
    return true;
}

bool Ejecuta_Copia(QString* error) {
    const std::optional<ParCopia> par = Lee_CopSec(error);
    if (!par)
        return false;
    // The order file lies in the program folder, so it is left out by name or it would be copied
    // with the rest.
    return copiaCarpeta(ficheros::aPosix(par->origen), ficheros::aPosix(par->destino), error, nullptr,
                        {kFicheroCopSec});
}

bool Ejecuta_Restauracion(QString* error, QString* apartados) {
    const std::optional<ParCopia> par = Lee_CopSec(error);
    if (!par)
        return false;
    return restauraCarpeta(ficheros::aPosix(par->origen), ficheros::aPosix(par->destino), error, apartados);
}

// Asks the MDI children to close first, then the other visible top-level windows, sparing the main
// window. False as soon as one refuses; those already closed stay closed.
bool cierraVentanas() {
    QMdiArea* area = ui::areaMdi();
    // Without an MDI area this is null and no window is spared as the main one.
    QWidget* principal = area ? area->window() : nullptr;
    if (area) {
        area->closeAllSubWindows();
        // closeAllSubWindows returns nothing, so a child that refused to close is found by its
        // still being in the list.
        if (!area->subWindowList().isEmpty())
            return false;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == principal || !w->isVisible())
            continue;
        const Qt::WindowType tipo = w->windowType();
        if (tipo == Qt::Popup || tipo == Qt::ToolTip || tipo == Qt::Desktop)
            continue;
        if (!w->close())
            return false;
    }
    return true;
}

// The new process is started before this one ends, so when it cannot be launched the program stays
// open and can say so.
bool reiniciaPrograma() {
    QString error;
    if (!shell::arrancaPrograma(QCoreApplication::applicationFilePath(), {}, &error, carpetaPrograma())) {
        ui::dialogos().mensaje(
            QStringLiteral("No se pudo iniciar de nuevo el programa (%1). Ciérrelo y vuelva a abrirlo.").arg(error),
            ui::Icono::Error);
        return false;
    }
    arranque::terminaPrograma();
    return true;
}

void Copia_Seguridad() {
    const QString elegida = carpetaElegida();
    if (elegida.isEmpty())
        return;
    const ParCopia par{carpetaPrograma(), destinoCopia(elegida)};
    // copiaCarpeta refuses this too, but here it is caught before the order file is written and
    // with a message that speaks of the program folder.
    if (shell::estaDentroDe(par.destino, par.origen)) {
        ui::dialogos().mensaje(kDentroDelPrograma, ui::Icono::Error);
        return;
    }
    QString error;
    if (!Escribe_CopSec(par, &error)) {
        ui::dialogos().mensaje(kCopiaFallida.arg(error), ui::Icono::Error);
        return;
    }
    if (ejecutaConEspera([&error] { return Ejecuta_Copia(&error); }))
        ui::dialogos().mensaje(kCopiaHecha.arg(par.destino), ui::Icono::Informacion);
    else
        ui::dialogos().mensaje(kCopiaFallida.arg(error), ui::Icono::Error);
}

// True only when the new process was started. False covers a cancelled choice, an invalid backup,
// a window that stayed open, an unwritten order file and a failed relaunch, so it does not by
// itself mean that the data is untouched.
bool Restaura_Copia() {
    const QString elegida = carpetaElegida();
    if (elegida.isEmpty())
        return false;
    if (!esCopiaValida(elegida)) {
        ui::dialogos().mensaje(kNoEsCopia, ui::Icono::Error);
        return false;
    }
    // Closed only after the backup has proved valid, so a wrong folder does not cost the user the
    // open windows, and before any file is replaced under them.
    if (!cierraVentanas()) {
        ui::dialogos().mensaje(kCierreVentanas, ui::Icono::Aviso);
        return false;
    }
    QString error;
    if (!Escribe_CopSec({elegida, carpetaPrograma()}, &error)) {
        ui::dialogos().mensaje(kRestauracionFallida.arg(error), ui::Icono::Error);
        return false;
    }
    QString apartados;
    if (!ejecutaConEspera([&] { return Ejecuta_Restauracion(&error, &apartados); }))
        ui::dialogos().mensaje(kRestauracionFallida.arg(error), ui::Icono::Error);
    else if (apartados.isEmpty())
        ui::dialogos().mensaje(kRestaurada, ui::Icono::Informacion);
    else
        ui::dialogos().mensaje(kRestaurada + u'\n' + kAnterioresEn.arg(apartados), ui::Icono::Informacion);
    // Reached after a failed restore as well, as both messages announce.
    return reiniciaPrograma();
}

}  // namespace copiaSeguridad
