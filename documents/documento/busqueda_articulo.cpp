// The entry row's article lookups.

#include "documents/documento/busqueda_articulo.h"

#include "core/datos/bases.h"
#include "masters/articulos/articulo.h"
#include "masters/articulos/consultas_articulos.h"

namespace documentos {

namespace {

// The row filled from the article of internal number cint.
std::optional<RellenoLinea> rellenoDe(const ContextoPrecio& c, qint64 cint) {
    articulos::Articulo a;
    if (!articulos::carga(cint, c.nivel, a))
        return std::nullopt;
    RellenoLinea r;
    r.codigo = a.codigo;
    r.concepto = a.concepto;
    // The purchase side is passed level 1, although precioArticulo() returns the purchase price
    // there before it looks at the level.
    r.precio = precioArticulo(c.tipo, c.moneda, a, lado(c.tipo) == Lado::Compra ? 1 : c.nivel);
    r.stock = etiquetaStock(a);
    // A null value counts as 0, and only exactly 1 asks for a serial number.
    r.pideSerie = a.especifica.value_or(0) == 1;
    return r;
}

}  // namespace

std::optional<RellenoLinea> Localiza_Articulo_Codigo(const ContextoPrecio& c, const QString& codigo) {
    if (codigo.isEmpty())
        return std::nullopt;
    qint64 cint = articulos::Devuelve_Codigo_Interno(codigo);
    // A negative number means no article has this code. The supplier's reference is tried only
    // then, so a direct code match wins over a reference with the same text.
    if (cint < 0) {
        const QString porReferencia = articulos::Devuelve_Segun_Referencia(codigo);
        if (porReferencia.isEmpty())
            return std::nullopt;
        cint = articulos::Devuelve_Codigo_Interno(porReferencia);
        if (cint < 0)
            return std::nullopt;
    }
    return rellenoDe(c, cint);
}

ResultadoConcepto Localiza_Articulo_Concepto(const ContextoPrecio& c, const QString& concepto,
                                             const QString& codigoActual) {
    ResultadoConcepto r;
    if (concepto.isEmpty())
        return r;
    db::Base ventas = Basico::abreBase(articulos::kVentas);
    // A database that does not open gives Nada, the same answer as no match.
    if (!ventas.estaAbierta())
        return r;
    // The code already found keeps its article when its concept matches.
    if (!codigoActual.isEmpty()) {
        const db::Filas propio = ventas.consulta(
            QStringLiteral("SELECT CInt FROM Arts WHERE CBarras = ? AND Concepto = ? LIMIT 1"), {codigoActual, concepto});
        if (propio.ok && !propio.isEmpty()) {
            if (std::optional<RellenoLinea> f = rellenoDe(c, propio.first().entero(QStringLiteral("CInt")))) {
                // Leaves the concept unset so that the window does not rewrite that box.
                f->concepto.reset();
                r = {ResultadoConcepto::Clase::Relleno, *f};
            }
            // Returns even if the article failed to load, leaving Nada instead of moving on to
            // another article with the same concept.
            return r;
        }
    }
    // Two rows are enough to tell one match from several, and the rowid order fixes which is
    // first.
    const db::Filas filas =
        ventas.consulta(QStringLiteral("SELECT CInt FROM Arts WHERE Concepto = ? ORDER BY rowid LIMIT 2"), {concepto});
    if (!filas.ok || filas.isEmpty())
        return r;
    // A non-empty code that did not match above skips this answer, so the first row is used: if
    // rows 7 and 12 share the concept, row 7 fills the line.
    if (filas.size() > 1 && codigoActual.isEmpty()) {
        r.clase = ResultadoConcepto::Clase::Varios;
        return r;
    }
    if (std::optional<RellenoLinea> f = rellenoDe(c, filas.first().entero(QStringLiteral("CInt")))) {
        f->concepto.reset();
        r = {ResultadoConcepto::Clase::Relleno, *f};
    }
    return r;
}

}  // namespace documentos
