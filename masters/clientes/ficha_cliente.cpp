/*
 * Prints a client's card from texts already prepared by the caller. lineas pairs each text with
 * its label and drops the empty ones, and imprime writes the pairs down the page, label in bold
 * and value beside it, before closing the document.
 */
#include "masters/clientes/ficha_cliente.h"

#include "core/basico/listados.h"
#include "platform/printer/impresora_actual.h"
#include "platform/vb/formato.h"

#include <QStringList>

namespace fichaCliente {

QList<Linea> lineas(const Textos& t) {
    // The order here is the order on paper. A hidden price level and an account made only of bars
    // are turned into empty texts so that the filter below drops them; trimming lets a blank IBAN
    // prefix, "    ////", count as empty too.
    const QList<Linea> todas = {
        {QStringLiteral("Código: "), t.codigo},
        {QStringLiteral("Cliente: "), t.nombre},
        {QStringLiteral("Nif/Cif: "), t.nif},
        {QStringLiteral("Dirección: "), t.calle},
        {QStringLiteral("C.Postal: "), t.cpostal},
        {QStringLiteral("Población: "), t.poblacion},
        {QStringLiteral("Provincia: "), t.provincia},
        {QStringLiteral("Teléfono 1: "), t.tfno1},
        {QStringLiteral("Teléfono 2: "), t.tfno2},
        {QStringLiteral("Móvil: "), t.movil},
        {QStringLiteral("Fax: "), t.fax},
        {QStringLiteral("E-mail: "), t.email},
        {QStringLiteral("F.pago: "), t.formaPago},
        {QStringLiteral("Nivel precios: "), t.nivelVisible ? t.nivelPrecios : QString()},
        {QStringLiteral("Cta. Banc.: "), t.cuenta.trimmed() == QStringLiteral("////") ? QString() : t.cuenta},
        {QStringLiteral("Banco: "), t.banco},
        {QStringLiteral("Cod.Prov: "), t.codProv},
        {QStringLiteral("Observaciones: "), t.observaciones},
    };
    QList<Linea> r;
    for (const Linea& l : todas)
        if (!l.valor.isEmpty())
            r << l;
    return r;
}

void imprime(const Textos& t, const QString& caption, const QDate& fecha) {
    impresion::Impresora& imp = impresion::impresora();
    imp.setFontTransparent(true);
    imp.setScaleMode(impresion::Escala::Twips);
    imp.setFontName(QStringLiteral("Courier New"));
    imp.setFontBold(true);
    imp.setFontSize(10);
    Basico::Imprime_Cabecera(QStringLiteral("Ostrevane - ") + caption + QStringLiteral(" - ") +
                             vb::Format(fecha, QStringLiteral("dd/mm/yyyy")));
    imp.Print(QStringLiteral(" "));
    constexpr double kIzquierda = 300;
    for (const Linea& l : lineas(t)) {
        // Print moves down a line, so the height is kept and restored to put the value beside its
        // label.
        const double y = imp.CurrentY();
        imp.setFontBold(true);
        imp.setCurrentX(kIzquierda);
        imp.Print(l.etiqueta);
        imp.setCurrentY(y);
        // Measured while bold is still on, since that is how the label was printed.
        const double x = kIzquierda + imp.TextWidth(l.etiqueta);
        imp.setFontBold(false);
        // Each line of a long remark starts under the first one.
        const QStringList partes = QString(l.valor).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
        // The height is restored only once, so further lines run downwards while `x` keeps them
        // aligned.
        for (const QString& parte : partes) {
            imp.setCurrentX(x);
            imp.Print(parte);
        }
    }
    impresion::terminaDocumento(imp, QStringLiteral("la ficha del cliente"));
}

}  // namespace fichaCliente
