#pragma once
// The page check of one file (diagnostica(ruta, true)) on a thread of its
// own, so that a start that must read every page of a large file shows its
// windows while the pages are read. Until the verdict, every commit of ours
// into that file waits for it (the commit hook every connection of Base
// has); after a verdict other than sound every commit of the process, into
// any file, is refused for the rest of the run (the program is ending):
// nothing is written into a file the check finds damaged. The check's own
// connection holds its shared lock while it reads, as the check at the
// start always did, so no other station commits under it either.

#include "platform/db/diagnostico.h"

#include <functional>
#include <optional>

namespace db {

// Hears the verdict on the thread of the application's event loop, once.
using AlComprobar = std::function<void(const Diagnostico&)>;

// Starts the check of `ruta` (one at a time: the one before is waited for,
// and its verdict, if not yet heard, is no longer handed on).
void compruebaEnFondo(const QString& ruta, AlComprobar alTerminar);

enum class EstadoComprobacion { Ninguna, EnCurso, Sana, Danada };
// The last check started in this run, or Ninguna. Any verdict but a sound
// one counts as Danada: the file was not found fit to write into.
EstadoComprobacion estadoComprobacion();

// Waits for the check running, if any; the verdict of the last one.
std::optional<Diagnostico> esperaComprobacion();

// Ends what a check left behind (its thread waited for, its verdict not
// handed on, its file no longer guarded): for a test that starts again.
void olvidaComprobacion();

// For the commit hook: whether a commit into the file at `ruta` may go on.
// When that file is under check, waits for the verdict.
bool puedeConfirmarEn(const char* ruta);

}  // namespace db
