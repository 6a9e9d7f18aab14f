/*
 * Turns a table description (columns and indexes with Jet type names) into SQLite DDL and brings a
 * database file into line with it. Jet text is parsed into Columna values, and these become SQL
 * through definicionColumna(), so created and added columns are declared alike. aseguraTabla()
 * runs the order the rest relies on: the table, then its lacking columns, then the indexes, whose
 * text columns may need key columns filled beforehand. Failures are gathered as pairs of SQL and
 * message, so that one bad column or index does not hide the others.
 */
#include "platform/db/esquema.h"

#include "platform/db/base.h"
#include "platform/db/claves.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace db {

namespace {

// Put on text columns so that comparisons and plain indexes over them ignore case; SQLite's NOCASE
// folds only the 26 ASCII letters, so "Ñ" and "ñ" still differ under it.
const QString kColacion = QStringLiteral(" COLLATE NOCASE");

// The keys are in capitals and the lookup is exact: a caller must raise the type word with
// toUpper() first. A word that is not here makes its column definition unreadable.
const QHash<QString, TipoJet>& sinonimos() {
    static const QHash<QString, TipoJet> tabla = [] {
        QHash<QString, TipoJet> t;
        auto pon = [&t](TipoJet tipo, std::initializer_list<const char*> nombres) {
            for (const char* n : nombres)
                t.insert(QString::fromLatin1(n), tipo);
        };
        pon(TipoJet::Long, {"LONG"});
        pon(TipoJet::Int, {"INT", "INTEGER", "INTEGER4", "SHORT", "SMALLINT", "INTEGER2"});
        pon(TipoJet::Byte, {"BYTE", "TINYINT", "INTEGER1"});
        pon(TipoJet::Counter, {"COUNTER", "AUTOINCREMENT", "AUTONUMBER", "IDENTITY"});
        pon(TipoJet::YesNo, {"YESNO", "BIT", "LOGICAL", "LOGICAL1", "BOOLEAN"});
        pon(TipoJet::Single, {"SINGLE", "REAL", "FLOAT4", "IEEESINGLE"});
        // The exact decimal types land here too: "DECIMAL(10,2)" becomes a plain DOUBLE, and its
        // precision and scale are dropped.
        pon(TipoJet::Double, {"DOUBLE", "FLOAT", "FLOAT8", "IEEEDOUBLE", "NUMBER", "NUMERIC", "DECIMAL"});
        pon(TipoJet::Currency, {"CURRENCY", "MONEY"});
        pon(TipoJet::Date, {"DATE", "DATETIME", "TIME", "TIMESTAMP"});
        pon(TipoJet::VarChar, {"VARCHAR", "TEXT", "STRING", "ALPHANUMERIC", "NVARCHAR"});
        pon(TipoJet::Char, {"CHAR", "CHARACTER", "NCHAR"});
        pon(TipoJet::Memo, {"MEMO", "LONGTEXT", "LONGCHAR", "NOTE", "NTEXT"});
        return t;
    }();
    return tabla;
}

// A length that is missing, zero or negative counts as 255, so a bare "TEXT" is declared
// VARCHAR(255).
int longitudEfectiva(const Columna& c) {
    return c.longitud > 0 ? c.longitud : 255;
}

QString sqlCrear(const Tabla& tabla) {
    QStringList defs;
    for (const Columna& c : tabla.columnas)
        defs.append(definicionColumna(c));
    return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + comillas(tabla.nombre) + QStringLiteral(" (") +
           defs.join(QStringLiteral(", ")) + QLatin1Char(')');
}

}  // namespace

// Decides which columns take NOCASE or a key column in an index; Memo counts as text, Date does
// not, although it is stored as TEXT.
bool esTexto(TipoJet tipo) {
    return tipo == TipoJet::VarChar || tipo == TipoJet::Char || tipo == TipoJet::Memo;
}

// The first word keeps the Jet kind readable in the file; the second, where there is one, sets
// SQLite's affinity, which goes by the letters found in the type. "DATE" or "CURRENCY" alone would
// give NUMERIC, while "DATE TEXT" keeps dates as text and "CURRENCY REAL" makes amounts floating
// point. SQLite does not enforce the length in VARCHAR(n).
QString tipoDeclarado(const Columna& c) {
    switch (c.tipo) {
    case TipoJet::Long:
        return QStringLiteral("LONG INTEGER");
    case TipoJet::Int:
        return QStringLiteral("INT");
    case TipoJet::Byte:
        return QStringLiteral("BYTE INTEGER");
    case TipoJet::Counter:
        // Only this exact spelling makes the column the rowid, numbered by SQLite.
        return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    case TipoJet::YesNo:
        return QStringLiteral("YESNO INTEGER");
    case TipoJet::Single:
        return QStringLiteral("SINGLE REAL");
    case TipoJet::Double:
        return QStringLiteral("DOUBLE");
    case TipoJet::Currency:
        return QStringLiteral("CURRENCY REAL");
    case TipoJet::Date:
        return QStringLiteral("DATE TEXT");
    case TipoJet::VarChar:
        return QStringLiteral("VARCHAR(%1)").arg(longitudEfectiva(c)) + kColacion;
    case TipoJet::Char:
        return QStringLiteral("CHAR(%1)").arg(longitudEfectiva(c)) + kColacion;
    case TipoJet::Memo:
        return QStringLiteral("MEMO TEXT") + kColacion;
    }
    // A value outside the cases above is declared as text, which stores what it is given.
    return QStringLiteral("TEXT") + kColacion;
}

QString definicionColumna(const Columna& c) {
    return comillas(c.nombre) + QLatin1Char(' ') + tipoDeclarado(c);
}

// Reads one definition as name, type word and optional size: "[Nombre] TEXT(50)" gives Nombre,
// VarChar, 50. A bare name may hold spaces, because the type has to be the last word: "Fecha alta
// DATETIME" names "Fecha alta". Constraints are refused for the same reason: in "Id LONG NOT NULL"
// the type word comes out as NULL, which sinonimos() lacks, so the answer is nullopt.
std::optional<Columna> columnaJet(const QString& definicion) {
    static const QRegularExpression patron(QStringLiteral(
        R"(^\s*(\[[^\]]+\]|"(?:[^"]|"")+"|\S.*?)\s+([A-Za-z][A-Za-z0-9]*)\s*(?:\(\s*(\d+)\s*(?:,\s*\d+\s*)?\))?\s*$)"));
    const QRegularExpressionMatch m = patron.match(definicion);
    if (!m.hasMatch())
        return std::nullopt;
    const auto tipo = sinonimos().constFind(m.captured(2).toUpper());
    if (tipo == sinonimos().cend())
        return std::nullopt;
    Columna c;
    c.nombre = nombreSinComillas(m.captured(1).trimmed());
    c.tipo = *tipo;
    // Without a size the capture is empty and toInt() gives 0, which longitudEfectiva() later
    // reads as 255. For other types the size is ignored.
    if (c.tipo == TipoJet::VarChar || c.tipo == TipoJet::Char)
        c.longitud = m.captured(3).toInt();
    if (c.nombre.isEmpty())
        return std::nullopt;
    return c;
}

// All or nothing: one unreadable part empties the result. An empty list means failure, since even
// an empty text yields one part, which columnaJet() refuses; a trailing comma fails likewise. On
// success `error` is cleared.
QList<Columna> columnasJet(const QString& lista, QString* error) {
    QList<Columna> columnas;
    // Commas inside "(10,2)" or "[a,b]" do not separate columns.
    QStringList partes;
    QString actual;
    // Round and square brackets share one count, and a closing one without its opening is passed
    // over, so the depth never goes below zero.
    int profundidad = 0;
    for (QChar ch : lista) {
        if (ch == QLatin1Char('(') || ch == QLatin1Char('['))
            ++profundidad;
        else if ((ch == QLatin1Char(')') || ch == QLatin1Char(']')) && profundidad > 0)
            --profundidad;
        // In "a LONG, b DECIMAL(10,2)" the first comma comes at depth 0 and ends a part; the
        // second comes at depth 1 and stays inside it, leaving two parts.
        if (ch == QLatin1Char(',') && profundidad == 0) {
            partes.append(actual);
            actual.clear();
        } else {
            actual.append(ch);
        }
    }
    // The last column has no comma after it, so it is added here.
    partes.append(actual);
    for (const QString& parte : partes) {
        const std::optional<Columna> c = columnaJet(parte);
        if (!c) {
            if (error)
                *error = QStringLiteral("Definición de columna no válida: ") + parte.trimmed();
            return {};
        }
        columnas.append(*c);
    }
    if (error)
        error->clear();
    return columnas;
}

// Rewrites CREATE TABLE and ALTER TABLE ... ADD from Jet's types to ours. Any other statement, or
// one whose columns cannot be read, goes back unchanged and is left for SQLite to accept or
// refuse. "CREATE TABLE IF NOT EXISTS ..." is among those: the pattern wants the opening bracket
// right after the name.
QString ddlJet(const QString& sql) {
    // Holds exactly one capturing group, so in both patterns below the table is capture 1 and the
    // column text capture 2. Another group here would shift them.
    static const QString nombre = QStringLiteral(R"((\[[^\]]+\]|"(?:[^"]|"")+"|[^\s(\[";]+))");
    // The greedy body runs to the last closing bracket, so those of "TEXT(50)" stay within it; the
    // dot also takes line breaks, for statements written over several lines.
    static const QRegularExpression crear(
        QStringLiteral(R"(^\s*CREATE\s+TABLE\s+)") + nombre + QStringLiteral(R"(\s*\((.*)\)\s*;?\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression anadir(
        QStringLiteral(R"(^\s*ALTER\s+TABLE\s+)") + nombre + QStringLiteral(R"(\s+ADD\s+(?:COLUMN\s+)?(.+?)\s*;?\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);

    QRegularExpressionMatch m = crear.match(sql);
    if (m.hasMatch()) {
        const QList<Columna> columnas = columnasJet(m.captured(2));
        if (columnas.isEmpty())
            return sql;
        QStringList defs;
        for (const Columna& c : columnas)
            defs.append(definicionColumna(c));
        return QStringLiteral("CREATE TABLE ") + comillas(m.captured(1)) + QStringLiteral(" (") +
               defs.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    m = anadir.match(sql);
    if (m.hasMatch()) {
        const std::optional<Columna> c = columnaJet(m.captured(2));
        if (!c)
            return sql;
        return QStringLiteral("ALTER TABLE ") + comillas(m.captured(1)) + QStringLiteral(" ADD COLUMN ") +
               definicionColumna(*c);
    }
    return sql;
}

// `creada` becomes true only when the CREATE ran here. Existence is asked first because CREATE
// TABLE IF NOT EXISTS also succeeds on a table already there, which would then be reported as new.
// An existing table is no failure and is left untouched.
Fallos crearTabla(Base& base, const Tabla& tabla, bool* creada) {
    Fallos fallos;
    if (creada)
        *creada = false;
    const QString sql = sqlCrear(tabla);
    if (nombreSinComillas(tabla.nombre).isEmpty() || tabla.columnas.isEmpty()) {
        fallos.append({sql, QStringLiteral("La tabla ha de tener nombre y columnas")});
        return fallos;
    }
    if (base.existeTabla(tabla.nombre))
        return fallos;
    if (!base.ejecuta(sql))
        fallos.append({sql, base.ultimoError()});
    else if (creada)
        *creada = true;
    return fallos;
}

// Only adds: a column already present keeps its type even if the catalogue declares another, and
// columns unknown to the catalogue stay. One that cannot be added does not stop the rest. A
// Counter always ends in the failures, as SQLite refuses a PRIMARY KEY in ADD COLUMN.
Fallos anadirColumnasQueFalten(Base& base, const Tabla& tabla) {
    Fallos fallos;
    const QString real = base.nombreTabla(tabla.nombre);
    if (real.isEmpty()) {
        fallos.append({QString(), QStringLiteral("No existe la tabla ") + nombreSinComillas(tabla.nombre)});
        return fallos;
    }
    QSet<QString> presentes;
    for (const InfoColumna& c : base.columnas(real))
        presentes.insert(pliega(c.nombre));
    for (const Columna& c : tabla.columnas) {
        const QString clave = pliega(nombreSinComillas(c.nombre));
        if (presentes.contains(clave))
            continue;
        const QString sql = QStringLiteral("ALTER TABLE ") + comillas(real) + QStringLiteral(" ADD COLUMN ") +
                            definicionColumna(c);
        // Noted as present at once, so a second entry whose name folds to the same text is skipped
        // instead of failing as a duplicate.
        if (base.ejecuta(sql))
            presentes.insert(clave);
        else
            fallos.append({sql, base.ultimoError()});
    }
    return fallos;
}

namespace {

// The catalogue's entry for a column of the table; null when it has none.
const Columna* columnaDe(const Tabla& tabla, const QString& nombre) {
    const QString buscado = pliega(nombreSinComillas(nombre));
    const auto c = std::find_if(tabla.columnas.cbegin(), tabla.columnas.cend(), [&](const Columna& col) {
        return pliega(nombreSinComillas(col.nombre)) == buscado;
    });
    // Points into the table's own list: valid only while that table lives and its columns are not
    // changed.
    return c == tabla.columnas.cend() ? nullptr : &*c;
}

// The text columns of an index that go in through their key columns.
QStringList conClave(const Tabla& tabla, const Indice& indice) {
    // Exact indexes and those over the column itself need no key column, so they give an empty
    // list.
    QStringList r;
    if (indice.exacto || indice.comoColumna)
        return r;
    for (const QString& nombre : indice.columnas)
        if (const Columna* c = columnaDe(tabla, nombre); c && esTexto(c->tipo))
            r.append(nombreSinComillas(c->nombre));
    return r;
}

// "CREATE [UNIQUE] INDEX "name" ON ...": what the file records for an
// index made by sqlIndice() (SQLite keeps the text without IF NOT EXISTS).
QString definicionGuardada(const QString& sql) {
    return QString(sql).replace(QStringLiteral("INDEX IF NOT EXISTS "), QStringLiteral("INDEX "));
}

}  // namespace

// A text column goes in by its key expression, unless comoColumna takes it as declared (NOCASE) or
// exacto forces BINARY; when both are set, comoColumna wins. The result is empty when a column is
// not in the catalogue, or there are no columns or no name; creaIndices() reports that as a
// failure.
QString sqlIndice(const Tabla& tabla, const Indice& indice) {
    QStringList partes;
    for (const QString& nombre : indice.columnas) {
        const Columna* c = columnaDe(tabla, nombre);
        if (!c)
            return QString();
        if (!esTexto(c->tipo) || indice.comoColumna)
            partes.append(comillas(c->nombre));
        else if (indice.exacto)
            partes.append(comillas(c->nombre) + QStringLiteral(" COLLATE BINARY"));
        else
            partes.append(expresionClave(c->nombre));
    }
    if (partes.isEmpty() || nombreSinComillas(indice.nombre).isEmpty())
        return QString();
    // creaIndices() compares this text letter for letter with what the file records, so changing
    // even a space here makes it drop and rebuild the existing indexes. `donde` is copied as it
    // stands and must already be valid SQLite.
    return QStringLiteral("CREATE ") + (indice.unico ? QStringLiteral("UNIQUE ") : QString()) +
           QStringLiteral("INDEX IF NOT EXISTS ") + comillas(indice.nombre) + QStringLiteral(" ON ") +
           comillas(tabla.nombre) + QStringLiteral(" (") + partes.join(QStringLiteral(", ")) + QLatin1Char(')') +
           (indice.donde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + indice.donde);
}

// Works in a fixed order: discard indexes naming absent columns, add lacking key columns, fill the
// keys, then build or replace the indexes. A failure is noted and the remaining work goes on.
Fallos creaIndices(Base& base, const Tabla& tabla) {
    Fallos fallos;
    if (tabla.indices.isEmpty())
        return fallos;
    // Checked against the file first: SQLite would take a quoted name that
    // is no column for a text constant and index that.
    QSet<QString> presentes;
    for (const InfoColumna& c : base.columnas(tabla.nombre))
        presentes.insert(pliega(c.nombre));
    // Pointers into tabla.indices, which must not change until the second loop is over.
    QList<const Indice*> validos;
    ClavesTabla claves{nombreSinComillas(tabla.nombre), {}};
    // Becomes true when a key column is added or an index is missing or differs; only then is
    // vigilaClaves() called at the end.
    bool nuevas = false;
    for (const Indice& i : tabla.indices) {
        const QString sql = sqlIndice(tabla, i);
        const bool enFichero = std::all_of(i.columnas.cbegin(), i.columnas.cend(), [&](const QString& c) {
            return presentes.contains(pliega(nombreSinComillas(c)));
        });
        if (sql.isEmpty() || !enFichero) {
            fallos.append({sql.isEmpty() ? i.nombre : sql,
                           QStringLiteral("El índice %1 nombra una columna que no tiene la tabla %2")
                               .arg(i.nombre, nombreSinComillas(tabla.nombre))});
            continue;
        }
        validos.append(&i);
        // The key columns it needs, made where the file lacks them.
        for (const QString& c : conClave(tabla, i)) {
            // Listed once however many indexes share it, and before the presence check, so that
            // key columns already in the file are renewed too.
            if (!claves.columnas.contains(c, Qt::CaseInsensitive))
                claves.columnas.append(c);
            if (presentes.contains(pliega(columnaClave(c))))
                continue;
            // Has no COLLATE, unlike the text columns, so keys compare byte by byte.
            const QString alta = QStringLiteral("ALTER TABLE ") + comillas(tabla.nombre) +
                                 QStringLiteral(" ADD COLUMN ") + comillas(columnaClave(c)) + QStringLiteral(" TEXT");
            if (base.ejecuta(alta)) {
                presentes.insert(pliega(columnaClave(c)));
                nuevas = true;
            } else {
                fallos.append({alta, base.ultimoError()});
            }
        }
    }
    // Keys filled before their indexes are built (once, over full columns);
    // on a file whose keys are all right this only reads.
    if (!claves.columnas.isEmpty() && !base.ejecuta(sqlRenuevaClaves(claves)))
        fallos.append({sqlRenuevaClaves(claves), base.ultimoError()});
    for (const Indice* i : validos) {
        const QString sql = sqlIndice(tabla, *i);
        // An index of this name made by an older rule (on es_clave(), which
        // other tools lack) is made again in today's form.
        const QVariant guardada = base.consultaValor(
            QStringLiteral("SELECT sql FROM sqlite_schema WHERE type = 'index' AND name = ? COLLATE NOCASE"),
            {nombreSinComillas(i->nombre)});
        nuevas = nuevas || !guardada.isValid() || guardada.toString() != definicionGuardada(sql);
        // If the old index cannot be dropped, the creation is skipped: with IF NOT EXISTS it would
        // find the name taken and succeed without replacing anything.
        if (guardada.isValid() && guardada.toString() != definicionGuardada(sql) &&
            !base.ejecuta(QStringLiteral("DROP INDEX ") + comillas(i->nombre))) {
            fallos.append({QStringLiteral("DROP INDEX ") + comillas(i->nombre), base.ultimoError()});
            continue;
        }
        if (!base.ejecuta(sql))
            fallos.append({sql, base.ultimoError()});
    }
    if (!claves.columnas.isEmpty())
        for (const QString& sql : sqlMarcasRancias(claves))
            if (!base.ejecuta(sql))
                fallos.append({sql, base.ultimoError()});
    // This connection's own writes keep the new keys from now on.
    if (nuevas && !claves.columnas.isEmpty() && !vigilaClaves(base))
        fallos.append({QString(), base.ultimoError()});
    return fallos;
}

// Each step runs only if those before it left no failure, since indexes need the columns in place.
// It can be repeated on a complete table: nothing is created or added again.
Fallos aseguraTabla(Base& base, const Tabla& tabla, bool* creada) {
    Fallos fallos = crearTabla(base, tabla, creada);
    if (fallos.isEmpty())
        fallos += anadirColumnasQueFalten(base, tabla);
    if (fallos.isEmpty())
        fallos += creaIndices(base, tabla);
    return fallos;
}

// Unlike anadirColumnasQueFalten(), it does not look whether the column exists; SQLite refuses a
// repeated name and that comes back as the failure.
bool anadirColumna(Base& base, const QString& tabla, const Columna& columna) {
    const QString real = base.nombreTabla(tabla);
    if (real.isEmpty())
        return base.anotaFallo(QStringLiteral("No existe la tabla ") + nombreSinComillas(tabla));
    return base.ejecuta(QStringLiteral("ALTER TABLE ") + comillas(real) + QStringLiteral(" ADD COLUMN ") +
                        definicionColumna(columna));
}

bool anadirColumna(Base& base, const QString& tabla, const QString& definicionJet) {
    const std::optional<Columna> c = columnaJet(definicionJet);
    if (!c)
        return base.anotaFallo(QStringLiteral("Definición de columna no válida: ") + definicionJet);
    return anadirColumna(base, tabla, *c);
}

// Both names are first resolved to the file's own spelling. SQLite refuses to drop a column that
// is a primary key or used by an index, so such an index has to go first.
bool borraColumna(Base& base, const QString& tabla, const QString& columna) {
    const QString real = base.nombreTabla(tabla);
    if (real.isEmpty())
        return base.anotaFallo(QStringLiteral("No existe la tabla ") + nombreSinComillas(tabla));
    const QString col = base.nombreColumna(real, columna);
    if (col.isEmpty())
        return base.anotaFallo(QStringLiteral("No existe el campo %1 en la tabla %2").arg(nombreSinComillas(columna), real));
    return base.ejecuta(QStringLiteral("ALTER TABLE ") + comillas(real) + QStringLiteral(" DROP COLUMN ") +
                        comillas(col));
}

// No transaction is opened here: the statements before and after a failed one keep their effect.
// The failures come in the order of the list.
Fallos ejecutaIgnorandoErrores(Base& base, const QStringList& sqls) {
    Fallos fallos;
    for (const QString& sql : sqls)
        if (!base.ejecuta(sql))
            fallos.append({sql, base.ultimoError()});
    return fallos;
}

// The failures carry the SQL with its placeholders, not the parameter values.
Fallos ejecutaIgnorandoErrores(Base& base, const QList<Instruccion>& instrucciones) {
    Fallos fallos;
    for (const Instruccion& i : instrucciones)
        if (!base.ejecuta(i.sql, i.params))
            fallos.append({i.sql, base.ultimoError()});
    return fallos;
}

// One line per table, in the order Base gives them. A collation is written only when it is not
// BINARY, SQLite's default: a NOCASE column ends in " COLLATE NOCASE", a number column in its
// type.
QString volcadoEsquema(Base& base) {
    QStringList lineas;
    for (const QString& tabla : base.tablas()) {
        QStringList cols;
        for (const InfoColumna& c : base.columnas(tabla))
            cols.append(c.nombre + QLatin1Char(' ') + c.tipo +
                        (c.colacion.compare(QLatin1String("BINARY"), Qt::CaseInsensitive) == 0
                             ? QString()
                             : QStringLiteral(" COLLATE ") + c.colacion));
        lineas.append(tabla + QStringLiteral(": ") + cols.join(QStringLiteral(", ")));
    }
    return lineas.join(QLatin1Char('\n'));
}

}  // namespace db
