/*
 * Writes the entry records to a new database that replaces the target only once it is complete.
 * Exporta_Access makes a provisional file, llena creates the table and inserts the records in one
 * transaction, and ponEnLugarDe renames the closed file over the target. If filling or replacing
 * fails, the provisional file is removed.
 */
#include "money/informes/asientos_access.h"

#include "platform/db/base.h"
#include "platform/db/esquema.h"
#include "platform/db/transaccion.h"
#include "platform/files/ficheros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstdio>

namespace asientos {

namespace {

// The order of these fifteen columns is that of the slots v[0] to v[14] in llena; change both
// together.
const QString kInserta = QStringLiteral(
    "INSERT INTO Asientos (Asien, Fecha, SubCta, Contra, PtaDebe, PtaHaber, EuroDebe, EuroHaber, Concepto, BaseImpo, "
    "BaseEuro, Iva, Recequiv, Factura, MonedaUso) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// A new database under a scratch name beside `ruta`, hidden from listings
// (".asientos.mdb.k3x9qa"): made exclusively, so it is nobody else's.
db::Base creaProvisional(const QString& ruta) {
    // The same folder as the target, because a rename cannot cross file systems.
    const QFileInfo info(ruta);
    db::Base base;
    // Only a name already taken leads to another try; after twenty the base goes back closed and
    // the caller reports the error.
    for (int intento = 0; intento < 20; ++intento) {
        QString sufijo;
        for (int i = 0; i < 6; ++i)
            sufijo += QChar(u'a' + int(QRandomGenerator::global()->bounded(26)));
        const QString nombre = info.dir().filePath(u'.' + info.fileName() + u'.' + sufijo);
        base = db::Base::crea(nombre);
        if (base.estaAbierta() || !QFileInfo::exists(nombre))
            break;  // made, or failed for another reason than the name
    }
    return base;
}

// The whole new file in the place of the target in one step, with the
// target's mode and group (or a new file's).
bool ponEnLugarDe(const QString& provisional, const QString& ruta) {
    // The mode is set before the rename, so the file does not appear under the final name with
    // another one.
    return ficheros::modoPara(provisional, ruta) &&
           std::rename(QFile::encodeName(provisional).constData(), QFile::encodeName(ruta).constData()) == 0;
}

db::Resultado llena(db::Base& base, const QList<Registro_Asiento>& registros) {
    db::Transaccion t(base);
    if (!t.activa())
        return t.inicio();
    if (!base.ejecuta(db::ddlJet(kCreaAsientos)))
        return db::Resultado::de(base);
    // One set of values serves all the records; each turn overwrites every slot, so nothing
    // carries over.
    db::Parametros v(15);
    for (const Registro_Asiento& r : registros) {
        v[0] = r.Asien;
        v[1] = r.Fecha;
        v[2] = r.SubCta;
        v[3] = r.Contra;
        v[4] = r.PtaDebe;
        v[5] = r.PtaHaber;
        v[6] = r.EuroDebe;
        v[7] = r.EuroHaber;
        v[8] = r.Concepto;
        v[9] = r.BaseImpo;
        v[10] = r.BaseEuro;
        v[11] = r.Iva;
        v[12] = r.Recequiv;
        v[13] = r.Factura;
        v[14] = r.MonedaUso;
        if (!base.ejecuta(kInserta, v))
            return db::Resultado::de(base);
    }
    return t.commit();
}

}  // namespace

db::Resultado Exporta_Access(const QString& ruta, const QList<Registro_Asiento>& registros) {
    const QString queSeHacia = QStringLiteral("No se pudo crear %1").arg(ruta);
    db::Base base = creaProvisional(ruta);
    if (!base.estaAbierta())
        return db::Resultado::de(base, queSeHacia);
    const QString provisional = base.ruta();
    db::Resultado r = llena(base, registros);
    // Made again from the base to put the name of the target in the message; it has to come before
    // the base is closed.
    if (!r)
        r = db::Resultado::de(base, queSeHacia);
    // Closed before the rename, so that SQLite has finished with the file when it changes its
    // name.
    base.cierra();
    if (r && !ponEnLugarDe(provisional, ruta))
        r = db::Resultado::fallo(queSeHacia, QStringLiteral("No se pudo sustituir %1.").arg(ruta));
    if (!r) {
        QFile::remove(provisional);
        // SQLite's rollback journal, which an interrupted write can leave beside the database; if
        // there is none, the removal does nothing.
        QFile::remove(provisional + QStringLiteral("-journal"));
    }
    return r;
}

}  // namespace asientos
