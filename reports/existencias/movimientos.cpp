/*
 * Gathers the movements of one article from five kinds of document and splits them into outgoing
 * and incoming lists with running totals. calcula() walks the years of the period and, within
 * each, the table in clases(), whose rule decides whether a line is left out because another
 * document counts it. The rows of a query are collected first and judged afterwards, as judging
 * may prepare more years and run further queries on the same database. A failed reading discards
 * what was gathered and returns only the error. Both lists are sorted by date at the end.
 */
#include "reports/existencias/movimientos.h"

#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "documents/almacen/enlaces_documento.h"
#include "documents/documento/tablas_documento.h"
#include "platform/db/valores.h"
#include "platform/vb/fechas.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"
#include "reports/existencias/anos_lectura.h"

#include <QHash>
#include <algorithm>

namespace existencias::movimientos {

namespace {

using documentos::Tipo;

// How a line is judged once read: Siempre counts it outright, NoPasadoAAlbaran drops it if its
// document went on into a Tipo::Alb, Pendiente drops it if its document was passed on at all, and
// SinOrigenes drops it if its document came from one of the kinds in `origenes`.
enum class Regla { Siempre, NoPasadoAAlbaran, Pendiente, SinOrigenes };

struct Clase {
    Tipo tipo;
    const char* documento;
    int E_S;
    Regla regla;
    QList<Tipo> origenes;  // the kinds whose carrying into an invoice leaves it out
};

// The rules work in pairs so that goods count once. A sales note invoiced later counts, its
// destination being no Alb, and the invoice drops out because Alb is among its origins. A repair
// order passed on drops out, and its invoice counts because Reps is not among them. A change to
// one row has to keep its partner in step.
const QList<Clase>& clases() {
    static const QList<Clase> c = {
        {Tipo::Alb, "Alb", 1, Regla::NoPasadoAAlbaran, {}},
        {Tipo::Reps, "Rep", 1, Regla::Pendiente, {}},
        {Tipo::Fact, "Fac", 1, Regla::SinOrigenes, {Tipo::Alb, Tipo::Fact}},
        {Tipo::ACompra, "Alb", -1, Regla::Siempre, {}},
        {Tipo::Compras, "Fac", -1, Regla::SinOrigenes, {Tipo::ACompra}},
    };
    return c;
}

// The totals add amounts already rounded per line, so they agree with the rows as listed rather
// than with a rounding of the exact sum.
void suma(Lista& l, const Movimiento& m) {
    l.cantidad += m.cantidad;
    l.base += m.base;
    l.iva += m.iva;
    l.importe += m.importe;
    l.filas.append(m);
}

}  // namespace

QString textoCantidad(double cantidad) { return vb::CStrPunto(cantidad); }

// Blankness depends on the rows, not on the sum: lines of 2 and -2 still show a total. The
// qualified call is needed because the member hides the free function of the same name.
QString Lista::textoCantidad() const { return filas.isEmpty() ? QString() : movimientos::textoCantidad(cantidad); }
QString Lista::textoBase() const { return filas.isEmpty() ? QString() : Basico::Formato_Importe(base); }
QString Lista::textoIva() const { return filas.isEmpty() ? QString() : Basico::Formato_Importe(iva); }
QString Lista::textoImporte() const { return filas.isEmpty() ? QString() : Basico::Formato_Importe(importe); }

// A text that is a date comes back untouched, not rewritten. Otherwise the 01 in the pattern is
// literal and only month and year are filled in, so on any day of March the start is 01/03.
QString fechaInicial(const QString& texto) {
    if (vb::IsDate(texto))
        return texto;
    return Basico::hoy().toString(QStringLiteral("01/MM/yyyy"));
}

QString fechaFinal(const QString& texto) {
    if (vb::IsDate(texto))
        return texto;
    return Basico::hoy().toString(QStringLiteral("dd/MM/yyyy"));
}

Resultado calcula(db::Base& ventas, const QString& concepto, const QDate& desde, const QDate& hasta) {
    Resultado r;
    // An invalid or reversed period leaves by here with empty lists and no error set.
    if (!desde.isValid() || !hasta.isValid() || desde > hasta)
        return r;
    // The column name is joined into the SQL text because a bound parameter can stand only for a
    // value.
    const QString total = Basico::columnaDeTrabajo(QStringLiteral("TotalMon"));
    existencias::AnosLectura anos(ventas);
    // Whether an invoice of a year was made from other documents, asked once.
    QHash<QString, bool> conOrigenes;
    for (int ano = desde.year(); ano <= hasta.year(); ++ano) {
        // A year that does not exist is skipped and is no failure, so a period may reach beyond
        // the stored years.
        if (!anos.existe(ano))
            continue;
        if (!anos.prepara(ano)) {
            r = Resultado{};
            r.resultado = anos.resultado();
            return r;
        }
        // The period is cut to the year at hand: from 15 November to 10 February, the first year
        // is asked for 15/11 to 31/12 and the second for 01/01 to 10/02.
        const QDate primero = std::max(desde, QDate(ano, 1, 1));
        const QDate ultimo = std::min(hasta, QDate(ano, 12, 31));
        QList<int> anosOrigen;
        // Four years, newest first: for 2024 they are 2024, 2023, 2022 and 2021. The reach of 3
        // goes with the 3 given to prepara() below; change both together.
        for (int y = ano; y >= ano - 3; --y)
            anosOrigen << y;
        for (const Clase& c : clases()) {
            if (!existencias::tieneTablas(ventas, ano, c.tipo))
                continue;
            db::Parametros valores;
            // The callback reads these columns by position, 0 for Numero to 6 for Envio, so the
            // order here and there must match. The rowid keeps lines of the same date in a fixed
            // order.
            const QString sql = QStringLiteral("SELECT d.Numero, d.Cantidad, d.") + total +
                                QStringLiteral(", g.Fecha, g.Cliente, g.Iva, g.Envio") +
                                existencias::lineasDelArticulo(ano, c.tipo, concepto, primero, ultimo, valores) +
                                QStringLiteral(" ORDER BY g.Fecha, d.rowid");
            QList<Movimiento> deClase;
            // Runs parallel to `deClase`: entry i belongs to movement i, so both are appended once
            // per row.
            QList<QVariant> envios;
            const bool ok = ventas.paraCada(sql, valores,
                                            [&](const db::Cursor& k) {
                                                Movimiento m;
                                                m.documento = QString::fromLatin1(c.documento);
                                                m.E_S = c.E_S;
                                                m.numero = k.entero(0);
                                                m.cantidad = vb::ValTecleado(k.texto(1));
                                                const double t = vb::ValTecleado(k.texto(2));
                                                m.fecha = db::diaDe(k.valor(3));
                                                m.cliente = k.texto(4);
                                                // A header without a rate counts as 0 per cent,
                                                // which makes base and amount equal.
                                                const double tasa = k.esNulo(5) ? 0 : k.real(5);
                                                // Each figure is rounded from the unrounded total,
                                                // so base plus tax can miss the amount by a cent:
                                                // 1.014 at 21 per cent gives 1.01, 0.21 and 1.23.
                                                m.base = Basico::Redondea_Importe(t);
                                                m.iva = Basico::Redondea_Importe(tasa * t * 0.01);
                                                m.importe = Basico::Redondea_Importe((0.01 * tasa + 1) * t);
                                                deClase.append(m);
                                                envios.append(k.valor(6));
                                            });
            if (!ok) {
                r = Resultado{};
                r.resultado = db::Resultado::de(
                    ventas, QStringLiteral("No se pudieron leer los movimientos de %1").arg(Basico::nombreBaseAno(ano)));
                return r;
            }
            for (int i = 0; i < deClase.size(); ++i) {
                const Movimiento& m = deClase[i];
                bool cuenta = true;
                switch (c.regla) {
                case Regla::Siempre: break;
                case Regla::Pendiente: cuenta = !enlaces::pasado(envios[i]); break;
                case Regla::NoPasadoAAlbaran: {
                    const auto destino = enlaces::leeEnvio(envios[i]);
                    // A note with no destination, or with one of another kind, still counts.
                    cuenta = !(destino && destino->tipo == Tipo::Alb);
                    break;
                }
                case Regla::SinOrigenes: {
                    // Numbers repeat between years and between kinds, so the key holds the kind's
                    // code, the year and the number. Several lines of one invoice then share a
                    // single search.
                    const QString clave = QStringLiteral("%1/%2").arg(ano).arg(m.numero);
                    auto it = conOrigenes.find(documentos::codigo(c.tipo) + clave);
                    if (it == conOrigenes.end()) {
                        // The years before are reached only for an invoice.
                        if (!anos.prepara(ano, 3)) {
                            r = Resultado{};
                            r.resultado = anos.resultado();
                            return r;
                        }
                        const enlaces::Origenes o = enlaces::buscaOrigenes(ventas, c.tipo, m.numero, anosOrigen, c.origenes);
                        if (!o.resultado) {
                            r = Resultado{};
                            r.resultado = o.resultado;
                            return r;
                        }
                        it = conOrigenes.insert(documentos::codigo(c.tipo) + clave, !o.lista.isEmpty());
                    }
                    cuenta = !*it;
                    break;
                }
                }
                // The direction is told by the list and by E_S; the quantity keeps its stored sign
                // in both.
                if (cuenta)
                    suma(c.E_S == 1 ? r.salidas : r.entradas, m);
            }
        }
    }
    // The kinds were read in turn: one list by date, the reading order kept
    // within a day.
    auto porFecha = [](const Movimiento& a, const Movimiento& b) { return a.fecha < b.fecha; };
    std::stable_sort(r.salidas.filas.begin(), r.salidas.filas.end(), porFecha);
    std::stable_sort(r.entradas.filas.begin(), r.entradas.filas.end(), porFecha);
    return r;
}

Resultado calcula(const QString& concepto, const QDate& desde, const QDate& hasta) {
    db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!v.estaAbierta()) {
        Resultado r;
        r.resultado = db::Resultado::de(v, QStringLiteral("No se pudo abrir Ventas.mdb"));
        return r;
    }
    return calcula(v, concepto, desde, hasta);
}

}  // namespace existencias::movimientos
