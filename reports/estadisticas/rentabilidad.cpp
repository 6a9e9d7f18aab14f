/*
 * Computes two sales reports over the year files a period touches: the sales volume per client,
 * and sales against cost per client, supplier or seller. The volume adds grouped sums from each
 * year and kind of document in a hash by folded name, then walks the client file in Ventas.mdb to
 * give the rows their order. The ranking reads, year by year, first the articles and parties the
 * documents name and then the document lines, adding each line to one row in memory. Small rows
 * are merged, profit and share worked out and the rows sorted only after the last year. A failed
 * read ends either report with its error in `resultado`.
 */
#include "reports/estadisticas/rentabilidad.h"

#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "core/datos/bases.h"
#include "masters/comun/monedas.h"
#include "platform/db/texto_es.h"
#include "platform/vb/numeros.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace estadisticas {

namespace {

bool monedaUno() { return Basico::trabajaEnMoneda1(); }

// The kinds the volume and the rankings read, in their order.
const QStringList& tiposRenta() {
    // The position in this list is also the index into SentenciasRenta::lineas, so rentabilidad()
    // pairs a statement with its kind by it.
    static const QStringList t = {QStringLiteral("Ticket"), QStringLiteral("Fact"), QStringLiteral("Alb"),
                                  QStringLiteral("Reps")};
    return t;
}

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
    // Three more placeholders, after the period's own. volumen() must bind the values in that same
    // order: for "Visa" they are "Visa", "0Visa" and "1Visa".
    if (pago)
        s += QStringLiteral(" AND (Pago = ? OR Pago = ? OR Pago = ?)");
    return s + QStringLiteral(" GROUP BY Cliente");
}

QString sqlClientesVolumen(OrdenClientes orden) {
    return QStringLiteral("SELECT Codigo, Nombre FROM Clientes ORDER BY ") +
           (orden == OrdenClientes::Nombre ? QStringLiteral("Nombre") : QStringLiteral("Codigo"));
}

QString Volumen::textoTotal() const { return monedas::Formato_Moneda_Final(Basico::Moneda_Trabajo, total); }

Volumen volumen(const FiltrosVolumen& f) {
    monedas::relee();  // the currency settings read once
    Volumen r;
    // The volume of each client name (folded as the names compare, its
    // UTF-8 bytes).
    QHash<QByteArray, double> porNombre;
    // One buffer for the folded key, refilled by both walks below; a key is valid only until the
    // next row is folded.
    QByteArray clave;
    db::Parametros v = valoresPeriodo(f.periodo);
    if (!f.pago.isEmpty())
        v << f.pago << QStringLiteral("0") + f.pago << QStringLiteral("1") + f.pago;
    // The sums of all years and kinds meet in `porNombre`, so a client with 100 in one year and 50
    // in the next ends with 150.
    r.resultado = recorreAnos(f.periodo, [&](db::Base& base, int) {
        for (const QString& tipo : tiposRenta()) {
            // A ticket's stored base is its total (it stores no rate).
            const bool netea = f.base && tipo == QLatin1String("Ticket");
            const bool ok = base.paraCada(sqlVolumen(tipo, f.base, !f.pago.isEmpty()), v, [&](const db::Cursor& c) {
                // SUM gives Null when every amount of the group is Null; such a group, or one
                // without a client name, adds nothing.
                if (!c.esNulo(0) && !c.esNulo(1)) {
                    pliegaUtf8(c.utf8(0), &clave);
                    // Added, not assigned: the same name comes once per kind and year, and
                    // spellings that fold alike share a key. The ticket base is taken from the
                    // group's sum, not ticket by ticket.
                    porNombre[clave] += netea ? Basico::baseTicket(c.real(1)) : c.real(1);
                }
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
    QSet<QByteArray> contados;
    const bool ok = ventas.paraCada(sqlClientesVolumen(f.orden), {}, [&](const db::Cursor& c) {
        if (c.esNulo(1))
            return;
        pliegaUtf8(c.utf8(1), &clave);
        // A name without documents reads as 0 and is left out, like a client whose sales and
        // returns cancel out. Documents whose name is not in the client file reach neither the
        // rows nor the total.
        const double importe = porNombre.value(clave);
        if (importe == 0)
            return;
        r.filas.append({c.texto(0), c.texto(1), importe,
                        monedas::Formato_Moneda_Final(Basico::Moneda_Trabajo, importe)});
        // Two clients of one name both show its documents; the total counts
        // them once.
        if (!contados.contains(clave)) {
            // Two clients with the same name and 100 in documents give two rows of 100 and a total
            // of 100.
            contados.insert(clave);
            r.total += importe;
        }
    });
    // Rows may already have been added when the walk fails; they and the total are dropped so that
    // only the error is returned.
    if (!ok) {
        r = Volumen{};
        r.resultado = db::Resultado::de(ventas, QStringLiteral("No se pudieron leer los clientes"));
    }
    return r;
}

// ---- Profitability ----

QString textoRenta(double valor) { return vb::CStrPunto(valor); }

namespace {

// The condition names the header table as g, so each statement that uses it must give that alias,
// and it brings one set of the period's placeholders.
QString periodoYVenta() {
    return QStringLiteral(" WHERE ") + sqlPeriodo(QStringLiteral("g.Fecha")) + QStringLiteral(" AND ") +
           sqlCuentaVenta(QStringLiteral("g.Envio"));
}

// Goes straight after the name of a detail table, which it calls x. In SQL Null = Null is not
// true, so without the ifnull the documents with no series would lose their lines.
const QString kUneLineas = QStringLiteral(" x ON x.Numero = g.Numero AND ifnull(x.Serie, '') = ifnull(g.Serie, '')");

}  // namespace

SentenciasRenta sentenciasRenta(Parte parte, const Periodo& p) {
    SentenciasRenta s;
    s.valores = valoresPeriodo(p);
    QStringList codigos, nombres;
    for (const QString& tipo : tiposRenta()) {
        // rentabilidad() reads these columns by position: 0 client, 1 province, 2 seller, 3 and 4
        // the rates, 5 code, 6 quantity, 7 amount, 8 the header's rowid. Any change here must be
        // made there too. The LEFT JOIN keeps a header without lines as one row with Null in 5 to
        // 7.
        s.lineas << QStringLiteral("SELECT g.Cliente, g.Provincia, g.Tecnico, g.Iva, g.RecEq, x.CBarras, x.Cantidad, ") +
                        (monedaUno() ? QStringLiteral("x.TotalMon1") : QStringLiteral("x.TotalMon2")) +
                        QStringLiteral(", g.rowid FROM Gral") + tipo + QStringLiteral(" g LEFT JOIN Det") + tipo +
                        kUneLineas + periodoYVenta();
        codigos << QStringLiteral("SELECT es_clave(ifnull(x.CBarras, '')) FROM Gral") + tipo + QStringLiteral(" g JOIN Det") +
                       tipo + kUneLineas + periodoYVenta();
        nombres << QStringLiteral("SELECT es_clave(g.Cliente) FROM Gral") + tipo + QStringLiteral(" g") + periodoYVenta();
        // The joined query holds one SELECT per kind, each with its own period placeholders, so
        // the values are repeated once per kind. The article and client queries have the same
        // number of them and share this list.
        s.valoresCitados << s.valores;
    }
    const QString coste = monedaUno() ? QStringLiteral("PUCMon1") : QStringLiteral("PUCMon2");
    const QString union_ = QStringLiteral(" UNION ALL ");
    // leeMaestros() finds the columns asked for here from position 1 on: the code at 1, the cost
    // at 2, the supplier at 3. The client columns below likewise run from the rowid at 1 to the
    // province at 5.
    s.articulos = sqlCitados(codigos.join(union_), QStringLiteral("Arts"),
                             QStringLiteral("CBarras, ") + coste + QStringLiteral(", Proveedor"), {QStringLiteral("CBarras")});
    if (parte == Parte::Clientes)
        s.clientes = sqlCitados(nombres.join(union_), QStringLiteral("Clientes"),
                                QStringLiteral("rowid, Nombre, Dni, Población, Provincia"), {QStringLiteral("Nombre")});
    // The supplier file is small and a supplier ranking names most of it.
    if (parte == Parte::Proveedores)
        s.proveedores = QStringLiteral("SELECT Proveedor, Cif, Población, Provincia FROM ") + kVentas +
                        QStringLiteral(".Proveedores ORDER BY rowid");
    return s;
}

namespace {

struct Ficha {
    QString cif, poblacion, provincia;
};

// What a sold line needs from its article: the unit cost in the working currency and the supplier.
struct DatosVenta {
    double coste = 0;
    QString proveedor;
    bool sinProveedor = true;  // Null
};

// The rows, found by name as the names compare; "Varios" first.
class Filas {
public:
    // Made before any other row, which is what keeps kFilaVarios at 0. A party whose own name
    // folds to "Varios" shares this row.
    Filas() { fila(kVarios, {}); }
    // The position of the row of that name, added when missing.
    int fila(const QString& nombre, const Ficha& f) {
        // The details in `f` count only when the row is made; later parties of the same name or
        // group leave them as they are.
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
    // The index holds positions in this list, so removing or sorting rows must wait until no more
    // are looked up. A reference to a row does not outlast a call of fila() that adds one.
    QList<FilaRenta>& lista() { return m_filas; }

private:
    QList<FilaRenta> m_filas;
    QHash<QString, int> m_indice;
};

struct Maestros {
    QHash<QByteArray, DatosVenta> articulos;         // by folded code (pliegaUtf8), the first
    QHash<QString, QList<Ficha>> clientes;         // by folded name, in file order
    QHash<QString, Ficha> proveedores;             // by folded name, the first
    QSet<qint64> clientesLeidos;                    // rowids already in `clientes`
    bool conProveedores = false;
};

// What one year's documents name of the masters that `m` lacks yet, from
// that year's connection (Ventas.mdb attached).
bool leeMaestros(db::Base& base, const SentenciasRenta& s, Maestros* m) {
    QByteArray k;
    bool ok = base.paraCada(s.articulos, s.valoresCitados, [m, &k](const db::Cursor& c) {
        // Every article of a code named comes, in the file's order.
        pliegaUtf8(c.utf8(1), &k);
        if (!m->articulos.contains(k))
            m->articulos.insert(k, DatosVenta{c.esNulo(2) ? 0 : c.real(2), c.texto(3), c.esNulo(3)});
    });
    if (ok && !s.clientes.isEmpty())
        ok = base.paraCada(s.clientes, s.valoresCitados, [m](const db::Cursor& c) {
            // The client list is kept by name with repeats, so without the rowid check a client
            // named in two years would stand in it twice.
            if (m->clientesLeidos.contains(c.entero(1)))
                return;  // named by an earlier year too
            m->clientesLeidos.insert(c.entero(1));
            m->clientes[db::pliega(c.texto(2))].append({c.texto(3), c.texto(4), c.texto(5)});
        });
    if (ok && !s.proveedores.isEmpty() && !m->conProveedores) {
        // The supplier statement does not depend on the year, so the flag lets only the first year
        // run it.
        m->conProveedores = true;
        ok = base.paraCada(s.proveedores, {}, [m](const db::Cursor& c) {
            if (!c.esNulo(0))
                if (const QString k = db::pliega(c.texto(0)); !m->proveedores.contains(k))
                    m->proveedores.insert(k, Ficha{c.texto(1), c.texto(2), c.texto(3)});
        });
    }
    return ok;
}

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
    Maestros m;
    // Built once and run on each year's connection.
    const SentenciasRenta s = sentenciasRenta(f.parte, f.periodo);
    Filas filas;
    // The row of a header's party (clients and sellers), kept while its
    // lines are read.
    const int varios = Filas::kFilaVarios;
    auto filaCabecera = [&](const db::Cursor& c) -> int {
        if (f.parte == Parte::Dependientes) {
            // A seller has no details to group by, so `agrupa` changes nothing here.
            const QString t = c.texto(2);
            return t.isEmpty() ? varios : filas.fila(t, {});
        }
        const QString cliente = c.texto(0);
        if (cliente.isEmpty())
            return varios;
        const auto candidatos = m.clientes.constFind(db::pliega(cliente));
        if (candidatos == m.clientes.constEnd())
            return varios;
        const Ficha* ficha = nullptr;
        // Clients may share a name. Grouping by town takes the first whose province matches the
        // document's: with one "Ana" in Madrid and one in Toledo, a Toledo document goes to the
        // second one's town, and a document from a third province to "Varios". Otherwise the first
        // in the file is taken.
        const QString provincia = f.agrupa == Agrupa::Poblacion ? db::pliega(c.texto(1)) : QString();
        for (const Ficha& x : *candidatos)
            if (f.agrupa != Agrupa::Poblacion || db::pliega(x.provincia) == provincia) {
                ficha = &x;
                break;
            }
        if (!ficha)
            return varios;
        const QString nombre = nombreAgrupado(f.agrupa, cliente, *ficha);
        return nombre.isEmpty() ? varios : filas.fila(nombre, *ficha);
    };
    auto filaProveedor = [&](QHash<QByteArray, DatosVenta>::const_iterator it) -> int {
        if (it == m.articulos.constEnd() || it->sinProveedor || it->proveedor.isEmpty())
            return varios;
        // A supplier missing from the file gets empty details: it keeps a row of its own when not
        // grouped, and falls into "Varios" when grouped by town or province.
        const Ficha ficha = m.proveedores.value(db::pliega(it->proveedor));
        const QString nombre = nombreAgrupado(f.agrupa, it->proveedor, ficha);
        return nombre.isEmpty() ? varios : filas.fila(nombre, ficha);
    };
    // The party of a header is decided once, at its first row.
    qint64 cabeceraActual = -1;
    int filaActual = varios;
    QByteArray codigo;  // a line's folded code
    r.resultado = recorreAnosConVentas(f.periodo, [&](db::Base& base, int) {
        if (!leeMaestros(base, s, &m))
            return false;
        for (qsizetype t = 0; t < tiposRenta().size(); ++t) {
            const QString& tipo = tiposRenta().at(t);
            const bool ticket = tipo == QLatin1String("Ticket");
            // Every sale once for every party: the supplier ranking too
            // (a delivery note invoiced is counted as its invoice).
            cabeceraActual = -1;
            const bool ok = base.paraCada(s.lineas.at(t), s.valores, [&](const db::Cursor& c) {
                // Rowids are unique only within one table of one year, hence the reset before each
                // statement. If the lines of a header came apart, its row would just be looked up
                // again with the same result.
                if (f.parte != Parte::Proveedores && c.entero(8) != cabeceraActual) {
                    cabeceraActual = c.entero(8);
                    filaActual = filaCabecera(c);
                }
                if (c.esNulo(7) && c.esNulo(5) && c.esNulo(6))
                    return;  // a header without lines: its row made, nothing added
                double venta = vb::Val(c.texto(7));
                pliegaUtf8(c.utf8(5), &codigo);
                const auto art = m.articulos.constFind(codigo);
                // The cost is the article's present one times the quantity sold: 2.5 by 4 units is
                // 10. A code not in the article file costs 0, so its whole sale counts as profit.
                double coste = (art == m.articulos.constEnd() ? 0 : art->coste) * vb::Val(c.texto(6));
                // The document's own rates; a ticket stores none (0), its
                // amounts include the first tax in force.
                const double tasa = ticket ? Basico::Tipos_Impuestos[1]
                                           : (c.esNulo(3) ? 0 : c.real(3)) + (c.esNulo(4) ? 0 : c.real(4));
                // Sale and cost must both be with tax or both without. With rates 21 and 5.2 the
                // factor is 1.262: on totals, an invoice line of 100 becomes 126.2 and a cost of
                // 10 becomes 12.62, while a ticket's amount stays as it is. On the base only the
                // ticket's amount changes.
                if (tasa != 0) {
                    const double factor = 1 + tasa * 0.01;
                    if (f.base) {
                        if (ticket)
                            venta = Basico::baseTicket(venta);
                    } else {
                        if (!ticket)
                            venta *= factor;
                        coste *= factor;
                    }
                }
                // filaProveedor() may add a row, so the position is worked out before the element
                // is taken, and the reference is used only for this line.
                FilaRenta& fila = filas.lista()[f.parte == Parte::Proveedores ? filaProveedor(art) : filaActual];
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
    // An empty box or a text that reads as 0 or less merges nothing.
    const double umbral = vb::Val(f.umbral);
    if (umbral > 0) {
        // The small parties go into "Varios" with their sales and cost.
        FilaRenta& varios = lista.first();
        // Starts from "Varios", still at position 0 because nothing has been sorted yet, and never
        // tests it against the threshold itself. With 100, a party with sales of 99.99 is merged
        // and one with 100 stays; negative sales are merged too.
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
    // After the merging, so that the profit of "Varios" includes the small parties.
    for (FilaRenta& x : lista) {
        x.beneficio = x.importe - x.coste;
        total += x.importe;
    }
    // The share is cut down to two decimals: 100 of 300 gives 3333.33, then 3333, then 33.33, so
    // the shares may add up to a little less than 100. A total of 0 gives 0 to all.
    for (FilaRenta& x : lista)
        x.porc = total != 0 ? std::floor(x.importe * 10000 / total) / 100 : 0;
    // Names go upwards, amounts from the largest down.
    auto antes = [&f](const FilaRenta& a, const FilaRenta& b) {
        switch (f.orden) {
        case OrdenRenta::Nombre: return db::comparaTexto(a.nombre, b.nombre) < 0;
        case OrdenRenta::Ventas: return a.importe > b.importe;
        case OrdenRenta::Compras: return a.coste > b.coste;
        case OrdenRenta::Beneficios: return a.beneficio > b.beneficio;
        }
        return false;
    };
    // Stable, so equal rows keep the order in which they were first met. "Varios" is sorted like
    // any other row and may end up anywhere.
    std::stable_sort(lista.begin(), lista.end(), antes);
    r.filas = lista;
    return r;
}

}  // namespace estadisticas
