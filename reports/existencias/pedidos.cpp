/*
 * Lists the articles to reorder, works out how many of each, and turns the chosen lines into a
 * saved purchase order. lista() reads and marks the rows; compruebaPedido() takes such a list with
 * the supplier now chosen and names the first obstacle; genera() builds the document through
 * construye() and stores it. genera() checks nothing itself, so compruebaPedido() has to come
 * first. Quantities travel as text throughout, with "?" for one still to be decided.
 */
#include "reports/existencias/pedidos.h"

#include "core/basico/estado.h"
#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "documents/documento/busqueda_articulo.h"
#include "documents/documento/calculos_documento.h"
#include "documents/documento/lineas_documento.h"
#include "documents/numeracion/series.h"
#include "platform/files/ficheros.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"

#include <cmath>

namespace pedidos {

namespace {

// Keeps null apart from 0: an article without a stock figure gets no mark, while a stock of 0
// under a minimum of 5 turns red.
std::optional<double> numero(const db::Cursor& k, int i) {
    if (k.esNulo(i))
        return std::nullopt;
    return k.real(i);
}

const QString kTipoPedidos = QStringLiteral("Tipo de lista");

// One line, the list kind 0 to 2 (rounded).
const ficheros::DeclaracionAjustes& declaracionPedidos() {
    static const ficheros::DeclaracionAjustes d{kFichero, {{kTipoPedidos, ficheros::TipoAjuste::Numero, 0.0, 0, 2}}};
    return d;
}

}  // namespace

Tipo leeTipo(ficheros::LecturaAjustes* leida) {
    ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracionPedidos(), Basico::rutaExistente(kFichero));
    // Rounded before the comparisons, so 1.4 reads as 1 and 1.6 as 2; whatever is neither 1 nor 2
    // falls through to BajoMinimos.
    const double n = std::round(r.valores.numero(kTipoPedidos));
    if (leida)
        *leida = std::move(r);
    if (n == 1)
        return Tipo::BajoMaximos;
    if (n == 2)
        return Tipo::Todos;
    return Tipo::BajoMinimos;
}

bool guardaTipo(Tipo tipo) {
    ficheros::ValoresAjustes v;
    // The enum's number is what the file holds, so renumbering Tipo would change the meaning of
    // files already written.
    v.fija(kTipoPedidos, int(tipo));
    return !ficheros::grabaAjustes(declaracionPedidos(), v, Basico::rutaExistente(kFichero));
}

// The minimum is tested first because a stock under both limits must be red: 3 with limits 5 and
// 10. Equal is not below, so 5 with the same limits is orange and 10 is normal. A missing limit
// skips its test.
Marca marca(std::optional<double> existencias, std::optional<double> minimas, std::optional<double> maximas) {
    if (!existencias)
        return Marca::Normal;
    if (minimas && *existencias < *minimas)
        return Marca::Rojo;
    if (maximas && *existencias < *maximas)
        return Marca::Naranja;
    return Marca::Normal;
}

// A stock of 3 with a maximum of 10 gives "7". At or above the maximum, or with either figure
// missing, there is nothing to work out, and the "?" makes compruebaPedido() refuse the line until
// a number replaces it.
QString cantidadPedir(std::optional<double> existencias, std::optional<double> maximas) {
    if (existencias && maximas && *maximas > *existencias)
        return vb::CStr(*maximas - *existencias);
    return QStringLiteral("?");
}

bool esTodos(const QString& proveedor) {
    const QString t = proveedor.trimmed();
    return t.isEmpty() || t.compare(kTodos, Qt::CaseInsensitive) == 0;
}

Lista lista(db::Base& ventas, const QString& proveedor, Tipo tipo) {
    Lista l;
    l.proveedor = proveedor;
    // Only the exact "Todos" (or nothing) lists every supplier; "TODOS" is
    // a name like any other (and orders refuse it).
    l.todos = proveedor.isEmpty() || proveedor == kTodos;
    QString sql = QStringLiteral("SELECT CBarras, Concepto, Proveedor, Existencias, E_Minimas, E_Maximas FROM Arts");
    QStringList condiciones;
    db::Parametros p;
    if (tipo == Tipo::BajoMinimos)
        condiciones << QStringLiteral("Existencias < E_Minimas");
    else if (tipo == Tipo::BajoMaximos)
        condiciones << QStringLiteral("Existencias < E_Maximas");
    if (!l.todos) {
        condiciones << QStringLiteral("Proveedor = ?");
        // Bound rather than joined into the text, so a quote in a supplier's name cannot break the
        // query.
        p << proveedor;
    }
    if (!condiciones.isEmpty())
        sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    sql += l.todos ? QStringLiteral(" ORDER BY Proveedor, CBarras") : QStringLiteral(" ORDER BY CBarras");
    const bool ok = ventas.paraCada(sql, p, [&](const db::Cursor& k) {
        const auto existencias = numero(k, 3);
        const auto minimas = numero(k, 4);
        const auto maximas = numero(k, 5);
        Linea linea;
        linea.codigo = k.texto(0);
        linea.concepto = k.texto(1);
        linea.proveedor = k.texto(2);
        linea.existencias = existencias ? vb::CStr(*existencias) : QString();
        // The quantity aims at the maximum even when the list was chosen by the minimum.
        linea.pedir = cantidadPedir(existencias, maximas);
        linea.marca = marca(existencias, minimas, maximas);
        l.lineas.append(linea);
    });
    // Rows read before the failure are dropped; with no lines left, compruebaPedido() refuses an
    // order from this list.
    if (!ok) {
        l.lineas.clear();
        l.resultado = db::Resultado::de(ventas, QStringLiteral("No se pudo leer la lista de artículos"));
    }
    return l;
}

Lista lista(const QString& proveedor, Tipo tipo) {
    db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!v.estaAbierta()) {
        Lista l;
        l.proveedor = proveedor;
        l.resultado = db::Resultado::de(v, QStringLiteral("No se pudo abrir Ventas.mdb"));
        return l;
    }
    return lista(v, proveedor, tipo);
}

// Converting to a number and back stores a typed quantity in the same form that cantidadPedir()
// produces.
std::optional<QString> leeCantidad(const QString& texto) {
    const std::optional<double> n = vb::LeeTecleado(texto);
    if (!n)
        return std::nullopt;
    return vb::CStr(*n);
}

std::optional<Rechazo> compruebaPedido(const Lista& lista, const QString& proveedor) {
    if (esTodos(proveedor))
        return Rechazo{kSinProveedor};
    if (lista.lineas.isEmpty())
        return Rechazo{kSinLineas};
    // The box may have changed since the list was shown. The names must match exactly, and a list
    // built for every supplier is refused even if it holds this one's articles.
    if (lista.todos || proveedor != lista.proveedor)
        return Rechazo{QStringLiteral("La lista no es la del proveedor %1: vuelva a mostrar los artículos "
                                      "para ese proveedor antes de generar el pedido.")
                           .arg(proveedor)};
    // The message counts lines from 1 while Rechazo carries the index from 0: a fault in the first
    // line reads "La línea 1" with `linea` 0.
    for (int i = 0; i < lista.lineas.size(); ++i) {
        const Linea& l = lista.lineas[i];
        if (!vb::LeeTecleado(l.pedir, std::nullopt))
            return Rechazo{QStringLiteral("La línea %1 (%2) no tiene cantidad a pedir: indíquela o borre la línea.")
                               .arg(i + 1)
                               .arg(l.concepto.isEmpty() ? l.codigo : l.concepto),
                           i};
    }
    return std::nullopt;
}

documentos::Documento construye(db::Base& ventas, const QString& proveedor, const QList<Linea>& lineas) {
    using namespace documentos;
    Documento d = almacen::nuevo(documentos::Tipo::Ped, 0, series::serieDefecto(ventas));
    d.tercero.Nombre = proveedor;
    bool encontrado = false;
    // Marked as applied only when the supplier was both read and found; otherwise the order is
    // still built.
    if (almacen::aplicaTercero(ventas, d, true, d.tercero, &encontrado) && encontrado)
        d.clienteAplicado = proveedor;
    const ContextoPrecio contexto{documentos::Tipo::Ped, Basico::Moneda_Trabajo, 1};
    for (const Linea& l : lineas) {
        FilaEntrada f;
        f.codigo = l.codigo;
        f.concepto = l.concepto;
        // An article not found by its code keeps the listed code and the entry's initial price.
        // The concept stays the list's in either case.
        if (const std::optional<RellenoLinea> r = Localiza_Articulo_Codigo(contexto, l.codigo)) {
            f.codigo = r->codigo;
            f.precio = r->precio;
        }
        f.unidades = l.pedir;
        // A total that cannot be worked out is left blank and does not stop the order.
        f.total = Calcula_Total_Linea(f.unidades, f.precio, f.descuento, Basico::Moneda_Trabajo).value_or(QString());
        introduceLinea(d.lineas, -1, lineaDeEntrada(f, Basico::Moneda_Trabajo));
    }
    // Comes after the loop because the totals are taken from the finished lines.
    d.totales = Actualiza_Final(d.lineas, d.manoObra, d.porcIva, d.porcRecargo, d.porcRetencion,
                                Basico::Moneda_Trabajo);
    return d;
}

Generado genera(const QString& proveedor, const QList<Linea>& lineas) {
    Generado g;
    documentos::Documento d;
    {
        // This base lives only inside the inner block, so it is gone before guarda() runs, which
        // receives the document alone.
        db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        if (!v.estaAbierta()) {
            g.resultado = db::Resultado::de(v, QStringLiteral("No se pudo abrir Ventas.mdb"));
            return g;
        }
        d = construye(v, proveedor, lineas);
    }
    const almacen::Guardado s = almacen::guarda(d, {-1, d.ano});
    g.resultado = s.resultado;
    // Number and year are those reported by the storage, not those the document was built with.
    g.numero = s.numero;
    g.ano = s.ano;
    return g;
}

}  // namespace pedidos
