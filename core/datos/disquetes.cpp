/*
 * Cuts a database into numbered part files and copies them out one per disk, or brings the parts
 * back and joins them over the database. Both directions first turn the Miembro into a Datos row,
 * which fixes the file, the kind of copy and the texts, so the six routines share two bodies.
 * Num_Parts ties the directions together: Graba writes the total and the kind beside each part,
 * and Restaura will not start until it has read the expected kind from a disk. A refusal or a
 * failure ends the run at once, and the success text comes only after the last step.
 */
#include "core/datos/disquetes.h"

#include "core/datos/particion.h"
#include "core/datos/rutas.h"
#include "core/datos/titulo.h"
#include "platform/files/ficheros.h"
#include "platform/files/rutas.h"
#include "platform/ui/dialogos.h"

#include <QApplication>

namespace disquetes {

namespace {

struct Datos {
    QString fichero;
    QString tipo;
    QString tituloDisco;  // title of the "insert disk" prompt of a copy out
    QString fallo;        // "" when the member has none
    QString exito;
    bool falloComoError;  // the failure's description in an error box, not a plain one
};

// With `ano` 2024 the year members get the file 2024.mdb and the kind "2024"; the others ignore
// `ano`. The fields are filled by position, so a field added to Datos must be added in the same
// place in each row.
Datos datosDe(Miembro m, int ano) {
    const QString anoFichero = QString::number(ano) + QStringLiteral(".mdb");
    const QString anoTipo = QString::number(ano);
    const QString ventas = QStringLiteral("Ventas.mdb");
    switch (m) {
    case Miembro::MDIPrinc_GrabaBase:
        // Empty failure and success texts make muestraFallo and muestraExito do nothing, so a
        // cancelled or finished copy ends without a message; errors still go through muestraError.
        return {ventas, kTipoGeneral, Basico::kTituloPrograma, {}, {}, false};
    case Miembro::frmDir_GrabaBase:
        return {ventas, kTipoGeneral, Basico::kTituloPrograma, QStringLiteral("No se grabó correctamente la base actual."),
                QStringLiteral("La Base de Datos Actual, fue copiada correctamente."), false};
    case Miembro::frmDir_Copiar:
        return {anoFichero, anoTipo, ui::kTituloAtencion,
                QStringLiteral("No se copió correctamente el año seleccionado."),
                QStringLiteral("El año seleccionado, fue copiado correctamente."), false};
    // The restore rows leave the disk title empty because Restaura titles its prompts itself.
    case Miembro::MDIPrinc_RestauraBase:
        return {ventas, kTipoGeneral, {}, {}, {}, false};
    case Miembro::frmDir_RestauraBase:
        return {ventas, kTipoGeneral, {}, QStringLiteral("No se restauró correctamente la base."),
                QStringLiteral("La Base de Datos Actual, fue restaurada correctamente."), false};
    case Miembro::frmDir_RestauraAno:
        return {anoFichero, anoTipo, {}, QStringLiteral("No se restauró correctamente el año seleccionado."),
                QStringLiteral("El año seleccionado, fue restaurado correctamente."), true};
    }
    return {};
}

// A warning with OK and Cancel; true for OK.
bool aceptaAviso(const QString& texto, const QString& titulo) {
    return ui::dialogos().aceptaCancela(texto, titulo, ui::Icono::Aviso);
}

void muestraFallo(const Datos& d) {
    if (!d.fallo.isEmpty())
        ui::dialogos().mensaje(d.fallo, ui::Icono::Error, ui::kTituloAtencion);
}

void muestraExito(const Datos& d) {
    if (!d.exito.isEmpty())
        ui::dialogos().mensaje(d.exito, ui::Icono::Informacion, ui::kTituloAtencion);
}

void muestraError(const Datos& d, const QString& descripcion) {
    if (d.falloComoError)
        ui::dialogos().mensaje(descripcion, ui::Icono::Error, ui::kTituloAtencion);
    else
        ui::dialogos().mensaje(descripcion, ui::Icono::Ninguno, Basico::kTituloPrograma);
}

QString enUnidad(const QString& unidad, const QString& nombre) {
    // Reading and writing a disk both build their paths here, so they agree on which file a name
    // means.
    return ficheros::buscaNombre(ficheros::une(unidad, nombre));
}

const QString kPartesDisco = QStringLiteral("Partes");
const QString kTipoDisco = QStringLiteral("Copia");

// The count of parts as the print statement writes it and the kind of
// copy, read item by item; the count is a 16-bit whole number of at least
// one part (a damaged disk must not ask for a billion more).
const ficheros::DeclaracionAjustes& declaracionNumPartes() {
    static const ficheros::DeclaracionAjustes d = [] {
        ficheros::DeclaracionAjustes r{kFicheroNumPartes,
                                       {{kPartesDisco, ficheros::TipoAjuste::Numero, 0.0, 1, 32767, false, true},
                                        {kTipoDisco, ficheros::TipoAjuste::Item, QString()}}};
        r.porElementos = true;
        return r;
    }();
    return d;
}

}  // namespace

NumPartes leeNumPartes(const QString& unidad, ficheros::LecturaAjustes* leida) {
    ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracionNumPartes(), enUnidad(unidad, kFicheroNumPartes));
    NumPartes n;
    // The declaration keeps the number within 1 to 32767, or 0 when there is none, so the
    // narrowing to int loses nothing.
    n.partes = int(r.valores.numero(kPartesDisco));
    n.tipo = r.valores.texto(kTipoDisco);
    if (leida)
        *leida = std::move(r);
    return n;
}

bool escribeNumPartes(const QString& unidad, const NumPartes& n) {
    ficheros::ValoresAjustes v;
    v.fija(kPartesDisco, n.partes);
    v.fija(kTipoDisco, n.tipo);
    // grabaAjustes answers with something that tests true on failure, hence the negation: true
    // here means written.
    return !ficheros::grabaAjustes(declaracionNumPartes(), v, enUnidad(unidad, kFicheroNumPartes));
}

void Graba(Miembro miembro, const QString& unidad, int ano) {
    const Datos d = datosDe(miembro, ano);
    QString error;
    // The cut comes before any question because the number of parts is what the user is asked to
    // have disks for; 0 means it failed and `error` says why.
    const int partes = Particion::Divide_Fichero(d.fichero, Particion::kTamanoParte, &error);
    if (partes == 0) {
        muestraError(d, error);
        return;
    }
    const QString pregunta = QStringLiteral("Asegúrese de disponer de %1 diskette(s) vacíos. ¿Continuar?").arg(partes);
    if (!ui::dialogos().pregunta(pregunta, ui::kTituloAtencion, ui::Icono::Pregunta)) {
        muestraFallo(d);
        return;
    }
    for (int i = 1; i <= partes; ++i) {
        if (!aceptaAviso(QStringLiteral("Introduzca el diskette %1").arg(i), d.tituloDisco)) {
            muestraFallo(d);
            return;
        }
        const QString parte = Particion::nombreParte(i);
        if (!ficheros::copia(Basico::rutaExistente(parte), enUnidad(unidad, parte))) {
            muestraError(d, QStringLiteral("No se pudo copiar %1 en el diskette.").arg(parte));
            return;
        }
        // Each disk gets the total, not its own number: in a set of three, all say 3. A disk with
        // its part but without this file has no kind, and Restaura would not take it as the first
        // one.
        if (!escribeNumPartes(unidad, {partes, d.tipo})) {
            muestraError(d, QStringLiteral("No se pudo escribir %1 en el diskette.").arg(kFicheroNumPartes));
            return;
        }
    }
    muestraExito(d);
}

void Restaura(Miembro miembro, const QString& unidad, int ano) {
    const Datos d = datosDe(miembro, ano);
    NumPartes leido;
    // Waits for disk `i` of this kind of copy; false when the user gives up.
    auto esperaDisco = [&](int i) {
        const QString parte = Particion::nombreParte(i);
        // Once a disk of the right kind has been read, the kind stays matched and only the part
        // file is looked for. With disk 1 still in the drive, part 2 is not found and the prompt
        // appears; if the folder already holds part 2, there is no prompt.
        while (leido.tipo != d.tipo || !ficheros::existe(enUnidad(unidad, parte))) {
            if (!aceptaAviso(QStringLiteral("Introduzca el diskette nº %1").arg(i), ui::kTituloAtencion))
                return false;
            if (ficheros::existe(enUnidad(unidad, parte))) {
                ficheros::LecturaAjustes lectura;
                leido = leeNumPartes(unidad, &lectura);
                // A damaged disk is said and taken for no disk of this set.
                if (!lectura.ok()) {
                    ui::dialogos().mensaje(lectura.aviso(), ui::Icono::Aviso, ui::kTituloAtencion);
                    // No row of datosDe has an empty kind, so clearing this keeps the loop asking
                    // for a disk.
                    leido = {};
                }
            }
        }
        return true;
    };

    // Disk 1 is awaited before the loop because the number of turns is read from it; the loop's
    // own wait for disk 1 then returns at once if the disk is still there.
    if (!esperaDisco(1)) {
        muestraFallo(d);
        return;
    }
    // Kept apart from `leido`, which later disks overwrite as they are read.
    const int partes = leido.partes;
    for (int i = 1; i <= partes; ++i) {
        if (!esperaDisco(i)) {
            muestraFallo(d);
            return;
        }
        const QString parte = Particion::nombreParte(i);
        if (!ficheros::copia(enUnidad(unidad, parte), Basico::rutaExistente(parte))) {
            muestraError(d, QStringLiteral("No se pudo leer %1 del diskette.").arg(parte));
            return;
        }
    }
    QString error;
    // Up to here only part files have been written into the data folder, so giving up or failing
    // to read a disk never reaches the join that writes the database.
    if (!Particion::Une_Fichero(d.fichero, partes, Particion::kTamanoParte, &error)) {
        muestraError(d, error);
        return;
    }
    muestraExito(d);
}

}  // namespace disquetes
