// Text numbers and their counter rows.

#include "documents/numeracion/numeros_texto.h"

#include "core/datos/reloj.h"
#include "platform/db/base.h"
#include "platform/db/transaccion.h"

namespace numerosTexto {

QString periodo(int modo, const QDate& hoy) {
    if (modo == 1)
        return hoy.toString(QStringLiteral("yyMM"));
    if (modo == 2)
        return hoy.toString(QStringLiteral("yyMMdd"));
    return QString();
}

namespace {

// Three digits is a minimum width: after the period "2405", 7 gives "2405007" and 1000 gives
// "24051000".
QString conContador(const QString& periodo, qlonglong valor) {
    return periodo + QStringLiteral("%1").arg(valor, 3, 10, QLatin1Char('0'));
}

}  // namespace

QString Devuelve_Numero_Texto(db::Base& ventas, const QString& contador, int modo) {
    const QString p = periodo(modo, Basico::hoy());
    const db::Filas f = ventas.consulta(
        QStringLiteral("SELECT Contador, Especial FROM Contadores WHERE Nombre_Form = ? ORDER BY rowid LIMIT 1"), {contador});
    if (!f.ok)
        return conContador(p, 1);
    if (f.isEmpty()) {
        // A failure here leaves the table as it was; the offer stands and
        // the save that follows reports its own failures.
        (void)ventas.ejecuta(QStringLiteral("INSERT INTO Contadores (Nombre_Form, Contador, Especial) VALUES (?, 0, ?)"),
                             {contador, p});
        return conContador(p, 1);
    }
    const db::Fila& fila = f.first();
    // Only a row stamped with the current period goes on counting: Contador 6 offers 7. A row of
    // another period goes back to 0 and offers 1.
    if (!fila.esNulo(QStringLiteral("Especial")) && fila.texto(QStringLiteral("Especial")) == p)
        return conContador(p, fila.entero(QStringLiteral("Contador")) + 1);
    (void)ventas.ejecuta(QStringLiteral("UPDATE Contadores SET Contador = 0, Especial = ? WHERE Nombre_Form = ?"),
                         {p, contador});
    return conContador(p, 1);
}

db::Resultado Actualiza_Contador_Texto(db::Base& ventas, const QString& contador, const QString& guardado, int modo) {
    db::Transaccion tr(ventas);
    if (!tr.activa())
        return tr.inicio();
    // Called inside the transaction for its effects too: it creates or resets the row, so the
    // UPDATE below works on a row of the current period.
    const QString siguiente = Devuelve_Numero_Texto(ventas, contador, modo);
    const QString p = periodo(modo, Basico::hoy());
    // There is no counter part to take, yet the commit keeps the row just created or reset.
    if (p.isEmpty() || guardado.size() <= p.size())
        return tr.commit();
    bool entero = false;
    // With the period "2405", the saved "2405012" leaves 12.
    const qlonglong parte = guardado.mid(p.size()).toLongLong(&entero);
    if (!entero)
        return tr.commit();
    // With "2405013" on offer, a saved "2405012" leaves the counter alone, while "2405020" sets it
    // to 20 and the next offer ends in 021.
    const bool subir = guardado.startsWith(p) ? parte >= siguiente.mid(p.size()).toLongLong() : guardado > siguiente;
    if (subir && !ventas.ejecuta(QStringLiteral("UPDATE Contadores SET Contador = ? WHERE Nombre_Form = ?"), {parte, contador}))
        return db::Resultado::de(ventas, QStringLiteral("No se pudo guardar el contador de números de texto"));
    return tr.commit();
}

}  // namespace numerosTexto
