/*
 * Runs the SQL steps that find, undo and delete one stored document on the connection handed in. A
 * Sitio names the year's schema, the kind and the key; donde turns the key into a condition with
 * its bound values, which the header, line and table-wide deletions share. Nothing here opens or
 * confirms a unit of work: a failure comes back as false or a result that is not ok, and the
 * caller must then give up the whole unit. Stock is worked out from the stored lines, so
 * devuelveLineas reads them before it deletes them.
 */
#include "documents/almacen/almacen_interno.h"

#include "core/datos/bases.h"
#include "documents/documento/tablas_documento.h"
#include "platform/db/base.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/vb/tecleado.h"

namespace almacen::interno {

QString donde(const Sitio& s, QList<QVariant>& valores) {
    // Replaces whatever the caller's list held, so the values match the placeholders of the
    // returned text in number and order.
    valores = {s.numero};
    if (!s.serie)
        return QStringLiteral(" WHERE Numero = ?");
    valores.append(*s.serie);
    return QStringLiteral(" WHERE Numero = ? AND Serie = ?");
}

db::Filas cabecera(db::Base& base, const Sitio& s, const QString& columnas) {
    QList<QVariant> valores;
    const QString condicion = donde(s, valores);
    return base.consulta(QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") +
                             tablas::en(s.esquema, tablas::nombre(QStringLiteral("Gral"), s.tipo)) + condicion +
                             QStringLiteral(" ORDER BY rowid LIMIT 1"),
                         valores);
}

bool mueveStock(db::Base& base, const QString& codigo, double delta) {
    if (delta == 0)
        return true;
    // The subquery settles on the first article with the code, and only then is calmacen tested.
    // If that article is untracked, a later one with the same code is not moved in its place. A
    // stock of 10 with a delta of -3 becomes 7.
    return base.ejecuta(QStringLiteral("UPDATE Arts SET Existencias = COALESCE(Existencias, 0) + ? "
                                       "WHERE rowid = (SELECT rowid FROM Arts WHERE ") +
                            db::expresionClave(QStringLiteral("CBarras")) +
                            QStringLiteral(" = ? ORDER BY rowid LIMIT 1) AND calmacen <> 0"),
                        {delta, db::pliega(codigo)});
}

bool devuelveLineas(db::Base& base, const Sitio& s, int Corrector, bool devolverStock) {
    QList<QVariant> valores;
    const QString condicion = donde(s, valores);
    const QString tabla = tablas::en(s.esquema, tablas::nombre(QStringLiteral("Det"), s.tipo));
    if (devolverStock && Corrector != 0) {
        const db::Filas f = base.consulta(QStringLiteral("SELECT CBarras, Cantidad FROM ") + tabla + condicion, valores);
        if (!f.ok)
            return false;
        for (const db::Fila& l : f) {
            if (l.esNulo(QStringLiteral("CBarras")) || l.texto(QStringLiteral("CBarras")).isEmpty() ||
                l.esNulo(QStringLiteral("Cantidad")))
                continue;
            // With sign 1 a line of 3 units adds 3 to the stock, with sign -1 it takes 3 away. A
            // failure here leaves earlier lines already moved, so the caller must not confirm the
            // unit.
            if (!mueveStock(base, l.texto(QStringLiteral("CBarras")),
                            Corrector * vb::ValTecleado(l.texto(QStringLiteral("Cantidad")))))
                return false;
        }
    }
    return base.ejecuta(QStringLiteral("DELETE FROM ") + tabla + condicion, valores);
}

bool borra(db::Base& base, const Sitio& s, const QString& raiz) {
    QList<QVariant> valores;
    const QString condicion = donde(s, valores);
    return base.ejecuta(QStringLiteral("DELETE FROM ") + tablas::en(s.esquema, tablas::nombre(raiz, s.tipo)) + condicion,
                        valores);
}

// The schedule tables hold the rows of several kinds together, so the kind's code is part of the
// key, unlike in the per-kind tables that donde serves.
bool borraCalendario(db::Base& base, const Sitio& s) {
    const QString serie = s.serie.value_or(QString());
    for (const QString& t : {QStringLiteral("Vencimientos"), QStringLiteral("Cobros")})
        if (!base.ejecuta(QStringLiteral("DELETE FROM ") + tablas::en(s.esquema, t) +
                              QStringLiteral(" WHERE ID = ? AND Nombre_Form = ? AND (Serie = ? OR (? = '' AND Serie IS NULL))"),
                          {s.numero, documentos::codigo(s.tipo), serie, serie}))
            return false;
    return true;
}

std::optional<int> signoGuardado(db::Base& base, const Sitio& s, bool* ok) {
    QList<QVariant> v;
    const QString condicion = donde(s, v);
    const db::Filas f = base.consulta(QStringLiteral("SELECT Signo FROM ") +
                                          tablas::en(s.esquema, tablas::nombre(QStringLiteral("Gral"), s.tipo)) +
                                          condicion + QStringLiteral(" ORDER BY rowid LIMIT 1"),
                                      v);
    *ok = f.ok;
    // No row and a Null sign both give nothing; `ok` is what tells them from a failed query.
    if (!f.ok || f.isEmpty() || f.first().esNulo(0))
        return std::nullopt;
    const int signo = int(f.first().valor(0).toLongLong());
    // A stored 2 or -5 counts as no sign, so a multiplier beyond one unit each way cannot reach
    // the stock.
    return signo >= -1 && signo <= 1 ? std::optional<int>(signo) : std::nullopt;
}

QString numeroPlano(double valor) {
    return vb::NumeroPlano(valor);
}

QString ficheroAno(int ano) {
    return Basico::nombreBaseAno(ano);
}

}  // namespace almacen::interno
