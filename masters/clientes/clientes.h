#pragma once
// The client file, table Clientes of Ventas.mdb, read and written here only:
// a plain record, its load by code, the check and save of the card (one
// unit of work, with the postal code learnt in CPostal.mdb on the same
// connection), the delete, the numbering of new clients and the lookups of
// a code by name. The windows edit a copy of the record and show the
// messages; nothing here shows one.
//
// A client is found by its code, compared without regard to case; where old
// data holds a code twice, the first row (an exact match first) is the one
// loaded, changed and deleted.

#include "masters/comun/domicilio.h"
#include "masters/clientes/cuenta_bancaria.h"
#include "platform/db/fila.h"
#include "platform/db/resultado.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace db {
class Base;
}

namespace clientes {

inline const QString kTabla = QStringLiteral("Clientes");

// With the street, postal code, town, province, phones and e-mail.
struct Cliente : domicilio::Datos {
    QString Codigo;
    QString Nombre;
    QString Dni;
    QString FormaPago;  // [Datos Bancarios]: the usual payment method
    QVariant CCC;       // as stored (Null, 24 characters or an older form)
    QString Banco;
    QString Observaciones;
    QString CodProv;
    double Dto = 0;
    std::optional<int> NivelPrec;  // nothing when Null

    bool operator==(const Cliente&) const = default;
};

// --- Numbering ---------------------------------------------------------------
// The highest numeric value among the codes (the leading number of each, as
// the runtime's Val reads it), rounded half to even; codes worth 0 or less,
// or too large to be a 64-bit number, do not count. 0 for an empty table or
// when it cannot be read.
qint64 Max_Codigo_Cliente(db::Base& ventas);
qint64 Max_Codigo_Cliente();
// The code a new client is offered: the highest plus one, in `formato`,
// the general configuration's as the caller read it for its action
// (codigosNumericos::conFormato).
QString siguienteCodigo(db::Base& ventas, const QString& formato);
QString siguienteCodigo(const QString& formato);

// --- Load --------------------------------------------------------------------
struct Lectura {
    db::Resultado resultado;       // not ok when the table could not be read
    std::optional<Cliente> cliente;  // nothing when no client has the code
};
Lectura carga(db::Base& ventas, const QString& codigo);
Lectura carga(const QString& codigo);
// A record from a row of Clientes (SELECT * or a part of it).
Cliente deFila(const db::Fila& fila);

// The postal addresses of many clients (the client labels), in one read
// with the codes bound: each code as carga finds it (case aside, an exact
// match before one that differs in case, then the first row); the names
// of rows that have no code as porNombre finds them. Fields as stored, so
// a Null street stays apart from an empty one. A code or name no client
// has is missing.
struct Direccion {
    QString Codigo;
    QString Nombre;
    QVariant Calle;
    QVariant CPostal;
    QVariant Poblacion;  // Población
    QVariant Provincia;
};
struct Direcciones {
    db::Resultado resultado;               // not ok when the table could not be read
    QHash<QString, Direccion> porCodigo;   // by the code as asked
    QHash<QString, Direccion> porNombre;   // by the name as asked
};
Direcciones direcciones(db::Base& ventas, const QStringList& codigos, const QStringList& nombres);

// --- Check and save ------------------------------------------------------------
enum class Aviso {
    Ninguno,
    CodigoVacio,      // "No se puede dejar el código en blanco."
    NombreVacio,      // "No se puede dejar el nombre en blanco."
    CodigoRepetido,   // "Ya existe otro cliente con dicho código."
    NombreRepetido,   // "Ya existe otro cliente con dicho nombre."
    YaNoExiste,       // the client being edited was deleted meanwhile
};
QString textoAviso(Aviso aviso);

struct Guardado {
    Aviso aviso = Aviso::Ninguno;  // the check refused it: nothing written
    db::Resultado resultado;       // the write failed: nothing written
    bool ok() const { return aviso == Aviso::Ninguno && resultado.ok; }
};
// The check and the write in one unit of work: a new client when
// `codigoOriginal` is empty, else the row of that code (so a changed code
// is written into the same row). Repeated names are refused only when the
// general configuration forbids them. A non-empty postal code is learnt in
// CPostal.mdb on the same connection; when that file is missing or refuses
// the write the client is saved all the same.
Guardado guarda(const Cliente& cliente, const QString& codigoOriginal);

// Deletes the client of that code (one row), in one unit of work. Nothing
// else that names the client changes. Ok also when no row had the code.
db::Resultado elimina(const QString& codigo);
db::Resultado elimina(db::Base& ventas, const QString& codigo);

// --- The quick client box of documents ---------------------------------------------
// Adds a row with the next code and only these columns (Codigo, Nombre,
// Calle, Población, Provincia, CPostal, Dni, Tfno1, Tfno2, Movil), in one
// unit of work; the code given. Repeated names are not checked here.
struct Alta {
    db::Resultado resultado;
    QString codigo;
};
Alta anadeRapido(const Cliente& cliente);
// Whether a name typed in a document's client box makes a new client: only
// a name that no client has (case aside); an empty name never does. The
// same rule for every dialog that offers to add the client.
struct NombreNuevo {
    db::Resultado resultado;  // not ok: the table could not be read
    bool nuevo = false;
};
NombreNuevo esNombreNuevo(const QString& nombre);

// --- Lookups -----------------------------------------------------------------------
// The first row whose Nombre equals `nombre` (case aside): its Codigo, Null
// when that is Null; "" when there is none or the table cannot be read.
QVariant Devuelve_Codigo_Cliente(const QString& nombre);
// The same as text: "" also for a Null code.
QString Devuelve_Codigo(const QString& nombre);
// The first client of that name, whole; nothing when there is none.
std::optional<Cliente> porNombre(db::Base& ventas, const QString& nombre);
// The first row of that name (case aside, through the name index) with
// every column as stored, Nulls kept; resultado not ok when the table
// cannot be read.
struct FilaPorNombre {
    db::Resultado resultado;
    std::optional<db::Fila> fila;  // nothing when no client has the name
};
FilaPorNombre filaPorNombre(db::Base& ventas, const QString& nombre);
// The first `cuantos` clients of that name, in table order; none when the
// table cannot be read.
QList<Cliente> primerosPorNombre(db::Base& ventas, const QString& nombre, int cuantos);
// Every non-Null Nombre of FPago, in the table's order.
QStringList formasPago();

}  // namespace clientes
