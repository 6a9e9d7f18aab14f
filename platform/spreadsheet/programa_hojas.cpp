/*
 * Finds the program registered for .xlsx files and opens workbooks, both through replaceable
 * functions held in sonda() and abridor(). Questions and openings go through whichever function is
 * installed at that moment.
 */
#include "platform/spreadsheet/programa_hojas.h"

#include "platform/shell/escritorio.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace hoja {

namespace {
// Built on first use and returned by reference, so that instalaSonda can replace it in place.
Sonda& sonda() {
    static Sonda s = sondaXdgMime;
    return s;
}
Abridor& abridor() {
    static Abridor a = abreConEscritorio;
    return a;
}
}  // namespace

QString sondaXdgMime() { return shell::programaPorDefecto(kTipoXlsx); }

bool abreConEscritorio(const QString& ruta, QString* error) {
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(ruta)))
        return true;
    if (error)
        *error = QStringLiteral("No se pudo abrir el libro %1 con el programa de hojas de cálculo (%2).")
                     .arg(ruta, programaHojas());
    return false;
}

QString programaHojas() { return sonda()(); }

bool hayProgramaHojas() { return !programaHojas().isEmpty(); }

// The file is checked before the opener is called, so a replacement also gets only existing files,
// by absolute path.
bool abreLibro(const QString& ruta, QString* error) {
    const QFileInfo info(ruta);
    if (!info.isFile()) {
        if (error)
            *error = QStringLiteral("No existe el libro %1.").arg(ruta);
        return false;
    }
    return abridor()(info.absoluteFilePath(), error);
}

Sonda instalaSonda(Sonda nueva) {
    Sonda vieja = std::move(sonda());
    // An empty function would throw when called, so the real one takes its place.
    sonda() = nueva ? std::move(nueva) : Sonda(sondaXdgMime);
    return vieja;
}

Abridor instalaAbridor(Abridor nuevo) {
    Abridor viejo = std::move(abridor());
    abridor() = nuevo ? std::move(nuevo) : Abridor(abreConEscritorio);
    return viejo;
}

}  // namespace hoja
