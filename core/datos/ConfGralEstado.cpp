/*
 * Fixes the data folder on first request and then answers from RutaDef until that is emptied.
 */
#include "core/datos/ConfGralEstado.h"

#include <QCoreApplication>
#include <QDir>

QString ConfGralEstado::Ruta_Servidor() {
    if (!RutaDef.isEmpty())
        return RutaDef;
    const QString programa = carpetaPrograma();
    QDir::setCurrent(programa);  // a failure leaves the current folder; the path is still given
    // Only the root still ends in "/" after carpetaPrograma, so the test avoids "//"; "/datos"
    // becomes "/datos/".
    RutaDef = programa.endsWith(u'/') ? programa : programa + u'/';
    return RutaDef;
}

QString ConfGralEstado::carpetaPrograma() const {
    QString carpeta = m_carpetaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : m_carpetaPrograma;
    // The size test keeps the root: "/datos//" is cut to "/datos", but "/" stays whole.
    while (carpeta.size() > 1 && carpeta.endsWith(u'/'))
        carpeta.chop(1);
    return carpeta;
}

void ConfGralEstado::fijaCarpetaPrograma(const QString& carpeta) {
    m_carpetaPrograma = carpeta;
}

void ConfGralEstado::reinicia() {
    RutaDef.clear();
    abreEnLocal = false;
    m_carpetaPrograma.clear();
}
