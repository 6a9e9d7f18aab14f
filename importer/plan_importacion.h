#pragma once
// The plan of an import run, made once before its first row: the column each
// field writes, the lookup by the key fields, the constant assignments and
// the statements of the run (the insert of one or many new records, the
// lookup for each set of key fields that hold a value, the change of a found
// record for each set of fields that change). It is plain data made from the
// table's columns and key columns, so the statements can be checked without
// a file; leePlan() reads those from the open database.

#include "importer/campos.h"
#include "importer/pasos.h"

#include "platform/db/valores.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace db {
class Base;
}

namespace vertula {

struct Pedido_Importacion;

// A field with the column it writes.
struct Destino {
    const Campo_Definido* campo = nullptr;
    QString nombre;  // column name as the file spells it
    QString sql;     // quoted
    db::Columna columna;
    bool conClave = false;       // the column has a key column, written beside it
    bool claveIndexada = false;  // a text field on such a column: looked up by its key
};

class Plan_Importacion {
public:
    // `campos` must outlive the plan (each Destino points into it);
    // `conClave` names the table's columns that have a key column;
    // `tipoGeneral` is the shop's first tax rate, which a new article gets
    // when its row gives none.
    Plan_Importacion(const QList<Campo_Definido>& campos, const QStringList& asignaciones, const QString& tabla,
                     const QList<ColumnaDestino>& columnas, const QStringList& conClave, double tipoGeneral = 0);

    const QString& tabla() const { return m_tabla; }
    const QList<Destino>& destinos() const { return m_destinos; }
    // Positions in destinos(): the key fields, the fields a found record
    // gets (paired, no counter), and those of them whose stored value the
    // lookup reads back to compare (texts and replaced numbers).
    const QList<int>& claves() const { return m_claves; }
    const QList<int>& cambiables() const { return m_cambiables; }
    bool seReemplaza(int j) const { return m_reemplazos.contains(j); }
    int columnaMaxima() const { return m_columnaMaxima; }

    // The assignments that could not apply, one line each.
    const QStringList& avisos() const { return m_avisos; }

    // The values of a new record: one per field (a counter's number, a
    // row's value), then one per column that only an assignment writes.
    int valores() const { return m_valores; }
    // The constant assignments applied in order to a new record's values:
    // each target takes a number, or the current value of a field's column.
    // Then what the card's save would give the record besides: the other
    // currency's column of a price the row gives in one, and the columns
    // nothing writes that a new card fills (an article's tax rate, price
    // levels, stock control and serial number; a client's price level).
    void aplicaAsignaciones(QList<QVariant>& valores) const;
    // Whether an assignment writes the column of field j (position in
    // destinos()) or its key column.
    bool asignaCampo(int j) const;
    // The article's tax-rate field (position in destinos(), -1 when there
    // is none): an empty cell gives a new article the shop's rate and
    // leaves a found one's rate as it is.
    int campoTasa() const { return m_campoTasa; }
    double tipoGeneral() const { return m_tipoGeneral; }
    // Rows per insert, within the parameters a statement takes (30,000) and
    // at most 4096.
    int lote() const { return m_lote; }

    // The insert of `filas` new records: every value, then the key columns
    // of the fields that have one.
    const QString& sqlAlta(int filas);
    // The staging table of a large batch of new records (lote_altas.h): a
    // TEMP table of the connection with a column per value of that insert,
    // none typed, so it keeps each value as it is bound. Its making, the
    // insert of `filas` rows into it, the move of all it holds into the
    // table in its order (the insert's columns, one statement), its
    // emptying, and its end.
    QString sqlCreaEspera() const;
    const QString& sqlEspera(int filas);
    QString sqlVuelcaEspera() const;
    QString sqlVaciaEspera() const;
    QString sqlBorraEspera() const;
    // The lookup by the key fields of `mascara` (a bit per position in
    // claves()): "SELECT rowid, <the replaced fields, with their keys>".
    const QString& sqlBusqueda(quint64 mascara);
    // The change of a found record: the fields of `mascara` (a bit per
    // position in cambiables()), each with its key, then the assignments;
    // "... WHERE rowid = ?". Empty when it changes nothing. Its values before
    // the rowid are those of parametrosCambio.
    const QString& sqlCambio(quint64 mascara);
    void parametrosCambio(quint64 mascara, const QList<QVariant>& valores, db::Parametros& params);

    // Articles: whether the table keeps till prices that this run must
    // work out (it does not write them itself), and whether it writes what
    // they follow (a sale price or the tax). A new record gets them in its
    // insert, after the key columns (PVPTickets1, PVPTickets2), from its
    // values at these places (-1 when the run writes none).
    bool conTicket() const { return m_conTicket; }
    bool cambiaPrecio() const { return m_cambiaPrecio; }
    struct OrigenTicket {
        int venta1 = -1, venta2 = -1, iva = -1;
    };
    const OrigenTicket& origenTicket() const { return m_origenTicket; }

private:
    // A constant assignment: its target, and a number or the field whose
    // column's value it takes.
    struct AsignacionPlan {
        QString columna;  // quoted
        int valor = -1;   // its place among a new record's values
        int origen = -1;  // position in destinos(), -1 for the number
        QVariant numero;
        // The other currency's column of a price: the place of the value
        // it follows, and that column's folded name (a found record gets
        // it only when the change writes that column).
        int desde = -1;
        QString sigue;
        bool soloAlta = false;  // a new record's default; a found one keeps its value
    };
    // Where each value of a change comes from.
    struct Fuente {
        enum Clase { Valor, Clave, Numero } clase = Valor;
        int j = -1;
        QVariant numero;
    };
    struct Cambio {
        QString sql;
        QList<Fuente> fuentes;
    };
    const Cambio& cambio(quint64 mascara);
    // The place among a new record's values of the value for a column: its
    // field's, or one more (`extras` the folded names of those, `cols` the
    // insert's columns).
    int lugarDe(const QString& columna, QStringList& extras, QStringList& cols);
    // The card's completions (see aplicaAsignaciones), after the file's
    // assignments.
    void completaComoLaFicha(const QList<ColumnaDestino>& columnas, QStringList& extras, QStringList& cols);

    QString m_tabla, m_t;
    QList<Destino> m_destinos;
    QList<int> m_claves, m_cambiables, m_reemplazos;
    int m_columnaMaxima = 1;
    QStringList m_avisos;
    QList<AsignacionPlan> m_asignaciones;
    int m_valores = 0;
    int m_lote = 1;
    int m_porFila = 0;  // values of one new record's insert
    QString m_columnasAlta, m_marcasAlta, m_leidos;
    QHash<int, QString> m_altas, m_esperas;
    QHash<quint64, QString> m_busquedas;
    QHash<quint64, Cambio> m_cambios;
    bool m_conTicket = false;
    bool m_cambiaPrecio = false;
    OrigenTicket m_origenTicket;
    int m_campoTasa = -1;
    double m_tipoGeneral = 0;
};

// The plan for a request on its open database: the table's columns as the
// file declares them and its key columns. Nothing, with the reason in
// `error`, when the table cannot be read.
std::optional<Plan_Importacion> leePlan(db::Base& base, const Pedido_Importacion& pedido, QString* error);

}  // namespace vertula
