// The document window's arithmetic.

#include "core/basico/estado.h"
#include "documents/documento/calculos_documento.h"

#include "core/basico/conversiones.h"
#include "core/basico/impuestos.h"
#include "masters/comun/monedas.h"
#include "platform/vb/tecleado.h"

namespace documentos {

namespace {

double leido(const QString& caja) {
    return vb::ValTecleado(caja);
}

// The price with taxes taken out; none when the divisor is 0.
std::optional<double> sinImpuestos(double precio, double tipo1, double tipo2) {
    // The two rates are added, not compounded: 21 and 5.2 give 1.262, so a price of 126.2 becomes
    // 100.
    const double divisor = 1 + (tipo1 + tipo2) * 0.01;
    if (divisor == 0)
        return std::nullopt;
    return precio / divisor;
}

}  // namespace

double importeLinea(double unidades, double precio, double descuento) {
    // The discount is a percentage: 3 units at 10 with 10 off give 27.
    return precio * unidades * (1 - descuento * 0.01);
}

std::optional<QString> Calcula_Total_Linea(const QString& unidades, const QString& precio,
                                           const QString& descuento, const QString& moneda) {
    if (unidades.isEmpty())
        return std::nullopt;
    return monedas::Formato_Moneda_Articulo(moneda, importeLinea(leido(unidades), leido(precio), leido(descuento)));
}

std::optional<QString> Calcula_Precio(const QString& total, const QString& unidades, const QString& descuento,
                                      const QString& moneda) {
    if (total.isEmpty())
        return std::nullopt;
    // Inverts importeLinea(): a total of 27 for 3 units with 10 off is 27 / 2.7 = 10. The zero
    // test below covers both no units and a full discount.
    const double divisor = (1 - leido(descuento) * 0.01) * leido(unidades);
    const double precio = divisor != 0 ? leido(total) / divisor : 0;
    return monedas::Formato_Moneda_Articulo(moneda, precio);
}

std::optional<QString> Quita_Impuestos(const QString& precio, double tipo1, double tipo2) {
    const std::optional<double> p = sinImpuestos(leido(precio), tipo1, tipo2);
    if (!p)
        return std::nullopt;
    return Basico::Formato_Importe(*p);
}

void Convierte_En_Base(QList<LineaArticulo>& lineas, double tipo1, double tipo2) {
    for (LineaArticulo& l : lineas) {
        const std::optional<double> p = sinImpuestos(l.precioValor(), tipo1, tipo2);
        if (!p)
            continue;
        // The price must be written before the total, which reads it back rounded. At 21 percent a
        // price of 10 becomes 8.26, and 3 units total 24.78, not the 24.79 that the unrounded
        // price would give.
        l.precio = Basico::Formato_Importe(*p);
        // The total from the price as written, two decimals.
        l.total = Basico::Formato_Importe(importeLinea(l.unidadesValor(), l.precioValor(), l.descuentoValor()));
    }
}

QString precioArticulo(Tipo tipo, const QString& moneda, const articulos::Articulo& a, int nivel) {
    const bool uno = Basico::esMoneda1(moneda);
    // Purchase kinds return here, so price levels affect sales only.
    if (lado(tipo) == Lado::Compra)
        return Basico::Formato_Importe((uno ? a.puc1 : a.puc2).value_or(0));
    const bool ticket = tipo == Tipo::Ticket;
    // A level the article lacks falls through to the ordinary price below. A level's price is not
    // chosen by currency; `moneda` only sets its format.
    if (nivel >= 2 && a.niveles.contains(nivel)) {
        const articulos::PrecioNivel& p = a.niveles.value(nivel);
        return monedas::Formato_Moneda_Articulo(moneda, ticket ? p.conImpuestos : p.base);
    }
    const std::optional<double>& precio = ticket ? (uno ? a.ticket1 : a.ticket2) : (uno ? a.pvp1 : a.pvp2);
    return monedas::Formato_Moneda_Articulo(moneda, precio.value_or(0));
}

EtiquetaStock etiquetaStock(const articulos::Articulo& a) {
    if (!a.controlAlmacen || !a.existencias || *a.existencias == 0)
        return {};
    const double e = *a.existencias;
    const double minimas = a.minimas.value_or(0);
    // Stock equal to the minimum is still blue. Negative stock is red only if a positive minimum
    // is set: -2 is red with a minimum of 5 and blue with none.
    return {Basico::Numero_SQL(e), minimas > 0 && e < minimas ? ColorStock::Rojo : ColorStock::Azul};
}

Totales Actualiza_Final(const QList<LineaArticulo>& lineas, const QList<Basico::Linea_Obra>& obra,
                        double porcIva, double porcRecargo, double porcRetencion, const QString& moneda) {
    Totales t;
    for (const LineaArticulo& l : lineas) {
        t.unidades += l.unidadesValor();
        t.base += l.totalValor();
    }
    for (const Basico::Linea_Obra& o : obra)
        t.manoObra += o.Total;
    // Labour joins the base before any rate is applied, so taxes and retention are charged on it
    // too.
    t.base += t.manoObra;

    auto formato = [&moneda](double v) { return monedas::Formato_Moneda_Final(moneda, v); };
    t.textoUnidades = Basico::Numero_SQL(t.unidades);
    t.textoBase = formato(t.base);
    t.textoIva = formato(t.base * porcIva * 0.01);
    t.textoRecargo = formato(t.base * porcRecargo * 0.01);
    t.textoRetencion = formato(t.base * porcRetencion * 0.01);
    // The amounts as shown: what the printout and the save read.
    t.importeIva = leido(t.textoIva);
    t.importeRecargo = leido(t.textoRecargo);
    t.importeRetencion = leido(t.textoRetencion);
    // Retention is the only amount subtracted. The total is then read back as well, so the number
    // and its text agree.
    t.textoTotal = formato(t.base + t.importeIva + t.importeRecargo - t.importeRetencion);
    t.total = leido(t.textoTotal);
    t.textoManoObra = Basico::Formato_Importe(t.manoObra);
    return t;
}

QString textoTasa(double porcentaje) {
    // Fifteen significant digits hide binary rounding noise, and 'g' drops trailing zeros. The
    // decimal sign is a point in any locale.
    return QString::number(porcentaje, 'g', 15);
}

QString textoManoObra(const QList<Basico::Linea_Obra>& lineas, const QString& moneda) {
    // Summed in single precision, about seven significant digits, while Actualiza_Final() adds the
    // same totals in double. Totals that cancel out to 0 give the empty text, as an empty list
    // does.
    float suma = 0;
    for (const Basico::Linea_Obra& l : lineas)
        suma += float(l.Total);
    return suma != 0 ? monedas::Formato_Moneda_Final(moneda, suma) : QString();
}

}  // namespace documentos
