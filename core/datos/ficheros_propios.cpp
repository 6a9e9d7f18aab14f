#include "core/datos/ficheros_propios.h"

#include "core/datos/ConfGralEstado.h"
#include "core/datos/revision_bases.h"
#include "core/datos/rutas.h"
#include "platform/files/fichero_menu_importacion.h"
#include "platform/files/ficheros.h"
#include "platform/files/rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace Basico {

namespace {

QString rutaReal(const QString& ruta) {
    const QString real = QFileInfo(ruta).canonicalFilePath();
    return real.isEmpty() ? QFileInfo(ruta).absoluteFilePath() : real;
}

// `ruta` resolved as the files layer finds it, through links; a new name
// as the real path of its folder and the name.
QFileInfo destinoReal(const QString& ruta) {
    const QFileInfo info(ficheros::buscaNombre(ruta));
    if (info.exists())
        return QFileInfo(info.canonicalFilePath());
    return QFileInfo(rutaReal(info.absolutePath()) + u'/' + info.fileName());
}

bool terminaEnAlguno(const QString& nombre, std::initializer_list<const char*> finales) {
    for (const char* f : finales)
        if (nombre.endsWith(QLatin1String(f)))
            return true;
    return false;
}

// What ships beside the program (`nombre` folded).
bool esInstalado(const QString& nombre) {
    return nombre == QLatin1String("ostrevane") || nombre == QLatin1String("vertula") ||
           nombre == QLatin1String("manual.pdf") || terminaEnAlguno(nombre, {".dll", ".html"}) ||
           (nombre.startsWith(QLatin1String("imp_")) && nombre.endsWith(QLatin1String(".txt")));
}

// A data, settings or scratch file of the program by its name (folded).
bool esDeDatos(const QString& nombre) {
    static const QStringList exactos = {QStringLiteral("dll.vrq"),     QStringLiteral("lsteti.txt"),
                                        QStringLiteral("confcon.txt"), QStringLiteral("consejos.txt"),
                                        QStringLiteral("libreta.txt"), QStringLiteral("auto.sql"),
                                        QStringLiteral("mano.ico")};
    static const QString apartada = ficheros::pliegaNombre(kMarcaApartada);
    static const QString comprobada = ficheros::pliegaNombre(QFileInfo(kVentasComprobada).suffix());
    return exactos.contains(nombre) ||
           terminaEnAlguno(nombre, {".mdb", ".ini", ".pre", ".eti", ".jpg", "-journal", "-wal", "-shm"}) ||
           nombre.endsWith(u'.' + comprobada) || nombre.contains(QLatin1String("-mj")) || nombre.contains(apartada) ||
           nombre.contains(QLatin1String(".compacta-")) ||
           (nombre.startsWith(u'.') && nombre.endsWith(QLatin1String(".tmp")));
}

// Whether `ruta` (real, folded) lies inside a restore's safety folder of `carpeta`.
bool enApartadoDeRestauracion(const QString& ruta, const QString& carpeta) {
    if (carpeta.isEmpty() || !ruta.startsWith(carpeta + u'/'))
        return false;
    static const QString prefijo = ficheros::pliegaNombre(kPrefijoAnterior);
    const QString relativa = ruta.mid(carpeta.size() + 1);
    return relativa.contains(u'/') && relativa.startsWith(prefijo);
}

// Whether the import menu of `programa` names `ruta` (real, folded) as a
// database or a field-definition file, as the import program finds them.
bool loNombraElMenu(const QString& ruta, const QString& programa) {
    // A menu that cannot be read names nothing: the import could not use it.
    const ficheros::LecturaRegistros menu = ficheros::leeRegistros(
        ficheros::declaracionMenuImportacion(), ficheros::une(programa, ficheros::kFicheroMenuImportacion));
    for (const ficheros::GrupoMenuImportacion& g : ficheros::gruposMenuImportacion(menu)) {
        for (const QString& nombre : {g.Base_Datos, g.Fichero_Campos}) {
            if (nombre.isEmpty())
                continue;
            const QString nombrada = ficheros::rutaDeNombreMenu(nombre, programa);
            if (ficheros::pliegaNombre(destinoReal(nombrada).absoluteFilePath()) == ruta)
                return true;
        }
    }
    return false;
}

}  // namespace

FicheroPropio ficheroPropio(const QString& ruta) {
    const QFileInfo real = destinoReal(ruta);
    if (real.absoluteFilePath() == rutaReal(QCoreApplication::applicationFilePath()))
        return FicheroPropio::Programa;
    const QString programa = rutaReal(confGralEstado().carpetaPrograma());
    const QString datos = rutaReal(carpetaDatos());
    const QString nombre = ficheros::pliegaNombre(real.fileName());
    if (real.absolutePath() == programa || real.absolutePath() == datos) {
        if (esInstalado(nombre) || (real.exists() && real.isExecutable()))
            return FicheroPropio::Programa;
        if (esDeDatos(nombre))
            return FicheroPropio::Datos;
    }
    const QString plegada = ficheros::pliegaNombre(real.absoluteFilePath());
    if (enApartadoDeRestauracion(plegada, ficheros::pliegaNombre(programa)) ||
        enApartadoDeRestauracion(plegada, ficheros::pliegaNombre(datos)) || loNombraElMenu(plegada, programa))
        return FicheroPropio::Datos;
    return FicheroPropio::Ninguno;
}

}  // namespace Basico
