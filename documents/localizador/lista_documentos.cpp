/*
 * Prints the located documents as one job: heading, search parameters, grid, then three
 * right-aligned totals. Imprime_Lista sets the order and passes the same printer object along, so
 * each step starts from the position and font the previous one left. The title returned by
 * empiezaListado is kept because both the grid and a possible extra page for the totals need it.
 */
#include "documents/localizador/lista_documentos.h"

#include "core/basico/listados.h"
#include "platform/printer/impresora_actual.h"

namespace listaDocumentos {

namespace {

// A label in bold and its value in regular weight on one line, from x.
void etiquetaYValor(impresion::Impresora& imp, double x, double y, const QString& etiqueta, const QString& valor,
                    double anchoEtiqueta) {
    imp.setFontBold(true);
    imp.setCurrentX(x);
    imp.setCurrentY(y);
    imp.Print(etiqueta);
    imp.setFontBold(false);
    imp.setCurrentX(x + anchoEtiqueta);
    imp.setCurrentY(y);
    imp.Print(valor);
}

void Imprime_Parametros(impresion::Impresora& imp, const Datos& d) {
    double y = imp.CurrentY();
    if (!d.numero.isEmpty()) {
        const QString e = QStringLiteral("Número: ");
        // TextWidth measures in the font in force, so bold goes on before the label is measured;
        // etiquetaYValor ends in regular weight, and a width taken then would place the value
        // wrongly.
        imp.setFontBold(true);
        etiquetaYValor(imp, 1000, y, e, d.numero, imp.TextWidth(e));
    }
    imp.Print();
    y = imp.CurrentY();
    imp.setFontBold(true);
    const QString ini = QStringLiteral("Fecha Inicial: ");
    const QString fin = QStringLiteral("Fecha Final: ");
    const double anchoIni = imp.TextWidth(ini);
    const double anchoFin = imp.TextWidth(fin);
    etiquetaYValor(imp, 1000, y, ini, d.fechaIni, anchoIni);
    etiquetaYValor(imp, 6000, y, fin, d.fechaFin, anchoFin);
    imp.Print();
    if (!d.cliente.isEmpty()) {
        y = imp.CurrentY();
        imp.setFontBold(true);
        etiquetaYValor(imp, 1000, y, d.etiquetaCliente, d.cliente, imp.TextWidth(d.etiquetaCliente + u' '));
    }
    imp.Print();
    imp.Print();
}

}  // namespace

bool Imprime_Lista(const Datos& d, const Rejilla& grid) {
    impresion::Impresora& imp = impresion::impresora();
    int pagina = 1;
    const QString titulo = Basico::empiezaListado(pagina, d.caption, {}, d.hoy);
    Imprime_Parametros(imp, d);
    Basico::Imprime_Rejilla(pagina, grid, titulo);
    imp.setFontBold(true);
    const QString lineas[] = {QStringLiteral("Total Base: ") + d.totalBase,
                              QStringLiteral("Total Impuestos: ") + d.totalImpuestos,
                              QStringLiteral("Total: ") + d.total};
    // The empty line and the three totals stay together: when they would
    // pass the page's foot they begin a page of their own, with its header.
    if (imp.CurrentY() + 4 * imp.TextHeight() > imp.ScaleHeight() - Basico::kReservaPie) {
        ++pagina;
        imp.NewPage();
        Basico::Imprime_Cabecera(titulo + QString::number(pagina));
        imp.setFontBold(true);
    }
    imp.Print();
    for (const QString& l : lineas) {
        // Right-aligns each total: its right edge falls 400 units short of the page width, so a
        // text 2000 wide on a page 11000 wide starts at 8600.
        imp.setCurrentX(imp.ScaleWidth() - 400 - imp.TextWidth(l));
        imp.Print(l);
    }
    return impresion::terminaDocumento(imp, QStringLiteral("la lista de documentos"));
}

}  // namespace listaDocumentos
