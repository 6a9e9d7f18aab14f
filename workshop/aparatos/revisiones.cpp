/*
 * Turns the typed filter into a query on the appliance register and returns the rows, or the
 * reason there are none. busca does the work for the window and for the start-up warning;
 * filtroInicial supplies the default dates and alIniciar reduces the outcome to a list worth
 * showing or nothing. The overloads without settings read them and pass them on.
 */
#include "workshop/aparatos/revisiones.h"

#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "masters/aparatos/aparatos.h"
#include "platform/db/base.h"
#include "platform/db/texto_es.h"
#include "workshop/aparatos/avisos_revisiones.h"

#include <QStringList>

namespace revisiones {

QString textoAviso(Aviso aviso) {
    switch (aviso) {
    case Aviso::Ninguno:
        return QString();
    case Aviso::InicioNoValido:
        return QStringLiteral("La fecha inicial no es válida.");
    case Aviso::FinNoValido:
        return QStringLiteral("La fecha final no es válida.");
    }
    return QString();
}

Lista busca(const Filtro& filtro) {
    Lista l;
    // No value means the text is not a date; an empty one means no limit on that side. The start
    // is checked first, so with two bad boxes only the start is reported.
    const std::optional<QString> inicio = aparatos::fechaGuardada(filtro.inicio);
    if (!inicio) {
        l.aviso = Aviso::InicioNoValido;
        return l;
    }
    const std::optional<QString> fin = aparatos::fechaGuardada(filtro.fin);
    if (!fin) {
        l.aviso = Aviso::FinNoValido;
        return l;
    }
    // Each condition is added together with its parameter, because the question marks are filled
    // by position. With only an end date and a client this gives "Revision <= ? AND Cliente = ?"
    // and two parameters in that order. Both limits are inclusive.
    QStringList condiciones;
    db::Parametros p;
    if (!inicio->isEmpty()) {
        condiciones << QStringLiteral("Revision >= ?");
        p << *inicio;
    }
    if (!fin->isEmpty()) {
        condiciones << QStringLiteral("Revision <= ?");
        p << *fin;
    }
    if (!filtro.cliente.isEmpty()) {
        condiciones << QStringLiteral("Cliente = ?");  // unindexed: the column's collation
        p << db::pliega(filtro.cliente);
    }
    db::Base b = Basico::abreBase(aparatos::kFichero);
    if (!b.estaAbierta()) {
        l.resultado = db::Resultado::de(b, QStringLiteral("No se pudo abrir Aparatos.mdb"));
        return l;
    }
    const QString donde = condiciones.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    const bool ok = b.paraCada(QStringLiteral("SELECT Cliente, NSerie, Tipo, Marca, Modelo, Revision FROM Aparatos") + donde +
                                   QStringLiteral(" ORDER BY Revision, rowid"),
                               p, [&](const db::Cursor& c) {
                                   l.filas.append({c.texto(0), c.texto(1), c.texto(2), c.texto(3), c.texto(4),
                                                   aparatos::fechaFicha(c.texto(5))});
                               });
    if (!ok) {
        // Rows read before the failure are dropped, so a partial list is not taken for the whole.
        l.filas.clear();
        l.resultado = db::Resultado::de(b, QStringLiteral("No se pudieron leer las revisiones"));
    }
    return l;
}

Filtro filtroInicial(const QString& cliente) { return filtroInicial(avisosRevisiones::lee(), cliente); }

Filtro filtroInicial(const avisosRevisiones::Ajustes& a, const QString& cliente) {
    // With 15 warning days, on 20 March the end date is 4 April.
    return {QString(), Basico::hoy().addDays(a.diasAviso).toString(QStringLiteral("dd/MM/yyyy")), cliente};
}

std::optional<Lista> alIniciar() { return alIniciar(avisosRevisiones::lee()); }

std::optional<Lista> alIniciar(const avisosRevisiones::Ajustes& a) {
    if (!a.alInicio)
        return std::nullopt;
    Lista l = busca(filtroInicial(a));
    // A bad date, a failed read and an empty list all end the same way here, so start-up stays
    // silent in each case.
    if (l.aviso != Aviso::Ninguno || !l.resultado.ok || l.filas.isEmpty())
        return std::nullopt;
    return l;
}

}  // namespace revisiones
