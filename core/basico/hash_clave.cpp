/*
 * Turns a typed password into a libsodium hash string and later checks typed text against such a
 * string. Both paths first make sure the library is initialised, then hold the typed text as UTF-8
 * in a buffer that is wiped on whichever return leaves the function. A match made under other
 * limits than the current ones is told apart, so the caller can store a new hash.
 */
#include "core/basico/hash_clave.h"

#include <QByteArray>
#include <sodium.h>

namespace hashClave {

namespace {

bool sodioListo() {
    // Runs once per process; a failed initialisation is remembered too, and is not tried again.
    static const bool listo = sodium_init() >= 0;  // 0 the first time, 1 when already done
    return listo;
}

// The typed text as bytes for libsodium, wiped when it goes out of scope.
class BytesSecretos {
public:
    explicit BytesSecretos(const QString& texto) : m_bytes(texto.toUtf8()) {}
    ~BytesSecretos() { sodium_memzero(m_bytes.data(), size_t(m_bytes.size())); }
    // QByteArray shares its data between copies, so wiping one would clear only a detached
    // duplicate.
    BytesSecretos(const BytesSecretos&) = delete;
    BytesSecretos& operator=(const BytesSecretos&) = delete;
    const char* datos() const { return m_bytes.constData(); }
    unsigned long long tamano() const { return static_cast<unsigned long long>(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

constexpr unsigned long long kOperaciones = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t kMemoria = crypto_pwhash_MEMLIMIT_INTERACTIVE;

}  // namespace

std::optional<QString> calcula(const QString& texto) {
    if (!sodioListo())
        return std::nullopt;
    const BytesSecretos bytes(texto);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, bytes.datos(), bytes.tamano(), kOperaciones, kMemoria) != 0)
        return std::nullopt;
    return QString::fromLatin1(hash);
}

bool esHash(const QString& guardado) {
    return guardado.startsWith(QLatin1String("$argon2"));
}

Comprobacion comprueba(const QString& hash, const QString& tecleado) {
    if (!esHash(hash) || !sodioListo())
        return Comprobacion::Distinta;
    const QByteArray h = hash.toLatin1();
    const BytesSecretos bytes(tecleado);
    // Salt and limits come from the stored string itself, so hashes made with older limits still
    // verify.
    if (crypto_pwhash_str_verify(h.constData(), bytes.datos(), bytes.tamano()) != 0)
        return Comprobacion::Distinta;
    return crypto_pwhash_str_needs_rehash(h.constData(), kOperaciones, kMemoria) == 0 ? Comprobacion::Igual
                                                                                      : Comprobacion::IgualRenovar;
}

}  // namespace hashClave
