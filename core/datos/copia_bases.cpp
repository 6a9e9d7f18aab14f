/*
 * Copies one database file between the data folder and a folder the user chose, in either
 * direction, and tells the outcome in a message box. The mode, phase and year come in an
 * EstadoDir, of which estadoDir() keeps one shared instance for the life of the program.
 * Paso_Copia works out the file name and both paths first, then hands drive "A:" to the disk
 * routines or copies the file itself.
 */
#include "core/datos/copia_bases.h"

#include "core/datos/disquetes.h"
#include "core/datos/rutas.h"
#include "platform/files/ficheros.h"
#include "platform/files/rutas.h"
#include "platform/ui/dialogos.h"
#include "platform/vb/numeros.h"

#include <QFileInfo>

namespace copiaBases {

EstadoDir& estadoDir() {
    static EstadoDir e;
    return e;
}

// Empty until someone assigns it. Calling an empty std::function throws, so test it before the
// call.
std::function<void()>& muestraDir() {
    static std::function<void()> f;
    return f;
}

// A number that does not fit gives 0, just like a box without one, so callers cannot tell the two
// apart.
int anoDeCaja(const QString& texto) {
    bool cabe = false;
    const int ano = vb::CLng(vb::Val(texto), &cabe);
    return cabe ? ano : 0;
}

QString Paso_Copia(const EstadoDir& estado, const QString& unidad, const QString& carpeta) {
    QString conBarra = carpeta;
    if (!conBarra.endsWith(u'/') && !conBarra.endsWith(u'\\'))
        conBarra += u'/';
    // Choosing a folder ends here, before the phase or the year is looked at.
    if (estado.iModo == 3)
        return conBarra;

    // With iFase 2 and iAno 2016, for example, the file is "2016.mdb"; with iFase 1 the year is
    // ignored.
    const bool disco = unidad.trimmed().toUpper() == QStringLiteral("A:");
    const bool general = estado.iFase == 1;
    const QString fichero = general ? QStringLiteral("Ventas.mdb") : QString::number(estado.iAno) + QStringLiteral(".mdb");
    const QString enCarpeta = ficheros::buscaNombre(Basico::Ruta_Fichero(ficheros::aPosix(conBarra) + fichero));
    const QString enDatos = Basico::rutaExistente(fichero);

    if (estado.iModo == 1) {
        if (disco) {
            general ? disquetes::frmDir_GrabaBase(carpeta) : disquetes::frmDir_Copiar(carpeta, estado.iAno);
            return {};
        }
        // Tested apart from the copy so that a missing source gets its own message.
        if (!QFileInfo::exists(enDatos)) {
            ui::dialogos().mensaje(QStringLiteral("No existe el fichero %1.").arg(fichero), ui::Icono::Error);
        } else if (!ficheros::copia(enDatos, enCarpeta)) {
            ui::dialogos().mensaje(QStringLiteral("No se pudo copiar %1 en %2.").arg(fichero, carpeta), ui::Icono::Error);
        } else {
            ui::dialogos().mensaje(general ? kBaseGrabada : kAnoGrabado, ui::Icono::Informacion);
        }
    } else if (estado.iModo == 2) {
        if (disco) {
            general ? disquetes::frmDir_RestauraBase(carpeta) : disquetes::frmDir_RestauraAno(carpeta, estado.iAno);
            return {};
        }
        if (!QFileInfo::exists(enCarpeta)) {
            ui::dialogos().mensaje(QStringLiteral("No existe el fichero %1.").arg(enCarpeta), ui::Icono::Error);
        } else if (!ficheros::copia(enCarpeta, enDatos)) {
            ui::dialogos().mensaje(QStringLiteral("No se pudo restaurar %1.").arg(fichero), ui::Icono::Error);
        } else {
            ui::dialogos().mensaje(general ? kBaseRestaurada : kAnoRestaurado, ui::Icono::Informacion);
        }
    }
    return {};
}

}  // namespace copiaBases
