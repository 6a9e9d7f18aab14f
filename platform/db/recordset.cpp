/*
 * Loads the rows of a query into memory and moves a cursor over them; rows opened from a table can
 * also be changed, each written back by its rowid. anade or edita prepares a buffer, fija sets
 * columns in it and marks them, and actualiza writes the marked ones and reads the row again.
 * Moving the cursor drops a pending buffer. Deleted rows stay in the list with a flag, so
 * positions never shift, and the moves step over them. Failures pass through falla, which keeps
 * the text and notes it on the Base as well.
 */
#include "platform/db/recordset.h"

#include "platform/db/base.h"
#include "platform/db/texto_es.h"

#include <QSet>

namespace db {

Recordset Recordset::abreTabla(Base& base, const QString& tabla) {
    return abre(base, tabla);
}

// condicion and orden go into the SQL as they are, so values belong in params. Without an order
// the rows come by rowid, which keeps the sequence stable.
Recordset Recordset::abre(Base& base, const QString& tabla, const QString& condicion, const Parametros& params,
                          const QString& orden) {
    Recordset rs;
    rs.m_base = &base;
    rs.m_tabla = base.nombreTabla(tabla);
    if (rs.m_tabla.isEmpty()) {
        rs.falla(QStringLiteral("No existe la tabla ") + nombreSinComillas(tabla));
        return rs;
    }
    QStringList nombres;
    for (const InfoColumna& c : base.columnas(rs.m_tabla))
        nombres.append(c.nombre);
    // The names come from the table, not from the query's result, because the query has the rowid
    // in front. listaColumnas reads this header, so it must exist before the SELECT is built.
    rs.m_cabecera = QSharedPointer<const Cabecera>::create(nombres);
    QString sql = QStringLiteral("SELECT rowid, ") + rs.listaColumnas() + QStringLiteral(" FROM ") + comillas(rs.m_tabla);
    if (!condicion.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE (") + condicion + QLatin1Char(')');
    sql += QStringLiteral(" ORDER BY ") + (orden.trimmed().isEmpty() ? QStringLiteral("rowid") : orden);
    rs.m_soloLectura = false;
    rs.carga(sql, params, true);
    return rs;
}

// The rows of a free query carry no rowid or table to write back to, so the recordset is
// read-only: adding, editing, deleting and searching are refused.
Recordset Recordset::deConsulta(Base& base, const QString& sql, const Parametros& params) {
    Recordset rs;
    rs.m_base = &base;
    rs.m_soloLectura = true;
    rs.carga(sql, params, false);
    return rs;
}

// An empty result still opens the recordset: the cursor is 0 with no rows, so eof() and bof() are
// both true.
bool Recordset::carga(const QString& sql, const Parametros& params, bool conRowid) {
    const Filas filas = m_base->consulta(sql, params);
    if (!filas.ok)
        return falla(filas.error);
    if (!conRowid)
        m_cabecera = QSharedPointer<const Cabecera>::create(filas.columnas);
    m_registros.reserve(filas.size());
    for (const Fila& f : filas) {
        Registro r;
        QList<QVariant> valores = f.valores();
        if (conRowid) {
            // Taking the rowid out of the list leaves the values lined up with the column
            // positions of m_cabecera.
            r.rowid = valores.takeFirst().toLongLong();
        }
        r.valores = std::move(valores);
        m_registros.append(std::move(r));
    }
    m_abierto = true;
    m_actual = 0;
    return true;
}

QString Recordset::listaColumnas() const {
    QStringList citadas;
    for (const QString& n : m_cabecera->nombres())
        citadas.append(comillas(n));
    return citadas.join(QStringLiteral(", "));
}

// Reads the row as the database now holds it, with column defaults, type conversions and trigger
// changes included. destino is touched only once the row has been found.
bool Recordset::releeFila(qint64 rowid, Registro& destino) {
    const Filas filas =
        m_base->consulta(QStringLiteral("SELECT ") + listaColumnas() + QStringLiteral(" FROM ") + comillas(m_tabla) +
                             QStringLiteral(" WHERE rowid = ?"),
                         {rowid});
    if (!filas.ok)
        return falla(filas.error);
    if (filas.isEmpty())
        return falla(QStringLiteral("El registro ya no existe"));
    destino.rowid = rowid;
    destino.valores = filas.first().valores();
    destino.borrado = false;
    return true;
}

// Returns false so that a caller can record the failure and leave in one statement.
bool Recordset::falla(const QString& texto) {
    m_error = texto;
    if (m_base)
        m_base->anotaFallo(texto);  // a Transaccion around it must not commit
    return false;
}

QStringList Recordset::columnas() const {
    return m_cabecera ? m_cabecera->nombres() : QStringList();
}

int Recordset::indiceColumna(const QString& columna) const {
    return m_cabecera ? m_cabecera->indice(columna) : -1;
}

int Recordset::cuenta() const {
    int n = 0;
    for (const Registro& r : m_registros)
        n += r.borrado ? 0 : 1;
    return n;
}

bool Recordset::eof() const {
    return !m_abierto || m_actual >= int(m_registros.size());
}

bool Recordset::bof() const {
    return !m_abierto || m_actual < 0 || m_registros.isEmpty();
}

// False on a row just deleted, even though eof() and bof() may both be false there: borra leaves
// the cursor where it was.
bool Recordset::hayActual() const {
    return m_actual >= 0 && m_actual < int(m_registros.size()) && !m_registros.at(m_actual).borrado;
}

void Recordset::primero() {
    cancela();
    m_actual = 0;
    while (m_actual < int(m_registros.size()) && m_registros.at(m_actual).borrado)
        ++m_actual;
}

void Recordset::ultimo() {
    cancela();
    m_actual = int(m_registros.size()) - 1;
    while (m_actual >= 0 && m_registros.at(m_actual).borrado)
        --m_actual;
    // With no live row left the cursor goes past the end instead of staying at -1, so that eof()
    // is true.
    if (m_actual < 0)
        m_actual = int(m_registros.size());
}

void Recordset::siguiente() {
    cancela();
    const int n = int(m_registros.size());
    if (m_actual >= n)
        return;
    // Steps first and tests afterwards: from position 0, with 1 and 2 deleted, it lands on 3. From
    // -1 it reaches the first live row.
    do
        ++m_actual;
    while (m_actual < n && m_registros.at(m_actual).borrado);
}

void Recordset::anterior() {
    cancela();
    if (m_actual < 0)
        return;
    do
        --m_actual;
    while (m_actual >= 0 && m_registros.at(m_actual).borrado);
}

// The database evaluates the condition on the table as it is now, and the loaded rows are then
// walked in their own order. With rowids 5, 2, 9 loaded and 2 and 9 matching, a search from 0
// stops at position 1 and one from 2 at position 2. Rows not loaded are never found. Without a
// match, the cursor and any pending edit stay as they were.
bool Recordset::busca(int desde, const QString& condicion, const Parametros& params) {
    // Set before any exit, so a failed search also reads as no match.
    m_sinCoincidencia = true;
    if (!m_abierto)
        return falla(QStringLiteral("El recordset no está abierto"));
    if (m_soloLectura)
        return falla(QStringLiteral("Sólo se puede buscar en los registros de una tabla"));
    const Filas filas = m_base->consulta(
        QStringLiteral("SELECT rowid FROM ") + comillas(m_tabla) + QStringLiteral(" WHERE (") + condicion + QLatin1Char(')'),
        params);
    if (!filas.ok)
        return falla(filas.error);
    QSet<qint64> cumplen;
    for (const Fila& f : filas)
        cumplen.insert(f.valor(0).toLongLong());
    for (int i = qMax(desde, 0); i < int(m_registros.size()); ++i) {
        const Registro& r = m_registros.at(i);
        if (!r.borrado && cumplen.contains(r.rowid)) {
            cancela();
            m_actual = i;
            m_sinCoincidencia = false;
            return true;
        }
    }
    return false;
}

bool Recordset::buscaPrimero(const QString& condicion, const Parametros& params) {
    return busca(0, condicion, params);
}

bool Recordset::buscaSiguiente(const QString& condicion, const Parametros& params) {
    return busca(m_actual + 1, condicion, params);
}

// During an edit or an addition this reads the buffer, so values given with fija are seen before
// actualiza. An unknown column or no current row gives an invalid QVariant without recording a
// failure.
QVariant Recordset::valor(const QString& columna) const {
    const int i = indiceColumna(columna);
    if (i < 0)
        return QVariant();
    if (m_modo != Modo::Ninguno)
        return m_buffer.value(i);
    if (!hayActual())
        return QVariant();
    return m_registros.at(m_actual).valores.value(i);
}

QString Recordset::texto(const QString& columna) const {
    const QVariant v = valor(columna);
    return v.isValid() ? v.toString() : QString();
}

Fila Recordset::fila() const {
    if (m_modo != Modo::Ninguno)
        return Fila(m_cabecera, m_buffer);
    if (!hayActual())
        return Fila();
    return Fila(m_cabecera, m_registros.at(m_actual).valores);
}

// Ignores the buffer: while a row is being added this is still the rowid under the cursor.
qint64 Recordset::rowid() const {
    return hayActual() ? m_registros.at(m_actual).rowid : 0;
}

// The cursor does not move; the new row exists only in the buffer until actualiza.
bool Recordset::anade() {
    if (!m_abierto || m_soloLectura)
        return falla(QStringLiteral("No se pueden añadir registros a este recordset"));
    const int n = int(m_cabecera->nombres().size());
    m_buffer = QList<QVariant>(n);
    m_fijado = QList<bool>(n, false);
    m_modo = Modo::Anadiendo;
    return true;
}

bool Recordset::edita() {
    if (!m_abierto || m_soloLectura)
        return falla(QStringLiteral("No se pueden modificar los registros de este recordset"));
    if (!hayActual())
        return falla(QStringLiteral("No hay registro actual"));
    m_buffer = m_registros.at(m_actual).valores;
    // Nothing is marked yet, so columns left alone do not enter the UPDATE and another
    // connection's changes to them survive.
    m_fijado = QList<bool>(m_buffer.size(), false);
    m_modo = Modo::Editando;
    return true;
}

bool Recordset::fija(const QString& columna, const QVariant& valor) {
    if (m_modo == Modo::Ninguno)
        return falla(QStringLiteral("Hay que llamar a anade() o edita() antes de dar valor a un campo"));
    const int i = indiceColumna(columna);
    if (i < 0)
        return falla(QStringLiteral("No existe el campo %1 en la tabla %2").arg(nombreSinComillas(columna), m_tabla));
    m_buffer[i] = valor;
    m_fijado[i] = true;
    return true;
}

// A write that fails returns before the mode is reset, so the buffer remains and the caller may
// try again or call cancela.
bool Recordset::actualiza() {
    if (m_modo == Modo::Ninguno)
        return falla(QStringLiteral("No se está añadiendo ni modificando ningún registro"));
    const QStringList& nombres = m_cabecera->nombres();
    QStringList columnas;
    Parametros valores;
    for (int i = 0; i < nombres.size(); ++i) {
        // Leaving unset columns out of an INSERT lets their defaults apply; binding Null for them
        // would override those defaults.
        if (!m_fijado.at(i))
            continue;
        columnas.append(comillas(nombres.at(i)));
        valores.append(m_buffer.at(i));
    }

    if (m_modo == Modo::Anadiendo) {
        QString sql = QStringLiteral("INSERT INTO ") + comillas(m_tabla);
        if (columnas.isEmpty()) {
            // SQL does not accept an empty column list, so a row with nothing set needs this form.
            sql += QStringLiteral(" DEFAULT VALUES");
        } else {
            QStringList marcas;
            for (qsizetype i = 0; i < columnas.size(); ++i)
                marcas.append(QStringLiteral("?"));
            sql += QStringLiteral(" (") + columnas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                   marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        if (!m_base->ejecuta(sql, valores))
            return falla(m_base->ultimoError());
        Registro nuevo;
        const qint64 id = m_base->ultimoId();
        if (!releeFila(id, nuevo))
            return false;
        // Must be asked before the append. With 3 rows and the cursor at 3, the new row would take
        // position 3 and become current; moving the cursor to 4 keeps it at the end.
        const bool estabaAlFinal = eof();
        m_registros.append(std::move(nuevo));
        if (estabaAlFinal)
            m_actual = int(m_registros.size());
        m_ultimoModificado = id;
    } else {
        // m_actual is still the row edita copied, because every move of the cursor cancels the
        // edit.
        Registro& actual = m_registros[m_actual];
        if (!columnas.isEmpty()) {
            QStringList asignaciones;
            for (const QString& c : columnas)
                asignaciones.append(c + QStringLiteral(" = ?"));
            // Appended last because its placeholder follows those of the SET list.
            valores.append(actual.rowid);
            const QString sql = QStringLiteral("UPDATE ") + comillas(m_tabla) + QStringLiteral(" SET ") +
                                asignaciones.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?");
            if (!m_base->ejecuta(sql, valores))
                return falla(m_base->ultimoError());
            // The UPDATE succeeds even when the row has been deleted elsewhere; the count of
            // changed rows is what reveals it.
            if (m_base->cambios() == 0)
                return falla(QStringLiteral("El registro ya no existe"));
        }
        if (!releeFila(actual.rowid, actual))
            return false;
        m_ultimoModificado = actual.rowid;
    }
    m_modo = Modo::Ninguno;
    m_buffer.clear();
    m_fijado.clear();
    m_error.clear();
    return true;
}

void Recordset::cancela() {
    m_modo = Modo::Ninguno;
    m_buffer.clear();
    m_fijado.clear();
}

bool Recordset::borra() {
    if (!m_abierto || m_soloLectura)
        return falla(QStringLiteral("No se pueden borrar registros de este recordset"));
    // A pending edit is dropped even if the deletion then fails.
    cancela();
    if (!hayActual())
        return falla(QStringLiteral("No hay registro actual"));
    Registro& r = m_registros[m_actual];
    if (!m_base->ejecuta(QStringLiteral("DELETE FROM ") + comillas(m_tabla) + QStringLiteral(" WHERE rowid = ?"),
                         {r.rowid}))
        return falla(m_base->ultimoError());
    // Only flagged: removing it would shift the positions after it. The cursor stays here until
    // the caller moves it.
    r.borrado = true;
    return true;
}

// Looks for the rowid that actualiza last stored. A row just added is at the end of the list,
// whatever the order it was opened with. If the row is not there or was deleted, the cursor and
// any pending edit are left alone.
void Recordset::vaAlUltimoModificado() {
    for (int i = 0; i < int(m_registros.size()); ++i) {
        if (m_registros.at(i).rowid == m_ultimoModificado && !m_registros.at(i).borrado) {
            cancela();
            m_actual = i;
            return;
        }
    }
}

}  // namespace db
