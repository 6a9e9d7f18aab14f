/*
 * Reads a number range of one year's receipts into memory and prints them as a single job, three
 * to a page. The read finishes before the printer is touched, so a failed read or an empty range
 * returns with no page begun. Drawing then walks the list in number order, changing page after
 * every third receipt, and the outcome of ending the job decides whether the count of printed
 * receipts stands.
 */
#include "money/recibos/serie_recibos.h"

#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "money/recibos/ajustes_recibos.h"
#include "platform/db/base.h"
#include "platform/db/valores.h"
#include "platform/printer/impresora_actual.h"

#include <QHash>

namespace recibos {

// MAX over an empty table gives Null, and a failed query an invalid value; toLongLong turns both
// into 0.
qint64 mayorNumero(int ano) {
    const QString fichero = Basico::nombreBaseAno(ano);
    if (!Basico::existeEnDatos(fichero))
        return 0;
    db::Base b = Basico::abreBase(fichero);
    return b.consultaValor(QStringLiteral("SELECT MAX(Numero) FROM Recibos")).toLongLong();
}

// Both ends of the range are included. A reversed range such as 9 to 5 matches no row and comes
// back as a successful read with an empty list.
Lectura lee(int ano, qint64 desde, qint64 hasta) {
    Lectura l;
    const QString fichero = Basico::nombreBaseAno(ano);
    if (!Basico::existeEnDatos(fichero)) {
        l.resultado = db::Resultado::fallo(QStringLiteral("No existe la base de datos del año %1.").arg(ano));
        return l;
    }
    db::Base b = Basico::abreBase(fichero);
    // The first row of each number, as every reader of a receipt takes it.
    const bool ok = b.estaAbierta() &&
                    b.paraCada(QStringLiteral("SELECT Numero, Localidad, Importe, Vencimiento, Expedicion, Concepto, "
                                              "Cuenta, Pagador FROM Recibos WHERE rowid IN (SELECT MIN(rowid) FROM "
                                              "Recibos WHERE Numero BETWEEN ? AND ? GROUP BY Numero) ORDER BY Numero"),
                               {desde, hasta}, [&l](const db::Cursor& c) {
                                   Recibo r;
                                   r.Numero = c.entero(0);
                                   if (!c.esNulo(1))
                                       r.Localidad = c.texto(1);
                                   r.Importe = c.real(2);
                                   // A date that does not convert leaves the field empty, the same
                                   // as Null, and the receipt is still listed.
                                   if (const QDateTime d = db::fechaDe(c.valor(3)); d.isValid())
                                       r.Vencimiento = d.date();
                                   if (const QDateTime d = db::fechaDe(c.valor(4)); d.isValid())
                                       r.Expedicion = d.date();
                                   r.Concepto = c.texto(5);
                                   if (!c.esNulo(6))
                                       r.Cuenta = c.texto(6);
                                   if (!c.esNulo(7))
                                       r.Pagador = c.texto(7);
                                   l.recibos.append(r);
                               });
    // Rows appended before a failure stay in the list, so a caller must look at resultado first.
    if (!ok)
        l.resultado = db::Resultado::de(b, QStringLiteral("No se pudieron leer los recibos del año %1").arg(ano));
    return l;
}

Serie imprimeSerie(int ano, qint64 desde, qint64 hasta) {
    Serie s;
    const Lectura l = lee(ano, desde, hasta);
    if (!l.resultado) {
        s.resultado = l.resultado;
        return s;
    }
    if (l.recibos.isEmpty()) {
        s.resultado = db::Resultado::fallo(
            QStringLiteral("No hay ningún recibo del %1 al %2 en el año %3: no se ha impreso nada.").arg(desde).arg(hasta).arg(ano));
        return s;
    }
    impresion::Impresora& imp = impresion::impresora();
    // Set before ScaleHeight is read, because the margin taken from it is in twips.
    imp.setScaleMode(impresion::Escala::Twips);
    const double L = imp.ScaleHeight() - 2 * kMargenRecibo;
    const QStringList expedidor = Ajustes::carga().expedidor;
    QHash<QString, BloquePagador> pagadores;  // one lookup per payer of the run
    for (int i = 0; i < l.recibos.size(); ++i) {
        // With 7 receipts the page changes before indexes 3 and 6; index 0 is left out so that the
        // job does not open with a blank page.
        if (i > 0 && i % 3 == 0)
            imp.NewPage();
        const Valores v = valoresDe(l.recibos.at(i));
        // Looked up afresh for each receipt, since an insertion may rehash the table and
        // invalidate older iterators.
        auto p = pagadores.find(v.Pagador);
        if (p == pagadores.end())
            p = pagadores.insert(v.Pagador, bloquePagador(v.Pagador));
        double posicion = posicionEnPagina(i % 3, L);
        Dibuja_Recibo(posicion, v, *p, expedidor);
        ++s.impresos;
    }
    const impresion::FinImpresion fin = imp.EndDoc();
    if (!fin) {
        // The loop counted receipts as they were drawn, and none of them counts if the job fails.
        s.impresos = 0;
        s.cancelado = fin.cancelado;
        s.resultado = db::Resultado::fallo(impresion::avisoNoImpreso(QStringLiteral("la serie de recibos"), fin.motivo));
        return s;
    }
    // Rounds up: 6 receipts give 8 / 3 = 2 pages, 7 give 9 / 3 = 3.
    s.paginas = (s.impresos + 2) / 3;
    return s;
}

}  // namespace recibos
