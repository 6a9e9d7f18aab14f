/*
 * Brings an open database up to the catalogue's lists: tables, indexes, columns and rows. aplica()
 * first asks pendientes() what is lacking and opens its transaction only if there is something;
 * aseguraFilas() in the same way inserts just what filasQueFaltan() returns. Both put rows in
 * through inserta(), and failures are gathered into one db::Fallos for the caller. aplica() does
 * not write the version number: marcaVersion() is a separate call, and versionEsquema() reads the
 * number back.
 */
#include "core/datos/esquema_aplica.h"

#include "platform/db/texto_es.h"
#include "platform/db/transaccion.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace esquema {

db::Fallos creaTablas(db::Base& base, const QList<db::Tabla>& tablas) {
    db::Fallos fallos;
    for (const db::Tabla& t : tablas) {
        const db::Fallos f = db::crearTabla(base, t);
        fallos += f;
        // Without its table an index could only add more failures to the list, so the indexes wait
        // for a clean result.
        if (f.isEmpty())
            fallos += db::creaIndices(base, t);
    }
    return fallos;
}

db::Fallos creaIndices(db::Base& base, const QList<db::Tabla>& tablas) {
    db::Fallos fallos;
    for (const db::Tabla& t : tablas)
        fallos += db::creaIndices(base, t);
    return fallos;
}

QStringList pendientes(db::Base& base, const Cambios& cambios) {
    // Folded table name -> folded column names, from one statement.
    QHash<QString, QSet<QString>> esquema;
    const db::Filas filas = base.consulta(QStringLiteral(
        "SELECT m.name AS tabla, p.name AS columna FROM sqlite_schema AS m, pragma_table_info(m.name) AS p "
        "WHERE m.type = 'table'"));
    // Names are folded here and again at each lookup below; folding only one side would make
    // columns that are present look missing.
    for (const db::Fila& f : filas)
        esquema[db::pliega(f.texto(QStringLiteral("tabla")))].insert(db::pliega(f.texto(QStringLiteral("columna"))));
    QStringList faltan;
    for (const Cambio& c : cambios) {
        const QString nombre = db::nombreSinComillas(c.tabla.nombre);
        const auto t = esquema.constFind(db::pliega(nombre));
        if (t == esquema.cend()) {
            // Two changes may name the same absent table: FPago is made by one entry of
            // ventasActualiza() and extended by the next, yet "FPago" is listed once, without its
            // columns.
            if (!faltan.contains(nombre))
                faltan.append(nombre);
            continue;
        }
        // For a table to make, being there is enough: its columns, seeds and indexes are not
        // compared. A column added later to such an entry needs an AnadirColumnas entry as well to
        // reach files that already have the table.
        if (c.clase != Cambio::Clase::AnadirColumnas)
            continue;
        for (const db::Columna& col : c.tabla.columnas)
            if (!t->contains(db::pliega(db::nombreSinComillas(col.nombre))))
                faltan.append(nombre + u'.' + db::nombreSinComillas(col.nombre));
    }
    return faltan;
}

db::Fallos aplica(db::Base& base, const Cambios& cambios) {
    db::Fallos fallos;
    if (pendientes(base, cambios).isEmpty())
        return fallos;
    // One commit for the list: what failed had no effect, the rest is kept
    // together, and a long list costs one write to disk instead of many.
    db::Transaccion t(base);
    if (!t.activa()) {
        fallos.append({QStringLiteral("BEGIN"), base.ultimoError()});
        return fallos;
    }
    for (const Cambio& c : cambios) {
        if (c.clase == Cambio::Clase::AnadirColumnas) {
            fallos += db::anadirColumnasQueFalten(base, c.tabla);
            continue;
        }
        // Tells a table made now from one that was already there. Seeding an existing Bancos again
        // would give it a second "Caja", as nothing in its declaration forbids duplicates.
        bool creada = false;
        const db::Fallos f = db::crearTabla(base, c.tabla, &creada);
        fallos += f;
        if (!creada)
            continue;  // seeds go only into a table made by this very step
        for (const Semilla& s : c.semillas) {
            if (!inserta(base, c.tabla.nombre, s.columnas, s.valores)) {
                fallos.append({QStringLiteral("INSERT INTO ") + c.tabla.nombre, base.ultimoError()});
                // Ends the seeds of this table only; the outer loop goes on with the next change.
                if (c.semillasSeParan)
                    break;
            }
        }
    }
    // Has to come before commit(): some statements of the list may have failed, and the others are
    // still to be kept.
    t.toleraFallos();
    if (!t.commit())
        fallos.append({QStringLiteral("COMMIT"), base.ultimoError()});
    return fallos;
}

QList<FilaFija> filasQueFaltan(db::Base& base, const QList<FilaFija>& filas, db::Fallos* fallos) {
    QList<FilaFija> faltan;
    for (const FilaFija& f : filas) {
        QStringList condiciones;
        db::Parametros clave;
        // The first columnasClave columns make the WHERE: with 2, an FPago row is looked up by
        // Nombre and Banco, and Comision is not compared. At least one key column is needed, or
        // the WHERE would be empty. Key values must not be null, since "= NULL" matches no row and
        // the row would be taken as missing on every run.
        for (int i = 0; i < f.columnasClave && i < f.columnas.size(); ++i) {
            condiciones.append(db::comillas(f.columnas.at(i)) + QStringLiteral(" = ?"));
            clave.append(f.valores.at(i));
        }
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + db::comillas(f.tabla) + QStringLiteral(" WHERE ") +
                            condiciones.join(QStringLiteral(" AND "));
        const db::Filas r = base.consulta(sql, clave);
        // A failed count says nothing about the row, so it is reported but not returned as
        // missing; aseguraFilas() would otherwise insert a possible duplicate.
        if (!r.ok) {
            if (fallos)
                fallos->append({sql, r.error});
            continue;
        }
        if (r.isEmpty() || r.first().valor(0).toLongLong() == 0)
            faltan.append(f);
    }
    return faltan;
}

db::Fallos aseguraFilas(db::Base& base, const QList<FilaFija>& filas) {
    db::Fallos fallos;
    // The whole list is checked before the first insert, so two entries with the same key values
    // would both go in.
    for (const FilaFija& f : filasQueFaltan(base, filas, &fallos))
        if (!inserta(base, f.tabla, f.columnas, f.valores))
            fallos.append({QStringLiteral("INSERT INTO ") + f.tabla, base.ultimoError()});
    return fallos;
}

// Names are quoted into the text and values are bound, one "?" per column, so valores must have
// the length and order of columnas. Three columns give "VALUES (?, ?, ?)".
bool inserta(db::Base& base, const QString& tabla, const QStringList& columnas, const db::Parametros& valores) {
    QStringList nombres;
    QStringList marcas;
    for (const QString& c : columnas) {
        nombres.append(db::comillas(c));
        marcas.append(QStringLiteral("?"));
    }
    return base.ejecuta(QStringLiteral("INSERT INTO ") + db::comillas(tabla) + QStringLiteral(" (") +
                            nombres.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                            marcas.join(QStringLiteral(", ")) + u')',
                        valores);
}

bool esTextoLargo(db::Base& base, const QString& tabla, const QString& columna) {
    static const QRegularExpression limitado(QStringLiteral("^\\s*(VAR)?CHAR\\s*\\("),
                                             QRegularExpression::CaseInsensitiveOption);
    // The stored spelling of both names is fetched first because the comparison in the loop is
    // exact.
    const QString real = base.nombreTabla(tabla);
    if (real.isEmpty())
        return false;
    const QString col = base.nombreColumna(real, columna);
    if (col.isEmpty())
        return false;
    for (const db::InfoColumna& c : base.columnas(real)) {
        // Whatever is not CHAR(n) or VARCHAR(n) answers true, numeric types included, so the
        // question only makes sense for a text column.
        if (c.nombre == col)
            return !limitado.match(c.tipo).hasMatch();
    }
    return false;
}

int versionEsquema(db::Base& base) {
    const QVariant v = base.consultaValor(QStringLiteral("PRAGMA user_version"));
    // SQLite gives 0 for a file that was never marked, which keeps it apart from the -1 of a
    // failed read.
    return v.isValid() ? v.toInt() : -1;
}

bool marcaVersion(db::Base& base) {
    // A PRAGMA takes no bound value; the number is our own constant.
    return base.ejecuta(QStringLiteral("PRAGMA user_version = %1").arg(kVersionEsquema));
}

}  // namespace esquema
