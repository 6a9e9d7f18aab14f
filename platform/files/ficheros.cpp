#include "platform/files/ficheros.h"

#include "platform/files/rutas.h"
#include "platform/vb/ansi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace ficheros {

namespace {

bool mismoNombre(const QString& a, const QString& b) {
    return a.normalized(QString::NormalizationForm_C)
               .compare(b.normalized(QString::NormalizationForm_C), Qt::CaseInsensitive) == 0;
}

// The entry of `carpeta` whose name equals `nombre` case aside, or "".
QString entradaParecida(const QString& carpeta, const QString& nombre) {
    const QStringList entradas =
        QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& e : entradas)
        if (mismoNombre(e, nombre))
            return e;
    return QString();
}

bool mismoFichero(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

QString cambiaUltimo(const QString& ruta, const QString& nombre) {
    const qsizetype barra = ruta.lastIndexOf(u'/');
    return barra < 0 ? nombre : ruta.left(barra + 1) + nombre;
}

QString ultimo(const QString& ruta) {
    const qsizetype barra = ruta.lastIndexOf(u'/');
    return barra < 0 ? ruta : ruta.mid(barra + 1);
}

}  // namespace

QString buscaNombre(const QString& ruta) {
    if (ruta.isEmpty() || QFileInfo::exists(ruta))
        return ruta;
    const QStringList partes = ruta.split(u'/');
    QString actual = ruta.startsWith(u'/') ? QStringLiteral("/") : QString();
    bool perdido = false;  // past the first component that matches nothing
    bool primera = true;
    for (const QString& parte : partes) {
        if (parte.isEmpty())
            continue;
        const QString base = actual;
        QString candidato = base.isEmpty() ? parte : (base.endsWith(u'/') ? base + parte : base + u'/' + parte);
        if (!perdido && parte != u"." && parte != u".." && !QFileInfo::exists(candidato)) {
            const QString hallada = entradaParecida(base.isEmpty() ? QStringLiteral(".") : base, parte);
            if (hallada.isEmpty())
                perdido = true;
            else
                candidato = cambiaUltimo(candidato, hallada);
        }
        actual = candidato;
        primera = false;
    }
    if (primera)
        return ruta;
    if (ruta.endsWith(u'/') && !actual.endsWith(u'/'))
        actual += u'/';
    return actual;
}

bool existe(const QString& ruta) {
    return !ruta.isEmpty() && QFileInfo(buscaNombre(ruta)).isFile();
}

bool existeCarpeta(const QString& ruta) {
    return !ruta.isEmpty() && QFileInfo(buscaNombre(ruta)).isDir();
}

bool copia(const QString& origen, const QString& destino, bool sobrescribe) {
    const QString desde = buscaNombre(origen);
    if (!QFileInfo(desde).isFile())
        return false;
    const QString hasta = buscaNombre(destino);
    const QFileInfo infoHasta(hasta);
    if (infoHasta.exists()) {
        if (!sobrescribe || infoHasta.isDir() || mismoFichero(desde, hasta))
            return false;
    }
    QFile entrada(desde);
    if (!entrada.open(QIODevice::ReadOnly))
        return false;
    QSaveFile salida(hasta);
    if (!salida.open(QIODevice::WriteOnly))
        return false;
    while (!entrada.atEnd()) {
        const QByteArray trozo = entrada.read(1 << 20);
        if (trozo.isEmpty() && entrada.error() != QFileDevice::NoError) {
            salida.cancelWriting();
            break;
        }
        if (salida.write(trozo) != trozo.size()) {
            salida.cancelWriting();
            break;
        }
    }
    return salida.commit();
}

bool borra(const QString& ruta) {
    const QString real = buscaNombre(ruta);
    return QFileInfo(real).isFile() && QFile::remove(real);
}

bool renombra(const QString& origen, const QString& destino) {
    const QString desde = buscaNombre(origen);
    if (!QFileInfo(desde).isFile() || destino.isEmpty())
        return false;
    QString hasta = buscaNombre(destino);
    if (QFileInfo::exists(hasta)) {
        if (!mismoFichero(desde, hasta))
            return false;
        // The same file under another case: the new name as written.
        hasta = cambiaUltimo(hasta, ultimo(destino));
        if (hasta == desde)
            return true;
    }
    return QFile::rename(desde, hasta);
}

QStringList listaFicheros(const QString& carpeta, const QStringList& patrones) {
    const QString real = buscaNombre(carpeta.isEmpty() ? QStringLiteral(".") : carpeta);
    return QDir(real).entryList(patrones, QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
}

bool escribeAtomico(const QString& ruta, const QByteArray& datos) {
    if (ruta.isEmpty())
        return false;
    QSaveFile f(buscaNombre(ruta));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(datos) != datos.size())
        f.cancelWriting();
    return f.commit();
}

bool escribeTexto(const QString& ruta, const QString& texto) {
    return escribeAtomico(ruta, texto.toUtf8());
}

QByteArray leeBytes(const QString& ruta, bool* ok) {
    QFile f(buscaNombre(ruta));
    const bool abierto = !ruta.isEmpty() && QFileInfo(f.fileName()).isFile() && f.open(QIODevice::ReadOnly);
    QByteArray datos;
    if (abierto)
        datos = f.readAll();
    if (ok)
        *ok = abierto && f.error() == QFileDevice::NoError;
    return datos;
}

QString leeTexto(const QString& ruta, bool* ok) {
    return decodifica(leeBytes(ruta, ok));
}

QString decodifica(const QByteArray& bytes) {
    QByteArray datos = bytes;
    if (datos.startsWith("\xEF\xBB\xBF"))
        datos.remove(0, 3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString texto = utf8.decode(datos);
    if (!utf8.hasError())
        return texto;
    return vb::desdeAnsi(datos);
}

}  // namespace ficheros
