#pragma once
// The appointments of the technicians: table Cita of the year database of
// each appointment's date. An appointment is named by its year and its ID
// (unique within one year database only). Storage only: no widget here;
// every operation answers a result for the window to show.

#include "platform/db/resultado.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace agenda {

struct Cita {
    int ano = 0;          // the year database it was loaded from (0: new)
    qint64 id = -1;       // -1 while it has no row
    QDate fecha;
    QString hora;         // "hhmm"
    int duracion = 60;    // whole minutes
    QString tecnico;
    QString nombre;       // the client's name
    QString cif;
    QString direccion;
    QString poblacion;
    QString provincia;
    QString cpostal;
    QString telefono;
    QString motivo;
};

// The longest texts the table holds (its columns' widths).
inline constexpr int kMaxNombre = 150;
inline constexpr int kMaxTecnico = 100;

// One appointment of a day, as the views draw it.
struct CitaDelDia {
    qint64 id = 0;
    QString nombre;
    QString hora;   // "hhmm"
    int duracion = 0;
};

// When the file of year `ano` was set aside as damaged (and lies in the
// data folder under its set-aside name), what the agenda says of that
// year's days and refuses its appointments with; "" otherwise.
QString avisoAnoApartado(int ano);

// The appointments of `dia`, filtered by technician and client when those
// are not empty, ordered by the start time. A missing year database is an
// empty day; one that exists but cannot be read, or a set-aside one, is an
// error naming it.
db::Resultado citasDelDia(const QDate& dia, const QString& tecnico, const QString& cliente,
                          QList<CitaDelDia>* citas);

// The appointment `id` of the year database of `ano`; empty when the file
// or the row is missing (the dialog then shows a new appointment).
db::Resultado cargaCita(int ano, qint64 id, std::optional<Cita>* cita);

// Another appointment of the same technician and day that overlaps the one
// being saved.
struct Solape {
    QString nombre;
    QString hora;   // "hhmm"
    int duracion = 0;
    qint64 id = 0;  // its row
    bool operator==(const Solape&) const = default;
};
// Asked once per overlapping appointment: true goes on, false stops.
using PreguntaSolape = std::function<bool(const Solape&)>;

// What a save did.
enum class Guardado { Hecho, Cancelado };

// Saves `cita` in the year database of its date (made when missing). The
// overlaps are asked about first, outside any unit of work; then one unit
// reads them again, takes the next ID and writes, and when another station
// changed the overlaps in between, the unit ends unwritten and the new
// ones are asked about before it begins again. A year whose file was set
// aside as damaged takes no appointment (avisoAnoApartado). A loaded
// appointment whose date moved into another year leaves its old year's row
// and takes the new year's next number, both files in the one unit.
// `cita` gets its year and ID on success.
db::Resultado guardaCita(Cita& cita, const PreguntaSolape& pregunta, Guardado* hecho);

// Deletes the appointment `id` of the year database of `ano`.
db::Resultado eliminaCita(int ano, qint64 id);

// The distinct names of "Vendedores" or "Clientes" in order, for the
// technician and client lists; empty when Ventas.mdb cannot be read.
QStringList nombresDe(const QString& tabla);

// The highest ID of a year database's Cita; 0 when empty or unreadable.
qint64 Devuelve_Maximo_ID(const QString& nombreBase);

}  // namespace agenda
