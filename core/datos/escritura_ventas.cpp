#include "core/datos/escritura_ventas.h"

#include "core/datos/rutas.h"
#include "platform/db/escrituras_propias.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/files/ficheros.h"

#include <QFileInfo>
#include <QStringList>

namespace Basico {

namespace {

const QString kMarcaVentas = QStringLiteral("Ventas.mdb");
bool g_soloPropias = false;
QString g_anotada;  // what the record holds, as this run last read or wrote it

// One line: device, file number and change counter.
const ficheros::DeclaracionAjustes& declaracionEscritura() {
    static const ficheros::DeclaracionAjustes d = [] {
        ficheros::DeclaracionAjustes r{kEscrituraVentas, {{kMarcaVentas, ficheros::TipoAjuste::Texto, QString()}}};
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

bool leeEscrituraPropia() {
    g_soloPropias = false;
    g_anotada.clear();
    const QString registro = rutaExistente(kEscrituraVentas);
    // Only a plain file is read; a bad one only costs a full look at the keys.
    if (!QFileInfo(registro).isFile())
        return false;
    const ficheros::LecturaAjustes l = ficheros::leeAjustes(declaracionEscritura(), registro);
    const std::optional<db::MarcaFichero> ahora = db::marcaFichero(rutaVentas());
    g_soloPropias = !l.error && ahora && l.valores.texto(kMarcaVentas) == texto(*ahora);
    if (g_soloPropias)
        g_anotada = texto(*ahora);
    return g_soloPropias;
}

bool ventasSoloConEscriturasPropias() {
    return g_soloPropias;
}

void sigueEscriturasVentas() {
    const QString registro = Ruta_Fichero(kEscrituraVentas);
    const auto anota = [registro](const std::optional<db::MarcaFichero>& m) {
        // A record that cannot be written leaves the old one, which no
        // longer names the file: the next start looks at every key.
        if (!m) {
            g_anotada.clear();
            (void)ficheros::borra(ficheros::buscaNombre(registro));
            return;
        }
        // A start that finds the file as the record says writes nothing.
        if (g_anotada == texto(*m))
            return;
        ficheros::ValoresAjustes v;
        v.fija(kMarcaVentas, texto(*m));
        // Written after every save, so not waited for on disk: a record a
        // power cut empties or tears no longer names the file, and the next
        // start looks at every key, as for any bad record.
        const bool escrito =
            !ficheros::noSeGraba(registro, false) &&
            ficheros::escribeAtomico(registro, ficheros::textoAjustes(declaracionEscritura(), v), ficheros::Disco::NoEspera);
        g_anotada = escrito ? texto(*m) : QString();
        if (g_anotada.isEmpty())
            (void)ficheros::borra(ficheros::buscaNombre(registro));
    };
    const std::optional<db::MarcaFichero> ahora = db::marcaFichero(rutaVentas());
    if (!ahora) {
        db::dejaDeSeguirEscrituras();
        anota(std::nullopt);
        return;
    }
    db::sigueEscrituras(*ahora, anota);
    anota(*ahora);
}

}  // namespace Basico
