/*
 * Collects repair orders by running one query over each year's database and joining the rows into
 * a single list. The SQL and its parameters are built once, from whichever of client and serial
 * number were given, and serve for all the years. A year that fails does not stop the search; its
 * error travels in the result beside the rows of the others.
 */
#include "workshop/aparatos/historial.h"

#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "platform/db/base.h"
#include "platform/db/texto_es.h"
#include "platform/db/valores.h"

#include <QStringList>

#include <algorithm>

namespace historial {

QString textoSinDatos() {
    return QStringLiteral("Ha de introducir algún cliente o algún número de serie.");
}

Lista busca(const QString& cliente, const QString& serie) {
    Lista l;
    QStringList condiciones{QStringLiteral("NSerie IS NOT NULL AND NSerie <> ''")};
    db::Parametros p;
    if (!cliente.isEmpty()) {
        // Compared by the column's collation (year files have no key columns).
        condiciones << QStringLiteral("Cliente = ?");
        p << db::pliega(cliente);
    }
    if (!serie.isEmpty()) {
        condiciones << QStringLiteral("NSerie = ?");
        p << db::pliega(serie);
    }
    const QString sql = QStringLiteral("SELECT Fecha, Averia, Reparacion, Numero FROM GralReps WHERE ") +
                        condiciones.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY rowid");
    // Sorted downwards for the newest year first; within a year the rows follow rowid, so 2024 in
    // entry order comes before 2023 in entry order.
    QList<int> anos = Basico::anosConBase(2000, Basico::anoActual());
    std::sort(anos.begin(), anos.end(), std::greater<int>());
    for (int ano : anos) {
        const QString fichero = QString::number(ano) + QStringLiteral(".mdb");
        db::Base b = Basico::abreBase(fichero);
        // Rows gather here first, so a year that breaks off halfway adds none of them to the list.
        QList<Fila> filas;
        const bool ok = b.estaAbierta() && b.paraCada(sql, p, [&](const db::Cursor& c) {
            const QDateTime f = db::fechaDe(c.valor(0));
            filas.append({ano, f.isValid() ? f.date().toString(QStringLiteral("dd/MM/yyyy")) : QString(), c.texto(1),
                          c.texto(2), c.esNulo(3) ? QString() : QString::number(c.valor(3).toLongLong())});
        });
        if (!ok) {
            // The other years are listed all the same; the window says which failed.
            if (l.resultado.ok)
                l.resultado = db::Resultado::de(b, QStringLiteral("No se pudo leer el historial de ") + fichero);
            continue;
        }
        l.filas += filas;
    }
    return l;
}

}  // namespace historial
