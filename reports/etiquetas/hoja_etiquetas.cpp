/*
 * Computes where labels fall on a sheet of equal cells, without touching a printer. compruebaHoja
 * comes first and returns a message when the sheet or the start cell is impossible; coloca then
 * turns the quantities into a flat list of cells in print order. cantidad supplies those
 * quantities from typed text, and paginas reads the page count off the finished list.
 */
#include "reports/etiquetas/hoja_etiquetas.h"

#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"

#include <cmath>

namespace hojaEtiquetas {

namespace {

QString mm(double v) { return vb::NumeroPlano(v); }

}  // namespace

QString compruebaHoja(const Hoja& h, int filaInicio, int columnaInicio, double anchoPapel, double altoPapel) {
    if (h.filas < 1)
        return QStringLiteral("El número de filas de la hoja ha de ser al menos 1.");
    if (h.columnas < 1)
        return QStringLiteral("El número de columnas de la hoja ha de ser al menos 1.");
    // Written as a negated comparison so that a NaN is refused too, which "ancho <= 0" would let
    // through.
    if (!(h.ancho > 0))
        return QStringLiteral("El ancho de la etiqueta ha de ser mayor que 0.");
    if (!(h.alto > 0))
        return QStringLiteral("El alto de la etiqueta ha de ser mayor que 0.");
    if (!(h.margenSuperior >= 0) || !(h.margenLateral >= 0))
        return QStringLiteral("Los márgenes de la hoja no pueden ser negativos.");
    // The margin counts once, on the left: 3 columns of 70 mm with margin 0 take 210 mm and fit a
    // 210 mm paper, but a margin of 5 gives 215 and is refused.
    const double ancho = h.margenLateral + h.columnas * h.ancho;
    const double alto = h.margenSuperior + h.filas * h.alto;
    // A tenth of a millimetre of tolerance for sizes typed from a sheet's box.
    if (ancho > anchoPapel + 0.1 || alto > altoPapel + 0.1)
        return QStringLiteral("Las etiquetas no caben en el papel: la hoja ocupa %1 × %2 mm y el papel mide %3 × %4 mm.")
            .arg(mm(ancho), mm(alto), mm(std::round(anchoPapel)), mm(std::round(altoPapel)));
    if (filaInicio < 1 || filaInicio > h.filas)
        return QStringLiteral("La fila de inicio ha de estar entre 1 y %1.").arg(h.filas);
    if (columnaInicio < 1 || columnaInicio > h.columnas)
        return QStringLiteral("La columna de inicio ha de estar entre 1 y %1.").arg(h.columnas);
    return QString();
}

std::vector<Celda> coloca(const Hoja& h, int filaInicio, int columnaInicio, const std::vector<int>& cantidades) {
    std::vector<Celda> r;
    if (h.filas < 1 || h.columnas < 1)
        return r;
    // The start arrives counted from 1 and is used from 0 from here on.
    int pagina = 0, fila = filaInicio - 1, columna = columnaInicio - 1;
    for (size_t o = 0; o < cantidades.size(); ++o) {
        for (int k = 0; k < cantidades[o]; ++k) {
            r.push_back({pagina, fila, columna, h.margenLateral + columna * h.ancho,
                         h.margenSuperior + fila * h.alto, int(o)});
            // The column advances first, then the row, then the page. On a 2 × 2 sheet started at
            // row 2, column 2, two labels go to page 0 cell (1, 1) and page 1 cell (0, 0).
            if (++columna == h.columnas) {
                columna = 0;
                if (++fila == h.filas) {
                    fila = 0;
                    ++pagina;
                }
            }
        }
    }
    return r;
}

int cantidad(const QString& texto) {
    const double v = vb::ValTecleado(texto);
    // The upper bound keeps huge values away from the integer conversion. Rounding can still give
    // 0, as 0.4 does, hence the second test of n below.
    if (!(v > 0) || v > 32767.5)
        return 0;
    bool ok = true;
    const int n = vb::CInt(v, &ok);
    return ok && n > 0 ? n : 0;
}

// Cells are in page order, so the last one holds the highest page, counted from 0.
int paginas(const std::vector<Celda>& celdas) { return celdas.empty() ? 0 : celdas.back().pagina + 1; }

}  // namespace hojaEtiquetas
