#pragma once
// The manual movements of money, table Movimientos of each year database:
// an entry into or an exit from the till ("Caja") or a bank. A movement
// lives in the year file of its date (readers find it by its date) and
// takes its number from the "Movs" counter of Ventas.mdb.
//
// Entrada 0 is an entry and 1 an exit; every reader adds the first and
// subtracts the second, and stored data depends on it.

#include "platform/db/resultado.h"

#include <QString>
#include <optional>

namespace movimientos {

struct Movimiento {
    qint64 ID = -1;   // key within its year file; -1 while new
    qint64 Numero = 0;
    QString Fecha;    // "yyyymmdd"
    QString Concepto;
    double Cantidad = 0;
    int Entrada = 0;  // 0 entry, 1 exit
    QString Banco;
    bool operator==(const Movimiento&) const = default;
};

// The boxes of the window as typed.
struct Tecleado {
    QString numero;
    QString fecha;  // "dd/mm/yyyy"
    QString banco;
    QString concepto;
    QString importe;
    int entrada = -1;  // option chosen: 0 entry, 1 exit, -1 none
};
enum class Campo { Ninguno, Numero, Fecha, Banco, Concepto, Importe };
struct Comprobacion {
    std::optional<Movimiento> movimiento;  // the checked movement (ID -1)
    QString mensaje;                       // the first check that failed
    Campo foco = Campo::Ninguno;
};
// The checks of the window, in order; the amount and the number through the
// one parser of typed numbers.
Comprobacion comprueba(const Tecleado& t);

// The movement with that ID in the year file of `ano`; none when missing.
std::optional<Movimiento> carga(int ano, qint64 id);
// The first movement of that number in the year file of `ano`.
std::optional<Movimiento> buscaPorNumero(int ano, qint64 numero);
// The last number of the "Movs" counter (a missing row is added with 0).
int ultimoNumero();
// The number a new movement is offered: the counter plus one, or, when a
// movement of this year already holds it, the one after the highest stored
// (as the save takes it). Never a stored number.
qint64 siguienteNumero();

struct Guardado {
    db::Resultado resultado;
    qint64 ID = -1;
    int ano = 0;
    qint64 Numero = 0;            // the number stored
    bool contadorSubido = false;  // the counter now holds the movement's number
};
// Stores `m` (ID -1: new) in the year file of its date, as one unit of work
// with the counter and the balance cache. A new movement whose number
// another one of its year file already bears (another station saved it
// meanwhile) takes the number after the year's highest. A stored movement (`anoGuardado`
// its year file) whose date left that year moves to the new one. Refused,
// nothing written, when the date's year has no file or the stored row is
// gone.
Guardado guarda(const Movimiento& m, int anoGuardado);
// Deletes the movement with that ID from the year file of `ano`.
db::Resultado elimina(int ano, qint64 id);

}  // namespace movimientos
