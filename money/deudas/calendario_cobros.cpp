/*
 * Lists the maturities of a range of days and spreads each document's collections over them. The
 * year files are read one at a time into maturities, collections and headers. Rows that pass the
 * name filter are gathered from those years, sorted by day, and only then charged against what
 * remains of their document's money. The sort has to come before the spreading, since the earliest
 * maturity is covered first. revisaFechas works apart from this, on the typed texts of the range.
 */
#include "money/deudas/calendario_cobros.h"

#include "core/basico/conversiones.h"
#include "core/datos/bases.h"
#include "platform/vb/fechas.h"

#include <QHash>
#include <algorithm>

namespace deudas {

namespace {

// Taken by the guard in calculaCalendario; a call that finds it taken returns refused, with no
// rows.
bool g_calendarioEnCurso = false;

}  // namespace

Fechas revisaFechas(const QString& inicial, const QString& final_, const QDate& hoy, int primerAno) {
    Fechas f{inicial, final_};
    if (!vb::IsDate(inicial))
        f.inicial = QStringLiteral("01/01/%1").arg(primerAno, 4, 10, QLatin1Char('0'));
    // With today in December 2024 an unusable end becomes 31/12/2025; in an earlier month of 2024
    // it becomes 31/12/2024.
    if (!vb::IsDate(final_))
        f.final_ = QStringLiteral("31/12/%1").arg(hoy.month() == 12 ? hoy.year() + 1 : hoy.year(), 4, 10, QLatin1Char('0'));
    return f;
}

CalendarioCobros calculaCalendario(int lado, const QDate& desde, const QDate& hasta, const QString& nombre,
                                   Traza* traza) {
    CalendarioCobros r;
    const Exclusivo guarda(g_calendarioEnCurso);
    if (!guarda.concedido()) {
        r.rechazado = true;
        r.resultado = db::Resultado::fallo(kCalculoEnCurso);
        return r;
    }
    const QString condicion = QStringLiteral("Fecha COLLATE BINARY >= ? AND Fecha COLLATE BINARY <= ?");
    const db::Parametros params{desde.toString(QStringLiteral("yyyyMMdd")), hasta.toString(QStringLiteral("yyyyMMdd"))};
    struct Listada {
        FilaVenc v;
        QString nombre;
    };
    QList<Listada> listadas;
    // What is left to spread of each document's collections.
    QHash<ClaveDocumento, double> restos;
    if (desde.isValid() && hasta.isValid()) {
        for (int ano : Basico::anosConBase(desde.year() - 1, hasta.year() + 1)) {
            db::Base base = Basico::abreBase(Basico::nombreBaseAno(ano));
            QList<FilaVenc> venc;
            QHash<ClaveDocumento, double> cobros;
            QHash<ClaveDocumento, Cabecera> cabeceras;
            if (!base.estaAbierta() || !leeVencimientos(base, ano, lado, condicion, params, venc, traza) ||
                !leeCobros(base, ano, lado, cobros, traza) ||
                !leeCabeceras(base, ano, lado, condicion, params, venc, cabeceras, traza)) {
                // The message names the first year that failed; the rows of the readable years
                // still make up the calendar.
                if (r.resultado.ok)
                    r.resultado = db::Resultado::fallo(
                        QStringLiteral("No se ha podido leer el año %1; el calendario no lo incluye.").arg(ano));
                continue;
            }
            for (const FilaVenc& v : std::as_const(venc)) {
                const QString n = cabeceras.value(v.doc).nombre;
                // A maturity whose document has no name (or no header) is left out.
                if (n.trimmed().isEmpty() || (!nombre.isEmpty() && n != nombre))
                    continue;
                // One entry per document, however many of its maturities are listed, so that they
                // all draw on the same money.
                if (!restos.contains(v.doc))
                    restos.insert(v.doc, centimos(cobros.value(v.doc, 0.0)));
                listadas.append({v, n});
            }
        }
    }
    // Stable, so maturities of the same day keep the order in which they were read.
    std::stable_sort(listadas.begin(), listadas.end(),
                     [](const Listada& a, const Listada& b) { return a.v.fecha < b.v.fecha; });
    for (const Listada& l : std::as_const(listadas)) {
        FilaCalendario f;
        f.doc = l.v.doc;
        f.fecha = Basico::Fecha_Con_Barras(l.v.fecha);
        f.numero = QString::number(l.v.doc.numero) +
                   (l.v.doc.tipo.startsWith(u'A') ? QStringLiteral(" Alb") : QStringLiteral(" Fact"));
        f.nombre = l.nombre;
        f.importe = centimos(l.v.importe);
        // A reference, so what this row takes is gone for the document's next one: with 150
        // collected and two maturities of 100, the first gets 100 and leaves 0, the second gets 50
        // and leaves 50.
        double& resto = restos[l.v.doc];
        double entregado = 0;
        if (resto > 0) {
            entregado = std::min(resto, f.importe);
            resto = centimos(resto - entregado);
            f.entregado = entregado;
        }
        f.restante = centimos(f.importe - entregado);
        r.importe += f.importe;
        r.entregado += entregado;
        r.restante += f.restante;
        r.filas.append(f);
    }
    r.importe = centimos(r.importe);
    r.entregado = centimos(r.entregado);
    r.restante = centimos(r.restante);
    return r;
}

}  // namespace deudas
