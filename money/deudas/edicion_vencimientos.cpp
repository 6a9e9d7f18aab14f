/*
 * Checks the typed entries of a payment schedule, keeps its rows in date order and works out its
 * figures. Maturities and collections share the same checks and the same placing, through
 * templates; they differ in their messages, in the bank a collection needs, and in what a No to
 * replacing a row does. Dates stay as typed in the rows and are compared through claveFecha. The
 * caller checks an entry first and places it afterwards, as placing does not check again. Nothing
 * is kept between calls: the state is in the Lista passed in.
 */
#include "money/deudas/edicion_vencimientos.h"

#include "core/basico/impuestos.h"
#include "platform/db/texto_es.h"
#include "platform/vb/fechas.h"
#include "platform/vb/tecleado.h"

#include <QStringList>

namespace deudas {

QString claveFecha(const QString& fecha) {
    const QDate d = vb::CDateDia(fecha);
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
}

// Checks and totals round through here, so the amounts accepted and the sums made from them agree
// to the cent.
double aCentimos(double importe) { return Basico::Redondea_Importe(importe); }

namespace {

// One set of messages for each kind of entry, which lets a single check serve both.
struct Textos {
    const char* fechaVacia;
    const char* fechaMala;
    const char* importeVacio;
    const char* importeCero;
    const char* importeMalo;
};

const Textos kTextosVencimiento = {
    "La fecha de vencimiento es necesaria.", "La fecha de vencimiento introducida no es válida.",
    "El importe de vencimiento es necesario.", "El importe de vencimiento ha de ser mayor que cero.",
    "El importe de vencimiento introducida no es válida."};
const Textos kTextosCobro = {
    "La fecha de cobro o pago es necesaria.", "La fecha de cobro o pago introducida no es válida.",
    "El importe de cobro o pago es necesario.", "El importe de cobro o pago ha de ser mayor que cero.",
    "El importe de cobro o pago introducida no es válida."};

Entrada rechazaEntrada(const char* texto, Caja foco) { return Entrada{0, QString::fromUtf8(texto), foco}; }

// Stops at the first thing wrong, date before amount, and names the box to return to. The amount
// handed back is already rounded to cents.
Entrada compruebaFechaImporte(const Textos& t, const QString& fecha, const QString& importe) {
    if (fecha.isEmpty())
        return rechazaEntrada(t.fechaVacia, Caja::Fecha);
    if (!vb::FechaTecleada(fecha))
        return rechazaEntrada(t.fechaMala, Caja::Fecha);
    if (importe.isEmpty())
        return rechazaEntrada(t.importeVacio, Caja::Importe);
    // The sign first, on the number the text begins with; then the whole
    // text through the one reading of typed amounts ("12,50" is 12.50; a
    // number beyond what a column keeps exactly is refused).
    if (!(vb::ValTecleado(importe) > 0))
        return rechazaEntrada(t.importeCero, Caja::Importe);
    const std::optional<double> v = vb::LeeTecleado(importe, std::nullopt);
    if (!v)
        return rechazaEntrada(t.importeMalo, Caja::Importe);
    if (!(aCentimos(*v) > 0))  // 0.001 would be shown and kept as 0.00
        return rechazaEntrada(t.importeCero, Caja::Importe);
    return Entrada{aCentimos(*v), QString(), Caja::Ninguna};
}

// `otraDelDia`: a No to the replace adds the entry after the rows of that
// day instead of dropping it.
template <typename T>
bool colocaEn(Lista<T>& l, const T& nueva, const PreguntaReemplazo& reemplazar, bool otraDelDia) {
    // Works on a copy: a No to the question returns with the list and its chosen row untouched.
    QList<T> filas = l.filas;
    // The row being edited goes out before the search, so changing only its amount does not ask to
    // replace itself.
    if (l.editada >= 0 && l.editada < filas.size())
        filas.removeAt(l.editada);
    QStringList fechas;
    for (const T& f : std::as_const(filas))
        fechas.append(f.fecha);
    // The place found is an index in the shortened list, not in the one the grid shows.
    const Sitio s = sitio(fechas, nueva.fecha);
    if (s.mismoDia) {
        if (reemplazar()) {
            filas[s.fila] = nueva;
        } else if (otraDelDia) {
            const QString dia = claveFecha(nueva.fecha);
            // Steps past the rows of that day: with days 1, 5, 5, 9 and a new 5, it starts at row
            // 1 and inserts at 3, before the 9.
            qsizetype i = s.fila;
            while (i < filas.size() && claveFecha(filas.at(i).fecha) == dia)
                ++i;
            filas.insert(i, nueva);
        } else {
            return false;
        }
    } else {
        filas.insert(s.fila, nueva);
    }
    l.filas = filas;
    l.editada = -1;
    return true;
}

template <typename T>
void borraDe(Lista<T>& l, int fila) {
    if (fila < 0 || fila >= l.filas.size())
        return;
    l.filas.removeAt(fila);
    // Rows after the deleted one move up, so the choice follows its row: with row 3 chosen,
    // deleting row 1 leaves 2 chosen.
    if (l.editada == fila)
        l.editada = -1;
    else if (l.editada > fila)
        --l.editada;
}

}  // namespace

Entrada compruebaVencimiento(const QString& fecha, const QString& importe) {
    return compruebaFechaImporte(kTextosVencimiento, fecha, importe);
}

Entrada compruebaCobro(const QString& fecha, const QString& banco, const QString& importe) {
    Entrada e = compruebaFechaImporte(kTextosCobro, fecha, importe);
    // The bank is looked at only when date and amount are good, so their messages come first.
    if (e && banco.trimmed().isEmpty())
        return rechazaEntrada("Ha de elegir la caja o banco del cobro o pago.", Caja::Banco);
    return e;
}

int bancoEnLista(const QStringList& bancos, const QString& banco) {
    // Both sides are folded before comparing; the result is the place of the first match in the
    // list as given.
    const QString buscado = db::pliega(banco);
    for (int i = 0; i < bancos.size(); ++i)
        if (db::pliega(bancos.at(i)) == buscado)
            return i;
    return -1;
}

QString avisoBancoDesconocido(const QString& banco) {
    return QStringLiteral("La caja o banco de este cobro o pago («%1») no está en la lista de bancos. "
                          "Elija en cuál se hizo antes de colocarlo.")
        .arg(banco);
}

// Needs the rows in date order, as it stops at the first that is not earlier. Among 01/03 and
// 10/03 of one year, 05/03 gives row 1 and not the same day. With several rows of a day, the first
// is given.
Sitio sitio(const QStringList& fechas, const QString& fecha) {
    const QString clave = claveFecha(fecha);
    for (int i = 0; i < fechas.size(); ++i) {
        const QString c = claveFecha(fechas.at(i));
        if (c == clave)
            return Sitio{i, true};
        if (c > clave)
            return Sitio{i, false};
    }
    return Sitio{int(fechas.size()), false};
}

bool coloca(Lista<documentos::Vencimiento>& l, const documentos::Vencimiento& nueva,
            const PreguntaReemplazo& reemplazar) {
    return colocaEn(l, nueva, reemplazar, false);
}
bool coloca(Lista<documentos::Cobro>& l, const documentos::Cobro& nueva, const PreguntaReemplazo& reemplazar) {
    return colocaEn(l, nueva, reemplazar, true);
}
void borra(Lista<documentos::Vencimiento>& l, int fila) { borraDe(l, fila); }
void borra(Lista<documentos::Cobro>& l, int fila) { borraDe(l, fila); }

// Each amount is rounded before adding, so the sums match the figures shown in the rows, and again
// afterwards to drop binary remainders. A maturity of today is not counted as overdue.
Totales totales(const documentos::Calendario& c, double totalDocumento, const QDate& hoy) {
    Totales t;
    const QString dia = hoy.toString(QStringLiteral("yyyyMMdd"));
    for (const documentos::Vencimiento& v : c.vencimientos) {
        t.vencimientos += aCentimos(v.importe);
        if (claveFecha(v.fecha) < dia)
            t.vencidos += aCentimos(v.importe);
    }
    for (const documentos::Cobro& k : c.cobros)
        t.cobrado += aCentimos(k.importe);
    t.vencimientos = aCentimos(t.vencimientos);
    t.vencidos = aCentimos(t.vencidos);
    t.cobrado = aCentimos(t.cobrado);
    t.pendiente = aCentimos(totalDocumento - t.cobrado);
    // With 100 overdue and 150 collected this is -50, shown as 50 under the other caption; the
    // flag tells which, since the figure is never negative.
    const double hoyDebe = aCentimos(t.vencidos - t.cobrado);
    t.entregasACuenta = hoyDebe < 0;
    t.pendienteHoy = t.entregasACuenta ? -hoyDebe : hoyDebe;
    t.propuesto = aCentimos(t.pendiente - t.vencimientos);
    return t;
}

std::optional<bool> cobradoTrasPagos(const documentos::Calendario& c, double totalDocumento) {
    if (c.vencimientos.isEmpty() && c.cobros.isEmpty())
        return std::nullopt;
    double cobrado = 0;
    for (const documentos::Cobro& k : c.cobros)
        cobrado += aCentimos(k.importe);
    // Paying more than the total also counts as covered. With maturities but no collections the
    // sum is 0, so a document with a positive total is not paid.
    return aCentimos(totalDocumento) <= aCentimos(cobrado);
}

}  // namespace deudas
