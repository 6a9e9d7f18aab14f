#include "core/basico/password_programa.h"

#include "core/datos/rutas.h"
#include "platform/files/ficheros.h"

#include <sodium.h>

namespace passwordPrograma {

namespace {

bool sodioListo() {
    static const bool listo = sodium_init() >= 0;
    return listo;
}

}  // namespace

std::optional<QString> Codifica(const QString& password) {
    if (password.isEmpty())
        return QString();
    if (!sodioListo())
        return std::nullopt;
    const QByteArray texto = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, texto.constData(), quint64(texto.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return QString::fromLatin1(hash);
}

bool esHash(const QString& linea) {
    return linea.startsWith(QLatin1String("$argon2"));
}

bool Verifica(const QString& linea, const QString& tecleado) {
    if (linea.isEmpty())
        return tecleado.isEmpty();
    if (!esHash(linea) || !sodioListo())
        return false;
    const QByteArray hash = linea.toLatin1();
    const QByteArray texto = tecleado.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), texto.constData(), quint64(texto.size())) == 0;
}

QString Linea_Fichero(const QString& fichero) {
    bool ok = false;
    const QString texto = ficheros::leeTexto(Basico::rutaExistente(fichero), &ok);
    if (!ok)
        return {};
    QString linea = texto.section(u'\n', 0, 0);
    if (linea.endsWith(u'\r'))
        linea.chop(1);
    return linea;
}

bool Tiene_Password(const QString& fichero) {
    return !Linea_Fichero(fichero).isEmpty();
}

bool Graba_Linea(const QString& fichero, const QString& linea) {
    return ficheros::escribeTexto(Basico::rutaExistente(fichero), linea + QStringLiteral("\r\n"));
}

}  // namespace passwordPrograma
