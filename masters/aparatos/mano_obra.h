#pragma once
// The labour types, table MObra of Ventas.mdb, read and written here only:
// a plain record, its load by ID, the card's save (found by its exact name,
// as the database compares text), the delete of the locator, the names and
// the price per hour the labour lines of a document take. Nothing here
// shows a message; the windows show the answers.
//
// A document's labour line keeps its own copy of name and price, so what
// is changed or deleted here never reaches stored documents.

#include "platform/db/resultado.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace manoObra {

inline const QString kTabla = QStringLiteral("MObra");

// A row as stored: any price may be Null (the card shows an empty box).
struct TipoObra {
    qint64 ID = -1;
    QString Nombre;
    std::optional<double> PVP1Hora;
    std::optional<double> PVP2Hora;
    std::optional<double> PVP1HoraIva;
    std::optional<double> PVP2HoraIva;
    bool operator==(const TipoObra&) const = default;
};

struct Lectura {
    db::Resultado resultado;
    std::optional<TipoObra> tipo;  // nothing when no row has the ID
};
Lectura carga(qint64 id);

// The highest ID plus 1, 1 in an empty table.
struct Siguiente {
    db::Resultado resultado;
    qint64 id = 1;
};
Siguiente Siguiente_ID();

// What the card writes: every price filled.
struct Valores {
    QString Nombre;
    double PVP1Hora = 0;
    double PVP2Hora = 0;
    double PVP1HoraIva = 0;
    double PVP2HoraIva = 0;
};

enum class Aviso {
    Ninguno,
    NombreVacio,     // "No puede dejarse el nombre en blanco."
    NombreExistente, // another row has the name: ask before overwriting it
};
QString textoAviso(Aviso aviso);

struct Guardado {
    Aviso aviso = Aviso::Ninguno;
    db::Resultado resultado;
    qint64 id = -1;  // the row written
    bool ok() const { return aviso == Aviso::Ninguno && resultado.ok; }
};
// The card's save in one unit of work. `idActual` is the row the card was
// opened on, -1 for a new card. The row of the same name is overwritten
// without a question only when it is the card's own; otherwise the answer
// is NombreExistente until the call is repeated with `sobreescribe`. A
// renamed labour type keeps its row under the next free ID; one whose row
// was deleted meanwhile is written as a new row.
Guardado guarda(const Valores& v, qint64 idActual, bool sobreescribe = false);

// The locator's delete, in one unit of work; ok also when no row had it.
db::Resultado elimina(qint64 id);

// Every name in name order, Nulls left out.
QStringList nombres();

// The price per hour without taxes of the first row, in name order, whose
// name equals `nombre`: PVP1Hora for working currency "1", else PVP2Hora.
// Nothing when no row has that name or its price is Null.
std::optional<double> precioHora(const QString& nombre, const QString& moneda);

}  // namespace manoObra
