#include "platform/db/claves.h"

#include "platform/db/base.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/db/transaccion.h"

#include <QRegularExpression>
#include <QSet>
#include <functional>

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

// The keys of one table of the schema, read from its index definitions
// (the whole list of the schema when `tabla` is empty).
QList<ClavesTabla> clavesDeTabla(Base& base, const QString& esquema, const QString& tabla) {
    static const QRegularExpression columna(QStringLiteral("\"((?:[^\"]|\"\")+)_clave\""));
    QList<ClavesTabla> r;
    const Filas f = base.consulta(QStringLiteral("SELECT tbl_name, sql FROM ") + comillas(esquema) +
                                      QStringLiteral(".sqlite_schema WHERE type = 'index' AND sql GLOB '*_clave\"*' "
                                                     "AND (? = '' OR tbl_name = ? COLLATE NOCASE) ORDER BY tbl_name, name"),
                                  {tabla, tabla});
    for (const Fila& fila : f) {
        const QString nombre = fila.texto(QStringLiteral("tbl_name"));
        if (r.isEmpty() || r.last().tabla.compare(nombre, Qt::CaseInsensitive) != 0)
            r.append({nombre, {}});
        auto it = columna.globalMatch(fila.texto(QStringLiteral("sql")));
        while (it.hasNext()) {
            const QString c = it.next().captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\""));
            if (!r.last().columnas.contains(c, Qt::CaseInsensitive))
                r.last().columnas.append(c);
        }
    }
    return r;
}

}  // namespace

QString columnaClave(const QString& columna) {
    return nombreSinComillas(columna) + kSufijo;
}

QList<ClavesTabla> clavesDe(Base& base, const QString& esquema) {
    // Read from the index definitions, which name the key column quoted
    // (sqlIndice writes them so); the schema is read once per connection
    // anyway, so this costs no file access.
    return clavesDeTabla(base, esquema, QString());
}

bool vigilaTabla(Base& base, const QString& esquema, const QString& tabla, bool* hechos) {
    if (hechos)
        *hechos = false;
    const QList<ClavesTabla> claves = clavesDeTabla(base, esquema, tabla);
    if (claves.isEmpty())
        return true;  // a table without keys costs this one read
    bool bien = true;
    const ClavesTabla& t = claves.first();
    // Ours of an earlier use of this connection (its file attached again,
    // its keys made anew) go first; a new connection has none.
    if (base.consultaValor(QStringLiteral("SELECT EXISTS (SELECT 1 FROM temp.sqlite_schema WHERE type = 'trigger' "
                                          "AND tbl_name = ? COLLATE NOCASE)"),
                           {t.tabla})
            .toBool())
        olvidaTabla(base, esquema, t.tabla);
    if (tablasAntes(base, esquema, &bien).contains(pliega(t.tabla)))
        return bien;  // mended at the next start instead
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
    // Also on a write of a key alone: the file's own trigger empties
    // the key of a text changed without it (sqlMarcasRancias), ours
    // included, and this one writes it again.
    for (const QString& c : t.columnas)
        columnas.append(comillas(columnaClave(c)));
    bien = base.ejecuta(QStringLiteral("CREATE TEMP TRIGGER ") + disparador(esquema, t.tabla, "cambio") +
                        QStringLiteral(" AFTER UPDATE OF ") + columnas.join(QStringLiteral(", ")) +
                        QStringLiteral(" ON ") + destino + cuerpo) &&
           bien;
    if (hechos)
        *hechos = true;
    return bien;
}

bool vigilaClaves(Base& base, const QString& esquema) {
    olvidaClaves(base, esquema);
    base.vigilaDeNuevo(esquema);
    return true;
}

void olvidaClaves(Base& base, const QString& esquema) {
    for (const ClavesTabla& t : clavesDe(base, esquema))
        olvidaTabla(base, esquema, t.tabla);
}

QString sqlRenuevaClaves(const ClavesTabla& t) {
    return QStringLiteral("UPDATE ") + comillas(t.tabla) + QStringLiteral(" SET ") + asignaciones(t, QString()) +
           QStringLiteral(" WHERE ") + rancias(t);
}

namespace {

// The stale keys of each table that `condicion` finds mended, in one
// transaction taken only when one is found.
bool renueva(Base& base, const std::function<QString(const ClavesTabla&)>& condicion,
             const QString& esquema = QStringLiteral("main")) {
    struct Pendiente {
        const ClavesTabla* tabla;
        QString donde;
    };
    const QList<ClavesTabla> claves = clavesDe(base, esquema);
    auto tabla = [&](const ClavesTabla& t) { return comillas(esquema) + u'.' + comillas(t.tabla); };
    QList<Pendiente> pendientes;
    for (const ClavesTabla& t : claves) {
        const QString donde = condicion(t);
        const QVariant hay = base.consultaValor(QStringLiteral("SELECT EXISTS (SELECT 1 FROM ") + tabla(t) +
                                                QStringLiteral(" WHERE ") + donde + u')');
        if (!hay.isValid())
            return false;
        if (hay.toBool())
            pendientes.append({&t, donde});
    }
    if (pendientes.isEmpty())
        return true;  // only read: a file another station writes costs no wait
    Transaccion tr(base);
    if (!tr.activa())
        return false;
    for (const Pendiente& p : pendientes)
        if (!base.ejecuta(QStringLiteral("UPDATE ") + tabla(*p.tabla) + QStringLiteral(" SET ") +
                          asignaciones(*p.tabla, QString()) + QStringLiteral(" WHERE ") + p.donde))
            return false;
    return bool(tr.commit());
}

// "a_clave IS NULL AND a IS NOT NULL": a key left empty, the condition of
// its partial index.
QString vacia(const QString& columna) {
    return comillas(columnaClave(columna)) + QStringLiteral(" IS NULL AND ") + comillas(columna) +
           QStringLiteral(" IS NOT NULL");
}

}  // namespace

bool renuevaClaves(Base& base) {
    return renueva(base, [](const ClavesTabla& t) { return rancias(t); });
}

bool renuevaClavesVacias(Base& base, const QString& esquema) {
    return renueva(
        base,
        [](const ClavesTabla& t) {
            QStringList partes;
            for (const QString& c : t.columnas)
                partes.append(QStringLiteral("(") + vacia(c) + u')');
            return partes.join(QStringLiteral(" OR "));
        },
        esquema);
}

QStringList sqlMarcasRancias(const ClavesTabla& t) {
    QStringList r;
    for (const QString& c : t.columnas) {
        const QString nombre = t.tabla + u'_' + c;
        const QString k = comillas(columnaClave(c));
        r.append(QStringLiteral("CREATE INDEX IF NOT EXISTS ") + comillas(QStringLiteral("ix_") + nombre +
                                                                         QStringLiteral("_vacia")) +
                 QStringLiteral(" ON ") + comillas(t.tabla) + QStringLiteral(" (") + k + QStringLiteral(") WHERE ") +
                 vacia(c));
        // Compared byte for byte: NOCASE is ours on our connections and
        // SQLite's elsewhere, and a change of case alone changes no key
        // but costs only a second write.
        r.append(QStringLiteral("CREATE TRIGGER IF NOT EXISTS ") + comillas(nombre + QStringLiteral("_clave_vacia")) +
                 QStringLiteral(" AFTER UPDATE OF ") + comillas(c) + QStringLiteral(" ON ") + comillas(t.tabla) +
                 QStringLiteral(" WHEN NEW.") + comillas(c) + QStringLiteral(" IS NOT OLD.") + comillas(c) +
                 QStringLiteral(" COLLATE BINARY AND NEW.") + k + QStringLiteral(" IS OLD.") + k +
                 QStringLiteral(" BEGIN UPDATE ") + comillas(t.tabla) + QStringLiteral(" SET ") + k +
                 QStringLiteral(" = NULL WHERE rowid = NEW.rowid; END"));
    }
    return r;
}

}  // namespace db
