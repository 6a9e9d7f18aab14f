#include "core/principal/libreta.h"

#include "core/datos/rutas.h"
#include "platform/files/ficheros.h"

namespace libreta {

QByteArray formaFichero(const QString& texto) {
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\n', QStringLiteral("\r\n"));
    return (u'"' + t + QStringLiteral("\"\r\n")).toUtf8();
}

QString textoDeFichero(const QString& contenido) {
    const qsizetype abre = contenido.indexOf(u'"');
    if (abre < 0)
        return {};
    const qsizetype cierra = contenido.lastIndexOf(u'"');
    QString t = cierra > abre ? contenido.mid(abre + 1, cierra - abre - 1) : contenido.mid(abre + 1);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

QString Lee() {
    bool ok = false;
    const QString contenido = ficheros::leeTexto(Basico::rutaExistente(kFichero), &ok);
    return ok ? textoDeFichero(contenido) : QString();
}

bool Graba(const QString& texto) {
    return ficheros::escribeAtomico(Basico::rutaExistente(kFichero), formaFichero(texto));
}

}  // namespace libreta
