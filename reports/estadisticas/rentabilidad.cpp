#include "reports/estadisticas/rentabilidad.h"

#include "core/basico/estado.h"
#include "core/datos/bases.h"
#include "masters/comun/monedas.h"
#include "platform/db/texto_es.h"
#include "platform/files/ficheros.h"
#include "platform/vb/numeros.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace estadisticas {

namespace {

bool monedaUno() { return Basico::Moneda_Trabajo == QLatin1String("1"); }

db::Resultado abreVentas(db::Base* v) {
    *v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!v->estaAbierta())
        return db::Resultado::de(*v, QStringLiteral("No se pudo abrir Ventas.mdb"));
    return db::Resultado::bien();
}

}  // namespace

// ---- Sales volume ----

QString sqlVolumen(const QString& tipo, bool base, bool pago) {
    const QString columna =
        base ? QStringLiteral("Importe") : (monedaUno() ? QStringLiteral("TotalMon1") : QStringLiteral("TotalMon2"));
    QString s = QStringLiteral("SELECT Cliente, SUM(") + columna + QStringLiteral(") FROM Gral") + tipo +
                QStringLiteral(" WHERE ") + sqlPeriodo(QStringLiteral("Fecha")) + QStringLiteral(" AND ") +
                sqlCuentaVenta(QStringLiteral("Envio"));
    if (pago)
        s += QStringLiteral(" AND (Pago = ? OR Pago = ? OR Pago = ?)");
    return s + QStringLiteral(" GROUP BY Cliente");
}

QString Volumen::textoTotal() const { return monedas::Formato_Moneda_Final(Basico::Moneda_Trabajo, total); }

Volumen volumen(const FiltrosVolumen& f) {
    const ficheros::Ronda ronda;  // the currency settings read once
    Volumen r;
    // The volume of each client name (folded as the names compare).
    QHash<QString, double> porNombre;
    static const QStringList kTipos = {QStringLiteral("Ticket"), QStringLiteral("Fact"), QStringLiteral("Alb"),
                                       QStringLiteral("Reps")};
    db::Parametros v = valoresPeriodo(f.periodo);
    if (!f.pago.isEmpty())
        v << f.pago << QStringLiteral("0") + f.pago << QStringLiteral("1") + f.pago;
    r.resultado = recorreAnos(f.periodo, [&](db::Base& base, int) {
        for (const QString& tipo : kTipos) {
            const bool ok = base.paraCada(sqlVolumen(tipo, f.base, !f.pago.isEmpty()), v, [&](const db::Cursor& c) {
                if (!c.esNulo(0) && !c.esNulo(1))
                    porNombre[db::pliega(c.texto(0))] += c.real(1);
            });
            if (!ok)
                return false;
        }
        return true;
    });
    if (!r.resultado)
        return r;
    db::Base ventas;
    if (db::Resultado a = abreVentas(&ventas); !a) {
        r.resultado = a;
        return r;
    }
    QSet<QString> contados;
    const QString sql = QStringLiteral("SELECT Codigo, Nombre FROM Clientes ORDER BY ") +
                        (f.orden == OrdenClientes::Nombre ? QStringLiteral("Nombre") : QStringLiteral("Codigo"));
    const bool ok = ventas.paraCada(sql, {}, [&](const db::Cursor& c) {
        if (c.esNulo(1))
            return;
        const QString clave = db::pliega(c.texto(1));
        const double importe = porNombre.value(clave);
        if (importe == 0)
            return;
        r.filas.append({c.texto(0), c.texto(1), importe,
                        monedas::Formato_Moneda_Final(Basico::Moneda_Trabajo, importe)});
        // Two clients of one name both show its documents; the total counts
        // them once.
        if (!contados.contains(clave)) {
            contados.insert(clave);
            r.total += importe;
        }
    });
    if (!ok) {
        r = Volumen{};
        r.resultado = db::Resultado::de(ventas, QStringLiteral("No se pudieron leer los clientes"));
    }
    return r;
}

// ---- Profitability ----

QString textoRenta(double valor) { return vb::CStrPunto(valor); }

namespace {

// The columns of sqlRenta past the line's and header's own.
constexpr int kCabecera = 8;   // g.rowid
constexpr int kCoste = 9;      // the article's cost, supplier
constexpr int kCliente = 11;   // the client's rowid, Dni, Población, Provincia
constexpr int kProveedor = 11; // the supplier's rowid, Cif, Población, Provincia

}  // namespace

QString sqlRenta(const QString& tipo, Parte parte, Agrupa agrupa) {
    const QString moneda = monedaUno() ? QStringLiteral("1") : QStringLiteral("2");
    QString columnas = QStringLiteral("g.Cliente, g.Provincia, g.Tecnico, g.Iva, g.RecEq, x.CBarras, x.Cantidad, "
                                      "x.TotalMon%1, g.rowid, a.PUCMon%1, a.Proveedor")
                           .arg(moneda);
    // Only the masters the period's documents name: the client of each
    // header (joined before the lines, so looked up once per header), the
    // article of each line and its supplier.
    QString cliente, proveedor;
    if (parte == Parte::Clientes) {
        columnas += QStringLiteral(", k.rowid, k.Dni, k.Población, k.Provincia");
        // Grouped by town, the client of that name in the document's province.
        const QString provincia = agrupa == Agrupa::Poblacion
                                      ? QStringLiteral("ifnull(Provincia, '') = ifnull(g.Provincia, '') COLLATE NOCASE")
                                      : QString();
        cliente = QStringLiteral(" LEFT JOIN ") + kVentas + QStringLiteral(".Clientes k ON k.rowid = ") +
                  sqlPrimero(QStringLiteral("Clientes"), QStringLiteral("Nombre"), QStringLiteral("g.Cliente"), provincia);
    }
    if (parte == Parte::Proveedores) {
        columnas += QStringLiteral(", p.rowid, p.Cif, p.Población, p.Provincia");
        proveedor = QStringLiteral(" LEFT JOIN ") + kVentas + QStringLiteral(".Proveedores p ON p.rowid = ") +
                    sqlPrimero(QStringLiteral("Proveedores"), QStringLiteral("Proveedor"), QStringLiteral("a.Proveedor"));
    }
    return QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM Gral") + tipo + QStringLiteral(" g") + cliente +
           QStringLiteral(" LEFT JOIN Det") + tipo +
           QStringLiteral(" x ON x.Numero = g.Numero AND ifnull(x.Serie, '') = ifnull(g.Serie, '') LEFT JOIN ") +
           kVentas + QStringLiteral(".Arts a ON a.rowid = ") +
           sqlPrimero(QStringLiteral("Arts"), QStringLiteral("CBarras"), QStringLiteral("x.CBarras")) + proveedor +
           QStringLiteral(" WHERE ") + sqlPeriodo(QStringLiteral("g.Fecha")) + QStringLiteral(" AND ") +
           sqlCuentaVenta(QStringLiteral("g.Envio"));
}

namespace {

struct Ficha {
    QString cif, poblacion, provincia;
};

Ficha fichaDe(const db::Cursor& c, int desde) { return {c.texto(desde + 1), c.texto(desde + 2), c.texto(desde + 3)}; }

// The rows, found by name as the names compare; "Varios" first.
class Filas {
public:
    Filas() { fila(kVarios, {}); }
    // The position of the row of that name, added when missing.
    int fila(const QString& nombre, const Ficha& f) {
        const QString clave = db::pliega(nombre);
        const auto it = m_indice.constFind(clave);
        if (it != m_indice.constEnd())
            return *it;
        m_indice.insert(clave, int(m_filas.size()));
        FilaRenta n;
        n.nombre = nombre;
        n.cif = f.cif;
        n.poblacion = f.poblacion;
        n.provincia = f.provincia;
        m_filas.append(n);
        return int(m_filas.size()) - 1;
    }
    static constexpr int kFilaVarios = 0;
    QList<FilaRenta>& lista() { return m_filas; }

private:
    QList<FilaRenta> m_filas;
    QHash<QString, int> m_indice;
};

// The name of a party's row under the grouping; "" sends it to "Varios".
QString nombreAgrupado(Agrupa a, const QString& nombre, const Ficha& f) {
    switch (a) {
    case Agrupa::SinAgrupar: return nombre;
    case Agrupa::Poblacion: return f.poblacion;
    case Agrupa::Provincia: return f.provincia;
    }
    return nombre;
}

}  // namespace

Rentabilidad rentabilidad(const FiltrosRenta& f) {
    Rentabilidad r;
    Filas filas;
    static const QStringList kTipos = {QStringLiteral("Ticket"), QStringLiteral("Fact"), QStringLiteral("Alb"),
                                       QStringLiteral("Reps")};
    const db::Parametros v = valoresPeriodo(f.periodo);
    const int varios = Filas::kFilaVarios;
    // The row of a header's party (clients and sellers), kept while its
    // lines are read.
    auto filaCabecera = [&](const db::Cursor& c) -> int {
        if (f.parte == Parte::Dependientes) {
            const QString t = c.texto(2);
            return t.isEmpty() ? varios : filas.fila(t, {});
        }
        const QString cliente = c.texto(0);
        if (cliente.isEmpty() || c.esNulo(kCliente))
            return varios;
        const Ficha ficha = fichaDe(c, kCliente);
        const QString nombre = nombreAgrupado(f.agrupa, cliente, ficha);
        return nombre.isEmpty() ? varios : filas.fila(nombre, ficha);
    };
    auto filaProveedor = [&](const db::Cursor& c) -> int {
        const QString proveedor = c.texto(kCoste + 1);
        if (proveedor.isEmpty())
            return varios;  // no article of that code, or one without a supplier
        const Ficha ficha = c.esNulo(kProveedor) ? Ficha{} : fichaDe(c, kProveedor);
        const QString nombre = nombreAgrupado(f.agrupa, proveedor, ficha);
        return nombre.isEmpty() ? varios : filas.fila(nombre, ficha);
    };
    // The party of a header is decided once, at its first row.
    qint64 cabeceraActual = -1;
    int filaActual = varios;
    r.resultado = recorreAnosConVentas(f.periodo, [&](db::Base& base, int) {
        for (const QString& tipo : kTipos) {
            const bool ticket = tipo == QLatin1String("Ticket");
            // Every sale once for every party: the supplier ranking too
            // (a delivery note invoiced is counted as its invoice).
            cabeceraActual = -1;
            const bool ok = base.paraCada(sqlRenta(tipo, f.parte, f.agrupa), v, [&](const db::Cursor& c) {
                if (f.parte != Parte::Proveedores && c.entero(kCabecera) != cabeceraActual) {
                    cabeceraActual = c.entero(kCabecera);
                    filaActual = filaCabecera(c);
                }
                if (c.esNulo(7) && c.esNulo(5) && c.esNulo(6))
                    return;  // a header without lines: its row made, nothing added
                double venta = vb::Val(c.texto(7));
                double coste = (c.esNulo(kCoste) ? 0 : c.real(kCoste)) * vb::Val(c.texto(6));
                // The document's own rates.
                const double tasa = (c.esNulo(3) ? 0 : c.real(3)) + (c.esNulo(4) ? 0 : c.real(4));
                if (tasa != 0) {
                    const double factor = 1 + tasa * 0.01;
                    if (f.base) {
                        if (ticket)
                            venta /= factor;
                    } else {
                        if (!ticket)
                            venta *= factor;
                        coste *= factor;
                    }
                }
                FilaRenta& fila = filas.lista()[f.parte == Parte::Proveedores ? filaProveedor(c) : filaActual];
                fila.importe += venta;
                fila.coste += coste;
            });
            if (!ok)
                return false;
        }
        return true;
    });
    if (!r.resultado)
        return r;
    QList<FilaRenta>& lista = filas.lista();
    const double umbral = vb::Val(f.umbral);
    if (umbral > 0) {
        // The small parties go into "Varios" with their sales and cost.
        FilaRenta& varios = lista.first();
        QList<FilaRenta> quedan{varios};
        for (qsizetype i = 1; i < lista.size(); ++i) {
            const FilaRenta& x = lista.at(i);
            if (x.importe < umbral) {
                quedan.first().importe += x.importe;
                quedan.first().coste += x.coste;
            } else {
                quedan.append(x);
            }
        }
        lista = quedan;
    }
    double total = 0;
    for (FilaRenta& x : lista) {
        x.beneficio = x.importe - x.coste;
        total += x.importe;
    }
    for (FilaRenta& x : lista)
        x.porc = total != 0 ? std::floor(x.importe * 10000 / total) / 100 : 0;
    auto antes = [&f](const FilaRenta& a, const FilaRenta& b) {
        switch (f.orden) {
        case OrdenRenta::Nombre: return db::comparaTexto(a.nombre, b.nombre) < 0;
        case OrdenRenta::Ventas: return a.importe > b.importe;
        case OrdenRenta::Compras: return a.coste > b.coste;
        case OrdenRenta::Beneficios: return a.beneficio > b.beneficio;
        }
        return false;
    };
    std::stable_sort(lista.begin(), lista.end(), antes);
    r.filas = lista;
    return r;
}

}  // namespace estadisticas
