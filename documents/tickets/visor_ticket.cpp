#include "documents/tickets/visor_ticket.h"

#include "core/datos/rutas.h"
#include "documents/numeracion/series.h"
#include "documents/tickets/ajustes_ticket.h"
#include "documents/tickets/codigos_ticket.h"
#include "platform/files/ficheros.h"
#include "platform/vb/ansi.h"
#include "platform/vb/numeros.h"

namespace tickets {

namespace {
constexpr int kAnchoVisor = 20;
}  // namespace

QString Ajusta_Visor(const QString& texto, int ancho, bool derecha) {
    const qsizetype l = texto.size();
    if (ancho < l)
        return texto.left(std::max(0, ancho));
    const QString relleno(ancho - l, u' ');
    return derecha ? relleno + texto : texto + relleno;
}

puertos::Resultado Imprime_Visor(QString& texto, int Alinea_Dcha) {
    const QString serie = series::serieDefecto();
    aseguraFicherosSerie(serie);
    const AjustesSerie ajustes = AjustesSerie::leeFicheros(serie);
    const QString puerto = ajustes.puertoVisor();
    if (puerto.isEmpty())
        return {true, {}};
    int ancho = ajustes.caracteresVisor();
    if (ancho <= 0)
        ancho = kAnchoVisor;  // "COM1 (Serie 1)^" shows on the whole display
    texto = Ajusta_Visor(texto, ancho, Alinea_Dcha != 0);
    const QByteArray bytes = "\r\n" + vb::aAnsi(texto) + "\r\n";
    // A port name of the ports file (or a standard one) is a device; any
    // other name is an installed printer's queue.
    if (std::optional<puertos::Resultado> r = puertos::enviaSiEsPuerto(puerto, bytes, ficheroPuertos()))
        return *r;
    if (impresorasInstaladas().contains(puerto))
        return puertos::cola().envia(puerto, bytes, QStringLiteral("Visor"));
    return {false, QStringLiteral("Puerto desconocido: %1").arg(puerto)};
}

}  // namespace tickets
