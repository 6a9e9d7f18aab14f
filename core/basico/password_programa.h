#pragma once
// The program password lock: password files of one line (rest.int of the
// data folder holds the program's own). An empty line, an empty file or no
// file mean that no password is set.
//
// Safe form: the line is a salted, slow hash of the password (libsodium's
// crypto_pwhash_str), never the password itself nor a reversible encoding
// of it. So a password can be checked but not read back: the set-password
// window starts with its boxes holding a placeholder, which accepted as it
// is keeps the stored line. A line that is not such a hash (an older,
// reversible one) matches no typed text.

#include <QString>
#include <optional>

namespace passwordPrograma {

inline const QString kFicheroPrograma = QStringLiteral("rest.int");

// The stored line of a password: "" for the empty password; nothing when
// hashing failed (out of memory).
std::optional<QString> Codifica(const QString& password);
// The typed text matches the stored line (capitals and small letters
// distinct). An empty line matches only the empty text.
bool Verifica(const QString& linea, const QString& tecleado);

// The first line of a password file (through Basico::Ruta_Fichero); "" when
// there is none. A file that is not a plain file or cannot be read is not
// taken for one without a password: `error` says why (else it is "").
QString Linea_Fichero(const QString& fichero, QString* error = nullptr);
// A password is set in the file.
bool Tiene_Password(const QString& fichero);
// The file written anew with the one line; false, and why in `error`, when
// it was not (a file that is not a plain file is never replaced).
bool Graba_Linea(const QString& fichero, const QString& linea, QString* error = nullptr);

}  // namespace passwordPrograma
