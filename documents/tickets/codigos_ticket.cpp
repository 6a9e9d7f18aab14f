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

namespace confTicket {

QByteArray Devuelve_Inicializa_Impresora(const QString& serie) {
    return Formula_A_Bytes(Codigos(serie).Inicio);
}

QByteArray Devuelve_Corte_Papel(const QString& serie) {
    const QString c = Codigos(serie).Corte;
    return c == kSinCorte ? QByteArray() : Formula_A_Bytes(c);
}

QByteArray Devuelve_Codigo_Cajon(const QString& serie) {
    const std::optional<AjustesTicket> a = Ajustes(serie);
    if (!a || a->lineasImpresora < 4 || a->Apertura == kSinApertura)
        return {};
    return Formula_A_Bytes(a->Apertura);
}

QString Devuelve_Puerto_Cajon(const QString& serie) {
    const std::optional<AjustesTicket> a = Ajustes(serie);
    if (!a)
        return QString();
    const QString puerto = a->lineasImpresora < 5 ? kConectadoImpresora : a->Puerto_Cajon;
    if (puerto.contains(QStringLiteral("impresora")))
        return kPuertoImpresora;
    return nombrePuerto(puerto);
}

puertos::Resultado Abre_Cajon(const QString& serie) {
    Asegura_Fichero_Serie(serie);
    const QByteArray bytes = Devuelve_Codigo_Cajon(serie);
    if (bytes.isEmpty())
        return {true, {}};
    const QString puerto = Devuelve_Puerto_Cajon(serie);
    if (puerto.isEmpty())
        return {true, {}};
    if (puerto != kPuertoImpresora)
        return enviaAPuerto(puerto, bytes + kCrLfCodigos);
    // On the ticket printer: its bytes raw, to that printer and no other.
    const std::optional<AjustesTicket> a = Ajustes(serie);
    if (!a)
        return {true, {}};
    if (a->Opcion == 1)
        return puertos::cola().envia(a->Impresora, bytes, QStringLiteral("Cajón"));
    return enviaAPuerto(a->Impresora, bytes);
}

bool Abre_Cajon_Inicio() {
    const QString ruta = rutaFichero(kConfImpTicket, QString());
    const std::optional<AjustesTicket> a = AjustesTicket::lee(ruta);
    return a && a->lineasImpresora >= 6 && a->Tipo_Apertura == 1;
}

puertos::Resultado Corta_Papel(const QString& serie) {
    Asegura_Fichero_Serie(serie);
    const QByteArray bytes = Devuelve_Corte_Papel(serie);
    const QString puerto = Devuelve_Puerto_Cajon(serie);
    if (puerto == kPuertoImpresora || puerto.isEmpty() || bytes.isEmpty())
        return {true, {}};
    return enviaAPuerto(puerto, bytes + kCrLfCodigos);
}

}  // namespace confTicket

}  // namespace tickets
