#pragma once
// Technicians are the users of the program: their permission profile
// (Vendedores.Perfil), the permission test every window asks, and their
// passwords (Vendedores.Password).
//
// Profile: ten characters, position n (from 1) "1" grants permission n.
// Once a technician has logged in, only a "1" grants: an empty, Null or
// short profile holds nothing it does not spell out. An installation with no
// technicians at all has no login, and there every permission is granted.
//
// Passwords are stored as libsodium crypto_pwhash_str strings (a salted,
// slow hash). The reversible scrambling of older data (Encripta_ASCII) is
// still understood at login, once: an accepted scrambled value is replaced
// by a hash on the spot. A Null password means "no password": only an empty
// password box lets that technician in.

#include <QString>
#include <QVariant>
#include <array>
#include <optional>

namespace frmVendedores {

// The ten permissions.
inline constexpr int Permiso_Ventas = 1;
inline constexpr int Permiso_Compras = 2;
inline constexpr int Permiso_Abrir_Cajon = 3;
inline constexpr int Permiso_Movimientos_Bancos = 4;
inline constexpr int Permiso_Articulos = 5;
inline constexpr int Permiso_Clientes = 6;
inline constexpr int Permiso_Listados = 7;
inline constexpr int Permiso_Administrar = 8;
inline constexpr int Permiso_Utilidades = 9;
inline constexpr int Permiso_Modificar_Documentos = 10;
inline constexpr int kNumPermisos = 10;

// Whether `Perfil` grants permission `Num_Permiso` (1 to 10). Every caller
// passes Basico::Perfil_Actual. True for everything when the login found no
// technicians (iniciaSinUsuarios); otherwise true only when position n of
// the profile is "1".
bool Tiene_Permiso(const QString& Perfil, int Num_Permiso);

// At least one technician of Ventas.mdb can administer (permission 8 by the
// rule above, for a logged-in user). False when the table cannot be read.
bool Existe_Acceso_Vendedores();

// The ten check boxes of a profile (index 0 is permission 1), ticked where
// Tiene_Permiso grants it to a logged-in user; and back, ten "0"/"1".
std::array<bool, kNumPermisos> permisosDePerfil(const QString& perfil);
QString perfilDePermisos(const std::array<bool, kNumPermisos>& permisos);

// --- The login's outcome -------------------------------------------------------
// The table had no technicians: empty user and profile, every permission.
void iniciaSinUsuarios();
// A technician logged in: the user and profile in Basico's run state, and
// only what the profile spells out is granted. A profile that grants
// nothing (empty, Null, all "0") is told once, here, with kAvisoSinPermisos.
void iniciaSesion(const QString& nombre, const QString& perfil);
inline const QString kAvisoSinPermisos = QStringLiteral(
    "Su perfil no le concede ningún permiso, por lo que los menús mostrarán muy pocas opciones.\n"
    "Un administrador debe asignarle los permisos en la ficha de técnicos.");
// The profile grants none of the ten permissions to a logged-in user.
bool perfilSinPermisos(const QString& perfil);
// Program start (and tests): nobody logged in, nothing granted.
void reiniciaSesion();
bool sesionSinUsuarios();

// --- Passwords ---------------------------------------------------------------------
// A new password is stored as hashClave::calcula gives it (when hashing
// fails the caller keeps the old value); a stored value that is no hash is
// the old scrambled form.

enum class Verificacion {
    Rechazada,
    Aceptada,
    AceptadaRenovar,  // right, but stored in the old form or with old limits
};
// `guardado` is Vendedores.Password as read (Null an invalid QVariant).
Verificacion verificaPassword(const QVariant& guardado, const QString& tecleado);

struct ResultadoAcceso {
    bool aceptado = false;
    QString perfil;  // "" for a Null profile
};
// The login's check of the first Vendedores row whose Nombre equals
// `nombre` (case aside, as the table compares): refused when there is no
// such row or the database cannot be read. An accepted old-form value is
// replaced by a hash in the same call. The typed text is never stored.
ResultadoAcceso compruebaAcceso(const QString& nombre, const QString& tecleado);

// --- The old reversible scrambling ---------------------------------------------------
// Kept to read older data; never the stored form of a new password.
inline constexpr int Base_Encripta = 4817;
// One piece per character, Base_Encripta minus its Windows-1252 code, joined
// by "."; a character the code page lacks counts as "?". "" gives "".
QString Encripta_ASCII(const QString& Cadena);
// The inverse; a piece that is not a number reads 0, a code outside 0-255
// gives no character.
QString Desencripta_ASCII(const QString& Cadena);

}  // namespace frmVendedores
