#include "core/datos/escritura_ventas.h"

#include "core/datos/revision_bases.h"
#include "core/datos/rutas.h"
#include "platform/db/comprobacion_fondo.h"
#include "platform/db/escrituras_propias.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/files/ficheros.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace Basico {

namespace {

const QString kMarcaVentas = QStringLiteral("Ventas.mdb");
const QString kArranque = QStringLiteral("Arranque");
const QString kHuella = QStringLiteral("Huella");

// What the record says: the file's mark, the system's boot it was written
// in, and the file's size and times then.
struct Registro {
    QString marca;
    QString arranque;
    QString huella;
    bool operator==(const Registro&) const = default;
};

bool g_soloPropias = false;
bool g_intacta = false;
Registro g_anotado;  // what the record holds, as this run last read or wrote it
std::optional<QString> g_arranqueFijado;

// A line each: device, file number and change counter; the boot; what
// identifies the file (huellaFichero). A record of one line (an older
// program's) leaves the other two empty.
const ficheros::DeclaracionAjustes& declaracionEscritura() {
    static const ficheros::DeclaracionAjustes d = [] {
        using ficheros::TipoAjuste;
        ficheros::DeclaracionAjustes r{kEscrituraVentas,
                                       {{kMarcaVentas, TipoAjuste::Texto, QString()},
                                        {kArranque, TipoAjuste::Texto, QString()},
                                        {kHuella, TipoAjuste::Texto, QString()}}};
        r.finLinea = QByteArrayLiteral("\n");
        return r;
    }();
    return d;
}

QString texto(const db::MarcaFichero& m) {
    return QStringLiteral("%1 %2 %3").arg(m.dispositivo).arg(m.nodo).arg(m.contador);
}

QString rutaVentas() {
    return rutaExistente(QStringLiteral("Ventas.mdb"));
}

}  // namespace

QString arranqueSistema() {
    if (g_arranqueFijado)
        return *g_arranqueFijado;
    // Linux gives every boot its own id; "" where it cannot be read, which
    // no record matches.
    QFile f(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(f.read(64)).trimmed();
}

void fijaArranqueSistema(const std::optional<QString>& arranque) {
    g_arranqueFijado = arranque;
}

bool leeEscrituraPropia() {
    g_soloPropias = false;
    g_intacta = false;
    g_anotado = {};
    const QString registro = rutaExistente(kEscrituraVentas);
    // Only a plain file is read; a bad one only costs a full look at the keys.
    if (!QFileInfo(registro).isFile())
        return false;
    const ficheros::LecturaAjustes l = ficheros::leeAjustes(declaracionEscritura(), registro);
    const std::optional<db::MarcaFichero> ahora = db::marcaFichero(rutaVentas());
    g_soloPropias = !l.error && ahora && l.valores.texto(kMarcaVentas) == texto(*ahora);
    if (!g_soloPropias)
        return false;
    g_anotado = {texto(*ahora), l.valores.texto(kArranque), l.valores.texto(kHuella)};
    // A journal left beside it is a transaction cut short: rolled back, the
    // file is as before it, but whatever cut it is looked at.
    const QFileInfo diario(rutaVentas() + QStringLiteral("-journal"));
    g_intacta = !g_anotado.arranque.isEmpty() && g_anotado.arranque == arranqueSistema() &&
                !g_anotado.huella.isEmpty() && g_anotado.huella == huellaFichero(rutaVentas()) &&
                !(diario.exists() && diario.size() > 0);
    return true;
}

bool ventasSoloConEscriturasPropias() {
    return g_soloPropias;
}

bool ventasComoLaDejoLaUltimaEscritura() {
    return g_intacta;
}

namespace {
bool g_sigueTrasComprobar = false;
}  // namespace

void sigueEscriturasVentas() {
    // Not before its pages are found sound: the record would spare the
    // next start in this boot the look at them.
    const db::EstadoComprobacion paginas = db::estadoComprobacion();
    g_sigueTrasComprobar = paginas == db::EstadoComprobacion::EnCurso;
    if (g_sigueTrasComprobar || paginas == db::EstadoComprobacion::Danada)
        return;
    const QString registro = Ruta_Fichero(kEscrituraVentas);
    const auto escribe = [registro](const std::optional<db::MarcaFichero>& m, bool inicial) {
        // A record that cannot be written leaves the old one, which no
        // longer names the file: the next start looks at every key.
        if (!m) {
            g_anotado = {};
            (void)ficheros::borra(ficheros::buscaNombre(registro));
            return;
        }
        // A commit that changed no page left the file as the record says;
        // its times are not taken again, so a write by another program
        // since (which moves them) is still seen.
        if (!inicial && g_anotado.marca == texto(*m))
            return;
        // The start calls this once the file has been found sound (its
        // pages checked, or as a checked clean end left it).
        const Registro nuevo{texto(*m), arranqueSistema(), huellaFichero(rutaVentas())};
        if (nuevo == g_anotado)
            return;
        ficheros::ValoresAjustes v;
        v.fija(kMarcaVentas, nuevo.marca);
        v.fija(kArranque, nuevo.arranque);
        v.fija(kHuella, nuevo.huella);
        // Written after every save, so not waited for on disk: a record a
        // power cut empties or tears no longer names the file, and the next
        // start looks at every key and page, as for any bad record.
        const bool escrito =
            !ficheros::noSeGraba(registro, false) &&
            ficheros::escribeAtomico(registro, ficheros::textoAjustes(declaracionEscritura(), v), ficheros::Disco::NoEspera);
        g_anotado = escrito ? nuevo : Registro{};
        if (!escrito)
            (void)ficheros::borra(ficheros::buscaNombre(registro));
    };
    const std::optional<db::MarcaFichero> ahora = db::marcaFichero(rutaVentas());
    if (!ahora) {
        db::dejaDeSeguirEscrituras();
        escribe(std::nullopt, true);
        return;
    }
    db::sigueEscrituras(*ahora, [escribe](const std::optional<db::MarcaFichero>& m) { escribe(m, false); });
    escribe(*ahora, true);
}

void sigueEscriturasTrasComprobar() {
    if (g_sigueTrasComprobar)
        sigueEscriturasVentas();
}

}  // namespace Basico
