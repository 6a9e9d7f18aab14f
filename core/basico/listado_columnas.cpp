/*
 * Prints the listing held in the shared column and row arrays, one column at a time from top to
 * bottom. The columns are first split into sheets by width; each sheet then gets its columns, its
 * title at the top and a page change. Rows line up across columns and sheets because every column
 * starts at the same height and takes its row heights from the same line counts.
 */
#include "core/basico/listado_columnas.h"

#include "core/basico/ajuste_texto.h"
#include "core/basico/estado.h"
#include "core/basico/listados.h"
#include "platform/printer/colores.h"
#include "platform/printer/impresora_actual.h"
#include "platform/vb/numeros.h"

namespace Basico {

namespace {

using impresion::Impresora;

// The side inset is in twips; the two values after it are multiples of the height of "A".
constexpr double kSangria = 75;
constexpr double kAltoFila = 1.4;
constexpr double kSangriaSup = 0.2;

int columnasListado() {
    // Columns count from 1 and element 0 is not printed, so the highest index is the size less
    // one; a larger count is cut to it.
    return qBound(0, Num_Columnas_Listado, int(Campos_Listado.size()) - 1);
}

int filasListado() {
    return qBound(0, Num_Filas_Listado, qMax(int(Filas_Listado.size()) - 1, 0));
}

void imprimeColumna(int d, double x, double yTop, double th) {
    Impresora& imp = impresion::impresora();
    const double ancho = Anchos_Listado[size_t(d)];
    imp.setFontBold(false);
    imp.Line(x, yTop, x + ancho, yTop + kAltoFila * th, impresion::kColorCaraBoton, impresion::Trazo::CajaLlena);
    imp.Line(x, yTop, x + ancho, yTop + kAltoFila * th, std::nullopt, impresion::Trazo::Caja);
    imp.setCurrentY(yTop + kSangriaSup * th);
    imp.setCurrentX(x + kSangria);
    imp.setFontBold(true);
    imp.Print(Campos_Listado[size_t(d)]);
    imp.setFontBold(false);

    double y = yTop + kAltoFila * th;
    for (int j = 1; j <= filasListado(); ++j) {
        const Fila_Listado& fila = Filas_Listado[j];
        // The line count must already be in the row: three lines make a box 4.2 text heights tall,
        // and a count of 0 is treated as one line.
        const double alto = kAltoFila * th * qMax(fila.Lineas, 1);
        imp.Line(x, y, x + ancho, y + alto, std::nullopt, impresion::Trazo::Caja);
        imp.setCurrentY(y);
        imp.setFontBold(false);
        const QString& texto = fila.Textos[size_t(d)];
        if (vb::IsNumeric(texto)) {
            imp.setCurrentX(x + ancho - kSangria - imp.TextWidth(texto));
            imp.Print(texto);
        } else {
            // The wrapping width leaves the inset free on both sides of the cell.
            Parte_Texto(texto, ancho - 2 * kSangria, x + kSangria);
        }
        y += alto;
    }
}

}  // namespace

QString letraTira(int tira) {
    return u'.' + QString(QChar(u'A' + (tira - 1)));
}

std::vector<std::vector<int>> tirasListado(double anchoUtil) {
    std::vector<std::vector<int>> tiras;
    double suma = 0;
    for (int d = 1; d <= columnasListado(); ++d) {
        const double w = Anchos_Listado[size_t(d)];
        // With 1000 usable, widths 400, 500 and 300 give sheets {1, 2} and {3}: 900 fits, 1200
        // does not. A sum exactly equal to the usable width still fits.
        if (tiras.empty() || (suma + w > anchoUtil && !tiras.back().empty())) {
            tiras.emplace_back();
            suma = 0;
        }
        tiras.back().push_back(d);
        suma += w;
    }
    return tiras;
}

void Imprime_Listado_Columnas(const QString& Titulo_Listado) {
    Impresora& imp = impresion::impresora();
    const double th = imp.TextHeight(QStringLiteral("A"));
    const double yTop = imp.CurrentY();
    const std::vector<std::vector<int>> tiras = tirasListado(imp.ScaleWidth() - 2 * kMargenListado);
    for (size_t k = 0; k < tiras.size(); ++k) {
        double x = kMargenListado;
        for (int d : tiras[k]) {
            imprimeColumna(d, x, yTop, th);
            x += Anchos_Listado[size_t(d)];
        }
        imp.setFontBold(true);
        // The title goes on last, at a fixed height, so printing it cannot shift the columns,
        // which were placed from yTop.
        imp.setCurrentY(300);
        const QString titulo = Titulo_Listado + letraTira(int(k) + 1);
        imp.setCurrentX(imp.ScaleWidth() - imp.TextWidth(titulo) - kMargenListado);
        imp.Print(titulo);
        imp.Line(kMargenListado, imp.CurrentY(), imp.ScaleWidth() - kMargenListado, imp.CurrentY());
        imp.NewPage();
        // The new page has its own starting position, so the height is set again for the next
        // sheet and, after the last one, for the caller.
        imp.setCurrentY(yTop);
    }
}

}  // namespace Basico
