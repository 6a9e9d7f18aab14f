#pragma once
// What the shared test main gives every test: a fresh temporary folder, made
// the current folder, and the scripted dialog service.

#include <QString>
#include <functional>

namespace ui {
class DialogosGuion;
}

namespace entorno {

// The test's own temporary folder (also the current folder during the test).
QString carpetaPrueba();
// A path inside it.
QString ruta(const QString& nombre);
// A file of the test's folder written whole, or read whole ("" when missing).
void escribe(const QString& nombre, const QByteArray& contenido);
QByteArray lee(const QString& nombre);
// The scripted dialog service installed for this test.
ui::DialogosGuion& dialogos();
// Lets queued events run until `hecho` holds (or `limiteMs` pass): false
// when it never did.
bool esperaHasta(const std::function<bool()>& hecho, int limiteMs = 1000);
// Files shipped with the sources (share/...), for tests that need them.
QString fuente(const QString& relativa);

// Database files made once per build of the test program. The first test
// that asks runs `hacer` in its own folder (so the real schema code makes
// the files) and keeps a copy of the files it made or changed there under
// `nombre`; every later test, in any process of the same build, gets copies
// of those files in its folder instead of running `hacer`. So `hacer` must
// find the same files in the folder and do the same work at every call
// under one name, and nothing but the files may matter afterwards. With
// OSTREVANE_SIN_PLANTILLAS set, `hacer` always runs. False after a fatal
// failure in `hacer` or when the copies could not be made.
bool plantilla(const QString& nombre, const std::function<void()>& hacer);
// Where this build's templates are kept.
QString carpetaPlantillas();

// The platform the test main starts Qt on ("offscreen" unless a test
// program asks for another before main runs, e.g. an offscreen screen of a
// given size through its configuration file). Returns true, for use in a
// static initialiser.
bool pidePlataforma(const QByteArray& plataforma);
QByteArray plataforma();

// Called by the test main around every test; fixtures need not call them.
void empiezaPrueba();
void terminaPrueba();

}  // namespace entorno
