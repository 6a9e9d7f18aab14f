#pragma once
// The text of a PDF the test wrote, by pdftotext -layout. With the
// environment variable named set, the file is also copied there to be
// looked at.

#include <QFile>
#include <QProcess>
#include <QString>

namespace prueba {

inline QString textoDePdf(const QString& pdftotext, const QString& ruta, const char* copiaEn) {
    if (const QByteArray destino = qgetenv(copiaEn); !destino.isEmpty()) {
        QFile::remove(QString::fromLocal8Bit(destino));
        QFile::copy(ruta, QString::fromLocal8Bit(destino));
    }
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace prueba
