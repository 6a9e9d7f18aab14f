/*
 * Answers from Arts what the card needs to know before saving. The proposals read the highest code
 * or number in use, and Valida runs its checks in a fixed order, with repetido looking for
 * duplicates. A failed read comes back as an empty optional, distinct from 0 or false, and the
 * connection keeps the error text that Valida shows.
 */
#include "masters/articulos/articulo_codigos.h"

#include "masters/comun/codigos_numericos.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/db/transaccion.h"
#include "platform/vb/tecleado.h"

#include <QStringList>

namespace articulos {

std::optional<qint64> mayorCodigo(db::Base& ventas, const QString& formato) {
    if (formato.isEmpty())
        return 0;
    // Short codes only (bought barcodes are longer).
    return codigosNumericos::mayor(ventas, QStringLiteral("SELECT CBarras FROM Arts WHERE length(CBarras) <= ?"),
                                   {formato.size()});
}

QString codigoConFormato(qint64 numero, const QString& formato) {
    return formato.isEmpty() ? QString() : codigosNumericos::conFormato(numero, formato);
}

std::optional<qint64> siguienteCInt(db::Base& ventas, bool numeraSinNumero) {
    const db::Filas m = ventas.consulta(QStringLiteral("SELECT MAX(CInt) FROM Arts"));
    if (!m.ok)
        return std::nullopt;
    // MAX over an empty table still gives one row, holding Null, hence the Null test beside the
    // one for no rows.
    qint64 siguiente = m.isEmpty() || m.first().esNulo(0) ? 1 : m.first().valor(0).toLongLong() + 1;
    if (!numeraSinNumero)
        return siguiente;
    db::Transaccion t(ventas);
    if (!t.activa())
        return std::nullopt;
    const db::Filas sin = ventas.consulta(QStringLiteral("SELECT rowid FROM Arts WHERE CInt IS NULL ORDER BY rowid"));
    if (!sin.ok)
        return std::nullopt;
    // Rows are found by rowid, since they have no CInt to go by. With a highest number of 57 and
    // two such rows, they get 58 and 59, and 60 is returned.
    for (const db::Fila& f : sin)
        if (!ventas.ejecuta(QStringLiteral("UPDATE Arts SET CInt = ? WHERE rowid = ?"), {siguiente++, f.valor(0)}))
            return std::nullopt;
    if (!t.commit())
        return std::nullopt;
    return siguiente;
}

namespace {

// Whether another article has that value in the column (its text key).
std::optional<bool> repetido(db::Base& ventas, const QString& columna, const QString& valor, qint64 propio) {
    // A row must match both the folded key and the column itself. Null needs its own test because
    // NULL <> ? is not true in SQL, and an article without a number would otherwise not count as a
    // repeat.
    const db::Filas f = ventas.consulta(QStringLiteral("SELECT 1 FROM Arts WHERE ") + db::expresionClave(columna) +
                                            QStringLiteral(" = ? AND ") + columna +
                                            QStringLiteral(" = ? AND (CInt IS NULL OR CInt <> ?) LIMIT 1"),
                                        {db::pliega(valor), valor, propio});
    if (!f.ok)
        return std::nullopt;
    return !f.isEmpty();
}

}  // namespace

QString Valida(db::Base& ventas, const Comprobacion& c) {
    const QString fallo = QStringLiteral("No se pudo comprobar el artículo: ");
    if (c.codigo.isEmpty())
        return kCodigoObligatorio;
    const std::optional<bool> codigo = repetido(ventas, QStringLiteral("CBarras"), c.codigo, c.propio);
    if (!codigo)
        return fallo + ventas.ultimoTexto();
    if (*codigo)
        return kCodigoRepetido;
    if (c.concepto.isEmpty())
        return kConceptoObligatorio;
    // Held back rather than returned, so that the prices are still checked: a repeated concept
    // together with a price of "abc" ends in kPrecioNoValido.
    QString mensaje;
    if (!c.repiteConceptos) {
        const std::optional<bool> concepto = repetido(ventas, QStringLiteral("Concepto"), c.concepto, c.propio);
        if (!concepto)
            return fallo + ventas.ultimoTexto();
        if (*concepto)
            mensaje = kConceptoRepetido;
    }
    // Compared with 0 because index 0, the sale price, is a valid answer.
    if (precioNoValido(c.precios) >= 0)
        mensaje = kPrecioNoValido;
    return mensaje;
}

// Stops at the first bad box: "10", "", "abc", "x" gives 2.
int precioNoValido(const QStringList& precios) {
    for (int i = 0; i < precios.size(); ++i)
        if (!vb::LeeTecleado(precios.at(i)))
            return i;
    return -1;
}

}  // namespace articulos
