#pragma once
// Receipts: table Recibos of each year database, one row per receipt,
// identified by its year file (the year of its issue date) and its Numero,
// numbered by the one counter row "Recibos" of Contadores. This is the one
// place that reads and writes the table; the receipt window edits a copy
// of a Recibo and hands it back here.
//
// A text column or date left empty is stored as Null (the window shows Null
// as an empty box); Numero, Importe and Concepto are always written.
// Nothing here shows a message: every write answers a db::Resultado.

#include "documents/documento/documento.h"
#include "platform/db/resultado.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace recibos {

inline const QString kContador = QStringLiteral("Recibos");

struct Recibo {
    qint64 Numero = 0;
    std::optional<QString> Localidad;
    double Importe = 0;
    std::optional<QDate> Vencimiento;
    std::optional<QDate> Expedicion;
    QString Concepto;
    std::optional<QString> Cuenta;
    std::optional<QString> Pagador;
    bool operator==(const Recibo&) const = default;
};

// An empty box's text is Null.
std::optional<QString> siNoVacio(const QString& texto);

// The boxes of the receipt window as typed.
struct Tecleado {
    QString numero;
    QString localidad;
    QString importe;
    QString expedicion;
    QString vencimiento;
    QString concepto;
    QString cuenta;
    QString pagador;
};
enum class Campo { Ninguno, Numero, Localidad, Importe, Expedicion, Vencimiento, Concepto, Cuenta, Pagador };
struct Comprobacion {
    std::optional<Recibo> recibo;  // the receipt the boxes make
    QString mensaje;               // the first check that failed
    Campo foco = Campo::Ninguno;
};
// The accept's checks in their order (concept, due date, issue date empty,
// issue date, number empty, number), then what the columns hold: an amount
// that is no finite number, a text longer than its column.
Comprobacion comprueba(const Tecleado& t);

// How the window shows a stored value: dates "dd/mm/yyyy", the amount with
// two decimals ("12.50"), Null as "".
Tecleado comoTecleado(const Recibo& r);

// The counter's last value plus one (a missing row is added with 0).
qint64 Asigna_Numero();

// The first row of that number in the year file of `ano`; nothing when the
// file or the row is missing, or the file cannot be read.
std::optional<Recibo> carga(int ano, qint64 numero);

// A document whose link ("Rec" and the stored number) the save writes: its
// kind, number and series in the year file of `ano`.
struct Origen {
    documentos::Tipo tipo = documentos::Tipo::Fact;
    qint64 numero = 0;
    QString serie;
    int ano = 0;
    bool operator==(const Origen&) const = default;
};

// Where a receipt on screen is stored: nothing for a new one.
struct Almacenado {
    int ano = 0;
    qint64 numero = 0;
};

struct Guardado {
    db::Resultado resultado;
    int ano = 0;  // the year file that now holds it
};
// Stores `r` in the year file of its issue date, in one unit of work with
// the counter raise and the links of `origenes`. A stored receipt whose
// year or number changed moves (its old row goes in the same unit). Refused,
// nothing written: no issue date, no year file for its year, a row of that
// number already there for a receipt that is not that row, the stored row
// gone meanwhile.
Guardado guarda(const Recibo& r, const std::optional<Almacenado>& almacenado, const QList<Origen>& origenes = {});

// Deletes receipt `numero` from the year file of `ano`, in one unit of work.
// A receipt that is not there is a failure that says so.
db::Resultado elimina(int ano, qint64 numero);

// The Datos Bancarios text of the first client of that name (case aside);
// "" when there is none, it is Null or the table cannot be read.
QString cuentaDeCliente(const QString& nombre);

}  // namespace recibos
