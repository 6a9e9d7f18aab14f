/*
 * Builds the descriptions of the search boxes for people: each gives the box's name, its label,
 * the text that introduces it in a line, and the columns it compares with their mode. Town and
 * province also carry a query that fills their drop-down list.
 */
#include "masters/comun/filtros_personas.h"

namespace filtrosPersonas {

using localizador::Filtro;
using localizador::Modo;

namespace {

// For column Provincia of a table T the list query is SELECT DISTINCT Provincia FROM T WHERE
// Provincia IS NOT NULL ORDER BY Provincia. Null is left out, but an empty text stays as an entry.
Filtro conLista(const QString& nombre, const QString& etiqueta, const QString& linea, const QString& columna,
                const QString& tabla) {
    // Constant names of our own code only: the table and column are ours.
    return {nombre, etiqueta, linea, {{columna, Modo::Contiene}},
            QStringLiteral("SELECT DISTINCT ") + columna + QStringLiteral(" FROM ") + tabla + QStringLiteral(" WHERE ") +
                columna + QStringLiteral(" IS NOT NULL ORDER BY ") + columna,
            true};
}

}  // namespace

Filtro poblacion(const QString& tabla) {
    return conLista(QStringLiteral("cmbPoblacion"), QStringLiteral("&Población:"), QStringLiteral("Población: "),
                    QStringLiteral("Población"), tabla);
}

Filtro provincia(const QString& tabla) {
    return conLista(QStringLiteral("cmbProvincia"), QStringLiteral("P&rovincia:"), QStringLiteral("Provincia: "),
                    QStringLiteral("Provincia"), tabla);
}

// One box stands for four columns, so the user need not know where a number was stored.
Filtro telefono() {
    return {QStringLiteral("txtTelefono"),
            QStringLiteral("&Teléfono, Fax ó móvil:"),
            QStringLiteral("Teléfono: "),
            {{QStringLiteral("Tfno1"), Modo::Igual},
             {QStringLiteral("Tfno2"), Modo::Igual},
             {QStringLiteral("Movil"), Modo::Igual},
             {QStringLiteral("Fax"), Modo::Igual}}};
}

Filtro nif(const QString& columna) {
    return {QStringLiteral("txtCif"), QStringLiteral("C.I.F./N.I.F.:"), QStringLiteral("C.I.F./N.I.F.: "),
            {{columna, Modo::Igual}}};
}

}  // namespace filtrosPersonas
