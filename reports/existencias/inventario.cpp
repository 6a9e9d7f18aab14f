#include "reports/existencias/inventario.h"

#include "core/basico/estado.h"
#include "core/datos/bases.h"
#include "masters/comun/monedas.h"
#include "platform/db/texto_es.h"
#include "platform/files/ficheros.h"
#include "platform/vb/numeros.h"

namespace inventario {

namespace {

bool monedaUno(const QString& moneda) { return moneda == QLatin1String("1"); }

// "Col LIKE ?" with the text taken literally between "%".
void anadeContiene(QStringList& condiciones, db::Parametros& valores, const char* columna, const QString& texto) {
    if (texto.isEmpty())
        return;
    condiciones << QLatin1String(columna) + QStringLiteral(" LIKE ?") + db::kEscapeLike;
    valores << u'%' + db::literalLike(texto) + u'%';
}

}  // namespace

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
    c.sql = QStringLiteral("SELECT CBarras, Concepto, ") +
            (monedaUno(monedaTrabajo) ? QStringLiteral("PUCMon1") : QStringLiteral("PUCMon2")) +
            QStringLiteral(" AS Coste, Existencias FROM Arts");
    if (!condiciones.isEmpty())
        c.sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    c.sql += QStringLiteral(" ORDER BY ") + textoOrden(orden, monedaTrabajo);
    return c;
}

QString Resultado::textoUnidades() const { return vb::CStrPunto(unidades); }

QString Resultado::textoTotal() const { return monedas::Formato_Moneda_Final(Basico::Moneda_Trabajo, total); }

Resultado calcula(db::Base& ventas, const Filtros& filtros, Orden orden, bool todos) {
    // The currency file is read once for the whole list, not per amount.
    const ficheros::Ronda ronda;
    Resultado r;
    const QString moneda = Basico::Moneda_Trabajo;
    const Consulta c = consulta(filtros, orden, moneda);
    const bool ok = ventas.paraCada(c.sql, c.valores, [&](const db::Cursor& k) {
        const bool sinExistencias = k.esNulo(3);
        const double existencias = sinExistencias ? 0 : k.real(3);
        if (!todos && !(existencias > 0))
            return;
        Fila f;
        f.codigo = k.texto(0);
        f.concepto = k.texto(1);
        double stock = 0;
        if (!sinExistencias) {
            if (existencias > 0) {
                f.existencias = vb::CStrPunto(existencias);
                stock = existencias;
            } else {
                f.existencias = QStringLiteral("0");
            }
        }
        r.unidades += stock;
        // The value uses the cost as shown, rounded to the article decimals.
        double coste = 0;
        if (!k.esNulo(2)) {
            f.coste = monedas::Formato_Moneda_Articulo(moneda, k.real(2));
            coste = vb::Val(f.coste);  // the format writes a point
        }
        const double valor = coste * stock;
        f.total = monedas::Formato_Moneda_Articulo(moneda, valor);
        r.total += valor;
        r.filas << f;
    });
    if (!ok) {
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
