/*
 * Prints the revision list and the repair history through the current printer. Both functions
 * follow the same order: start the listing, write the filter lines with etiqueta, then let termina
 * print the grid and close the job. The page counter and the title started at the top are handed
 * on to the grid printing, so that both parts belong to one listing.
 */
#include "workshop/aparatos/impresion_aparatos.h"

#include "core/basico/listados.h"
#include "platform/printer/impresora_actual.h"

namespace impresionAparatos {

namespace {

constexpr double kIzquierda = 1000;
constexpr double kSegunda = 6000;

// The label in bold at x, the value in regular weight right after it; the
// line goes on.
void etiqueta(double x, const QString& texto, const QString& valor) {
    impresion::Impresora& imp = impresion::impresora();
    imp.setCurrentX(x);
    imp.setFontBold(true);
    imp.PrintSeguido(texto);
    imp.setFontBold(false);
    imp.PrintSeguido(valor);
}

// Whatever filter lines were written, two Print calls separate them from the grid. Nothing may be
// printed for this listing afterwards, because the document is ended here.
void termina(int& pagina, const Rejilla& rejilla, const QString& titulo) {
    impresion::Impresora& imp = impresion::impresora();
    imp.Print();
    imp.Print();
    Basico::Imprime_Rejilla(pagina, rejilla, titulo);
    impresion::terminaDocumento(imp, QStringLiteral("el listado"));
}

}  // namespace

void imprimeRevisiones(const Rejilla& rejilla, const QString& caption, const revisiones::Filtro& filtro,
                       const QDate& fecha) {
    impresion::Impresora& imp = impresion::impresora();
    int pagina = 0;
    const QString titulo = Basico::empiezaListado(pagina, caption, {}, fecha);
    imp.Print();
    etiqueta(kIzquierda, QStringLiteral("Fecha Inicial: "), filtro.inicio);
    etiqueta(kSegunda, QStringLiteral("Fecha Final: "), filtro.fin);
    // etiqueta leaves its line open: the first Print ends the line of dates, the second leaves a
    // blank one.
    imp.Print();
    imp.Print();
    if (!filtro.cliente.isEmpty()) {
        etiqueta(kIzquierda, QStringLiteral("Cliente: "), filtro.cliente);
        imp.Print();
    }
    termina(pagina, rejilla, titulo);
}

void imprimeHistorial(const Rejilla& rejilla, const QString& caption, const QString& cliente, const QString& serie) {
    impresion::Impresora& imp = impresion::impresora();
    int pagina = 0;
    // Here the title is put together by hand and given to both empiezaListado and the grid,
    // whereas imprimeRevisiones uses the title empiezaListado returns. It ends in "Pág. " so that
    // the page number can follow.
    const QString titulo = QStringLiteral("Ostrevane - ") + caption + QStringLiteral(" - Pág. ");
    Basico::empiezaListado(pagina, titulo, {});
    if (!cliente.isEmpty()) {
        etiqueta(kIzquierda, QStringLiteral("Cliente: "), cliente);
        imp.Print();
    }
    if (!serie.isEmpty()) {
        etiqueta(kIzquierda, QStringLiteral("N.Serie: "), serie);
        imp.Print();
    }
    termina(pagina, rejilla, titulo);
}

}  // namespace impresionAparatos
