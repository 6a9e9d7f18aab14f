/*
 * Makes, stores, reads and checks the single line of a password file. Codifica gives the line that
 * Graba_Linea writes, and Verifica compares a typed text with what Linea_Fichero read. The empty
 * line bypasses the hash in both Codifica and Verifica, so the two must keep treating it alike.
 */
#include "core/basico/password_programa.h"

#include "core/basico/hash_clave.h"
#include "core/datos/rutas.h"
#include "platform/files/declaracion_ajustes.h"

namespace passwordPrograma {

namespace {

const QString kCampoLineaPassword = QStringLiteral("Password");

// One line, the salted hash; the name the messages give is the caller's.
ficheros::DeclaracionAjustes declaracionPassword(const QString& fichero) {
    return {fichero, {{kCampoLineaPassword, ficheros::TipoAjuste::Texto, QString()}}};
}

}  // namespace

std::optional<QString> Codifica(const QString& password) {
    if (password.isEmpty())
        return QString();
    return hashClave::calcula(password);
}

bool Verifica(const QString& linea, const QString& tecleado) {
    if (linea.isEmpty())
        return tecleado.isEmpty();
    // Any answer but Distinta counts as a match, so a value added to Comprobacion would be
    // accepted here.
    return hashClave::comprueba(linea, tecleado) != hashClave::Comprobacion::Distinta;
}

QString Linea_Fichero(const QString& fichero, QString* error) {
    const ficheros::LecturaAjustes r =
        ficheros::leeAjustes(declaracionPassword(fichero), Basico::rutaExistente(fichero));
    // Written on success too, so a string the caller reuses keeps no older reason; Graba_Linea
    // writes its own only on failure.
    if (error)
        *error = r.error.value_or(QString());
    return r.error ? QString() : r.valores.texto(kCampoLineaPassword);
}

bool Tiene_Password(const QString& fichero) {
    return !Linea_Fichero(fichero).isEmpty();
}

bool Graba_Linea(const QString& fichero, const QString& linea, QString* error) {
    ficheros::ValoresAjustes v;
    v.fija(kCampoLineaPassword, linea);
    const auto no = ficheros::grabaAjustes(declaracionPassword(fichero), v, Basico::rutaExistente(fichero));
    if (no && error)
        *error = *no;
    return !no;
}

}  // namespace passwordPrograma
