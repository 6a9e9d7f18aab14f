/*
 * Draws one receipt on the current printer, from text already in its printed form. Imprime_Recibo
 * finds the payer in the clients' table and the issuer in the settings, then hands both to
 * Dibuja_Recibo, which works down the page row by row with a height of its own. The printer's font
 * and cursor are shared by all the helpers, and the rows are measured in lines of the title
 * letter. That letter must therefore be in force whenever a height is taken to place a box or the
 * next row.
 */
#include "money/recibos/impresion_recibo.h"

#include "core/basico/ajuste_texto.h"
#include "core/basico/impuestos.h"
#include "core/datos/bases.h"
#include "money/recibos/ajustes_recibos.h"
#include "platform/db/base.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/printer/impresora_actual.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"

#include <cmath>

namespace recibos {

namespace {

constexpr impresion::Color kGrisBanda = 0xC0C0C0;

void letraTitulo(impresion::Impresora& imp) {
    imp.setFontName(QStringLiteral("Arial"));
    imp.setFontSize(10);
    imp.setFontBold(true);
}

void letraValor(impresion::Impresora& imp) {
    imp.setFontBold(false);
    imp.setFontName(QStringLiteral("Courier New"));
    imp.setFontSize(10);
}

// The shaded band of a title, outlined, with the title centred in it.
void banda(impresion::Impresora& imp, double izquierda, double derecha, double y, const QString& titulo) {
    letraTitulo(imp);
    const double h = imp.TextHeight();
    // The filled box goes first: drawn later, it would cover the outline and the title.
    imp.Line(izquierda, y, derecha, y + 1.4 * h, kGrisBanda, impresion::Trazo::CajaLlena);
    imp.Line(izquierda, y, derecha, y + 1.4 * h, std::nullopt, impresion::Trazo::Caja);
    // Centred by halving the spare width: a band from 500 to 2500 with a title 600 wide starts it
    // at 500 + 1400 / 2 = 1200.
    imp.setCurrentX(izquierda + ((derecha - izquierda) - imp.TextWidth(titulo)) / 2);
    imp.setCurrentY(y + 0.2 * h);
    imp.Print(titulo);
}

// A titled cell of the first two rows, its value centred under the band.
void celda(impresion::Impresora& imp, double izquierda, double derecha, double y, const QString& titulo,
           const std::optional<QString>& valor) {
    banda(imp, izquierda, derecha, y, titulo);
    if (valor) {
        letraValor(imp);
        imp.setCurrentX(izquierda + ((derecha - izquierda) - imp.TextWidth(*valor)) / 2);
        imp.setCurrentY(y + 1.8 * imp.TextHeight());
        imp.Print(*valor);
    }
    // Back to the title letter before measuring: the box is 2.8 title lines high, the same step
    // Dibuja_Recibo takes to the next row, so the rows touch.
    letraTitulo(imp);
    imp.Line(izquierda, y, derecha, y + 2.8 * imp.TextHeight(), std::nullopt, impresion::Trazo::Caja);
}

}  // namespace

Valores valoresDe(const Tecleado& t) {
    Valores v;
    const double n = vb::Val(t.numero);
    // The bounds come before the conversion, because a double that is not finite or too large has
    // no defined qint64 value. Those become 0, which prints as an empty number cell.
    v.Numero = std::isfinite(n) && std::fabs(n) < 9e15 ? qint64(std::nearbyint(n)) : 0;  // halves to the even one
    v.Localidad = t.localidad;
    v.Importe = vb::LeeTecleado(t.importe).value_or(0.0);
    v.Expedicion = t.expedicion;
    v.Vencimiento = t.vencimiento;
    v.Concepto = t.concepto;
    v.Cuenta = t.cuenta;
    v.Pagador = t.pagador;
    return v;
}

// Goes through the window's texts so that dates and absent values print alike from both sources.
// The amount is then taken from the record, not read back from its formatted text.
Valores valoresDe(const Recibo& r) {
    Valores v = valoresDe(comoTecleado(r));
    v.Importe = r.Importe;
    return v;
}

BloquePagador bloquePagador(const QString& pagador) {
    BloquePagador b;
    db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    // Both sides of the comparison are folded, and the lowest rowid wins when several clients
    // share the name. A closed database or an empty payer gives no rows and takes the branch
    // below.
    const db::Filas f =
        v.estaAbierta() && !pagador.isEmpty()
            ? v.consulta(QStringLiteral("SELECT Nombre, Calle, \"Población\", CPostal, Provincia FROM Clientes WHERE ") +
                             db::expresionClave(QStringLiteral("Nombre")) + QStringLiteral(" = ? ORDER BY rowid LIMIT 1"),
                         {db::pliega(pagador)})
            : db::Filas{};
    if (f.isEmpty()) {
        // A payer who is no client still has the name that was typed.
        b.nombre = siNoVacio(pagador);
        return b;
    }
    const db::Fila& c = f.first();
    if (!c.esNulo(0))
        b.nombre = c.texto(QStringLiteral("Nombre"));
    if (!c.esNulo(1))
        b.calle = c.texto(QStringLiteral("Calle"));
    // Each part brings its own separator: "Lugo", "27001" and "Galicia" make "Lugo - 27001
    // Galicia".
    if (!c.esNulo(2))
        b.poblacion += c.valor(2).toString() + QStringLiteral(" - ");
    if (!c.esNulo(3))
        b.poblacion += c.valor(3).toString();
    if (!c.esNulo(4))
        b.poblacion += u' ' + c.valor(4).toString();
    return b;
}

// Places count from 0 to 2: on a page 15000 high they start at 500, 5500 and 10500.
double posicionEnPagina(int lugar, double alturaPagina) {
    return kMargenRecibo + lugar * alturaPagina / 3;
}

void Dibuja_Recibo(double& Posicion, const Valores& v, const BloquePagador& pagador, const QStringList& expedidor) {
    impresion::Impresora& imp = impresion::impresora();
    // The 1000 is the margin of 500 on both sides: a page 11000 wide gives W = 10000, with boxes
    // from 500 to 10500.
    const double W = imp.ScaleWidth() - 1000;
    const double x0 = kMargenRecibo;
    imp.setFontTransparent(true);
    double y = Posicion;

    celda(imp, x0, x0 + 0.2 * W, y, QStringLiteral("Número"),
          v.Numero != 0 ? std::optional<QString>(QString::number(v.Numero)) : std::nullopt);
    celda(imp, x0 + 0.2 * W, x0 + 0.8 * W, y, QStringLiteral("Localidad de Expedición"), siNoVacio(v.Localidad));
    // Zero is printed; a negative amount leaves the cell with its title alone.
    celda(imp, x0 + 0.8 * W, x0 + W, y, QStringLiteral("Importe"),
          v.Importe >= 0 ? std::optional<QString>(Basico::Formato_Importe(v.Importe)) : std::nullopt);
    letraTitulo(imp);
    y += 2.8 * imp.TextHeight();
    celda(imp, x0, x0 + 0.5 * W, y, QStringLiteral("Fecha de Expedición"), siNoVacio(v.Expedicion));
    celda(imp, x0 + 0.5 * W, x0 + W, y, QStringLiteral("Fecha de Vencimiento"), siNoVacio(v.Vencimiento));
    letraTitulo(imp);
    y += 2.8 * imp.TextHeight();

    // The concept box holds two lines; a longer concept runs on below it.
    banda(imp, x0, x0 + W, y, QStringLiteral("C O N C E P T O"));
    letraValor(imp);
    imp.setCurrentY(y + 1.6 * imp.TextHeight());
    if (!v.Concepto.isEmpty())
        Basico::Imprime_Texto_Recuadro(v.Concepto, W - 1000, 1000);
    letraTitulo(imp);
    imp.Line(x0, y, x0 + W, y + 4.2 * imp.TextHeight(), std::nullopt, impresion::Trazo::Caja);
    y += 4.2 * imp.TextHeight();

    banda(imp, x0, x0 + 0.3 * W, y, QStringLiteral("Cuenta"));
    if (!v.Cuenta.isEmpty()) {
        letraValor(imp);
        imp.setCurrentX(x0 + 0.3 * W + 100);
        imp.setCurrentY(y + 0.2 * imp.TextHeight());
        imp.Print(v.Cuenta);
    }
    letraTitulo(imp);
    imp.Line(x0, y, x0 + W, y + 1.4 * imp.TextHeight(), std::nullopt, impresion::Trazo::Caja);
    // The box is 1.4 lines high but the step is 1.6, which leaves a small gap above the names.
    y += 1.6 * imp.TextHeight();
    // 2.8 + 2.8 + 4.2 + 1.6 = 11.4 title lines. It is handed back before the names are drawn, so
    // their length does not change it.
    Posicion = y;

    letraTitulo(imp);
    imp.setCurrentY(y);
    imp.setCurrentX(x0);
    imp.Print(QStringLiteral("Nombre y Domicilio del Pagador"));
    letraValor(imp);
    if (pagador.nombre)
        Basico::Parte_Texto(*pagador.nombre, W / 2, x0);
    if (pagador.calle)
        Basico::Parte_Texto(*pagador.calle, W / 2, x0);
    if (!pagador.poblacion.isEmpty())
        Basico::Parte_Texto(pagador.poblacion, W / 2 - 100, x0);

    const double xExpedidor = x0 + W / 2 + 100;
    letraTitulo(imp);
    // Back to the top of the names area, so that both blocks start level however many lines the
    // payer took.
    imp.setCurrentY(y);
    imp.setCurrentX(xExpedidor);
    imp.Print(QStringLiteral("Nombre y Domicilio del Expedidor"));
    letraValor(imp);
    for (const QString& linea : expedidor)
        Basico::Parte_Texto(linea, W / 2 - 100, xExpedidor);
}

void Imprime_Recibo(double& Posicion, const Valores& v) {
    Dibuja_Recibo(Posicion, v, bloquePagador(v.Pagador), Ajustes::carga().expedidor);
}

}  // namespace recibos
