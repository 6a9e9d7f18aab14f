/*
 * Prepares and loads the value that the ticket settings dialog edits, and tells whether a server
 * folder is set. preparaFicherosDialogo may write files and ajustesDialogo only reads, so the
 * first must run before the second for a copied model to show. What the files lack is filled in on
 * the returned value alone.
 */
#include "documents/tickets/configuracion_ticket.h"

#include "core/ajustes/conf_gral.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/files/ficheros.h"

namespace tickets {

namespace {

// What the dialog shows for printer lines a short file lacks.
const QString kPuertoCajonCorto = QStringLiteral("LPT1 (Paralelo 1)");
constexpr int kLineasFinalesCorto = 5;

bool existeConf(const QString& ruta) {
    return !ruta.isEmpty() && ficheros::existe(ruta);
}

// The printer lines as the dialog shows them: a short file's missing lines
// as the dialog's own defaults.
void muestraImpresora(AjustesTicket& a) {
    // Up to three lines, all four values are replaced; from four to six, only the feed count. A
    // file with five lines keeps its drawer code and port and shows 5 final lines.
    if (a.lineasImpresora <= 3) {
        a.Apertura = kSinApertura;
        a.Puerto_Cajon = kPuertoCajonCorto;
        a.Tipo_Apertura = 0;
        a.Lineas_Finales = kLineasFinalesCorto;
    } else if (a.lineasImpresora < 7) {
        a.Lineas_Finales = kLineasFinalesCorto;
    }
}

}  // namespace

void preparaFicherosDialogo(const QString& serie) {
    const QString ruta = rutaFichero(kConfImpTicket, serie);
    if (ruta.isEmpty())
        return;
    if (!existeConf(ruta))
        (void)copiaModelo(serie);
    // Asked again because copiaModelo returns true even when the copy failed. Going on without the
    // file would let aseguraFicherosSerie create one with the default lines.
    if (!existeConf(ruta))
        return;  // no model: nothing is made before the first save
    aseguraFicherosSerie(serie);
    (void)aseguraClienteDefecto(serie);
}

AjustesSerie ajustesDialogo(const QString& serie) {
    AjustesSerie s = AjustesSerie::lee(serie);
    if (s.tipoConceptos < 0 || s.tipoConceptos > 2)
        s.tipoConceptos = -1;
    if (s.ajustes) {
        muestraImpresora(*s.ajustes);
        s.cliente = s.cliente.value_or(QString());
        return s;
    }
    const AjustesTicket nuevo = AjustesTicket::porDefecto(impresorasInstaladas());
    // Only the printer values are taken from the new-file defaults, so the texts stay empty.
    AjustesTicket& a = s.ajustes.emplace();
    a.moneda2 = 0;
    a.Opcion = nuevo.Opcion;
    a.Impresora = nuevo.Impresora;
    a.Caracteres = nuevo.Caracteres;
    a.Apertura = nuevo.Apertura;
    a.Puerto_Cajon = nuevo.Puerto_Cajon;
    a.Tipo_Apertura = nuevo.Tipo_Apertura;
    a.Lineas_Finales = nuevo.Lineas_Finales;
    a.lineasImpresora = nuevo.lineasImpresora;
    // The CodTicket file can exist without the settings file; its formulas are then kept.
    if (!s.hayCodigos)
        s.codigos = CodigosTicket::porDefecto();
    s.margen = kMargenDefecto;
    s.cliente = QString();
    s.imprimeCliente = false;
    return s;
}

bool Hay_Servidor(QString* aviso) {
    const ficheros::LecturaAjustes r =
        ficheros::leeAjustes(declaracionConfRed(), ficheros::buscaNombre(ConfGral::kFicheroRed));
    if (aviso)
        *aviso = r.aviso();
    return !r.valores.texto(ConfGral::kCarpetaRed).trimmed().isEmpty();
}

}  // namespace tickets
