/*
 * Turns a series' stored formulas into raw bytes and sends them to the drawer's port or to the
 * ticket printer. Formula_A_Bytes splits a formula into terms that Convierte_Codigo spells one by
 * one; the AjustesSerie members pick the formula and the destination, and abreCajon and cortaPapel
 * join the two. Nothing is kept between calls: the settings arrive already read, except in
 * abreCajonDe, which has the files made and reads them itself.
 */
#include "documents/tickets/codigos_ticket.h"

#include "core/datos/rutas.h"
#include "documents/tickets/ajustes_ticket.h"
#include "platform/vb/ansi.h"
#include "platform/vb/numeros.h"

namespace tickets {

namespace {
const QByteArray kCrLfCodigos("\r\n");
}

QByteArray Convierte_Codigo(const QString& termino) {
    const QString t = termino.trimmed();
    const qsizetype abre = t.indexOf(u'(');
    if (abre >= 0) {
        const qsizetype cierra = t.indexOf(u')');
        if (cierra <= abre)
            return {};
        const double v = vb::Val(t.mid(abre + 1, cierra - abre - 1));
        const long n = std::lround(v);
        // Checked before the narrowing to char, which would turn 256 into byte 0. A term out of
        // range adds no byte and the rest of the formula still goes out.
        if (n < 0 || n > 255)
            return {};
        return QByteArray(1, char(n));
    }
    const qsizetype comilla = t.indexOf(u'"');
    if (comilla >= 0) {
        const qsizetype otra = t.indexOf(u'"', comilla + 1);
        if (otra < 0)
            return {};
        return vb::aAnsi(t.mid(comilla + 1, otra - comilla - 1));
    }
    return {};
}

QByteArray Formula_A_Bytes(const QString& formula) {
    const qsizetype puntoComa = formula.indexOf(u';');
    const QString parte = (puntoComa < 0 ? formula : formula.left(puntoComa)).trimmed();
    QByteArray r;
    // A label after "//" stays in the last term and drops out there, as only the text between the
    // parentheses is read: kAperturaGenerica gives the five bytes 27, 112, 0, 60, 240.
    for (const QString& termino : parte.split(u'+', Qt::SkipEmptyParts))
        r += Convierte_Codigo(termino);
    return r;
}

QString ficheroPuertos() {
    return Basico::Ruta_Fichero_Local(QStringLiteral("Puertos.ini"));
}

QString nombrePuerto(const QString& eleccion) {
    const QString t = eleccion.trimmed();
    return t.section(u' ', 0, 0);
}

puertos::Resultado enviaAPuerto(const QString& eleccion, const QByteArray& bytes) {
    return puertos::envia(nombrePuerto(eleccion), bytes, ficheroPuertos());
}

QByteArray AjustesSerie::inicializacion() const {
    return Formula_A_Bytes(codigos.Inicio);
}

QByteArray AjustesSerie::cortePapel() const {
    return codigos.Corte == kSinCorte ? QByteArray() : Formula_A_Bytes(codigos.Corte);
}

QByteArray AjustesSerie::codigoCajon() const {
    if (!ajustes || ajustes->lineasImpresora < 4 || ajustes->Apertura == kSinApertura)
        return {};
    return Formula_A_Bytes(ajustes->Apertura);
}

QString AjustesSerie::puertoCajon() const {
    if (!ajustes)
        return QString();
    // Settings that stop before the fifth printer line count as a drawer on the ticket printer.
    const QString puerto = ajustes->lineasImpresora < 5 ? kConectadoImpresora : ajustes->Puerto_Cajon;
    if (puerto.contains(QStringLiteral("impresora")))
        return kPuertoImpresora;
    return nombrePuerto(puerto);
}

puertos::Resultado abreCajon(const AjustesSerie& a) {
    const QByteArray bytes = a.codigoCajon();
    // Also guards the uses of a.ajustes below: without settings codigoCajon is empty, so the
    // function ends here.
    if (bytes.isEmpty())
        return {true, {}};
    const QString puerto = a.puertoCajon();
    if (puerto.isEmpty())
        return {true, {}};
    if (puerto != kPuertoImpresora)
        return enviaAPuerto(puerto, bytes + kCrLfCodigos);
    // On the ticket printer: its bytes raw, to that printer and no other.
    if (a.ajustes->Opcion == 1)
        return puertos::cola().envia(a.ajustes->Impresora, bytes, QStringLiteral("Cajón"));
    // With any other Opcion, Impresora is taken as a port choice, and the bytes go without the CR
    // LF that a drawer port gets.
    return enviaAPuerto(a.ajustes->Impresora, bytes);
}

puertos::Resultado abreCajonDe(const QString& serie) {
    aseguraFicherosSerie(serie);
    return abreCajon(AjustesSerie::leeFicheros(serie));
}

puertos::Resultado cortaPapel(const AjustesSerie& a) {
    const QByteArray bytes = a.cortePapel();
    const QString puerto = a.puertoCajon();
    if (puerto == kPuertoImpresora || puerto.isEmpty() || bytes.isEmpty())
        return {true, {}};
    return enviaAPuerto(puerto, bytes + kCrLfCodigos);
}

}  // namespace tickets
