/*
 * Supplies the choices for the printer, drawer and display settings and interprets the text typed
 * or stored for them. The fixed lists are built on first use and returned by reference, while
 * Lista_Visor makes a new list from the port entries and the printers it is given. Separa_Visor
 * falls back to defaults when a part is missing; the two count readers return an empty optional
 * for a number they refuse.
 */
#include "documents/tickets/impresora_ticket.h"

#include "documents/tickets/ajustes_ticket.h"
#include "platform/printer/impresora_actual.h"
#include "platform/vb/numeros.h"

#include <cmath>

namespace tickets {

namespace {
const QString kAnchoVisorDialogo = QStringLiteral("20");
}  // namespace

const QStringList& Puertos_Ticket() {
    // The order matters: Lista_Visor takes the first six entries by position, so an entry inserted
    // before COM4 would change what the display list offers.
    static const QStringList l = {
        QStringLiteral("LPT1 (Paralelo 1)"),   QStringLiteral("LPT2 (Paralelo 2)"),
        QStringLiteral("LPT3 (Paralelo 3)"),   QStringLiteral("COM1 (Serie 1)"),
        QStringLiteral("COM2 (Serie 2)"),      QStringLiteral("COM3 (Serie 3)"),
        QStringLiteral("COM4 (Serie 4)"),      QStringLiteral("COM5 (Serie 5)"),
        QStringLiteral("COM6 (Serie 6)"),      QStringLiteral("ESDPRT001 (Epson 1)"),
        QStringLiteral("ESDPRT002 (Epson 2)"), QStringLiteral("ESDPRT003 (Epson 3)"),
    };
    return l;
}

const QStringList& Aperturas_Cajon() {
    // Apart from the first, entries have the form formula, semicolon, label in parentheses; a new
    // one should keep it.
    static const QStringList l = {
        kSinApertura,
        QStringLiteral("chr(27) + chr(112) + chr(0) + chr(60) + chr(240); (generica)"),
        QStringLiteral("chr(27) + \"p\" + chr(0) + chr(25) + chr(250); (Epson TM)"),
        QStringLiteral("chr(27) + \"p\" + chr(1) + chr(25) + chr(250); (Epson TM)"),
        QStringLiteral("chr(27) + chr(112) + chr(0) + chr(50) + chr(250) + chr(255) + chr(255) + chr(255) + "
                       "chr(255) + chr(0); (genérica 2)"),
        QStringLiteral("chr(27) + chr(112) + chr(0) + chr(50) + chr(0) + chr(0) + chr(0) + chr(0) + chr(0) + "
                       "chr(0); (Epson standard)"),
        QStringLiteral("chr(27) + chr(112) + chr(1) + chr(50) + chr(0) + chr(0) + chr(0) + chr(0) + chr(0) + "
                       "chr(0); (Epson standard 2)"),
        QStringLiteral("chr(27) + chr(112) + chr(0) + chr(60) + chr(240) + chr(0) + chr(0) + chr(0) + chr(0) + "
                       "chr(0); (Samsung)"),
        QStringLiteral("chr(27) + chr(7); (IBM SureOne 1)"),
        QStringLiteral("chr(28); (IBM SureOne 2)"),
        QStringLiteral("chr(27) + chr(7) + chr(5) + chr(5) + chr(7); (OKI 1)"),
        QStringLiteral("chr(27) + chr(7) + chr(10) + chr(10) + chr(7); (OKI 2)"),
    };
    return l;
}

const QStringList& Cortes_Papel() {
    static const QStringList l = {
        kSinCorte,
        QStringLiteral("chr(27) + chr(109); (Impresora estándar)"),
        QStringLiteral("chr(29) + chr(86) + chr(1) + chr(0); (Impresora estándar 2)"),
        QStringLiteral("chr(27) + \"m\"; (Epson 1)"),
        QStringLiteral("chr(27) + \"n\"; (Epson 2)"),
        QStringLiteral("chr(27) + chr(105); (Epson 3)"),
    };
    return l;
}

const QStringList& Inicios_Impresora() {
    static const QStringList l = {kInicioEstandar};
    return l;
}

QStringList Lista_Visor(const QStringList& impresoras) {
    QStringList l{kSinVisor};
    l << Puertos_Ticket().mid(0, 6);
    const impresion::Impresora& p = impresion::impresora();
    for (const QString& i : impresoras)
        l << i + QStringLiteral(" (") + p.descripcionImpresora(i) + u')';
    return l;
}

// For example, "COM1 (Serie 1)^40" gives "COM1 (Serie 1)" and "40", while "COM1 (Serie 1)^0" gives
// width "20". The width is only tested as a number and is returned as written, so "40 x" stays "40
// x".
VisorPartido Separa_Visor(const QString& Visor) {
    if (Visor.trimmed().isEmpty())
        return {kSinVisor, kAnchoVisorDialogo};
    const qsizetype i = Visor.indexOf(u'^');
    if (i < 0)
        return {Visor, kAnchoVisorDialogo};
    const QString ancho = Visor.mid(i + 1);
    return {Visor.left(i), vb::Val(ancho) > 0 ? ancho : kAnchoVisorDialogo};
}

std::optional<int> Caracteres_Tecleados(const QString& texto) {
    const double v = vb::Val(texto);
    // Written as !(v > 0) so that a NaN is refused too. The upper limit is tested on the rounded
    // value before CLng converts it.
    if (texto.isEmpty() || !(v > 0) || std::round(v) > kMaximoCuenta)
        return std::nullopt;
    // 0.4 rounds to no character at all.
    const int n = vb::CLng(v);
    return n >= 1 ? std::optional<int>(n) : std::nullopt;
}

// Unlike Caracteres_Tecleados, this accepts zero and negative counts: "" gives 0 and "-3" gives
// -3. The limit applies to the size of the number, whatever its sign.
std::optional<int> Cuenta_Tecleada(const QString& texto) {
    const double v = vb::Val(texto);
    if (!std::isfinite(v) || std::fabs(std::round(v)) > kMaximoCuenta)
        return std::nullopt;
    return int(vb::CLng(v));
}

}  // namespace tickets
