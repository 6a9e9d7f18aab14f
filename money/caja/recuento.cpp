/*
 * Builds the SQL that reads the money entries of one source over a span of days, one statement per
 * year file, and decides whether an entry belongs to a given bank. lecturas picks the year files
 * with enAno and hands each to documentos or porBanco, which return the text with its parameters
 * in placeholder order; the caller runs it. The statements do not filter by bank: each row's Pago
 * goes through esDelBanco afterwards, so one reading can serve several banks.
 */
#include "money/caja/recuento.h"

#include "core/basico/estado.h"
#include "money/caja/vencimientos_documento.h"
#include "platform/db/texto_es.h"

namespace recuento {

namespace {

// Document headers compare Fecha as dashed text, so 20240315 becomes 2024-03-15, while porBanco
// binds the plain form. Mixing the two would make the text comparison select the wrong days.
QString iso(const QString& dia) {
    return dia.left(4) + u'-' + dia.mid(4, 2) + u'-' + dia.mid(6, 2);
}

// The header table and the kind under which its schedule is kept.
struct Cabecera {
    const char* tabla;
    const char* codigo;
};
Cabecera cabecera(Origen o) {
    switch (o) {
    case Origen::Factura:
        return {"GralFact", "Fact"};
    case Origen::Albaran:
        return {"GralAlb", "Alb"};
    default:
        return {"GralTicket", "Ticket"};
    }
}

Lectura documentos(const Basico::AnosConexion::Sitio& s, Origen o, const QString& FIni, const QString& FFin,
                   Forma forma) {
    const Cabecera c = cabecera(o);
    Lectura l;
    // The dates are bound first because their placeholders precede the added conditions in the
    // WHERE; the kind then follows twice, once for each schedule test.
    l.parametros = {iso(FIni), iso(FFin)};
    QString condicion;
    // Without ifnull, a Null Envio would make the comparison Null and drop the note.
    if (o == Origen::Albaran)
        condicion += QStringLiteral(" AND substr(ifnull(g.Envio, ''), 1, 4) <> 'Fact' COLLATE BINARY");
    if (o != Origen::Ticket) {
        // Paid, and no schedule: a document with one counts through its
        // collections.
        condicion += QStringLiteral(" AND substr(g.Pago, 1, 1) = '1' AND NOT ") +
                     deudas::condicionCalendario(s.tabla(QStringLiteral("Vencimientos")), QStringLiteral("g")) +
                     QStringLiteral(" AND NOT ") +
                     deudas::condicionCalendario(s.tabla(QStringLiteral("Cobros")), QStringLiteral("g"));
        const QString codigo = QString::fromLatin1(c.codigo);
        l.parametros += db::Parametros{codigo, codigo};
    }
    const QString total = QStringLiteral("g.") + Basico::columnaDeTrabajo(QStringLiteral("TotalMon"));
    const QString desde = QStringLiteral(" FROM ") + s.tabla(QString::fromLatin1(c.tabla)) +
                          QStringLiteral(" g WHERE g.Fecha >= ? AND g.Fecha < ?") + condicion;
    l.sql = forma == Forma::Filas
                ? QStringLiteral("SELECT g.Numero, g.Cliente, g.Pago AS Pago, ") + total + QStringLiteral(" AS Importe") +
                      desde + QStringLiteral(" ORDER BY g.Fecha, g.rowid")
                : QStringLiteral("SELECT g.Pago AS Pago, SUM(") + total + QStringLiteral(") AS Importe") + desde +
                      QStringLiteral(" GROUP BY g.Pago");
    return l;
}

Lectura porBanco(const Basico::AnosConexion::Sitio& s, Origen o, const QString& FIni, const QString& FFin,
                 Forma forma) {
    const bool cobro = o == Origen::Cobro;
    QString importe, columnas;
    if (cobro) {
        importe = QStringLiteral("CASE WHEN Corrector = -1 THEN -Importe ELSE Importe END");
        columnas = QStringLiteral("ID, Corrector, Nombre_Form, Serie, ");
    } else {
        // An Entrada of 2 or Null with Cantidad 30 gives 30 in the rows and 0 in the sums; an
        // Entrada of 1 gives -30 in both.
        importe = forma == Forma::Filas ? QStringLiteral("CASE WHEN Entrada = 1 THEN -Cantidad ELSE Cantidad END")
                                        : QStringLiteral("CASE Entrada WHEN 0 THEN Cantidad WHEN 1 THEN -Cantidad ELSE 0 END");
        columnas = QStringLiteral("Numero, Concepto, Entrada, ");
    }
    const QString desde = QStringLiteral(" FROM ") + s.tabla(QString::fromLatin1(cobro ? "Cobros" : "Movimientos")) +
                          QStringLiteral(" WHERE Fecha >= ? AND Fecha < ?");
    Lectura l;
    l.parametros = {FIni, FFin};
    l.sql = forma == Forma::Filas
                ? QStringLiteral("SELECT ") + columnas + QStringLiteral("Banco AS Pago, ") + importe +
                      QStringLiteral(" AS Importe") + desde + QStringLiteral(" ORDER BY rowid")
                : QStringLiteral("SELECT Banco AS Pago, SUM(") + importe + QStringLiteral(") AS Importe") + desde +
                      QStringLiteral(" GROUP BY Banco");
    return l;
}

}  // namespace

// Collections have no lower bound: for a span within 2024, the 2022 file is read for Cobro but not
// for Factura.
bool enAno(Origen o, int ano, int primero, int ultimo) {
    return ano <= ultimo && (o == Origen::Cobro || ano >= primero);
}

QList<Lectura> lecturas(Basico::AnosConexion& anos, Origen o, const QString& FIni, const QString& FFin, Forma forma) {
    QList<Lectura> r;
    const int primero = FIni.left(4).toInt();
    // FFin is excluded, yet its year still counts: a span from 20241231 to 20250101 also visits
    // the 2025 file, where the date condition keeps out entries of 2025.
    const int ultimo = FFin.left(4).toInt();
    for (int ano : anos.anos()) {
        if (!enAno(o, ano, primero, ultimo))
            continue;
        const auto s = anos.ano(ano);
        if (!s)
            continue;
        Lectura l = esDocumento(o) ? documentos(*s, o, FIni, FFin, forma) : porBanco(*s, o, FIni, FFin, forma);
        l.ano = ano;
        l.sitio = *s;
        r.append(l);
    }
    return r;
}

bool esDelBanco(const QList<formasPago::FormaPago>& metodos, Origen o, const QString& pago, const QString& Banco) {
    if (!esDocumento(o))
        return db::pliega(pago) == db::pliega(Banco);
    // A ticket text of at most one character goes to Caja without the lookup. A document whose
    // text yields no bank counts for none, even when Banco is empty, whereas a collection or
    // movement with a blank bank does match an empty Banco.
    const QString banco = o == Origen::Ticket && pago.size() <= 1 ? QStringLiteral("Caja")
                                                                   : formasPago::Devuelve_Banco(metodos, pago);
    return !banco.isEmpty() && db::pliega(banco) == db::pliega(Banco);
}

}  // namespace recuento
