/*
 * Reads the repair orders of a period for three listings: appliances, repairs and labour hours.
 * Each one builds its SQL once, binds the period and then the optional filters, and lets
 * recorreAnos run that same statement on one year's base after another, adding rows and totals to
 * a single result. Columns are read by position and values bound by position, so a SELECT list or
 * a condition must change together with the function that uses it. If a year fails, the rows and
 * totals gathered so far are dropped and only the error is returned.
 */
#include "reports/estadisticas/estadisticas_taller.h"

#include "core/basico/conversiones.h"
#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "masters/comun/monedas.h"
#include "platform/db/valores.h"
#include "platform/vb/fechas.h"

#include <algorithm>

namespace estadisticas {

namespace {

// The order's day as "yyyymmdd" and "dd/mm/yyyy", that of the general
// reading of a date; a day of four-digit year written by hand, where
// QDate::toString would ask the locale for every row.
void diaDeLaOrden(const QVariant& fecha, FilaAparato* a) {
    const QDate d = db::fechaDe(fecha).date();
    // Outside these years the text would not have the fixed ten characters that the slicing below
    // relies on.
    if (d.isValid() && d.year() >= 100 && d.year() <= 9999) {
        a->fecha = db::diaListado(d);
        // "05/03/2024" gives "2024" + "03" + "05", that is "20240305".
        a->dia = a->fecha.mid(6, 4) + a->fecha.mid(3, 2) + a->fecha.left(2);
        return;
    }
    // An invalid date gives an empty day here, which the descending sort of aparatos puts after
    // all the dated orders.
    a->dia = d.toString(QStringLiteral("yyyyMMdd"));
    a->fecha = Basico::Fecha_Con_Barras(a->dia);
}

}  // namespace

// Each end falls back on its own: a missing start still keeps the end that was typed. The two ends
// are not compared with each other.
Periodo periodoAparatos(const QString& inicio, const QString& fin) {
    Periodo p{vb::CDateDia(inicio), vb::CDateDia(fin)};
    if (!p.desde.isValid())
        p.desde = QDate(Basico::Primer_Ano(), 1, 1);
    if (!p.hasta.isValid())
        p.hasta = Basico::hoy();
    return p;
}

// Has no ORDER BY, because the rows of several years are sorted together afterwards. The
// placeholders come in the order period, technician, client, and aparatos must append its values
// in that order.
QString sqlAparatos(bool tecnico, bool cliente) {
    QString s = QStringLiteral("SELECT Numero, Fecha, Tipo, Modelo, Reparacion, Importe, NSerie FROM GralReps WHERE ") +
                sqlPeriodo(QStringLiteral("Fecha"));
    if (tecnico)
        s += QStringLiteral(" AND Tecnico = ? COLLATE NOCASE");
    if (cliente)
        s += QStringLiteral(" AND Cliente = ? COLLATE NOCASE");
    return s;
}

QString Aparatos::textoCantidad() const { return Basico::Numero_SQL(double(filas.size())); }
QString Aparatos::textoTotal() const { return Basico::Formato_Importe(total); }

Aparatos aparatos(const FiltrosAparatos& f) {
    Aparatos r;
    const QString sql = sqlAparatos(!f.tecnico.isEmpty(), !f.cliente.isEmpty());
    db::Parametros v = valoresPeriodo(f.periodo);
    if (!f.tecnico.isEmpty())
        v << f.tecnico;
    if (!f.cliente.isEmpty())
        v << f.cliente;
    r.resultado = recorreAnos(f.periodo, [&](db::Base& base, int) {
        return base.paraCada(sql, v, [&](const db::Cursor& c) {
            FilaAparato a;
            a.numero = c.entero(0);
            diaDeLaOrden(c.valor(1), &a);
            a.aparato = c.texto(2) + QStringLiteral(" / ") + c.texto(3);
            a.reparacion = c.texto(4);
            // A Null amount leaves the cell empty and adds nothing, while a stored zero is
            // formatted like any other amount.
            if (!c.esNulo(5)) {
                a.importe = Basico::Formato_Importe(c.real(5));
                // Adds the amount as stored, not as shown: two orders of 10.004 read 10.00 each,
                // but their total of 20.008 reads 20.01.
                r.total += c.real(5);
            }
            a.nSerie = c.texto(6);
            r.filas.append(a);
        });
    });
    if (!r.resultado) {
        r.filas.clear();
        r.total = 0;
        return r;
    }
    // As "yyyymmdd" the days compare correctly as text: "20240305" goes before "20231231". Orders
    // of equal day and number keep the order in which they were read.
    std::stable_sort(r.filas.begin(), r.filas.end(), [](const FilaAparato& a, const FilaAparato& b) {
        return a.dia != b.dia ? a.dia > b.dia : a.numero > b.numero;
    });
    return r;
}

// The order holds within one year's base; reparaciones does not sort again, so the years follow
// one another as recorreAnos visits them.
QString sqlReparaciones(bool tecnico) {
    QString s = QStringLiteral("SELECT Numero, Tecnico, Averia, Reparacion, Importe FROM GralReps WHERE ") +
                sqlPeriodo(QStringLiteral("Fecha"));
    if (tecnico)
        s += QStringLiteral(" AND Tecnico = ? COLLATE NOCASE");
    return s + QStringLiteral(" ORDER BY Numero DESC");
}

QString Reparaciones::textoCantidad() const { return Basico::Numero_SQL(double(filas.size())); }
QString Reparaciones::textoTotal() const { return Basico::Formato_Importe(total); }

Reparaciones reparaciones(const QString& tecnico, const Periodo& p) {
    monedas::relee();  // the currency settings read once
    Reparaciones r;
    const QString sql = sqlReparaciones(!tecnico.isEmpty());
    db::Parametros v = valoresPeriodo(p);
    if (!tecnico.isEmpty())
        v << tecnico;
    r.resultado = recorreAnos(p, [&](db::Base& base, int) {
        return base.paraCada(sql, v, [&](const db::Cursor& c) {
            FilaReparacion f;
            f.numero = c.entero(0);
            f.tecnico = c.texto(1);
            f.averia = c.texto(2);
            f.reparacion = c.texto(3);
            // The total adds the bases as shown.
            if (!c.esNulo(4)) {
                double mostrada = 0;
                // `mostrada` receives the amount as rounded for display. With two decimals, two
                // bases of 10.004 add up to 20.00 here, where aparatos would have 20.008.
                f.base = monedas::Formato_Moneda_Final(Basico::Moneda_Trabajo, c.real(4), &mostrada);
                r.total += mostrada;
            }
            r.filas.append(f);
        });
    });
    if (!r.resultado) {
        r.filas.clear();
        r.total = 0;
    }
    return r;
}

// The inner join leaves out orders without labour. The technician filter looks at the labour line,
// not at the order, so an order may appear with only some of its lines. The rowids keep apart
// orders that share a number in different series, and keep each order's lines in sequence.
QString sqlHoras(bool tecnico) {
    QString s = QStringLiteral(
                    "SELECT g.Numero, x.Horas, x.Nombre, x.Tecnico, x.Total FROM GralReps g JOIN ObraReps x "
                    "ON x.Numero = g.Numero AND ifnull(x.Serie, '') = ifnull(g.Serie, '') WHERE ") +
                sqlPeriodo(QStringLiteral("g.Fecha"));
    if (tecnico)
        s += QStringLiteral(" AND x.Tecnico = ? COLLATE BINARY");
    return s + QStringLiteral(" ORDER BY g.Numero DESC, g.rowid, x.rowid");
}

QString Horas::textoHoras() const { return Basico::Numero_SQL(horas); }
QString Horas::textoTotal() const { return Basico::Formato_Importe(total); }

Horas horas(const QString& tecnico, const Periodo& p) {
    Horas r;
    const QString sql = sqlHoras(!tecnico.isEmpty());
    db::Parametros v = valoresPeriodo(p);
    if (!tecnico.isEmpty())
        v << tecnico;
    r.resultado = recorreAnos(p, [&](db::Base& base, int) {
        return base.paraCada(sql, v, [&](const db::Cursor& c) {
            FilaHoras f;
            f.numero = c.entero(0);
            if (!c.esNulo(1)) {
                // Only the text is cut to single precision; the sum below adds the full double.
                f.horas = Basico::Numero_SQL(float(c.real(1)));
                r.horas += c.real(1);
            }
            f.nombre = c.texto(2);
            f.tecnico = c.texto(3);
            if (!c.esNulo(4)) {
                f.base = Basico::Formato_Importe(c.real(4));
                r.total += c.real(4);
            }
            r.filas.append(f);
        });
    });
    if (!r.resultado) {
        r.filas.clear();
        r.horas = r.total = 0;
    }
    return r;
}

}  // namespace estadisticas
