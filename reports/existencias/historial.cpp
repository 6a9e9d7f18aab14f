/*
 * Walks the years of the period, runs one query per year on the given connection and thins the
 * rows as they are read, keeping a line only where the amount changes. AnosLectura has to prepare
 * a year before its tables are looked for and queried. A failure in one year drops the rows of the
 * earlier ones, so the caller gets the whole period or an error.
 */
#include "reports/existencias/historial.h"

#include "core/basico/estado.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "documents/documento/tablas_documento.h"
#include "platform/db/valores.h"
#include "platform/vb/fechas.h"
#include "reports/existencias/anos_lectura.h"

#include <optional>

namespace existencias::historial {

namespace {

using documentos::Tipo;

// A direction other than -1 counts as sales.
Tipo tipoDe(int direccion, Documento documento) {
    if (direccion == -1)
        return documento == Documento::Factura ? Tipo::Compras : Tipo::ACompra;
    return documento == Documento::Factura ? Tipo::Fact : Tipo::Alb;
}

}  // namespace

QDate inicio(const QString& texto) {
    const QDate d = vb::CDateDia(texto);
    return d.isValid() ? d : QDate(Basico::Primer_Ano(), 1, 1);
}

// A start after today with an end that is no date gives a reversed period, for which calcula
// returns no rows.
QDate fin(const QString& texto) {
    const QDate d = vb::CDateDia(texto);
    return d.isValid() ? d : Basico::hoy();
}

Resultado calcula(db::Base& ventas, int direccion, Documento documento, const QString& concepto,
                  const QString& nombre, const QDate& desde, const QDate& hasta) {
    Resultado r;
    if (!desde.isValid() || !hasta.isValid() || desde > hasta)
        return r;
    const Tipo tipo = tipoDe(direccion, documento);
    const QString total = Basico::columnaDeTrabajo(QStringLiteral("TotalMon"));
    existencias::AnosLectura anos(ventas);
    for (int ano = desde.year(); ano <= hasta.year(); ++ano) {
        if (!anos.existe(ano))
            continue;
        if (!anos.prepara(ano)) {
            r = Resultado{};
            r.resultado = anos.resultado();
            return r;
        }
        if (!existencias::tieneTablas(ventas, ano, tipo))
            continue;
        // From 15/11/2022 to 10/02/2024 the years cover 15/11 to 31/12, all of 2023, and 1/1 to
        // 10/2.
        const QDate primero = std::max(desde, QDate(ano, 1, 1));
        const QDate ultimo = std::min(hasta, QDate(ano, 12, 31));
        db::Parametros p;
        QString sql = QStringLiteral("SELECT d.Numero, d.") + total + QStringLiteral(", g.Fecha, g.Cliente") +
                      existencias::lineasDelArticulo(ano, tipo, concepto, primero, ultimo, p);
        // The name's ? stands last in the text, so its value is bound after those of
        // lineasDelArticulo.
        if (!nombre.isEmpty()) {
            sql += QStringLiteral(" AND g.Cliente = ?");
            p << nombre;
        }
        sql += QStringLiteral(" ORDER BY d.rowid DESC");
        std::optional<QString> anterior;  // the amount of the last row listed in this year
        const bool ok = ventas.paraCada(sql, p, [&](const db::Cursor& k) {
            const bool nulo = k.esNulo(1);
            const QString importe = nulo ? QString() : k.texto(1);
            // Amounts are compared as text: 5, 5, Null, 5, 7 in reading order lists 5 and 7, as
            // the Null does not break the run. The first line read in a year is listed even when
            // Null, with an empty amount.
            if (anterior && (nulo || importe == *anterior))
                return;
            anterior = importe;
            Fila f;
            f.numero = k.entero(0);
            f.importe = importe;
            f.fecha = db::diaDe(k.valor(2));
            f.cliente = k.texto(3);
            r.filas.append(f);
        });
        if (!ok) {
            r = Resultado{};
            r.resultado = db::Resultado::de(
                ventas, QStringLiteral("No se pudo leer el historial de %1").arg(Basico::nombreBaseAno(ano)));
            return r;
        }
    }
    return r;
}

Resultado calcula(int direccion, Documento documento, const QString& concepto, const QString& nombre,
                  const QDate& desde, const QDate& hasta) {
    db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!v.estaAbierta()) {
        Resultado r;
        r.resultado = db::Resultado::de(v, QStringLiteral("No se pudo abrir Ventas.mdb"));
        return r;
    }
    return calcula(v, direccion, documento, concepto, nombre, desde, hasta);
}

}  // namespace existencias::historial
