#pragma once
// Files as the old programs used them: names compared without regard to
// letter case ("ventas.mdb" opens "Ventas.mdb"), whole files replaced
// atomically, text written as UTF-8 and read as UTF-8 or, when the bytes
// are not valid UTF-8, as Windows-1252 (the shop's older files).
//
// Paths here are POSIX paths (see rutas.h for stored Windows paths).

#include <QByteArray>
#include <QString>
#include <functional>
#include <string_view>
#include <QStringList>

class QFile;

namespace ficheros {

// A name as this layer compares names: composed (NFC) and case folded.
QString pliegaNombre(const QString& nombre);

// The existing path that matches `ruta` when each component is compared
// without regard to case (an exact match wins; among several others, the
// first in name order). Components that match nothing are kept as given, so
// the result also names where a new file goes: "datos/Nuevo.ini" with a
// folder "Datos" gives "Datos/Nuevo.ini". A path that exists as written
// costs one stat; a folder is looked in only for a component missing as
// written, and what was found for that name is kept while the folder's
// modification time is the one it was found at (any entry made, removed or
// renamed in it changes that time, so another station's new or removed
// file is seen at the very next lookup).
QString buscaNombre(const QString& ruta);
// The names in a folder as buscaNombre sees them, in name order: one of
// each name case aside (the first in name order). Empty when it is no
// folder. `quiza`, when given, sees each name's bytes first and leaves out
// those it refuses, so that a folder of thousands of other files costs no
// decoding of them; it must take every spelling, case aside, of the names
// it wants.
QStringList nombresEn(const QString& carpeta, const std::function<bool(std::string_view)>& quiza = {});
// How many times a folder has been listed so far (for measurements and
// tests).
quint64 lecturasDeCarpetas();

// One user action: while one is alive on a thread, each folder is listed
// once and that listing serves every later lookup and listing of the
// folder on the thread, although the action's own writes (the journal of
// each database it commits) change the folder's time. A file another
// station adds meanwhile is seen by the next action. What the action
// itself makes or removes in a folder goes through olvidaLectura.
class UnaLecturaPorAccion {
public:
    UnaLecturaPorAccion();
    ~UnaLecturaPorAccion();
    UnaLecturaPorAccion(const UnaLecturaPorAccion&) = delete;
    UnaLecturaPorAccion& operator=(const UnaLecturaPorAccion&) = delete;
};
// The folder is listed anew at its next lookup of the action: the action
// made or removed a file in it.
void olvidaLectura(const QString& carpeta);

// A regular file (or a folder) of that name exists, case aside.
bool existe(const QString& ruta);
bool existeCarpeta(const QString& ruta);

// Whether a new file can be made in `carpeta` (tried with a scratch file,
// removed at once): a folder the permissions or a write-protected disk shut
// is found before anything is saved into it. `motivo` says why not.
bool puedeEscribirEn(const QString& carpeta, QString* motivo = nullptr);

// Copies a file. The destination is replaced atomically (written beside it,
// then renamed over it), so a failed copy leaves the old one whole. False
// when the source is missing, the destination exists and `sobrescribe` is
// false, or source and destination are the same file. A program stays a
// program: the destination can be run by those who can read it and may run
// the source.
bool copia(const QString& origen, const QString& destino, bool sobrescribe = true);
// Deletes a file; false when there is none or it cannot be deleted.
bool borra(const QString& ruta);
// Renames or moves a file. Like the old runtime it refuses to replace an
// existing file; changing only the case of a name is allowed.
bool renombra(const QString& origen, const QString& destino);

// Names of the files in a folder that match any of the wildcard patterns
// ("*.ini", "*.bmp;*.jpg" split by the caller), case aside, in name order.
QStringList listaFicheros(const QString& carpeta, const QStringList& patrones = {QStringLiteral("*")});

// Modes of data files shared by several accounts. A file just made (a
// scratch file is private to its maker) gets what a new file gets here:
// 0666 less the process umask (0664 under umask 002, 0644 under 022).
bool modoNuevo(const QString& ruta);
// A file about to replace `modelo` takes its mode and group, so a rewrite
// never locks out the accounts that shared the old one. False when either
// cannot be given (the group of someone the process does not belong to).
bool modoDe(const QString& ruta, const QString& modelo);
// modoDe when `destino` exists, else modoNuevo: what a scratch file needs
// before it is renamed onto `destino`.
bool modoPara(const QString& ruta, const QString& destino);

// Replaces `destino` in one step: `escribe` fills a scratch file beside it
// (named by `plantilla`, "XXXXXX" for the random part; by default
// ".<name>.XXXXXX"), which is flushed to disk, given the mode and group
// `destino` has (or a new file's) and renamed over it. On failure `destino`
// is untouched, the scratch file is removed and `error` (when still empty:
// `escribe` may give its own reason) says why in Spanish.
bool reemplaza(const QString& destino, const std::function<bool(QFile&)>& escribe, QString* error = nullptr,
               const QString& plantilla = QString());

// Several files replaced as one. Each `escribe` writes its whole file at
// the scratch path it is given (beside its destination); only when every
// one was written are they renamed over their destinations, and should a
// rename fail, the files already replaced get their old content back (a
// destination that did not exist goes again). So the destinations end all
// new or all as they were, and no scratch file is left. On failure
// `fallido` is the `destino` (as given) that could not be written and `error`
// (when still empty) says why in Spanish.
struct Reemplazo {
    QString destino;
    std::function<bool(const QString& provisional)> escribe;
};
bool reemplazaVarios(const QList<Reemplazo>& ficheros, QString* fallido = nullptr, QString* error = nullptr);

// Writes a whole file atomically: a temporary file in the same folder,
// renamed over the old one when everything is written. On failure the old
// file stays as it was and no temporary file is left. `Disco::NoEspera`
// does not wait for the disk before the rename: only for a file whose loss
// or tearing by a power cut costs nothing but work at the next start.
enum class Disco { Espera, NoEspera };
bool escribeAtomico(const QString& ruta, const QByteArray& datos, Disco disco = Disco::Espera);
// The same with a text, as UTF-8 without a byte-order mark.
bool escribeTexto(const QString& ruta, const QString& texto);

// The bytes of a file (empty and *ok false when it cannot be read).
QByteArray leeBytes(const QString& ruta, bool* ok = nullptr);
// The text of a file: UTF-8 (a byte-order mark is skipped), else
// Windows-1252.
QString leeTexto(const QString& ruta, bool* ok = nullptr);
QString decodifica(const QByteArray& bytes);

}  // namespace ficheros
