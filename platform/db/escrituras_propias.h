#pragma once
// Whether every write into a file since a known state was this program's.
// Our connections keep the text keys as they write (claves.h); another tool
// does not, and may leave a key that is not empty and still wrong. The
// header's change counter, which every commit of any writer raises, tells
// them apart: at each commit of ours into the followed file it must still
// hold what our previous commit left (or what it was when the following
// began), and after each commit of a connection that wrote (a connection
// may be kept from one unit to the next) and as it closes, the counter it then
// finds is handed on (the start keeps it in the data folder, so that the
// start after an unclean end knows whether anyone else wrote since).
// A commit that finds another value (another tool or another station wrote
// in between) ends the following for the rest of the run.
//
// A commit that changes no page of the file leaves its counter as it was,
// so a commit may find either the value left or the one after it: a
// foreign write just after one of ours that changed nothing in the file
// goes unseen (its empty keys are still found, claves.h).

#include <QString>
#include <functional>
#include <optional>

struct sqlite3;

namespace db {

// What identifies a file's state: its device and file number and the
// change counter of its header.
struct MarcaFichero {
    quint64 dispositivo = 0;
    quint64 nodo = 0;
    quint32 contador = 0;
    bool operator==(const MarcaFichero&) const = default;
};
// Nothing when the file cannot be read.
std::optional<MarcaFichero> marcaFichero(const QString& ruta);
// The same file (device and file number), whatever its counter.
bool mismoFichero(const MarcaFichero& a, const MarcaFichero& b);

// Follows the file whose state is `desde` (one file at a time; a new call
// replaces the one before). `anota` hears, after each commit of ours into
// it (and as a connection that wrote closes), the file's mark then; or
// nothing, once,
// when a write of another was seen (the following then ends).
using AnotaMarca = std::function<void(const std::optional<MarcaFichero>&)>;
void sigueEscrituras(const MarcaFichero& desde, AnotaMarca anota);
void dejaDeSeguirEscrituras();

// For Base: every connection it opens; terminaEscrituras after each
// outermost commit and before it closes.
void vigilaEscrituras(sqlite3* conexion);
void terminaEscrituras(sqlite3* conexion);

}  // namespace db
