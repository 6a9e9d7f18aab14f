#pragma once
// The revision list: the appliances of the register whose next revision
// falls in a date range, optionally of one client, earliest date first.
// Plain logic for the revisions window and its start-up warning.

#include "platform/db/resultado.h"
#include "workshop/aparatos/avisos_revisiones.h"

#include <QList>
#include <QString>
#include <optional>

namespace revisiones {

// The boxes as typed: dates "dd/mm/yyyy" or empty, the client name or empty.
struct Filtro {
    QString inicio = {};
    QString fin = {};
    QString cliente = {};
};

enum class Aviso {
    Ninguno,
    InicioNoValido,  // "La fecha inicial no es válida."
    FinNoValido,     // "La fecha final no es válida."
};
QString textoAviso(Aviso aviso);

struct Fila {
    QString Cliente;
    QString NSerie;
    QString Tipo;
    QString Marca;
    QString Modelo;
    QString Revision;  // "dd/mm/yyyy"; "" when the appliance has none
};

struct Lista {
    Aviso aviso = Aviso::Ninguno;  // a box held no date: nothing searched
    db::Resultado resultado;       // the register could not be read
    QList<Fila> filas;
};
// Only the filters given make the condition (none: the whole register);
// a date given leaves out the appliances without a revision. Ordered by
// the revision date, those without one first.
Lista busca(const Filtro& filtro);

// The filter the window opens with: no start, the end today plus the
// warning days, the client kept.
Filtro filtroInicial(const QString& cliente = QString());
// The same from the warning settings already read.
Filtro filtroInicial(const avisosRevisiones::Ajustes& a, const QString& cliente = QString());

// The start-up warning: the list of the initial filter, or nothing when
// the warning is switched off or nothing is due (nor could be read).
std::optional<Lista> alIniciar();
std::optional<Lista> alIniciar(const avisosRevisiones::Ajustes& a);

}  // namespace revisiones
