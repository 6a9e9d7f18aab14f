/*
 * Looks up the town and province kept for a postal code and stores what a card has typed for one.
 * Lookup and learning share one query tail, so both work on the same row. A card first asks what
 * to attach to its unit of work, and later learns the code inside that unit on a nested
 * transaction, so a failure here leaves the card's own save standing.
 */
#include "masters/comun/codigos_postales.h"

#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "platform/db/base.h"
#include "platform/db/valores.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/db/transaccion.h"

#include <QFileInfo>

namespace codigosPostales {

namespace {

// The caller binds the code passed through db::pliega, which is the form the key expression is
// compared with. Ordering by rowid settles a repeated code: the oldest rowid is the one read and
// the one updated.
QString porCodigo() {
    return QStringLiteral(" FROM CPostal WHERE ") + db::expresionClave(QStringLiteral("Codigo")) +
           QStringLiteral(" = ? ORDER BY rowid LIMIT 1");
}

}  // namespace

std::optional<Poblacion> busca(db::Base& base, const QString& codigo) {
    const db::Filas filas =
        base.consulta(QStringLiteral("SELECT Población, Provincia") + porCodigo(), {db::pliega(codigo)});
    if (!filas.ok || filas.isEmpty())
        return std::nullopt;
    return Poblacion{filas.first().valor(0), filas.first().valor(1)};
}

std::optional<Poblacion> busca(const QString& codigo) {
    db::Base base = Basico::abreBase(kFichero);
    if (!base.estaAbierta())
        return std::nullopt;
    return busca(base, codigo);
}

db::Resultado aprende(db::Base& base, const QString& codigo, const QString& poblacion, const QString& provincia) {
    if (codigo.isEmpty())
        return db::Resultado::bien();
    const db::Filas fila = base.consulta(QStringLiteral("SELECT rowid") + porCodigo(), {db::pliega(codigo)});
    if (!fila.ok)
        return db::Resultado::de(base, QStringLiteral("No se pudo leer el código postal"));
    bool ok = true;
    if (fila.isEmpty()) {
        ok = base.ejecuta(QStringLiteral("INSERT INTO CPostal (Codigo, Población, Provincia) VALUES (?, ?, ?)"),
                          {codigo, db::nuloSiVacio(poblacion), db::nuloSiVacio(provincia)});
    } else {
        // The updates go by rowid, so other rows with the same code stay untouched. The second one
        // runs only if the first succeeded.
        const qlonglong id = fila.first().valor(0).toLongLong();
        if (ok && !poblacion.isEmpty())
            ok = base.ejecuta(QStringLiteral("UPDATE CPostal SET Población = ? WHERE rowid = ?"), {poblacion, id});
        if (ok && !provincia.isEmpty())
            ok = base.ejecuta(QStringLiteral("UPDATE CPostal SET Provincia = ? WHERE rowid = ?"), {provincia, id});
    }
    return ok ? db::Resultado::bien() : db::Resultado::de(base, QStringLiteral("No se pudo guardar el código postal"));
}

QList<Basico::UnidadTrabajo::Adjunto> adjuntosAprender() {
    if (!QFileInfo(Basico::rutaExistente(kFichero)).isWritable())
        return {};
    return {{kFichero, kAlias}};
}

void aprendeSiSePuede(db::Base& base, bool adjunto, const QString& codigo, const QString& poblacion,
                      const QString& provincia) {
    if (codigo.isEmpty() || !adjunto)
        return;
    // Learning may take two updates; if the province fails after the town was written, the
    // rollback undoes the town as well.
    db::Transaccion paso(base);
    if (aprende(base, codigo, poblacion, provincia))
        (void)paso.commit();  // a failure is rolled back and tolerated
    else
        paso.rollback();
    paso.toleraFallos();
}

}  // namespace codigosPostales
