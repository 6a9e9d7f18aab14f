/*
 * Computes bank balances, net movements and commissions from grouped sums of the year files. Reads
 * pass through lee, which keeps the first failure and lets the calculation go on with empty rows,
 * so an amount can be relied on only while resultado is ok. movido reads a span once for all
 * banks, and suma and Suma_Comisiones pick their share from it. Saldo_Inicial starts from a stored
 * balance, adds the span since, and inserts a new Saldo row that lasts only if confirma is called
 * at the end.
 */
#include "money/caja/saldos.h"

#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "platform/db/base.h"
#include "platform/db/texto_es.h"

#include <QDate>

namespace saldos {

// Works through the calendar, so 20240228 gives 20240229 and 20241231 gives 20250101. An invalid
// day comes back unchanged, which makes the one-day span empty and its sum 0.
QString diaSiguiente(const QString& dia) {
    const QDate d = QDate::fromString(dia, QStringLiteral("yyyyMMdd"));
    return d.isValid() ? d.addDays(1).toString(QStringLiteral("yyyyMMdd")) : dia;
}

// Scans the original text only, so a question mark inside a value is not taken for a placeholder.
// Quotes in strings are doubled, and placeholders beyond the last value stay as they are. The
// result is for reading; execution binds the values.
QString conValores(const QString& sql, const db::Parametros& p) {
    QString r;
    qsizetype i = 0;
    for (const QChar c : sql) {
        if (c != u'?' || i >= p.size()) {
            r += c;
            continue;
        }
        const QVariant& v = p.at(i++);
        if (!v.isValid())
            r += QStringLiteral("NULL");
        else if (v.typeId() == QMetaType::QString)
            r += u'\'' + v.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
        else
            r += db::valorParaBase(v).toString();
    }
    return r;
}

// m_anos takes the connection of m_u, so m_u must stay declared before it in the class.
Calculo::Calculo() : m_anos(m_u.base()) {
    bool ok = false;
    m_metodos = formasPago::lee(m_u.base(), &ok);
    if (m_u.activa() && !ok)
        m_fallo = db::Resultado::de(m_u.base(), QStringLiteral("No se pudieron leer las formas de pago"));
}

db::Resultado Calculo::resultado() const {
    if (!m_u.activa())
        return m_u.inicio();
    return m_fallo;
}

db::Resultado Calculo::confirma() {
    if (auto r = resultado(); !r)
        return r;  // the unit rolls back: no cache row of a wrong sum
    return m_u.confirma();
}

// The statement is noted before it runs, so a failing one is listed too. Later failures do not
// replace the first, which is usually the cause.
db::Filas Calculo::lee(db::Base& base, const QString& sql, const db::Parametros& p) {
    if (m_anota)
        m_sentencias.append(conValores(sql, p));
    db::Filas f = base.consulta(sql, p);
    if (!f.ok && m_fallo)
        m_fallo = db::Resultado::de(base, QStringLiteral("No se pudo calcular el saldo"));
    return f;
}

// The reference points into the hash, and inserting another span may move it: use it before asking
// for a different one. A span stays cached for the whole computation, even when a read failed;
// m_fallo then blocks confirma.
const Movido& Calculo::movido(const QString& FIni, const QString& FFin) {
    const QString clave = FIni + u'-' + FFin;
    if (const auto it = m_movidos.constFind(clave); it != m_movidos.constEnd())
        return *it;
    Movido m;
    for (const recuento::Origen o : recuento::kOrigenes)
        for (const recuento::Lectura& l : recuento::lecturas(m_anos, o, FIni, FFin, recuento::Forma::Sumas))
            for (const db::Fila& f : lee(*l.sitio.base, l.sql, l.parametros))
                m.sumas[size_t(o)].append({f.valor(0).toString(), f.valor(1).toDouble()});
    return *m_movidos.insert(clave, m);
}

double Calculo::suma(const Movido& m, const QString& Banco) const {
    double r = 0;
    for (const recuento::Origen o : recuento::kOrigenes)
        for (const auto& [pago, importe] : m.de(o))
            if (recuento::esDelBanco(m_metodos, o, pago, Banco))
                r += importe;
    return r;
}

double Calculo::Suma_Movimientos(const QString& FIni, const QString& FFin, const QString& Banco) {
    return suma(movido(FIni, FFin), Banco);
}

double Calculo::Suma_Movimientos_Dia(const QString& FDia, const QString& Banco) {
    return Suma_Movimientos(FDia, diaSiguiente(FDia), Banco);
}

// With 100 stored for 20240301 and a net 30 from that day up to 20240305, the balance at 20240305
// is 130 and a row with 130 is added. The starting day is included in the sum because a stored
// balance is the money before that day's entries.
double Calculo::Saldo_Inicial(const QString& Fecha, const QString& Banco) {
    const int ano = Fecha.left(4).toInt();
    QString inicio;
    double saldo = 0;
    const QList<int>& anos = m_anos.anos();
    // Goes from the newest year file back and stops at the first row found. A failed read looks
    // like a missing row here, but the resultado check before the insert keeps the wrong balance
    // out of Saldo.
    for (auto it = anos.crbegin(); it != anos.crend() && inicio.isEmpty(); ++it) {
        if (*it > ano)
            continue;
        const auto s = m_anos.ano(*it);
        if (!s)
            continue;
        const db::Filas f = lee(*s->base,
                                QStringLiteral("SELECT Fecha, Saldo FROM ") + s->tabla(QStringLiteral("Saldo")) +
                                    QStringLiteral(" WHERE Banco = ? AND Fecha <= ? ORDER BY Fecha DESC LIMIT 1"),
                                {Banco, Fecha});
        if (!f.isEmpty()) {
            inicio = f.first().texto(QStringLiteral("Fecha"));
            saldo = f.first().real(QStringLiteral("Saldo"));
        }
    }
    if (inicio.isEmpty()) {
        // No cached row: the bank starts with nothing at the start of the
        // first year file.
        if (anos.isEmpty() || anos.first() > ano)
            return 0;
        inicio = QStringLiteral("%1").arg(anos.first(), 4, 10, QLatin1Char('0')) + QStringLiteral("0101");
    }
    // Returning here also avoids inserting a second row for the same day and bank.
    if (inicio == Fecha)
        return saldo;
    saldo += Suma_Movimientos(inicio, Fecha, Banco);
    if (const auto s = m_anos.ano(ano); s && resultado()) {
        const db::Parametros p = {Fecha, Basico::Redondea_Importe(saldo), Banco};
        const QString sql = QStringLiteral("INSERT INTO ") + s->tabla(QStringLiteral("Saldo")) +
                            QStringLiteral(" (Fecha, Saldo, Banco) VALUES (?, ?, ?)");
        if (m_anota)
            m_sentencias.append(conValores(sql, p));
        if (!s->base->ejecuta(sql, p))
            m_fallo = db::Resultado::de(*s->base, QStringLiteral("No se pudo guardar el saldo"));
    }
    return saldo;
}

// Invoices of 200 paid by a method with Comision 1.5 add 3. Only invoices are looked at, matched
// on the whole payment text, "1" followed by the method's name, case aside. The result is not
// rounded.
double Calculo::Suma_Comisiones(const QString& FDia, const QString& Banco) {
    const Movido& m = movido(FDia, diaSiguiente(FDia));
    const QString banco = db::pliega(Banco);
    double r = 0;
    for (const formasPago::FormaPago& f : std::as_const(m_metodos)) {
        if (f.Comision == 0 || f.Nombre.isEmpty() || db::pliega(f.Banco) != banco)
            continue;
        const QString pago = db::pliega(QStringLiteral("1") + f.Nombre);
        double total = 0;
        for (const auto& [texto, importe] : m.de(recuento::Origen::Factura))
            if (db::pliega(texto) == pago)
                total += importe;
        r += 0.01 * f.Comision * total;
    }
    return r;
}

}  // namespace saldos
