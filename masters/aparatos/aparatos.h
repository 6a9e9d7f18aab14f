#pragma once
// The appliance register, table Aparatos of Aparatos.mdb, read and written
// here only: a plain record keyed by its row id, its load, the check and
// save of the appliance card (one unit of work) and the delete. The table
// has no key column of its own, so a row is named by its rowid; the
// windows hand that id around, never a query text. Nothing here shows a
// message: the card shows textoAviso() or the failed result.

#include "platform/db/resultado.h"

#include <QList>
#include <QString>
#include <optional>

namespace db {
class Base;
class Fila;
}

namespace aparatos {

inline const QString kFichero = QStringLiteral("Aparatos.mdb");
inline const QString kTabla = QStringLiteral("Aparatos");

struct Aparato {
    QString Cliente;
    QString NSerie;
    QString Tipo;  // the family
    QString Marca;
    QString Modelo;
    QString Revision;   // next revision, "yyyymmdd"; "" when Null
    QString FGarantia;  // end of warranty, "yyyymmdd"; "" when Null

    bool operator==(const Aparato&) const = default;
};

// The card's boxes as typed: dates "dd/mm/yyyy" (or any form a date is read in).
struct Ficha {
    QString Cliente = {};
    QString NSerie = {};
    QString Tipo = {};
    QString Marca = {};
    QString Modelo = {};
    QString FGarantia = {};
    QString Revision = {};
};

// A typed date as stored: "" for an empty box, "yyyymmdd" for a date,
// nothing when the text is no date (31/02/2025).
std::optional<QString> fechaGuardada(const QString& texto);
// A stored "yyyymmdd" as the card shows it, "dd/mm/yyyy"; "" stays "".
QString fechaFicha(const QString& guardada);

// --- Load --------------------------------------------------------------------
struct Lectura {
    db::Resultado resultado;         // not ok when the register could not be read
    std::optional<Aparato> aparato;  // nothing when no row has the id
};
Lectura carga(qlonglong id);
Aparato deFila(const db::Fila& fila);

struct Registro {
    qlonglong id = 0;
    Aparato aparato;
};
struct DeCliente {
    db::Resultado resultado;  // not ok when the register could not be read
    QList<Registro> aparatos;
};
// The appliances of that client (the name compared whole, case aside),
// ordered by serial number.
DeCliente delCliente(const QString& cliente);
// The appliances of that serial number (compared whole, case aside), in
// the order they were registered.
DeCliente conSerie(const QString& serie);

// --- Check and save ------------------------------------------------------------
enum class Aviso {
    Ninguno,
    SinCampos,           // "Hay que rellenar algún campo."
    SinCliente,          // "El campo del cliente es obligatorio."
    Repetido,            // "Ya está dado de alta dicho aparato."
    SinCaracteristicas,  // "Es preciso rellenar alguna característica del aparato."
    RevisionNoValida,    // "La fecha de revisión introducida no es válida."
    GarantiaNoValida,    // "La fecha de garantía introducida no es válida."
    YaNoExiste,          // the appliance being edited was deleted meanwhile
};
QString textoAviso(Aviso aviso);

struct Guardado {
    Aviso aviso = Aviso::Ninguno;  // the check refused it: nothing written
    db::Resultado resultado;       // the write failed: nothing written
    qlonglong id = 0;              // the row written
    bool ok() const { return aviso == Aviso::Ninguno && resultado.ok; }
};
// A new appliance when `id` is 0, else the row of that id. Both modes check
// the client, that some appliance field is filled and both dates; a new one
// is also refused when the same client already has a row that agrees on
// every field the card fills (case aside; empty fields take no part).
// Empty boxes are stored as Null.
Guardado guarda(const Ficha& ficha, qlonglong id);
Guardado guarda(db::Base& aparatos, const Ficha& ficha, qlonglong id);

// What a saved document tells the register of its appliance, on the save's
// connection (Aparatos.mdb attached or opened): the row of the serial number
// (the first, case aside), made when missing; each of the other fields only
// when given, so an empty one never erases what the row holds. An empty
// serial number writes nothing.
struct DeDocumento {
    QString NSerie;
    QString Tipo;
    QString Marca;
    QString Modelo;
    QString Cliente;
};
bool anotaDeDocumento(db::Base& aparatos, const DeDocumento& d);

// Deletes the row of that id, in one unit of work; ok also when it is gone.
db::Resultado elimina(qlonglong id);

}  // namespace aparatos
