#include "core/basico/password_programa.h"

#include "core/basico/hash_clave.h"
#include "core/datos/rutas.h"
#include "platform/files/ficheros.h"

namespace passwordPrograma {

std::optional<QString> Codifica(const QString& password) {
    if (password.isEmpty())
        return QString();
    return hashClave::calcula(password);
}

bool Verifica(const QString& linea, const QString& tecleado) {
    if (linea.isEmpty())
        return tecleado.isEmpty();
    return hashClave::comprueba(linea, tecleado) != hashClave::Comprobacion::Distinta;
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
