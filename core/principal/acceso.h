#pragma once
// The login's steps without its window: frmAcceso calls them in order and
// shows what they answer.

#include "platform/db/resultado.h"

#include <QStringList>

namespace acceso {

// The data folder made the current folder when the program file is found
// in it. Not found: the failure kSinServidor, and the start goes on in the
// current folder.
db::Resultado Fija_Carpeta_Datos();

// The login's schema upgrade of every file; fails with the messages of the
// files it had to leave for the next login (another station writing).
db::Resultado Actualiza_Bases();

// The names of Vendedores in the order the table gives them, Nulls left
// out. `resultado` fails when Ventas.mdb or the table cannot be read; that
// is not an installation without users (the login then opens empty and
// refuses every attempt).
struct Usuarios {
    db::Resultado resultado;
    QStringList nombres;
    bool sinUsuarios() const { return resultado.ok && nombres.isEmpty(); }
};
Usuarios Lee_Usuarios();

// An installation without users: nobody logged in, every option shown,
// and the main window shown at once (its load and first activation run).
void Inicia_Sin_Usuarios();
// The main window's whole load, hidden, before the login window shows.
void Carga_Principal();

// Checks the password typed for `nombre` (empty: no user chosen, refused).
// Accepted: the user and profile set, the session begun, the main window
// shown and the profile applied to it. Refused: the failure
// kPasswordNoValido, and nothing has changed. System.mdb of the data
// folder is deleted first in any case.
db::Resultado Valida(const QString& nombre, const QString& tecleado);

}  // namespace acceso
