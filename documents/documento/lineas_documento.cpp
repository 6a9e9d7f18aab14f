// The document's lines as the entry row changes them.

#include "documents/documento/lineas_documento.h"

#include "masters/articulos/consultas_articulos.h"
#include "masters/comun/monedas.h"
#include "platform/vb/tecleado.h"

namespace documentos {

// Stops at the first box that fails, in the order units, price, discount, total, so one message is
// given at a time. Units of blanks alone count as none here, which skips the price and discount
// checks.
RechazoEntrada compruebaEntrada(const FilaEntrada& f) {
    if (!f.unidades.trimmed().isEmpty()) {
        if (!vb::LeeTecleado(f.unidades))
            return {CajaEntrada::Unidades, kUnidadesNoValidas};
        if (!vb::LeeTecleado(f.precio))
            return {CajaEntrada::Precio, vb::AvisoTecleado(QStringLiteral("Precio"))};
        if (!vb::LeeDescuento(f.descuento))
            return {CajaEntrada::Descuento, vb::kDescuentoNoValido};
    }
    // Outside the units branch because a text line may carry a total too.
    if (!vb::LeeTecleado(f.total))
        return {CajaEntrada::Total, vb::AvisoTecleado(QStringLiteral("Total"))};
    return {};
}

LineaArticulo lineaDeEntrada(const FilaEntrada& f, const QString& moneda) {
    LineaArticulo l;
    l.codigo = f.codigo;
    l.concepto = f.concepto;
    l.unidades = f.unidades;
    l.descuento = f.descuento;
    l.serie = f.serie;
    l.controlStock = f.controlStock;
    // A text line keeps its total exactly as typed and its price empty. Formatting here would turn
    // an empty total into an amount.
    if (f.unidades.isEmpty()) {
        l.total = f.total;
    } else {
        l.precio = monedas::Formato_Moneda_Articulo(moneda, vb::ValTecleado(f.precio));
        l.total = monedas::Formato_Moneda_Articulo(moneda, vb::ValTecleado(f.total));
    }
    return l;
}

// With three lines, editing index 1 overwrites it and returns 1, while -1 or 3 appends and returns
// 3.
int introduceLinea(QList<LineaArticulo>& lineas, int filaEditada, const LineaArticulo& linea) {
    if (filaEditada >= 0 && filaEditada < lineas.size()) {
        lineas[filaEditada] = linea;
        return filaEditada;
    }
    lineas.append(linea);
    return int(lineas.size()) - 1;
}

// Later lines move down one place, so an index held by the caller past the deleted line no longer
// names the same line.
bool borraLinea(QList<LineaArticulo>& lineas, int fila) {
    if (fila < 0 || fila >= lineas.size())
        return false;
    lineas.removeAt(fila);
    return true;
}

bool revisaPrecioCompra(Tipo tipo, const QString& precioTecleado, const QString& codigo, double precioCompra,
                        const QString& moneda) {
    if (tipo != Tipo::ACompra && tipo != Tipo::Compras)
        return false;
    const double tecleado = vb::ValTecleado(precioTecleado);
    if (tecleado == 0 || codigo.isEmpty())
        return false;
    // The typed price is formatted and read back before comparing, so digits the format drops do
    // not count as a difference. If the format keeps two decimals, 12.344 is compared as 12.34 and
    // matches a purchase price of 12.34.
    const double comoSeMuestra = vb::ValTecleado(monedas::Formato_Moneda_Articulo(moneda, tecleado));
    return comoSeMuestra != precioCompra;
}

bool faltaArticulo(const QString& codigo, const QString& concepto) {
    // Compares with a definite false, so an answer without a value does not count as a missing
    // article. Once a concept is given the code is not consulted.
    if (!concepto.isEmpty())
        return articulos::Existe_Concepto(concepto) == std::optional<bool>(false);
    if (codigo.isEmpty())
        return false;
    return articulos::Devuelve_Codigo_Interno(codigo) == -1;
}

}  // namespace documentos
