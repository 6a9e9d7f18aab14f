/*
 * Tests whether a document has schedule rows, either directly for one document, opening its year
 * database on each call, or as an SQL condition to embed in a query over many.
 */
#include "money/caja/vencimientos_documento.h"

#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "platform/db/base.h"

namespace deudas {

bool Tiene_Vencimientos(int iAno, const QString& Nombre_Form, qint64 Numero, const QString& Serie) {
    const QString fichero = Basico::nombreBaseAno(iAno);
    if (!Basico::existeEnDatos(fichero))
        return false;
    db::Base base = Basico::abreBase(fichero);
    if (!base.estaAbierta())
        return false;
    const QVariant v = base.consultaValor(
        QStringLiteral("SELECT 1 FROM Vencimientos WHERE ID = ? AND Nombre_Form = ? AND "
                       "(Serie = ? OR (? = '' AND Serie IS NULL)) LIMIT 1"),
        {Numero, Nombre_Form, Serie, Serie});
    return v.isValid();  // Null also when the query failed: no answer is no maturities
}

// The text holds one placeholder, so the caller must bind the kind at the position where it
// inserts the condition. Null and empty series are treated alike on both sides.
QString condicionCalendario(const QString& t, const QString& g) {
    return QStringLiteral("EXISTS (SELECT 1 FROM %1 v WHERE v.ID = %2.Numero AND v.Nombre_Form = ? AND "
                          "(v.Serie = %2.Serie OR (ifnull(v.Serie, '') = '' AND ifnull(%2.Serie, '') = '')))")
        .arg(t, g);
}

}  // namespace deudas
