/*
 * Builds, edits and paints a list of label rows. deLocalizador fills the list from a grid, typed
 * quantities pass through leeCantidad before they are stored as text, and both paint routines hand
 * pinta their own widths and column numbers. The editing routines don't touch a grid, so their
 * caller has to update it.
 */
#include "reports/etiquetas/filas_etiquetas.h"

#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"

#include <optional>

namespace filasEtiquetas {

namespace {

constexpr grid::ColorVb kBlanco = 0xFFFFFF;
constexpr grid::ColorVb kAzul = 0xFFC0C0;  // RGB 192, 192, 255

}  // namespace

QList<Fila> deLocalizador(const Rejilla& g, int colCodigo, int colConcepto) {
    QList<Fila> r;
    // A grid of 4 rows whose last is blank gives 2 entries, from rows 1 and 2; a blank row further
    // up is kept as an entry.
    for (int f = 1; f < g.Rows(); ++f) {
        const QString codigo = g.TextMatrix(f, colCodigo);
        const QString concepto = g.TextMatrix(f, colConcepto);
        // The locator's closing empty row is no article.
        if (codigo.isEmpty() && concepto.isEmpty() && f == g.Rows() - 1)
            continue;
        r.append({codigo, concepto, QStringLiteral("1")});
    }
    return r;
}

std::optional<int> leeCantidad(const QString& texto) {
    // The limits are whole numbers, so rounding a value within them can't leave them: "2,5"
    // becomes 2 and "3,5" becomes 4.
    const std::optional<double> v = vb::LeeTecleadoEntre(texto, 0, 32767, std::nullopt);
    if (!v)
        return std::nullopt;
    return vb::CInt(*v);
}

bool asignaCantidad(QList<Fila>& filas, int k, const QString& texto) {
    const std::optional<int> n = leeCantidad(texto);
    if (!n || k < 0 || k >= filas.size())
        return false;
    filas[k].cantidad = QString::number(*n);
    return true;
}

bool asignaCantidadTodas(QList<Fila>& filas, const QString& texto) {
    // Read once, before the loop, so a refusal leaves the whole list as it was.
    const std::optional<int> n = leeCantidad(texto);
    if (!n)
        return false;
    for (Fila& f : filas)
        f.cantidad = QString::number(*n);
    return true;
}

bool quitaFila(QList<Fila>& filas, int k) {
    if (k < 0 || k >= filas.size())
        return false;
    filas.removeAt(k);
    return true;
}

namespace {

// The rows into a grid without fixed rows whose columns have these widths
// (the last one hidden), each field in its column; the rows white and
// light blue in turn from white, the current cell in the hidden column.
void pinta(Rejilla& g, const QList<Fila>& filas, const QList<int>& anchos, int colCodigo, int colConcepto,
           int colCantidad) {
    const int columnas = int(anchos.size());
    g.setRedraw(false);
    QList<grid::Columna> cabecera;
    for (const int ancho : anchos)
        cabecera.append({QString(), ancho});
    grid::cabecera(g, cabecera, int(filas.size()), true, {0, 1});
    for (int f = 0; f < filas.size(); ++f) {
        const Fila& x = filas.at(f);
        g.setTextMatrix(f, colCodigo, x.codigo);
        g.setTextMatrix(f, colConcepto, x.concepto);
        g.setTextMatrix(f, colCantidad, x.cantidad);
        g.setRow(f);
        // Starts at 1 to leave the fixed column 0 uncoloured here. The colour goes to the current
        // cell, which therefore has to be moved along and put back after the loop.
        for (int c = 1; c < columnas; ++c) {
            g.setCol(c);
            g.setCellBackColor(f % 2 == 0 ? kBlanco : kAzul);
        }
    }
    if (!filas.isEmpty()) {
        g.setRow(0);
        g.setCol(columnas - 1);
    }
    g.setRedraw(true);
}

}  // namespace

void paintaRejilla(Rejilla& g, const QList<Fila>& filas, int anchoCodigo, int anchoConcepto, int anchoCantidad) {
    pinta(g, filas, {360, anchoCodigo, anchoConcepto, anchoCantidad, 0}, 1, 2, 3);
}

void paintaRejillaClientes(Rejilla& g, const QList<Fila>& filas, int anchoNombre, int anchoCantidad) {
    // The code goes to column 3, whose width is 0: it is carried along but not seen.
    pinta(g, filas, {360, anchoNombre, anchoCantidad, 0}, 3, 1, kColumnaCantidadClientes);
}

}  // namespace filasEtiquetas
