#pragma once
// The recordset verbs the windows use (open, move, find, add, edit, update,
// delete, field read and write by name) over a snapshot of one table's rows,
// each kept with its rowid:
//
//     db::Recordset rs = db::Recordset::abre(base, "Clientes", "", {}, "Nombre");
//     if (rs.buscaPrimero("Codigo = ?", {codigo})) {
//         rs.edita();
//         rs.fija("Población", poblacion);
//         rs.actualiza();
//     }
//
// As in DAO: after anade()+actualiza() the current row stays where it was
// (the new row is appended to the snapshot; vaAlUltimoModificado() goes to
// it); borra() leaves the position on the deleted row, which reads as Null
// until the next move, so "delete, move next" loops visit every row. Only the
// fields given with fija() are written, as bound parameters; the table and
// column names are checked against the schema and quoted.
//
// Errors as everywhere in this layer: false and ultimoError(). The Base must
// outlive the recordset.

#include "platform/db/fila.h"
#include "platform/db/valores.h"

#include <QSharedPointer>
#include <QStringList>

namespace db {

class Base;

class Recordset {
public:
    Recordset() = default;

    // The whole table in natural (rowid) order.
    static Recordset abreTabla(Base& base, const QString& tabla);
    // Rows of one table: `condicion` and `orden` are SQL fragments of our own
    // code (a WHERE without the word, an ORDER BY list), values as "?" in
    // `params`. No `orden` means rowid order.
    static Recordset abre(Base& base, const QString& tabla, const QString& condicion = QString(),
                          const Parametros& params = {}, const QString& orden = QString());
    // Read-only rows of any query (joins, aggregates): moving and reading
    // only; finding, adding, editing and deleting fail.
    static Recordset deConsulta(Base& base, const QString& sql, const Parametros& params = {});

    bool estaAbierto() const { return m_abierto; }
    const QString& ultimoError() const { return m_error; }
    const QString& tabla() const { return m_tabla; }
    QStringList columnas() const;

    int cuenta() const;  // rows not deleted
    bool eof() const;
    bool bof() const;
    void primero();
    void ultimo();
    void siguiente();
    void anterior();

    // Finds the first (next) row of the snapshot for which `condicion` holds
    // in the database now, and moves to it. When none does, the position
    // stays and sinCoincidencia() is true (DAO's NoMatch).
    bool buscaPrimero(const QString& condicion, const Parametros& params = {});
    bool buscaSiguiente(const QString& condicion, const Parametros& params = {});
    bool sinCoincidencia() const { return m_sinCoincidencia; }

    // Field of the current row (the edit buffer while adding or editing);
    // Null when there is no current row or no such column.
    QVariant valor(const QString& columna) const;
    QString texto(const QString& columna) const;
    bool esNulo(const QString& columna) const { return !valor(columna).isValid(); }
    Fila fila() const;
    qint64 rowid() const;  // 0 when there is no current row

    bool anade();   // AddNew: a buffer of Nulls
    bool edita();   // Edit: a buffer holding the current row
    bool fija(const QString& columna, const QVariant& valor);
    bool actualiza();  // Update: INSERT or UPDATE of the fields set
    void cancela();    // CancelUpdate
    bool borra();      // Delete the current row
    bool editando() const { return m_modo != Modo::Ninguno; }
    void vaAlUltimoModificado();

private:
    enum class Modo { Ninguno, Anadiendo, Editando };
    struct Registro {
        qint64 rowid = 0;
        QList<QVariant> valores;
        bool borrado = false;
    };

    bool carga(const QString& sql, const Parametros& params, bool conRowid);
    bool releeFila(qint64 rowid, Registro& destino);
    bool falla(const QString& texto);
    bool hayActual() const;
    bool busca(int desde, const QString& condicion, const Parametros& params);
    int indiceColumna(const QString& columna) const;
    QString listaColumnas() const;

    Base* m_base = nullptr;
    bool m_abierto = false;
    bool m_soloLectura = true;
    QString m_tabla;  // as the schema spells it
    QSharedPointer<const Cabecera> m_cabecera;
    QList<Registro> m_registros;
    int m_actual = -1;  // -1 = BOF, size = EOF
    Modo m_modo = Modo::Ninguno;
    QList<QVariant> m_buffer;
    QList<bool> m_fijado;
    qint64 m_ultimoModificado = 0;
    bool m_sinCoincidencia = false;
    QString m_error;
};

}  // namespace db
