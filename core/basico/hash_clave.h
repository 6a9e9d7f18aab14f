#pragma once
// The one use of libsodium: a password kept as a salted, slow hash
// (crypto_pwhash_str, Argon2), never as the password itself nor in a form
// that can be read back. The typed bytes are wiped after use. The program
// lock (rest.int) and the technicians' passwords both store these strings.

#include <QString>
#include <optional>

namespace hashClave {

// The hash string of `texto` (the empty text has one too); nothing when
// hashing fails (libsodium unusable, out of memory).
std::optional<QString> calcula(const QString& texto);
// The stored text is such a hash.
bool esHash(const QString& guardado);

enum class Comprobacion {
    Distinta,      // also for a text that is no hash
    Igual,
    IgualRenovar,  // right, but hashed with older limits: hash it again
};
Comprobacion comprueba(const QString& hash, const QString& tecleado);

}  // namespace hashClave
