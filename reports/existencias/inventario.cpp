/*
 * Turns the filters into one SELECT over Arts, reads it once and adds up units and value as the
 * rows pass, keeping them as numbers. The texts for grid and print are made later from each row
 * and the decimals stored in the result. The SQL carries only fixed column names, while what the
 * user typed travels as bound values.
 */
#include "reports/existencias/inventario.h"

#include "core/basico/estado.h"
#include "core/datos/bases.h"
#include "masters/comun/monedas.h"
#include "platform/db/texto_es.h"
#include "platform/vb/formato.h"
#include "platform/vb/numeros.h"

namespace inventario {

namespace {

bool monedaUno(const QString& moneda) { return Basico::esMoneda1(moneda); }

// "Col LIKE ?" with the text taken literally between "%".
void anadeContiene(QStringList& condiciones, db::Parametros& valores, const char* columna, const QString& texto) {
    // Adding no condition matters: LIKE '%%' is not true for Null, so it would drop the articles
    // whose column is Null.
    if (texto.isEmpty())
        return;
    condiciones << QLatin1String(columna) + QStringLiteral(" LIKE ?") + db::kEscapeLike;
    valores << u'%' + db::literalLike(texto) + u'%';
}

}  // namespace

// The result is joined into the SQL as it is, since a bound value cannot name a column to sort by.
QString textoOrden(Orden orden, const QString& monedaTrabajo) {
    const QString pvp = monedaUno(monedaTrabajo) ? QStringLiteral("PVPMon1") : QStringLiteral("PVPMon2");
    switch (orden) {
    case Orden::Codigos: return QStringLiteral("CBarras");
    case Orden::Conceptos: return QStringLiteral("Concepto");
    case Orden::Existencias: return QStringLiteral("Existencias Desc");
    case Orden::Precio: return pvp + QStringLiteral(" Desc");
    case Orden::ValorTotal: return pvp + QStringLiteral("*Existencias Desc");
    }
    return QStringLiteral("CBarras");
}

// Each condition is added together with its value, so the ? marks and the values keep the same
// order: concept "tor" and code "123" give a LIKE bound to %tor%, then CBarras = ? bound to 123.
Consulta consulta(const Filtros& f, Orden orden, const QString& monedaTrabajo) {
    Consulta c;
    QStringList condiciones;
    anadeContiene(condiciones, c.valores, "Concepto", f.concepto);
    if (!f.codigo.isEmpty()) {
        condiciones << QStringLiteral("CBarras = ?");
        c.valores << f.codigo;
    }
    anadeContiene(condiciones, c.valores, "Marca", f.marca);
    anadeContiene(condiciones, c.valores, "Familia", f.familia);
    anadeContiene(condiciones, c.valores, "Proveedor", f.proveedor);
    // calcula reads these columns by position (0 code, 1 concept, 2 cost, 3 stock), so a change of
    // order here must be made there too.
    c.sql = QStringLiteral("SELECT CBarras, Concepto, ") +
            (monedaUno(monedaTrabajo) ? QStringLiteral("PUCMon1") : QStringLiteral("PUCMon2")) +
            QStringLiteral(" AS Coste, Existencias FROM Arts");
    if (!condiciones.isEmpty())
        c.sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    c.sql += QStringLiteral(" ORDER BY ") + textoOrden(orden, monedaTrabajo);
    return c;
}

QString Resultado::textoExistencias(const Fila& f) {
    if (!f.existencias)
        return {};
    return *f.existencias > 0 ? vb::CStrPunto(*f.existencias) : QStringLiteral("0");
}

QString Resultado::textoCoste(const Fila& f) const { return f.coste ? monedas::formatea(*f.coste, decimales) : QString(); }

QString Resultado::textoValor(const Fila& f) const { return monedas::formatea(f.valor, decimales); }

// The code and concept cells are views into f, so f must outlive the Celdas made from it.
Resultado::Celdas Resultado::celdas(const Fila& f) const {
    return {f.codigo, f.concepto, textoExistencias(f), textoCoste(f), textoValor(f)};
}

QStringList Resultado::Celdas::textos() const {
    QStringList r;
    for (const QAnyStringView v : vistas())
        r << v.toString();
    return r;
}

QString Resultado::textoUnidades() const { return vb::CStrPunto(unidades); }

QString Resultado::textoTotal() const { return monedas::Formato_Moneda_Final(Basico::Moneda_Trabajo, total); }

Resultado calcula(db::Base& ventas, const Filtros& filtros, Orden orden, bool todos) {
    Resultado r;
    // Read once, so that the decimals, the cost column and the sort price belong to the same
    // currency.
    const QString moneda = Basico::Moneda_Trabajo;
    r.decimales = monedas::vigentes().decimalesArticulo(moneda);
    const Consulta c = consulta(filtros, orden, moneda);
    const bool ok = ventas.paraCada(c.sql, c.valores, [&](const db::Cursor& k) {
        const bool sinExistencias = k.esNulo(3);
        const double existencias = sinExistencias ? 0 : k.real(3);
        if (!todos && !(existencias > 0))
            return;
        Fila f;
        // Kept as stored: the grid takes UTF-8 as it is.
        f.codigo = k.utf8(0).toByteArray();
        f.concepto = k.utf8(1).toByteArray();
        if (!sinExistencias)
            f.existencias = existencias;
        const double stock = existencias > 0 ? existencias : 0;
        r.unidades += stock;
        // The value uses the cost as shown, rounded to the article decimals.
        if (!k.esNulo(2))
            f.coste = k.real(2);
        // With 2 decimals, a cost of 1.236 and a stock of 3 give 1.24 * 3 = 3.72, not 3.708, so
        // the row agrees with its printed cost. Negative stock adds nothing to the totals.
        f.valor = (f.coste ? vb::ValorDeFormato(*f.coste, r.decimales) : 0.0) * stock;
        r.total += f.valor;
        r.filas << std::move(f);
    });
    if (!ok) {
        // Rows and totals gathered before the failure are discarded, so a partial sum is never
        // returned.
        r = Resultado{};
        r.resultado = db::Resultado::de(ventas, QStringLiteral("No se pudo calcular el inventario"));
    }
    return r;
}

Resultado calcula(const Filtros& filtros, Orden orden, bool todos) {
    db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!v.estaAbierta()) {
        Resultado r;
        r.resultado = db::Resultado::de(v, QStringLiteral("No se pudo abrir Ventas.mdb"));
        return r;
    }
    return calcula(v, filtros, orden, todos);
}

}  // namespace inventario
