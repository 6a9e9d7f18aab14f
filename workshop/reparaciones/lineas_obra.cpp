/*
 * Converts labour lines between numbers and the text rows of the grid, and does the sums on that
 * text. Amounts stay strings in a FilaObra and are parsed again at each use through leido, while
 * the line arithmetic is left to documentos. compruebaFila is the strict check, reporting text
 * that cannot be read, whereas the calculations simply take the value leido gives.
 */
#include "workshop/reparaciones/lineas_obra.h"

#include "documents/documento/calculos_documento.h"
#include "masters/comun/monedas.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"

namespace lineasObra {

namespace {

double leido(const QString& texto) {
    return vb::ValTecleado(texto);
}

// Only prices and totals use the currency's format; hours and discounts are written as plain
// numbers.
QString celda(double valor, bool comoPrecio, const QString& moneda) {
    if (valor == 0)
        return QString();
    return comoPrecio ? monedas::Formato_Moneda_Articulo(moneda, valor) : vb::CStrPunto(valor);
}

}  // namespace

// Stops at the first bad box, in the order hours, price, discount, total, so one message is
// reported at a time.
std::optional<RechazoObra> compruebaFila(const FilaObra& f) {
    if (!vb::LeeTecleado(f.horas))
        return RechazoObra{CajaObra::Horas, vb::AvisoTecleado(QStringLiteral("Horas"))};
    if (!vb::LeeTecleado(f.precio))
        return RechazoObra{CajaObra::Precio, vb::AvisoTecleado(QStringLiteral("Precio"))};
    if (!vb::LeeDescuento(f.dto))
        return RechazoObra{CajaObra::Dto, vb::kDescuentoNoValido};
    if (!vb::LeeTecleado(f.total))
        return RechazoObra{CajaObra::Total, vb::AvisoTecleado(QStringLiteral("Total"))};
    return std::nullopt;
}

// If the calculation yields no value, the total becomes an empty text.
QString totalLinea(const QString& horas, const QString& precio, const QString& dto, const QString& moneda) {
    const QString h = horas.isEmpty() ? QStringLiteral("0") : horas;
    return documentos::Calcula_Total_Linea(h, precio, dto, moneda).value_or(QString());
}

// With 2 hours and a discount of 10 the divisor is (1 - 0.1) * 2 = 1.8; with a discount of 100 it
// is 0 and no price is worked out.
std::optional<QString> precioHora(const QString& total, const QString& horas, const QString& dto,
                                  const QString& moneda) {
    if ((1 - leido(dto) * 0.01) * leido(horas) == 0)
        return std::nullopt;
    return documentos::Calcula_Precio(total.isEmpty() ? QStringLiteral("0") : total, horas, dto, moneda);
}

// Works on its own copy of the row; when there is no price to derive, the typed one stays.
FilaObra alIntroducirTotal(FilaObra fila, const QString& moneda) {
    if (const std::optional<QString> p = precioHora(fila.total, fila.horas, fila.dto, moneda))
        fila.precio = *p;
    return fila;
}

QList<FilaObra> filasDeLineas(const QList<Basico::Linea_Obra>& lineas, const QString& moneda) {
    QList<FilaObra> filas;
    for (const Basico::Linea_Obra& l : lineas)
        filas << FilaObra{l.Nombre,
                          l.Tecnico,
                          celda(l.Horas, false, moneda),
                          celda(l.Precio, true, moneda),
                          celda(l.Dto, false, moneda),
                          celda(l.Total, true, moneda)};
    return filas;
}

// The numbers come from the displayed text, so any rounding done by the cell format carries over
// into the lines.
QList<Basico::Linea_Obra> lineasDeFilas(const QList<FilaObra>& filas) {
    QList<Basico::Linea_Obra> lineas;
    for (const FilaObra& f : filas) {
        Basico::Linea_Obra l;
        l.Nombre = f.nombre;
        l.Tecnico = f.tecnico;
        l.Horas = leido(f.horas);
        l.Precio = leido(f.precio);
        l.Dto = leido(f.dto);
        l.Total = leido(f.total);
        lineas << l;
    }
    return lineas;
}

QString totalFilas(const QList<FilaObra>& filas, const QString& moneda) {
    float suma = 0;
    for (const FilaObra& f : filas)
        suma += float(leido(f.total));
    return monedas::Formato_Moneda_Final(moneda, suma);
}

QString textoManoObra(const QList<Basico::Linea_Obra>& lineas, const QString& moneda) {
    return documentos::textoManoObra(lineas, moneda);
}

}  // namespace lineasObra
