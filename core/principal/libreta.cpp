#include "core/principal/libreta.h"

#include "core/datos/rutas.h"
#include "platform/files/declaracion_ajustes.h"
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

// The whole file is one free text, not lines: it goes through the settings
// files' byte reader and writer, which refuse what is not a plain file.
QString Lee(QString* error) {
    const ficheros::BytesAjustes b = ficheros::leeBytesAjustes(Basico::rutaExistente(kFichero));
    if (b.error) {
        if (error)
            *error = *b.error;
        return {};
    }
    return textoDeFichero(ficheros::decodifica(b.bytes));
}

bool Graba(const QString& texto, bool lecturaFallida, QString* error) {
    const auto no = ficheros::grabaBytesAjustes(formaFichero(texto), Basico::rutaExistente(kFichero), lecturaFallida);
    if (no && error)
        *error = *no;
    return !no;
}

}  // namespace libreta
