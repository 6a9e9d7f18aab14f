#include "documents/tickets/fin_venta.h"

#include "core/basico/casillas_ajustes.h"
#include "core/basico/impuestos.h"
#include "core/datos/rutas.h"
#include "documents/tickets/codigos_ticket.h"
#include "documents/tickets/despacho_ticket.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/ui/dialogos.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"

#include <cmath>

namespace tickets {

EstadoFinVenta& finVenta() {
    static EstadoFinVenta e;
    return e;
}

namespace {

QString rutaOpciones() {
    return Basico::rutaExistente(kOpcionesTicket);
}

const QString kImprimir = QStringLiteral("Imprimir Ticket");
const QString kDesglose = QStringLiteral("Iva desglosado");

// Two check boxes, 1 or 0 each. A line the file lacks, or one that is no
// number, is an unticked box; any number but 0 a ticked one, as ever, but
// one beyond 0 or 1 is named.
const ficheros::DeclaracionAjustes& declaracionOpciones() {
    static const ficheros::DeclaracionAjustes d{
        kOpcionesTicket,
        {{kImprimir, ficheros::TipoAjuste::Numero, 0.0}, {kDesglose, ficheros::TipoAjuste::Numero, 0.0}},
    };
    return d;
}

}  // namespace

OpcionesFinVenta Lee_Opciones(ficheros::LecturaAjustes* leida) {
    ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracionOpciones(), rutaOpciones());
    OpcionesFinVenta o;
    if (r.existe && !r.error) {
        for (int i = 0; i < 2; ++i)
            casillasAjustes::avisaSiNoEsCasilla(declaracionOpciones(), i, r);
        o.imprimir = r.valores.numero(kImprimir) != 0;
        o.desglose = r.valores.numero(kDesglose) != 0;
    }
    if (leida)
        *leida = std::move(r);
    return o;
}

std::optional<QString> Graba_Opciones(bool imprimir, bool desglose) {
    ficheros::ValoresAjustes v;
    v.fija(kImprimir, imprimir ? 1 : 0);
    v.fija(kDesglose, desglose ? 1 : 0);
    return ficheros::grabaAjustes(declaracionOpciones(), v, rutaOpciones());
}

QString Calcula_Cambio(const QString& entregado, const QString& total) {
    const std::optional<double> dado = vb::LeeTecleado(entregado);
    if (!dado)
        return QString();
    const double cambio = *dado - vb::Val(total);
    if (!std::isfinite(cambio) || cambio < -0.000001)
        return QString();
    return Basico::Formato_Importe(std::abs(cambio) < 0.000001 ? 0.0 : cambio);
}

bool Finaliza_Venta(const Venta& venta, const Eleccion& e) {
    documentos::Documento& doc = *venta.documento;
    // Unwritable: the sale goes on, and is told once it is done.
    const std::optional<QString> sinOpciones = Graba_Opciones(e.imprimir, e.desglose);
    doc.Desglose = e.desglose ? 1 : 0;
    // Drawer failures stay silent: the cashier sees whether it opened, and a
    // message would hold the sale up for nothing.
    if (!AjustesSerie::leeFicheros(QString()).abreCajonAlInicio())
        (void)abreCajonDe(doc.serie);
    doc.formaPago = e.pago;
    const std::optional<documentos::Documento> guardado = venta.guarda();
    if (!guardado)
        return false;
    if (e.imprimir) {
        const puertos::Resultado r =
            Imprimir_Ticket(*guardado, {vb::ValTecleado(e.entregado), e.total, e.cambio});
        if (!r)
            ui::dialogos().mensaje(avisoImpresion(r), ui::Icono::Aviso);
    }
    if (sinOpciones)
        ui::dialogos().mensaje(*sinOpciones, ui::Icono::Aviso);
    return true;
}

}  // namespace tickets
