#include "reports/etiquetas/filas_etiquetas.h"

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

void paintaRejilla(Rejilla& g, const QList<Fila>& filas, int anchoCodigo, int anchoConcepto, int anchoCantidad) {
    g.setRedraw(false);
    g.Clear();
    g.setFixedRows(0);
    g.setCols(5);
    g.setFixedCols(1);
    g.setRows(int(filas.size()));
    const int anchos[] = {360, anchoCodigo, anchoConcepto, anchoCantidad, 0};
    for (int c = 0; c < 5; ++c)
        g.setColWidth(c, anchos[c]);
    for (int f = 0; f < filas.size(); ++f) {
        const Fila& x = filas.at(f);
        g.setTextMatrix(f, 1, x.codigo);
        g.setTextMatrix(f, 2, x.concepto);
        g.setTextMatrix(f, 3, x.cantidad);
        g.setRow(f);
        for (int c = 1; c < 5; ++c) {
            g.setCol(c);
            g.setCellBackColor(f % 2 == 0 ? kBlanco : kAzul);
        }
    }
    if (!filas.isEmpty()) {
        g.setRow(0);
        g.setCol(4);
    }
    g.setRedraw(true);
}

}  // namespace filasEtiquetas
