/*
 * Keeps an FTS5 trigram index over text columns of a table, and writes the SQL that searches it.
 * creaIndiceTexto() compares the statements built here with those stored in the file, and makes
 * the index again when any differs. From then on three triggers on the table carry each insert,
 * delete and update into the index. filtroTexto() and desdeTexto() build the searches, with the
 * MATCH text apart from the SQL so that it can be bound.
 */
#include "platform/db/indice_texto.h"

#include "platform/db/base.h"
#include "platform/db/texto_es.h"

namespace db {

namespace {

// The prefix stays outside the quotes: "NEW." with the column Nombre gives NEW."Nombre".
QString columnasCon(const IndiceTexto& i, const QString& prefijo) {
    QStringList r;
    for (const QString& c : i.columnas)
        r.append(prefijo + comillas(c));
    return r.join(QStringLiteral(", "));
}

// The statements of the index as the file keeps them (sqlite_schema.sql).
QString sqlTabla(const IndiceTexto& i) {
    // The table's name goes inside a string literal here, so its single quotes are doubled. With
    // content= the index keeps no copy of the text and reads it from that table by rowid.
    QString contenido = nombreSinComillas(i.tabla);
    contenido.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("CREATE VIRTUAL TABLE ") + comillas(i.nombre) + QStringLiteral(" USING fts5(") +
           columnasCon(i, QString()) + QStringLiteral(", content='") + contenido +
           QStringLiteral("', tokenize='trigram')");
}

struct Disparador {
    QString nombre;
    QString sql;
};

QList<Disparador> disparadores(const IndiceTexto& i) {
    const QString indice = comillas(i.nombre);
    const QString tabla = comillas(i.tabla);
    const QString alta = QStringLiteral("INSERT INTO ") + indice + QStringLiteral(" (rowid, ") + columnasCon(i, QString()) +
                         QStringLiteral(") VALUES (NEW.rowid, ") + columnasCon(i, QStringLiteral("NEW.")) +
                         QStringLiteral("); ");
    // FTS5's 'delete' command, written as an insert into the column named like the index. It must
    // be given the old values exactly as they were indexed: with no copy of the text, FTS5 works
    // out from them which entries to remove.
    const QString baja = QStringLiteral("INSERT INTO ") + indice + QStringLiteral(" (") + indice + QStringLiteral(", rowid, ") +
                         columnasCon(i, QString()) + QStringLiteral(") VALUES ('delete', OLD.rowid, ") +
                         columnasCon(i, QStringLiteral("OLD.")) + QStringLiteral("); ");
    // A change to these names would leave the old triggers in a file, since the drop in
    // creaIndiceTexto() looks only for the names made here.
    const QString raiz = nombreSinComillas(i.nombre);
    auto nombre = [&raiz](const char* cual) { return raiz + u'_' + QLatin1String(cual); };
    auto sql = [](const QString& n, const QString& cuando, const QString& cuerpo) {
        return QStringLiteral("CREATE TRIGGER ") + comillas(n) + u' ' + cuando + QStringLiteral(" BEGIN ") + cuerpo +
               QStringLiteral("END");
    };
    // An update takes the old text out before it puts the new one in, as both may have the same
    // rowid. It fires only when the UPDATE sets an indexed column, so other changes to the row
    // cost the index nothing.
    return {
        {nombre("alta"), sql(nombre("alta"), QStringLiteral("AFTER INSERT ON ") + tabla, alta)},
        {nombre("baja"), sql(nombre("baja"), QStringLiteral("AFTER DELETE ON ") + tabla, baja)},
        {nombre("cambio"), sql(nombre("cambio"),
                               QStringLiteral("AFTER UPDATE OF ") + columnasCon(i, QString()) + QStringLiteral(" ON ") + tabla,
                               baja + alta)},
    };
}

// SQLite keeps the text of these CREATE statements as it was written, which is what lets the
// caller compare it as a plain string; even one space changed in the builders above makes the
// index again.
QVariant guardado(Base& base, const QString& nombre) {
    return base.consultaValor(QStringLiteral("SELECT sql FROM sqlite_schema WHERE name = ? COLLATE NOCASE"),
                              {nombreSinComillas(nombre)});
}

bool anota(Base& base, Fallos& fallos, const QString& sql) {
    if (base.ejecuta(sql))
        return true;
    fallos.append({sql, base.ultimoError()});
    return false;
}

}  // namespace

Fallos creaIndiceTexto(Base& base, const IndiceTexto& i) {
    Fallos fallos;
    // Checked before anything is dropped, so a wrong column leaves the file as it was.
    for (const QString& c : i.columnas)
        if (base.nombreColumna(i.tabla, c).isEmpty()) {
            fallos.append({QString(), QStringLiteral("El índice %1 nombra una columna que no tiene la tabla %2")
                                          .arg(nombreSinComillas(i.nombre), nombreSinComillas(i.tabla))});
            return fallos;
        }
    // A file with the index as it is now is only read.
    bool alDia = guardado(base, i.nombre).toString() == sqlTabla(i);
    const QList<Disparador> lista = disparadores(i);
    for (const Disparador& d : lista)
        alDia = alDia && guardado(base, d.nombre).toString() == d.sql;
    if (alDia)
        return fallos;
    // Made whole again: the triggers, then the table filled from every row.
    for (const Disparador& d : lista)
        anota(base, fallos, QStringLiteral("DROP TRIGGER IF EXISTS ") + comillas(d.nombre));
    // Stops here on failure: SQLite would accept the triggers without the index table, and then
    // every insert into the content table would fail when they fired.
    if (!anota(base, fallos, QStringLiteral("DROP TABLE IF EXISTS ") + comillas(i.nombre)) ||
        !anota(base, fallos, sqlTabla(i)))
        return fallos;
    for (const Disparador& d : lista)
        anota(base, fallos, d.sql);
    // The new index starts empty and the triggers see only later changes, so 'rebuild' indexes the
    // rows already in the table.
    anota(base, fallos,
          QStringLiteral("INSERT INTO ") + comillas(i.nombre) + QStringLiteral(" (") + comillas(i.nombre) +
              QStringLiteral(") VALUES ('rebuild')"));
    return fallos;
}

// Counts code points and not QChars, since a trigram is three characters: "ab" is too short, and a
// character outside the BMP counts once although it takes two QChars.
bool sirveIndiceTexto(const QString& texto) {
    return texto.toUcs4().size() >= 3;
}

// The column Nombre with the text tubo gives {"Nombre"} : "tubo". Several pairs are joined with
// AND, so a row must match them all.
FiltroTexto filtroTexto(const IndiceTexto& i, const QList<std::pair<QString, QString>>& columnasTextos) {
    QStringList partes;
    for (const auto& [columna, texto] : columnasTextos) {
        // A phrase of the whole text, its quotes doubled: every trigram of
        // it in a row, in that column.
        QString frase = texto;
        frase.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        QString nombre = nombreSinComillas(columna);
        nombre.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        partes.append(QStringLiteral("{\"") + nombre + QStringLiteral("\"} : \"") + frase + u'"');
    }
    return {QStringLiteral("rowid IN (SELECT rowid FROM ") + comillas(i.nombre) + QStringLiteral(" WHERE ") +
                comillas(i.nombre) + QStringLiteral(" MATCH ?)"),
            partes.join(QStringLiteral(" AND "))};
}

// The same search as the text that follows FROM, with the index joined to its table. The rowid
// gets a name of its own so that the ON clause can tell it from the table's.
FiltroTexto desdeTexto(const IndiceTexto& i, const QList<std::pair<QString, QString>>& columnasTextos) {
    const FiltroTexto f = filtroTexto(i, columnasTextos);
    return {QStringLiteral("(SELECT rowid AS \"rowid_texto\" FROM ") + comillas(i.nombre) + QStringLiteral(" WHERE ") +
                comillas(i.nombre) + QStringLiteral(" MATCH ?) JOIN ") + comillas(i.tabla) + QStringLiteral(" ON ") +
                comillas(i.tabla) + QStringLiteral(".rowid = \"rowid_texto\""),
            f.consulta};
}

}  // namespace db
