#include "core/principal/comprobacion_inicio.h"

#include "core/datos/bases.h"
#include "core/datos/revision_bases.h"
#include "core/datos/rutas.h"
#include "core/principal/arranque.h"
#include "core/principal/copia_seguridad.h"
#include "platform/db/comprobacion_fondo.h"
#include "platform/db/diagnostico.h"
#include "platform/files/ficheros.h"
#include "platform/ui/dialogos.h"

#include <QFileInfo>

namespace arranque {

namespace {

bool termina(const QString& texto) {
    ui::dialogos().mensaje(texto, ui::Icono::Error);
    terminaPrograma();
    return false;
}

// The shutdown copy, when it is a sound database.
bool copiaCierreSana() {
    const QString copia = Basico::rutaExistente(kCopiaCierre);
    return db::diagnostica(copia, true).sana();
}

// A damaged master database: the sound shutdown copy in its place, or a
// backup restored, when the user wants it; never written into.
bool ventasDanada(const QString& ruta, const db::Diagnostico& d) {
    if (copiaCierreSana()) {
        const QString fecha =
            QFileInfo(Basico::rutaExistente(kCopiaCierre)).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        if (!ui::dialogos().pregunta(kVentasDanadaConCopia.arg(ruta, d.detalle, fecha), ui::kTituloAtencion,
                                     ui::Icono::Error)) {
            terminaPrograma();
            return false;
        }
        QString error;
        const QString apartada = Basico::apartaDanada(ruta, &error);
        if (apartada.isEmpty())
            return termina(kVentasNoApartada.arg(error));
        // Ventas.mdb is missing now: the start's own restore of dll.vrq.
        if (!Basico::aseguraVentas(&error))
            return termina(kVentasNoCreada.arg(ruta, error));
        // For the accounts that shared the old file; a new file's mode else.
        (void)ficheros::modoDe(Basico::rutaExistente(QStringLiteral("Ventas.mdb")), apartada);
        return true;
    }
    if (ui::dialogos().pregunta(kVentasDanadaSinCopia.arg(ruta, d.detalle), ui::kTituloAtencion, ui::Icono::Error)) {
        if (copiaSeguridad::Restaura_Copia())
            return false;  // restarting on the restored data
    }
    terminaPrograma();
    return false;
}

// The pages of Ventas.mdb read while the start goes on. Its verdict is
// acted on once: when it arrives, or before the start would show anything
// (a message of the start, perhaps about what it could not read, waits for
// it, and a damaged file's question comes first). After a damaged verdict
// the program is ending: the start says nothing more.
bool g_veredictoTratado = true;
bool g_callado = false;

void alComprobarPaginas(const db::Diagnostico& d);

void trataVeredicto(const db::Diagnostico& d) {
    if (g_veredictoTratado)
        return;
    g_veredictoTratado = true;
    alComprobarPaginas(d);
}

bool antesDeDialogos() {
    if (!g_veredictoTratado && !g_callado)
        if (const std::optional<db::Diagnostico> v = db::esperaComprobacion())
            trataVeredicto(*v);
    return !g_callado;
}

// Ventas.mdb looked at for the start: when its pages must be read, they go
// to a thread of their own, and the start's boxes wait for their verdict.
db::Diagnostico diagnosticaAlEmpezar() {
    bool comprobando = false;
    const db::Diagnostico d = Basico::diagnosticaVentasAlEmpezar(&trataVeredicto, &comprobando);
    if (comprobando) {
        g_veredictoTratado = false;
        ui::fijaAntesDeDialogos(&antesDeDialogos);
    }
    return d;
}

// The verdict: the start's windows may be open, and nothing has been
// written into the file (no commit goes on before a sound verdict).
void alComprobarPaginas(const db::Diagnostico& d) {
    if (d.sana())
        return;
    const QString ruta = Basico::rutaExistente(QStringLiteral("Ventas.mdb"));
    switch (d.estado) {
    case db::EstadoFichero::Sana:
        return;
    case db::EstadoFichero::Bloqueada:
        if (ui::dialogos().pregunta(kVentasBloqueada.arg(ruta), ui::kTituloAtencion, ui::Icono::Aviso)) {
            if (const db::Diagnostico otra = diagnosticaAlEmpezar(); !otra.sana())
                alComprobarPaginas(otra);
            return;
        }
        terminaPrograma();
        break;
    case db::EstadoFichero::SoloLectura:
        (void)termina(kVentasSoloLectura.arg(ruta, d.detalle));
        break;
    case db::EstadoFichero::NoExiste:
    case db::EstadoFichero::Ilegible:
        (void)termina(kVentasIlegible.arg(ruta, d.detalle));
        break;
    case db::EstadoFichero::Vacia:
    case db::EstadoFichero::NoEsBase:
    case db::EstadoFichero::Danada:
        // The sound copy in its place: the program starts again on it.
        if (ventasDanada(ruta, d))
            (void)copiaSeguridad::reiniciaPrograma();
        break;
    }
    g_callado = true;
}

bool compruebaVentas() {
    for (;;) {
        const QString ruta = Basico::rutaExistente(QStringLiteral("Ventas.mdb"));
        g_callado = false;
        const db::Diagnostico d = diagnosticaAlEmpezar();
        switch (d.estado) {
        case db::EstadoFichero::Sana:
            return true;
        case db::EstadoFichero::NoExiste: {
            // The program folder's was made at the start; a server folder
            // chosen since is looked at here.
            QString error;
            if (Basico::aseguraVentas(&error))
                continue;
            return termina(kVentasNoCreada.arg(ruta, error));
        }
        case db::EstadoFichero::Bloqueada:
            if (ui::dialogos().pregunta(kVentasBloqueada.arg(ruta), ui::kTituloAtencion, ui::Icono::Aviso))
                continue;
            terminaPrograma();
            return false;
        case db::EstadoFichero::SoloLectura:
            return termina(kVentasSoloLectura.arg(ruta, d.detalle));
        case db::EstadoFichero::Ilegible:
            return termina(kVentasIlegible.arg(ruta, d.detalle));
        case db::EstadoFichero::Vacia:
        case db::EstadoFichero::NoEsBase:
        case db::EstadoFichero::Danada:
            return ventasDanada(ruta, d);
        }
    }
}

}  // namespace

bool Comprueba_Datos() {
    const QString carpeta = Basico::carpetaDatos();
    if (QString motivo; !ficheros::puedeEscribirEn(carpeta, &motivo))
        return termina(kCarpetaSinEscritura.arg(carpeta, motivo));
    if (!compruebaVentas())
        return false;
    const Basico::RevisionBases revision = Basico::revisaBases();
    QStringList lineas;
    for (const Basico::RevisionBases::Apartada& a : revision.apartadas)
        lineas.append(QStringLiteral("- %1 %2: se ha apartado, sin tocarla, con el nombre %3.")
                          .arg(a.fichero, a.motivo, a.apartada));
    for (const QString& aviso : revision.avisos)
        lineas.append(QStringLiteral("- ") + aviso);
    if (revision.detener)
        return termina(kBasesNoApartadas.arg(lineas.join(u'\n')));
    if (!lineas.isEmpty())
        ui::dialogos().mensaje(kBasesApartadas.arg(lineas.join(u'\n')), ui::Icono::Aviso);
    return true;
}

}  // namespace arranque
