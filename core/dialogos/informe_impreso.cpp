/*
 * Turns a report's data into printer calls: each line of pieces, loose or around a table, ends in
 * imprimeLinea, which places and prints it, while the tables go through Basico::Imprime_Tabla. The
 * printer's font weight and current X are shared state, set anew before each text that depends on
 * them. The page's ScaleWidth is what right-hand and proportional positions are worked out from.
 */
#include "core/dialogos/informe_impreso.h"

#include "core/datos/avisos_principal.h"
#include "platform/printer/impresora_actual.h"

namespace informe {

namespace {

using impresion::Impresora;

// TextWidth measures in the font then set, so the weight is switched before each part.
double anchoDe(Impresora& imp, const Pieza& p) {
    imp.setFontBold(true);
    double ancho = imp.TextWidth(p.etiqueta);
    if (!p.valor.isEmpty()) {
        imp.setFontBold(false);
        ancho += imp.TextWidth(p.valor);
        imp.setFontBold(true);
    }
    return ancho;
}

void imprimeLinea(Impresora& imp, const Linea& linea) {
    if (linea.isEmpty()) {
        imp.Print();
        return;
    }
    for (qsizetype k = 0; k < linea.size(); ++k) {
        const Pieza& p = linea.at(k);
        const bool ultima = k == linea.size() - 1;
        // With a ScaleWidth of 10000, x = 1000 and deAncho = 0.5 give 6000; a right-hand piece
        // 1500 wide with x = 400 starts at 8100.
        const double x = p.x + p.deAncho * imp.ScaleWidth();
        imp.setCurrentX(p.aDerecha ? imp.ScaleWidth() - x - anchoDe(imp, p) : x);
        if (!p.etiqueta.isEmpty() || p.aDerecha) {
            imp.setFontBold(p.negrita);
            if (ultima && p.valor.isEmpty())
                imp.Print(p.etiqueta);
            else
                imp.PrintSeguido(p.etiqueta);
        }
        if (!p.valor.isEmpty()) {
            imp.setFontBold(false);
            if (ultima)
                imp.Print(p.valor);
            else
                imp.PrintSeguido(p.valor);
        } else if (ultima && p.etiqueta.isEmpty() && !p.aDerecha) {
            // A last piece with no text still has to end the line, or the next one would continue
            // on it.
            imp.Print();
        }
    }
}

void imprimeLineas(Impresora& imp, const QList<Linea>& lineas) {
    for (const Linea& l : lineas)
        imprimeLinea(imp, l);
}

}  // namespace

Linea total(const QString& texto, double margen) { return {Pieza{texto, QString(), margen, true}}; }

QList<Linea> filtro(const QString& etiqueta, const QString& valor, double x) {
    // No line at all, since an empty Linea in the list would print as a blank one.
    if (valor.isEmpty())
        return {};
    return {{Pieza{etiqueta, valor, x}}};
}

QList<Linea> blancas(int n) { return QList<Linea>(n); }

void imprime(const Linea& linea) { imprimeLinea(impresion::impresora(), linea); }

void imprime(const Informe& informe) {
    // Comes before impresora() is called, as the reference and the saved orientation belong to the
    // printer in force then.
    if (informe.fijaImpresora)
        emit avisosPrincipal::avisos().fijaImpresora();
    Impresora& imp = impresion::impresora();
    const impresion::Orientacion antes = imp.Orientation();
    int pagina = 1;
    switch (informe.cabecera) {
    case Cabecera::Listado:
        imp.setScaleMode(impresion::Escala::Twips);
        if (informe.apaisado)
            imp.setOrientation(impresion::Orientacion::Horizontal);
        Basico::empiezaListado(pagina, informe.titulo, {});
        break;
    case Cabecera::SoloTitulo:
        Basico::Imprime_Cabecera(informe.titulo + QString::number(pagina));
        break;
    case Cabecera::Ninguna:
        break;
    }
    imprimeLineas(imp, informe.lineas);
    for (const Seccion& s : informe.secciones) {
        imprimeLineas(imp, s.antes);
        Basico::Imprime_Tabla(pagina, s.tabla, informe.titulo);
        imprimeLineas(imp, s.despues);
    }
    imprimeLineas(imp, informe.pie);
    impresion::terminaDocumento(imp, informe.que);
    // Put back only after the document has ended, so its own pages keep their orientation.
    if (informe.apaisado)
        imp.setOrientation(antes);
}

}  // namespace informe
