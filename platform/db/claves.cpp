#include "platform/db/claves.h"

#include "platform/db/base.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/db/transaccion.h"

#include <QRegularExpression>
#include <QSet>

namespace db {

namespace {

const QString kSufijo = QStringLiteral("_clave");

// Name of one of our TEMP triggers for a schema's table.
QString disparador(const QString& esquema, const QString& tabla, const char* cual) {
    return comillas(QStringLiteral("clave_") + esquema + u'_' + tabla + u'_' + QLatin1String(cual));
}

// "SET a_clave = es_clave(NEW.a), ...": the keys of the row just written.
QString asignaciones(const ClavesTabla& t, const QString& origen) {
    QStringList partes;
    for (const QString& c : t.columnas)
        partes.append(comillas(columnaClave(c)) + QStringLiteral(" = es_clave(") + origen + comillas(c) + u')');
    return partes.join(QStringLiteral(", "));
}

// "a_clave IS NOT es_clave(a) OR ...": whether a row's keys are stale.
QString rancias(const ClavesTabla& t, const QString& origen = QString()) {
    QStringList partes;
    for (const QString& c : t.columnas)
        partes.append(origen + comillas(columnaClave(c)) + QStringLiteral(" IS NOT es_clave(") + origen + comillas(c) +
                      u')');
    return partes.join(QStringLiteral(" OR "));
}

// The tables that a bare name finds before this schema's: SQLite looks in
// temp, main, then the attached files in their order. Folded names.
QSet<QString> tablasAntes(Base& base, const QString& esquema, bool* bien) {
    QSet<QString> r;
    QStringList antes{QStringLiteral("temp")};
    if (esquema.compare(QLatin1String("main"), Qt::CaseInsensitive) != 0) {
        const Filas lista = base.consulta(QStringLiteral("PRAGMA database_list"));
        *bien = lista.ok;
        for (const Fila& f : lista) {
            const QString nombre = f.texto(QStringLiteral("name"));
            if (nombre.compare(esquema, Qt::CaseInsensitive) == 0)
                break;
            if (nombre != QLatin1String("temp"))
                antes.append(nombre);
        }
    }
    for (const QString& otro : antes) {
        const Filas f = base.consulta(QStringLiteral("SELECT name FROM ") + comillas(otro) +
                                      QStringLiteral(".sqlite_schema WHERE type IN ('table', 'view')"));
        *bien = *bien && f.ok;
        for (const Fila& t : f)
            r.insert(pliega(t.texto(QStringLiteral("name"))));
    }
    return r;
}

void olvidaTabla(Base& base, const QString& esquema, const QString& tabla) {
    for (const char* cual : {"alta", "cambio"})
        (void)base.ejecuta(QStringLiteral("DROP TRIGGER IF EXISTS temp.") + disparador(esquema, tabla, cual));
}

}  // namespace

QString columnaClave(const QString& columna) {
    return nombreSinComillas(columna) + kSufijo;
}

QList<ClavesTabla> clavesDe(Base& base, const QString& esquema) {
    // Read from the index definitions, which name the key column quoted
    // (sqlIndice writes them so); the schema is read once per connection
    // anyway, so this costs no file access.
    static const QRegularExpression columna(QStringLiteral("\"((?:[^\"]|\"\")+)_clave\""));
    QList<ClavesTabla> r;
    const Filas f = base.consulta(QStringLiteral("SELECT tbl_name, sql FROM ") + comillas(esquema) +
                                  QStringLiteral(".sqlite_schema WHERE type = 'index' AND sql GLOB '*_clave\"*' "
                                                 "ORDER BY tbl_name, name"));
    for (const Fila& fila : f) {
        const QString tabla = fila.texto(QStringLiteral("tbl_name"));
        if (r.isEmpty() || r.last().tabla.compare(tabla, Qt::CaseInsensitive) != 0)
            r.append({tabla, {}});
        auto it = columna.globalMatch(fila.texto(QStringLiteral("sql")));
        while (it.hasNext()) {
            const QString c = it.next().captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\""));
            if (!r.last().columnas.contains(c, Qt::CaseInsensitive))
                r.last().columnas.append(c);
        }
    }
    return r;
}

bool vigilaClaves(Base& base, const QString& esquema) {
    const QList<ClavesTabla> claves = clavesDe(base, esquema);
    if (claves.isEmpty())
        return true;  // a file without keys (a year file) costs this one read
    bool bien = true;
    const QSet<QString> antes = tablasAntes(base, esquema, &bien);
    // A new connection has none of ours yet: nothing to drop.
    const bool hayDisparadores =
        base.consultaValor(QStringLiteral("SELECT EXISTS (SELECT 1 FROM temp.sqlite_schema WHERE type = 'trigger')"))
            .toBool();
    for (const ClavesTabla& t : claves) {
        if (hayDisparadores)
            olvidaTabla(base, esquema, t.tabla);
        if (antes.contains(pliega(t.tabla)))
            continue;  // mended at the next start instead
        QStringList columnas;
        for (const QString& c : t.columnas)
            columnas.append(comillas(c));
        const QString destino = comillas(esquema) + u'.' + comillas(t.tabla);
        // The statement names the table bare (a trigger's may not name a
        // schema), which reaches this one as no schema before holds the name.
        // A writer that wrote the keys itself (the import) is not followed
        // by a second write of its row.
        const QString cuerpo = QStringLiteral(" WHEN ") + rancias(t, QStringLiteral("NEW.")) +
                               QStringLiteral(" BEGIN UPDATE ") + comillas(t.tabla) + QStringLiteral(" SET ") +
                               asignaciones(t, QStringLiteral("NEW.")) + QStringLiteral(" WHERE rowid = NEW.rowid; END");
        bien = base.ejecuta(QStringLiteral("CREATE TEMP TRIGGER ") + disparador(esquema, t.tabla, "alta") +
                            QStringLiteral(" AFTER INSERT ON ") + destino + cuerpo) &&
               bien;
        bien = base.ejecuta(QStringLiteral("CREATE TEMP TRIGGER ") + disparador(esquema, t.tabla, "cambio") +
                            QStringLiteral(" AFTER UPDATE OF ") + columnas.join(QStringLiteral(", ")) +
                            QStringLiteral(" ON ") + destino + cuerpo) &&
               bien;
    }
    return bien;
}

void olvidaClaves(Base& base, const QString& esquema) {
    for (const ClavesTabla& t : clavesDe(base, esquema))
        olvidaTabla(base, esquema, t.tabla);
}

QString sqlRenuevaClaves(const ClavesTabla& t) {
    return QStringLiteral("UPDATE ") + comillas(t.tabla) + QStringLiteral(" SET ") + asignaciones(t, QString()) +
           QStringLiteral(" WHERE ") + rancias(t);
}

bool renuevaClaves(Base& base) {
    QList<ClavesTabla> pendientes;
    for (const ClavesTabla& t : clavesDe(base)) {
        const QVariant hay = base.consultaValor(QStringLiteral("SELECT EXISTS (SELECT 1 FROM ") + comillas(t.tabla) +
                                                QStringLiteral(" WHERE ") + rancias(t) + u')');
        if (!hay.isValid())
            return false;
        if (hay.toBool())
            pendientes.append(t);
    }
    if (pendientes.isEmpty())
        return true;  // only read: a file another station writes costs no wait
    Transaccion tr(base);
    if (!tr.activa())
        return false;
    for (const ClavesTabla& t : pendientes)
        if (!base.ejecuta(sqlRenuevaClaves(t)))
            return false;
    return bool(tr.commit());
}

}  // namespace db
