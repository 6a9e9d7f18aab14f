#pragma once
// The technician file, table Vendedores of Ventas.mdb, read and written here
// only: a plain record, its load by code, the check and save of the card
// (one unit of work, the postal code learnt in CPostal.mdb on the same
// connection), the delete and the numbering of new technicians. Nothing
// here shows a message; the card shows the answers.
//
// Technicians are the users of the program, so the file guards itself: once
// any technician exists, only a user with the "Administrar" right changes
// it; nobody deletes the technician logged in, nor leaves the file without
// a technician who can administer. A technician is found by its exact code
// (the one the card was opened on), never by its name, which may repeat.
//
// Passwords are only ever set: the record carries the new one typed (empty
// to keep the stored one on an edit) and the save stores its salted hash.

#include "masters/comun/domicilio.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/db/resultado.h"

#include <QString>
#include <array>
#include <optional>

namespace db {
class Base;
class Fila;
}

namespace tecnicos {

inline const QString kTabla = QStringLiteral("Vendedores");

// With the street, postal code, town, province, phones and e-mail.
struct Tecnico : domicilio::Datos {
    QString Codigo;
    QString Dni;
    QString Nombre;
    QString DatosBancarios;  // [Datos Bancarios], the card's remarks
    // Last purchase and debt: numbers as typed ("2,5" or "2.5"), dates
    // "dd/mm/yyyy"; empty amounts save as 0.
    QString UCPtas;
    QString UCEuros;
    QString UCFecha;
    QString DeudaPtas;
    QString DeudaEuros;
    QString DeudaFecha;
    std::array<bool, frmVendedores::kNumPermisos> Permisos{};  // a new one holds none

    bool operator==(const Tecnico&) const = default;
};

// --- Numbering ---------------------------------------------------------------
// The highest numeric value among the codes (the leading number of each),
// rounded; values of 0 or less, or beyond 64 bits, do not count.
qint64 Max_Codigo(db::Base& ventas);
// A code of at least three digits: 7 gives "007", 1234 stays "1234".
QString formateaCodigo(qint64 numero);
// A typed code padded with "0" on the left to three characters.
QString completaCodigo(const QString& codigo);

struct Propuesta {
    db::Resultado resultado;
    QString codigo;  // "001" when the table cannot be read
};
// The code a new technician is offered: the highest plus one. With
// `numeraSinCodigo` (the general setting) the rows without a code are first
// given the next codes in their stored order, in one unit of work.
Propuesta Maximo(bool numeraSinCodigo);

// --- Load --------------------------------------------------------------------
struct Lectura {
    db::Resultado resultado;
    std::optional<Tecnico> tecnico;  // nothing when no technician has the code
    bool conPassword = false;        // a password is stored (never read back)
};
Lectura carga(const QString& codigo);
Tecnico deFila(const db::Fila& fila);

// --- Rights ------------------------------------------------------------------
// Whether the file has any technician (then the login asks for one). True
// when the table cannot be read, the safe answer for the checks below.
bool hayUsuarios();
// The current session may open the card and change technicians: there are
// no technicians yet, or the user holds "Administrar".
bool puedeAdministrar();
// Shown before saving the first technician, who gets every right.
inline const QString kAvisoPrimerTecnico = QStringLiteral(
    "Es el primer técnico: recibirá todos los permisos, también el de Administrar, "
    "para que alguien pueda administrar el programa.");

// --- Check and save ------------------------------------------------------------
enum class Aviso {
    Ninguno,
    SinPermiso,           // the session lacks "Administrar"
    NombreRepetido,       // "Ya existe un dependiente con dicho nombre."
    CodigoVacio,          // "Debe escribir algún código."
    NombreVacio,          // "Debe escribir algún nombre."
    ImporteNoValido,      // "Alguna compra o deuda no es válida."
    FechaNoValida,        // "Alguna fecha no es válida."
    PasswordDistinto,     // "El password no coincide con su re-introducción."
    PasswordVacio,        // users exist and a new technician has no password
    CodigoRepetido,       // another technician has the code
    UltimoAdministrador,  // the change would leave nobody with "Administrar"
    UsuarioActual,        // the delete of the technician logged in
    YaNoExiste,           // the technician being edited was deleted meanwhile
};
QString textoAviso(Aviso aviso);

struct Claves {
    QString password;
    QString repetido;
};

struct Guardado {
    Aviso aviso = Aviso::Ninguno;
    db::Resultado resultado;
    bool todosLosPermisos = false;  // it was the first technician
    QString codigo;                 // as saved (padded)
    bool ok() const { return aviso == Aviso::Ninguno && resultado.ok; }
};
// The check, in the order of the card's messages, and the write in one unit
// of work: a new technician when `codigoOriginal` is empty, else the row of
// that code. A new technician's name must not repeat another's, case and
// surrounding blanks aside, whatever the general configuration allows for
// clients: the login and the material handed out find a technician by name.
// An edit with both password boxes empty keeps the stored password.
Guardado guarda(const Tecnico& tecnico, const QString& codigoOriginal, const Claves& claves);

// Deletes the technician of that code in one unit of work; ok also when no
// row had it.
struct Borrado {
    Aviso aviso = Aviso::Ninguno;
    db::Resultado resultado;
    bool ok() const { return aviso == Aviso::Ninguno && resultado.ok; }
};
Borrado elimina(const QString& codigo);

// Names of every technician, in the table's order (Nulls left out).
QStringList nombres();

// The technicians whose names repeat, case and surrounding blanks aside: one
// entry per name, its spellings joined by " / " in the table's order.
struct Repetidos {
    db::Resultado resultado;
    QStringList grupos;
};
Repetidos nombresRepetidos();
// The warning the login upgrade shows for them; empty when there are none.
QString avisoRepetidos(const QStringList& grupos);

}  // namespace tecnicos
