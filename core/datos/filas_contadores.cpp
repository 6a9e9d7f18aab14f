/*
 * Finds, merges and raises the rows of Contadores that hold the last number used for a key, or for
 * a key and series. porClaveSola() decides which of the two identities applies, and the grouping,
 * the lookups and the inserts all follow its answer. subeContador() looks a row up with
 * filaContador() and raises or adds it in one transaction. subeRezagados() takes the list
 * rezagados() makes by comparing counters with the numbers stored in an attached year schema, and
 * passes each entry to subeContador(). Lookups and merging both go by rowid, so the earliest row
 * is the one that counts.
 */
#include "core/datos/filas_contadores.h"

#include "core/datos/esquema_catalogo.h"
#include "platform/db/base.h"
#include "platform/db/texto_es.h"
#include "platform/db/transaccion.h"

#include <QHash>
#include <QList>
#include <limits>
#include <optional>

namespace filasContadores {

bool porClaveSola(const QString& clave) {
    static const QStringList solas = {"Recibos", "Vales", "Movs", "RMA", "Arts", "Clientes", "Proveedores"};
    return solas.contains(clave, Qt::CaseInsensitive);
}

namespace {

// The rows found for one counter: primera is the rowid that stays and sobran the rowids to delete.
// maximo stays empty while no row has given a valid number, which keeps "no number at all" apart
// from 0.
struct Grupo {
    qint64 primera = 0;
    QVariant primerContador;
    std::optional<qlonglong> maximo;
    QList<qint64> sobran;
};

}  // namespace

bool pliegaRepetidos(db::Base& ventas) {
    const db::Filas filas = ventas.consulta(QStringLiteral(
        "SELECT rowid AS fila, Nombre_Form, Serie, Contador FROM Contadores WHERE Especial IS NULL ORDER BY rowid"));
    if (!filas.ok)
        return false;
    QHash<QString, Grupo> grupos;
    QStringList orden;
    for (const db::Fila& f : filas) {
        const QString clave = f.texto(QStringLiteral("Nombre_Form"));
        // The separator keeps key and series from running together: without it "AB" with "C" and
        // "A" with "BC" would be one identity. A key kept by kind alone gets an empty series part,
        // so its rows meet in one group whatever their Serie says.
        const QString identidad =
            db::pliega(clave) + QChar(0x1f) + (porClaveSola(clave) ? QString() : db::pliega(f.texto(QStringLiteral("Serie"))));
        const QVariant contador = f.valor(QStringLiteral("Contador"));
        auto it = grupos.find(identidad);
        if (it == grupos.end()) {
            it = grupos.insert(identidad, Grupo{f.entero(QStringLiteral("fila")), contador, std::nullopt, {}});
            orden << identidad;
        } else {
            it->sobran << f.entero(QStringLiteral("fila"));
        }
        // Rows 7 and 9 of one counter holding 5 and 12 give primera 7, sobran {9} and maximo 12;
        // below, row 7 is set to 12 and row 9 deleted.
        if (contador.isValid() && (!it->maximo || contador.toLongLong() > *it->maximo))
            it->maximo = contador.toLongLong();
    }
    bool hayRepetidos = false;
    for (const Grupo& g : std::as_const(grupos))
        hayRepetidos = hayRepetidos || !g.sobran.isEmpty();
    if (!hayRepetidos)
        return true;
    db::Transaccion tr(ventas);  // nested in the caller's, when it has one
    if (!tr.activa())
        return false;
    // QHash has no fixed iteration order, so the groups are written in the order they were first
    // met, that of their first rowid.
    for (const QString& identidad : std::as_const(orden)) {
        const Grupo& g = grupos[identidad];
        if (g.sobran.isEmpty())
            continue;
        // The kept row is written before the others are deleted, and left alone when it already
        // holds the highest number.
        if (g.maximo && g.primerContador.toLongLong() != *g.maximo &&
            !ventas.ejecuta(QStringLiteral("UPDATE Contadores SET Contador = ? WHERE rowid = ?"), {*g.maximo, g.primera}))
            return false;
        for (qint64 fila : g.sobran)
            if (!ventas.ejecuta(QStringLiteral("DELETE FROM Contadores WHERE rowid = ?"), {fila}))
                return false;
    }
    return bool(tr.commit());
}

std::optional<FilaContador> filaContador(db::Base& base, const QString& clave, const QString& serie, bool conSerie,
                                         bool* ok) {
    const QString columnas = QStringLiteral("SELECT rowid AS fila, Contador FROM Contadores WHERE Nombre_Form = ?");
    const QString orden = QStringLiteral(" ORDER BY rowid LIMIT 1");
    // The blank series needs its own condition, because in SQL a comparison with Null is never
    // true and Serie = '' alone would miss the Null rows. Without conSerie the value of serie is
    // ignored.
    const db::Filas filas =
        !conSerie          ? base.consulta(columnas + orden, {clave})
        : serie.isEmpty() ? base.consulta(columnas + QStringLiteral(" AND (Serie = '' OR Serie IS NULL)") + orden, {clave})
                          : base.consulta(columnas + QStringLiteral(" AND Serie = ?") + orden, {clave, serie});
    if (ok)
        *ok = filas.ok;
    if (!filas.ok || filas.isEmpty())
        return std::nullopt;
    return FilaContador{filas.first().entero(QStringLiteral("fila")), filas.first().valor(QStringLiteral("Contador"))};
}

bool anadeContador(db::Base& base, const QString& clave, int contador, const QVariant& serie) {
    return base.ejecuta(QStringLiteral("INSERT INTO Contadores (Nombre_Form, Contador, Serie) VALUES (?, ?, ?)"),
                        {clave, contador, serie});
}

QVariant serieNueva(const QString& clave, const QString& serie) {
    if (!porClaveSola(clave))
        return serie;
    return clave.compare(QLatin1String("RMA"), Qt::CaseInsensitive) == 0 ? QVariant(QString("")) : db::nulo();
}

// The lookup and the write share one transaction. If it cannot begin, its own result is returned
// and nothing is read.
db::Resultado subeContador(db::Base& base, int numero, const QString& clave, const QString& serie) {
    db::Transaccion tr(base);
    if (!tr.activa())
        return tr.inicio();
    const bool conSerie = !porClaveSola(clave);
    bool ok = false;
    auto fila = filaContador(base, clave, serie, conSerie, &ok);
    // This must come before fila is used: an empty fila after a failed read would pass for a
    // missing row, and a second row would be added for the same counter.
    if (!ok)
        return db::Resultado::de(base, QStringLiteral("No se pudo leer el contador"));
    // With 120 stored and numero 118 the UPDATE matches no row and 120 stays; with 125 it becomes
    // 125. Null has its own test because Contador < ? is not true for it. Going by rowid touches
    // one row even where the counter is repeated.
    const bool escrito =
        fila ? base.ejecuta(QStringLiteral("UPDATE Contadores SET Contador = ? "
                                           "WHERE rowid = ? AND (Contador IS NULL OR Contador < ?)"),
                            {numero, fila->rowid, numero})
             : anadeContador(base, clave, numero, serieNueva(clave, serie));
    if (!escrito)
        return db::Resultado::de(base, QStringLiteral("No se pudo guardar el contador"));
    return tr.commit();
}

namespace {

// The series a per-series key is looked at in: the blank one, every series
// of Series and every series its counter rows name, each once.
std::optional<QStringList> seriesDe(db::Base& ventas, const QString& clave) {
    // The main. prefix ties both tables to the connection's own database, since a year database
    // may be attached beside it. UNION drops exact duplicates; the loop below also drops those
    // that differ only until folded, keeping the first spelling met.
    const db::Filas f = ventas.consulta(
        QStringLiteral("SELECT Serie AS Serie FROM main.Series UNION SELECT Serie FROM main.Contadores "
                       "WHERE Nombre_Form = ? AND Especial IS NULL"),
        {clave});
    if (!f.ok)
        return std::nullopt;
    // The blank series is put in beforehand, so it is looked at even when no row names it.
    QStringList series = {QString("")};
    QStringList vistas = {QString("")};
    for (const db::Fila& fila : f) {
        const QString s = fila.texto(QStringLiteral("Serie"));
        if (!vistas.contains(db::pliega(s))) {
            vistas << db::pliega(s);
            series << s;
        }
    }
    return series;
}

}  // namespace

// MAX without GROUP BY gives one row even when nothing matches, with Mayor Null, so callers must
// test for Null. A missing serie and an empty one differ: the first takes in the whole table, the
// second the blank series.
QString sqlMayorNumero(const QString& esquema, const QString& tabla, const std::optional<QString>& serie) {
    const QString mayor = QStringLiteral("SELECT MAX(Numero) AS Mayor FROM ") + esquema + u'.' + db::comillas(tabla) +
                          QStringLiteral(" WHERE Numero > ?");
    if (!serie)
        return mayor;
    return mayor + (serie->isEmpty() ? QStringLiteral(" AND (Serie = '' OR Serie IS NULL)") : QStringLiteral(" AND Serie = ?"));
}

std::optional<QList<Rezagado>> rezagados(db::Base& ventas, const QString& esquema) {
    // Pairs a counter key with the table its numbers are stored in, as the names can differ: Movs
    // is checked against Movimientos.
    struct Fuente {
        QString clave, tabla;
    };
    QList<Fuente> fuentes;
    for (const QString& tipo : esquema::tiposActuales())
        fuentes.append({tipo, QStringLiteral("Gral") + tipo});
    fuentes.append({QStringLiteral("Recibos"), QStringLiteral("Recibos")});
    fuentes.append({QStringLiteral("Movs"), QStringLiteral("Movimientos")});

    QList<Rezagado> r;
    for (const Fuente& f : fuentes) {
        const bool conSerie = !porClaveSola(f.clave);
        QStringList series = {QString("")};
        if (conSerie) {
            const std::optional<QStringList> s = seriesDe(ventas, f.clave);
            if (!s)
                return std::nullopt;
            series = *s;
        }
        for (const QString& serie : series) {
            bool ok = false;
            const std::optional<FilaContador> fila = filaContador(ventas, f.clave, serie, conSerie, &ok);
            if (!ok)
                return std::nullopt;
            // A missing row or a Null counter counts as 0. If the table goes up to 57, the probe
            // asks for numbers above 0 and the counter is listed with 57; a counter already at 57
            // finds nothing above it and is passed over.
            const qlonglong contador = fila ? fila->contador.toLongLong() : 0;
            const std::optional<QString> deSerie = conSerie ? std::optional<QString>(serie) : std::nullopt;
            db::Parametros p = {contador};
            // The second placeholder exists only for a named series, so the parameters must follow
            // the same cases as sqlMayorNumero().
            if (deSerie && !serie.isEmpty())
                p.append(serie);
            const db::Filas m = ventas.consulta(sqlMayorNumero(esquema, f.tabla, deSerie), p);
            if (!m.ok)
                return std::nullopt;
            if (m.isEmpty() || m.first().esNulo(QStringLiteral("Mayor")))
                continue;
            const qlonglong numero = m.first().entero(QStringLiteral("Mayor"));
            // A number past a Long is no counter's value (no save stores one).
            if (numero <= std::numeric_limits<int>::max())
                r.append({f.clave, conSerie ? serie : QString(""), int(numero)});
        }
    }
    return r;
}

Subida subeRezagados(db::Base& ventas, const QString& esquema) {
    Subida s;
    const std::optional<QList<Rezagado>> lista = rezagados(ventas, esquema);
    if (!lista) {
        s.resultado = db::Resultado::de(ventas, QStringLiteral("No se pudieron leer los contadores"));
        return s;
    }
    for (const Rezagado& z : *lista) {
        // The first failure ends the run with its result and an empty list. Raises made before it
        // are left for the caller's transaction to keep or undo.
        if (auto r = subeContador(ventas, z.numero, z.clave, z.serie); !r) {
            s.resultado = r;
            s.subidos.clear();
            return s;
        }
    }
    s.subidos = *lista;
    s.resultado = db::Resultado::bien();
    return s;
}

}  // namespace filasContadores
