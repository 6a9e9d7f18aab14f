#pragma once
// What the shared test main gives every test: a fresh temporary folder, made
// the current folder, and the scripted dialog service.

#include <QString>

namespace ui {
class DialogosGuion;
}

namespace entorno {

// The test's own temporary folder (also the current folder during the test).
QString carpetaPrueba();
// A path inside it.
QString ruta(const QString& nombre);
// The scripted dialog service installed for this test.
ui::DialogosGuion& dialogos();
// Files shipped with the sources (share/...), for tests that need them.
QString fuente(const QString& relativa);

// Called by the test main around every test; fixtures need not call them.
void empiezaPrueba();
void terminaPrueba();

}  // namespace entorno
